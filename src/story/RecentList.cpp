#include "story/RecentList.h"

#include "base/BoardKinds.h"
#include "base/SafeSave.h"
#include "story/RecentBoards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace kel {

namespace {

// The file is the program's own and small; anything larger is not ours and is not read.
constexpr qint64 kMaxListBytes = 64 * 1024;
// How many plans are remembered (more than are shown, so that clearing boards from the
// list still leaves plans to show).
constexpr int kMaxPlans = 20;
// "2026-12-15_19-30-12-123": the start of every kept board's name.
const QString kKeptTime = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
constexpr int kKeptTimeLength = 23;

// A kept board's entry from its file name, or none (Path empty) when the name says no
// board kind.
RecentEntry boardEntry(const QString& path)
{
    const QString name = QFileInfo(path).completeBaseName();
    const QDateTime when = QDateTime::fromString(name.left(kKeptTimeLength), kKeptTime);
    // "…_Kelvaro2" or "…_Kelvaro2_002": the kind's part as the keeper writes it.
    static const QRegularExpression numbered(QStringLiteral("_\\d{3}$"));
    QString kindPart = name.mid(kKeptTimeLength + 1);
    kindPart.remove(numbered);
    for (const BoardKind& k : BoardKinds()) {
        const QString written = QFileInfo(story::RecentBoards::FileName(when, k.Mode)).completeBaseName();
        if (written.mid(kKeptTimeLength + 1) == kindPart && when.isValid()) return {path, k.NameText(), when, false};
    }
    return {};
}

} // namespace

QString RecentList::ListFile() const
{
    return boards_.Folder() + QStringLiteral("/.recent-list");
}

RecentList::Noted RecentList::read() const
{
    Noted noted;
    // Only a regular file: a pipe put in its place would never finish being read.
    if (!QFileInfo(ListFile()).isFile()) return noted;
    QFile f(ListFile());
    if (!f.open(QIODevice::ReadOnly)) return noted;
    const QString text = QString::fromUtf8(f.read(kMaxListBytes));
    // Lines: "cleared TIME" and "plan TIME PATH" (a path may hold spaces); others are skipped.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QDateTime when = QDateTime::fromString(line.section(QLatin1Char(' '), 1, 1), Qt::ISODateWithMs);
        if (!when.isValid()) continue;
        if (word == QLatin1String("cleared")) {
            noted.cleared = when;
        } else if (word == QLatin1String("plan")) {
            const QString path = line.section(QLatin1Char(' '), 2);
            if (!path.isEmpty() && int(noted.plans.size()) < kMaxPlans)
                noted.plans.push_back({path, QFileInfo(path).completeBaseName(), when, true});
        }
    }
    return noted;
}

bool RecentList::write(const Noted& noted) const
{
    QByteArray bytes = "# The main menu's Open recent list: the plans opened last and when the list was cleared.\n";
    if (noted.cleared.isValid()) bytes += "cleared " + noted.cleared.toString(Qt::ISODateWithMs).toUtf8() + '\n';
    for (const RecentEntry& p : noted.plans)
        bytes += "plan " + p.When.toString(Qt::ISODateWithMs).toUtf8() + ' ' + p.Path.toUtf8() + '\n';
    QString error;
    return QDir().mkpath(boards_.Folder()) && SaveBytes(ListFile(), bytes, &error);
}

std::vector<RecentEntry> RecentList::Newest(int count) const
{
    const Noted noted = read();
    std::vector<RecentEntry> all;
    for (const QString& path : boards_.Files()) {
        RecentEntry e = boardEntry(path);
        if (!e.Path.isEmpty() && (!noted.cleared.isValid() || e.When > noted.cleared)) all.push_back(std::move(e));
    }
    // A plan moved or deleted since is not offered.
    for (const RecentEntry& p : noted.plans)
        if (QFileInfo(p.Path).isFile()) all.push_back(p);
    std::stable_sort(all.begin(), all.end(), [](const RecentEntry& a, const RecentEntry& b) { return a.When > b.When; });
    if (int(all.size()) > count) all.resize(std::max(count, 0));
    return all;
}

void RecentList::NotePlan(const QString& path, const QDateTime& when)
{
    if (path.isEmpty()) return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // One line a path; a path with a line break in it cannot be written as one.
    if (absolute.contains(QLatin1Char('\n')) || absolute.contains(QLatin1Char('\r'))) return;
    Noted noted = read();
    std::erase_if(noted.plans, [&](const RecentEntry& p) { return p.Path == absolute; });
    noted.plans.insert(noted.plans.begin(), {absolute, QFileInfo(absolute).completeBaseName(), when, true});
    if (int(noted.plans.size()) > kMaxPlans) noted.plans.resize(kMaxPlans);
    write(noted);
}

void RecentList::Clear(const QDateTime& when)
{
    write({when, {}});
}

QString RecentList::Label(const RecentEntry& entry)
{
    const QString when = QLocale().toString(entry.When, QLocale::ShortFormat);
    // A long file name would make the menu as wide as the screen; the tooltip has the path whole.
    constexpr int kLongest = 60;
    QString name = entry.Name;
    if (name.size() > kLongest) name = name.left(kLongest - 1) + QChar(0x2026);
    return entry.Plan ? tr("%1 (session plan), %2").arg(name, when) : tr("%1, %2").arg(name, when);
}

} // namespace kel
