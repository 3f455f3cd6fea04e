#pragma once
// What changed on the board (board units) as the window pixels to repaint.
#include <QRegion>

namespace kel {

class BoardView;

// Each rectangle mapped through the view and rounded outward; at any scale but one, or
// a fractional offset or device-pixel ratio, one board unit more round it.
QRegion WindowDamage(const BoardView& view, const QRegion& board, double dpr);

} // namespace kel
