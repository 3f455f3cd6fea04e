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
    QRectF changed;
    if (start != start_ || !changedArea(layout_, layout, changed)) whole_ = true;
    else dirty_ |= changed;
    layout_ = layout;
    start_ = start;
    ++version_;
}

double DrillMarks::zoom() const
{
    return start_.height() > 0 ? double(pitch_.Height) / start_.height() : 1.0;
}

QRectF DrillMarks::bounds(const story::DrillZone& z) const
{
    const double m = std::max(1.0, 2.0 * zoom()) + 2;
    return QRectF(at(z.X1, z.Y1), at(z.X2, z.Y2)).normalized().adjusted(-m, -m, m, m);
}

QRectF DrillMarks::bounds(const story::DrillLine& l) const
{
    // A round cap reaches half the pen past each end.
    const double m = std::max(1.0, 3.0 * zoom()) + 2;
    return QRectF(at(l.X1, l.Y1), at(l.X2, l.Y2)).normalized().adjusted(-m, -m, m, m);
}

QRectF DrillMarks::bounds(const story::DrillPiece& e) const
{
    const QSize size = EquipmentSize(e.Kind);
    return QRectF(at(e.X, e.Y), QSizeF(pitch_.ScaledWidth(size.width()), pitch_.ScaledHeight(size.height())))
        .adjusted(-2, -2, 2, 2);
}

QRectF DrillMarks::bounds(const story::DrillText& t) const
{
    if (t.Text.isEmpty()) return {};
    const double z = zoom();
    QFont f;
    f.setBold(true);
    f.setPixelSize(std::max(1, int(std::lround(t.Size * z))));
    const QFontMetricsF fm(f);
    const QPointF where = at(t.X, t.Y) + QPointF(0, fm.ascent());
    // The glyphs' own box and the advance, whichever is larger, the rim around them and
    // a margin for a painter's font that is not quite this one.
    const QRectF box = fm.boundingRect(t.Text).translated(where) |
                       QRectF(at(t.X, t.Y), QSizeF(fm.horizontalAdvance(t.Text), fm.height()));
    const double m = std::max(1.0, z * 2) + f.pixelSize() * 0.25 + 2;
    return box.adjusted(-m, -m, m, m);
}

bool DrillMarks::changedArea(const story::DrillLayout& from, const story::DrillLayout& to, QRectF& area) const
{
    if (from.Zones.size() != to.Zones.size() || from.Lines.size() != to.Lines.size() ||
        from.Texts.size() != to.Texts.size() || from.Equipment.size() != to.Equipment.size())
        return false;
    const auto each = [&](const auto& a, const auto& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i])) area |= bounds(a[i]) | bounds(b[i]);
    };
    each(from.Zones, to.Zones);
    each(from.Lines, to.Lines);
    each(from.Texts, to.Texts);
    each(from.Equipment, to.Equipment);
    return true;
}

std::uint64_t DrillMarks::frameLook() const
{
    const QRect area = PaintedRect();
    return (ui::Digest() << std::uint64_t(std::uint32_t(pitch_.Left)) << std::uint64_t(std::uint32_t(pitch_.Top))
                         << std::uint64_t(std::uint32_t(pitch_.Width)) << std::uint64_t(std::uint32_t(pitch_.Height))
                         << std::uint64_t(std::uint32_t(area.left())) << std::uint64_t(std::uint32_t(area.top()))
                         << std::uint64_t(std::uint32_t(area.width())) << std::uint64_t(std::uint32_t(area.height()))
                         << std::uint64_t(std::uint32_t(start_.height())))
        .h;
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
    const QPoint at = seen.topLeft() - dev.topLeft();
    // Drawn into a layer of its own: a player running over 200 pieces repaints a copy,
    // not every zone, text and picture. The layer is drawn whole for each pan, zoom and
    // device size; a piece moved draws again only where it was and is, every object
    // there in its order, so the layer is the very one a whole drawing makes.
    QTransform toLayer;
    toLayer.translate(-at.x(), -at.y());
    toLayer.scale(double(dev.width()) / area.width(), double(dev.height()) / area.height());
    toLayer.translate(-area.left(), -area.top());
    const std::uint64_t frame = frameLook();
    const bool fresh = whole_ || layer_.size() != seen.size() || layerFrame_ != frame || layerAt_ != at;
    if (fresh || (layerVersion_ != version_ && !dirty_.isEmpty())) {
        if (fresh) {
            layer_ = QImage(seen.size(), QImage::Format_ARGB32_Premultiplied);
            layer_.fill(Qt::transparent);
            layerAt_ = at;
        }
        const QRect part = fresh ? layer_.rect()
                                 : toLayer.mapRect(dirty_).toAlignedRect().adjusted(-2, -2, 2, 2) & layer_.rect();
        QPainter l(&layer_);
        QRectF within;
        if (!fresh) {
            l.setCompositionMode(QPainter::CompositionMode_Source);
            l.fillRect(part, Qt::transparent);
            l.setCompositionMode(QPainter::CompositionMode_SourceOver);
            l.setClipRect(part);
            within = toLayer.inverted().mapRect(QRectF(part));
        }
        l.setTransform(toLayer);
        paintAll(l, fresh ? nullptr : &within);
    }
    layerFrame_ = frame;
    layerVersion_ = version_;
    dirty_ = QRectF();
    whole_ = false;
    ui::DevicePixels px(p);
    p.drawImage(seen.topLeft(), layer_);
}

