// The pen: the default stroke drawn as it always was, colours and stroke kinds, arrows
// with their heads at the release, taking strokes back, C, strokes under pan and zoom,
// the arrow while it is dragged and the chip that shows the pen; arrows drawn from a
// figure, and the pen over a paused playback.
#include "BoardFixture.h"
#include "ScriptRun.h"
#include "WindowFixture.h"

#include "actors/Unit_SoccerClass.h"
#include "window/PenOverlay.h"
#include "board/PenStrokes.h"
#include "window/TimelinePictures.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

using namespace kel;
using kel::ui::MouseButton;

namespace {

const QColor kPurple(128, 0, 128);

// A window point as the pen maps it into the pitch picture.
QPoint toPicture(const TFrm_Kelvaro& b, QPoint w)
{
    const int x = w.x() - b.Img_Brd->Left, y = w.y() - b.Img_Brd->Top;
    return QPoint(Trunc((742.0L / b.Img_Brd->Width) * (x * 2.04L)), Trunc((677.0L / b.Img_Brd->Height) * (y * 2.04L)));
}

// A picture point as the window shows it (the centre of that picture pixel).
QPoint toWindow(const TFrm_Kelvaro& b, QPoint pic)
{
    const PitchImage& i = *b.Img_Brd;
    return QPoint(i.Left + int((pic.x() + 0.5) * i.Width / i.Bitmap.width()),
                  i.Top + int((pic.y() + 0.5) * i.Height / i.Bitmap.height()));
}

bool onPitch(const TFrm_Kelvaro& b, QPoint w)
{
    return b.Surface.ControlAt(w.x(), w.y()) == b.Img_Brd.get();
}

// A drag with the left button along `path` (window pixels), as the mouse reports it.
void drag(TFrm_Kelvaro& b, const QList<QPoint>& path)
{
    b.Surface.MouseDown(MouseButton::Left, path.first().x(), path.first().y());
    for (qsizetype i = 1; i < path.size(); ++i) b.Surface.MouseMove(path[i].x(), path[i].y());
    b.Surface.MouseUp(MouseButton::Left, path.last().x(), path.last().y());
}

void keys(TFrm_Kelvaro& b, int key, int times)
{
    for (int i = 0; i < times; ++i) b.FormKeyDown(key);
}

const QImage& storedPitch(const TFrm_Kelvaro& b)
{
    return b.Main.CoatGreen ? b.Anim().Img_Brd1->Image() : b.Anim().Img_Brd2->Image();
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The default pen as it always drew, onto a copy of the clean pitch: purple, width 6,
// round ends, replacing the pixels, one line from the last pen point to each new one.
QImage drawnAsBefore(const QImage& clean, const QList<QLine>& segments)
{
    QImage img = clean.copy();
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(QPen(kPurple, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLine& l : segments) p.drawLine(l);
    return img;
}

// What a window paints over the board: the pen's overlay on the client picture.
QImage withOverlay(const TFrm_Kelvaro& b)
{
    QImage img = b.GrabClient();
    QPainter p(&img);
    PaintPenOverlay(p, b);
    return img;
}

} // namespace

class TestPen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultPenDrawsAsBefore_data();
    void defaultPenDrawsAsBefore();
    void secondPressStartsAfresh();
    void colourAndKind_data();
    void colourAndKind();
    void penKeysAndClear();
    void undoRestoresPixelForPixel();
    void clearAfterUndo();
    void strokesFollowPanZoomEnterAndExport();
    void arrowWhileDragged();
    void pressWithPenKicksWhenFreehand_data();
    void pressWithPenKicksWhenFreehand();
    void chipShowsPenInWindowOnly();
    void arrowFromAFigureOnlyDraws_data();
    void arrowFromAFigureOnlyDraws();
    void pausedPenStartsAsTheLivePen_data();
    void pausedPenStartsAsTheLivePen();
};

void TestPen::defaultPenDrawsAsBefore_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("green");
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<QList<QPoint>>("first");
    QTest::addColumn<QList<QPoint>>("second");
    QTest::newRow("DribbleShoot, green, at start")
        << int(gmDribbleShoot) << true << 0 << QList<QPoint>{{150, 150}, {190, 170}, {240, 140}, {260, 230}, {205, 250}}
        << QList<QPoint>{{220, 120}, {221, 121}, {300, 200}, {130, 240}};
    QTest::newRow("3 : 1, white, zoomed in")
        << int(gmThreeOnOne) << false << 6 << QList<QPoint>{{60, 60}, {120, 90}, {180, 60}, {150, 150}}
        << QList<QPoint>{{640, 90}, {600, 160}, {660, 200}};
}

