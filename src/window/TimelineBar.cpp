/*
 * Lays out and paints the strip at the window's bottom. The geometry and painting calls each work
 * the layout out afresh from the window's rectangle, so nothing is kept between them, and places,
 * hits and pictures agree as long as they get the same rectangle. Times turn into track pixels and
 * back by two opposite integer conversions. The playing strip is painted one layer per call, all
 * from the same look, and a plain strip with a note serves while nothing plays. The buttons get
 * only their places here.
 */
#include "window/TimelineBar.h"

#include "base/Fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace kel {

namespace {

constexpr int kMargin = 5;
constexpr int kGap = 2;
// Square buttons that fill the strip's height but for a margin above and below.
constexpr int kButton = TimelineStripHeight - 2 * kMargin;
constexpr int kSpeedButton = 62;
constexpr int kLoopButton = 88;
// In a narrow window the speed shows its words only and the loop its icon only.
constexpr int kNarrowSpeedButton = 44;
constexpr int kNarrowWidth = 560;
constexpr int kLabel = 84;
// Narrower than this, the track takes the label's room: seeking matters more.
constexpr int kShortestTrack = 100;

// The ghosts' parting: a violet that reads on a light and a dark ground, unlike the ticks and marks.
const QColor kPartedColour(150, 90, 220);

// Free functions have no tr() of their own; this lends them one whose texts are looked up under
// kel::TimelineBar.
struct TimelineTr {
    Q_DECLARE_TR_FUNCTIONS(kel::TimelineBar)
};

struct Layout {
    QRect bar, label, track;
    std::array<QRect, TimelineButtonCount> buttons;
};

// Places the buttons from both ends inwards and leaves what remains between them to the label and
// the track. A narrow window shrinks only the speed and loop buttons.
Layout layoutOf(const QRect& window)
{
    Layout l;
    // QRect's bottom is its last row, hence the 1: with rows 0 to 599 a strip 40 high takes 560 to
    // 599.
    l.bar = QRect(window.left(), window.bottom() - TimelineStripHeight + 1, window.width(), TimelineStripHeight);
    const QRect inner = l.bar.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    auto& b = l.buttons;
    const auto at = [&](TimelineButton which) -> QRect& { return b[size_t(which)]; };
    const bool narrow = window.width() < kNarrowWidth;
    int x = inner.left();
    for (TimelineButton which : {TimelineButton::Start, TimelineButton::Play, TimelineButton::End}) {
        at(which) = QRect(x, inner.top(), kButton, kButton);
        x += kButton + kGap;
    }
    at(TimelineButton::Speed) = QRect(x + kGap, inner.top(), narrow ? kNarrowSpeedButton : kSpeedButton, kButton);
    const int loop = narrow ? kButton : kLoopButton;
    // The right-hand group is laid from the right edge leftwards, so Loop has to be placed before
    // Out, and Out before In.
    at(TimelineButton::Loop) = QRect(inner.right() - loop + 1, inner.top(), loop, kButton);
    at(TimelineButton::Out) = QRect(at(TimelineButton::Loop).left() - kGap - kButton, inner.top(), kButton, kButton);
    at(TimelineButton::In) = QRect(at(TimelineButton::Out).left() - kGap - kButton, inner.top(), kButton, kButton);
    at(TimelineButton::Ghosts) = QRect(at(TimelineButton::Speed).right() + 1 + kGap, inner.top(), kButton, kButton);
    const int left = at(TimelineButton::Ghosts).right() + 1 + kMargin + 3;
    const int right = at(TimelineButton::In).left() - kMargin - 8;
    // The label needs 189 px between left and right. With 188 it gets no width, which callers test
    // with isEmpty(), and the track starts 8 px after left.
    const bool roomForLabel = right - left - kLabel - kMargin >= kShortestTrack;
    l.label = QRect(left, inner.top(), roomForLabel ? kLabel : 0, inner.height());
    const int trackLeft = roomForLabel ? l.label.right() + 1 + kMargin + 8 : left + 8;
    // In a very small window right can fall before trackLeft; two pixels still leave a track with
    // a start and an end.
    l.track = QRect(trackLeft, inner.top(), std::max(2, right - trackLeft + 1), inner.height());
    return l;
}

// Maps a time to its pixel, the last pixel standing for the whole length: on a track 201 wide,
// 2500 of 10000 lies 50 from the left. Times outside the story are held to its ends, and a story
// without length stays at the left. Multiplying before dividing keeps the fraction that integers
// would lose.
int xOf(const QRect& track, std::int64_t t, std::int64_t length)
{
    if (length <= 0) return track.left();
    return track.left() + int((track.width() - 1) * std::clamp<std::int64_t>(t, 0, length) / length);
}

// The strip's ground, with a line between it and the board above.
void paintGround(QPainter& p, const Layout& l, const QPalette& palette)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette.color(QPalette::Window));
    p.drawRect(l.bar);
    p.setBrush(palette.color(QPalette::Mid));
    p.drawRect(QRect(l.bar.left(), l.bar.top(), l.bar.width(), 1));
}