void DrillMarks::paintAll(QPainter& l, const QRectF* within) const
{
    l.setRenderHint(QPainter::Antialiasing, true);
    l.setRenderHint(QPainter::SmoothPixmapTransform, true);
    paintZones(l, zoom(), within);
    paintEquipment(l, within);
    paintTexts(l, zoom(), within);
}

void DrillMarks::paintZones(QPainter& p, double zoom, const QRectF* within) const
{
    const auto& colours = PenColours();
    const double width = std::max(1.0, 2.0 * zoom);
    for (const story::DrillZone& z : layout_.Zones) {
        if (within && !within->intersects(bounds(z))) continue;
        const QColor c = colours[std::size_t(std::clamp(z.Colour, 0, 5))];
        QColor fill = c;
        fill.setAlpha(56); // see-through: the grass and the lines show under it
        QColor edge = c;
        edge.setAlpha(200);
        const QRectF r = QRectF(at(z.X1, z.Y1), at(z.X2, z.Y2)).normalized();
        if (z.Shape == story::ZoneShape::Rect) {
            p.setPen(QPen(edge, width));
            p.setBrush(fill);
            p.drawRect(r);
            continue;
        }
        // An ellipse's edge as a filled ring rather than a stroke: the same pixels as a pen
        // of `width` centred on the outline, at a fraction of stroking its curves.
        const double h = width / 2;
        const QRectF inner = r.adjusted(h, h, -h, -h);
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(r.adjusted(-h, -h, h, h));
        if (inner.isValid()) ring.addEllipse(inner);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        if (inner.isValid()) p.drawEllipse(inner);
        p.fillPath(ring, edge);
    }
    p.setBrush(Qt::NoBrush);
    for (const story::DrillLine& l : layout_.Lines) {
        if (within && !within->intersects(bounds(l))) continue;
        QPen pen(colours[std::size_t(std::clamp(l.Colour, 0, 5))], std::max(1.0, 3.0 * zoom));
        pen.setCapStyle(Qt::RoundCap);
        if (l.Dashed) pen.setDashPattern({3.0, 2.5});
        p.setPen(pen);
        p.drawLine(at(l.X1, l.Y1), at(l.X2, l.Y2));
    }
}

void DrillMarks::paintEquipment(QPainter& p, const QRectF* within) const
{
    if (!frames_) return;
    for (const story::DrillPiece& e : layout_.Equipment) {
        if (within && !within->intersects(bounds(e))) continue;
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

void DrillMarks::paintTexts(QPainter& p, double zoom, const QRectF* within) const
{
    const auto& colours = PenColours();
    for (const story::DrillText& t : layout_.Texts) {
        if (t.Text.isEmpty() || (within && !within->intersects(bounds(t)))) continue;
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(1, int(std::lround(t.Size * zoom))));
        p.setFont(f);
        const QColor c = colours[std::size_t(std::clamp(t.Colour, 0, 5))];
        const QPointF where = at(t.X, t.Y) + QPointF(0, QFontMetricsF(f).ascent());
        // A rim of the other end of the scale, so a label reads on any grass: the text
        // drawn round itself, from the glyph cache (stroking the outline costs many times
        // more, and a drill opens with every label at once).
        const double r = std::max(0.5, zoom);
        p.setPen(c.lightness() > 128 ? QColor(20, 20, 20, 170) : QColor(255, 255, 255, 170));
        for (const QPointF d : {QPointF(-r, -r), QPointF(0, -r), QPointF(r, -r), QPointF(-r, 0), QPointF(r, 0),
                                QPointF(-r, r), QPointF(0, r), QPointF(r, r)})
            p.drawText(where + d, t.Text);
        p.setPen(c);
        p.drawText(where, t.Text);
    }
}

} // namespace kel
