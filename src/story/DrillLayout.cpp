/*
 * Checks a drill layout against its limits and returns the first problem found as a translated
 * message, or an empty string when there is none. The title and the ball come first, then the
 * people, then equipment and marks, so this order decides which of several problems the user
 * reads. The layout is only read, never corrected.
 */
#include "story/DrillLayout.h"
#include "story/DrillText.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace kel::story {

namespace {

// Gives the free functions here a tr(). Translations are looked up under this context name, so
// renaming it would lose them.
struct DrillTr {
    Q_DECLARE_TR_FUNCTIONS(kel::story::DrillLayout)
};

// Positions are fractions of the pitch with both edges included: 1.0 passes, 1.01 does not. NaN
// fails each comparison and so counts as outside.
bool OnPitch(double x, double y) { return x >= 0 && x <= 1 && y >= 0 && y <= 1; }

// A colour is an index into the colour words, so the table's size sets the limit.
bool IsPenColour(int c) { return c >= 0 && c < int(std::size(kDrillColourWords)); }

// The roles whose number is checked; keepers and the two defender roles pass with whatever number
// they hold.
bool IsPlayer(DrillRole r) { return r == DrillRole::Own || r == DrillRole::Opponent || r == DrillRole::Neutral; }

QString PeopleError(const DrillLayout& d)
{
    int own = 0, opponents = 0, neutrals = 0, keepers = 0, rivalKeepers = 0;
    for (const DrillPerson& p : d.People) {
        if (!OnPitch(p.X, p.Y)) return DrillTr::tr("a player stands outside the pitch");
        if (IsPlayer(p.Role) && (p.Number < kMinDrillNumber || p.Number > kMaxDrillNumber))
            return DrillTr::tr("a player's number is not from %1 to %2").arg(kMinDrillNumber).arg(kMaxDrillNumber);
        if (p.Member.size() > kMaxDrillText) return DrillTr::tr("a member name is longer than %1 characters").arg(kMaxDrillText);
        // Both defender roles count as opponents: three opponents, two DefenderWin and one
        // DefenderBlock make six against that limit.
        switch (p.Role) {
        case DrillRole::Own: ++own; break;
        case DrillRole::Opponent:
        case DrillRole::DefenderWin:
        case DrillRole::DefenderBlock: ++opponents; break;
        case DrillRole::Neutral: ++neutrals; break;
        case DrillRole::Keeper: ++keepers; break;
        case DrillRole::RivalKeeper: ++rivalKeepers; break;
        }
    }
    if (own > kMaxDrillOwn) return DrillTr::tr("more than %1 own players").arg(kMaxDrillOwn);
    if (opponents > kMaxDrillOpponents) return DrillTr::tr("more than %1 opponents").arg(kMaxDrillOpponents);
    if (neutrals > kMaxDrillNeutrals) return DrillTr::tr("more than %1 neutral players").arg(kMaxDrillNeutrals);
    // Each side's keepers are counted apart, so one on each side does not add up to two.
    if (keepers > kMaxDrillKeepers || rivalKeepers > kMaxDrillKeepers) return DrillTr::tr("more than one keeper of a side");
    return {};
}

QString MarksError(const DrillLayout& d)
{
    // Equipment, zones, lines and texts share one limit, so many of one kind leave less room for
    // the others.
    const std::size_t pieces = d.Equipment.size() + d.Zones.size() + d.Lines.size() + d.Texts.size();
    if (pieces > std::size_t(kMaxDrillPieces))
        return DrillTr::tr("more than %1 pieces of equipment and marks").arg(kMaxDrillPieces);
    // Generic because the three mark types are different structs; all it needs of them is a
    // Colour.
    const auto colourless = [](const auto& marks) {
        return std::any_of(marks.begin(), marks.end(), [](const auto& m) { return !IsPenColour(m.Colour); });
    };
    if (colourless(d.Zones) || colourless(d.Lines) || colourless(d.Texts))
        return DrillTr::tr("a mark's colour is none of the pen's");
    for (const DrillPiece& p : d.Equipment)
        if (!OnPitch(p.X, p.Y) || int(p.Kind) >= kDrillEquipmentKinds) return DrillTr::tr("a piece of equipment is outside the pitch");
    // Two corners are enough: the pitch is a rectangle, so whatever lies between two points on it
    // is on it too.
    for (const DrillZone& z : d.Zones)
        if (!OnPitch(z.X1, z.Y1) || !OnPitch(z.X2, z.Y2)) return DrillTr::tr("a zone is outside the pitch");
    for (const DrillLine& l : d.Lines)
        if (!OnPitch(l.X1, l.Y1) || !OnPitch(l.X2, l.Y2)) return DrillTr::tr("a line is outside the pitch");
    for (const DrillText& t : d.Texts) {
        if (!OnPitch(t.X, t.Y)) return DrillTr::tr("a text is outside the pitch");
        if (t.Size < kMinDrillTextSize || t.Size > kMaxDrillTextSize)
            return DrillTr::tr("a text's size is not from %1 to %2").arg(kMinDrillTextSize).arg(kMaxDrillTextSize);
        if (t.Text.size() > kMaxDrillText) return DrillTr::tr("a text is longer than %1 characters").arg(kMaxDrillText);
    }
    return {};
}

} // namespace

QString DrillLayoutError(const DrillLayout& d)
{
    if (d.Title.size() > kMaxDrillText) return DrillTr::tr("the title is longer than %1 characters").arg(kMaxDrillText);
    if (d.HasBall && !OnPitch(d.BallX, d.BallY)) return DrillTr::tr("the ball is outside the pitch");
    // Marks are looked at only once the people have passed.
    if (QString e = PeopleError(d); !e.isEmpty()) return e;
    return MarksError(d);
}

} // namespace kel::story
