/*
 * Draws a window's controls, routes the mouse among them and works out which part of the window
 * needs repainting. A surface keeps plain pointers to its controls, bottom to top; controls enter
 * and leave that list through SetParent, which their destructor calls too. Painting walks the list
 * forwards, hit testing walks it backwards, and a press captures its control until a release.
 * Fields are changed without telling the surface: TakeDamage finds changes by comparing bounds,
 * painted area and Look with its previous call, so Look has to cover what Paint draws apart from
 * its place.
 */
#include "ui/Controls.h"

#include "ui/Device.h"
#include "ui/Digest.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QPalette>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kel::ui {

namespace {
// Each kind of control starts its digest differently, so two kinds never share a look.
enum : std::uint64_t { kImage = 1, kShape, kLabel, kList };
} // namespace

Control::Control(Surface* parent)
{
    // add() asks Windowed(), which answers with Control's own version while this constructor runs.
    // A windowed class therefore passes null here and calls SetParent from its own constructor.
    SetParent(parent);
}

Control::~Control()
{
    // Leaving the surface also drops the mouse capture, so no later move or release reaches a
    // destroyed control.
    SetParent(nullptr);
}

void Control::SetParent(Surface* parent)
{
    // Setting the same parent again keeps the place in the stack; it does not raise the control.
    if (parent_ == parent) return;
    if (parent_) parent_->remove(this);
    parent_ = parent;
    if (parent_) parent_->add(this);
}

void Image::Paint(QPainter& p) const
{
    if (!Picture || Picture->IsNull() || Width <= 0 || Height <= 0) return;
    // At the device's size, from the full-resolution picture; one off the device is
    // not scaled at all.
    const QRect dev = DeviceRect(p, QRectF(Left, Top, Width, Height));
    if (dev.isEmpty() || !dev.intersects(DeviceBounds(p))) return;
    DevicePixels px(p);
    p.drawImage(dev.topLeft(), Picture->Scaled(dev.width(), dev.height()));
}

std::uint64_t Image::Look() const
{
    // The digest takes the picture's address, not its pixels: pointing to another Picture causes a
    // repaint, altering the same one does not.
    return (Digest() << kImage << std::uint64_t(std::uintptr_t(Picture))).h;
}

void Shape::Paint(QPainter& p) const
{
    if (Width <= 0 || Height <= 0) return;
    // At a thickness of one or two the border alone covers the whole shape, so no room is left for
    // the brush.
    if (Width <= 2 || Height <= 2) {
        p.fillRect(Left, Top, Width, Height, PenColor);
        return;
    }
    p.fillRect(Left, Top, Width, Height, BrushColor);
    p.setPen(QPen(PenColor, 1));
    p.setBrush(Qt::NoBrush);
    // A one-wide pen draws a pixel past the rectangle's size: for Width 10, a rectangle of 9
    // covers columns 0 to 9 and stays inside the bounds.
    p.drawRect(Left, Top, Width - 1, Height - 1);
}

std::uint64_t Shape::Look() const
{
    return (Digest() << kShape << PenColor.rgba() << BrushColor.rgba()).h;
}

Label::Label(Surface* parent) : Control(parent)
{
    autoSize();
}

void Label::SetCaption(const QString& text)
{
    caption_ = text;
    autoSize();
}

void Label::SetFont(const QFont& font)
{
    font_ = font;
    autoSize();
}

void Label::SetFontSize(int pt)
{
    // QFont takes only point sizes above zero.
    if (pt < 1) pt = 1;
    font_.setPointSize(pt);
    autoSize();
}

