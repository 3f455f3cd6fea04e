// The main menu's "photograph": an evening match seen from the main stand, with
// the far stand, floodlights and a perspective pitch. Drawn at twice the menu's
// size so it stays crisp when the menu is shown on a dense screen.
#include "art_parts.h"
#include "paint_util.h"

#include <QPolygonF>
#include <QtMath>

#include <vector>

namespace artgen {

namespace {

constexpr int kW = 1260, kH = 842;

// A pinhole camera above the near touchline, looking across the pitch.
// World: x along the pitch (-52.5 .. 52.5 m), z across it (far touchline -34,
// near touchline +34), y up.
struct Camera {
    qreal cx = kW / 2.0;
    qreal horizon = 0.215 * kH;
    qreal focal = 860.0;
    qreal height = 22.0;
    qreal back = 66.0;   // distance from the camera to the halfway line's middle

    QPointF project(qreal x, qreal z, qreal y = 0) const
    {
        const qreal d = back - z;
        return {cx + focal * x / d, horizon + focal * (height - y) / d};
    }
};

QPolygonF groundQuad(const Camera& cam, qreal x0, qreal z0, qreal x1, qreal z1)
{
    return QPolygonF{cam.project(x0, z0), cam.project(x1, z0), cam.project(x1, z1), cam.project(x0, z1)};
}

// A ground line from (x0, z0) to (x1, z1), as a thin quad so that it narrows with distance.
void groundLine(QPainter& p, const Camera& cam, qreal x0, qreal z0, qreal x1, qreal z1, qreal width = 0.14)
{
    const QLineF l(x0, z0, x1, z1);
    const qreal len = l.length();
    if (len <= 0) return;
    const qreal nx = -(z1 - z0) / len * width / 2, nz = (x1 - x0) / len * width / 2;
    QPolygonF q{cam.project(x0 + nx, z0 + nz), cam.project(x1 + nx, z1 + nz), cam.project(x1 - nx, z1 - nz),
                cam.project(x0 - nx, z0 - nz)};
    p.drawPolygon(q);
}

void groundCircle(QPainter& p, const Camera& cam, qreal cx, qreal cz, qreal r, qreal fromDeg = 0,
                  qreal spanDeg = 360)
{
    const int steps = 96;
    for (int i = 0; i < steps; ++i) {
        const qreal a0 = qDegreesToRadians(fromDeg + spanDeg * i / steps);
        const qreal a1 = qDegreesToRadians(fromDeg + spanDeg * (i + 1) / steps);
        groundLine(p, cam, cx + r * std::cos(a0), cz + r * std::sin(a0), cx + r * std::cos(a1),
                   cz + r * std::sin(a1));
    }
}

void sky(QPainter& p)
{
    QLinearGradient g(0, 0, 0, kH * 0.32);
    g.setColorAt(0.0, QColor(8, 18, 52));
    g.setColorAt(0.55, QColor(30, 58, 118));
    g.setColorAt(0.85, QColor(92, 100, 150));
    g.setColorAt(1.0, QColor(196, 132, 110));
    p.fillRect(QRectF(0, 0, kW, kH * 0.32), g);
}

void farStand(QPainter& p, const Camera& cam, Rng& rng)
{
    // Stand body: from the advertising boards up to the roof.
    const qreal base = cam.project(0, -38).y();
    const qreal roofUnder = cam.project(0, -62, 21).y();
    const qreal roofTop = cam.project(0, -64, 27).y();

    QLinearGradient body(0, roofUnder, 0, base);
    body.setColorAt(0.0, QColor(22, 24, 34));
    body.setColorAt(1.0, QColor(44, 46, 58));
    p.fillRect(QRectF(0, roofUnder, kW, base - roofUnder), body);

    // The crowd: rows of small figures, each a shirt and a head, tinted by the lights.
    static const QColor shirts[] = {
        QColor(60, 140, 230), QColor(90, 180, 250), QColor(240, 240, 240), QColor(250, 140, 40),
        QColor(220, 40, 40),  QColor(40, 40, 48),   QColor(250, 210, 60),  QColor(120, 120, 130),
    };
    const qreal walkway = cam.project(0, -49, 8.5).y();
    for (qreal y = roofUnder + 6; y < base - 10; y += 5.2) {
        if (std::abs(y - walkway) < 6) continue;
        const qreal depthShade = 0.55 + 0.45 * (y - roofUnder) / (base - roofUnder);
        for (qreal x = -4 + rng.range(0, 4); x < kW + 4; x += rng.range(3.6, 5.6)) {
            if (rng.real() < 0.08) continue;   // empty seat
            QColor c = shirts[rng.below(8)];
            c = QColor::fromHsvF(c.hsvHueF() < 0 ? 0 : c.hsvHueF(), c.hsvSaturationF() * 0.8,
                                 qBound(0.0, c.valueF() * depthShade * rng.range(0.55, 0.9), 1.0));
            p.fillRect(QRectF(x, y + 1.5, 3.4, 3.8), c);
            p.fillRect(QRectF(x + 0.7, y, 2.0, 1.8), QColor(196, 150, 120).darker(int(130 / depthShade)));
        }
    }
    // Walkway between the tiers.
    p.fillRect(QRectF(0, walkway - 4, kW, 7), QColor(92, 94, 104));
    p.fillRect(QRectF(0, walkway + 3, kW, 2), QColor(30, 30, 38));

    // Roof: its underside and the front edge, with a row of lamps.
    QLinearGradient roof(0, roofTop, 0, roofUnder);
    roof.setColorAt(0.0, QColor(150, 156, 170));
    roof.setColorAt(0.3, QColor(70, 74, 88));
    roof.setColorAt(1.0, QColor(24, 26, 34));
    p.fillRect(QRectF(0, roofTop, kW, roofUnder - roofTop), roof);
    p.fillRect(QRectF(0, roofTop, kW, 3), QColor(210, 214, 224));
    for (qreal x = 18; x < kW; x += 46) {
        QRadialGradient lamp(QPointF(x, roofUnder - 5), 16);
        lamp.setColorAt(0.0, QColor(255, 255, 240, 255));
        lamp.setColorAt(0.25, QColor(255, 250, 220, 160));
        lamp.setColorAt(1.0, QColor(255, 250, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(QPointF(x, roofUnder - 5), 16, 16);
    }

    // Advertising boards along the far touchline.
    const qreal adTop = cam.project(0, -37.5, 1.0).y();
    const qreal adBottom = cam.project(0, -37.5, 0).y();
    static const QColor boards[] = {QColor(20, 90, 220), QColor(240, 240, 240), QColor(230, 60, 30),
                                    QColor(30, 170, 90), QColor(250, 200, 30)};
    int i = 0;
    for (qreal x = -30; x < kW; x += 150, ++i) {
        const QRectF r(x, adTop, 146, adBottom - adTop);
        p.fillRect(r, boards[i % 5]);
        p.fillRect(QRectF(x + 20, adTop + 4, 106, 3), QColor(255, 255, 255, 150));
    }
}

void floodlight(QPainter& p, QPointF lamp, qreal scale)
{
    // Mast.
    p.setPen(QPen(QColor(40, 44, 56), 5 * scale));
    p.drawLine(lamp + QPointF(0, 20 * scale), lamp + QPointF(0, 160 * scale));
    // Lamp panel: a grid of bright cells.
    const QRectF panel(lamp.x() - 34 * scale, lamp.y() - 14 * scale, 68 * scale, 30 * scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 38, 48));
    p.drawRect(panel.adjusted(-3, -3, 3, 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            p.fillRect(QRectF(panel.left() + c * 11.3 * scale + 1, panel.top() + r * 10 * scale + 1,
                              9 * scale, 8 * scale),
                       QColor(255, 252, 236));
    // Glow.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient glow(lamp, 190 * scale);
    glow.setColorAt(0.0, QColor(255, 250, 225, 200));
    glow.setColorAt(0.2, QColor(255, 240, 200, 70));
    glow.setColorAt(1.0, QColor(255, 240, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(lamp, 190 * scale, 190 * scale);
    // Star-shaped flare.
    for (int k = 0; k < 2; ++k) {
        QLinearGradient ray(lamp.x() - 260 * scale, 0, lamp.x() + 260 * scale, 0);
        ray.setColorAt(0.0, QColor(255, 250, 230, 0));
        ray.setColorAt(0.5, QColor(255, 250, 230, 90));
        ray.setColorAt(1.0, QColor(255, 250, 230, 0));
        p.save();
        p.translate(lamp);
        p.rotate(k == 0 ? 0 : 90);
        p.translate(-lamp);
        p.setBrush(ray);
        p.drawRect(QRectF(lamp.x() - 260 * scale, lamp.y() - 1.5 * scale, 520 * scale, 3 * scale));
        p.restore();
    }
    p.restore();
}

void pitchSurface(QPainter& p, const Camera& cam)
{
    // Grass beyond the lines, then mowing stripes across the pitch.
    const QPolygonF whole = groundQuad(cam, -140, -37.5, 140, 48);
    QLinearGradient g(0, whole.boundingRect().top(), 0, kH);
    g.setColorAt(0.0, QColor(44, 112, 48));
    g.setColorAt(1.0, QColor(58, 136, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(whole);
    // Near edge of the view: the ground below the camera's feet.
    p.fillRect(QRectF(0, cam.project(0, 48).y() - 1, kW, kH), QColor(58, 136, 54));

    for (int k = -12; k < 12; ++k) {
        if (k % 2 == 0) continue;
        const qreal x0 = k * 6.0 - 3.0;
        p.setBrush(QColor(255, 255, 255, 18));
        p.drawPolygon(groundQuad(cam, x0, -37.5, x0 + 6.0, 48));
    }

    // Pools of floodlight on the grass.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (qreal x : {-30.0, 30.0}) {
        const QPointF c = cam.project(x, -8);
        // An elliptic pool: a round gradient squashed with the painter.
        p.save();
        p.translate(c);
        p.scale(1.0, 0.42);
        QRadialGradient pool(QPointF(0, 0), 380);
        pool.setColorAt(0.0, QColor(40, 50, 30, 60));
        pool.setColorAt(1.0, QColor(40, 50, 30, 0));
        p.setBrush(pool);
        p.drawEllipse(QPointF(0, 0), 380, 380);
        p.restore();
    }
    p.restore();

    // Markings.
    p.setBrush(QColor(238, 242, 236));
    const qreal L = 52.5, Wd = 34.0;
    groundLine(p, cam, -L, -Wd, L, -Wd);
    groundLine(p, cam, -L, Wd, L, Wd);
    groundLine(p, cam, -L, -Wd, -L, Wd);
    groundLine(p, cam, L, -Wd, L, Wd);
    groundLine(p, cam, 0, -Wd, 0, Wd);
    groundCircle(p, cam, 0, 0, 9.15);
    for (int side : {-1, 1}) {
        const qreal gl = side * L;
        groundLine(p, cam, gl, -20.16, gl - side * 16.5, -20.16);
        groundLine(p, cam, gl - side * 16.5, -20.16, gl - side * 16.5, 20.16);
        groundLine(p, cam, gl - side * 16.5, 20.16, gl, 20.16);
        groundLine(p, cam, gl, -9.16, gl - side * 5.5, -9.16);
        groundLine(p, cam, gl - side * 5.5, -9.16, gl - side * 5.5, 9.16);
        groundLine(p, cam, gl - side * 5.5, 9.16, gl, 9.16);
        // Arc of the penalty area: the part beyond its line.
        const qreal a = qRadiansToDegrees(std::acos(5.5 / 9.15));
        groundCircle(p, cam, gl - side * 11.0, 0, 9.15, side < 0 ? -a : 180 - a, 2 * a);
    }
    const QPointF spot = cam.project(0, 0);
    p.drawEllipse(spot, 5, 2.2);
}

// A small player on the pitch: shadow, legs, shirt and head, scaled by distance.
void tinyPlayer(QPainter& p, const Camera& cam, qreal x, qreal z, const QColor& shirt, const QColor& shorts)
{
    const QPointF foot = cam.project(x, z);
    const qreal h = cam.project(x, z).y() - cam.project(x, z, 1.8).y();
    const qreal w = h * 0.30;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 0, 90));
    p.drawEllipse(QPointF(foot.x() + h * 0.25, foot.y()), h * 0.32, h * 0.06);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(foot.x() - w * 0.36, foot.y() - h * 0.46, w * 0.26, h * 0.46));
    p.drawRect(QRectF(foot.x() + w * 0.1, foot.y() - h * 0.46, w * 0.26, h * 0.46));
    p.setBrush(shorts);
    p.drawRect(QRectF(foot.x() - w * 0.45, foot.y() - h * 0.58, w * 0.9, h * 0.16));
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(foot.x() - w / 2, foot.y() - h * 0.86, w, h * 0.32), w * 0.2, w * 0.2);
    p.setBrush(QColor(220, 170, 130));
    p.drawEllipse(QPointF(foot.x(), foot.y() - h * 0.92), w * 0.24, w * 0.24);
}

void photoFinish(QImage& img, Rng& rng)
{
    // Film grain and a soft vignette.
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const qreal dy = (y - img.height() / 2.0) / (img.height() / 2.0);
        for (int x = 0; x < img.width(); ++x) {
            const qreal dx = (x - img.width() / 2.0) / (img.width() / 2.0);
            const qreal vig = 1.0 - 0.28 * qMin(1.0, (dx * dx + dy * dy) * 0.6);
            const int n = int(rng.range(-7, 7));
            auto ch = [&](int v) { return qBound(0, int(v * vig) + n, 255); };
            line[x] = qRgb(ch(qRed(line[x])), ch(qGreen(line[x])), ch(qBlue(line[x])));
        }
    }
}

} // namespace

void drawMenuPhoto(const QString& outDir)
{
    Rng rng(20240611u);
    Camera cam;
    QImage img = opaqueCanvas(kW, kH, Qt::black);
    {
        QPainter p(&img);
        smooth(p);
        sky(p);
        // Floodlight masts behind the stand.
        floodlight(p, QPointF(kW * 0.07, kH * 0.085), 1.0);
        floodlight(p, QPointF(kW * 0.93, kH * 0.085), 1.0);
        farStand(p, cam, rng);
        pitchSurface(p, cam);

        const QColor blue(80, 170, 245), navy(20, 40, 110), orange(255, 140, 30), red(190, 30, 24);
        tinyPlayer(p, cam, -18, -14, blue, navy);
        tinyPlayer(p, cam, -7, 6, blue, navy);
        tinyPlayer(p, cam, 4, -20, orange, red);
        tinyPlayer(p, cam, 13, 2, orange, red);
        tinyPlayer(p, cam, 24, -6, blue, navy);
        tinyPlayer(p, cam, 33, 12, orange, red);
        tinyPlayer(p, cam, -31, 16, orange, red);
        // The ball near the centre spot.
        const QPointF ball = cam.project(-3, 2, 0.11);
        p.setPen(QPen(QColor(150, 100, 0), 1.2));
        p.setBrush(QColor(255, 220, 40));
        p.drawEllipse(ball, 2.6, 2.6);

        // Evening haze over the far side.
        QLinearGradient haze(0, kH * 0.18, 0, kH * 0.55);
        haze.setColorAt(0.0, QColor(255, 230, 200, 0));
        haze.setColorAt(0.5, QColor(255, 230, 200, 26));
        haze.setColorAt(1.0, QColor(255, 230, 200, 0));
        p.fillRect(QRectF(0, 0, kW, kH), haze);
    }
    photoFinish(img, rng);
    saveImage(img, outDir, QStringLiteral("Img_Main.jpg"), 90);
}

} // namespace artgen
