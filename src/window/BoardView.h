#pragma once
// Where the board's 719 x 640 units land in a window of any size: one uniform scale,
// the board centred, bars of the window's background where the aspect ratio differs.
// Every drawing of the board and every mouse point of the window pass through one
// view, so the board's rules keep working in their own units at any window size.
#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <functional>

class QPainter;

namespace kel {

class TFrm_Kelvaro;

class BoardView {
public:
    // The board at 1:1 in the window's top-left corner.
    BoardView() = default;
    // The largest uniform scale at which the board fits a window of this logical
    // size, centred; the board's corner sits on a whole device pixel at ratio dpr.
    static BoardView Fit(QSize window, double dpr = 1.0);
    // The same in the part `area` of a window (the room the toolbar leaves).
    static BoardView Fit(const QRect& area, double dpr = 1.0);

    double Scale() const { return scale_; }
    QPointF Offset() const { return offset_; }
    // Board units to window (logical) pixels, for a painter.
    QTransform ToWindow() const;

    QPointF ToWindow(QPointF board) const { return board * scale_ + offset_; }
    // A board rectangle (say, what changed) as the window pixels it touches.
    QRect ToWindow(const QRect& board) const;
    QPointF ToBoard(QPointF window) const { return (window - offset_) / scale_; }
    // The board unit under a window point (units are cells: the point's floor).
    QPoint ToBoardPoint(QPointF window) const;
    // The window pixels' rectangle as the board units it touches.
    QRect ToBoard(const QRect& window) const;

    // The board's area in the window, and whether a window point falls in it.
    QRectF BoardArea() const;
    bool Contains(QPointF window) const;

private:
    double scale_ = 1.0;
    QPointF offset_;
};

// Paints a window's area (logical pixels) as the board window does: the bars and
// the bare background in the button-face colour, the board through the view.
// `bars`, when valid, fills the window beyond the board instead (black when presenting).
// `overPitch`, when given, is painted over the pitch and under the figures (board units).
void PaintBoardView(QPainter& p, const TFrm_Kelvaro& board, const BoardView& view, const QRect& window,
                    const QColor& bars = QColor(), const std::function<void(QPainter&)>& overPitch = {});

} // namespace kel
