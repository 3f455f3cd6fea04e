// The manual's pictures: each shows one action on the pitch (what to click or
// press, in a red arrow) and what comes of it (a pale arrow), or one step in
// the member editor and the formation chooser.
#include "artgen.h"
#include "formations_kit.h"
#include "manual_windows.h"
#include "manual_words.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

using namespace artkit;
using manualart::say;

namespace {

// Sprite frames used: field players facing right (block 2) and up (block 0).
const QString kRight = QStringLiteral("Img_Player_25");
const QString kUp = QStringLiteral("Img_Player_1");
// Doubles as the mark of the keeper: zoomOut, drawTeam and allMove compare a figure's sprite with
// this name to give him another size and to leave him out of the team's shift.
const QString kKeeperUp = QStringLiteral("Img_Keeper_1");
const QString kBall = QStringLiteral("Img_Ball_17");   // rolling along the x axis

// The frame is not checked against its range. Frame 1 gives Img_Player_25, the same picture as
// kRight, and frame 12 gives Img_Player_36.
QString runFrame(int frame)   // frame 1..12 of the stride facing right
{
    return QStringLiteral("Img_Player_%1").arg(24 + frame);
}

// Frame 1 gives Img_Ball_17, which is kBall, and frame 8 gives Img_Ball_24. As in runFrame, the
// caller keeps the number in range.
QString ballFrame(int frame)   // frame 1..8 rolling along the x axis
{
    return QStringLiteral("Img_Ball_%1").arg(16 + frame);
}

constexpr auto Red = ArrowStyle::Instruction;
constexpr auto Pale = ArrowStyle::Result;

// A picture with the pitch as its ground.
struct Pic {
    // The image is declared before the painter so that it is built first and destroyed last; a
    // painter must not outlive the image it paints on.
    QImage img;
    QPainter p;
    PitchView v;
    // Hands over to the constructor below, with the picture's size carried in the view's `dst`.
    // `centre` is a pitch fraction, while the scenes place their figures in picture pixels.
    Pic(int w, int h, QPointF centre, double zoom) : Pic(PitchView{QRectF(0, 0, w, h), centre, zoom}) {}
    // The canvas takes the whole-number part of the size in `dst`, so a view built elsewhere, as
    // by BoardCrop, needs whole numbers there to come out at the size listed in kPictures.
    explicit Pic(const PitchView& view) : img(canvas(int(view.dst.width()), int(view.dst.height()))), v(view)
    {
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The pitch goes down first as the bottom layer; whatever a scene draws afterwards lies on
        // top of it, in the order of its calls.
        drawPitch(p, v);
    }
    // Call this last. It ends painting before the image is handed out, so the painter cannot be
    // used for this picture afterwards.
    QImage done()
    {
        p.end();
        return img;
    }
};

// A name label as the tactics boards show it: blue text over the sprite's
// top-left corner. A faint light rim keeps it legible at picture size.
void nameLabel(QPainter& p, QPointF spriteCentre, int spriteSize, const QString& text, double px = 14)
{
    // The label's bottom edge rests on the sprite's top edge and its left edge lines up with the
    // sprite's. For a 60 px sprite centred on (64, 124) the box starts at x 34 and ends at y 94.
    // labelBox() repeats this sum, so change both together.
    const QFont f = font(px);
    const QFontMetricsF fm(f);
    const QRectF r(spriteCentre.x() - spriteSize / 2.0, spriteCentre.y() - spriteSize / 2.0 - fm.height(),
                   fm.horizontalAdvance(text) + 4, fm.height());
    haloText(p, r, Qt::AlignLeft | Qt::AlignVCenter, text, f, QColor(0, 0, 255),
             QColor(255, 255, 255, 150), 1.6);
}

// A ball at a player's feet, to the right of a player facing right.
QPointF ballAtFeet(QPointF player, int playerSize)
{
    // The offsets grow with the figure. For a 60 px player at (62, 66) they are 37.2 and 7.2,
    // which puts the ball at (99.2, 73.2), just past the sprite's right edge at 92.
    return player + QPointF(playerSize * 0.62, playerSize * 0.12);
}

// A click: pointer with its tip on `at`, rays around.
void click(QPainter& p, QPointF at, int clicks = 1, double scale = 1.2)
{
    // The rays are drawn before the pointer so that they do not cross it.
    clickBurst(p, at, 9, clicks);
    mousePointer(p, at, scale);
}

// ---- Run ------------------------------------------------------------------
constexpr int kPl = 60;        // a field player in the close-up scenes
// Also the resting size of the ball in loop2, where the flying ball is scaled up from it.
constexpr int kBallPx = 20;    // the ball beside it
const QPointF kRunCentre(0.47, 0.585);

QImage run1()
{
    // At zoom 1 a picture pixel is a pitch-picture pixel, so a step of 0.01 across in the centre
    // moves the ground by about 15 px.
    Pic s(425, 121, kRunCentre, 1.0);
    const QPointF pl(118, 66);
    // The rays go under the figure so that it stays in sight.
    clickBurst(s.p, pl, 17);
    drawSprite(s.p, kRight, pl, kPl);
    mousePointer(s.p, pl + QPointF(4, 6), 1.2);
    // The arrow runs from right to left. Its tip at x 154 stops 6 px short of the 60 px figure,
    // whose right edge is at 148.
    textArrow(s.p, QPointF(340, 84), QPointF(154, 70), say("Click!"), Red, 32);
    tag(s.p, QRectF(160, 10, 96, 26), Qt::LeftEdge, say("Select"), Pale, 14);
    return s.done();
}

QImage run2()
{
    // This picture is narrower than run1 and its player stands further left. Moving the centre by
    // 0.02, about 30 px of pitch, makes up for that: the player is 94.5 px left of the pitch point
    // kRunCentre in run1 and about 99.8 px left of it here, so he seems to stay on the same spot.
    Pic s(392, 129, kRunCentre + QPointF(0.02, 0), 1.0);
    const QPointF pl(66, 68);
    const QPointF target(326, 70);
    drawSprite(s.p, kRight, pl, kPl);
    targetMark(s.p, target, 15);
    // The pointer's tip sits 3 px down and right of the marker's centre, so the middle of the
    // marker stays visible.
    click(s.p, target + QPointF(3, 3));
    textArrow(s.p, QPointF(118, 106), QPointF(306, 80), say("Right Click!"), Red, 32);
    mouseGlyph(s.p, QRectF(132, 10, 28, 42), MousePart::Right);
    return s.done();
}

QImage run3()
{
    Pic s(392, 137, kRunCentre + QPointF(0.02, 0), 1.0);
    // The same two x positions as the player and the target in run2, so the run ends where that
    // picture clicked.
    const QPointF from(66, 86), to(326, 86);
    QPainterPath trail(from);
    trail.lineTo(to);
    dashedTrail(s.p, trail);
    targetMark(s.p, to, 15);
    // The stride on the way: faint behind, solid on arrival.
    drawSprite(s.p, kRight, from, kPl, 0.35, false);
    // The ghosts stand a third and two thirds of the way along, at x 151.8 and 237.6, and are
    // drawn without a shadow. Frames 2, 4 and 9 are different moments of the stride.
    drawSprite(s.p, runFrame(2), from + (to - from) * 0.33, kPl, 0.5, false);
    drawSprite(s.p, runFrame(4), from + (to - from) * 0.66, kPl, 0.7, false);
    // Drawn after the target mark and the ghosts, at full opacity and with its shadow, so the
    // arriving player covers them.
    drawSprite(s.p, runFrame(9), to, kPl);
    textArrow(s.p, QPointF(120, 30), QPointF(300, 30), say("Run!"), Pale, 30);
    return s.done();
}

// ---- Kick -------------------------------------------------------------------
const QPointF kKickCentre(0.50, 0.665);

QImage kick1()
{
    Pic s(392, 129, kKickCentre, 1.0);
    const QPointF pl(62, 66);
    drawSprite(s.p, kRight, pl, kPl);
    drawSprite(s.p, kBall, ballAtFeet(pl, kPl), kBallPx);
    const QPointF target(326, 56);
    targetMark(s.p, target, 15);
    click(s.p, target + QPointF(3, 3));
    textArrow(s.p, QPointF(150, 108), QPointF(306, 68), say("Click!"), Red, 32);
    mouseGlyph(s.p, QRectF(160, 10, 28, 42), MousePart::Left);
    return s.done();
}

QImage kick2()
{
    Pic s(392, 145, kKickCentre, 1.0);
    const QPointF pl(62, 68);
    drawSprite(s.p, kRight, pl, kPl);
    // Starts the path at the ball, not at the player: with the player at (62, 68) that is (99.2,
    // 75.2). The marker is at the far end of the same line.
    const QPointF from = ballAtFeet(pl, kPl), to(326, 58);
    QPainterPath trail(from);
    trail.lineTo(to);
    dashedTrail(s.p, trail, QColor(255, 255, 255, 200), 2.5);
    targetMark(s.p, to, 15);
    // Three ghosts at 25, 50 and 75 percent of the way, with ball frames 3, 5 and 7 and opacities
    // 0.40, 0.55 and 0.70. The solid ball at the target is drawn after the loop with frame 8.
    for (int i = 1; i <= 3; ++i)
        drawSprite(s.p, ballFrame(1 + 2 * i), from + (to - from) * (0.25 * i), kBallPx, 0.25 + 0.15 * i, false);
    drawSprite(s.p, ballFrame(8), to, kBallPx);
    textArrow(s.p, QPointF(120, 118), QPointF(306, 102), say("Kick!"), Pale, 30);
    return s.done();
}

// ---- Loop -------------------------------------------------------------------
const QPointF kLoopCentre(0.52, 0.79);

QImage loop1()
{
    Pic s(425, 154, kLoopCentre, 1.0);
    const QPointF pl(66, 74);
    drawSprite(s.p, kRight, pl, kPl);
    drawSprite(s.p, kBall, ballAtFeet(pl, kPl), kBallPx);
    const QPointF target(356, 62);
    targetMark(s.p, target, 15);
    click(s.p, target + QPointF(3, 3));
    textArrow(s.p, QPointF(104, 128), QPointF(336, 76), say("Click +SpaceKey"), Red, 32);
    // Drawn as a pressed key, since the space key is held together with the click named in the
    // arrow.
    keyCap(s.p, QRectF(150, 10, 130, 38), say("Space"), true);
    return s.done();
}

QImage loop2()
{
    Pic s(425, 145, kLoopCentre, 1.0);
    const QPointF pl(66, 84);
    drawSprite(s.p, kRight, pl, kPl);
    const QPointF from = ballAtFeet(pl, kPl), to(358, 78);
    targetMark(s.p, to, 15);
    // The ball rises and grows to the midpoint, then drops back; its shadow
    // stays on the ground.
    QPainterPath arc(from);
    // The arc is a chain of 40 short straight pieces, enough to look smooth at this size. The last
    // step has t = 1, so the path ends on the target.
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Straight motion along the ground, less a lift of 52 * sin(pi * t): nothing at either end
        // and 52 px halfway. The lift is subtracted because y grows downwards.
        arc.lineTo(from + (to - from) * t - QPointF(0, 52 * std::sin(M_PI * t)));
    }
    dashedTrail(s.p, arc, QColor(255, 255, 255, 200), 2.5);
    // The start and the landing are left out; the ball at the target is drawn after the loop at
    // its normal size.
    const double ts[] = {0.2, 0.4, 0.6, 0.8};
    for (double t : ts) {
        // The point on the ground below the ball. The shadow is drawn here, while the ball is
        // drawn `lift` px higher with the same sine as the dashed arc, so it stays on that line.
        const QPointF ground = from + (to - from) * t;
        const double lift = 52 * std::sin(M_PI * t);
        // Pen and brush are set on each pass, so the shadow's look does not depend on what
        // drawSprite leaves in the painter.
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(QColor(0, 40, 0, 70));
        s.p.drawEllipse(ground, 9, 4.5);
        // The ball grows with its height, up to 1.9 times at the top. At t = 0.2 the sine is about
        // 0.59, giving a lift of about 31 px and a ball of 31 px; at t = 0.4 the ball is 37 px.
        const int size = qRound(kBallPx * (1 + 0.9 * std::sin(M_PI * t)));
        // The four balls use frames 2, 3, 5 and 6, because the product is cut to a whole number
        // before 1 is added. The opacity rises from 0.55 to 0.85 towards the target.
        drawSprite(s.p, ballFrame(1 + int(t * 7)), ground - QPointF(0, lift), size, 0.45 + 0.5 * t, false);
    }
    drawSprite(s.p, ballFrame(8), to, kBallPx);
    textArrow(s.p, QPointF(130, 126), QPointF(336, 120), say("Loop!"), Pale, 28);
    return s.done();
}