int Label::TextWidth(const QString& text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

void Label::SetMinWidth(int w)
{
    minWidth_ = w;
    autoSize();
}

void Label::autoSize()
{
    const QFontMetrics fm(font_);
    // The cap comes first and the minimum last, so the minimum wins if the two conflict. An
    // advance of 900 gives 719; an empty caption with a minimum of 40 gives 40.
    Width = std::max(std::min(fm.horizontalAdvance(caption_), MaxWidth), minWidth_);
    Height = fm.height();
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        // Undoes the sRGB transfer curve, since luminance is a weighted sum of linear light, not
        // of stored channel values.
        auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, two equal colours give 1; the order of
    // the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor OutlineFor(const QColor& text)
{
    return ContrastRatio(text, Qt::white) >= ContrastRatio(text, Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}

int Label::OutlineRadius(double scale) const
{
    // Two units at the smallest size, growing with the letters, so the outline reads
    // as one at every size and every pixel density.
    const double units = std::max(2.0, QFontMetricsF(font_).height() / 7.0);
    // A font 21 units high has a rim of 3 units, 6 pixels at scale 2; one 7 units high is held at
    // 2 units. The result is at least one pixel at any scale.
    return int(std::max(1L, std::lround(units * scale)));
}

void Label::Paint(QPainter& p) const
{
    if (caption_.isEmpty()) return;
    const double scale = DeviceScale(p);
    // r counts device pixels while pad counts units, hence the division: r = 3 at scale 2 gives 1
    // + ceil(1.5) = 3 units.
    const int r = Halo ? OutlineRadius(scale) : 0;
    // The margin round the text, in units: room for the outline.
    const int pad = 1 + int(std::ceil(r / scale));
    // Every input of the drawn picture is compared here, so a new property that alters it must be
    // added both here and to the values stored below. The radius needs no check, as it follows
    // from font and scale; the position is applied only when copying.
    if (drawn_.isNull() || drawnText_ != caption_ || !(drawnFont_ == font_) || drawnColour_ != FontColor.rgba() ||
        drawnHalo_ != Halo || drawnScale_ != scale) {
        const QFontMetrics fm(font_);
        const int w = std::min(fm.horizontalAdvance(caption_), MaxWidth) + 2 * pad + 2;
        const int h = fm.height() + 2 * pad;
        drawn_ = QImage(int(std::ceil(w * scale)), int(std::ceil(h * scale)), QImage::Format_ARGB32_Premultiplied);
        drawn_.fill(Qt::transparent);
        // drawText places the baseline, so the ascent is added to put the top of the text at the
        // margin.
        const QPointF base(pad, pad + fm.ascent());
        // The text in device pixels shifted by (dx, dy).
        auto text = [&](QPainter& q, int dx, int dy) {
            // The offsets are applied after the scaling, so they shift by whole device pixels
            // whatever the scale.
            q.setTransform(QTransform(scale, 0, 0, scale, dx, dy));
            q.drawText(base, caption_);
        };
        if (Halo) {
            // The outline: the text in the contrasting colour at every offset of a
            // disc, so it surrounds each letter evenly whatever lies beneath; made
            // opaque where it is faint, so thin strokes get as solid a rim as thick ones.
            const QColor outline = OutlineFor(FontColor);
            QPainter o(&drawn_);
            o.setFont(font_);
            o.setPen(outline);
            // The limit r * r + r is close to (r + 0.5) squared, which gives a rounder disc. For r
            // = 2 it is 6: the offset (2, 1) with 5 is drawn, (2, 2) with 8 is not. The centre is
            // left out because the text itself goes there.
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if ((dx || dy) && dx * dx + dy * dy <= r * r + r) text(o, dx, dy);
            // A paint device takes one painter at a time, so this one ends before the pixels are
            // edited and the next painter begins.
            o.end();
            for (int y = 0; y < drawn_.height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(drawn_.scanLine(y));
                for (int x = 0; x < drawn_.width(); ++x) {
                    // Alpha 40 becomes 120, and 85 or more becomes fully opaque. Untouched pixels
                    // stay at 0. The colour is rebuilt from the outline and premultiplied again,
                    // as the image format demands.
                    const int a = std::min(255, qAlpha(line[x]) * 3);
                    line[x] = qPremultiply(qRgba(outline.red(), outline.green(), outline.blue(), a));
                }
            }
        }
        QPainter q(&drawn_);
        q.setFont(font_);
        q.setPen(FontColor);
        text(q, 0, 0);
        drawnText_ = caption_;
        drawnFont_ = font_;
        drawnColour_ = FontColor.rgba();
        drawnHalo_ = Halo;
        drawnScale_ = scale;
    }
    // Paint's margin is taken off again, so the letters start at Left and Top.
    const QRect dev = DeviceRect(p, QRectF(Left - pad, Top - pad, drawn_.width() / scale, drawn_.height() / scale));
    if (!dev.intersects(DeviceBounds(p))) return;
    DevicePixels px(p);
    p.drawImage(dev.topLeft(), drawn_);
}

QRect Label::PaintedRect() const
{
    // The drawn caption with Paint's margin for the outline, taken at its largest for
    // any device scale from one half up (the radius rounds to at most half a device
    // pixel, or one, more than its size in units), and a unit more for the picture's
    // rounding to device pixels; Width is at least the advance.
    const double units = Halo ? std::max(2.0, QFontMetricsF(font_).height() / 7.0) : 0.0;
    const int pad = 2 + int(std::ceil(units + 2));
    return {Left - pad, Top - pad, Width + 2 * pad + 4, std::max(Height, QFontMetrics(font_).height()) + 2 * pad + 2};
}

std::uint64_t Label::Look() const
{
    return (Digest() << kLabel << qHash(caption_) << qHash(font_.key()) << FontColor.rgba() << Halo).h;
}

ListBox::ListBox(Surface* parent) : Control(nullptr)
{
    // Parented here, not in the base constructor, so the surface sees a windowed control.
    SetParent(parent);
    // The scroll bar is tested first so that a press on it never selects an entry. Elsewhere any
    // button selects, and a press below the last entry keeps the current selection.
    OnMouseDown = [this](MouseButton b, int x, int y) {
        if (ScrollBarRect().contains(x, y)) {
            if (b == MouseButton::Left) scrollBarDown(x, y);
            return;
        }
        const int i = ItemAt(x, y);
        if (i >= 0) ItemIndex = i;
    };
    OnMouseMove = [this](int, int y) {
        // The surface's capture keeps moves coming while the pointer is outside the list, so y may
        // lie beyond the track and is clamped below.
        if (dragOffset_ < 0) return;
        const QRect track = trackRect();
        const int travel = track.height() - ThumbRect().height();
        if (travel <= 0) return;
        const int along = std::clamp(y - dragOffset_ - track.top(), 0, travel);
        // Half the travel is added to round to the nearest entry. With travel 100 and a largest
        // top index of 10, 34 pixels give 3 and 35 give 4.
        scrollTo((along * MaxTopIndex() + travel / 2) / travel);
    };
    OnMouseUp = [this](MouseButton, int, int) { dragOffset_ = -1; };
}

int ListBox::ItemHeight() const
{
    return QFontMetrics(Font).height() + 1;
}

int ListBox::VisibleRows() const
{
    // Two units at the top and two at the bottom go to the frame and its gap. The minimum of one
    // keeps paging moving in a very low list.
    return std::max(1, (Height - 4) / ItemHeight());
}

int ListBox::ItemAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height || ScrollBarRect().contains(x, y)) return -1;
    // Integer division rounds towards zero, so y = 1 would also yield the first row; the y >= 2
    // test below excludes the frame.
    const int i = TopIndex + (y - 2) / ItemHeight();
    return (i >= 0 && i < Items.size() && y >= 2) ? i : -1;
}

std::uint64_t ListBox::Look() const
{
    Digest d;
    d << kList << std::uint64_t(ItemIndex) << std::uint64_t(TopIndex) << qHash(Font.key()) << Items.size();
    for (const QString& item : Items) d << qHash(item);
    return d.h;
}

QRect ListBox::ScrollBarRect() const
{
    // The null rectangle contains no point and has width 0, so hit tests and the text width in
    // Paint need no separate case for a missing bar.
    if (!HasScrollBar() || Width < ScrollBarWidth + 4) return QRect();
    return QRect(Width - 2 - ScrollBarWidth, 2, ScrollBarWidth, Height - 4);
}

QRect ListBox::UpArrowRect() const
{
    const QRect bar = ScrollBarRect();
    if (bar.isEmpty()) return QRect();
    // Each arrow takes at most half the bar, so the two cannot overlap in a low list.
    return QRect(bar.left(), bar.top(), bar.width(), std::min(ScrollBarWidth, bar.height() / 2));
}

QRect ListBox::DownArrowRect() const
{
    const QRect up = UpArrowRect();
    if (up.isEmpty()) return QRect();
    const QRect bar = ScrollBarRect();
    // QRect's bottom() is the last row inside, one less than top plus height, hence the + 1 here
    // and the - 1 in trackRect. A bar from 2 with height 96 has arrows at 2 and 81 and a track of
    // 62 from 19.
    return QRect(bar.left(), bar.bottom() + 1 - up.height(), bar.width(), up.height());
}

QRect ListBox::trackRect() const
{
    const QRect up = UpArrowRect();
    if (up.isEmpty()) return QRect();
    const QRect down = DownArrowRect();
    return QRect(up.left(), up.bottom() + 1, up.width(), down.top() - up.bottom() - 1);
}

QRect ListBox::ThumbRect() const
{
    // As long as the share of the entries in view, never too short to grab.
    constexpr int minLength = 8;
    const QRect track = trackRect();
    if (track.height() < minLength) return QRect();
    const int count = int(Items.size());
    // A track this long exists only with a scroll bar, so count is above zero. With a track of 62
    // and 5 of 20 entries in view the thumb is 15 long, leaving a travel of 47.
    const int length = std::max(minLength, track.height() * VisibleRows() / count);
    const int travel = track.height() - length;
    const int maxTop = MaxTopIndex();
    // TopIndex is a public field and may be out of range, so it is clamped here. This is the
    // counterpart of the mapping in OnMouseMove.
    const int offset = maxTop > 0 ? (travel * std::clamp(TopIndex, 0, maxTop) + maxTop / 2) / maxTop : 0;
    return QRect(track.left(), track.top() + offset, track.width(), length);
}

void ListBox::scrollBarDown(int x, int y)
{
    if (UpArrowRect().contains(x, y)) return scrollTo(TopIndex - 1);
    if (DownArrowRect().contains(x, y)) return scrollTo(TopIndex + 1);
    const QRect thumb = ThumbRect();
    if (thumb.isEmpty()) return;
    // Remembering where the thumb was grabbed keeps it from jumping to the pointer at the first
    // move.
    if (thumb.contains(x, y)) dragOffset_ = y - thumb.top();
    else scrollTo(TopIndex + (y < thumb.top() ? -VisibleRows() : VisibleRows()));
}

namespace {

// A small filled triangle pointing up or down, centred in r.
void drawArrow(QPainter& p, const QRect& r, bool up, const QColor& colour)
{
    const QPointF c = QRectF(r).center();
    const qreal w = 3.5, h = 2.0;
    QPolygonF poly;
    if (up) poly << QPointF(c.x() - w, c.y() + h) << QPointF(c.x() + w, c.y() + h) << QPointF(c.x(), c.y() - h);
    else poly << QPointF(c.x() - w, c.y() - h) << QPointF(c.x() + w, c.y() - h) << QPointF(c.x(), c.y() + h);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(poly);
}

} // namespace

void ListBox::Paint(QPainter& p) const
{
    if (Width <= 0 || Height <= 0) return;
    const QPalette pal = QGuiApplication::palette();
    p.save();
    p.fillRect(Left, Top, Width, Height, Qt::white);
    p.setPen(QColor(130, 135, 144));
    p.drawRect(Left, Top, Width - 1, Height - 1);
    const QRect bar = ScrollBarRect();
    const int textWidth = Width - 4 - bar.width();
    p.setClipRect(Left + 2, Top + 2, textWidth, Height - 4);
    p.setFont(Font);
    const QFontMetrics fm(Font);
    const int ih = ItemHeight();
    // The last row may be cut by the clip. TopIndex must not be negative here, since Items.at
    // takes it unchecked.
    for (int i = TopIndex, y = Top + 2; i < Items.size() && y < Top + Height; ++i, y += ih) {
        const bool sel = (i == ItemIndex);
        if (sel) p.fillRect(Left + 2, y, textWidth, ih, pal.color(QPalette::Highlight));
        p.setPen(sel ? pal.color(QPalette::HighlightedText) : QColor(Qt::black));
        p.drawText(Left + 4, y + fm.ascent(), Items.at(i));
    }
    if (!bar.isEmpty()) {
        // The clip set for the entries excludes the bar, so it is lifted; restore brings back the
        // caller's state.
        p.setClipping(false);
        p.setRenderHint(QPainter::Antialiasing);
        const QPoint at(Left, Top);
        p.fillRect(bar.translated(at), QColor(240, 240, 240));
        const QColor glyph(96, 96, 96);
        drawArrow(p, UpArrowRect().translated(at), true, glyph);
        drawArrow(p, DownArrowRect().translated(at), false, glyph);
        const QRect thumb = ThumbRect();
        if (!thumb.isEmpty()) p.fillRect(thumb.translated(at).adjusted(1, 0, -1, 0), QColor(205, 205, 205));
    }
    p.restore();
}

Surface::~Surface()
{
    // The surface does not own its controls. Those that outlive it must forget it, or their
    // destructors would call into a destroyed surface.
    for (Control* c : controls_) c->parent_ = nullptr;
}

void Surface::add(Control* c)
{
    if (c->Windowed()) {
        controls_.push_back(c);
    } else {
        // Graphic controls go above the other graphic ones, below every windowed one.
        auto it = std::find_if(controls_.begin(), controls_.end(), [](Control* o) { return o->Windowed(); });
        controls_.insert(it, c);
    }
}

void Surface::remove(Control* c)
{
    // The control's record in painted_ stays, so the next TakeDamage repaints the place it left.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (captured_ == c) captured_ = nullptr;
}

Control* Surface::ControlAt(int x, int y) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        // A control without handlers still takes the hit and shields those beneath it.
        if (c->Visible && c->Contains(x, y)) return c;
    }
    return nullptr;
}