void TestPen::defaultPenDrawsAsBefore()
{
    QFETCH(int, mode);
    QFETCH(bool, green);
    QFETCH(int, zoomSteps);
    QFETCH(QList<QPoint>, first);
    QFETCH(QList<QPoint>, second);
    BoardFixture f;
    f.main.CoatGreen = green;
    TFrm_Kelvaro& b = f.open(mode);
    for (int i = 0; i < zoomSteps; ++i) b.FormMouseWheelUp();
    b.FormKeyDown('P');
    QList<QLine> segments;
    for (const QList<QPoint>& path : {first, second}) {
        for (const QPoint& w : path) QVERIFY2(onPitch(b, w), "a point of the stroke is off the pitch");
        drag(b, path);
        for (qsizetype i = 1; i < path.size(); ++i) segments << QLine(toPicture(b, path[i - 1]), toPicture(b, path[i]));
    }
    QCOMPARE(b.Img_Brd->Bitmap, drawnAsBefore(storedPitch(b), segments));
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(2));
}

void TestPen::secondPressStartsAfresh()
{
    // A press that comes before the release of the last (a lost release): the line
    // goes on from the new press, as the pen always did, not from the last point.
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    b.FormKeyDown('P');
    const PitchImage& i = *b.Img_Brd;
    auto local = [&i](QPoint w) { return w - QPoint(i.Left, i.Top); };
    const QPoint a(150, 150), c(250, 150), d(250, 250), e(150, 250);
    b.Img_BrdMouseDown(MouseButton::Left, local(a).x(), local(a).y());
    b.Img_BrdMouseMove(local(c).x(), local(c).y());
    b.Img_BrdMouseDown(MouseButton::Left, local(d).x(), local(d).y());
    b.Img_BrdMouseMove(local(e).x(), local(e).y());
    b.Img_BrdMouseUp(MouseButton::Left, local(e).x(), local(e).y());
    QCOMPARE(b.Img_Brd->Bitmap,
             drawnAsBefore(storedPitch(b), {QLine(toPicture(b, a), toPicture(b, c)), QLine(toPicture(b, d), toPicture(b, e))}));
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(2));
}

void TestPen::colourAndKind_data()
{
    QTest::addColumn<int>("f5");
    QTest::addColumn<int>("f6");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("kind");
    const QList<QColor> colours{kPurple, Qt::red, Qt::blue, Qt::yellow, Qt::white, Qt::black};
    const char* kinds[] = {"freehand", "arrow", "dashed"};
    // Each colour with each kind; a full turn of either key comes back to the start.
    for (int c = 0; c < 7; ++c)
        for (int k = 0; k < 4; ++k)
            if ((c < 6 && k < 3) || (c == 6 && k == 3))
                QTest::newRow(qPrintable(QStringLiteral("F5 x%1, F6 x%2 (%3)").arg(c).arg(k).arg(kinds[k % 3])))
                    << c << k << colours[c % 6] << k % 3;
}

