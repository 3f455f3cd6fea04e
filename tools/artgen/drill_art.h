#pragma once
// The drill designer's pictures: equipment on the pitch, the palette beside it,
// and their contact sheets.
#include <QSize>
#include <QString>

#include <vector>

namespace artgen {

// A piece of equipment: its picture and its size as the board's sprite sizes are
// given (for a 742 x 677 board; the board scales that with its zoom).
struct EquipmentPiece {
    const char* name;  // picture name, e.g. "Img_Eq_Cone"
    int refWidth, refHeight;
};
const std::vector<EquipmentPiece>& equipmentPieces();

// Size in window pixels of a reference size on a drill board at its start zoom
// (the pitch shown 1359 x 1221, where a figure is 31 pixels).
QSize drillBoardSize(int refWidth, int refHeight);
// The pictures are drawn at this many times their start-zoom size, so that they
// stay sharp zoomed in and on a full 4K screen, as the figures do.
constexpr int kEquipmentScale = 4;

void drawEquipment(const QString& outDir);
// Reads the sprites and the equipment already written to outDir.
void drawPalette(const QString& outDir);
void writeDrillSheets(const QString& assetDir, const QString& sheetDir);

} // namespace artgen