void Surface::MouseDown(MouseButton b, int x, int y)
{
    Control* c = ControlAt(x, y);
    if (c) MouseDownOn(*c, b, x, y);
    else captured_ = nullptr;
}

void Surface::MouseDownOn(Control& c, MouseButton b, int x, int y)
{
    // Captured before the handler runs, so a handler that removes the control or releases the
    // mouse has the last word.
    captured_ = &c;
    if (c.OnMouseDown) c.OnMouseDown(b, x - c.Left, y - c.Top);
}

void Surface::MouseMove(int x, int y)
{
    Control* c = captured_ ? captured_ : ControlAt(x, y);
    if (c && c->OnMouseMove) c->OnMouseMove(x - c->Left, y - c->Top);
}

void Surface::MouseUp(MouseButton b, int x, int y)
{
    Control* c = captured_ ? captured_ : ControlAt(x, y);
    // Cleared before the handler runs, so the handler sees a free mouse. The release of any button
    // ends the capture.
    captured_ = nullptr;
    if (c && c->OnMouseUp) c->OnMouseUp(b, x - c->Left, y - c->Top);
}

void Surface::DblClick(int x, int y)
{
    Control* c = ControlAt(x, y);
    if (c && c->OnDblClick && c->TakesDblClickAt(x - c->Left, y - c->Top)) c->OnDblClick();
}

