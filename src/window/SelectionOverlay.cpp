#include "window/SelectionOverlay.h"

#include "actors/Unit_SoccerClass.h"
#include "board/Unit_Kelvaro.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace kel {

namespace {

// Line widths in window pixels: a bright line in a dark rim, which reads on the green
// pitch and on the white one alike.
constexpr double kLinePx = 2.5;
constexpr double kRimPx = 2.0;
const QColor kRing(255, 214, 0);
const QColor kRun(255, 214, 0);
const QColor kKick(255, 255, 255);
const QColor kRim(0, 0, 0, 170);

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double scale, double alpha = 1)
{
    const double line = kLinePx / scale;
    QColor rim = kRim;
    rim.setAlphaF(rim.alphaF() * alpha);
    QColor bright = colour;
    bright.setAlphaF(alpha);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, line + 2 * kRimPx / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(bright, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

} // namespace

QRectF SelectionRingCircle(const TFrm_Kelvaro& b)
{
    const TPlayer* a = b.SelectedActor();
    if (!a || !a->Visible || a->Width <= 0 || a->Height <= 0) return {};
    const QPointF centre(a->Left + a->Width / 2.0, a->Top + a->Height / 2.0);
    // Clear of the figure (a square picture), so the figure itself stays as it is.
    const double r = 0.62 * std::max(a->Width, a->Height) + 2;
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

QRectF SentMarkCircle(const TFrm_Kelvaro& b)
{
    const auto& sent = b.LastSent();
    if (sent.Count == 0 || !b.Img_Brd) return {};
    const PitchImage& pitch = *b.Img_Brd;
    const QPointF at(pitch.Left + sent.RatioX * pitch.Width, pitch.Top + sent.RatioY * pitch.Height);
    // Grows with the zoom like the figures do, within bounds that stay readable.
    const double r = std::clamp(pitch.ScaledWidth(9), 6, 22);
    return {at.x() - r, at.y() - r, 2 * r, 2 * r};
}

double SelectionMargin(double scale)
{
    return (kLinePx / 2 + kRimPx + 1) / std::max(scale, 0.1) + 1;
}

void PaintSelectionRing(QPainter& p, const QRectF& circle, double scale)
{
    if (circle.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath ring;
    ring.addEllipse(circle);
    stroke(p, ring, kRing, scale);
    p.restore();
}

void PaintSelectionRingUnderNames(QPainter& p, const TFrm_Kelvaro& b, const QRectF& circle, double scale)
{
    if (circle.isEmpty()) return;
    PaintSelectionRing(p, circle, scale);
    // Only the ring's band is painted again: everywhere else the window stays the
    // board's picture to the pixel.
    QPainterPath ring;
    ring.addEllipse(circle);
    QPainterPathStroker band;
    // The rim's width and a pixel and a half of smoothing either side.
    band.setWidth((kLinePx + 2 * kRimPx + 3) / std::max(scale, 0.1));
    const QPainterPath clip = band.createStroke(ring);
    const QRectF reach = clip.boundingRect();
    std::vector<const ui::Control*> names;
    for (const TPlayer* a : b.AllPlayerLike())
        if (a->Label_Prayer && a->Label_Prayer->Visible) names.push_back(a->Label_Prayer.get());
    // An open chooser lies over every label, as on the board.
    for (const TPlayer* a : b.AllPlayerLike())
        if (a->List_Player && a->List_Player->Visible) names.push_back(a->List_Player.get());
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    for (const ui::Control* c : names)
        if (reach.intersects(c->PaintedRect())) c->Paint(p);
    p.restore();
}

void PaintSentMark(QPainter& p, const QRectF& circle, bool kick, double left, double scale)
{
    if (circle.isEmpty() || left <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // It shrinks a little as it fades, towards the point it marks.
    const QPointF c = circle.center();
    const double r = circle.width() / 2 * (0.7 + 0.3 * left);
    QPainterPath mark;
    if (kick) {
        // A kick: a ring and a dot, where the ball was sent.
        mark.addEllipse(c, r, r);
        mark.addEllipse(c, r * 0.2, r * 0.2);
    } else {
        // A run: a cross in a ring, where the player goes.
        mark.addEllipse(c, r * 0.75, r * 0.75);
        mark.moveTo(c.x() - r, c.y());
        mark.lineTo(c.x() + r, c.y());
        mark.moveTo(c.x(), c.y() - r);
        mark.lineTo(c.x(), c.y() + r);
    }
    stroke(p, mark, kick ? kKick : kRun, scale, left);
    p.restore();
}

} // namespace kel