// ---- Size -------------------------------------------------------------------
// A key on the left, a red arrow to a row of figures that grow or shrink, a
// pale arrow under the row.
QImage sizeRow(int w, int h, const QString& key, const QString& sprite, const int* sizes, int count,
               const QString& result, QPointF centre)
{
    Pic s(w, h, centre, 1.0);
    // The key, the red arrow and the figures share this centre line, so sprites of different sizes
    // are lined up by their middles, not by their feet.
    const double rowY = h * 0.44;
    keyCap(s.p, QRectF(26, rowY - 28, 58, 54), key, true, 30);
    textArrow(s.p, QPointF(92, rowY), QPointF(176, rowY), say("Push"), Red, 28, 14);
    // `x` is the left edge of the next figure. Each pass moves half a size to the centre, draws,
    // then moves the other half and a 10 px gap.
    double x = 190;
    for (int i = 0; i < count; ++i) {
        x += sizes[i] / 2.0;
        drawSprite(s.p, sprite, QPointF(x, rowY), sizes[i]);
        x += sizes[i] / 2.0 + 10;
    }
    textArrow(s.p, QPointF(196, h - 26), QPointF(w - 14, h - 26), result, Pale, 28);
    return s.done();
}

QImage pSizeUp()
{
    // With a start at x 190, the centres come out at 205, 251, 310 and 384 and the last figure
    // ends at 420 of the picture's 425 px. There is no room for a larger or a fifth figure. The
    // count passed below must match this array, since sizeRow gets a bare pointer.
    const int sizes[] = {30, 42, 56, 72};
    return sizeRow(425, 169, QStringLiteral("+"), kUp, sizes, 4, say("Bigger"),
                   QPointF(0.40, 0.62));
}

