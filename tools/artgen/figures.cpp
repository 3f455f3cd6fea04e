// Running figures seen from straight above: own players, enemies and both keepers.
//
// The board shows these pictures at 15 to 45 pixels, so the drawing is made for
// that size first: a compact figure that fills most of its square, one thick dark
// rim round the whole silhouette that still shows after down-scaling, flat strong
// team colours, a big head set forward with a clear nose, and shoes and hands that
// swing far enough to read as running.
//
// Each figure is drawn facing the top of the picture in a 100 x 100 design space
// centred on the origin, then turned clockwise by 45 degrees per direction block.
// Everything stays inside the octagon that fits the square at every such turn.
// A running stride is a pose (legs, arms) in -1..1; frames that repeat a drawing
// use exactly the same pose, so their pictures come out identical.
#include "art_parts.h"
#include "paint_util.h"

#include <QHash>
#include <QtMath>

#include <array>
#include <vector>

namespace artgen {

namespace {

constexpr int kFigureSize = 128;

struct Kit {
    QColor shirt, shirtLight, shirtShade;
    QColor sleeve;   // invalid: the shirt's colour (a bib leaves the undershirt's sleeves showing)
    QColor head, headLight;
    QColor outline;
    QColor skin;
    QColor legs;
    QColor shoe, shoeStripe;
    bool keeper = false;
    QColor glove = QColor(255, 255, 255), gloveShade = QColor(200, 208, 220);
};

// Poses are stored as integer steps so equal frames share one exact drawing.
struct Pose {
    int legs;   // steps of the stride; positive: left foot forward
    int arms;   // positive: right arm forward (keepers: arms swing independently)
    int steps;  // the full swing
};

const QColor kSkin(244, 198, 156);

Kit playerKit()
{
    Kit k;
    k.shirt = QColor(64, 164, 250);
    k.shirtLight = QColor(156, 212, 255);
    k.shirtShade = QColor(28, 112, 210);
    k.head = QColor(22, 38, 150);
    k.headLight = QColor(80, 110, 220);
    k.outline = QColor(8, 16, 52);
    k.skin = kSkin;
    k.legs = QColor(236, 242, 250);
    k.shoe = QColor(246, 248, 252);
    k.shoeStripe = QColor(22, 38, 150);
    return k;
}

Kit enemyKit()
{
    Kit k;
    k.shirt = QColor(255, 138, 18);
    k.shirtLight = QColor(255, 196, 110);
    k.shirtShade = QColor(214, 88, 4);
    k.head = QColor(214, 26, 24);
    k.headLight = QColor(255, 96, 82);
    k.outline = QColor(58, 12, 4);
    k.skin = kSkin;
    k.legs = QColor(160, 18, 18);
    k.shoe = QColor(246, 248, 252);
    k.shoeStripe = QColor(214, 26, 24);
    return k;
}

// Neutrals wear a yellow bib: a colour of neither team, that stays clear of the
// green grass and, with its dark rim, of the white pitch; dark hair and shorts keep
// the head and legs apart from the ball's yellow.
Kit neutralKit()
{
    Kit k;
    k.shirt = QColor(255, 214, 0);
    k.shirtLight = QColor(255, 244, 140);
    k.shirtShade = QColor(214, 158, 0);
    k.sleeve = QColor(236, 240, 246);
    k.head = QColor(66, 40, 18);
    k.headLight = QColor(138, 94, 52);
    k.outline = QColor(46, 30, 0);
    k.skin = kSkin;
    k.legs = QColor(38, 40, 48);
    k.shoe = QColor(246, 248, 252);
    k.shoeStripe = QColor(38, 40, 48);
    return k;
}

Kit keeperKit()
{
    Kit k;
    k.shirt = QColor(184, 196, 212);
    k.shirtLight = QColor(228, 234, 242);
    k.shirtShade = QColor(126, 142, 164);
    k.head = QColor(20, 20, 24);
    k.headLight = QColor(92, 94, 104);
    k.outline = QColor(18, 22, 32);
    k.skin = kSkin;
    k.legs = QColor(88, 102, 124);
    k.shoe = QColor(246, 248, 252);
    k.shoeStripe = QColor(20, 20, 24);
    k.keeper = true;
    return k;
}

Kit enemyKeeperKit()
{
    Kit k;
    k.shirt = QColor(50, 56, 72);
    k.shirtLight = QColor(112, 120, 142);
    k.shirtShade = QColor(26, 30, 40);
    k.head = QColor(238, 186, 140);
    k.headLight = QColor(255, 226, 196);
    k.outline = QColor(8, 8, 12);
    k.skin = QColor(238, 186, 140);
    k.legs = QColor(30, 34, 44);
    k.shoe = QColor(246, 248, 252);
    k.shoeStripe = QColor(50, 56, 72);
    k.keeper = true;
    return k;
}

// The rim round the whole silhouette, in design units on each side: about 5 px
// at 128 px, so a figure scaled to 17 px keeps a dark edge of most of a pixel.
constexpr qreal kRim = 4.5;
// The thin lines between parts inside the silhouette.
constexpr qreal kInner = 1.7;

// One filled shape of the figure.
struct Part {
    QPainterPath path;
    QBrush fill;
    qreal line = kInner;
    QPainterPath detail;  // drawn over the part, hidden with it by later parts
    QPen detailPen;
    QBrush detailFill;
};

// A figure is a list of parts painted in order. The silhouette is painted first,
// every part widened by the rim in the outline colour, so the rim surrounds the
// union of the parts and never cuts across the figure.
class Figure {
public:
    explicit Figure(const QColor& outline) : outline_(outline) {}

