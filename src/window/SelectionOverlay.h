#pragma once
// What the window draws to say what the board is doing: a ring round the actor a
// right-click sends, and for a moment a mark where a run or a kick was sent. The
// window's own, over the board: never in the board's pictures, videos or story.
#include <QRectF>

class QPainter;

namespace kel {

class TFrm_Kelvaro;

// How long a sent mark takes to fade away.
inline constexpr int SentMarkFadeMs = 1000;

// The ring's circle round the selected actor (board units), or an empty rectangle.
QRectF SelectionRingCircle(const TFrm_Kelvaro& b);
// The circle of the mark of the last run or kick sent (board units), or empty.
QRectF SentMarkCircle(const TFrm_Kelvaro& b);
// How far past those circles their painting reaches (board units) in a view of `scale`.
double SelectionMargin(double scale);

// Both paint in board units; `scale` is the view's, so that the lines stay a few
// window pixels wide at any window size. `left` runs from 1 (just sent) to 0 (gone).
void PaintSelectionRing(QPainter& p, const QRectF& circle, double scale);
// The ring as the window shows it: under the board's name labels (and an open name
// chooser), which are drawn again over it along its line; the keeper's name lies under
// its ring.
void PaintSelectionRingUnderNames(QPainter& p, const TFrm_Kelvaro& b, const QRectF& circle, double scale);
void PaintSentMark(QPainter& p, const QRectF& circle, bool kick, double left, double scale);

} // namespace kel