// The text's colour made faint contrasts with the ground in light and dark palettes alike.
QColor groove(const QPalette& palette)
{
    QColor c = palette.color(QPalette::WindowText);
    c.setAlpha(60);
    return c;
}

} // namespace

// Speeds are counted in quarters, so the slow ones stay whole numbers: 1 and 2 have signs of their
// own, and 16 gives 4. Other speeds are expected in multiples of four.
QString SpeedText(int quarters)
{
    switch (quarters) {
    case 1: return QStringLiteral("\u00BC\u00D7");
    case 2: return QStringLiteral("\u00BD\u00D7");
    default: return QStringLiteral("%1\u00D7").arg(quarters / 4);
    }
}

QRect TimelineRect(const QRect& window)
{
    return layoutOf(window).bar;
}

QRect TimelineButtonRect(const QRect& window, TimelineButton button)
{
    return layoutOf(window).buttons[size_t(button)];
}

// The area that a change of position touches: the label's text, and the track widened by the
// knob's radius and 2 px, because at either end half the knob stands outside the track.
QRect TimelineMovingRect(const QRect& window)
{
    const Layout l = layoutOf(window);
    const QRect track = l.track.adjusted(-TimelineKnobRadius - 2, 0, TimelineKnobRadius + 2, 0);
    return l.label.isEmpty() ? track : l.label.united(track);
}

// Only the track is told apart here: a point on a button or the label gives None, just like one
// outside the strip. Callers find the buttons by their own rectangles.
TimelinePart TimelinePartAt(const QRect& window, QPoint at)
{
    const Layout l = layoutOf(window);
    if (!l.bar.contains(at)) return TimelinePart::None;
    // The track takes the whole bar's height and a little either side, so the ends are easy to hit.
    if (at.x() >= l.track.left() - 4 && at.x() <= l.track.right() + 4) return TimelinePart::Track;
    return TimelinePart::None;
}

// The opposite of xOf, for a pointer that may have been dragged past either end: it is held to the
// track first.
std::int64_t TimelineTimeAt(const QRect& window, int x, std::int64_t length)
{
    const QRect track = layoutOf(window).track;
    if (length <= 0 || track.width() <= 1) return 0;
    const std::int64_t dx = std::clamp(x - track.left(), 0, track.width() - 1);
    // Half the divisor is added to round to the nearest time: pixel 2 of a track 4 wide, in a
    // length of 10, is 6.67 and gives 7.
    return (dx * length + (track.width() - 1) / 2) / (track.width() - 1);
}

int TimelineKnobX(const QRect& window, std::int64_t t, std::int64_t length)
{
    return xOf(layoutOf(window).track, t, length);
}

QRect TimelineLabelRect(const QRect& window)
{
    return layoutOf(window).label;
}

void PaintIdleTimeline(QPainter& p, const QRect& window, const QPalette& palette, const QString& note)
{
    const Layout l = layoutOf(window);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    paintGround(p, l, palette);
    // No track: nothing to go to until a story plays.
    p.setFont(SansSerifFont(8));
    p.setPen(palette.color(QPalette::Disabled, QPalette::WindowText));
    // Label and track together make one box, so the words are centred in all the room between the
    // buttons.
    p.drawText(l.label.isEmpty() ? l.track : l.label.united(l.track), Qt::AlignCenter | Qt::TextSingleLine,
               note.isEmpty() ? TimelineTr::tr("Live: F9 plays the board's story again") : note);
    p.restore();
}