QImage pSizeDown()
{
    const int sizes[] = {72, 56, 42, 30};
    // The sizes of pSizeUp in reverse order, so the row is just as long and again ends at x 420.
    return sizeRow(425, 178, QStringLiteral("-"), kUp, sizes, 4, say("Smaller"),
                   QPointF(0.40, 0.68));
}

QImage bSizeUp()
{
    const int sizes[] = {14, 22, 32, 44};
    return sizeRow(425, 169, QStringLiteral("."), QStringLiteral("Img_Ball_1"), sizes, 4,
                   say("Bigger"), QPointF(0.60, 0.62));
}

QImage bSizeDown()
{
    const int sizes[] = {44, 32, 22, 14};
    return sizeRow(425, 169, QStringLiteral(","), QStringLiteral("Img_Ball_1"), sizes, 4,
                   say("Smaller"), QPointF(0.60, 0.68));
}

// ---- All sides ----------------------------------------------------------------
// Each picture shows the part of the pitch an arrow key brings into view; the
// centre picture has the four keys, with arrows out to its neighbours.
constexpr double kPanZoom = 0.36;

QImage panSide(Qt::Edge side)
{
    // At zoom 0.36 the window covers about 492 x 469 px of the 1509 x 1381 pitch picture, roughly
    // a third each way.
    const int w = 177, h = 169;
    QPointF centre(0.5, 0.5);
    QString glyph, name;
    // The centre has to be known before the Pic is built, because its constructor already paints
    // the pitch. That is why the side is switched on twice: first for the view and the words, then
    // for the layout.
    switch (side) {
    // A centre of 0.20 puts the window's top edge at about 0.03 of the pitch height, so the goal
    // line at 0.103 is in view. The other sides work alike: for West the left edge falls at about
    // 0.10, outside the touch line at 0.20.
    case Qt::TopEdge: centre = QPointF(0.5, 0.20); glyph = QStringLiteral("\u2191"); name = say("North"); break;
    case Qt::BottomEdge: centre = QPointF(0.5, 0.80); glyph = QStringLiteral("\u2193"); name = say("South"); break;
    case Qt::LeftEdge: centre = QPointF(0.26, 0.5); glyph = QStringLiteral("\u2190"); name = say("West"); break;
    case Qt::RightEdge: centre = QPointF(0.74, 0.5); glyph = QStringLiteral("\u2192"); name = say("East"); break;
    }
    Pic s(w, h, centre, kPanZoom);
    const QSizeF key(46, 42), label(72, 26);
    QRectF keyR, labelR;
    QPointF tail, tip;
    switch (side) {
    case Qt::TopEdge:
        // Key and arrow at the side, so the goal stays in sight.
        keyR = QRectF(QPointF(w - key.width() - 8, h - key.height() - 8), key);
        labelR = QRectF(QPointF(10, h - label.height() - 10), label);
        // The arrow starts 4 px off the key and ends 24 px from the border. Here that is from y
        // 115 up to y 24, in the direction the view moves.
        tail = QPointF(keyR.center().x(), keyR.top() - 4);
        tip = QPointF(keyR.center().x(), 24);
        break;
    case Qt::BottomEdge:
        keyR = QRectF(QPointF(w - key.width() - 8, 8), key);
        labelR = QRectF(QPointF(10, 10), label);
        tail = QPointF(keyR.center().x(), keyR.bottom() + 4);
        tip = QPointF(keyR.center().x(), h - 24);
        break;
    case Qt::LeftEdge:
        keyR = QRectF(QPointF(w - key.width() - 8, h / 2.0 - key.height() / 2), key);
        labelR = QRectF(QPointF(16, h - label.height() - 12), label);
        tail = QPointF(keyR.left() - 4, h / 2.0);
        tip = QPointF(22, h / 2.0);
        break;
    case Qt::RightEdge:
        keyR = QRectF(QPointF(8, h / 2.0 - key.height() / 2), key);
        labelR = QRectF(QPointF(w - label.width() - 16, h - label.height() - 12), label);
        tail = QPointF(keyR.right() + 4, h / 2.0);
        tip = QPointF(w - 22, h / 2.0);
        break;
    }
    plainArrow(s.p, tail, tip, Red, 16);
    keyCap(s.p, keyR, glyph, true, 26);
    // `side` is used a second time as the edge the label points to, so the label agrees with the
    // key and the arrow.
    tag(s.p, labelR, side, name, Pale, 15);
    return s.done();
}

