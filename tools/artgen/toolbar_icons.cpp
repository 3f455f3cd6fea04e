// The board window's toolbar icons: simple line drawings on a 24-unit grid, written at
// 24 px and 48 px (name@2x.png) so each size is drawn, not scaled. Lines are two units
// wide on whole units, so the straight ones fall on whole pixels and stay sharp. Each
// comes dark (for a light window colour) and light (for a dark one).
#include "art_parts.h"
#include "paint_util.h"

#include <QPainterPath>

#include <QtMath>

#include <cmath>
#include <functional>

namespace artgen {

namespace {

using Draw = std::function<void(QPainter&)>;

// Joins the points in the order given. With closed false the last point is not joined back to the
// first, which arrow heads and corner brackets rely on. An empty list gives an empty path.
QPainterPath polygon(std::initializer_list<QPointF> points, bool closed = true)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first) path.moveTo(p);
        else path.lineTo(p);
        first = false;
    }
    if (closed) path.closeSubpath();
    return path;
}

// The tip goes in the middle of the list, so the two barbs meet there in the pen's round join, and
// the open path draws no line from a to b.
void arrowHead(QPainter& p, QPointF tip, QPointF a, QPointF b)
{
    p.drawPath(polygon({a, tip, b}, false));
}

void pen(QPainter& p)
{
    p.drawPath(polygon({{4, 20}, {5, 15}, {16, 4}, {20, 8}, {9, 19}}));
    // Both ends lie on the long edges of the outline: x + y is 20 at (13, 7) as on the upper edge,
    // and 28 at (17, 11) as on the lower one. Move an edge and this line must move too.
    p.drawLine(QPointF(13, 7), QPointF(17, 11));
}

void palette(QPainter& p)
{
    QPainterPath rim;
    rim.moveTo(12, 3);
    rim.cubicTo(6, 3, 3, 8, 3, 12);
    rim.cubicTo(3, 17, 7, 21, 12, 21);
    rim.cubicTo(14, 21, 14, 19, 13, 18);
    rim.cubicTo(12, 16, 13, 15, 15, 15);
    rim.lineTo(17, 15);
    rim.cubicTo(19.5, 15, 21, 13.5, 21, 11);
    // Ends on the starting point (12, 3), so the rim is closed without closeSubpath.
    rim.cubicTo(21, 6.5, 17, 3, 12, 3);
    p.drawPath(rim);
    p.save();
    // The ink is read from the pen before the pen is switched off; a pen set from Qt::NoPen
    // reports black, which would lose the light variant.
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    for (const QPointF c : {QPointF(8, 11), QPointF(10.5, 7), QPointF(15, 7.5), QPointF(8.5, 15.5)})
        p.drawEllipse(c, 1.6, 1.6);
    p.restore();
}

void freehand(QPainter& p)
{
    QPainterPath s;
    s.moveTo(3, 16);
    s.cubicTo(6, 6, 9, 6, 11, 12);
    // The control points on either side of (11, 12) are both offset by (2, 6), so the two curves
    // meet without a kink.
    s.cubicTo(13, 18, 17, 18, 21, 8);
    p.drawPath(s);
}

void arrow(QPainter& p, bool dashed)
{
    QPen shaft = p.pen();
    // Dash lengths count in pen widths: at width 2 this is 3 units on and 4 off. The round caps
    // add a unit at each end of a dash, so about 5 show and 2 stay clear.
    if (dashed) shaft.setDashPattern({1.5, 2.0});
    p.save();
    p.setPen(shaft);
    p.drawLine(QPointF(4, 20), QPointF(18, 6));
    // Back to the solid pen, or the head would be dashed as well.
    p.restore();
    arrowHead(p, {19, 5}, {11, 5}, {19, 13});
}

void undo(QPainter& p)
{
    QPainterPath s;
    s.moveTo(5, 9);
    s.lineTo(14, 9);
    s.cubicTo(18, 9, 20, 11.5, 20, 14);
    s.cubicTo(20, 16.5, 18, 19, 14, 19);
    s.lineTo(9, 19);
    p.drawPath(s);
    arrowHead(p, {4, 9}, {9, 4}, {9, 14});
}

void eraser(QPainter& p)
{
    p.drawPath(polygon({{9, 20}, {3, 14}, {13, 4}, {21, 12}, {13, 20}}));
    p.drawLine(QPointF(8, 9), QPointF(16, 17));
    p.drawLine(QPointF(13, 20), QPointF(21, 20));
}

void camera(QPainter& p)
{
    p.drawPath(polygon({{3, 8}, {8, 8}, {10, 5}, {14, 5}, {16, 8}, {21, 8}, {21, 19}, {3, 19}}));
    p.drawEllipse(QPointF(12, 13.5), 3.5, 3.5);
}

void floppy(QPainter& p)
{
    p.drawPath(polygon({{4, 4}, {17, 4}, {20, 7}, {20, 20}, {4, 20}}));
    // Left open at the top, where the case's own edge at y = 4 closes it.
    p.drawPath(polygon({{8, 4}, {8, 9}, {15, 9}, {15, 4}}, false));
    p.drawRect(QRectF(7, 13, 10, 7));
}

