#include "plan/Plan.h"

#include "story/InputKinds.h"
#include "story/Story.h"
#include "story/StoryText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace kel::plan {

namespace {

// The context the plan reader's messages are translated in.
struct PlanTr {
    Q_DECLARE_TR_FUNCTIONS(kel::Plan)
};

// A day of play, as the saved-board reader takes it.
constexpr std::int64_t kMaxMomentMs = 24LL * 3600 * 1000;

using story::ExpectWords;
using Failure = story::LineFailure;

long long number(const QString& w, long long lo, long long hi, const char* what)
{
    return story::LineNumber(w, lo, hi, what);
}

const QString& textOf(const QStringList& w, qsizetype longest = kMaxTextLength)
{
    ExpectWords(w, 1);
    if (w.at(1).size() > longest)
        throw Failure{PlanTr::tr("%1 is longer than %2 characters").arg(w.at(0)).arg(longest)};
    return w.at(1);
}

} // namespace

int Plan::TotalMinutes() const
{
    // A plan within the reader's limits sums to at most 500 x 1440 = 720000, well inside an int;
    // no entries give 0.
    return std::accumulate(Entries.begin(), Entries.end(), 0, [](int sum, const Entry& e) { return sum + e.Minutes; });
}

QString Plan::Text() const
{
    QString s;
    s += QLatin1String(kHeader) + QString::number(kFormat) + QStringLiteral(" (Kelvaro %1)\n").arg(story::ProgramVersion());
    s += QStringLiteral("title ") + story::Quote(Title) + QLatin1Char('\n');
    s += QStringLiteral("date ") + story::Quote(Date) + QLatin1Char('\n');
    s += QStringLiteral("team ") + story::Quote(Team) + QLatin1Char('\n');
    s += QStringLiteral("notes ") + story::Quote(Notes) + QLatin1Char('\n');
    for (const Entry& e : Entries) {
        s += QStringLiteral("entry ") + story::Quote(e.Title) + QLatin1Char('\n');
        s += QStringLiteral("minutes %1\n").arg(e.Minutes);
        s += QStringLiteral("points ") + story::Quote(e.Points) + QLatin1Char('\n');
        s += e.Moment == kAtEnd ? QStringLiteral("moment end\n") : QStringLiteral("moment %1\n").arg(e.Moment);
        // Only a stretch of the coach's own: a plan without one reads as before.
        if (!e.Present.IsDefault())
            s += QStringLiteral("present %1 %2\n")
                     .arg(e.Present.In == kFirstInput ? QStringLiteral("first") : QString::number(e.Present.In),
                          e.Present.Out == kAtEnd ? QStringLiteral("end") : QString::number(e.Present.Out));
        QStringList lines = e.Board.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        for (const QString& line : lines) {
            // No blank at the end of a line: an editor would drop it.
            s += line.isEmpty() ? QStringLiteral("|") : QLatin1String(kBoardMark) + line;
            s += QLatin1Char('\n');
        }
    }
    s += QLatin1String(kTrailer) + QLatin1Char('\n');
    return s;
}

std::int64_t FirstInputOf(const story::Story& story)
{
    return story.Events().empty() ? 0 : story.Events().front().t;
}

std::int64_t FirstInputIn(const QString& board)
{
    // The board's own form: its opening, then each input after an "advance" to its time.
    std::int64_t t = 0;
    for (qsizetype at = 0; at < board.size();) {
        qsizetype end = board.indexOf(QLatin1Char('\n'), at);
        if (end < 0) end = board.size();
        const QStringView line = QStringView(board).sliced(at, end - at);
        at = end + 1;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        const QStringView word = blank < 0 ? line : line.left(blank);
        if (word == QLatin1String("advance")) t += line.sliced(blank + 1).toLongLong();
        else if (story::FindInputKind(word)) return t;
    }
    return 0; // none: as for a story without inputs
}

bool BoardOf(const QString& storyText, QString& board, QString* error, std::int64_t* length)
{
    story::Story s;
    if (!story::Parse(storyText, s, error)) return false;
    board = s.Text(s.End);
    if (length) *length = s.End;
    return true;
}

namespace {


// Reads a plan line by line from its UTF-8 text, which it never copies whole: an entry's
// board is read where it lies. A wrong line throws its Failure, `lineNo` naming it.
class Reader {
public:
    Reader(Plan& plan, std::vector<std::int64_t>* lengths, QByteArrayView text)
        : plan_(plan), lengths_(lengths), text_(text)
    {
    }
    void Read();
    int lineNo = 1;

private:
    bool next(QByteArrayView& line);
    void finishEntry();
    void boardLine(QByteArrayView raw);
    bool headLine(const QStringList& w);
    void entryLine(const QStringList& w);

