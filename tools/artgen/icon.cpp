// The program's icon: a tactics board seen from above (a green pitch with its halfway
// line and centre circle), a blue and a red player and a yellow pass between them.
// Drawn at every size it is shown at, so the small sizes get fewer, thicker lines
// instead of a blurred copy of the big one.
#include "art_parts.h"
#include "paint_util.h"

#include <QDir>

namespace artgen {

namespace {

QImage iconAt(int size)
{
    QImage img = transparentCanvas(size, size);
    QPainter p(&img);
    smooth(p);
    const qreal s = size / 256.0;
    const bool tiny = size < 32;
    const qreal line = qMax(1.0, (tiny ? 10.0 : 6.0) * s);

    // The board: a rounded square with a dark rim, so it reads on light and dark panels.
    const QRectF board(8 * s, 8 * s, 240 * s, 240 * s);
    const qreal radius = 36 * s;
    QLinearGradient grass(board.topLeft(), board.bottomLeft());
    grass.setColorAt(0, QColor(72, 170, 72));
    grass.setColorAt(1, QColor(34, 120, 46));
    p.setPen(QPen(QColor(18, 66, 28), qMax(1.0, 8 * s)));
    p.setBrush(grass);
    p.drawRoundedRect(board.adjusted(4 * s, 4 * s, -4 * s, -4 * s), radius, radius);

    // Mown stripes on the bigger sizes.
    if (!tiny) {
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(board.adjusted(8 * s, 8 * s, -8 * s, -8 * s), radius - 4 * s, radius - 4 * s);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 22));
        for (int i = 0; i < 6; i += 2) p.drawRect(QRectF(board.left() + i * 40 * s, board.top(), 40 * s, board.height()));
        p.restore();
    }

    // Pitch lines: the halfway line and the centre circle.
    const QColor chalk(245, 250, 240);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(chalk, line, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(128 * s, 26 * s), QPointF(128 * s, 230 * s));
    p.drawEllipse(QPointF(128 * s, 128 * s), 44 * s, 44 * s);

    // The pass: from the blue player to the red player's space, a yellow arrow.
    const QPointF from(70 * s, 178 * s), to(186 * s, 86 * s);
    drawArrow(p, from + (to - from) * 0.22, to - (to - from) * 0.2, QColor(255, 214, 40), QColor(90, 60, 0),
              (tiny ? 34 : 16) * s, (tiny ? 80 : 52) * s, (tiny ? 96 : 58) * s, tiny ? 0 : qMax(1.0, 3 * s));

    // The players: a blue and a red disc with a white rim.
    auto player = [&](QPointF c, const QColor& shirt) {
        p.setPen(QPen(Qt::white, qMax(1.0, (tiny ? 10 : 7) * s)));
        p.setBrush(shirt);
        p.drawEllipse(c, (tiny ? 40 : 30) * s, (tiny ? 40 : 30) * s);
    };
    player(from, QColor(30, 90, 220));
    player(to, QColor(220, 40, 40));
    p.end();
    return img;
}

} // namespace

void drawIcons(const QString& outDir)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "kelvaro-artgen: cannot create folder %s\n", qPrintable(dir));
            std::exit(1);
        }
        savePng(iconAt(size), dir, QStringLiteral("kelvaro"));
    }
}

} // namespace artgen