void filmCamera(QPainter& p)
{
    p.drawRect(QRectF(3, 7, 12, 10));
    p.drawPath(polygon({{15, 11}, {21, 7}, {21, 17}, {15, 13}}));
}

void bars(QPainter& p)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(6, 5, 4, 14));
    p.drawRect(QRectF(14, 5, 4, 14));
    p.restore();
}

void replay(QPainter& p)
{
    // Round, back to the start: an open circle, its head where the arc ends, along it.
    QPainterPath s;
    const QRectF circle(5, 5, 14, 14);
    // Without this move arcTo would first draw a line from the path's origin to the arc. Angles
    // run anticlockwise from three o'clock: from 130 through 280 degrees to 410, that is 50,
    // leaving an 80 degree gap at the top.
    s.arcMoveTo(circle, 130);
    s.arcTo(circle, 130, 280);
    p.drawPath(s);
    const QPointF tip = s.pointAtPercent(1);
    const double a = qDegreesToRadians(s.angleAtPercent(1));
    const auto back = [&](double turn) {
        // The sine is negated because y grows downwards while path angles run anticlockwise. Each
        // barb trails 5.5 units behind the tip, turned 0.7 radians (about 40 degrees) to either
        // side of the arc's final direction.
        return tip - 5.5 * QPointF(std::cos(a + turn), -std::sin(a + turn));
    };
    arrowHead(p, tip, back(0.7), back(-0.7));
}

void carryOn(QPainter& p)
{
    p.drawPath(polygon({{5, 5}, {16, 12}, {5, 19}}));
    p.drawLine(QPointF(19, 5), QPointF(19, 19));
}

void twoTriangles(QPainter& p, bool forward)
{
    // Backward is forward seen in a mirror about the middle.
    const auto x = [forward](double v) { return forward ? v : 24 - v; };
    // Backward, x = 3 becomes 21 and 11 becomes 13, so the tip points left.
    p.drawPath(polygon({{x(3), 6}, {x(11), 12}, {x(3), 18}}));
    p.drawPath(polygon({{x(12), 6}, {x(20), 12}, {x(12), 18}}));
}

void fullScreen(QPainter& p)
{
    p.drawPath(polygon({{4, 9}, {4, 4}, {9, 4}}, false));
    p.drawPath(polygon({{15, 4}, {20, 4}, {20, 9}}, false));
    p.drawPath(polygon({{20, 15}, {20, 20}, {15, 20}}, false));
    p.drawPath(polygon({{9, 20}, {4, 20}, {4, 15}}, false));
}

void question(QPainter& p)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    QPainterPath s;
    s.moveTo(9, 9.5);
    s.cubicTo(9, 7.5, 10.5, 6.5, 12, 6.5);
    s.cubicTo(13.5, 6.5, 15, 7.5, 15, 9.5);
    s.cubicTo(15, 11.5, 12, 11.5, 12, 14);
    p.drawPath(s);
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 17.5), 1.4, 1.4);
    p.restore();
}

struct Icon {
    const char* name;
    Draw draw;
};

// Each drawing gets a fresh painter already scaled to the 24-unit grid, with a round-capped pen in
// the ink colour, and takes its colour from that pen.
QImage iconAt(const Draw& draw, int scale, const QColor& ink)
{
    QImage img = transparentCanvas(24 * scale, 24 * scale);
    QPainter p(&img);
    smooth(p);
    p.scale(scale, scale);
    // The width is in grid units, so it grows with the scale: 2 pixels at scale 1, 4 at scale 2.
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath fills open paths too, so a brush here would fill in the arrow heads and curves.
    p.setBrush(Qt::NoBrush);
    draw(p);
    return img;
}

} // namespace

void drawToolbarIcons(const QString& outDir)
{
    const Icon icons[] = {
        {"pen", pen},
        {"pen-colour", palette},
        {"kind-freehand", freehand},
        {"kind-arrow", [](QPainter& p) { arrow(p, false); }},
        {"kind-dashed", [](QPainter& p) { arrow(p, true); }},
        {"undo", undo},
        {"clear", eraser},
        {"picture", camera},
        {"save", floppy},
        {"video", filmCamera},
        {"pause", bars},
        {"replay", replay},
        {"carry-on", carryOn},
        {"slower", [](QPainter& p) { twoTriangles(p, false); }},
        {"faster", [](QPainter& p) { twoTriangles(p, true); }},
        {"full-screen", fullScreen},
        {"keys", question},
    };
    // Adwaita's dark and light greys: the desktop's own text colours.
    const struct {
        const char* name;
        QColor ink;
    } variants[] = {{"dark", QColor(0x2e, 0x34, 0x36)}, {"light", QColor(0xee, 0xee, 0xec)}};
    for (const Icon& icon : icons) {
        for (const auto& v : variants) {
            // For example "tool-undo-dark", and "tool-undo-dark@2x" for the double size. The
            // suffix must stay last in the name for Qt to pair the two.
            const QString base = QStringLiteral("tool-%1-%2").arg(icon.name, v.name);
            savePng(iconAt(icon.draw, 1, v.ink), outDir, base);
            savePng(iconAt(icon.draw, 2, v.ink), outDir, base + QStringLiteral("@2x"));
        }
    }
}

} // namespace artgen
