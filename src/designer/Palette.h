#pragma once
// What the designer's palette offers: every kind of thing a drill holds, with its name
// and its picture (Img_Pal_<Item>.png in the assets), and the new item it puts down.
#include "designer/DrillItems.h"

#include <array>

namespace kel::designer {

enum class PaletteItem : std::uint8_t {
    Own, Opponent, Neutral, DefenderWin, DefenderBlock, Keeper, RivalKeeper, Ball,
    Cone, Pole, MiniGoal, Flag, Mannequin, Ladder, Hurdle, Ring,
    ZoneRect, ZoneEllipse, Line, LineDashed, Text,
};
inline constexpr int kPaletteItems = 21;

struct PaletteRow {
    PaletteItem Item;
    const char* Picture; // the part after Img_Pal_
    const char* Name;    // through QCoreApplication::translate("kel::designer::Palette", Name)
};

const std::array<PaletteRow, kPaletteItems>& PaletteRows();
const PaletteRow& RowOf(PaletteItem item);
// The shown name, translated.
QString PaletteName(PaletteItem item);
// The picture's file name at this device pixel ratio (the @2x one from 1.5 on).
QString PalettePicture(PaletteItem item, double dpr);

// The lowest number from 1 that nobody of that role wears yet.
int FreeNumber(const story::DrillLayout& d, story::DrillRole role);

// The item `item` puts down with its position at `at` (pitch shares): a player gets the
// lowest number that is free on their side, a zone or a line reaches from there to the
// right and down as far as the pitch allows.
ItemValue NewItem(PaletteItem item, const story::DrillLayout& d, QPointF at);

} // namespace kel::designer
