// The rolling ball and the cone marker.
#include "art_parts.h"
#include "paint_util.h"

#include <QtMath>

namespace artgen {

namespace {

// A four-pointed sparkle centred on the origin, tips at distance r.
QPainterPath sparkle(qreal r)
{
    QPainterPath path;
    const qreal k = r * 0.16;
    path.moveTo(0, -r);
    path.quadTo(k, -k, r, 0);
    path.quadTo(k, k, 0, r);
    path.quadTo(-k, k, -r, 0);
    path.quadTo(-k, -k, 0, -r);
    path.closeSubpath();
    return path;
}

// One ball frame: the glint sits on the ball's surface and travels along
// `axis` (a unit vector on screen) as the ball turns; `phase` runs from -90
// (just come round the back edge) to +90 degrees (about to go over the front).
QImage ballFrame(QPointF axis, qreal phaseDeg)
{
    constexpr int size = 64;
    // As big as the shadow leaves room for: the board shows the ball at 7 to 20 px.
    const QPointF c(31.0, 31.0);
    constexpr qreal r = 28.0;

    QImage layer = transparentCanvas(size, size);
    {
        QPainter p(&layer);
        smooth(p);
        QRadialGradient body(c, r * 1.05, c + QPointF(-r * 0.38, -r * 0.42));
        body.setColorAt(0.0, QColor(255, 250, 170));
        body.setColorAt(0.35, QColor(255, 224, 40));
        body.setColorAt(0.85, QColor(238, 180, 0));
        body.setColorAt(1.0, QColor(196, 138, 0));
        // A dark rim of about half a pixel at 7 px keeps the ball apart from
        // white lines and the white pitch.
        p.setPen(QPen(QColor(118, 70, 0), 4.4));
        p.setBrush(body);
        p.drawEllipse(c, r, r);

        // The glint, shrunk by the sphere's foreshortening near the rim.
        const qreal ph = qDegreesToRadians(phaseDeg);
        const QPointF at = c + axis * (r * 0.78 * std::sin(ph));
        const qreal scale = 0.45 + 0.55 * std::cos(ph);
        p.setPen(Qt::NoPen);
        QRadialGradient glow(at, 10 * scale);
        glow.setColorAt(0.0, QColor(255, 255, 255, 200));
        glow.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(at, 10 * scale, 10 * scale);
        p.translate(at);
        // Squash the sparkle along the direction of travel, as a mark on a sphere would be.
        const qreal angle = qRadiansToDegrees(std::atan2(axis.y(), axis.x()));
        p.rotate(angle);
        p.scale(0.55 + 0.45 * std::cos(ph), 1.0);
        p.rotate(-angle);
        p.setBrush(Qt::white);
        p.drawPath(sparkle(12.5 * scale));
    }
    QImage out = softShadow(layer, QColor(0, 24, 0, 90), 1.6, 2.2, 1);
    QPainter p(&out);
    p.drawImage(0, 0, layer);
    return out;
}

} // namespace

void drawBall(const QString& outDir)
{
    // Axes in picture order: up/down, up-right/down-left, right/left,
    // up-left/down-right. Played forward, each moves the glint in the first
    // of its two directions.
    const qreal d = M_SQRT1_2;
    const QPointF axes[4] = {{0, -1}, {d, -d}, {1, 0}, {-d, -d}};
    for (int axis = 0; axis < 4; ++axis) {
        for (int g = 0; g < 8; ++g) {
            const qreal phase = -90.0 + (g + 0.5) * 180.0 / 8.0;
            const QImage img = ballFrame(axes[axis], phase);
            const QString name = QStringLiteral("Img_Ball_%1").arg(axis * 8 + g + 1);
            requireClearCorner(img, name);
            savePng(img, outDir, name);
        }
    }
}

void drawCone(const QString& outDir)
{
    constexpr int size = 106;
    const QPointF c(size / 2.0, size / 2.0);
    QImage img = transparentCanvas(size, size);
    {
        QPainter p(&img);
        smooth(p);
        // Square base tile with rounded corners; the corners stay see-through.
        // The board shows the cone at 7 to 20 px: a strong red, a thick dark
        // edge and a wide white band keep tile, ring and centre apart there.
        const QRectF tile(6, 6, size - 12, size - 12);
        QLinearGradient base(tile.topLeft(), tile.bottomRight());
        base.setColorAt(0.0, QColor(246, 70, 50));
        base.setColorAt(1.0, QColor(190, 22, 14));
        p.setPen(QPen(QColor(84, 8, 4), 5.5));
        p.setBrush(base);
        p.drawRoundedRect(tile, 15, 15);

        // The cone body seen from above: a raised ring, lit from the upper left.
        QRadialGradient ring(c, 36, c + QPointF(-12, -14));
        ring.setColorAt(0.0, QColor(255, 150, 120));
        ring.setColorAt(0.55, QColor(226, 44, 30));
        ring.setColorAt(1.0, QColor(150, 14, 10));
        p.setPen(QPen(QColor(84, 8, 4), 4.0));
        p.setBrush(ring);
        p.drawEllipse(c, 36, 36);

        // A white reflective band round the top.
        p.setPen(QPen(QColor(252, 252, 252), 10.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 23, 23);
        p.setPen(QPen(QColor(84, 8, 4), 3.0));
        p.drawEllipse(c, 15.5, 15.5);

        // The open tip: the ground shows through the centre.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(c, 14.5, 14.5);
    }
    requireClearCorner(img, QStringLiteral("Img_Corn"));
    savePng(img, outDir, QStringLiteral("Img_Corn"));
}

} // namespace artgen