void TestPen::colourAndKind()
{
    QFETCH(int, f5);
    QFETCH(int, f6);
    QFETCH(QColor, colour);
    QFETCH(int, kind);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    b.FormKeyDown('P');
    keys(b, vk::F5, f5);
    keys(b, vk::F6, f6);
    QCOMPARE(b.PenColour(), colour);
    QCOMPARE(int(b.PenStrokeKind()), kind);

    const QPoint from(130, 200), to(330, 200);
    drag(b, {from, {180, 215}, {230, 185}, {280, 200}, to});
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(1));
    const QImage& pic = b.Img_Brd->Bitmap;
    const QImage& clean = storedPitch(b);
    const QPoint tail = toPicture(b, from), tip = toPicture(b, to);
    QCOMPARE(tail.y(), tip.y());
    const int y = tip.y();
    if (kind == int(PenKind::Freehand)) {
        // A chain through the moves, not a line from press to release.
        QCOMPARE(pic.pixelColor(toPicture(b, {180, 215})), colour);
        QCOMPARE(pic.pixelColor(toPicture(b, {230, 185})), colour);
        QCOMPARE(pic.pixelColor(toPicture(b, {230, 200})), clean.pixelColor(toPicture(b, {230, 200})));
        return;
    }
    const int w = PenWidth;
    // The head at the release point: filled just behind the tip, wide a little further
    // back, nothing beyond the tip.
    QCOMPARE(pic.pixelColor(tip.x() - w, y), colour);
    QCOMPARE(pic.pixelColor(tip.x() - 20, y + 7), colour);
    QCOMPARE(pic.pixelColor(tip.x() - 20, y - 8), colour);
    QCOMPARE(pic.pixelColor(tip.x() + 3, y), clean.pixelColor(tip.x() + 3, y));
    // No head at the press point: the shaft alone is narrow there.
    QCOMPARE(pic.pixelColor(tail.x() + 20, y + 7), clean.pixelColor(tail.x() + 20, y + 7));
    QCOMPARE(pic.pixelColor(tail.x() + 20, y - 8), clean.pixelColor(tail.x() + 20, y - 8));
    // A straight line, whatever way the mouse went between.
    QCOMPARE(pic.pixelColor(toPicture(b, {180, 215})), clean.pixelColor(toPicture(b, {180, 215})));
    int gaps = 0, off = 0;
    for (int x = tail.x() + 1; x < tip.x() - 4 * w; ++x) {
        if (pic.pixelColor(x, y) != colour) ++off;
        if (pic.pixelColor(x, y) == clean.pixelColor(x, y) && clean.pixelColor(x, y) != colour) ++gaps;
    }
    if (kind == int(PenKind::Arrow)) {
        QCOMPARE(off, 0);
    } else {
        // A run: dashes and gaps along the whole shaft.
        QVERIFY2(gaps > 4 * w, qPrintable(QString::number(gaps)));
        QVERIFY2(off - gaps < gaps / 2, "the shaft is smeared, not dashed");
        QCOMPARE(pic.pixelColor(tail.x() + 1, y), colour); // it starts with a dash
    }
}

void TestPen::penKeysAndClear()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    // The pen off: F5 and F6 change nothing.
    b.FormKeyDown(vk::F5);
    b.FormKeyDown(vk::F6);
    QCOMPARE(b.PenColour(), kPurple);
    QCOMPARE(b.PenStrokeKind(), PenKind::Freehand);
    // P keeps what was chosen, off and on again.
    b.FormKeyDown('P');
    keys(b, vk::F5, 2);
    b.FormKeyDown(vk::F6);
    b.FormKeyDown('P');
    QCOMPARE(b.PenMode, 0);
    b.FormKeyDown('P');
    QCOMPARE(b.PenColour(), QColor(Qt::blue));
    QCOMPARE(b.PenStrokeKind(), PenKind::Arrow);
    // C: the opening pen again, still on.
    QVERIFY(onPitch(b, {40, 300}) && onPitch(b, {90, 310}) && onPitch(b, {140, 300}));
    drag(b, {{40, 300}, {140, 300}});
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(1));
    b.FormKeyDown('C');
    QCOMPARE(b.PenColour(), kPurple);
    QCOMPARE(b.PenStrokeKind(), PenKind::Freehand);
    QCOMPARE(b.PenMode, 1);
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(0));
    drag(b, {{40, 300}, {90, 310}, {140, 300}});
    QCOMPARE(b.Img_Brd->Bitmap.pixelColor(toPicture(b, {90, 310})), kPurple);
    // A new board opens with the opening pen whatever the last one used.
    b.FormKeyDown(vk::F5);
    TFrm_Kelvaro& b2 = f.open(gmTactics1);
    b2.FormKeyDown('P');
    QCOMPARE(b2.PenColour(), kPurple);
    QVERIFY(f.reporter.messages.isEmpty());
}