// Paints one layer and puts the painter back as it was. Under fills the strip's whole ground, so
// it has to come before the others or it would cover them.
void PaintTimelineLayer(QPainter& p, const QRect& window, const TimelineLook& look, TimelineLayer layer,
                        const QPalette& palette)
{
    const Layout l = layoutOf(window);
    // The track, the loop's stretch, the marks, the ticks and the position.
    const QRect& t = l.track;
    const int mid = t.center().y();
    const QColor highlight = palette.color(QPalette::Highlight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setFont(SansSerifFont(8));
    switch (layer) {
    case TimelineLayer::Under:
        paintGround(p, l, palette);
        p.setBrush(groove(palette));
        p.drawRoundedRect(QRect(t.left(), mid - 3, t.width(), 6), 3, 3);
        // An empty or reversed stretch is not drawn, even with the loop on.
        if (look.loop != LoopKind::Off && look.loopTo > look.loopFrom) {
            const int a = xOf(t, look.loopFrom, look.length), b = xOf(t, look.loopTo, look.length);
            QColor stretch = highlight;
            stretch.setAlpha(90);
            p.setBrush(stretch);
            // Twice the groove's height, so it shows above and below the played part; at least 2
            // px wide, so a short loop in a long story can still be seen.
            p.drawRect(QRect(a, mid - 6, std::max(b - a, 2), 12));
        }
        break;
    case TimelineLayer::Label:
        if (l.label.isEmpty()) break;
        p.setPen(palette.color(QPalette::WindowText));
        p.drawText(l.label, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   QStringLiteral("%1 / %2").arg(ClockText(look.position), ClockText(look.length)));
        break;
    case TimelineLayer::Played:
        p.setBrush(highlight);
        // The 1 takes in the position's own pixel, so the bar is one pixel wide at the very start.
        p.drawRoundedRect(QRect(t.left(), mid - 3, xOf(t, look.position, look.length) - t.left() + 1, 6), 3, 3);
        break;
    case TimelineLayer::Over:
        // A deep yellow and a red that read on a light and a dark ground.
        p.setPen(QPen(QColor(222, 166, 0), 2));
        for (std::int64_t tick : look.ticks) {
            const int x = xOf(t, tick, look.length);
            p.drawLine(x, t.top() + 4, x, t.bottom() - 4);
        }
        // A negative time means no parting; zero is a real one, at the story's start.
        if (look.parted >= 0) {
            // Where the ghosts parted: a flag above the track, apart from the marks' lines.
            const int x = xOf(t, look.parted, look.length);
            p.setPen(Qt::NoPen);
            p.setBrush(kPartedColour);
            p.drawPolygon(QPolygon({QPoint(x - 5, t.top()), QPoint(x + 5, t.top()), QPoint(x, t.top() + 7)}));
            p.setPen(QPen(kPartedColour, 2));
            p.drawLine(x, t.top() + 6, x, t.bottom() - 2);
            p.setPen(Qt::NoPen);
        }
        p.setPen(QPen(QColor(214, 48, 48), 2));
        // Either mark may be set without the other, and a negative one is unset.
        for (std::int64_t mark : {look.markIn, look.markOut}) {
            if (mark < 0) continue;
            const int x = xOf(t, mark, look.length);
            p.drawLine(x, t.top() + 1, x, t.bottom() - 1);
        }
        if (!look.note.isEmpty()) {
            // The note stands over the board for a moment, as a video player's message.
            const QRect text = QFontMetrics(p.font()).boundingRect(look.note).adjusted(-10, -4, 10, 4);
            // The box ends 8 px above the strip, outside TimelineRect, so repainting that
            // rectangle alone neither shows nor removes a note.
            const QRect box(l.bar.center().x() - text.width() / 2, l.bar.top() - text.height() - 8, text.width(),
                            text.height());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 170));
            p.drawRoundedRect(box, 6, 6);
            p.setPen(Qt::white);
            p.drawText(box, Qt::AlignCenter, look.note);
        }
        break;
    case TimelineLayer::Knob:
        p.setPen(QPen(palette.color(QPalette::Base), 2));
        p.setBrush(highlight);
        // The pen is 2 wide and half of it falls outside the ellipse, so the radius less 1 makes a
        // knob of TimelineKnobRadius in all, within the area TimelineMovingRect gives.
        p.drawEllipse(QPoint(xOf(t, look.position, look.length), mid), TimelineKnobRadius - 1,
                      TimelineKnobRadius - 1);
        break;
    }
    p.restore();
}

} // namespace kel