void Surface::Paint(QPainter& p) const
{
    Paint(p, {});
}

void Surface::Paint(QPainter& p, const std::function<void(QPainter&)>& overFirst) const
{
    // A window repainting a small damaged part clips the painter to it; controls outside
    // that part have nothing to paint.
    QRect area;
    // The system clip is in device pixels and the controls are in units, so it is mapped back,
    // then widened by one unit against rounding.
    if (const QPaintEngine* engine = p.paintEngine(); engine && !engine->systemClip().isEmpty()) {
        bool invertible = false;
        const QTransform toLogical = p.deviceTransform().inverted(&invertible);
        if (invertible) area = toLogical.mapRect(engine->systemClip().boundingRect()).adjusted(-1, -1, 1, 1);
    }
    if (p.hasClipping()) {
        const QRect user = p.clipBoundingRect().toAlignedRect();
        area = area.isNull() ? user : area.intersected(user);
    }
    for (Control* c : controls_) {
        if (c->Visible && (area.isNull() || area.intersects(c->PaintedRect()))) c->Paint(p);
        // This runs even if the first control was hidden or skipped, but not on a surface without
        // controls.
        if (overFirst && c == controls_.front()) overFirst(p);
    }
}

QRegion Surface::TakeDamage(const QRect& client)
{
    // Last time's list is reused for this time's: no allocation at every tick.
    std::vector<Painted> now = std::move(spare_);
    now.clear();
    now.reserve(controls_.size());
    for (const Control* c : controls_) {
        // Hidden controls are left out, so hiding one counts as going away and showing it as
        // appearing.
        if (c->Visible) now.push_back({c, QRect(c->Left, c->Top, c->Width, c->Height), c->PaintedRect(), c->Look()});
    }
    QRegion damage;
    // What changed of one control seen both times.
    const auto changed = [&damage](const Painted& o, const Painted& n) {
        // A move or resize uncovers the old place and fills the new one, so both are damaged; a
        // change of look alone may be narrowed by ChangedSince.
        if (o.bounds != n.bounds || o.painted != n.painted) {
            damage += o.painted;
            damage += n.painted;
        } else if (o.look != n.look) {
            damage += n.control->ChangedSince(o.look).intersected(n.painted);
        }
    };
    const bool sameControls =
        paintedOnce_ && now.size() == painted_.size() &&
        std::equal(now.begin(), now.end(), painted_.begin(),
                   [](const Painted& a, const Painted& b) { return a.control == b.control; });
    // A flag, not an empty list, marks the first call, because a surface may have been painted
    // with no visible controls.
    if (!paintedOnce_) {
        damage = client;
    } else if (sameControls) {
        // The usual tick: the same controls in the same order.
        for (size_t i = 0; i < now.size(); ++i) changed(painted_[i], now[i]);
    } else {
        // Old controls may be destroyed by now, so their pointers serve only as keys; calls go
        // only to controls in the new list.
        std::unordered_map<const Control*, size_t> before;
        before.reserve(painted_.size());
        for (size_t i = 0; i < painted_.size(); ++i) before.emplace(painted_[i].control, i);
        std::vector<bool> kept(painted_.size(), false);
        // Old positions of the surviving controls must rise. If A, B, C becomes A, C, B, they read
        // 0, 2, 1, and the drop marks a reorder; controls that merely appear or vanish cause no
        // drop.
        size_t lastIndex = 0;
        bool reordered = false;
        for (const Painted& n : now) {
            const auto it = before.find(n.control);
            if (it == before.end()) {
                damage += n.painted;
                continue;
            }
            kept[it->second] = true;
            // Stacking changed among controls seen both times: what covers what is new.
            if (it->second < lastIndex) reordered = true;
            lastIndex = it->second;
            changed(painted_[it->second], n);
        }
        for (size_t i = 0; i < painted_.size(); ++i) {
            if (!kept[i]) damage += painted_[i].painted;
        }
        if (reordered) damage = client;
    }
    // The old list must move to spare_ before the new one takes its place.
    spare_ = std::move(painted_);
    painted_ = std::move(now);
    paintedOnce_ = true;
    return damage.intersected(client);
}

} // namespace kel::ui