void TestPen::undoRestoresPixelForPixel()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    b.FormKeyDown('P');
    // Strokes of every kind and colour crossing one another in a small part of the
    // pitch, so that taking one back must redraw the others where it lay.
    const QRect area(110, 120, 240, 150);
    const QRect watched = QRect(toPicture(b, area.topLeft()), toPicture(b, area.bottomRight())).adjusted(-30, -30, 30, 30);
    std::vector<QImage> before;
    for (int i = 0; i < 12; ++i) {
        before.push_back(b.Img_Brd->Bitmap.copy(watched));
        const QPoint a(area.left() + (i * 37) % area.width(), area.top() + (i * 53) % area.height());
        const QPoint c(area.right() - (i * 61) % area.width(), area.bottom() - (i * 29) % area.height());
        QVERIFY(onPitch(b, a) && onPitch(b, c));
        drag(b, {a, (a + c) / 2 + QPoint(i % 3 * 9, -(i % 4) * 7), c});
        QCOMPARE(b.Img_Brd->Strokes.size(), size_t(i + 1));
        b.FormKeyDown(vk::F5);
        if (i % 2) b.FormKeyDown(vk::F6);
    }
    // Outside the watched part nothing was drawn.
    QImage outside = b.Img_Brd->Bitmap.copy();
    {
        QPainter p(&outside);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(watched.topLeft(), storedPitch(b).copy(watched));
    }
    QCOMPARE(outside, storedPitch(b));
    // Taken back one by one, half of them with the pen off: each time the picture is
    // exactly what it was before that stroke.
    for (int i = 11; i >= 0; --i) {
        if (i == 5) b.FormKeyDown('P');
        b.FormKeyDown(vk::Back);
        QCOMPARE(b.Img_Brd->Strokes.size(), size_t(i));
        QVERIFY2(b.Img_Brd->Bitmap.copy(watched) == before[size_t(i)], qPrintable(QString("stroke %1").arg(i)));
    }
    QCOMPARE(b.Img_Brd->Bitmap, storedPitch(b));
    // The last one gone, the private copy goes too: the pixels are the stored ones again.
    QCOMPARE(b.Img_Brd->Bitmap.constBits(), storedPitch(b).constBits());
    // Nothing left: Backspace does nothing.
    b.FormKeyDown(vk::Back);
    QCOMPARE(b.Img_Brd->Bitmap, storedPitch(b));
    QVERIFY(f.reporter.messages.isEmpty());
}

void TestPen::clearAfterUndo()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmFiveOnTwo);
    b.FormKeyDown('P');
    b.FormKeyDown(vk::F5);
    drag(b, {{100, 100}, {200, 130}, {260, 90}});
    b.FormKeyDown(vk::F6);
    drag(b, {{100, 200}, {300, 220}});
    b.FormKeyDown(vk::Back);
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(1));
    b.FormKeyDown('C');
    QCOMPARE(b.Img_Brd->Bitmap, storedPitch(b));
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(0));
    b.FormKeyDown(vk::Back);
    QCOMPARE(b.Img_Brd->Bitmap, storedPitch(b));
    // Drawing again after C: purple freehand.
    drag(b, {{100, 100}, {200, 130}});
    QCOMPARE(b.Img_Brd->Bitmap.pixelColor(toPicture(b, {150, 115})), kPurple);
    QCOMPARE(b.Img_Brd->Strokes.back().Kind, PenKind::Freehand);
}

