#pragma once
// The pen's strokes as data: what was drawn, in which colour and kind, so that the
// pitch copy can be drawn again without any of them (undo) and an arrow can be shown
// while it is dragged.
#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace kel {

enum class PenKind { Freehand, Arrow, DashedArrow };

struct PenStroke {
    PenKind Kind = PenKind::Freehand;
    QColor Colour;
    int Width = 6;
    // Pitch-picture pixels: the chain of a freehand stroke, or an arrow's tail and tip.
    std::vector<QPoint> Points;
};

// The board's opening pen.
inline constexpr int PenWidth = 6;
// The colours F5 steps through, the opening purple first.
const std::array<QColor, 6>& PenColours();
QColor NextPenColour(const QColor& c);
// "purple", "red", ..., or the colour's #rrggbb when it is none of them; as shown,
// through the translator.
QString PenColourName(const QColor& c);
PenKind NextPenKind(PenKind k);
// "freehand", "arrow", "dashed arrow": the dump's word, untranslated; where it is shown,
// QCoreApplication::translate("kel::PenStrokes", PenKindName(k)).
const char* PenKindName(PenKind k);

// One freehand segment, exactly as the pen has always laid it down.
void DrawPenSegment(QPainter& p, const QColor& colour, int width, QPoint from, QPoint to);
// A straight or dashed arrow from tail to tip, the head's point at the tip. The head
// and the dashes are measured in stroke widths, so they look alike at any size;
// width is in the painter's units.
void DrawPenArrow(QPainter& p, PenKind kind, const QColor& colour, qreal width, QPointF tail, QPointF tip);
// A whole stroke.
void DrawPenStroke(QPainter& p, const PenStroke& s);
// Every pixel a stroke may touch.
QRect PenStrokeBounds(const PenStroke& s);

} // namespace kel
