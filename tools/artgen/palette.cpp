// The drill designer's palette: one picture per thing a coach can put on the
// pitch, at 48 pixels and at 96 for a 2x screen ("@2x", which Qt picks by itself).
//
// Each shows its thing on a small rounded tile of the pitch's grass: the white
// goal, lines and letters need the grass under them, and a green tile with a dark
// edge reads on a light desktop and on a dark one alike. The people and the
// equipment are the board's own pictures, read back from the generator's output.
#include "drill_art.h"
#include "paint_util.h"

#include <functional>

namespace artgen {

namespace {

// Designed on a 96-unit square; the 48-pixel picture is the same drawing at half scale.
constexpr qreal kDesign = 96;
const QRectF kTile(3, 3, 90, 90);
const QRectF kInside(11, 11, 74, 74);

QString gOutDir;

QImage sprite(const QString& name)
{
    QImage img(gOutDir + '/' + name + ".png");
    if (img.isNull()) {
        std::fprintf(stderr, "kelvaro-artgen: palette cannot read %s\n", qPrintable(name));
        std::exit(1);
    }
    return img;
}

// `img` as large as fits `box` with its shape kept, centred.
void drawFitted(QPainter& p, const QImage& img, const QRectF& box)
{
    const qreal k = qMin(box.width() / img.width(), box.height() / img.height());
    const QSizeF s(img.width() * k, img.height() * k);
    // Scaled beforehand, area-averaged as the board scales sprites: a painter's
    // bilinear scaling would drop the thin frame and net lines of a large picture.
    const qreal device = p.transform().m11();
    const QImage scaled = img.scaled((s * device).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QRectF(box.center() - QPointF(s.width(), s.height()) / 2, s), scaled);
}

void tile(QPainter& p)
{
    QPainterPath shape;
    shape.addRoundedRect(kTile, 15, 15);
    p.save();
    p.setClipPath(shape);
    p.fillRect(kTile, QColor(74, 160, 68));
    // Two mowing stripes, as on the pitch.
    for (qreal y = kTile.top() + 22.5; y < kTile.bottom(); y += 45) p.fillRect(QRectF(kTile.left(), y, kTile.width(), 22.5), QColor(62, 144, 58));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2.0));
    p.drawRoundedRect(kTile.adjusted(2.5, 2.5, -2.5, -2.5), 12.5, 12.5);
    p.setPen(QPen(QColor(16, 40, 14), 2.4));
    p.drawPath(shape);
}

// The pen's yellow, as a zone on the pitch shows it: see-through inside, solid edge.
const QColor kZone(255, 255, 0);

void zone(QPainter& p, bool ellipse)
{
    const QRectF r(17, 27, 62, 42);
    QColor fill = kZone;
    fill.setAlpha(96);
    p.setBrush(fill);
    p.setPen(QPen(kZone, 4.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (ellipse)
        p.drawEllipse(r.adjusted(-3, -3, 3, 3));
    else
        p.drawRect(r);
}

void line(QPainter& p, bool dashed)
{
    const QPointF a(21, 73), b(75, 23);
    QPen pen(Qt::white, 5.0, Qt::SolidLine, Qt::RoundCap);
    if (dashed) pen.setDashPattern({2.0, 1.8});
    p.setPen(pen);
    p.drawLine(a, b);
}

void text(QPainter& p)
{
    drawOutlinedText(p, QStringLiteral("Aa"), letteringFont(44), QPointF(48, 50), Qt::white, QColor(16, 40, 14), 4.0);
}

// A computer defender: the opponent's figure, the ball, and what it does with it.
void defender(QPainter& p, bool wins)
{
    const QColor rim(16, 40, 14);
    if (wins) {
        // Goes for the ball: an arrow from the defender onto it.
        drawFitted(p, sprite(QStringLiteral("Img_Enemy_49")), QRectF(8, 6, 62, 62));
        drawArrow(p, QPointF(50, 52), QPointF(68, 70), Qt::white, rim, 6, 13, 17, 2);
        drawFitted(p, sprite(QStringLiteral("Img_Ball_1")), QRectF(64, 64, 24, 24));
        return;
    }
    // Stands in the way: the ball's pass ends against a bar before the defender.
    drawFitted(p, sprite(QStringLiteral("Img_Enemy_49")), QRectF(28, 6, 62, 62));
    const QLineF pass(QPointF(22, 74), QPointF(45, 53));
    const QPointF n = (pass.normalVector().unitVector().p2() - pass.p1()) * 15;
    const QLineF bar(pass.p2() - n, pass.p2() + n);
    for (const auto& [colour, width] : {std::pair{rim, 9.0}, std::pair{QColor(Qt::white), 5.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pass);
        p.drawLine(bar);
    }
    drawFitted(p, sprite(QStringLiteral("Img_Ball_1")), QRectF(7, 66, 24, 24));
}

struct Item {
    const char* name;
    std::function<void(QPainter&)> draw;
};

std::function<void(QPainter&)> fitted(const char* picture, QRectF box = kInside)
{
    return [picture, box](QPainter& p) { drawFitted(p, sprite(QString::fromLatin1(picture)), box); };
}

const std::vector<Item>& items()
{
    const QRectF person(8, 8, 80, 80);
    static const std::vector<Item> all{
        {"Own", fitted("Img_Player_1", person)},
        {"Opponent", fitted("Img_Enemy_49", person)},
        {"Neutral", fitted("Img_Neutral_1", person)},
        {"DefenderWin", [](QPainter& p) { defender(p, true); }},
        {"DefenderBlock", [](QPainter& p) { defender(p, false); }},
        {"Keeper", fitted("Img_Keeper_1", person)},
        {"RivalKeeper", fitted("Img_EKeeper_41", person)},
        {"Ball", fitted("Img_Ball_1", QRectF(26, 26, 44, 44))},
        {"Cone", fitted("Img_Eq_Cone", QRectF(21, 21, 54, 54))},
        {"Pole", fitted("Img_Eq_Pole")},
        {"MiniGoal", fitted("Img_Eq_MiniGoal", QRectF(6, 12, 84, 72))},
        {"Flag", fitted("Img_Eq_Flag")},
        {"Mannequin", fitted("Img_Eq_Mannequin")},
        {"Ladder", fitted("Img_Eq_Ladder", QRectF(6, 11, 84, 74))},
        {"Hurdle", fitted("Img_Eq_Hurdle")},
        {"Ring", fitted("Img_Eq_Ring", QRectF(18, 18, 60, 60))},
        {"ZoneRect", [](QPainter& p) { zone(p, false); }},
        {"ZoneEllipse", [](QPainter& p) { zone(p, true); }},
        {"Line", [](QPainter& p) { line(p, false); }},
        {"LineDashed", [](QPainter& p) { line(p, true); }},
        {"Text", text},
    };
    return all;
}

} // namespace

void drawPalette(const QString& outDir)
{
    gOutDir = outDir;
    for (const Item& item : items()) {
        for (int size : {48, 96}) {
            QImage img = transparentCanvas(size, size);
            {
                QPainter p(&img);
                smooth(p);
                p.scale(size / kDesign, size / kDesign);
                tile(p);
                item.draw(p);
            }
            const QString name = QStringLiteral("Img_Pal_") + QString::fromLatin1(item.name);
            requireClearCorner(img, name);
            saveImage(img, outDir, name + (size == 96 ? "@2x.png" : ".png"), 0);
        }
    }
}

} // namespace artgen
