#include "board/PenStrokes.h"
#include "story/DrillText.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {
// An arrowhead is this many stroke widths long and, at its base, twice as wide as long
// over two: a plain, easily seen head.
constexpr qreal kHeadLength = 4.0;
constexpr qreal kHeadHalfWidth = 2.0;
// A run's dashes and gaps, in stroke widths, before the round caps (which add one
// width to each dash and take it from each gap).
constexpr qreal kDash = 1.5;
constexpr qreal kGap = 2.5;
} // namespace

const std::array<QColor, 6>& PenColours()
{
    static const std::array<QColor, 6> colours{QColor(128, 0, 128), QColor(255, 0, 0), QColor(0, 0, 255),
                                               QColor(255, 255, 0), QColor(255, 255, 255), QColor(0, 0, 0)};
    return colours;
}

QColor NextPenColour(const QColor& c)
{
    const auto& all = PenColours();
    const auto it = std::find(all.begin(), all.end(), c);
    if (it == all.end() || it + 1 == all.end()) return all.front();
    return *(it + 1);
}

QString PenColourName(const QColor& c)
{
    const auto& all = PenColours();
    static_assert(std::size(story::kDrillColourWords) == std::tuple_size_v<std::decay_t<decltype(all)>>);
    const auto it = std::find(all.begin(), all.end(), c);
    return it == all.end() ? c.name()
                           : QCoreApplication::translate("kel::PenStrokes", story::kDrillColourWords[it - all.begin()]);
}

PenKind NextPenKind(PenKind k)
{
    switch (k) {
    case PenKind::Freehand: return PenKind::Arrow;
    case PenKind::Arrow: return PenKind::DashedArrow;
    default: return PenKind::Freehand;
    }
}

const char* PenKindName(PenKind k)
{
    switch (k) {
    case PenKind::Arrow: return QT_TRANSLATE_NOOP("kel::PenStrokes", "arrow");
    case PenKind::DashedArrow: return QT_TRANSLATE_NOOP("kel::PenStrokes", "dashed arrow");
    default: return QT_TRANSLATE_NOOP("kel::PenStrokes", "freehand");
    }
}

void DrawPenSegment(QPainter& p, const QColor& colour, int width, QPoint from, QPoint to)
{
    // Replacing the pixels, without smoothing: the pen as it always drew.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}

void DrawPenArrow(QPainter& p, PenKind kind, const QColor& colour, qreal width, QPointF tail, QPointF tip)
{
    const QLineF line(tail, tip);
    const qreal length = line.length();
    if (!(length > 0) || !(width > 0)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPointF along = (tip - tail) / length;
    const QPointF across(-along.y(), along.x());
    // A short arrow keeps the head's shape, smaller.
    const qreal head = std::min(kHeadLength * width, length);
    const qreal half = head * kHeadHalfWidth / kHeadLength;
    const QPointF base = tip - along * head;
    // The shaft ends well inside the head (which is never longer than the arrow), so
    // its round cap never shows past the head's edges.
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (kind == PenKind::DashedArrow) pen.setDashPattern({kDash, kGap});
    p.setPen(pen);
    p.drawLine(tail, tip - along * (head * 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, base + across * half, base - across * half});
    p.restore();
}

void DrawPenStroke(QPainter& p, const PenStroke& s)
{
    if (s.Points.empty()) return;
    if (s.Kind == PenKind::Freehand) {
        for (size_t i = 1; i < s.Points.size(); ++i) DrawPenSegment(p, s.Colour, s.Width, s.Points[i - 1], s.Points[i]);
        return;
    }
    if (s.Points.size() >= 2) DrawPenArrow(p, s.Kind, s.Colour, s.Width, s.Points.front(), s.Points.back());
}

QRect PenStrokeBounds(const PenStroke& s)
{
    if (s.Points.empty()) return QRect();
    int left = s.Points.front().x(), right = left, top = s.Points.front().y(), bottom = top;
    for (const QPoint& q : s.Points) {
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    // Half the width for the caps, the head's half width beside the tip, and a pixel
    // or two of smoothing.
    const qreal reach = s.Kind == PenKind::Freehand ? s.Width / 2.0 : kHeadHalfWidth * s.Width;
    const int margin = int(std::ceil(reach)) + 2;
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
}

} // namespace kel