void TestPen::strokesFollowPanZoomEnterAndExport()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    b.FormKeyDown('P');
    b.FormKeyDown(vk::F5); // red
    b.FormKeyDown(vk::F6); // arrow
    drag(b, {{130, 200}, {330, 200}});
    const QPoint shaft = toPicture(b, {200, 200});
    const QImage drawn = b.Img_Brd->Bitmap.copy();
    // Pan, zoom and Enter move the view, not the drawing.
    keys(b, vk::Left, 3);
    keys(b, vk::Down, 2);
    for (int i = 0; i < 4; ++i) b.FormMouseWheelUp();
    b.FormKeyDown(vk::Return);
    for (int i = 0; i < 2; ++i) b.FormMouseWheelUp();
    QCOMPARE(b.Img_Brd->Bitmap, drawn);
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(1));
    const QPoint shown = toWindow(b, shaft);
    QVERIFY(QRect(0, 0, TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight).contains(shown));
    QVERIFY2(near(b.GrabClient().pixelColor(shown), Qt::red, 2), qPrintable(b.GrabClient().pixelColor(shown).name()));
    // A new arrow at this zoom: the head lands at the release point, mapped as ever.
    b.FormKeyDown(vk::F5); // blue
    const QPoint from(420, 420), to(600, 420);
    QVERIFY(onPitch(b, from) && onPitch(b, to));
    drag(b, {from, {500, 380}, to});
    const QPoint tip = toPicture(b, to);
    QCOMPARE(b.Img_Brd->Bitmap.pixelColor(tip - QPoint(PenWidth, 0)), QColor(Qt::blue));
    QCOMPARE(b.Img_Brd->Bitmap.pixelColor(tip + QPoint(3, 0)), storedPitch(b).pixelColor(tip + QPoint(3, 0)));
    // The exported picture shows both.
    QTemporaryDir dir;
    f.host.answerTag = 1;
    f.host.answerPath = dir.filePath("board.bmp");
    b.FormKeyDown('S');
    const QImage saved(f.host.answerPath);
    QVERIFY(!saved.isNull());
    QVERIFY(near(saved.pixelColor(shown), Qt::red, 2));
    QVERIFY(near(saved.pixelColor(toWindow(b, tip - QPoint(2 * PenWidth, 0))), Qt::blue, 2));
}

void TestPen::arrowWhileDragged()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    b.FormKeyDown('P');
    keys(b, vk::F6, 2); // dashed
    const QPoint from(130, 150), mid(250, 240), to(330, 200);
    b.Surface.MouseDown(MouseButton::Left, from.x(), from.y());
    const QImage clientBefore = b.GrabClient();
    b.Surface.MouseMove(mid.x(), mid.y());
    // Shown by the window, following the pointer; not in the pitch copy, nor in a picture.
    QVERIFY(b.ArrowInHand());
    QCOMPARE(b.ArrowInHand()->Points.front(), toPicture(b, from));
    QCOMPARE(b.ArrowInHand()->Points.back(), toPicture(b, mid));
    QCOMPARE(b.Img_Brd->Bitmap, storedPitch(b));
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(0));
    QCOMPARE(b.GrabClient(), clientBefore);
    const QImage shown = withOverlay(b);
    QCOMPARE(shown.pixelColor(mid - QPoint(6, 5)), kPurple); // inside the head, just behind the pointer
    QCOMPARE(shown.pixelColor(mid + QPoint(6, 5)), clientBefore.pixelColor(mid + QPoint(6, 5)));
    // Drawn at the release, its head at the release point.
    b.Surface.MouseUp(MouseButton::Left, to.x(), to.y());
    QVERIFY(!b.ArrowInHand());
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(1));
    QCOMPARE(b.Img_Brd->Strokes.back().Points.back(), toPicture(b, to));
    QCOMPARE(b.Img_Brd->Strokes.back().Kind, PenKind::DashedArrow);
    QVERIFY(b.Img_Brd->Bitmap != storedPitch(b));

    // A click without a drag, a right press, and a drag ended with the pen switched
    // off draw nothing.
    const QImage one = b.Img_Brd->Bitmap.copy();
    b.Surface.MouseDown(MouseButton::Left, 200, 130);
    b.Surface.MouseUp(MouseButton::Left, 200, 130);
    b.Surface.MouseDown(MouseButton::Right, 200, 130);
    b.Surface.MouseMove(300, 130);
    QVERIFY(!b.ArrowInHand());
    b.Surface.MouseUp(MouseButton::Right, 300, 130);
    b.Surface.MouseDown(MouseButton::Left, 200, 130);
    b.Surface.MouseMove(300, 130);
    b.FormKeyDown('P');
    b.Surface.MouseUp(MouseButton::Left, 300, 130);
    QCOMPARE(b.Img_Brd->Bitmap, one);
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(1));
    QVERIFY(!b.ArrowInHand());
}

