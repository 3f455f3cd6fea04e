// The timeline's button icons: to the start, play, pause, to the end, the speed, the in
// and out marks and the loop. Each is drawn on a 20-unit grid at 1x (20 px) and 2x
// (40 px, as name@2x.png, which Qt picks for a high-density screen), in a dark glyph for
// light palettes and a light one for dark palettes. Shapes are filled paths snapped to
// whole units, so the 1x pictures stay crisp rather than blurred.
#include "art_parts.h"
#include "paint_util.h"

namespace artgen {

namespace {

constexpr int kUnits = 20;

using Glyph = void (*)(QPainter& p, const QColor& ink);

void triangle(QPainter& p, qreal left, qreal right, bool pointsRight)
{
    QPainterPath path;
    const qreal tip = pointsRight ? right : left, base = pointsRight ? left : right;
    path.moveTo(base, 4);
    path.lineTo(tip, 10);
    path.lineTo(base, 16);
    path.closeSubpath();
    p.drawPath(path);
}

void play(QPainter& p, const QColor&) { triangle(p, 6, 16, true); }

void pause(QPainter& p, const QColor&)
{
    p.drawRect(QRectF(5, 4, 3.5, 12));
    p.drawRect(QRectF(11.5, 4, 3.5, 12));
}

void toStart(QPainter& p, const QColor&)
{
    p.drawRect(QRectF(4, 4, 2.5, 12));
    triangle(p, 6.5, 16, false);
}

void toEnd(QPainter& p, const QColor&)
{
    triangle(p, 4, 13.5, true);
    p.drawRect(QRectF(13.5, 4, 2.5, 12));
}

// Two chevrons, as a player's fast forward.
void speed(QPainter& p, const QColor&)
{
    triangle(p, 2, 10, true);
    triangle(p, 10, 18, true);
}

// A bracket with the position's tick inside it; the out mark is its mirror.
void bracket(QPainter& p, bool in)
{
    p.save();
    if (!in) {
        p.translate(kUnits, 0);
        p.scale(-1, 1);
    }
    p.drawRect(QRectF(4, 3, 2.5, 14));
    p.drawRect(QRectF(4, 3, 5, 2.5));
    p.drawRect(QRectF(4, 14.5, 5, 2.5));
    p.drawRect(QRectF(11, 6, 2.5, 8));
    p.restore();
}

void markIn(QPainter& p, const QColor&) { bracket(p, true); }
void markOut(QPainter& p, const QColor&) { bracket(p, false); }

// A circle nearly closed, its arrow head at the gap.
void loop(QPainter& p, const QColor& ink)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(4, 4, 12, 12), 100 * 16, 290 * 16);
    p.restore();
    QPainterPath head;
    head.moveTo(8.2, 1.2);
    head.lineTo(12.6, 4.1);
    head.lineTo(8.2, 7.0);
    head.closeSubpath();
    p.drawPath(head);
}

// A figure: a round head over shoulders, its left edge at x.
QPainterPath figure(qreal x, qreal y)
{
    QPainterPath path;
    path.addEllipse(QRectF(x + 2.5, y, 5, 5));
    path.moveTo(x, y + 13);
    path.cubicTo(x, y + 7.5, x + 10, y + 7.5, x + 10, y + 13);
    path.closeSubpath();
    return path;
}

// Ghosts: a solid figure in front of the outline of another, where it really was.
void ghosts(QPainter& p, const QColor& ink)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.3));
    p.drawPath(figure(1.5, 2.5));
    p.restore();
    p.drawPath(figure(8.5, 5));
}

QImage glyphAt(Glyph glyph, int scale, const QColor& ink)
{
    QImage img = transparentCanvas(kUnits * scale, kUnits * scale);
    QPainter p(&img);
    smooth(p);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    glyph(p, ink);
    p.end();
    return img;
}

} // namespace

void drawTransportIcons(const QString& outDir)
{
    const struct {
        const char* name;
        Glyph glyph;
    } icons[] = {{"start", toStart}, {"play", play},      {"pause", pause},    {"end", toEnd},
                 {"speed", speed},   {"in", markIn},      {"out", markOut},    {"loop", loop},
                 {"ghosts", ghosts}};
    // The desktop's own text colours in its light and dark themes.
    const struct {
        const char* variant;
        QColor ink;
    } variants[] = {{"dark", QColor(46, 52, 54)}, {"light", QColor(238, 238, 236)}};
    for (const auto& icon : icons) {
        for (const auto& v : variants) {
            const QString name = QStringLiteral("Tl_%1_%2").arg(QLatin1String(icon.name), QLatin1String(v.variant));
            savePng(glyphAt(icon.glyph, 1, v.ink), outDir, name);
            savePng(glyphAt(icon.glyph, 2, v.ink), outDir, name + QStringLiteral("@2x"));
        }
    }
}

} // namespace artgen
