#include "story/StoryFile.h"

#include "base/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel::story {

namespace {
struct StoryFileTr {
    Q_DECLARE_TR_FUNCTIONS(kel::story::StoryFile)
};
} // namespace

QString FileFilter()
{
    return StoryFileTr::tr("Saved boards (*.%1);;All files (*)").arg(QLatin1String(kExtension));
}

bool WriteFile(const QString& path, const QByteArray& data, QString* error)
{
    return SaveBytes(path, data, error);
}

bool ReadTextFile(const QString& path, QByteArray& utf8, qint64 maxBytes, const QString& kind, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = StoryFileTr::tr("Cannot open \"%1\": %2").arg(path, why);
        return false;
    };
    const QString tooLarge = StoryFileTr::tr("it is too large to be %1").arg(kind);
    // A pipe or a device could block the program or never end: opened without waiting
    // and checked on what was opened, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        return fail(e == ENOENT ? StoryFileTr::tr("there is no such file") : ReasonOf(e));
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(f.errorString());
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) return fail(ReasonOf(errno));
    if (S_ISDIR(st.st_mode)) return fail(StoryFileTr::tr("it is a folder, not a regular file"));
    if (!S_ISREG(st.st_mode)) return fail(StoryFileTr::tr("it is not a regular file"));
    if (st.st_size > maxBytes) return fail(tooLarge);
    // As much as the file holds, never more than the limit allows.
    const QByteArray bytes = f.read(std::min<qint64>(st.st_size, maxBytes) + 1);
    if (bytes.size() > maxBytes) return fail(tooLarge);
    // Checked a piece at a time (cut after a line end, never inside a character): the
    // whole text as a QString would be twice the file.
    constexpr qsizetype kPiece = 1 << 20;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = at + kPiece < bytes.size() ? bytes.indexOf('\n', at + kPiece) : -1;
        end = end < 0 ? bytes.size() : end + 1;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString piece = decoder.decode(QByteArrayView(bytes).sliced(at, end - at));
        if (decoder.hasError()) return fail(StoryFileTr::tr("it is not UTF-8 text"));
        at = end;
    }
    utf8 = bytes;
    return true;
}

bool ReadTextFile(const QString& path, QString& text, qint64 maxBytes, const QString& kind, QString* error)
{
    QByteArray utf8;
    if (!ReadTextFile(path, utf8, maxBytes, kind, error)) return false;
    text = QString::fromUtf8(utf8);
    return true;
}

bool ReadFile(const QString& path, QByteArray& utf8, QString* error)
{
    return ReadTextFile(path, utf8, kMaxFileBytes, StoryFileTr::tr("a saved board"), error);
}

bool ReadFile(const QString& path, QString& text, QString* error)
{
    return ReadTextFile(path, text, kMaxFileBytes, StoryFileTr::tr("a saved board"), error);
}

} // namespace kel::story