QImage allSides()
{
    const int w = 177, h = 169;
    Pic s(w, h, QPointF(0.5, 0.5), kPanZoom);
    // `c` is the centre of the down key, not of the whole group. The up key rises 57 px above it
    // while the lower row reaches 18 px below it, so the 12 px shift down balances the group
    // better.
    const QPointF c(w / 2.0, h / 2.0 + 12);
    const double k = 36, gap = 3;
    // Arrows out to the four neighbouring pictures.
    plainArrow(s.p, c + QPointF(0, -k - 8), QPointF(c.x(), 4), Red, 12);
    plainArrow(s.p, c + QPointF(0, k / 2 + 8), QPointF(c.x(), h - 4), Red, 12);
    // The arrows are painted before the keys. The side ones start 3 px outside their keys; the
    // upper one starts inside the up key, whose cap then covers its tail.
    plainArrow(s.p, c + QPointF(-1.5 * k - 6, 0), QPointF(4, c.y()), Red, 12);
    plainArrow(s.p, c + QPointF(1.5 * k + 6, 0), QPointF(w - 4, c.y()), Red, 12);
    // The arrow keys in their usual inverted T.
    keyCap(s.p, QRectF(c.x() - k / 2, c.y() - k - gap - k / 2, k, k), QStringLiteral("\u2191"), false, 20);
    keyCap(s.p, QRectF(c.x() - 1.5 * k - gap, c.y() - k / 2, k, k), QStringLiteral("\u2190"), false, 20);
    keyCap(s.p, QRectF(c.x() - k / 2, c.y() - k / 2, k, k), QStringLiteral("\u2193"), false, 20);
    keyCap(s.p, QRectF(c.x() + k / 2 + gap, c.y() - k / 2, k, k), QStringLiteral("\u2192"), false, 20);
    return s.done();
}

// ---- Zoom ---------------------------------------------------------------------
// The whole team of the first tactics board in formation 1, as pitch points.
struct Figure {
    QString sprite;
    QPointF at;   // pitch fraction of the sprite centre
    QString name;
};

// Returns the keeper at index 0 and the ten field players after him, so names[1] belongs to
// Player1 of the formation. The name list must hold at least eleven entries.
QList<Figure> tacticsTeam(int formationNo)
{
    const QStringList names = manualart::memberNames(true);
    QList<Figure> team;
    // The keeper's place is fixed here, because a Formation lists field players only. Left and Top
    // are turned into a sprite centre using the sprite's size on the board, 43 px for him and 27
    // px for the others.
    team.append({kKeeperUp, boardToPitch(350, 520, 43), names[0]});
    const Formation& f = formation(formationNo);
    for (int i = 0; i < 10; ++i)
        team.append({kUp, boardToPitch(f.place[i][0], f.place[i][1], 27), names[i + 1]});
    return team;
}

QImage zoomOut()
{
    const int w = 177, h = 169;
    // At this zoom the pitch picture shrinks to about 178 x 163 px, so nearly the whole of it
    // fits, with a strip of about 3 px free above and below.
    Pic s(w, h, QPointF(0.5, 0.5), 0.118);
    // The figures are drawn larger than scale: 27 board pixels would be about 3.5 px here. Shadows
    // are turned off at this size.
    for (const Figure& f : tacticsTeam(1))
        drawSprite(s.p, f.sprite, s.v.map(f.at), f.sprite == kKeeperUp ? 11 : 10, 1.0, false);
    drawSprite(s.p, kBall, s.v.map(boardToPitch(356, 512, 18)), 4, 1.0, false);
    // Corner arrows pointing in: the pitch shrinks.
    const double m = 6, d = 26;
    plainArrow(s.p, QPointF(m, m), QPointF(m + d, m + d), Pale, 7);
    plainArrow(s.p, QPointF(w - m, m), QPointF(w - m - d, m + d), Pale, 7);
    plainArrow(s.p, QPointF(m, h - m), QPointF(m + d, h - m - d), Pale, 7);
    plainArrow(s.p, QPointF(w - m, h - m), QPointF(w - m - d, h - m - d), Pale, 7);
    tag(s.p, QRectF(w / 2.0 - 48, h - 34, 96, 24), Qt::LeftEdge, say("Zoom Out"), Pale, 13);
    return s.done();
}

QImage zoomIn()
{
    const int w = 177, h = 169;
    const QPointF at = boardToPitch(250, 420, 27);
    Pic s(w, h, at + QPointF(0.0, -0.004), 1.9);
    // Player and ball are placed from the middle of the picture, not mapped from the pitch, so
    // moving the view's centre changes the ground below them but not their places.
    drawSprite(s.p, kUp, QPointF(w / 2.0, h / 2.0 + 2), 80);
    drawSprite(s.p, QStringLiteral("Img_Ball_1"), QPointF(w / 2.0 + 20, h / 2.0 - 48), 30);
    // The reverse of zoomOut: the arrows start 34 px from the corners and run out to 8 px from
    // them.
    const double m = 34, d = 26;
    plainArrow(s.p, QPointF(m, m), QPointF(m - d, m - d), Pale, 7);
    plainArrow(s.p, QPointF(w - m, m), QPointF(w - m + d, m - d), Pale, 7);
    plainArrow(s.p, QPointF(m, h - m), QPointF(m - d, h - m + d), Pale, 7);
    plainArrow(s.p, QPointF(w - m, h - m), QPointF(w - m + d, h - m + d), Pale, 7);
    tag(s.p, QRectF(w / 2.0 - 44, h - 34, 88, 24), Qt::RightEdge, say("Zoom In"), Pale, 13);
    return s.done();
}

QImage wheel()
{
    const int w = 106, h = 169;
    Pic s(w, h, QPointF(0.5, 0.45), 0.30);
    // Roll up: towards the picture on the right (nearer); down: to the left.
    textArrow(s.p, QPointF(8, 22), QPointF(w - 4, 22), say("Up"), Red, 26, 14);
    mouseGlyph(s.p, QRectF(w / 2.0 - 26, 46, 52, 80), MousePart::Wheel);
    textArrow(s.p, QPointF(w - 8, 148), QPointF(4, 148), say("Down"), Red, 26, 14);
    return s.done();
}

