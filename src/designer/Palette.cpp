/*
 * Describes the palette in one table and makes the new items it puts down. The name, the picture
 * file and the drag data all come from an item's row, found by its enum value. NewItem() turns an
 * item and a point into a value that fits the drill, reading the layout only to find a free shirt
 * number; adding the value to the layout is left to whoever calls it. The order of the enum
 * matters twice, for the table and for the step from palette item to equipment kind.
 */
#include "designer/Palette.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace kel::designer {

using namespace story;

namespace {

// Row i must describe the item with enum value i, as RowOf() looks it up by index. A new item
// needs its row at the same place as in the enum, and kPaletteItems raised. The names are only
// marked for translation here; PaletteName() translates them when asked, so they follow the
// language in use.
constexpr std::array<PaletteRow, kPaletteItems> kRows{{
    {PaletteItem::Own, "Own", QT_TRANSLATE_NOOP("kel::designer::Palette", "Own player")},
    {PaletteItem::Opponent, "Opponent", QT_TRANSLATE_NOOP("kel::designer::Palette", "Opponent")},
    {PaletteItem::Neutral, "Neutral", QT_TRANSLATE_NOOP("kel::designer::Palette", "Neutral")},
    {PaletteItem::DefenderWin, "DefenderWin", QT_TRANSLATE_NOOP("kel::designer::Palette", "Defender: wins")},
    {PaletteItem::DefenderBlock, "DefenderBlock", QT_TRANSLATE_NOOP("kel::designer::Palette", "Defender: blocks")},
    {PaletteItem::Keeper, "Keeper", QT_TRANSLATE_NOOP("kel::designer::Palette", "Keeper")},
    {PaletteItem::RivalKeeper, "RivalKeeper", QT_TRANSLATE_NOOP("kel::designer::Palette", "Rival keeper")},
    {PaletteItem::Ball, "Ball", QT_TRANSLATE_NOOP("kel::designer::Palette", "Ball")},
    {PaletteItem::Cone, "Cone", QT_TRANSLATE_NOOP("kel::designer::Palette", "Cone")},
    {PaletteItem::Pole, "Pole", QT_TRANSLATE_NOOP("kel::designer::Palette", "Pole")},
    {PaletteItem::MiniGoal, "MiniGoal", QT_TRANSLATE_NOOP("kel::designer::Palette", "Mini-goal")},
    {PaletteItem::Flag, "Flag", QT_TRANSLATE_NOOP("kel::designer::Palette", "Flag")},
    {PaletteItem::Mannequin, "Mannequin", QT_TRANSLATE_NOOP("kel::designer::Palette", "Mannequin")},
    {PaletteItem::Ladder, "Ladder", QT_TRANSLATE_NOOP("kel::designer::Palette", "Ladder")},
    {PaletteItem::Hurdle, "Hurdle", QT_TRANSLATE_NOOP("kel::designer::Palette", "Hurdle")},
    {PaletteItem::Ring, "Ring", QT_TRANSLATE_NOOP("kel::designer::Palette", "Ring")},
    {PaletteItem::ZoneRect, "ZoneRect", QT_TRANSLATE_NOOP("kel::designer::Palette", "Zone")},
    {PaletteItem::ZoneEllipse, "ZoneEllipse", QT_TRANSLATE_NOOP("kel::designer::Palette", "Round zone")},
    {PaletteItem::Line, "Line", QT_TRANSLATE_NOOP("kel::designer::Palette", "Line")},
    {PaletteItem::LineDashed, "LineDashed", QT_TRANSLATE_NOOP("kel::designer::Palette", "Dashed line")},
    {PaletteItem::Text, "Text", QT_TRANSLATE_NOOP("kel::designer::Palette", "Text")},
}};

// Defenders and keepers carry the number 0 and take no shirt number. The member name starts empty.
DrillPerson Person(const DrillLayout& d, DrillRole role, QPointF at)
{
    const bool numbered = role == DrillRole::Own || role == DrillRole::Opponent || role == DrillRole::Neutral;
    return DrillPerson{role, at.x(), at.y(), numbered ? FreeNumber(d, role) : 0, {}};
}

// A mark's far corner: a default size from `at`, kept on the pitch.
QPointF FarCorner(QPointF at, double w, double h) { return QPointF(std::min(1.0, at.x() + w), std::min(1.0, at.y() + h)); }

} // namespace

