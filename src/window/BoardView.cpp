#include "window/BoardView.h"

#include "ui/Device.h"
#include "window/WindowDamage.h"

#include "board/Unit_Kelvaro.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {
constexpr double kW = TFrm_Kelvaro::ClientWidth;
constexpr double kH = TFrm_Kelvaro::ClientHeight;
} // namespace

BoardView BoardView::Fit(QSize window, double dpr)
{
    BoardView v;
    if (window.width() <= 0 || window.height() <= 0) return v;
    if (dpr <= 0) dpr = 1.0;
    v.scale_ = std::min(window.width() / kW, window.height() / kH);
    // On whole device pixels, so a window of the board's size is exactly 1:1.
    v.offset_ = QPointF(std::round((window.width() - kW * v.scale_) / 2 * dpr) / dpr,
                        std::round((window.height() - kH * v.scale_) / 2 * dpr) / dpr);
    return v;
}

BoardView BoardView::Fit(const QRect& area, double dpr)
{
    BoardView v = Fit(area.size(), dpr);
    // Rounded to device pixels, so the corner stays on one at any ratio.
    if (dpr <= 0) dpr = 1.0;
    v.offset_ += QPointF(std::round(area.left() * dpr) / dpr, std::round(area.top() * dpr) / dpr);
    return v;
}

QTransform BoardView::ToWindow() const
{
    return QTransform(scale_, 0, 0, scale_, offset_.x(), offset_.y());
}

QRect BoardView::ToWindow(const QRect& board) const
{
    if (board.isEmpty()) return QRect();
    const QPointF a = ToWindow(QPointF(board.left(), board.top()));
    const QPointF b = ToWindow(QPointF(board.left() + board.width(), board.top() + board.height()));
    const int x0 = int(std::floor(a.x())), y0 = int(std::floor(a.y()));
    return QRect(x0, y0, int(std::ceil(b.x())) - x0, int(std::ceil(b.y())) - y0);
}

QPoint BoardView::ToBoardPoint(QPointF window) const
{
    const QPointF b = ToBoard(window);
    // A hair of tolerance: at a ratio like 1.5 a window pixel's edge must not fall
    // into the unit before it through rounding.
    return QPoint(int(std::floor(b.x() + 1e-9)), int(std::floor(b.y() + 1e-9)));
}

QRect BoardView::ToBoard(const QRect& window) const
{
    if (window.isEmpty()) return QRect();
    const QPointF a = ToBoard(QPointF(window.left(), window.top()));
    const QPointF b = ToBoard(QPointF(window.left() + window.width(), window.top() + window.height()));
    const int x0 = int(std::floor(a.x())), y0 = int(std::floor(a.y()));
    return QRect(x0, y0, int(std::ceil(b.x())) - x0, int(std::ceil(b.y())) - y0);
}

QRectF BoardView::BoardArea() const
{
    return QRectF(offset_, QSizeF(kW * scale_, kH * scale_));
}

bool BoardView::Contains(QPointF window) const
{
    const QPointF b = ToBoard(window);
    return b.x() >= 0 && b.y() >= 0 && b.x() < kW && b.y() < kH;
}

void PaintBoardView(QPainter& p, const TFrm_Kelvaro& board, const BoardView& view, const QRect& window,
                    const QColor& bars, const std::function<void(QPainter&)>& overPitch)
{
    const QRect boardArea = view.BoardArea().toAlignedRect();
    // The grey only where the pitch leaves the window uncovered (the bars, a pitch
    // zoomed out or moved aside): under the pitch it would be painted over at once.
    QRect covered;
    p.save();
    p.setTransform(view.ToWindow(), true);
    if (const PitchImage* pitch = board.Img_Brd.get(); pitch && pitch->Visible && !pitch->Bitmap.isNull()) {
        covered = ui::DeviceRect(p, QRectF(pitch->Left, pitch->Top, pitch->Width, pitch->Height))
                      .intersected(ui::DeviceRect(p, QRectF(pitch->Client)));
    }
    p.restore();
    // Mapped before the painter goes to device pixels: there the mapping is the identity,
    // and at a screen ratio of 2 the window would be a quarter of itself.
    const QRect device = ui::DeviceRect(p, QRectF(window));
    const QRect deviceBoard = ui::DeviceRect(p, QRectF(boardArea));
    {
        ui::DevicePixels px(p);
        // A pixel less on each side: rounding never leaves a seam unfilled.
        covered = covered.intersected(deviceBoard).adjusted(1, 1, -1, -1);
        const QRegion grey = covered.isEmpty() ? QRegion(device) : QRegion(device).subtracted(covered);
        const QRegion beyond = bars.isValid() ? grey.subtracted(deviceBoard) : QRegion();
        for (const QRect& r : grey.subtracted(beyond)) p.fillRect(r, QColor(240, 240, 240));
        for (const QRect& r : beyond) p.fillRect(r, bars);
    }
    p.save();
    // Figures past the board's edge stay off the bars, as they stay out of the
    // board's pictures.
    p.setClipRect(boardArea, Qt::IntersectClip);
    p.setTransform(view.ToWindow(), true);
    board.PaintClient(p, overPitch);
    p.restore();
}

QRegion WindowDamage(const BoardView& view, const QRegion& board, double dpr)
{
    const auto whole = [](double v) { return v == std::floor(v); };
    const bool exact = view.Scale() == 1.0 && whole(dpr) && whole(view.Offset().x()) && whole(view.Offset().y());
    // Lines a unit wide are centred on a control's edge, so at any other scale they
    // reach half a unit past it, and antialiased edges spill a pixel at fractional
    // ratios: one unit more round each rectangle, at least a pixel.
    const int margin = exact ? 0 : int(std::ceil(view.Scale()));
    QRegion window;
    for (const QRect& r : board) window += view.ToWindow(r).adjusted(-margin, -margin, margin, margin);
    return window;
}

} // namespace kel
