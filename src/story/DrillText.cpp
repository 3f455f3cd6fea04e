/*
 * Converts a DrillLayout to lines of text and back. DrillLines writes a whole layout;
 * ReadDrillLine takes one line already split into words, applies it to a copy of the layout
 * through the helper for its command, and keeps the copy only if DrillLayoutError finds nothing
 * wrong. Failures travel to the caller as LineFailure from whichever step meets them. A pitch line
 * has to come before people, equipment and marks, so the writer puts it first. A change to a
 * line's words has to be made in both the writer and the reader.
 */
#include "story/DrillText.h"

#include "story/StoryText.h"

#include <QLocale>

#include <cmath>
#include <iterator>

namespace kel::story {

namespace {

// Indexed by DrillRole, so the order must follow the enum. Both computer defenders share a word;
// the win or block that ends their line tells them apart.
constexpr const char* kPersonWords[] = {"own", "opponent", "neutral", "defender", "defender", "keeper", "rivalkeeper"};

template <std::size_t N>
int indexOf(const char* const (&words)[N], const QString& w)
{
    for (std::size_t i = 0; i < N; ++i)
        if (w == QLatin1String(words[i])) return int(i);
    return -1;
}

// n counts the words after the command: "ball 0.5 0.5" has three words and n is 2. The readers
// index into w straight afterwards, so this check has to come first.
void expect(const QStringList& w, int n)
{
    if (w.size() != n + 1) ExpectWords(w, n);
}

// A share of the pitch: a plain decimal number from 0 to 1.
double share(const QString& word)
{
    bool ok = false;
    // A word over 40 characters is not converted: ok stays false and it is refused below. "nan"
    // and "inf" do convert, so isfinite has to catch them; a NaN would slip through the range
    // test, as both its comparisons are false.
    const double v = word.size() <= 40 ? word.toDouble(&ok) : 0;
    if (!ok || !std::isfinite(v))
        throw LineFailure{StoryTr::tr("\"%1\" is not a position (a share of the pitch, 0 to 1)").arg(word.left(40))};
    if (v < 0 || v > 1) throw LineFailure{StoryTr::tr("a position must be 0..1 (a share of the pitch)")};
    return v;
}

int colour(const QString& word)
{
    const int c = indexOf(kDrillColourWords, word);
    if (c < 0) throw LineFailure{StoryTr::tr("\"%1\" is not one of the pen's colours").arg(word.left(40))};
    return c;
}

// Writes the fewest digits that read back as the same double, so 0.1 becomes "0.1" and saving a
// drill again moves nothing.
QString num(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

void readPlace(const QStringList& w, DrillLayout& d)
{
    if (w.size() < 2) ExpectWords(w, 3);
    const QString& what = w.at(1);
    const int kind = indexOf(kDrillEquipmentWords, what);
    if (kind >= 0) {
        expect(w, 3);
        d.Equipment.push_back({DrillEquipment(kind), share(w.at(2)), share(w.at(3))});
        return;
    }
    DrillPerson p;
    if (what == QLatin1String("own") || what == QLatin1String("opponent") || what == QLatin1String("neutral")) {
        // Five words counting "place" itself, six with a member's name: "place own 0.3 0.5 7"
        // leaves Member empty.
        if (w.size() != 5 && w.size() != 6) ExpectWords(w, 4);
        p.Role = what == QLatin1String("own") ? DrillRole::Own
                 : what == QLatin1String("opponent") ? DrillRole::Opponent
                                                     : DrillRole::Neutral;
        p.Number = int(LineNumber(w.at(4), kMinDrillNumber, kMaxDrillNumber, QT_TRANSLATE_NOOP("kel::story::Story", "a player's number")));
        if (w.size() == 6) p.Member = w.at(5);
    } else if (what == QLatin1String("defender")) {
        expect(w, 4);
        if (w.at(4) != QLatin1String("win") && w.at(4) != QLatin1String("block"))
            throw LineFailure{StoryTr::tr("a defender's role is win or block")};
        p.Role = w.at(4) == QLatin1String("win") ? DrillRole::DefenderWin : DrillRole::DefenderBlock;
    } else if (what == QLatin1String("keeper") || what == QLatin1String("rivalkeeper")) {
        expect(w, 3);
        p.Role = what == QLatin1String("keeper") ? DrillRole::Keeper : DrillRole::RivalKeeper;
    } else {
        throw LineFailure{StoryTr::tr("\"%1\" is nothing a drill places").arg(what.left(40))};
    }
    // X and Y stand in the same two places for every role, and the branches above have already
    // checked the word count. Number stays 0 for defenders and keepers.
    p.X = share(w.at(2));
    p.Y = share(w.at(3));
    d.People.push_back(p);
}

void readPitch(const QStringList& w, DrillLayout& d)
{
    // The title and the ball do not count as placed, so their lines may come before the pitch.
    const bool placed = !d.People.empty() || !d.Equipment.empty() || !d.Zones.empty() || !d.Lines.empty() || !d.Texts.empty();
    if (placed) throw LineFailure{StoryTr::tr("pitch comes before anything is placed")};
    // Joined again because "half goal" arrives as two words. A bare "pitch" gives an empty text,
    // which matches none of the four.
    const QString said = w.mid(1).join(QLatin1Char(' '));
    for (int p = 0; p < 4; ++p) {
        if (said == QLatin1String(DrillPitchWords(DrillPitch(p)))) {
            d.Pitch = DrillPitch(p);
            return;
        }
    }
    throw LineFailure{StoryTr::tr("pitch is full, half, half goal or grass")};
}

void readMark(const QStringList& w, DrillLayout& d)
{
    const QString& cmd = w.at(0);
    if (cmd == QLatin1String("zone")) {
        expect(w, 6);
        if (w.at(1) != QLatin1String("rect") && w.at(1) != QLatin1String("ellipse"))
            throw LineFailure{StoryTr::tr("a zone is rect or ellipse")};
        d.Zones.push_back({w.at(1) == QLatin1String("rect") ? ZoneShape::Rect : ZoneShape::Ellipse, share(w.at(2)),
                           share(w.at(3)), share(w.at(4)), share(w.at(5)), colour(w.at(6))});
    } else if (cmd == QLatin1String("line")) {
        const bool dashed = w.size() > 1 && w.at(1) == QLatin1String("dashed");
        const int at = dashed ? 2 : 1;
        if (w.size() != at + 5) ExpectWords(w, at + 4);
        d.Lines.push_back({dashed, share(w.at(at)), share(w.at(at + 1)), share(w.at(at + 2)), share(w.at(at + 3)),
                           colour(w.at(at + 4))});
    } else {
        // Only text is left here, as ReadDrillLine passes on nothing but zone, line and text.
        expect(w, 5);
        DrillText t;
        t.X = share(w.at(1));
        t.Y = share(w.at(2));
        t.Size = int(LineNumber(w.at(3), kMinDrillTextSize, kMaxDrillTextSize, QT_TRANSLATE_NOOP("kel::story::Story", "a text's size")));
        t.Colour = colour(w.at(4));
        t.Text = w.at(5);
        d.Texts.push_back(t);
    }
}

} // namespace

// A value outside the enum gives an empty word instead of a read past the table.
const char* DrillRoleWord(DrillRole r)
{
    const auto i = std::size_t(r);
    return i < std::size(kPersonWords) ? kPersonWords[i] : "";
}

const char* DrillPitchWords(DrillPitch p)
{
    switch (p) {
    case DrillPitch::Full: return "full";
    case DrillPitch::Half: return "half";
    case DrillPitch::HalfGoal: return "half goal";
    case DrillPitch::Grass: return "grass";
    }
    return "";
}

bool IsDrillCommand(const QString& cmd)
{
    // Keep these in step with the commands ReadDrillLine tests for.
    static const char* const commands[] = {"pitch", "title", "place", "ball", "zone", "line", "text"};
    return indexOf(commands, cmd) >= 0;
}

void ReadDrillLine(const QStringList& w, DrillLayout& d)
{
    // Every helper changes this copy, so a throw halfway through a line or from the limits check
    // leaves d untouched.
    DrillLayout changed = d;
    const QString& cmd = w.at(0);
    if (cmd == QLatin1String("pitch")) {
        readPitch(w, changed);
    } else if (cmd == QLatin1String("title")) {
        // A second title replaces the first, as a second ball line does the ball's place, so
        // neither makes the layout grow.
        expect(w, 1);
        changed.Title = w.at(1);
    } else if (cmd == QLatin1String("place")) {
        readPlace(w, changed);
    } else if (cmd == QLatin1String("ball")) {
        expect(w, 2);
        changed.HasBall = true;
        changed.BallX = share(w.at(1));
        changed.BallY = share(w.at(2));
    } else if (cmd == QLatin1String("zone") || cmd == QLatin1String("line") || cmd == QLatin1String("text")) {
        readMark(w, changed);
    } else {
        throw LineFailure{StoryTr::tr("\"%1\" is no line of a drill").arg(cmd.left(40))};
    }
    // The layout kept every limit before this line: what breaks one now is this line.
    if (const QString why = DrillLayoutError(changed); !why.isEmpty()) throw LineFailure{why};
    d = std::move(changed);
}

void ReadDrillLine(const QStringList& words, DrillLayout& d, int& lines)
{
    if (++lines > kMaxDrillLines) throw LineFailure{StoryTr::tr("a drill's layout takes at most %1 lines").arg(kMaxDrillLines)};
    ReadDrillLine(words, d);
}

QString DrillLines(const DrillLayout& d)
{
    QString s;
    s += QStringLiteral("pitch %1\n").arg(QLatin1String(DrillPitchWords(d.Pitch)));
    if (!d.Title.isEmpty()) s += QStringLiteral("title ") + Quote(d.Title) + QLatin1Char('\n');
    // People and equipment share the word "place" but live in separate lists: a cone read before a
    // player is written after him, while the order within each list is kept.
    for (const DrillPerson& p : d.People) {
        s += QStringLiteral("place %1 %2 %3").arg(QLatin1String(DrillRoleWord(p.Role)), num(p.X), num(p.Y));
        if (p.Role == DrillRole::DefenderWin) s += QStringLiteral(" win");
        else if (p.Role == DrillRole::DefenderBlock) s += QStringLiteral(" block");
        else if (p.Role == DrillRole::Own || p.Role == DrillRole::Opponent || p.Role == DrillRole::Neutral) {
            s += QLatin1Char(' ') + QString::number(p.Number);
            if (!p.Member.isEmpty()) s += QLatin1Char(' ') + Quote(p.Member);
        }
        s += QLatin1Char('\n');
    }
    if (d.HasBall) s += QStringLiteral("ball %1 %2\n").arg(num(d.BallX), num(d.BallY));
    // The remainder keeps an out-of-range kind inside the word table.
    for (const DrillPiece& p : d.Equipment)
        s += QStringLiteral("place %1 %2 %3\n").arg(QLatin1String(kDrillEquipmentWords[int(p.Kind) % kDrillEquipmentKinds]), num(p.X), num(p.Y));
    for (const DrillZone& z : d.Zones)
        s += QStringLiteral("zone %1 %2 %3 %4 %5 %6\n")
                 .arg(QLatin1String(z.Shape == ZoneShape::Rect ? "rect" : "ellipse"), num(z.X1), num(z.Y1), num(z.X2),
                      num(z.Y2), DrillColourWord(z.Colour));
    // "dashed " brings its own space, so a solid line gets no double space after "line".
    for (const DrillLine& l : d.Lines)
        s += QStringLiteral("line %1%2 %3 %4 %5 %6\n")
                 .arg(QLatin1String(l.Dashed ? "dashed " : ""), num(l.X1), num(l.Y1), num(l.X2), num(l.Y2),
                      DrillColourWord(l.Colour));
    // The label is joined on after the last arg, so a "%2" typed in it is not taken for a place to
    // fill.
    for (const DrillText& t : d.Texts)
        s += QStringLiteral("text %1 %2 %3 %4 ").arg(num(t.X), num(t.Y)).arg(t.Size).arg(DrillColourWord(t.Colour))
             + Quote(t.Text) + QLatin1Char('\n');
    return s;
}

} // namespace kel::story
