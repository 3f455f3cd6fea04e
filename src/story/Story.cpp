#include "story/Story.h"

#include "story/DrillText.h"

#include "base/BoardKinds.h"
#include "base/ProfileFile.h"
#include "story/StoryText.h"

#include <algorithm>
#include <climits>

namespace kel::story {

namespace {

// No team has more members than the settings reader ever stores.
constexpr int kMaxNames = 100000;

// What the numbers are called in a message, translated only when one is made.
constexpr const char* kFlag = QT_TRANSLATE_NOOP("kel::story::Story", "a flag");
constexpr const char* kFormation = QT_TRANSLATE_NOOP("kel::story::Story", "a formation");
constexpr const char* kBoardMode = QT_TRANSLATE_NOOP("kel::story::Story", "a board mode");
constexpr const char* kMemberCount = QT_TRANSLATE_NOOP("kel::story::Story", "a member count");
constexpr const char* kListLength = QT_TRANSLATE_NOOP("kel::story::Story", "a list length");
constexpr const char* kSeed = QT_TRANSLATE_NOOP("kel::story::Story", "the seed");
constexpr const char* kBoard = QT_TRANSLATE_NOOP("kel::story::Story", "board");

using Failure = LineFailure;

// Callers cast the result to a narrower type without another check, so `lo` and `hi` must fit the
// type the value ends up in.
long long number(const QString& w, long long lo, long long hi, const char* what)
{
    return LineNumber(w, lo, hi, what);
}

// `n` counts the words after the command: "nosettings" passes 0, and "key 65" passes 1. The calls
// to w.at() that follow it depend on this check.
void expectWords(const QStringList& w, int n)
{
    ExpectWords(w, n);
}


// A script's number cut to an int, as the driver has always read it.
int scriptInt(const QString& w) { return int(ScriptNumber(w)); }

// team my|enemy NAME, members my|enemy COUNT LENGTH NAME..., seed N; nullopt for any
// other command.
std::optional<OpeningLine> names(const QStringList& w, Opening& o)
{
    const QString& cmd = w.at(0);
    if (cmd == QLatin1String("team")) {
        expectWords(w, 2);
        const bool my = w.at(1) == QLatin1String("my");
        if (!my && w.at(1) != QLatin1String("enemy")) throw Failure{StoryTr::tr("team my or team enemy")};
        (my ? o.TeamName : o.EneTeamName) = ProfileFile::CutValue(w.at(2));
        return my ? OpeningLine::TeamMy : OpeningLine::TeamEnemy;
    }
    if (cmd == QLatin1String("members")) {
        if (w.size() < 4) throw Failure{StoryTr::tr("members takes my|enemy, the count read, the list's length and the names")};
        const bool my = w.at(1) == QLatin1String("my");
        if (!my && w.at(1) != QLatin1String("enemy")) throw Failure{StoryTr::tr("members my or members enemy")};
        const int count = int(number(w.at(2), INT_MIN, INT_MAX, kMemberCount));
        const int listCount = int(number(w.at(3), 0, INT_MAX, kListLength));
        QStringList names = w.mid(4);
        // Held to what the settings file itself can give a board.
        for (QString& n : names)
            if (n.size() > ProfileFile::MaxValueLength) n = ProfileFile::CutValue(n);
        if (names.size() > listCount) throw Failure{StoryTr::tr("more names than the list's length")};
        if (names.size() > kMaxNames) throw Failure{StoryTr::tr("more than %1 names").arg(kMaxNames)};
        (my ? o.MemCount : o.EneCount) = count;
        (my ? o.MemberListCount : o.EnemyListCount) = listCount;
        (my ? o.Members : o.Enemies) = names;
        return my ? OpeningLine::MembersMy : OpeningLine::MembersEnemy;
    }
    if (cmd == QLatin1String("seed")) {
        expectWords(w, 1);
        o.Seed = std::uint32_t(number(w.at(1), 0, 4294967295LL, kSeed));
        return OpeningLine::Seed;
    }
    return std::nullopt;
}

bool laterGiven(const OpeningGiven& given, OpeningLine from, OpeningLine to)
{
    for (auto k = std::size_t(from); k <= std::size_t(to); ++k)
        if (given[k]) return true;
    return false;
}

// The library's lines; with `given`, each once (tag and point as often as the limits let)
// and in their order, before the seed.
std::optional<OpeningLine> library(const QStringList& w, LibraryInfo& lib, OpeningGiven* given)
{
    const LibraryLine read = ReadLibraryLine(w, lib);
    if (read == LibraryLine::None) return std::nullopt;
    const auto line = OpeningLine(int(OpeningLine::Category) + int(read) - int(LibraryLine::Category));
    if (!given) return line;
    const bool repeats = line == OpeningLine::Tag || line == OpeningLine::Point;
    if (laterGiven(*given, OpeningLine(int(line) + 1), OpeningLine::Seed))
        throw Failure{StoryTr::tr("%1 is out of order (category, age, minutes, tag, point, notes, then seed)").arg(w.at(0))};
    bool& seen = (*given)[std::size_t(line)];
    if (seen && !repeats) throw Failure{StoryTr::tr("%1 is given twice").arg(w.at(0))};
    seen = true;
    return line;
}

// The space goes before each name, so the result can be appended directly to the list's length,
// and an empty list adds nothing to the line.
QString quotedList(const QStringList& names)
{
    QString s;
    for (const QString& n : names) {
        s += QLatin1Char(' ');
        s += Quote(n);
    }
    return s;
}

// Writes a story's text as it goes: the opening, then each input after the advance to
// its time, then the advance to the end and the last line.
class TextWriter {
public:
    explicit TextWriter(QString& s) : s_(s) {}
    void Head(const Opening& o);
    void Input(const Event& e);
    void End(std::int64_t end);

private:
    QString& s_;
    std::int64_t t_ = 0;
};

} // namespace

QString ProgramVersion()
{
    return QStringLiteral(KELVARO_VERSION);
}

// For each team the member count, the list's length and the stored names are taken separately,
// because the count need not match the list and the stored names may be fewer than its length.
Opening Opening::Of(const MainState& m, int mode)
{
    Opening o;
    o.Mode = mode;
    o.CoatGreen = m.CoatGreen;
    o.PlyLblFlg = m.PlyLblFlg;
    o.EneLblFlg = m.EneLblFlg;
    o.MySystemFlg = m.MySystemFlg;
    o.EneSystemFlg = m.EneSystemFlg;
    o.TeamName = m.TeamName;
    o.EneTeamName = m.EneTeamName;
    o.MemCount = m.MemCount;
    o.EneCount = m.EneCount;
    o.MemberListCount = m.MemberNames.Count();
    o.Members = m.MemberNames.Stored();
    o.EnemyListCount = m.EnemyNames.Count();
    o.Enemies = m.EnemyNames.Stored();
    o.Seed = m.Rand.Seed;
    o.Version = ProgramVersion();
    return o;
}

void Opening::ApplyTo(MainState& m) const
{
    for (int line = 0; line <= int(OpeningLine::Open); ++line) Apply(m, OpeningLine(line));
}

void Opening::Apply(MainState& m, OpeningLine line) const
{
    switch (line) {
    case OpeningLine::Coat: m.CoatGreen = CoatGreen; break;
    case OpeningLine::Flags:
        m.PlyLblFlg = std::uint8_t(PlyLblFlg);
        m.EneLblFlg = std::uint8_t(EneLblFlg);
        break;
    case OpeningLine::System:
        m.MySystemFlg = MySystemFlg;
        m.EneSystemFlg = EneSystemFlg;
        break;
    case OpeningLine::TeamMy: m.TeamName = TeamName; break;
    case OpeningLine::TeamEnemy: m.EneTeamName = EneTeamName; break;
    case OpeningLine::MembersMy:
        m.MemCount = MemCount;
        m.MemberNames.Assign(Members, MemberListCount);
        break;
    case OpeningLine::MembersEnemy:
        m.EneCount = EneCount;
        m.EnemyNames.Assign(Enemies, EnemyListCount);
        break;
    case OpeningLine::Seed: m.Rand.Seed = Seed; break;
    // The library's lines file the board; they set nothing of the program's state.
    case OpeningLine::Category:
    case OpeningLine::Age:
    case OpeningLine::Minutes:
    case OpeningLine::Tag:
    case OpeningLine::Point:
    case OpeningLine::Notes: break;
    case OpeningLine::Open: m.GameMode = Mode; break;
    }
}

std::int64_t Story::LastEnter() const
{
    // 13 is the virtual-key code of Enter. The search runs from the newest input back, so the
    // first match is the latest one; -1 means none, since 0 is a valid time.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->kind == Kind::KeyDown && it->a == 13) return it->t;
    return -1;
}

void TextWriter::Head(const Opening& o)
{
    const bool drill = IsDrillMode(o.Mode);
    // A board without the library's lines is written as it always was.
    const int format = drill ? kDrillFormat : o.Library.Empty() ? kFormat : kLibraryFormat;
    s_ += QLatin1String(kHeader) + QString::number(format) + QStringLiteral(" (Kelvaro %1)\n").arg(o.Version);
    s_ += QStringLiteral("nosettings\n");
    s_ += QStringLiteral("coat %1\n").arg(QLatin1String(o.CoatGreen ? "green" : "white"));
    s_ += QStringLiteral("flags %1 %2\n").arg(o.PlyLblFlg).arg(o.EneLblFlg);
    s_ += QStringLiteral("system %1 %2\n").arg(o.MySystemFlg).arg(o.EneSystemFlg);
    s_ += QStringLiteral("team my ") + Quote(o.TeamName) + QLatin1Char('\n');
    s_ += QStringLiteral("team enemy ") + Quote(o.EneTeamName) + QLatin1Char('\n');
    s_ += QStringLiteral("members my %1 %2").arg(o.MemCount).arg(o.MemberListCount) + quotedList(o.Members) + QLatin1Char('\n');
    s_ += QStringLiteral("members enemy %1 %2").arg(o.EneCount).arg(o.EnemyListCount) + quotedList(o.Enemies) + QLatin1Char('\n');
    s_ += LibraryLines(o.Library);
    s_ += QStringLiteral("seed %1\n").arg(o.Seed);
    if (!drill) {
        s_ += QStringLiteral("open %1\n").arg(o.Mode);
        return;
    }
    s_ += QStringLiteral("open %1\n").arg(QLatin1String(kOpenDrill));
    s_ += DrillLines(o.Drill);
    s_ += QStringLiteral("play\n");
}

void TextWriter::Input(const Event& e)
{
    if (e.t > t_) {
        s_ += QStringLiteral("advance %1\n").arg(e.t - t_);
        t_ = e.t;
    }
    AppendInputLine(s_, e);
    s_ += QLatin1Char('\n');
}

void TextWriter::End(std::int64_t end)
{
    if (end > t_) s_ += QStringLiteral("advance %1\n").arg(end - t_);
    s_ += QLatin1String(kTrailer) + QLatin1Char('\n');
}

QString Story::Text(std::int64_t end) const
{
    QString s;
    s.reserve(int(256 + events_.size() * 16));
    TextWriter w(s);
    w.Head(Open);
    for (const Event& e : events_) w.Input(e);
    w.End(end);
    return s;
}

std::optional<OpeningLine> ParseOpening(const QStringList& w, Opening& o, OpeningRules rules, OpeningGiven* given)
{
    const QString& cmd = w.at(0);
    const bool script = rules == OpeningRules::Script;
    const auto once = [&](OpeningLine line) {
        if (!given) return;
        bool& seen = (*given)[std::size_t(line)];
        if (seen) throw Failure{StoryTr::tr("%1 is given twice").arg(cmd)};
        seen = true;
    };
    // A saved board's numbers are held to their range as they are read; a script's are
    // checked after, in its own words.
    const auto num = [script](const QString& word, long long lo, long long hi, const char* what) {
        return script ? scriptInt(word) : int(number(word, lo, hi, what));
    };
    if (cmd == QLatin1String("coat")) {
        expectWords(w, 1);
        once(OpeningLine::Coat);
        if (w.at(1) != QLatin1String("green") && w.at(1) != QLatin1String("white"))
            throw Failure{StoryTr::tr("coat is green or white")};
        o.CoatGreen = w.at(1) == QLatin1String("green");
        return OpeningLine::Coat;
    }
    if (cmd == QLatin1String("flags")) {
        expectWords(w, 2);
        once(OpeningLine::Flags);
        const int ply = num(w.at(1), 0, 1, kFlag);
        const int ene = num(w.at(2), 0, 1, kFlag);
        if ((ply != 0 && ply != 1) || (ene != 0 && ene != 1)) throw Failure{StoryTr::tr("flags are 0 or 1")};
        o.PlyLblFlg = ply;
        o.EneLblFlg = ene;
        return OpeningLine::Flags;
    }
    if (cmd == QLatin1String("system")) {
        expectWords(w, 2);
        once(OpeningLine::System);
        const int my = num(w.at(1), INT_MIN, INT_MAX, kFormation);
        o.EneSystemFlg = num(w.at(2), INT_MIN, INT_MAX, kFormation);
        o.MySystemFlg = my;
        return OpeningLine::System;
    }
    if (cmd == QLatin1String("open")) {
        expectWords(w, 1);
        if (w.at(1) == QLatin1String(kOpenDrill)) {
            o.Mode = gmDrill;
            o.Drill = DrillLayout();
            return OpeningLine::Open;
        }
        const int mode = num(w.at(1), LowestBoardMode(), HighestBoardMode(), kBoardMode);
        if (!IsBoardMode(mode)) throw Failure{StoryTr::tr("open takes a board mode %1").arg(BoardModesSaid())};
        o.Mode = mode;
        return OpeningLine::Open;
    }
    if (const std::optional<OpeningLine> line = library(w, o.Library, given)) return line;
    const std::optional<OpeningLine> line = names(w, o);
    if (line) {
        const bool members = *line == OpeningLine::MembersMy || *line == OpeningLine::MembersEnemy;
        if (members && given && laterGiven(*given, OpeningLine::Category, OpeningLine::Notes))
            throw Failure{StoryTr::tr("members comes before the library's lines")};
        once(*line);
    }
    return line;
}

namespace {

// The lines of a text, one at a time: a saved board is read without a second copy of
// it in memory. Marked, each line begins with the mark a plan puts before its board's
// lines ("| ", or "|" alone on an empty line), which is no part of the line.
class Lines {
public:
    virtual ~Lines() = default;
    virtual bool next(QString& line) = 0;
};

class ByteLines : public Lines {
public:
    explicit ByteLines(QByteArrayView text, bool marked = false) : text_(text), marked_(marked) {}
    bool next(QString& line) override
    {
        if (at_ > text_.size()) return false;
        qsizetype end = text_.indexOf('\n', at_);
        if (end < 0) end = text_.size();
        QByteArrayView piece = text_.sliced(at_, end - at_);
        if (marked_ && piece.startsWith('|')) piece = piece.sliced(piece.startsWith("| ") ? 2 : 1);
        // An editor's byte-order mark is no part of the text.
        if (at_ == 0 && piece.startsWith("\xEF\xBB\xBF")) piece = piece.sliced(3);
        line = QString::fromUtf8(piece);
        at_ = end + 1;
        return true;
    }

private:
    QByteArrayView text_;
    qsizetype at_ = 0;
    bool marked_;
};

// The same over a text already read.
class TextLines : public Lines {
public:
    explicit TextLines(QStringView text) : text_(text) {}
    bool next(QString& line) override
    {
        if (at_ > text_.size()) return false;
        qsizetype end = text_.indexOf(QLatin1Char('\n'), at_);
        if (end < 0) end = text_.size();
        line = text_.sliced(at_, end - at_).toString();
        at_ = end + 1;
        return true;
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

// How many lines may be inputs: those starting as an input's word does (the first
// letters of kInputKinds), so the story's inputs are held in one block of the right size. At most one per 12 bytes: a file of
// one-letter lines would otherwise reserve many times its size before its first error.
char16_t unitOf(char c) { return static_cast<unsigned char>(c); }
char16_t unitOf(QChar c) { return c.unicode(); }

template <typename Text>
qsizetype inputLinesIn(Text text)
{
    qsizetype n = 0;
    bool lineStart = true;
    for (const auto ch : text) {
        const char16_t c = unitOf(ch);
        if (lineStart && c != ' ' && c != '\t') {
            if (c < 0x80 && MayStartInput(char(c))) ++n;
            lineStart = false;
        }
        if (c == '\n') lineStart = true;
    }
    return std::min(n, text.size() / 12);
}

// Where a reading puts what it reads: the opening once it is complete, then each input.
struct Sink {
    virtual ~Sink() = default;
    virtual void Opened(const Opening&) {}
    virtual void Input(const Event& e) = 0;
};

// The first line: a saved board's, of a format this reader knows.
void readHeader(Lines& lines, Opening& open, int& lineNo)
{
    QString first;
    lines.next(first);
    lineNo = 1;
    if (!first.startsWith(QLatin1String(kHeader)))
        throw Failure{StoryTr::tr("this is not a saved Kelvaro board (it must begin with \"%1%2\")")
                          .arg(QLatin1String(kHeader))
                          .arg(kFormat)};
    FormatOfHeader(first.mid(int(sizeof(kHeader)) - 1), kBoard, "story", kDrillFormat, &open.Version);
}

// Reads a saved board's lines into `open` and `sink` and returns its length; a wrong line
// throws its Failure, `lineNo` naming it.
std::int64_t readBoard(Lines& lines, Opening& open, Sink& sink, int& lineNo)
{
    readHeader(lines, open, lineNo);
    bool settingsNone = false, opened = false, ended = false, designing = false;
    int layoutLines = 0;
    OpeningGiven given{};
    std::int64_t t = 0;
    int lastFilled = 1;
    QString raw;
    for (lineNo = 2; lines.next(raw); ++lineNo) {
        const QString line = raw.trimmed();
        if (!line.isEmpty()) lastFilled = lineNo;
        if (ended) {
            if (!line.isEmpty()) throw Failure{StoryTr::tr("nothing may follow \"%1\"").arg(QLatin1String(kTrailer))};
            continue;
        }
        if (line == QLatin1String(kTrailer)) {
            if (!opened) throw Failure{StoryTr::tr("the board is never opened")};
            if (designing) throw Failure{StoryTr::tr("the drill is never played")};
            ended = true;
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList w;
        QString why;
        if (!Tokenize(line, w, &why)) throw Failure{why};
        const QString& cmd = w.at(0);
        if (!opened) {
            if (!settingsNone && cmd != QLatin1String("nosettings"))
                throw Failure{StoryTr::tr("a saved board starts with \"nosettings\"")};
            if (cmd == QLatin1String("nosettings")) {
                expectWords(w, 0);
                if (settingsNone) throw Failure{StoryTr::tr("nosettings is given twice")};
                settingsNone = true;
                continue;
            }
            const std::optional<OpeningLine> opening = ParseOpening(w, open, OpeningRules::SavedBoard, &given);
            if (!opening)
                throw Failure{StoryTr::tr("\"%1\" does not belong before the board is opened").arg(cmd.left(40))};
            opened = *opening == OpeningLine::Open;
            designing = opened && IsDrillMode(open.Mode);
            if (opened && !designing) sink.Opened(open);
            continue;
        }
        // A drill's layout, up to the `play` that starts it.
        if (designing) {
            if (cmd == QLatin1String("play")) {
                expectWords(w, 0);
                designing = false;
                sink.Opened(open);
            } else if (IsDrillCommand(cmd)) {
                ReadDrillLine(w, open.Drill, layoutLines);
            } else {
                throw Failure{StoryTr::tr("\"%1\" does not belong before the drill's play").arg(cmd.left(40))};
            }
            continue;
        }
        if (cmd == QLatin1String("advance")) {
            expectWords(w, 1);
            t += number(w.at(1), 0, kMaxStoryMs, "advance");
            if (t > kMaxStoryMs) throw Failure{StoryTr::tr("the story is longer than a day")};
            continue;
        }
        const InputKind* kind = FindInputKind(cmd);
        if (!kind) throw Failure{StoryTr::tr("\"%1\" is not a command of a saved board").arg(cmd.left(40))};
        Event e;
        ReadInput(*kind, w, e);
        e.t = t;
        sink.Input(e);
    }
    // The last line with something on it.
    lineNo = lastFilled;
    if (!opened) throw Failure{StoryTr::tr("the board is never opened")};
    if (!ended)
        throw Failure{StoryTr::tr("the file is cut short (its last line \"%1\" is missing)").arg(QLatin1String(kTrailer))};
    return t;
}

} // namespace

namespace {

// Reads a saved board into `story`; false with "line N: ..." in `error`.
bool parseInto(Lines& lines, Story& story, QString* error)
{
    struct Keep : Sink {
        Story& story;
        explicit Keep(Story& s) : story(s) {}
        void Input(const Event& e) override { story.Add(e); }
    } keep(story);
    int lineNo = 0;
    try {
        story.End = readBoard(lines, story.Open, keep, lineNo);
        return true;
    } catch (const Failure& f) {
        story = Story();
        if (error) *error = StoryTr::tr("line %1: %2").arg(lineNo).arg(f.what);
        return false;
    }
}

} // namespace

bool Parse(QByteArrayView text, Story& story, QString* error)
{
    story = Story();
    // An editor's byte-order mark is no part of the text.
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    story.Reserve(inputLinesIn(text));
    ByteLines lines(text);
    return parseInto(lines, story, error);
}

bool Parse(const QString& text, Story& story, QString* error)
{
    story = Story();
    // Read where it lies: a UTF-8 copy would add half the text again.
    QStringView view(text);
    if (view.startsWith(QChar(0xfeff))) view = view.sliced(1);
    story.Reserve(inputLinesIn(view));
    TextLines lines(view);
    return parseInto(lines, story, error);
}

bool ParseMarked(QByteArrayView lines, QString& text, std::int64_t& end, int& errorLine, QString& why,
                 std::int64_t* firstInput)
{
    // Room for what is read, at once: an input's line is no longer written than read (the
    // opening may be, a little). Grown a piece at a time, the text would be copied on the
    // way, two of it at once; what is not written is never touched and given back after.
    text = QString();
    text.reserve(lines.size() + 4096);
    // Written as it is read: no input is kept.
    struct Write : Sink {
        TextWriter writer;
        std::int64_t* first;
        bool seen = false;
        Write(QString& s, std::int64_t* f) : writer(s), first(f) {}
        void Opened(const Opening& o) override { writer.Head(o); }
        void Input(const Event& e) override
        {
            if (first && !seen) *first = e.t;
            seen = true;
            writer.Input(e);
        }
    } write(text, firstInput);
    if (firstInput) *firstInput = 0;
    ByteLines source(lines, true);
    Opening open;
    int lineNo = 0;
    try {
        end = readBoard(source, open, write, lineNo);
        write.writer.End(end);
        text.squeeze();
        return true;
    } catch (const Failure& f) {
        text = QString();
        errorLine = lineNo;
        why = f.what;
        return false;
    }
}

} // namespace kel::story
