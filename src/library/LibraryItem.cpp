#include "library/LibraryItem.h"

#include "base/BoardKinds.h"
#include "plan/Plan.h"
#include "story/DrillText.h"
#include "story/Story.h"
#include "story/StoryFile.h"
#include "story/StoryText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace kel::library {

namespace {

struct LibraryTr {
    Q_DECLARE_TR_FUNCTIONS(kel::library::Library)
};

// The head of a file: at most kHeadBytes, and whether that was all of it.
struct Head {
    QByteArray bytes;
    bool whole = false;
    QString error; // set when nothing could be read
};

Head readHead(const QString& path)
{
    Head h;
    const QFileInfo info(path);
    // A pipe, a device or a link to nowhere is never opened: a read of one could wait forever.
    if (!info.exists()) {
        h.error = LibraryTr::tr("the file cannot be found (a broken or looping link?)");
        return h;
    }
    if (!info.isFile()) {
        h.error = LibraryTr::tr("this is not a regular file");
        return h;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        h.error = LibraryTr::tr("the file cannot be read: %1").arg(f.errorString());
        return h;
    }
    h.bytes = f.read(kHeadBytes + 1);
    h.whole = h.bytes.size() <= kHeadBytes && f.atEnd();
    if (!h.whole) h.bytes.truncate(kHeadBytes);
    return h;
}

// The first word of a line (empty for a blank or a comment).
QByteArray firstWord(QByteArrayView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) return {};
    const qsizetype blank = line.indexOf(' ');
    return (blank < 0 ? line : line.first(blank)).toByteArray();
}

// A story's opening alone, as a whole story that ends where it is opened: up to its
// `open` line, or a drill's `play`. Empty when the head holds no complete opening.
QByteArray openingOnly(QByteArrayView text)
{
    bool drill = false;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = text.indexOf('\n', at);
        if (end < 0) break; // a line cut off by the head's end
        const QByteArrayView line = text.sliced(at, end - at);
        const QByteArray word = firstWord(line);
        at = end + 1;
        if (word == "open") drill = line.trimmed() == QByteArray("open ") + story::kOpenDrill;
        if ((word == "open" && !drill) || (word == "play" && drill))
            return text.first(at).toByteArray() + QByteArray(story::kTrailer) + '\n';
    }
    return {};
}

void countPeople(const story::Opening& o, Item& item)
{
    if (!IsDrillMode(o.Mode)) {
        item.Own = o.MemCount;
        item.Opponents = o.EneCount;
        return;
    }
    for (const story::DrillPerson& p : o.Drill.People) {
        // As a coach counts them ("5 v 2 with neutrals", "1 v 1 to goal"): the neutrals play
        // with the own team, the keepers are not counted.
        switch (p.Role) {
        case story::DrillRole::Own:
        case story::DrillRole::Neutral: ++item.Own; break;
        case story::DrillRole::Opponent:
        case story::DrillRole::DefenderWin:
        case story::DrillRole::DefenderBlock: ++item.Opponents; break;
        case story::DrillRole::Keeper:
        case story::DrillRole::RivalKeeper: break;
        }
    }
}

int minutesOf(std::int64_t ms)
{
    return ms <= 0 ? 0 : int((ms + 59999) / 60000);
}

// A saved board's head: its opening (and, read whole, its length) into `item`; the text
// and moment a picture is drawn from into `picture`.
void readStory(const Head& head, Item& item, PictureSource* picture)
{
    story::Story s;
    QString error;
    QByteArray opening;
    bool parsed = false;
    if (head.whole) {
        parsed = story::Parse(QByteArrayView(head.bytes), s, &error);
    } else {
        opening = openingOnly(head.bytes);
        if (opening.isEmpty()) error = LibraryTr::tr("its opening is longer than Kelvaro reads of it");
        else parsed = story::Parse(QByteArrayView(opening), s, &error);
    }
    if (!parsed) {
        item.Unreadable = true;
        item.Why = error;
        return;
    }
    const story::Opening& o = s.Open;
    const bool drill = IsDrillMode(o.Mode);
    item.What = drill ? Kind::Drill : Kind::Board;
    if (drill && !o.Drill.Title.trimmed().isEmpty()) item.Title = o.Drill.Title.trimmed();
    item.Info = o.Library;
    item.Minutes = o.Library.Minutes > 0 ? o.Library.Minutes : (head.whole ? minutesOf(s.End) : 0);
    countPeople(o, item);
    if (!picture) return;
    // A drill at its layout; a board at its end when its whole story was read.
    picture->Story = QString::fromUtf8(head.whole ? head.bytes : opening);
    picture->Moment = drill || !head.whole ? 0 : -1;
}

