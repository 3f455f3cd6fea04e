// Lettering pictures: the goal and miss banners and the menu's title.
#include "art_parts.h"
#include "paint_util.h"

namespace artgen {

namespace {

// Turns a word into a slanted outline, fits it to a box and paints it in layers, from the back to
// the front, for two banners and a title. The bounds of the fitted outline, not the box, place the
// streaks, gradients, gloss and swoosh, so those follow whatever size the word ends up with. Paint
// order matters: the shadow lies under the wide rim, the rim under the filled letters, and the
// gloss comes last, clipped to them. A finished picture goes through the corner check before it is
// saved.
constexpr qreal kSlant = 0.2;

// Speed streaks trailing to the left of the lettering.
void streaks(QPainter& p, const QRectF& letters, const QColor& colour, int count, qreal length)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // The divisor count + 1 keeps streaks off both ends: a count of 4 gives t = 0.2, 0.4, 0.6,
        // 0.8, which puts them at 0.308 to 0.692 of the letter height.
        const qreal t = (i + 1.0) / (count + 1.0);
        const qreal y = letters.top() + letters.height() * (0.18 + 0.64 * t);
        // Follows the lean of the letters, so upper streaks end further right. At a height of 100,
        // t = 0.2 gives 6 - 6 = 0 and t = 0.8 gives -6 - 6 = -12 from the left bound.
        const qreal x1 = letters.left() + letters.height() * kSlant * (0.5 - t) - 6;
        const qreal len = length * (i % 2 ? 0.7 : 1.0);
        const qreal th = 7 - 2 * (i % 2);
        QLinearGradient g(x1 - len, y, x1, y);
        QColor faded = colour;
        faded.setAlpha(0);
        g.setColorAt(0.0, faded);
        g.setColorAt(1.0, colour);
        p.setBrush(g);
        QPainterPath streak;
        streak.moveTo(x1 - len, y);
        streak.lineTo(x1, y - th);
        streak.quadTo(x1 + th, y, x1, y + th);
        streak.closeSubpath();
        p.drawPath(streak);
    }
    p.restore();
}

// Filled by position in drawBanners. Several neighbouring fields are colours, so a changed field
// order would still compile and paint the wrong parts.
struct BannerStyle {
    QColor fillTop, fillMid, fillBottom;
    QColor innerEdge;   // the outline close to the letters
    qreal innerWidth;
    QColor outerEdge;   // a second rim outside it, for contrast on any ground
    qreal outerWidth;
    QColor shadow;
    QColor streak;
};

