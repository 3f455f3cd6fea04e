#include "board/DrillMarks.h"

#include "actors/Unit_Anim.h"
#include "board/PenStrokes.h"
#include "board/Unit_Kelvaro.h"
#include "ui/Device.h"
#include "ui/Digest.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kel {

DrillMarks::DrillMarks(ui::Surface* surface, const PitchImage& pitch, const TFrm_Anim* frames)
    : ui::Control(surface), pitch_(pitch), frames_(frames)
{
    // No size: ControlAt never finds it, so every press goes to what lies under it.
    Width = Height = 0;
}

void DrillMarks::Show(const story::DrillLayout& layout, const QRect& start)
{
    layout_ = layout;
    start_ = start;
    ++version_;
}

QSize DrillMarks::EquipmentSize(story::DrillEquipment kind)
{
    using story::DrillEquipment;
    switch (kind) {
    case DrillEquipment::Cone: return {7, 7};
    case DrillEquipment::Pole: return {7, 17};
    case DrillEquipment::MiniGoal: return {24, 13};
    case DrillEquipment::Flag: return {9, 17};
    case DrillEquipment::Mannequin: return {12, 20};
    case DrillEquipment::Ladder: return {40, 9};
    case DrillEquipment::Hurdle: return {14, 7};
    case DrillEquipment::Ring: return {9, 9};
    }
    return {7, 7};
}

QString DrillMarks::EquipmentPicture(story::DrillEquipment kind)
{
    static const char* const names[] = {"Cone", "Pole", "MiniGoal", "Flag", "Mannequin", "Ladder", "Hurdle", "Ring"};
    return QStringLiteral("Img_Eq_%1").arg(QLatin1String(names[int(kind) % story::kDrillEquipmentKinds]));
}

QPointF DrillMarks::at(double rx, double ry) const
{
    return {pitch_.Left + pitch_.Width * rx, pitch_.Top + pitch_.Height * ry};
}

QRect DrillMarks::PaintedRect() const
{
    // Whatever of the pitch is in the window, with room for a text that runs past its edge.
    return QRect(pitch_.Left, pitch_.Top, pitch_.Width, pitch_.Height).adjusted(-4, -4, 400, 60).intersected(pitch_.Client);
}

std::uint64_t DrillMarks::Look() const
{
    return (ui::Digest() << version_ << std::uint64_t(std::uint32_t(pitch_.Left)) << std::uint64_t(std::uint32_t(pitch_.Top))
                         << std::uint64_t(std::uint32_t(pitch_.Width)) << std::uint64_t(std::uint32_t(pitch_.Height)))
        .h;
}

void DrillMarks::Paint(QPainter& p) const
{
    if (pitch_.Width <= 0 || pitch_.Height <= 0) return;
    if (layout_.Zones.empty() && layout_.Lines.empty() && layout_.Texts.empty() && layout_.Equipment.empty()) return;
    const QRect area = PaintedRect();
    const QRect dev = ui::DeviceRect(p, QRectF(area));
    // Only the part the device shows: zoomed in, the pitch is many times the window.
    const QRect seen = dev & ui::DeviceBounds(p);
    if (seen.isEmpty()) return;
    // Drawn once for each pan, zoom and device size into a layer of its own: a player
    // running over 200 pieces repaints a copy, not every zone, text and picture.
    const std::uint64_t look = Look();
    if (layer_.size() != seen.size() || layerLook_ != look || layerAt_ != seen.topLeft() - dev.topLeft()) {
        layer_ = QImage(seen.size(), QImage::Format_ARGB32_Premultiplied);
        layer_.fill(Qt::transparent);
        QPainter l(&layer_);
        layerAt_ = seen.topLeft() - dev.topLeft();
        l.translate(-layerAt_.x(), -layerAt_.y());
        l.scale(double(dev.width()) / area.width(), double(dev.height()) / area.height());
        l.translate(-area.left(), -area.top());
        l.setRenderHint(QPainter::Antialiasing, true);
        l.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const double zoom = start_.height() > 0 ? double(pitch_.Height) / start_.height() : 1.0;
        paintZones(l, zoom);
        paintEquipment(l);
        paintTexts(l, zoom);
        layerLook_ = look;
    }
    ui::DevicePixels px(p);
    p.drawImage(seen.topLeft(), layer_);
}

void DrillMarks::paintZones(QPainter& p, double zoom) const
{
    const auto& colours = PenColours();
    const double width = std::max(1.0, 2.0 * zoom);
    for (const story::DrillZone& z : layout_.Zones) {
        const QColor c = colours[std::size_t(std::clamp(z.Colour, 0, 5))];
        QColor fill = c;
        fill.setAlpha(56); // see-through: the grass and the lines show under it
        QColor edge = c;
        edge.setAlpha(200);
        p.setPen(QPen(edge, width));
        p.setBrush(fill);
        const QRectF r = QRectF(at(z.X1, z.Y1), at(z.X2, z.Y2)).normalized();
        if (z.Shape == story::ZoneShape::Rect) p.drawRect(r);
        else p.drawEllipse(r);
    }
    p.setBrush(Qt::NoBrush);
    for (const story::DrillLine& l : layout_.Lines) {
        QPen pen(colours[std::size_t(std::clamp(l.Colour, 0, 5))], std::max(1.0, 3.0 * zoom));
        pen.setCapStyle(Qt::RoundCap);
        if (l.Dashed) pen.setDashPattern({3.0, 2.5});
        p.setPen(pen);
        p.drawLine(at(l.X1, l.Y1), at(l.X2, l.Y2));
    }
}

void DrillMarks::paintEquipment(QPainter& p) const
{
    if (!frames_) return;
    for (const story::DrillPiece& e : layout_.Equipment) {
        // A picture not installed is drawn as nothing, as every missing picture is.
        const ui::Picture* pic = frames_->Get(EquipmentPicture(e.Kind));
        if (!pic || pic->IsNull()) continue;
        // Sized as every figure is: a reference size the pitch's zoom scales.
        const QSize size = EquipmentSize(e.Kind);
        const QRectF r(at(e.X, e.Y), QSizeF(pitch_.ScaledWidth(size.width()), pitch_.ScaledHeight(size.height())));
        const QRect dev = ui::DeviceRect(p, r);
        if (dev.isEmpty() || !dev.intersects(ui::DeviceBounds(p))) continue;
        ui::DevicePixels px(p);
        p.drawImage(dev.topLeft(), pic->Scaled(dev.width(), dev.height()));
    }
}

void DrillMarks::paintTexts(QPainter& p, double zoom) const
{
    const auto& colours = PenColours();
    for (const story::DrillText& t : layout_.Texts) {
        if (t.Text.isEmpty()) continue;
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(1, int(std::lround(t.Size * zoom))));
        p.setFont(f);
        const QColor c = colours[std::size_t(std::clamp(t.Colour, 0, 5))];
        const QPointF where = at(t.X, t.Y) + QPointF(0, QFontMetricsF(f).ascent());
        // A rim of the other end of the scale, so a label reads on any grass.
        QPainterPath path;
        path.addText(where, f, t.Text);
        p.strokePath(path, QPen(c.lightness() > 128 ? QColor(20, 20, 20, 170) : QColor(255, 255, 255, 170), std::max(1.0, zoom * 2)));
        p.fillPath(path, c);
    }
}

} // namespace kel