void TestPen::pressWithPenKicksWhenFreehand_data()
{
    QTest::addColumn<int>("f6");
    QTest::addColumn<bool>("kicks");
    QTest::newRow("freehand") << 0 << true;
    QTest::newRow("arrow") << 1 << false;
    QTest::newRow("dashed arrow") << 2 << false;
}

void TestPen::pressWithPenKicksWhenFreehand()
{
    // A left press with the freehand pen kicks as it always did; an arrow's press only
    // starts the arrow.
    QFETCH(int, f6);
    QFETCH(bool, kicks);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    b.FormKeyDown('P');
    keys(b, vk::F6, f6);
    ballAtFeet(b, b.Player[1], 300, 400);
    b.Player[1]->RunState = rsStand;
    const QPoint target(b.Ball->Shape_Ball->Left, b.Ball->Shape_Ball->Top);
    const int clickX = b.ClickX;
    QVERIFY(onPitch(b, {300, 150}));
    b.Input(story::Kind::MouseDown, 300, 150, 0);
    QCOMPARE(b.Ball->Moving, kicks ? 1 : 0);
    QCOMPARE(QPoint(b.Ball->Shape_Ball->Left, b.Ball->Shape_Ball->Top), kicks ? QPoint(300, 150) : target);
    QCOMPARE(b.ClickX, kicks ? 300 : clickX);
    QCOMPARE(QPoint(b.PenX, b.PenY), toPicture(b, {300, 150}));
    b.Input(story::Kind::MouseMove, 360, 150);
    b.Input(story::Kind::MouseUp, 360, 150, 0);
    QCOMPARE(b.Img_Brd->Strokes.size(), size_t(1));
}

void TestPen::chipShowsPenInWindowOnly()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    const QImage off = withOverlay(b);
    QCOMPARE(off, b.GrabClient()); // no chip with the pen off
    b.FormKeyDown('P');
    const QRect chip = PenChipRect(b);
    QVERIFY(QRect(0, 0, TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight).contains(chip));
    const QImage purple = withOverlay(b);
    // In a corner, changing nothing else; the board's own picture stays without it.
    QCOMPARE(b.GrabClient(), off);
    int changed = 0, elsewhere = 0;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x)
            if (purple.pixel(x, y) != off.pixel(x, y)) ++(chip.contains(x, y) ? changed : elsewhere);
    QCOMPARE(elsewhere, 0);
    QVERIFY(changed > chip.width() * chip.height() / 2);
    auto count = [&chip](const QImage& img, const QColor& c) {
        int n = 0;
        for (int y = chip.top(); y <= chip.bottom(); ++y)
            for (int x = chip.left(); x <= chip.right(); ++x) n += near(img.pixelColor(x, y), c, 12);
        return n;
    };
    QVERIFY(count(purple, kPurple) > 20);
    // The colour and the kind show as they change.
    b.FormKeyDown(vk::F5);
    const QImage red = withOverlay(b);
    QCOMPARE(count(red, kPurple), 0);
    QVERIFY(count(red, Qt::red) > 20);
    b.FormKeyDown(vk::F6);
    QVERIFY(withOverlay(b).copy(chip) != red.copy(chip));
    b.FormKeyDown('P');
    QCOMPARE(withOverlay(b), b.GrabClient());
}

namespace {

QJsonObject json(const QString& line)
{
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

// The script's dumps and printed pixels, one a line.
QStringList printed(const QString& script)
{
    const ScriptRun r = RunScript(script);
    if (r.exit != 0) qWarning() << r.err;
    return r.out.split('\n', Qt::SkipEmptyParts);
}

} // namespace

void TestPen::arrowFromAFigureOnlyDraws_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("f6");
    QTest::addColumn<QString>("who");
    QTest::newRow("arrow from a player, Kelvaro1") << int(gmTactics1) << 1 << "Player6";
    QTest::newRow("dashed arrow from the selected keeper, Kelvaro1") << int(gmTactics1) << 2 << "Keeper";
    QTest::newRow("arrow from an opponent, Kelvaro2") << int(gmTactics2) << 1 << "Enemy7";
    QTest::newRow("arrow from the ball, Kelvaro2") << int(gmTactics2) << 1 << "Ball";
    QTest::newRow("dashed arrow from the ball carrier, 3 : 3") << int(gmThreeOnThree) << 2 << "Player1";
    // Freehand keeps the rule of every press: a sprite pressed is selected, nothing drawn.
    QTest::newRow("freehand from a player selects it, Kelvaro1") << int(gmTactics1) << 0 << "Player6";
    QTest::newRow("freehand from an opponent selects it, Kelvaro2") << int(gmTactics2) << 0 << "Enemy7";
}