QImage banner(int w, int h, const QString& text, const BannerStyle& st)
{
    QImage img = transparentCanvas(w, h);
    QPainter p(&img);
    smooth(p);

    // Half of a pen's width falls outside the path, hence the division. For the goal banner this
    // is 15 + 6 = 21, which leaves a box of 607 by 138 starting at x = 61.
    const qreal margin = st.outerWidth / 2 + 6;
    // Room on the left for the streaks and on the lower right for the shadow.
    const QRectF box(margin + 40, margin, w - 2 * margin - 48, h - 2 * margin - 6);
    const QPainterPath text0 = textPath(text, letteringFont(160), QPointF(0, 0), kSlant);
    const QPainterPath letters = fitPath(text0, box);
    const QRectF lr = letters.boundingRect();

    streaks(p, lr, st.streak, 4, 64);

    // Drop shadow of the whole outlined word.
    QPainterPathStroker stroker;
    stroker.setWidth(st.outerWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    // A stroke alone is only a band along the outline. Uniting it with the letters fills their
    // bodies, so the shadow has no gaps inside the strokes.
    const QPainterPath silhouette = stroker.createStroke(letters).united(letters);
    {
        QImage shade = transparentCanvas(w, h);
        QPainter sp(&shade);
        smooth(sp);
        sp.setPen(Qt::NoPen);
        sp.setBrush(Qt::black);
        sp.drawPath(silhouette);
        sp.end();
        p.drawImage(0, 0, softShadow(shade, st.shadow, 5, 7, 3));
    }

    // This pen must keep the width given to the stroker above, or rim and shadow part. Its inner
    // half is covered by the fill that follows.
    p.setPen(QPen(st.outerEdge, st.outerWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    QLinearGradient fill(0, lr.top(), 0, lr.bottom());
    fill.setColorAt(0.0, st.fillTop);
    fill.setColorAt(0.55, st.fillMid);
    fill.setColorAt(1.0, st.fillBottom);
    drawOutlinedText(p, letters, fill, st.innerEdge, st.innerWidth);

    // A glossy band over the upper half of the letters.
    p.save();
    p.setClipPath(letters);
    QLinearGradient gloss(0, lr.top(), 0, lr.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The band ends at the height where the gradient reaches alpha 0, so no edge shows across the
    // letters.
    p.drawRect(QRectF(lr.left(), lr.top(), lr.width(), lr.height() * 0.5));
    p.restore();
    p.end();
    return img;
}

} // namespace

void drawBanners(const QString& outDir)
{
    const BannerStyle goal{
        QColor(255, 255, 255), QColor(236, 246, 255), QColor(196, 222, 252),
        QColor(22, 72, 200), 18,
        QColor(8, 26, 92), 30,
        QColor(0, 10, 40, 150),
        QColor(40, 110, 230, 220),
    };
    QImage img = banner(697, 186, QStringLiteral("GOAL!!"), goal);
    requireClearCorner(img, QStringLiteral("Img_Msg_Goal"));
    savePng(img, outDir, QStringLiteral("Img_Msg_Goal"));

    const BannerStyle miss{
        QColor(255, 120, 96), QColor(232, 30, 22), QColor(168, 8, 8),
        QColor(84, 0, 0), 12,
        QColor(255, 255, 255), 26,
        QColor(40, 0, 0, 140),
        QColor(255, 255, 255, 210),
    };
    img = banner(697, 182, QStringLiteral("No Good!!"), miss);
    requireClearCorner(img, QStringLiteral("Img_Msg_NoGood"));
    savePng(img, outDir, QStringLiteral("Img_Msg_NoGood"));
}

void drawTitle(const QString& outDir)
{
    constexpr int w = 337, h = 95;
    QImage img = transparentCanvas(w, h);
    QPainter p(&img);
    smooth(p);

    // Leaves 8 px above and 22 px below the word. The swoosh dips about 15 px under the letters,
    // so it needs that lower strip.
    const QRectF box(22, 8, w - 44, h - 30);
    const QPainterPath letters = fitPath(textPath(QStringLiteral("Kelvaro"), letteringFont(120), {}, kSlant), box);
    const QRectF lr = letters.boundingRect();

    // A swoosh under the word, like a ball's path.
    QPainterPath swoosh;
    swoosh.moveTo(lr.left() - 8, lr.bottom() + 2);
    swoosh.cubicTo(lr.left() + lr.width() * 0.3, lr.bottom() + 22, lr.right() - lr.width() * 0.3,
                   lr.bottom() + 18, lr.right() + 14, lr.bottom() - 6);
    // The way back is shallower, with control points 6 and 8 px down instead of 22 and 18, so the
    // shape is a crescent with pointed ends.
    swoosh.cubicTo(lr.right() - lr.width() * 0.35, lr.bottom() + 6, lr.left() + lr.width() * 0.3,
                   lr.bottom() + 8, lr.left() - 8, lr.bottom() + 2);
    swoosh.closeSubpath();

    QPainterPathStroker stroker;
    // Equal to the width of the white rim pen further down; change both together.
    stroker.setWidth(12);
    stroker.setJoinStyle(Qt::RoundJoin);
    QImage shade = transparentCanvas(w, h);
    {
        QPainter sp(&shade);
        smooth(sp);
        sp.setPen(Qt::NoPen);
        sp.setBrush(Qt::black);
        sp.drawPath(stroker.createStroke(letters).united(letters).united(swoosh));
    }
    p.drawImage(0, 0, softShadow(shade, QColor(0, 0, 0, 170), 3, 4, 3));

    p.setPen(QPen(QColor(10, 30, 80), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient sg(lr.left(), 0, lr.right(), 0);
    // Only the fill fades in from the left; the dark outline is drawn at full strength all round.
    sg.setColorAt(0.0, QColor(255, 214, 40, 0));
    sg.setColorAt(0.5, QColor(255, 214, 40));
    sg.setColorAt(1.0, QColor(255, 240, 150));
    p.setBrush(sg);
    p.drawPath(swoosh);

    p.setPen(QPen(QColor(255, 255, 255), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    QLinearGradient fill(0, lr.top(), 0, lr.bottom());
    fill.setColorAt(0.0, QColor(60, 150, 255));
    fill.setColorAt(0.5, QColor(20, 84, 210));
    fill.setColorAt(1.0, QColor(10, 40, 130));
    drawOutlinedText(p, letters, fill, QColor(8, 24, 72), 5);
    p.save();
    p.setClipPath(letters);
    QLinearGradient gloss(0, lr.top(), 0, lr.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 140));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRect(QRectF(lr.left(), lr.top(), lr.width(), lr.height() * 0.5));
    p.restore();
    p.end();

    requireClearCorner(img, QStringLiteral("Img_Title"));
    savePng(img, outDir, QStringLiteral("Img_Title"));
}

} // namespace artgen
