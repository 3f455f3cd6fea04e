#include "window/TimelineBar.h"

#include "base/Fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kel {

namespace {

constexpr int kHeight = 40;
constexpr int kMargin = 6;
constexpr int kButton = 54;
constexpr int kLoopButton = 96;
constexpr int kLabel = 150;

struct TimelineTr {
    Q_DECLARE_TR_FUNCTIONS(kel::TimelineBar)
};

struct Layout {
    QRect bar, label, track, in, out, loop;
};

Layout layoutOf(const QRect& window)
{
    Layout l;
    l.bar = QRect(window.left(), window.bottom() - kHeight + 1, window.width(), kHeight);
    const QRect inner = l.bar.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    l.label = QRect(inner.left(), inner.top(), kLabel, inner.height());
    l.loop = QRect(inner.right() - kLoopButton + 1, inner.top(), kLoopButton, inner.height());
    l.out = QRect(l.loop.left() - kMargin - kButton, inner.top(), kButton, inner.height());
    l.in = QRect(l.out.left() - kMargin - kButton, inner.top(), kButton, inner.height());
    l.track = QRect(l.label.right() + kMargin + 4, inner.top(), l.in.left() - kMargin - 4 - l.label.right() - kMargin - 4,
                    inner.height());
    return l;
}

int xOf(const QRect& track, std::int64_t t, std::int64_t length)
{
    if (length <= 0) return track.left();
    return track.left() + int((track.width() - 1) * std::clamp<std::int64_t>(t, 0, length) / length);
}

QString loopText(LoopKind k)
{
    switch (k) {
    case LoopKind::Drill: return TimelineTr::tr("⟲ drill");
    case LoopKind::Whole: return TimelineTr::tr("⟲ whole");
    case LoopKind::Marked: return TimelineTr::tr("⟲ in–out");
    case LoopKind::Off: break;
    }
    return TimelineTr::tr("⟲ off");
}

void button(QPainter& p, const QRect& r, const QString& text, bool lit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(70, 130, 200) : QColor(255, 255, 255, 40));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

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

TimelinePart TimelinePartAt(const QRect& window, QPoint at)
{
    const Layout l = layoutOf(window);
    if (!l.bar.contains(at)) return TimelinePart::None;
    if (l.in.contains(at)) return TimelinePart::In;
    if (l.out.contains(at)) return TimelinePart::Out;
    if (l.loop.contains(at)) return TimelinePart::Loop;
    // The track takes the whole bar's height and a little either side, so the ends are easy to hit.
    if (at.x() >= l.track.left() - 4 && at.x() <= l.track.right() + 4) return TimelinePart::Track;
    return TimelinePart::None;
}

std::int64_t TimelineTimeAt(const QRect& window, int x, std::int64_t length)
{
    const QRect track = layoutOf(window).track;
    if (length <= 0 || track.width() <= 1) return 0;
    const std::int64_t dx = std::clamp(x - track.left(), 0, track.width() - 1);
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

void PaintTimelineLayer(QPainter& p, const QRect& window, const TimelineLook& look, TimelineLayer layer)
{
    const Layout l = layoutOf(window);
    // The track, the loop's stretch, the marks, the ticks and the position.
    const QRect& t = l.track;
    const int mid = t.center().y();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setFont(SansSerifFont(8));
    switch (layer) {
    case TimelineLayer::Under:
        p.setBrush(QColor(0, 0, 0, 170));
        p.drawRect(l.bar);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(QRect(t.left(), mid - 3, t.width(), 6), 3, 3);
        if (look.loop != LoopKind::Off && look.loopTo > look.loopFrom) {
            const int a = xOf(t, look.loopFrom, look.length), b = xOf(t, look.loopTo, look.length);
            p.setBrush(QColor(70, 130, 200, 170));
            p.drawRect(QRect(a, mid - 6, std::max(b - a, 2), 12));
        }
        break;
    case TimelineLayer::Label: {
        p.setPen(Qt::white);
        const QString state = look.paused ? QStringLiteral("\u275A\u275A") : QStringLiteral("\u25B6");
        p.drawText(l.label, Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("%1  %2 / %3  %4")
                       .arg(state, ClockText(look.position), ClockText(look.length), SpeedText(look.quarters)));
        break;
    }
    case TimelineLayer::Played:
        p.setBrush(QColor(120, 200, 255));
        p.drawRoundedRect(QRect(t.left(), mid - 3, xOf(t, look.position, look.length) - t.left() + 1, 6), 3, 3);
        break;
    case TimelineLayer::Over:
        p.setPen(QPen(QColor(255, 215, 0), 2));
        for (std::int64_t tick : look.ticks) {
            const int x = xOf(t, tick, look.length);
            p.drawLine(x, t.top() + 2, x, t.bottom() - 2);
        }
        p.setPen(QPen(QColor(255, 120, 120), 2));
        for (std::int64_t mark : {look.markIn, look.markOut}) {
            if (mark < 0) continue;
            const int x = xOf(t, mark, look.length);
            p.drawLine(x, t.top(), x, t.bottom());
        }
        button(p, l.in, TimelineTr::tr("[ in"), look.markIn >= 0);
        button(p, l.out, TimelineTr::tr("out ]"), look.markOut >= 0);
        button(p, l.loop, loopText(look.loop), look.loop != LoopKind::Off);
        if (!look.note.isEmpty()) {
            const QRect text = QFontMetrics(p.font()).boundingRect(look.note).adjusted(-10, -4, 10, 4);
            const QRect box(l.bar.center().x() - text.width() / 2, l.bar.top() - text.height() - 8, text.width(),
                            text.height());
            p.setBrush(QColor(0, 0, 0, 170));
            p.drawRoundedRect(box, 6, 6);
            p.setPen(Qt::white);
            p.drawText(box, Qt::AlignCenter, look.note);
        }
        break;
    case TimelineLayer::Knob:
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(xOf(t, look.position, look.length), mid), TimelineKnobRadius, TimelineKnobRadius);
        break;
    }
    p.restore();
}

} // namespace kel
