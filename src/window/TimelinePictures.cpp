/*
 * Draws the timeline by copying slices of five kept pictures, one for each layer. Paint() sums up
 * what they show in two digests, one for the label and one for the other four, and has
 * layerPicture() draw them again when a digest differs or there is no picture yet. The position is
 * left out of the larger digest, so while playing the knob and the played part move by drawPart()
 * alone.
 */
#include "window/TimelinePictures.h"

#include "ui/Digest.h"
#include "window/TimelineBar.h"

#include <QPainter>
#include <QPalette>

namespace kel {

namespace {
// The room above the timeline a note takes.
constexpr int kNoteRoom = 40;

// One layer of the timeline, as a picture of the window's `area`.
QPixmap layerPicture(const QRect& window, const QRect& area, double dpr, const TimelineLook& look, TimelineLayer layer,
                     const QPalette& palette)
{
    QPixmap picture(area.size() * dpr);
    picture.setDevicePixelRatio(dpr);
    // A pixmap starts with undefined contents, and the layers lie over each other, so what a layer
    // leaves unpainted must be clear.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.translate(-area.topLeft());
    PaintTimelineLayer(p, window, look, layer, palette);
    return picture;
}

// The part `part` (window pixels) of a picture of `area`, moved right by `dx`.
void drawPart(QPainter& p, const QPixmap& picture, const QRect& area, const QRect& part, int dx)
{
    const double dpr = picture.devicePixelRatio();
    // The source counts in device pixels, the target in window pixels: at a ratio of 2, a part 10
    // right and 40 down in the area starts at 20, 80 in the picture.
    const QRectF source(QPointF(part.topLeft() - area.topLeft()) * dpr, QSizeF(part.size()) * dpr);
    p.drawPixmap(QRectF(part.translated(dx, 0)), picture, source);
}
} // namespace

QRect TimelinePictures::Area(const QRect& window)
{
    return TimelineRect(window).adjusted(0, -kNoteRoom, 0, 0);
}

void TimelinePictures::Paint(QPainter& p, const QRect& window, double dpr, const TimelineLook& look,
                             const QPalette& palette)
{
    const QRect area = Area(window);
    const std::int64_t at = look.position, length = look.length;
    ui::Digest still;
    // Anything but the position that these four layers come to depend on must be added here, or an
    // outdated picture stays in use.
    still << std::uint64_t(area.width()) << std::uint64_t(area.height()) << std::uint64_t(dpr * 1000)
          << std::uint64_t(length) << std::uint64_t(look.loop) << std::uint64_t(look.loopFrom)
          << std::uint64_t(look.loopTo) << std::uint64_t(look.markIn) << std::uint64_t(look.markOut)
          << std::uint64_t(qHash(look.note)) << std::uint64_t(palette.cacheKey());
    for (std::int64_t tick : look.ticks) still << std::uint64_t(tick);
    if (under_.isNull() || still.h != still_) {
        TimelineLook moved = look;
        under_ = layerPicture(window, area, dpr, moved, TimelineLayer::Under, palette);
        over_ = layerPicture(window, area, dpr, moved, TimelineLayer::Over, palette);
        // Painted as if played to the end, so that a slice of it serves for any position.
        moved.position = length;
        played_ = layerPicture(window, area, dpr, moved, TimelineLayer::Played, palette);
        moved.position = 0;
        knob_ = layerPicture(window, area, dpr, moved, TimelineLayer::Knob, palette);
        still_ = still.h;
    }
    ui::Digest label;
    label << std::uint64_t(area.width()) << std::uint64_t(area.height()) << std::uint64_t(dpr * 1000)
          << std::uint64_t(at / 1000) << std::uint64_t(length / 1000) << std::uint64_t(palette.cacheKey());
    if (label_.isNull() || label.h != labelLook_) {
        label_ = layerPicture(window, area, dpr, look, TimelineLayer::Label, palette);
        labelLook_ = label.h;
    }
    const int start = TimelineKnobX(window, 0, length), knob = TimelineKnobX(window, at, length);
    const int mid = TimelineRect(window).center().y(), r = TimelineKnobRadius + 2;
    const QRect bar = TimelineRect(window);
    drawPart(p, under_, area, bar, 0);
    drawPart(p, label_, area, TimelineLabelRect(window), 0);
    // With the start at 100 and the knob at 150, the slice is 53 wide and covers columns 98 to
    // 150.
    drawPart(p, played_, area, QRect(start - 2, mid - r, knob + 3 - start, 2 * r + 1), 0);
    drawPart(p, over_, area, look.note.isEmpty() ? bar : area, 0);
    // The kept knob stands at position 0; a square of 19 pixels round it is copied, shifted by the
    // distance travelled.
    drawPart(p, knob_, area, QRect(start - r, mid - r, 2 * r + 1, 2 * r + 1), knob - start);
}

} // namespace kel