    Plan& plan_;
    std::vector<std::int64_t>* lengths_;
    QByteArrayView text_;
    qsizetype at_ = 0, lineStart_ = 0;
    bool seenHead_[4] = {};
    // The entry being read: which of its lines came, where its board and moment are.
    struct Reading {
        int line = 0;
        bool minutes = false, points = false, moment = false, present = false;
        int momentLine = 0;
        int presentLine = 0;
        int boardLine = 0;      // the first line of its board, 0 before it
        bool boardDone = false; // a line that is not the board's came after it
        qsizetype boardStart = 0, boardEnd = 0; // where its board's lines lie in the text
    } cur_;
    bool ended_ = false;
    // The story time of the boards read so far.
    std::int64_t total_ = 0;
};

// The next line, without its line feed.
bool Reader::next(QByteArrayView& line)
{
    if (at_ > text_.size()) return false;
    qsizetype end = text_.indexOf('\n', at_);
    if (end < 0) end = text_.size();
    lineStart_ = at_;
    line = text_.sliced(at_, end - at_);
    at_ = end + 1;
    return true;
}

void Reader::Read()
{
    QByteArrayView raw;
    next(raw);
    const QString first = QString::fromUtf8(raw);
    if (!first.startsWith(QLatin1String(kHeader)))
        throw Failure{PlanTr::tr("this is not a Kelvaro session plan (it must begin with \"%1%2\")")
                          .arg(QLatin1String(kHeader))
                          .arg(kFormat)};
    // The thing is named in the coach's words (translated where the message is made); the
    // kind is the file's own word.
    story::FormatOfHeader(first.mid(int(sizeof(kHeader)) - 1), QT_TRANSLATE_NOOP("kel::story::Story", "plan"), "plan",
                          kFormat, nullptr);
    int lastFilled = 1;
    for (lineNo = 2; next(raw); ++lineNo) {
        if (raw.endsWith('\r')) raw.chop(1);
        if (raw.startsWith('|')) {
            lastFilled = lineNo;
            if (ended_) throw Failure{PlanTr::tr("nothing may follow \"%1\"").arg(QLatin1String(kTrailer))};
            boardLine(raw);
            continue;
        }
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty()) lastFilled = lineNo;
        if (ended_) {
            if (!line.isEmpty()) throw Failure{PlanTr::tr("nothing may follow \"%1\"").arg(QLatin1String(kTrailer))};
            continue;
        }
        if (cur_.boardLine) cur_.boardDone = true;
        if (line == QLatin1String(kTrailer)) {
            finishEntry();
            ended_ = true;
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList w;
        QString why;
        if (!story::Tokenize(line, w, &why)) throw Failure{why};
        if (!headLine(w)) entryLine(w);
    }
    // The last line with something on it.
    lineNo = lastFilled;
    if (!ended_)
        throw Failure{PlanTr::tr("the file is cut short (its last line \"%1\" is missing)").arg(QLatin1String(kTrailer))};
}

// Checks the entry just read: it has a board, the board is a saved board, its moment
// lies within the board's story, and the plan's boards together play at most a day.
void Reader::finishEntry()
{
    if (plan_.Entries.empty()) return;
    Entry& e = plan_.Entries.back();
    const int number = int(plan_.Entries.size());
    if (!cur_.boardLine) {
        lineNo = cur_.line;
        throw Failure{PlanTr::tr("entry %1 has no board (its lines begin with \"%2\")")
                          .arg(number)
                          .arg(QLatin1String(kBoardMark))};
    }
    // Kept in the board's own form, as a board added to a plan is: what was read is
    // what is written back, whatever blanks and comments the file had.
    std::int64_t end = 0, firstInput = 0;
    int wrong = 0;
    QString why;
    if (!story::ParseMarked(text_.sliced(cur_.boardStart, cur_.boardEnd - cur_.boardStart), e.Board, end, wrong, why,
                            &firstInput)) {
        lineNo = cur_.boardLine + wrong - 1;
        throw Failure{PlanTr::tr("the board of entry %1: %2").arg(number).arg(why)};
    }
    if (e.Moment != kAtEnd && e.Moment > end) {
        lineNo = cur_.momentLine;
        throw Failure{PlanTr::tr("the moment %1 ms is after the end of the board's story (%2 ms)")
                          .arg(e.Moment)
                          .arg(end)};
    }
    const Stretch& p = e.Present;
    if ((p.In != kFirstInput && p.In > end) || (p.Out != kAtEnd && p.Out > end)) {
        lineNo = cur_.presentLine;
        throw Failure{PlanTr::tr("the stretch to present goes past the end of the board's story (%1 ms)").arg(end)};
    }
    if (p.InOf(firstInput, end) > p.OutOf(end)) {
        lineNo = cur_.presentLine;
        throw Failure{PlanTr::tr("the stretch to present ends before it starts")};
    }
    total_ += end;
    if (total_ > kMaxPlanMs) {
        lineNo = cur_.line;
        throw Failure{PlanTr::tr("the boards of the plan play longer than a day in all (%1 ms up to entry %2)")
                          .arg(total_)
                          .arg(number)};
    }
    if (lengths_) lengths_->push_back(end);
}

void Reader::boardLine(QByteArrayView raw)
{
    if (plan_.Entries.empty()) throw Failure{PlanTr::tr("a board's line before the first entry")};
    if (cur_.boardDone) throw Failure{PlanTr::tr("entry %1 has a second board").arg(plan_.Entries.size())};
    if (raw.size() > 1 && !raw.startsWith(kBoardMark))
        throw Failure{PlanTr::tr("a board's line begins with \"%1\"").arg(QLatin1String(kBoardMark))};
    if (!cur_.boardLine) {
        cur_.boardLine = lineNo;
        cur_.boardStart = lineStart_;
    }
    cur_.boardEnd = lineStart_ + raw.size();
}

// A line of the plan's head; false when it is none.
bool Reader::headLine(const QStringList& w)
{
    const QString& cmd = w.at(0);
    static const char* const kHead[] = {"title", "date", "team", "notes"};
    const auto head =
        std::find_if(std::begin(kHead), std::end(kHead), [&cmd](const char* h) { return cmd == QLatin1String(h); });
    if (head == std::end(kHead)) return false;
    if (!plan_.Entries.empty()) throw Failure{PlanTr::tr("%1 belongs before the first entry").arg(cmd)};
    const int i = int(head - std::begin(kHead));
    if (seenHead_[i]) throw Failure{PlanTr::tr("%1 is given twice").arg(cmd)};
    seenHead_[i] = true;
    QString* fields[] = {&plan_.Title, &plan_.Date, &plan_.Team, &plan_.Notes};
    *fields[i] = textOf(w);
    return true;
}

void Reader::entryLine(const QStringList& w)
{
    const QString& cmd = w.at(0);
    if (cmd == QLatin1String("entry")) {
        const QString title = textOf(w);
        const int here = lineNo;
        finishEntry();
        lineNo = here;
        if (int(plan_.Entries.size()) >= kMaxEntries)
            throw Failure{PlanTr::tr("a plan holds at most %1 entries").arg(kMaxEntries)};
        plan_.Entries.push_back(Entry{});
        plan_.Entries.back().Title = title;
        cur_ = Reading{};
        cur_.line = lineNo;
        return;
    }
    if (plan_.Entries.empty())
        throw Failure{PlanTr::tr("\"%1\" is not a line of a plan's head").arg(cmd.left(40))};
    Entry& e = plan_.Entries.back();
    auto once = [&](bool& seen) {
        if (seen) throw Failure{PlanTr::tr("%1 is given twice in entry %2").arg(cmd).arg(plan_.Entries.size())};
        if (cur_.boardDone || cur_.boardLine)
            throw Failure{PlanTr::tr("%1 belongs before the entry's board").arg(cmd)};
        seen = true;
    };
    if (cmd == QLatin1String("minutes")) {
        once(cur_.minutes);
        ExpectWords(w, 1);
        e.Minutes = int(number(w.at(1), 0, kMaxMinutes, QT_TRANSLATE_NOOP("kel::story::Story", "minutes")));
    } else if (cmd == QLatin1String("points")) {
        once(cur_.points);
        e.Points = textOf(w, kMaxPointsLength);
    } else if (cmd == QLatin1String("moment")) {
        once(cur_.moment);
        ExpectWords(w, 1);
        cur_.momentLine = lineNo;
        e.Moment = w.at(1) == QLatin1String("end") ? kAtEnd : number(w.at(1), 0, kMaxMomentMs, QT_TRANSLATE_NOOP("kel::story::Story", "the moment"));
    } else if (cmd == QLatin1String("present")) {
        once(cur_.present);
        ExpectWords(w, 2);
        cur_.presentLine = lineNo;
        const char* what = QT_TRANSLATE_NOOP("kel::story::Story", "the stretch to present");
        e.Present.In = w.at(1) == QLatin1String("first") ? kFirstInput : number(w.at(1), 0, kMaxMomentMs, what);
        e.Present.Out = w.at(2) == QLatin1String("end") ? kAtEnd : number(w.at(2), 0, kMaxMomentMs, what);
    } else {
        throw Failure{PlanTr::tr("\"%1\" is not a line of a plan").arg(cmd.left(40))};
    }
}

} // namespace

bool Parse(QByteArrayView text, Plan& plan, QString* error, std::vector<std::int64_t>* lengths)
{
    plan = Plan();
    if (lengths) lengths->clear();
    // An editor's byte-order mark is no part of the text.
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    Reader reader(plan, lengths, text);
    try {
        reader.Read();
        return true;
    } catch (const Failure& f) {
        plan = Plan();
        if (lengths) lengths->clear();
        if (error) *error = QStringLiteral("line %1: %2").arg(reader.lineNo).arg(f.what);
        return false;
    }
}

bool Parse(const QString& text, Plan& plan, QString* error, std::vector<std::int64_t>* lengths)
{
    const QByteArray utf8 = (text.startsWith(QChar(0xfeff)) ? text.mid(1) : text).toUtf8();
    return Parse(QByteArrayView(utf8), plan, error, lengths);
}

} // namespace kel::plan
