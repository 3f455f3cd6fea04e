/*
 * Paints the pen's feedback over the board in two independent pieces: the arrow being dragged,
 * mapped from picture pixels to the pitch as shown, and a chip with a sample stroke and its words.
 * The chip's place is worked out apart from its painting, and both use the same text and font, so
 * the words fit the box measured for them. Nothing is kept between calls.
 */
#include "window/PenOverlay.h"

#include "base/Fonts.h"
#include "board/Unit_Kelvaro.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace kel {

namespace {

constexpr int kMargin = 8;
constexpr int kHeight = 26;
constexpr int kSwatchWidth = 46;
const QColor kChip(24, 24, 24, 200);
const QColor kTurf(58, 128, 58); // the swatch shows the stroke as it looks on grass

QString chipText(const QColor& colour, PenKind kind)
{
    // The kind's word is the dump's too: translated only here, where it is shown.
    return PenColourName(colour) + QStringLiteral(" \u00b7 ") +
           QCoreApplication::translate("kel::PenStrokes", PenKindName(kind));
}

} // namespace

void PaintArrowInHand(QPainter& p, const TFrm_Kelvaro& b)
{
    const PenStroke* arrow = b.ArrowInHand();
    const PitchImage& pitch = *b.Img_Brd;
    // One point gives no direction to draw, and a null bitmap would put zero under both divisions
    // below.
    if (!arrow || arrow->Points.size() < 2 || pitch.Bitmap.isNull()) return;
    // Picture pixels to window pixels, as the pitch is shown: the arrow appears where
    // the release will draw it.
    const qreal sx = qreal(pitch.Width) / pitch.Bitmap.width();
    const qreal sy = qreal(pitch.Height) / pitch.Bitmap.height();
    // The half aims at a pixel's middle: at a scale of 2, pixel 10 covers 20 to 22 from the
    // pitch's left and maps to 21.
    auto shown = [&](QPoint q) { return QPointF(pitch.Left + (q.x() + 0.5) * sx, pitch.Top + (q.y() + 0.5) * sy); };
    p.save();
    p.setClipRect(QRect(pitch.Left, pitch.Top, pitch.Width, pitch.Height));
    // One width has to serve both directions, so it takes the mean scale: 2 across and 1 down turn
    // a width of 4 into 6.
    DrawPenArrow(p, arrow->Kind, arrow->Colour, arrow->Width * (sx + sy) / 2, shown(arrow->Points.front()),
                 shown(arrow->Points.back()));
    p.restore();
}

void PaintPenChip(QPainter& p, const QRect& r, const QColor& colour, PenKind kind)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kChip);
    p.drawRoundedRect(r, 7, 7);
    // A patch of turf with a short stroke of the pen on it.
    const QRectF swatch(r.left() + 5, r.top() + 5, kSwatchWidth, r.height() - 10);
    p.setBrush(kTurf);
    p.drawRoundedRect(swatch, 3, 3);
    const qreal y = swatch.center().y();
    const QPointF from(swatch.left() + 6, y), to(swatch.right() - 6, y);
    if (kind == PenKind::Freehand) {
        QPainterPath wave(from);
        const qreal step = (to.x() - from.x()) / 2;
        // The control points lie 7 above and 7 below the middle line, so each half of the stroke
        // is one S and stays inside the 16 high swatch.
        wave.cubicTo(from + QPointF(step / 2, -7), from + QPointF(step / 2, 7), from + QPointF(step, 0));
        wave.cubicTo(from + QPointF(step * 1.5, -7), from + QPointF(step * 1.5, 7), to);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(wave);
    } else {
        DrawPenArrow(p, kind, colour, 3, from, to);
    }
    p.setFont(SansSerifFont(8));
    p.setPen(Qt::white);
    p.drawText(QRect(int(swatch.right()) + 7, r.top(), r.right() - int(swatch.right()) - 7, r.height()),
               Qt::AlignVCenter | Qt::AlignLeft, chipText(colour, kind));
    p.restore();
}

QRect PenChipRect(const QColor& colour, PenKind kind, int above)
{
    const int textWidth = QFontMetrics(SansSerifFont(8)).horizontalAdvance(chipText(colour, kind));
    // These terms follow the painting's offsets: a text 80 wide gives a chip of 148, whose words
    // start 58 from its left.
    const int width = 5 + kSwatchWidth + 7 + textWidth + 10;
    return QRect(kMargin, above - kMargin - kHeight, width, kHeight);
}

QRect PenChipRect(const TFrm_Kelvaro& b)
{
    return PenChipRect(b.PenColour(), b.PenStrokeKind(), TFrm_Kelvaro::ClientHeight);
}

void PaintPenOverlay(QPainter& p, const TFrm_Kelvaro& b)
{
    PaintArrowInHand(p, b);
    if (b.PenMode == 1) PaintPenChip(p, PenChipRect(b), b.PenColour(), b.PenStrokeKind());
}

} // namespace kel