// ---- Speed --------------------------------------------------------------------
QImage ballSpeed()
{
    const int w = 529, h = 169;
    Pic s(w, h, QPointF(0.5, 0.30), 1.0);
    // Nine keys take eight steps of 52 px and one key width, 462 px in all, which leaves x0 = 33.5
    // on either side. The wedge and the end labels use the same x0, so they line up with keys 1
    // and 9.
    const double keyW = 46, pitchX = 52, x0 = (w - (8 * pitchX + keyW)) / 2;
    // The scale: a red wedge that widens from slow to fast.
    const double y = 56;
    // Goes round the outline from the slow end. The shaft widens from 3 to 14 px either side of
    // `y`, the head from 14 to 22, and the tip lies 26 px further on at w - x0, the right edge of
    // key 9.
    QPainterPath wedge;
    wedge.moveTo(x0, y - 3);
    wedge.lineTo(w - x0 - 26, y - 14);
    wedge.lineTo(w - x0 - 26, y - 22);
    wedge.lineTo(w - x0, y);
    wedge.lineTo(w - x0 - 26, y + 22);
    wedge.lineTo(w - x0 - 26, y + 14);
    wedge.lineTo(x0, y + 3);
    wedge.closeSubpath();
    // The shadow is a shifted copy without an outline. It has to be painted before the wedge,
    // which then covers most of it.
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(QColor(0, 0, 0, 70));
    s.p.drawPath(wedge.translated(2, 3));
    QLinearGradient g(x0, 0, w - x0, 0);
    g.setColorAt(0, QColor(255, 200, 180));
    g.setColorAt(1, QColor(214, 20, 12));
    s.p.setBrush(g);
    s.p.setPen(QPen(QColor(110, 8, 4), 1.4));
    s.p.drawPath(wedge);
    tag(s.p, QRectF(x0 - 2, 8, 86, 26), Qt::BottomEdge, say("Slowly"), Pale, 15);
    tag(s.p, QRectF(w - x0 - 88, 4, 90, 26), Qt::BottomEdge, say("Speedy"), Red, 15);
    // Key 5, at index 4, is shown pressed as the middle of the scale.
    for (int i = 0; i < 9; ++i)
        keyCap(s.p, QRectF(x0 + i * pitchX, 90, keyW, 44), QString::number(i + 1), i == 4, 22);
    // A slow and a fast ball under the ends of the scale.
    auto ballWithLines = [&](QPointF c, int lines, double len) {
        s.p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < lines; ++i) {
            // Spreads the speed lines evenly about the ball's centre, 5 px apart: one line lies at
            // 0, two at -2.5 and 2.5, three at -5, 0 and 5. They start 12 px left of the centre,
            // clear of the 16 px ball.
            const double dy = (i - (lines - 1) / 2.0) * 5;
            s.p.drawLine(c + QPointF(-12, dy), c + QPointF(-12 - len, dy));
        }
        drawSprite(s.p, kBall, c, 16);
    };
    ballWithLines(QPointF(x0 + 40, 154), 1, 8);
    ballWithLines(QPointF(w / 2.0 + 10, 154), 2, 22);
    ballWithLines(QPointF(w - x0 - 8, 154), 3, 44);
    return s.done();
}

// ---- Move -----------------------------------------------------------------------
QImage dragAndDrop()
{
    const int w = 529, h = 169;
    Pic s(w, h, QPointF(0.5, 0.40), 1.0);
    const QPointF from(92, 104), to(436, 92);
    QPainterPath trail(from);
    // Both control points lie above the ends, as y grows downwards, so the path bows up to about y
    // 49 in the middle and leaves room below for the instruction arrow.
    trail.cubicTo(from + QPointF(110, -70), to + QPointF(-130, -60), to);
    dashedTrail(s.p, trail);
    drawSprite(s.p, kUp, from, kPl, 0.35, false);
    // Halfway is measured along the curve's length, so this ghost stays on the dashed line even if
    // the end points are moved.
    drawSprite(s.p, kUp, trail.pointAtPercent(0.5), kPl, 0.55, false);
    drawSprite(s.p, kUp, to, kPl);
    // Two pointers for the one drag: where the button goes down and where it is let go.
    mousePointer(s.p, from + QPointF(2, 4), 1.2);
    mousePointer(s.p, to + QPointF(2, 4), 1.2);
    textArrow(s.p, QPointF(150, 140), QPointF(400, 128), say("Drag And Drop"), Red, 32);
    mouseGlyph(s.p, QRectF(22, 18, 30, 46), MousePart::Left);
    return s.done();
}

// ---- Name change ---------------------------------------------------------------
// One player with its name label, close up; the name list opens over it.
const QPointF kNameCentre(0.45, 0.62);
// In picture pixels, unlike kNameCentre above, which is a pitch fraction.
const QPointF kNamePlayer(64, 124);
constexpr int kNameSize = 60;
constexpr double kNamePx = 15;

// The label's box: above the sprite, from its left edge.
QRectF labelBox(const QString& text)
{
    // Must stay the same sum as in nameLabel(), with kNameSize and kNamePx. nameChange() aims its
    // rays, pointer and arrows by this box while nameLabel() draws the text.
    const QFontMetricsF fm(font(kNamePx));
    return QRectF(kNamePlayer.x() - kNameSize / 2.0, kNamePlayer.y() - kNameSize / 2.0 - fm.height(),
                  fm.horizontalAdvance(text) + 4, fm.height());
}

QRectF listRect()
{
    // The list opens at the label's left and top, 100 x 100 on the board.
    const QRectF label = labelBox(QStringLiteral("X"));
    return QRectF(label.left(), label.top(), 112, 100);
}

// nameChange() also uses this row height to put the pointer on the chosen row.
constexpr double kListRowH = 16;

// `selected` counts the empty first entry, so 1 is the first member name. With -1 no row is
// highlighted.
void nameList(QPainter& p, int selected)
{
    const QRectF r = listRect();
    // Font, pen and brush are changed below; saving the painter keeps that from reaching what
    // nameChange() draws next.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRect(r.translated(3, 4));
    p.setBrush(Qt::white);
    p.setPen(QColor(122, 122, 122));
    p.drawRect(r);
    // An empty first entry (to clear the name), then the member names.
    const QStringList names = manualart::memberNames(true);
    const QStringList entries = {QString(), names[0], names[1], names[2], names[3], names[4], names[5]};
    const double scrollW = 14;
    p.setFont(font(12));
    for (int i = 0; i < entries.size(); ++i) {
        const QRectF row(r.left() + 1, r.top() + 1 + i * kListRowH, r.width() - scrollW - 2, kListRowH);
        // Rows that would stick out of the box are dropped. Row 5 ends 97 px below the top and
        // fits in the 100 px box, row 6 would end at 113, so six of the seven entries show.
        if (row.bottom() > r.bottom())
            break;
        if (i == selected) {
            p.fillRect(row, QColor(0, 120, 215));
            p.setPen(Qt::white);
        } else {
            p.setPen(Qt::black);
        }
        p.drawText(row.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, entries[i]);
    }
    // The rows were made narrower by the bar's width, so the highlight ends just before the bar.
    // The thumb is a fixed decoration and is not worked out from the number of entries.
    const QRectF bar(r.right() - scrollW, r.top() + 1, scrollW - 1, r.height() - 2);
    p.fillRect(bar, QColor(240, 240, 240));
    p.fillRect(QRectF(bar.left() + 3, bar.top() + 14, bar.width() - 6, 40), QColor(192, 192, 192));
    p.restore();
}

