#pragma once
// What the window shows of the pen over the board: the arrow being dragged, and while
// the pen is on a chip with its colour and kind. The window's own, so never part of
// the board's pictures.
#include <QRect>

class QPainter;

namespace kel {

class TFrm_Kelvaro;

// Where the chip sits: the window's bottom-left corner.
QRect PenChipRect(const TFrm_Kelvaro& b);
void PaintPenOverlay(QPainter& p, const TFrm_Kelvaro& b);

} // namespace kel
