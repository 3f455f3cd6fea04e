#pragma once
// What the window shows of the pen over the board: the arrow being dragged, and while
// the pen is on a chip with its colour and kind. The window's own, so never part of
// the board's pictures.
#include "board/PenStrokes.h"

#include <QRect>

class QPainter;

namespace kel {

class TFrm_Kelvaro;

// Where the chip of a pen of this colour and kind sits (board units): at the window's
// left, its bottom just above the height `above`.
QRect PenChipRect(const QColor& colour, PenKind kind, int above);
// The board's pen's chip, in the window's bottom-left corner.
QRect PenChipRect(const TFrm_Kelvaro& b);
// The chip: a swatch of the stroke on turf, the colour's and the kind's words.
void PaintPenChip(QPainter& p, const QRect& where, const QColor& colour, PenKind kind);
// The board's arrow being dragged, where the release will draw it.
void PaintArrowInHand(QPainter& p, const TFrm_Kelvaro& b);
// The arrow in hand, and the board's chip while its pen is on.
void PaintPenOverlay(QPainter& p, const TFrm_Kelvaro& b);

} // namespace kel