QImage nameChange(int step)
{
    const int w = 217, h = 188;
    Pic s(w, h, kNameCentre, 1.2);
    const QStringList names = manualart::memberNames(true);
    // A team mate nearby, so the scene reads as the tactics board.
    const QPointF mate(182, 150);
    drawSprite(s.p, kUp, mate, kNameSize);
    nameLabel(s.p, mate, kNameSize, names[4], kNamePx);
    drawSprite(s.p, kUp, kNamePlayer, kNameSize);
    switch (step) {
    case 1: {
        const QRectF label = labelBox(names[1]);
        // Rays around the label, the pointer just off its last letter.
        clickBurst(s.p, label.center(), 14, 2);
        // Painted after the rays so that the name stays readable on top of them.
        nameLabel(s.p, kNamePlayer, kNameSize, names[1], kNamePx);
        mousePointer(s.p, QPointF(label.right() - 2, label.bottom() - 3), 1.1);
        textArrow(s.p, QPointF(212, 24), QPointF(label.right() + 8, label.top() - 2),
                  say("Double Click!"), Red, 26, 13);
        break;
    }
    case 2:
        // No name label is drawn in steps 2 and 3, because the open list starts at the label's
        // corner and lies over it.
        nameList(s.p, -1);
        textArrow(s.p, QPointF(214, 60), QPointF(listRect().right() + 2, 60), say("List"), Pale, 26, 13);
        break;
    case 3: {
        // Entry 3 is names[2], as the list begins with the empty entry. The last step shows that
        // same name on the player, so change the two together.
        const int chosen = 3;
        nameList(s.p, chosen);
        const QRectF r = listRect();
        // The middle of the chosen row, by the same sum as in nameList(): 1 + 3 * 16 + 8 = 57 px
        // below the top of the list.
        const QPointF row(r.left() + 62, r.top() + 1 + chosen * kListRowH + kListRowH / 2);
        click(s.p, row, 2);
        // The list fills the left; the instruction sits above it.
        callout(s.p, QRectF(96, 10, 116, 26), say("Double Click!"), QPointF(r.right() - 8, row.y() - 2),
                Red, 13);
        break;
    }
    default: {
        // The name picked in step 3, now in place of names[1] from step 1.
        nameLabel(s.p, kNamePlayer, kNameSize, names[2], kNamePx);
        const QRectF label = labelBox(names[2]);
        textArrow(s.p, QPointF(212, 30), QPointF(label.right() + 2, label.top() + 4), say("New Name"),
                  Pale, 26, 13);
        break;
    }
    }
    return s.done();
}

// ---- Players move / name visible (the first tactics board) ------------------------
// Board window pixels to picture pixels for a crop of the first tactics board.
struct BoardCrop {
    QRectF window;   // part of the board window shown
    QSizeF size;     // picture size
    // Taken from the width alone, so `window` and `size` need the same proportions. In allMove 720
    // x 571 board pixels become 529 x 419.5, close to the 420 px asked for.
    double scale() const { return size.width() / window.width(); }
    // The zoom is in pitch-picture pixels while scale() is in board pixels, hence the extra factor
    // of about 0.90. For allMove, 0.735 becomes about 0.662. A sprite size of 0 makes boardToPitch
    // return the window's centre itself, without adding half a sprite.
    PitchView view() const
    {
        PitchView v;
        v.dst = QRectF(QPointF(0, 0), size);
        v.centre = boardToPitch(window.center().x(), window.center().y(), 0);
        // The board shows 1359 px of the 1509 px picture.
        v.zoom = scale() * 1359.0 / kPitchW;
        return v;
    }
};

void drawTeam(QPainter& p, const PitchView& v, const QList<Figure>& team, int playerPx, int keeperPx,
              bool labels, QPointF shift = QPointF(), double opacity = 1.0, double labelPx = 12)
{
    for (const Figure& f : team) {
        const int size = f.sprite == kKeeperUp ? keeperPx : playerPx;
        // The shift is added after mapping, so it is in picture pixels, and the keeper does not
        // get it.
        const QPointF at = v.map(f.at) + (f.sprite == kKeeperUp ? QPointF() : shift);
        drawSprite(p, f.sprite, at, size, opacity);
        if (labels)
            nameLabel(p, at, size, f.name, labelPx);
    }
}

QImage allMove(int step)
{
    const int w = 529, h = 420;
    const BoardCrop crop{QRectF(0, -4, 720, 571), QSizeF(w, h)};
    Pic s(crop.view());
    const QList<Figure> team = tacticsTeam(1);
    // Larger than scale: a 27 px board figure would be about 20 px in this crop.
    const int pl = 36, kp = 48;
    drawSprite(s.p, kBall, s.v.map(boardToPitch(356, 512, 18)), 14);

    // The keys as they lie on the keyboard: E R above, D between, X below,
    // in the free corner beside the own penalty area.
    const double u = 40, kx = 440, ky = 300;
    // Columns and rows are counted in key steps from the place of E. The fractions give the slant
    // of a real keyboard: D lies a quarter step right of E and X a quarter step left of it.
    const struct {
        char key;
        const char* hint;
        double col, row;
    } keys[] = {{'E', "\u2190", 0.0, 0}, {'R', "\u2192", 1.0, 0}, {'D', "\u2191", 0.25, 1}, {'X', "\u2193", -0.25, 2}};
    // A step is 44 px across and 38 px down. R ends at x 524 and X at y 414, just inside the 529 x
    // 420 picture.
    auto keyRect = [&](double col, double row) { return QRectF(kx + col * (u + 4), ky + row * (u - 2), u, u - 2); };
    // Passing 0 matches none of the letters, so the keys are drawn unpressed, as in step 1.
    auto drawKeys = [&](char pressed) {
        for (const auto& k : keys)
            keyCap(s.p, keyRect(k.col, k.row), QString(QLatin1Char(k.key)), k.key == pressed, 0,
                   QString::fromUtf8(k.hint));
    };

    if (step == 1) {
        drawTeam(s.p, s.v, team, pl, kp, true, QPointF(), 1.0, 13);
        drawKeys(0);
        textArrow(s.p, QPointF(432, 322), QPointF(296, 290), say("Push Key"), Red, 28, 15);
    } else {
        // After a few presses of D the whole field team stands higher up;
        // the keeper stays where he was.
        const QPointF shift(0, -34);
        // The old places and the arrows are drawn for the whole team first. The moved team follows
        // in one go, so no ghost or arrow covers a solid figure or its name.
        for (const Figure& f : team) {
            if (f.sprite == kKeeperUp)
                continue;
            drawSprite(s.p, f.sprite, s.v.map(f.at), pl, 0.3, false);
            const QPointF a = s.v.map(f.at);
            // Runs from 6 px above the old centre to 10 px below the new one. With a shift of 34
            // px that leaves an arrow 18 px long.
            plainArrow(s.p, a + QPointF(0, -6), a + shift + QPointF(0, 10), Pale, 6);
        }
        drawTeam(s.p, s.v, team, pl, kp, true, shift, 1.0, 13);
        drawKeys('D');
        tag(s.p, QRectF(14, 306, 150, 30), Qt::TopEdge, say("All 10 Move"), Pale, 15);
    }
    return s.done();
}

