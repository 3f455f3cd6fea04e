// libFuzzer target for the settings file: the input is the file as found on disk.
// Reading it (by the profile rules and as the main menu does) must neither crash nor
// hang; then a few writes chosen from the input's hash are committed, and reading
// the file again must give back every value written and leave every other key as it
// read before.
#include "base/ProfileFile.h"
#include "base/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <unistd.h>

using namespace kel;

namespace {

const QString& scratchPath()
{
    static const QString path = [] {
        const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return QStringLiteral("%1/kelvaro-fuzz-%2.ini").arg(base).arg(getpid());
    }();
    return path;
}

[[noreturn]] void mismatch(const char* what, const QString& section, const QString& key, const QString& want,
                           const QString& got)
{
    std::fprintf(stderr, "%s: [%s] %s: wrote \"%s\" (%lld), read \"%s\" (%lld)\n", what, qPrintable(section),
                 qPrintable(key), qPrintable(want.left(80)), static_cast<long long>(want.size()),
                 qPrintable(got.left(80)), static_cast<long long>(got.size()));
    std::abort();
}

// Names the program uses, and a few others, so writes meet the file's own keys.
const QStringList kSections{"TeamName", "TeamMember", "TeamMemCnt", "EneName", "TeamEne", "TeamEneCnt", "System",
                            "teammember", "SYSTEM", "Other"};
const QStringList kKeys{"Name", "Mem1", "Mem2", "Mem40", "MemCnt", "Ene1", "EneCnt", "MySystemFlg", "EneSystemFlg",
                        "mem1", "NAME", "x"};

// Values that the reading rules give back unchanged: no blanks at either end, no line
// breaks, not wrapped in quotes, within the length read; characters from ASCII and
// Japanese, every one of which both UTF-8 and CP932 files hold as itself (not "−",
// which CP932 stores as its full-width hyphen-minus, as Windows does).
QString randomValue(std::mt19937& rng)
{
    static const QString alphabet = QStringLiteral(
        "abcXYZ0189 =;[]\"'#$%&()*+,-./:<>?@^_`{|}~\\"
        "佐藤鈴木高橋田中ソ表ｶﾀﾅあいうアイウー・「」");
    const int length = int(rng() % 5 == 0 ? rng() % 2047 : rng() % 24);
    QString v;
    v.reserve(length);
    for (int i = 0; i < length; ++i) v += alphabet.at(int(rng() % alphabet.size()));
    while (!v.isEmpty() && v.front() == u' ') v.remove(0, 1);
    while (!v.isEmpty() && v.back() == u' ') v.chop(1);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v += u'x';
    return v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = scratchPath();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    // Read as the main menu does.
    MainState s;
    GetIni(s, path);
    if (s.MemberNames.Count() != std::max(0, s.MemCount)) std::abort();
    if (s.EnemyNames.Count() != std::max(0, s.EneCount)) std::abort();

    ProfileFile before;
    if (!before.load(path)) std::abort();
    std::map<std::pair<QString, QString>, QString> old;
    for (const QString& sec : kSections)
        for (const QString& key : kKeys) old[{sec.toCaseFolded(), key.toCaseFolded()}] = before.readString(sec, key, "\x01");

    // Writes chosen from the input, so a finding replays from its file alone.
    std::mt19937 rng(std::uint32_t(qHashBits(data, size, 0x5eed)));
    ProfileFile ini;
    if (!ini.load(path)) std::abort();
    std::map<std::pair<QString, QString>, QString> written;
    const int writes = 1 + int(rng() % 8);
    for (int i = 0; i < writes; ++i) {
        const QString sec = kSections.at(int(rng() % kSections.size()));
        const QString key = kKeys.at(int(rng() % kKeys.size()));
        const QString value = randomValue(rng);
        ini.writeString(sec, key, value);
        written[{sec.toCaseFolded(), key.toCaseFolded()}] = value;
        // The edit is visible at once, before it reaches the disk.
        if (ini.readString(sec, key) != value) mismatch("in memory", sec, key, value, ini.readString(sec, key));
    }
    QString error;
    if (!ini.commit(&error)) {
        std::fprintf(stderr, "commit failed: %s\n", qPrintable(error));
        std::abort();
    }

    ProfileFile after;
    if (!after.load(path)) std::abort();
    for (const auto& [k, value] : written) {
        const QString got = after.readString(k.first, k.second);
        if (got != value) mismatch("read back", k.first, k.second, value, got);
    }
    for (const auto& [k, value] : old) {
        if (written.count(k)) continue;
        const QString got = after.readString(k.first, k.second, "\x01");
        if (got != value) mismatch("untouched key changed", k.first, k.second, value, got);
    }

    // The formation chooser's write, read back as integers.
    const int my = int(rng() % 21) - 10, ene = int(rng() % 0x7fffffff);
    if (!WriteSystemIni(path, my, ene, &error)) std::abort();
    ProfileFile sys;
    sys.load(path);
    if (sys.readInteger("System", "MySystemFlg", INT_MIN) != my) mismatch("system", "System", "MySystemFlg", QString::number(my), sys.readString("System", "MySystemFlg"));
    if (sys.readInteger("System", "EneSystemFlg", INT_MIN) != ene) mismatch("system", "System", "EneSystemFlg", QString::number(ene), sys.readString("System", "EneSystemFlg"));
    return 0;
}