void TestPen::arrowFromAFigureOnlyDraws()
{
    // A pass drawn from a figure with the arrow kind: the arrow, and nothing else of the
    // board changes; the saved story plays back to the same.
    QFETCH(int, mode);
    QFETCH(int, f6);
    QFETCH(QString, who);
    QString opening = QStringLiteral("nosettings\nsystem 1 7\nseed 3\nopen %1\nadvance 300\nkey 80\n").arg(mode);
    for (int i = 0; i < f6; ++i) opening += "key 117\n";
    const QJsonObject first = json(printed(opening + "dump\n").last());
    const QJsonObject figure = first["actors"].toObject()[who].toObject();
    QVERIFY2(!figure.isEmpty(), qPrintable(who));
    const QPoint from(figure["Left"].toInt() + figure["Width"].toInt() / 2, figure["Top"].toInt() + figure["Height"].toInt() / 2);
    const QPoint to = from + QPoint(90, -70);
    // Along the shaft, a third of the way: in pitch-picture pixels, as the pen maps them.
    const QJsonObject pitch = first["Img_Brd"].toObject();
    const auto picture = [&](QPoint w) {
        const int x = w.x() - pitch["Left"].toInt(), y = w.y() - pitch["Top"].toInt();
        return QPoint(Trunc((742.0L / pitch["Width"].toInt()) * (x * 2.04L)),
                      Trunc((677.0L / pitch["Height"].toInt()) * (y * 2.04L)));
    };
    // Points a few pixels apart along the shaft's middle: a dash covers one at least.
    QString pixels;
    for (int i = 0; i < 12; ++i) {
        const QPoint at = picture(from) + (picture(to) - picture(from)) * (0.3 + 0.02 * i);
        pixels += QStringLiteral("pitchpixel %1 %2\n").arg(at.x()).arg(at.y());
    }
    QTemporaryDir dir;
    const QString saved = dir.filePath("arrow.kelvaro");
    const QStringList out = printed(opening + QStringLiteral("dump\ndown left %1 %2\nmove %3 %4\nmove %5 %6\nup left %5 %6\n"
                                                             "dump\n%7story %8\n")
                                                  .arg(from.x()).arg(from.y()).arg(from.x() + 40).arg(from.y() - 30)
                                                  .arg(to.x()).arg(to.y()).arg(pixels, saved));
    QCOMPARE(out.size(), 14);
    QJsonObject before = json(out[0]), after = json(out[1]);
    QCOMPARE(before, first);
    if (f6 == 0) {
        QCOMPARE(before["actors"].toObject()[who].toObject()["Selected"].toInt(), 0);
        QCOMPARE(after["actors"].toObject()[who].toObject()["Selected"].toInt(), 1);
        QCOMPARE(after[who.startsWith("Enemy") ? "CurEnemy" : "CurPlayer"].toString(), who);
        QCOMPARE(after["PenStrokes"].toInt(), 0);
        return;
    }
    QCOMPARE(after["PenStrokes"].toInt(), 1);
    // Drawn from the figure: purple along the shaft.
    int purple = 0;
    for (qsizetype i = 2; i < out.size(); ++i) purple += out[i].endsWith("\"rgb\":\"#800080\"}");
    QVERIFY2(purple >= (f6 == 1 ? 12 : 3), qPrintable(out.mid(2).join('\n')));
    // The drawing aside, the dumps are the same: no selection, no kick, no drag, no aim.
    for (const char* drawing : {"PenStrokes", "PenX", "PenY"}) {
        before.remove(drawing);
        after.remove(drawing);
    }
    QCOMPARE(after, before);
    // The story keeps the inputs: played again, it draws the same and changes the same.
    QFile story(saved);
    QVERIFY(story.open(QIODevice::ReadOnly));
    const QString replayed = printed(QString::fromUtf8(story.readAll()) + "dump\n").last();
    QCOMPARE(replayed, out[1]);
}