QImage visible(bool hide)
{
    const int w = 529, h = 187;
    Pic s(w, h, boardToPitch(350, 250, 0), 0.95);
    const QStringList names = manualart::memberNames(true);
    // The same three players twice: before the key press on the left and after it on the right.
    const QPointF left[] = {{44, 120}, {110, 96}, {176, 124}};
    const QPointF right[] = {{356, 120}, {422, 96}, {488, 124}};
    for (int i = 0; i < 3; ++i) {
        drawSprite(s.p, kUp, left[i], 36);
        drawSprite(s.p, kUp, right[i], 36);
        // The names go to one side only. When hiding they stand on the left and are gone on the
        // right; when showing it is the other way round.
        if (hide)
            nameLabel(s.p, left[i], 36, names[5 + i], 14);
        else
            nameLabel(s.p, right[i], 36, names[5 + i], 14);
    }
    keyCap(s.p, QRectF(236, 22, 56, 52), QStringLiteral("V"), true, 28);
    textArrow(s.p, QPointF(212, 110), QPointF(318, 110), say("Push"), Red, 30, 14);
    tag(s.p, QRectF(360, 152, 130, 26), Qt::TopEdge, hide ? say("Names Off") : say("Names On"),
        Pale, 14);
    return s.done();
}

// ---- Member editor ---------------------------------------------------------------
QImage crop(const QImage& from, QRect r)
{
    // Copies at full size with the corner of `r` moved to (0, 0), so callers must take the same
    // corner off any window position they want to point at.
    QImage img = canvas(r.width(), r.height());
    QPainter p(&img);
    p.drawImage(QPoint(0, 0), from, r);
    return img;
}

// A picture made of a crop of a window with callouts painted over it.
struct WindowPic {
    // As in Pic, the image comes before the painter so that it outlives it.
    QImage img;
    QPainter p;
    explicit WindowPic(QImage base) : img(std::move(base))
    {
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
    QImage done()
    {
        p.end();
        return img;
    }
};

// Red frame around the control to click.
void ring(QPainter& p, QRectF r)
{
    // The caller's pen and brush are put back at the end, so a ring can be drawn between other
    // callouts.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The white line is 5 px wide and the red one over it 3 px, which leaves 1 px of white on both
    // sides, so the frame shows on dark and light controls.
    p.setPen(QPen(QColor(255, 255, 255, 200), 5));
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 5, 5);
    p.setPen(QPen(QColor(220, 20, 10), 3));
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 5, 5);
    p.restore();
}

QImage menuClick(int w, int h, int top, const QString& button, const QString& second = QString())
{
    const QImage menu = manualart::mainMenu(button);
    WindowPic s(crop(menu, QRect(0, top, w, h)));
    // The button's place is given for the whole menu. The crop starts at x 0 and y `top`, so only
    // the height has to be corrected.
    QRectF r = QRectF(manualart::mainMenuButton(button)).translated(0, -top);
    // With a second button the ring spans both, and the arrow and the pointer are placed from the
    // joined box.
    if (!second.isEmpty())
        r = r.united(QRectF(manualart::mainMenuButton(second)).translated(0, -top));
    ring(s.p, r);
    const QPointF tip(r.right() + 6, r.center().y());
    // Measured from the text in the current language, so a longer word gets a longer arrow. The 30
    // px are spare room beyond what the text needs.
    const double len = textArrowLength(say("Click!"), 32) + 30;
    textArrow(s.p, tip + QPointF(len, 26), tip, say("Click!"), Red, 32);
    mousePointer(s.p, QPointF(r.center().x() + 8, r.top() + 14), 1.2);
    return s.done();
}

QImage member2()
{
    const QStringList names = manualart::memberNames(true);
    const int row = 4;
    // Only the first three letters are filled in, as if the name were being typed. Row 4 takes
    // names[3], so rows count one higher than the name list.
    const QImage editor = manualart::memberEditor(row, names[row - 1].left(3));
    WindowPic s(crop(editor, QRect(0, 0, 385, 177)));
    // The middle of the row: rows are 24 px high and start below the title bar, so row 4 is
    // centred 4 * 24 + 12 = 108 px further down.
    const double y = manualart::kTitleH - 1 + row * 24 + 12;
    textArrow(s.p, QPointF(250, y + 2), QPointF(62, y + 2), say("Input Name"), Red, 30);
    tag(s.p, QRectF(112, 64, 92, 22), Qt::TopEdge, say("Team Name"), Pale, 12);
    return s.done();
}

QImage member3()
{
    const QImage editor = manualart::memberEditor(0, QString(), true);
    const int w = 258, h = 177;
    // Takes the right-hand end of the window, where the close button is. The crop's right edge is
    // the window's, so the button can be found by its distance from `w`, whatever the editor's
    // width.
    WindowPic s(crop(editor, QRect(editor.width() - w, 0, w, h)));
    const QPointF close(w - 23, manualart::kTitleH / 2.0);
    mousePointer(s.p, close + QPointF(0, 2), 1.2);
    textArrow(s.p, QPointF(60, 120), QPointF(w - 28, manualart::kTitleH + 6), say("Close!"), Red, 32);
    tag(s.p, QRectF(28, 148, 120, 24), Qt::TopEdge, say("Names Saved"), Pale, 12);
    return s.done();
}

QImage member5()
{
    const int w = 258, h = 177;
    // 420 x 288 board pixels at 258 px wide give a height of 176.9, which matches the 177 px
    // picture.
    const BoardCrop c{QRectF(70, 14, 420, 288), QSizeF(w, h)};
    Pic s(c.view());
    drawTeam(s.p, s.v, tacticsTeam(1), 36, 46, true, QPointF(), 1.0, 14);
    textArrow(s.p, QPointF(252, 172), QPointF(154, 104), say("Names!"), Pale, 28);
    return s.done();
}