// The saved board of a plan's first entry, its marks taken off, and its moment; from
// the head of the plan. Empty when the head holds none.
QByteArray firstBoard(QByteArrayView text, std::int64_t& moment)
{
    QByteArray board;
    bool inEntry = false;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0) end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        at = end + 1;
        if (line.startsWith('|')) {
            if (inEntry) board += (line.startsWith("| ") ? line.sliced(2) : line.sliced(1)).toByteArray() + '\n';
            continue;
        }
        const QByteArray word = firstWord(line);
        if (word == "entry" || line.trimmed() == QByteArrayView(plan::kTrailer)) {
            if (inEntry) break;
            inEntry = word == "entry";
        } else if (inEntry && word == "moment") {
            const QByteArrayView rest = line.trimmed().sliced(6).trimmed();
            moment = rest == "end" ? -1 : rest.toLongLong();
        }
    }
    return board;
}

// The title and minutes of a plan's head, line by line (a plan read whole is checked by
// its own reader first).
void scanPlanHead(QByteArrayView text, Item& item)
{
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0) end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        at = end + 1;
        const QByteArray word = firstWord(line);
        if (word != "title" && word != "minutes") continue;
        QStringList w;
        if (!story::Tokenize(QString::fromUtf8(line).trimmed(), w, nullptr) || w.size() != 2) continue;
        if (word == "title") item.Title = w.at(1).trimmed();
        else item.Minutes += qBound(0, w.at(1).toInt(), plan::kMaxMinutes);
    }
}

void readPlan(const Head& head, Item& item, PictureSource* picture)
{
    item.What = Kind::Plan;
    if (!head.bytes.startsWith(plan::kHeader)) {
        item.Unreadable = true;
        item.Why = LibraryTr::tr("this is not a session plan of Kelvaro");
        return;
    }
    if (head.whole) {
        plan::Plan p;
        QString error;
        if (!plan::Parse(QByteArrayView(head.bytes), p, &error)) {
            item.Unreadable = true;
            item.Why = error;
            return;
        }
    }
    scanPlanHead(head.bytes, item);
    std::int64_t moment = -1;
    const QByteArray board = firstBoard(head.bytes, moment);
    if (board.isEmpty()) return;
    Head entry{board, board.contains(story::kTrailer), {}};
    Item first;
    PictureSource source;
    readStory(entry, first, &source);
    if (first.Unreadable) return;
    item.Own = first.Own;
    item.Opponents = first.Opponents;
    if (picture) {
        *picture = source;
        if (entry.whole) picture->Moment = moment;
    }
}

Item readInto(const QString& path, bool readOnly, PictureSource* picture)
{
    const QFileInfo info(path);
    Item item;
    item.Path = info.absoluteFilePath();
    item.Size = info.size();
    item.Modified = info.lastModified().toMSecsSinceEpoch();
    item.Title = info.completeBaseName();
    item.ReadOnly = readOnly;
    const bool isPlan = info.suffix().compare(QLatin1String(plan::kExtension), Qt::CaseInsensitive) == 0;
    item.What = isPlan ? Kind::Plan : Kind::Board;
    const Head head = readHead(path);
    if (!head.error.isEmpty()) {
        item.Unreadable = true;
        item.Why = head.error;
        return item;
    }
    if (isPlan) readPlan(head, item, picture);
    else readStory(head, item, picture);
    return item;
}

} // namespace

Item ReadItem(const QString& path, bool readOnly)
{
    return readInto(path, readOnly, nullptr);
}

PictureSource PictureSourceOf(const QString& path)
{
    PictureSource source;
    readInto(path, false, &source);
    return source;
}

bool IsLibraryFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String(story::kExtension), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String(plan::kExtension), Qt::CaseInsensitive) == 0;
}

QString PlayersText(const Item& item)
{
    if (item.Own <= 0 && item.Opponents <= 0) return {};
    return LibraryTr::tr("%1 v %2").arg(item.Own).arg(item.Opponents);
}

QString KindName(Kind kind)
{
    switch (kind) {
    case Kind::Drill: return LibraryTr::tr("Drill");
    case Kind::Board: return LibraryTr::tr("Board");
    case Kind::Plan: return LibraryTr::tr("Plan");
    }
    return {};
}

QString CategoryName(story::DrillCategory category)
{
    return QCoreApplication::translate("kel::story::Library", story::kDrillCategoryNames[std::size_t(category)]);
}

QString AgeName(int ageGroup)
{
    if (ageGroup == story::kAgeAdults) return LibraryTr::tr("Adults");
    if (ageGroup >= story::kMinAgeGroup && ageGroup <= story::kMaxAgeGroup) return LibraryTr::tr("U%1").arg(ageGroup);
    return {};
}

} // namespace kel::library
