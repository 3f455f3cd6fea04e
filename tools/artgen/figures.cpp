// Running figures seen from straight above: own players, enemies and both keepers.
//
// Each figure is drawn facing the top of the picture in a 100 x 100 design space
// centred on the origin, then turned clockwise by 45 degrees per direction block.
// A running stride is a pose (legs, arms) in -1..1; frames that repeat a drawing
// use exactly the same pose, so their pictures come out identical.
#include "art_parts.h"
#include "paint_util.h"

#include <QHash>
#include <QtMath>

#include <array>

namespace artgen {

namespace {

constexpr int kFigureSize = 128;

struct Kit {
    QColor shirt, shirtLight, shirtShade;
    QColor head, headLight;
    QColor outline;
    QColor skin;
    QColor legs;
    QColor shoe;
    bool keeper = false;
    QColor glove = QColor(250, 250, 250), gloveShade = QColor(196, 204, 214), gloveEdge = QColor(62, 70, 84);
};

// Poses are stored as integer steps so equal frames share one exact drawing.
struct Pose {
    int legs;   // steps of the stride; positive: left foot forward
    int arms;   // positive: right arm forward (keepers: arms swing independently)
    int steps;  // the full swing
};

const QColor kSkin(241, 196, 156);

Kit playerKit()
{
    Kit k;
    k.shirt = QColor(92, 178, 245);
    k.shirtLight = QColor(176, 222, 255);
    k.shirtShade = QColor(44, 120, 200);
    k.head = QColor(24, 40, 128);
    k.headLight = QColor(70, 96, 196);
    k.outline = QColor(10, 22, 62);
    k.skin = kSkin;
    k.legs = QColor(240, 244, 250);
    k.shoe = QColor(28, 30, 36);
    return k;
}

Kit enemyKit()
{
    Kit k;
    k.shirt = QColor(255, 146, 30);
    k.shirtLight = QColor(255, 204, 120);
    k.shirtShade = QColor(212, 96, 10);
    k.head = QColor(206, 30, 28);
    k.headLight = QColor(250, 92, 80);
    k.outline = QColor(70, 18, 6);
    k.skin = kSkin;
    k.legs = QColor(150, 20, 20);
    k.shoe = QColor(28, 24, 22);
    return k;
}

Kit keeperKit()
{
    Kit k;
    k.shirt = QColor(178, 194, 212);
    k.shirtLight = QColor(226, 234, 244);
    k.shirtShade = QColor(120, 140, 164);
    k.head = QColor(22, 22, 26);
    k.headLight = QColor(80, 82, 92);
    k.outline = QColor(26, 32, 44);
    k.skin = kSkin;
    k.legs = QColor(96, 112, 134);
    k.shoe = QColor(28, 30, 36);
    k.keeper = true;
    return k;
}

Kit enemyKeeperKit()
{
    Kit k;
    k.shirt = QColor(48, 54, 68);
    k.shirtLight = QColor(104, 112, 132);
    k.shirtShade = QColor(26, 30, 40);
    k.head = QColor(236, 184, 140);
    k.headLight = QColor(252, 222, 192);
    k.outline = QColor(12, 12, 16);
    k.skin = QColor(236, 184, 140);
    k.legs = QColor(30, 34, 44);
    k.shoe = QColor(20, 20, 24);
    k.keeper = true;
    return k;
}

// Outline width in design units: about 3 px at 128 px, still a dark rim at 17 px.
constexpr qreal kLine = 2.6;

QPen outlinePen(const Kit& k, qreal w = kLine)
{
    return QPen(k.outline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A limb segment: a thick round-capped line with an outline around it.
void limb(QPainter& p, const Kit& k, QPointF a, QPointF b, qreal width, const QColor& fill)
{
    p.setPen(QPen(k.outline, width + 2 * kLine, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// Gradient for a rounded part lit from the screen's upper left, whatever the
// figure's facing: `light` is that direction in the figure's own frame.
QRadialGradient litGradient(QPointF centre, qreal radius, QPointF light, const QColor& hi, const QColor& mid,
                            const QColor& lo)
{
    QRadialGradient g(centre, radius * 1.35, centre + light * radius * 0.55);
    g.setColorAt(0.0, hi);
    g.setColorAt(0.45, mid);
    g.setColorAt(1.0, lo);
    return g;
}

void shoe(QPainter& p, const Kit& k, QPointF c)
{
    p.setPen(outlinePen(k, kLine * 0.8));
    p.setBrush(k.shoe);
    p.drawEllipse(c, 5.2, 8.2);
    // A light stripe along the boot: it tells shoe from outline at mid sizes.
    p.setPen(QPen(QColor(235, 238, 242), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -4.5), c + QPointF(0, 3.5));
}

void glove(QPainter& p, const Kit& k, QPointF c, QPointF along, QPointF light)
{
    // Cuff in the kit's colour, then a big padded palm with a thumb.
    const QPointF side(-along.y(), along.x());
    p.setPen(QPen(k.gloveEdge, kLine * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(litGradient(c, 8, light, Qt::white, k.glove, k.gloveShade));
    p.drawEllipse(c + side * 5.6 - along * 1.5, 3.2, 3.2);   // thumb
    p.drawEllipse(c, 8.0, 8.0);
    p.setPen(QPen(k.gloveShade.darker(120), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) {
        const QPointF f = c + side * (i * 3.0) + along * 2.2;
        p.drawLine(f, f + along * 4.2);
    }
}

void drawFigure(QPainter& p, const Kit& k, const Pose& pose, qreal facingDeg)
{
    const qreal s = qreal(pose.legs) / pose.steps;
    const qreal a = qreal(pose.arms) / pose.steps;

    // The screen's upper-left light, seen from the figure's own frame.
    const qreal th = qDegreesToRadians(facingDeg);
    const QPointF lightScreen(-0.6, -0.8);
    const QPointF light(lightScreen.x() * std::cos(th) + lightScreen.y() * std::sin(th),
                        -lightScreen.x() * std::sin(th) + lightScreen.y() * std::cos(th));

    // Legs and shoes: the forward shoe shows in front of the body, the other behind.
    const qreal stride = k.keeper ? 20.0 : 25.0;
    for (int side : {-1, 1}) {
        const qreal fwd = (side < 0 ? s : -s) * stride;
        const QPointF hip(side * 8.0, 4.0);
        const QPointF foot(side * 9.5, 3.0 - fwd);
        limb(p, k, hip, foot, 8.0, k.legs);
        shoe(p, k, foot);
    }

    // Shoulders turn against the hips.
    const qreal twist = -a * (k.keeper ? 6.0 : 9.0);
    p.save();
    p.rotate(twist);

    if (!k.keeper) {
        // Arms bent at the elbow, hands carried in front, swinging opposite to the legs.
        for (int side : {-1, 1}) {
            const qreal fwd = (side > 0 ? a : -a);
            const QPointF shoulder(side * 20.0, 1.5);
            const QPointF elbow(side * 26.5, 5.5 - fwd * 6.0);
            const QPointF hand(side * (21.5 + qMax<qreal>(0, -fwd) * 4.0), -4.0 - fwd * (fwd > 0 ? 13.0 : 16.0));
            limb(p, k, elbow, hand, 6.4, k.skin);
            limb(p, k, shoulder, elbow, 8.6, k.shirt);
            p.setPen(outlinePen(k, kLine * 0.8));
            p.setBrush(k.skin);
            p.drawEllipse(hand, 4.3, 4.3);
        }
    } else {
        // Arms stretched out sideways and a little forward (ready to catch, and
        // it shows the facing), gloves open, swinging forward and back.
        for (int side : {-1, 1}) {
            const qreal tilt = qDegreesToRadians(26.0 + (side > 0 ? a : -a) * 20.0);
            const QPointF dir(side * std::cos(tilt), -std::sin(tilt));
            const QPointF shoulder(side * 16.0, 1.5);
            const QPointF elbow = shoulder + dir * 9.0 + QPointF(0, 1.0);
            const QPointF wrist = shoulder + dir * 17.0;
            limb(p, k, elbow, wrist, 6.6, k.shirt);
            limb(p, k, shoulder, elbow, 8.6, k.shirt);
            glove(p, k, wrist + dir * 4.5, dir, light);
        }
    }

    // Torso: a wide oval for the shoulders.
    const QPointF chest(0, 2.5);
    const qreal rx = k.keeper ? 19.5 : 22.0, ry = 11.5;
    p.setPen(outlinePen(k));
    p.setBrush(litGradient(chest, rx, light, k.shirtLight, k.shirt, k.shirtShade));
    p.drawEllipse(chest, rx, ry);
    // Collar at the front of the neck.
    p.setPen(QPen(k.shirtShade, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-9, -11.5, 18, 14), 200 * 16, 140 * 16);
    p.restore();

    // Head, set forward of the shoulders so the facing reads even at small sizes.
    // Ears and nose first, so only their outer part shows beside the head.
    const QPointF head(0, -2.5);
    const qreal hr = 10.5;
    p.setPen(outlinePen(k, kLine * 0.8));
    p.setBrush(k.skin);
    p.drawEllipse(head + QPointF(-hr + 0.6, 1.0), 2.8, 3.2);
    p.drawEllipse(head + QPointF(hr - 0.6, 1.0), 2.8, 3.2);
    p.setPen(outlinePen(k, kLine * 0.9));
    p.setBrush(k.skin.darker(k.skin == k.head ? 112 : 100));
    p.drawEllipse(head + QPointF(0, -hr - 1.6), 4.4, 5.0);
    p.setPen(outlinePen(k));
    p.setBrush(litGradient(head, hr, light, k.headLight, k.head, k.head.darker(150)));
    p.drawEllipse(head, hr, hr);
}

QImage renderFigure(const Kit& k, const Pose& pose, int block)
{
    QImage layer = transparentCanvas(kFigureSize, kFigureSize);
    {
        QPainter p(&layer);
        smooth(p);
        p.translate(kFigureSize / 2.0, kFigureSize / 2.0);
        const qreal scale = kFigureSize / 100.0 * (k.keeper ? 1.1 : 1.22);
        p.scale(scale, scale);
        p.rotate(45.0 * block);
        drawFigure(p, k, pose, 45.0 * block);
    }
    // A soft shadow towards the lower right gives the figure some lift off the grass.
    QImage out = softShadow(layer, QColor(0, 24, 0, 96), kFigureSize * 0.022, kFigureSize * 0.032, 2);
    QPainter p(&out);
    p.drawImage(0, 0, layer);
    return out;
}

// Pose of frame f (0..11) of a field player's stride: neutral, three steps out to
// one side and back, three to the other and back.
Pose playerPose(int f)
{
    static constexpr std::array<int, 12> swing{0, 1, 2, 3, 2, 1, 0, -1, -2, -3, -2, -1};
    return {swing[size_t(f)], swing[size_t(f)], 3};
}

// Pose of keeper drawing d (0..9). Drawings 6 and 10, 7 and 9 (counted from 1)
// repeat; the arms trail the legs on the way back from the first side.
Pose keeperPose(int d)
{
    static constexpr std::array<std::array<int, 2>, 10> poses{{
        {0, 0}, {2, 2}, {4, 4}, {6, 6}, {2, 4}, {-2, -2}, {-4, -4}, {-6, -6}, {-4, -4}, {-2, -2},
    }};
    return {poses[size_t(d)][0], poses[size_t(d)][1], 6};
}

void writeFamily(const QString& outDir, const QString& prefix, const Kit& kit, int perBlock,
                 Pose (*poseOf)(int))
{
    QHash<quint64, QImage> drawn;
    for (int block = 0; block < 8; ++block) {
        for (int f = 0; f < perBlock; ++f) {
            const Pose pose = poseOf(f);
            const quint64 key = (quint64(block) << 32) | (quint64(quint16(pose.legs)) << 16) | quint16(pose.arms);
            if (!drawn.contains(key)) drawn.insert(key, renderFigure(kit, pose, block));
            const QString name = prefix + QString::number(block * perBlock + f + 1);
            requireClearCorner(drawn[key], name);
            savePng(drawn[key], outDir, name);
        }
    }
}

} // namespace

void drawFigures(const QString& outDir)
{
    writeFamily(outDir, QStringLiteral("Img_Player_"), playerKit(), 12, playerPose);
    writeFamily(outDir, QStringLiteral("Img_Enemy_"), enemyKit(), 12, playerPose);
    writeFamily(outDir, QStringLiteral("Img_Keeper_"), keeperKit(), 10, keeperPose);
    writeFamily(outDir, QStringLiteral("Img_EKeeper_"), enemyKeeperKit(), 10, keeperPose);
}

} // namespace artgen