// ---- Formation chooser -------------------------------------------------------------
QImage system2()
{
    // Before: own team in formation 1, the opposing team's panel still empty.
    const QImage window = manualart::systemWindow(1, 0);
    const QRect region(0, 150 + manualart::kTitleH, 246, 210);
    // The window is scaled down before anything is painted on it, so the pointer, the rays and the
    // arrow's text keep their full size.
    const QImage part = crop(window, region).scaled(221, 189, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    WindowPic s(part);
    // Window positions need two steps to land on this picture: take off the region's corner, then
    // multiply by `k`, here about 0.898. The height agrees, as 210 * k is about 188.7 for 189 px.
    const double k = 221.0 / region.width();
    const QRectF panel = QRectF(manualart::systemPanel(false)).translated(-region.topLeft());
    const QRectF pic(QPointF(panel.left() + 10, panel.top() + 19) * k, QSizeF(177 * k, 129 * k));
    mousePointer(s.p, pic.center(), 1.2);
    clickBurst(s.p, pic.center(), 9);
    textArrow(s.p, QPointF(218, 40), pic.center() + QPointF(4, -6), say("Click!"), Red, 30);
    return s.done();
}

QImage system3()
{
    const QImage window = manualart::systemWindow(1, 9);
    const QRect region(0, 160 + manualart::kTitleH, 395, 314);
    const double k = 258.0 / region.width();
    const QImage part = crop(window, region).scaled(258, 205, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    WindowPic s(part);
    // The same two steps as in system2, put in one place: take off the region's corner, then scale
    // by about 0.653.
    auto toPic = [&](QRectF r) {
        return QRectF((r.topLeft() - QPointF(region.topLeft())) * k, r.size() * k);
    };
    // The number must be the one given to systemWindow() above, so that the ring goes round the
    // formation the window shows as chosen.
    const QRectF chosen = toPic(manualart::systemPicture(9));
    const QRectF panel = toPic(manualart::systemPanel(false));
    ring(s.p, chosen);
    mousePointer(s.p, chosen.center(), 1.2);
    clickBurst(s.p, chosen.center(), 8);
    // Click comes in from the free corner under the panel; the pale arrow
    // carries the choice up into the panel.
    textArrow(s.p, QPointF(8, 186), chosen.center() + QPointF(-12, 6), say("Click!"), Red, 28);
    textArrow(s.p, QPointF(chosen.left() + 40, chosen.top() + 18), QPointF(panel.center().x() + 20, panel.center().y()),
              say("Set"), Pale, 24, 12);
    return s.done();
}

// Every picture of the page, and whether it holds words (those are drawn again in
// each language).
struct Picture {
    const char* name;
    // Must equal the size the drawing function gives its canvas; both go to save(), which checks
    // the image against them.
    int width, height;
    // A plain function pointer. The steps and sides that need an argument are wrapped in lambdas
    // without captures, which convert to it.
    QImage (*draw)();
    bool words;
};

// A new picture is written only once it has a row here. A size changed in a drawing function must
// be changed in its row too.
const Picture kPictures[] = {
    {"Img_Run1", 425, 121, run1, true},
    {"Img_Run2", 392, 129, run2, true},
    {"Img_Run3", 392, 137, run3, true},
    {"Img_Kick1", 392, 129, kick1, true},
    {"Img_Kick2", 392, 145, kick2, true},
    {"Img_Loop1", 425, 154, loop1, true},
    {"Img_Loop2", 425, 145, loop2, true},
    {"Img_PSizeUp", 425, 169, pSizeUp, true},
    {"Img_PSizeDown", 425, 178, pSizeDown, true},
    {"Img_BSizeUp", 425, 169, bSizeUp, true},
    {"Img_BSizeDown", 425, 169, bSizeDown, true},
    {"Img_North", 177, 169, [] { return panSide(Qt::TopEdge); }, true},
    {"Img_West", 177, 169, [] { return panSide(Qt::LeftEdge); }, true},
    {"Img_AllSides", 177, 169, allSides, false},
    {"Img_East", 177, 169, [] { return panSide(Qt::RightEdge); }, true},
    {"Img_South", 177, 169, [] { return panSide(Qt::BottomEdge); }, true},
    {"Img_ZoomOut", 177, 169, zoomOut, true},
    {"Img_Wheel", 106, 169, wheel, true},
    {"Img_ZoomIn", 177, 169, zoomIn, true},
    {"Img_BallSpeed", 529, 169, ballSpeed, true},
    {"Img_DragAndDrop", 529, 169, dragAndDrop, true},
    {"Img_NameChange1", 217, 188, [] { return nameChange(1); }, true},
    {"Img_NameChange2", 217, 188, [] { return nameChange(2); }, true},
    {"Image1", 217, 188, [] { return nameChange(3); }, true},
    {"Img_NameChange4", 217, 188, [] { return nameChange(4); }, true},
    {"Img_AllMove1", 529, 420, [] { return allMove(1); }, true},
    {"Img_AllMove2", 529, 420, [] { return allMove(2); }, true},
    {"Img_Visible", 529, 187, [] { return visible(true); }, true},
    {"Img_Visible2", 529, 187, [] { return visible(false); }, true},
    {"Img_Member1", 258, 177, [] { return menuClick(258, 177, 95, QStringLiteral("Member")); }, true},
    {"Img_Member2", 385, 177, member2, true},
    {"Img_Member3", 258, 177, member3, true},
    {"Img_Member4", 385, 177,
     [] { return menuClick(385, 177, 160, QStringLiteral("Kelvaro1"), QStringLiteral("Kelvaro2")); }, true},
    {"Img_Member5", 258, 177, member5, true},
    {"Img_System1", 258, 229, [] { return menuClick(258, 229, 100, QStringLiteral("System")); }, true},
    {"Img_System2", 221, 189, system2, true},
    {"Img_System3", 258, 205, system3, true},
};

} // namespace

void drawManualPictures(const QString& outDir)
{
    // Has to come first: the pitch and the sprites are read from this folder, so they must have
    // been written before this call, as main() does.
    setOutDir(outDir);
    setLanguage(QStringLiteral("en"));
    for (const Picture& picture : kPictures)
        save(picture.draw(), QString::fromLatin1(picture.name), picture.width, picture.height);
    // The same pictures with their words in each language, into outDir/<language>/.
    for (const QString& language : manualart::pictureLanguages()) {
        // The language is shared state of the drawing kit, so it is switched before the pictures
        // are drawn again. Each one is painted anew from its function, which lets arrows and
        // labels be measured for the new words.
        setLanguage(language);
        for (const Picture& picture : kPictures)
            if (picture.words)
                save(picture.draw(), QString::fromLatin1(picture.name), picture.width, picture.height);
    }
    // Puts the shared language back, so that later drawing does not carry on in the last
    // translation.
    setLanguage(QStringLiteral("en"));
}