    void add(const QPainterPath& path, const QBrush& fill, qreal line = kInner) { parts_.push_back({path, fill, line, {}, {}, {}}); }

    // A mark drawn on the part added last.
    void detail(const QPainterPath& path, const QPen& pen, const QBrush& fill = Qt::NoBrush)
    {
        parts_.back().detail = path;
        parts_.back().detailPen = pen;
        parts_.back().detailFill = fill;
    }

    void ellipse(QPointF c, qreal rx, qreal ry, const QBrush& fill, qreal line = kInner)
    {
        QPainterPath path;
        path.addEllipse(c, rx, ry);
        add(path, fill, line);
    }

    // A limb: a round-capped band from a to b.
    void limb(QPointF a, QPointF b, qreal width, const QBrush& fill)
    {
        QPainterPath line;
        line.moveTo(a);
        line.lineTo(b);
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        add(stroker.createStroke(line).simplified(), fill);
    }

    void paint(QPainter& p) const
    {
        p.setPen(QPen(outline_, 2 * kRim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(outline_);
        for (const Part& part : parts_) p.drawPath(part.path);
        for (const Part& part : parts_) {
            p.setPen(part.line > 0 ? QPen(outline_, part.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
            p.setBrush(part.fill);
            p.drawPath(part.path);
            if (!part.detail.isEmpty()) {
                p.setPen(part.detailPen);
                p.setBrush(part.detailFill);
                p.drawPath(part.detail);
            }
        }
    }

private:
    QColor outline_;
    std::vector<Part> parts_;
};

// Gradient for a rounded part lit from the screen's upper left, whatever the
// figure's facing: `light` is that direction in the figure's own frame. The
// middle tone covers most of the part, so at small sizes it reads as one flat
// strong colour.
QBrush litGradient(QPointF centre, qreal radius, QPointF light, const QColor& hi, const QColor& mid, const QColor& lo)
{
    QRadialGradient g(centre, radius * 1.3, centre + light * radius * 0.5);
    g.setColorAt(0.0, hi);
    g.setColorAt(0.4, mid);
    g.setColorAt(0.8, mid);
    g.setColorAt(1.0, lo);
    return g;
}

QPointF lerp(QPointF a, QPointF b, qreal t) { return a + (b - a) * t; }

// A point of a swing: `back` at -1, `mid` at 0, `front` at +1.
QPointF swingPoint(QPointF back, QPointF mid, QPointF front, qreal t)
{
    return t >= 0 ? lerp(mid, front, t) : lerp(mid, back, -t);
}

// A light boot with a toe cap in the team's colour: light, so that it stands
// out from the dark rim; the cap shows which end is the toe.
void addShoe(Figure& fig, const Kit& k, QPointF c)
{
    QPainterPath boot;
    boot.addEllipse(c, 6.8, 10.0);
    fig.add(boot, k.shoe);
    QPainterPath front;
    front.addRect(QRectF(c.x() - 8, c.y() - 11, 16, 8.5));
    fig.detail(boot.intersected(front), Qt::NoPen, k.shoeStripe);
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

    Figure fig(k.outline);

    // Legs and shoes: the forward shoe shows in front of the chest beside the
    // head, the back one behind the shoulders. The forward foot reaches further
    // than the back one, which keeps the picture compact.
    const qreal reachFront = k.keeper ? 32.0 : 38.0, reachBack = k.keeper ? 20.0 : 23.0;
    const qreal footX = k.keeper ? 16.0 : 15.0;
    for (int side : {-1, 1}) {
        const qreal fwd = side < 0 ? s : -s;
        const QPointF hip(side * 10.0, 14.0);
        const QPointF foot(side * footX, 8.0 - fwd * (fwd > 0 ? reachFront : reachBack));
        fig.limb(hip, foot, 10.0, k.legs);
        addShoe(fig, k, foot);
    }

    // Shoulders turn against the hips: the upper body is drawn turned.
    const qreal twist = -a * (k.keeper ? 5.0 : 11.0);
    QTransform upper;
    upper.rotate(twist);

    const QPointF chest(0, 7.0);
    const qreal rx = 33.0, ry = 22.0;

    if (!k.keeper) {
        // Arms bent at the elbow, hands carried in front, swinging opposite to the legs.
        for (int i = 0; i < 2; ++i) {
            const int side = i == 0 ? -1 : 1;
            const qreal fwd = side > 0 ? a : -a;
            const QPointF shoulder(side * 28.0, 4.0);
            const QPointF elbow = swingPoint({side * 33.0, 13.0}, {side * 35.0, 10.0}, {side * 33.0, -2.0}, fwd);
            const QPointF hand = swingPoint({side * 28.0, 18.0}, {side * 34.0, -6.0}, {side * 25.0, -24.0}, fwd);
            fig.limb(upper.map(elbow), upper.map(hand), 9.0, k.skin);
            fig.limb(upper.map(shoulder), upper.map(elbow), 12.0, k.sleeve.isValid() ? k.sleeve : k.shirt);
            fig.ellipse(upper.map(hand), 6.0, 6.0, k.skin);
        }
    } else {
        // Arms stretched out sideways and forward, ready to catch (it also shows
        // the facing), gloves open, swinging forward and back.
        for (int i = 0; i < 2; ++i) {
            const int side = i == 0 ? -1 : 1;
            const qreal tilt = qDegreesToRadians(58.0 + (side > 0 ? a : -a) * 10.0);
            const QPointF dir(side * std::cos(tilt), -std::sin(tilt));
            const QPointF shoulder(side * 19.5, 2.0);
            const QPointF wrist = shoulder + dir * 12.0;
            fig.limb(upper.map(shoulder), upper.map(wrist), 11.0, k.shirt);
            const QPointF hand = upper.map(wrist + dir * 5.0);
            const QPointF along = upper.map(dir) - upper.map(QPointF(0, 0));
            const QPointF across(-along.y(), along.x());
            QPainterPath palm, thumb, fingers;
            palm.addEllipse(hand, 9.5, 9.5);
            thumb.addEllipse(hand - across * side * 8.5 - along * 2.0, 3.8, 3.8);
            for (int f = -1; f <= 1; ++f) {
                const QPointF at = hand + across * (f * 3.2) + along * 2.0;
                fingers.moveTo(at);
                fingers.lineTo(at + along * 4.5);
            }
            fig.add(palm.united(thumb), litGradient(hand, 9.5, light, Qt::white, k.glove, k.gloveShade));
            fig.detail(fingers, QPen(k.gloveShade.darker(125), 1.4, Qt::SolidLine, Qt::RoundCap));
        }
    }

    // Torso: a full oval for the shoulders and back.
    QPainterPath torso;
    torso.addEllipse(chest, rx, ry);
    fig.add(upper.map(torso), litGradient(upper.map(chest), rx, light, k.shirtLight, k.shirt, k.shirtShade));

    // Head, set forward of the shoulders so the facing reads even at small
    // sizes; the nose in front, the ears beside it.
    const QPointF head(0, -8.0);
    const qreal hr = k.keeper ? 17.0 : 18.0;
    fig.ellipse(head + QPointF(-hr + 0.5, 2.0), 3.4, 4.2, k.skin);
    fig.ellipse(head + QPointF(hr - 0.5, 2.0), 3.4, 4.2, k.skin);
    fig.ellipse(head + QPointF(0, -hr - 1.5), 6.5, 8.0, k.skin.darker(k.skin == k.head ? 115 : 100));
    fig.ellipse(head, hr, hr, litGradient(head, hr, light, k.headLight, k.head, k.head.darker(140)), kInner);

    fig.paint(p);
}

QImage renderFigure(const Kit& k, const Pose& pose, int block)
{
    QImage layer = transparentCanvas(kFigureSize, kFigureSize);
    {
        QPainter p(&layer);
        smooth(p);
        p.translate(kFigureSize / 2.0, kFigureSize / 2.0);
        const qreal scale = kFigureSize / 100.0;
        p.scale(scale, scale);
        p.rotate(45.0 * block);
        drawFigure(p, k, pose, 45.0 * block);
    }
    // A soft shadow towards the lower right lifts the figure off the grass.
    QImage out = softShadow(layer, QColor(0, 24, 0, 90), kFigureSize * 0.016, kFigureSize * 0.024, 2);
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
            requireClearEdges(drawn[key], name);
            savePng(drawn[key], outDir, name);
        }
    }
}

} // namespace

void drawFigures(const QString& outDir)
{
    writeFamily(outDir, QStringLiteral("Img_Player_"), playerKit(), 12, playerPose);
    writeFamily(outDir, QStringLiteral("Img_Enemy_"), enemyKit(), 12, playerPose);
    writeFamily(outDir, QStringLiteral("Img_Neutral_"), neutralKit(), 12, playerPose);
    writeFamily(outDir, QStringLiteral("Img_Keeper_"), keeperKit(), 10, keeperPose);
    writeFamily(outDir, QStringLiteral("Img_EKeeper_"), enemyKeeperKit(), 10, keeperPose);
}

} // namespace artgen