const std::array<PaletteRow, kPaletteItems>& PaletteRows() { return kRows; }

// Numbers count per role: an own 7 doesn't take the 7 from the opponents. With 1, 2 and 4 taken
// the answer is 3, the first gap, not 5.
int FreeNumber(const DrillLayout& d, DrillRole role)
{
    std::set<int> taken;
    for (const DrillPerson& p : d.People)
        if (p.Role == role) taken.insert(p.Number);
    // The search ends at kMaxDrillNumber even when that is taken, so a role with every number in
    // use gets the highest one again.
    int n = kMinDrillNumber;
    while (taken.count(n) && n < kMaxDrillNumber) ++n;
    return n;
}

// at() throws for a value past the table instead of reading beyond it.
const PaletteRow& RowOf(PaletteItem item) { return kRows.at(std::size_t(item)); }

QString PaletteName(PaletteItem item) { return QCoreApplication::translate("kel::designer::Palette", RowOf(item).Name); }

QString PalettePicture(PaletteItem item, double dpr)
{
    return QStringLiteral("Img_Pal_%1%2.png").arg(QLatin1String(RowOf(item).Picture), dpr >= 1.5 ? QStringLiteral("@2x") : QString());
}

// The layout is only read; the new item isn't in it yet, so two calls without an insert between
// them give two players the same number.
ItemValue NewItem(PaletteItem item, const DrillLayout& d, QPointF at)
{
    // Held to the pitch before anything is derived from it. With x at 1.2, FarCorner() would
    // otherwise cut the far corner to 1.0, left of the start.
    at = QPointF(std::clamp(at.x(), 0.0, 1.0), std::clamp(at.y(), 0.0, 1.0));
    switch (item) {
    case PaletteItem::Own: return Person(d, DrillRole::Own, at);
    case PaletteItem::Opponent: return Person(d, DrillRole::Opponent, at);
    case PaletteItem::Neutral: return Person(d, DrillRole::Neutral, at);
    case PaletteItem::DefenderWin: return Person(d, DrillRole::DefenderWin, at);
    case PaletteItem::DefenderBlock: return Person(d, DrillRole::DefenderBlock, at);
    case PaletteItem::Keeper: return Person(d, DrillRole::Keeper, at);
    case PaletteItem::RivalKeeper: return Person(d, DrillRole::RivalKeeper, at);
    case PaletteItem::Ball: return DrillBall{at.x(), at.y()};
    case PaletteItem::Cone: case PaletteItem::Pole: case PaletteItem::MiniGoal: case PaletteItem::Flag:
    case PaletteItem::Mannequin: case PaletteItem::Ladder: case PaletteItem::Hurdle: case PaletteItem::Ring:
        // The eight equipment items follow each other in the order of DrillEquipment, so the
        // distance from Cone is the kind: Flag is 11, Cone 8, which gives 3.
        return DrillPiece{DrillEquipment(int(item) - int(PaletteItem::Cone)), at.x(), at.y()};
    case PaletteItem::ZoneRect:
    case PaletteItem::ZoneEllipse: {
        // A fifth of the pitch each way, less near an edge: from (0.9, 0.5) the corner is (1.0,
        // 0.7).
        const QPointF far = FarCorner(at, 0.2, 0.2);
        // Blue, see-through over the grass; yellow for a round one, so two zones side by side differ.
        return DrillZone{item == PaletteItem::ZoneRect ? ZoneShape::Rect : ZoneShape::Ellipse, at.x(), at.y(),
                         far.x(), far.y(), item == PaletteItem::ZoneRect ? 2 : 3};
    }
    case PaletteItem::Line:
    case PaletteItem::LineDashed: {
        // No height, so a new line lies level: from (0.3, 0.6) it runs to (0.5, 0.6).
        const QPointF far = FarCorner(at, 0.2, 0);
        return DrillLine{item == PaletteItem::LineDashed, at.x(), at.y(), far.x(), far.y(), 4};
    }
    // Leaves the switch for the return below it, which also gives the function a value on every
    // path.
    case PaletteItem::Text: break;
    }
    // The sample text is translated once, now; from here on it is the item's own text and doesn't
    // change with the language.
    return DrillText{at.x(), at.y(), 16, 4, QCoreApplication::translate("kel::designer::Palette", "Zone A")};
}

} // namespace kel::designer
