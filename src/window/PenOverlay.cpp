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

QString chipText(const TFrm_Kelvaro& b)
{
    // The kind's word is the dump's too: translated only here, where it is shown.
    return PenColourName(b.PenColour()) + QStringLiteral(" \u00b7 ") +
           QCoreApplication::translate("kel::PenStrokes", PenKindName(b.PenStrokeKind()));
}

void paintArrowInHand(QPainter& p, const TFrm_Kelvaro& b)
{
    const PenStroke* arrow = b.ArrowInHand();
    const PitchImage& pitch = *b.Img_Brd;
    if (!arrow || arrow->Points.size() < 2 || pitch.Bitmap.isNull()) return;
    // Picture pixels to window pixels, as the pitch is shown: the arrow appears where
    // the release will draw it.
    const qreal sx = qreal(pitch.Width) / pitch.Bitmap.width();
    const qreal sy = qreal(pitch.Height) / pitch.Bitmap.height();
    auto shown = [&](QPoint q) { return QPointF(pitch.Left + (q.x() + 0.5) * sx, pitch.Top + (q.y() + 0.5) * sy); };
    p.save();
    p.setClipRect(QRect(pitch.Left, pitch.Top, pitch.Width, pitch.Height));
    DrawPenArrow(p, arrow->Kind, arrow->Colour, arrow->Width * (sx + sy) / 2, shown(arrow->Points.front()),
                 shown(arrow->Points.back()));
    p.restore();
}

void paintChip(QPainter& p, const TFrm_Kelvaro& b)
{
    const QRect r = PenChipRect(b);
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
    if (b.PenStrokeKind() == PenKind::Freehand) {
        QPainterPath wave(from);
        const qreal step = (to.x() - from.x()) / 2;
        wave.cubicTo(from + QPointF(step / 2, -7), from + QPointF(step / 2, 7), from + QPointF(step, 0));
        wave.cubicTo(from + QPointF(step * 1.5, -7), from + QPointF(step * 1.5, 7), to);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(b.PenColour(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(wave);
    } else {
        DrawPenArrow(p, b.PenStrokeKind(), b.PenColour(), 3, from, to);
    }
    p.setFont(SansSerifFont(8));
    p.setPen(Qt::white);
    p.drawText(QRect(int(swatch.right()) + 7, r.top(), r.right() - int(swatch.right()) - 7, r.height()),
               Qt::AlignVCenter | Qt::AlignLeft, chipText(b));
    p.restore();
}

} // namespace

QRect PenChipRect(const TFrm_Kelvaro& b)
{
    const int textWidth = QFontMetrics(SansSerifFont(8)).horizontalAdvance(chipText(b));
    const int width = 5 + kSwatchWidth + 7 + textWidth + 10;
    return QRect(kMargin, TFrm_Kelvaro::ClientHeight - kMargin - kHeight, width, kHeight);
}

void PaintPenOverlay(QPainter& p, const TFrm_Kelvaro& b)
{
    paintArrowInHand(p, b);
    if (b.PenMode == 1) paintChip(p, b);
}

} // namespace kel