void TestPen::pausedPenStartsAsTheLivePen_data()
{
    QTest::addColumn<QList<int>>("liveKeys");
    QTest::addColumn<QList<int>>("pausedKeys");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("kind");
    const QList<int> none;
    const int P = Qt::Key_P, F5 = Qt::Key_F5, F6 = Qt::Key_F6, C = Qt::Key_C;
    QTest::newRow("fresh board") << none << none << kPurple << int(PenKind::Freehand);
    QTest::newRow("after F5, F6 on the live pen") << QList<int>{P, F5, F6, P} << none << QColor(Qt::red)
                                                  << int(PenKind::Arrow);
    QTest::newRow("after F5, F6 and C on the live pen") << QList<int>{P, F5, F6, C, P} << none << kPurple
                                                        << int(PenKind::Freehand);
    QTest::newRow("after the paused pen changed them")
        << QList<int>{P, F5, P} << QList<int>{P, F5, F6, F6, P} << QColor(Qt::blue) << int(PenKind::DashedArrow);
}

void TestPen::pausedPenStartsAsTheLivePen()
{
    // The pen over a paused playback is the coach's one pen: it starts freehand purple,
    // or as the pen was last set on this board, live or paused; its chip shows it.
    QFETCH(QList<int>, liveKeys);
    QFETCH(QList<int>, pausedKeys);
    QFETCH(QColor, colour);
    QFETCH(int, kind);
    BoardWindowFixture f(4);
    BoardWindow& w = f.open(gmTactics1);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int key : liveKeys) QTest::keyClick(&w, Qt::Key(key));
    // A story long enough that its playback does not reach the end meanwhile.
    QTest::qWait(400);
    const auto pause = [&] {
        if (!w.Playing()) QTest::keyClick(&w, Qt::Key_F9);
        // A short story may already hold at its end.
        if (!w.HeldStill()) QTest::keyClick(&w, Qt::Key_F8);
        QVERIFY(w.Playing() && w.HeldStill());
    };
    pause();
    if (!pausedKeys.isEmpty()) {
        // Set over one pause; the playback goes on and is paused again.
        for (int key : pausedKeys) QTest::keyClick(&w, Qt::Key(key));
        QTest::keyClick(&w, Qt::Key_F8);
        QTest::qWait(50);
        pause();
    }
    QVERIFY(!w.Tele().On);
    const QImage off = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(&w, Qt::Key_P);
    QVERIFY(w.Tele().On);
    QCOMPARE(w.Tele().Colour, colour);
    QCOMPARE(int(w.Tele().Kind), kind);
    // Its chip: the live pen's, of its colour and kind, above the timeline and its note;
    // nothing else of the window's lower half changes.
    const QImage on = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect chip = w.PausedPenChip();
    QCOMPARE(chip.size(), PenChipRect(colour, PenKind(kind), TFrm_Kelvaro::ClientHeight).size());
    QVERIFY(w.View().ToWindow(chip).bottom() < TimelinePictures::Area(w.rect()).top());
    QImage expected = off;
    {
        QPainter p(&expected);
        p.setTransform(w.View().ToWindow());
        PaintPenChip(p, chip, colour, PenKind(kind));
    }
    const QRect lower(0, w.height() / 2, w.width(), w.height() - w.height() / 2);
    QVERIFY(on.copy(lower) != off.copy(lower));
    QCOMPARE(on.copy(lower), expected.copy(lower));
    const QRect shown = w.View().ToWindow(chip);
    int inColour = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x) inColour += near(on.pixelColor(x, y), colour, 12);
    QVERIFY2(inColour > 20, qPrintable(QString::number(inColour)));
}

QTEST_MAIN(TestPen)
#include "tst_pen.moc"
