// Repainting only what changed: a window that repaints just the damaged part over
// its previous picture shows exactly what a whole repaint shows, and a ball in
// flight repaints a small part of the board, not all of it.
#include "BoardFixture.h"

#include "window/BoardView.h"
#include "window/BoardToolbar.h"
#include "window/BoardWindow.h"
#include "window/TimelinePictures.h"
#include "window/WindowDamage.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string_view>

#include <cmath>

using namespace kel;

namespace {

const QColor kBackground(240, 240, 240);

// A window's picture kept between paints, repainted only inside the damage, as
// BoardWindow's paint event does under a clipped update: the board's damage is mapped
// through the window's view, the paint runs clipped to it (so controls outside it are
// skipped), and, as a window's backing store does, only pixels inside it reach the
// picture, whatever clip a control sets.
struct Screen {
    QSize size{TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight};
    double dpr = 1.0;
    BoardView view;
    QImage picture;
    Screen(QSize window = {TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight}, double ratio = 1.0)
        : size(window), dpr(ratio), view(BoardView::Fit(window, ratio)),
          picture(QSize(int(std::ceil(window.width() * ratio)), int(std::ceil(window.height() * ratio))),
                  QImage::Format_RGB32)
    {
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::black);
    }
    void paint(QImage& target, const TFrm_Kelvaro& board, const QRegion& clip) const
    {
        QPainter p(&target);
        p.setClipRegion(clip);
        PaintBoardView(p, board, view, QRect(QPoint(), size));
    }
    void repaint(const TFrm_Kelvaro& board, const QRegion& damage)
    {
        if (damage.isEmpty()) return;
        const QRegion window = WindowDamage(view, damage, dpr);
        QImage painted = picture;
        paint(painted, board, window);
        QPainter p(&picture);
        p.setClipRegion(window);
        p.drawImage(0, 0, painted);
    }
    // The whole window painted afresh.
    QImage whole(const TFrm_Kelvaro& board) const
    {
        QImage img(picture.size(), QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::black);
        paint(img, board, QRect(QPoint(), size));
        return img;
    }
};

// Where two pictures differ, for the failure message.
QString difference(const QImage& a, const QImage& b)
{
    QRect where;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] == lb[x]) continue;
            ++count;
            where |= QRect(x, y, 1, 1);
        }
    }
    return QStringLiteral("%1 pixels differ within (%2,%3 %4x%5)")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

void click(TFrm_Kelvaro& b, ui::MouseButton button, QPoint at)
{
    b.Surface.MouseDown(button, at.x(), at.y());
    b.Surface.MouseUp(button, at.x(), at.y());
}

QPoint centreOf(const ui::Control& c)
{
    return {c.Left + c.Width / 2, c.Top + c.Height / 2};
}

} // namespace

class TestRepaint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void damagedPartsMatchWholeRepaint_data();
    void damagedPartsMatchWholeRepaint();
    void flyingBallRepaintsLittle();
    void penStrokeRepaintsItsStretch();
    void nothingChangedNothingDamaged();
    void barsFillTheWindowAtEveryRatio_data();
    void barsFillTheWindowAtEveryRatio();
    void playbackCommandsRepaintWhatTheyChange();
};

void TestRepaint::damagedPartsMatchWholeRepaint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("dpr");
    const QSize board(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight);
    QTest::newRow("DribbleShoot") << int(gmDribbleShoot) << false << board << 1.0;
    QTest::newRow("3:1") << int(gmThreeOnOne) << false << board << 1.0;
    QTest::newRow("5:2") << int(gmFiveOnTwo) << true << board << 1.0;
    QTest::newRow("3:3") << int(gmThreeOnThree) << false << board << 1.0;
    QTest::newRow("Kelvaro1") << int(gmTactics1) << true << board << 1.0;
    QTest::newRow("Kelvaro2") << int(gmTactics2) << false << board << 1.0;
    // Enlarged windows: a fractional scale with bars, twice the size, a fractional
    // device-pixel ratio.
    QTest::newRow("3:1 at 1000x700") << int(gmThreeOnOne) << false << QSize(1000, 700) << 1.0;
    QTest::newRow("Kelvaro1 at 1438x1280") << int(gmTactics1) << true << QSize(1438, 1280) << 1.0;
    QTest::newRow("Kelvaro2 at 900x800, ratio 1.5") << int(gmTactics2) << false << QSize(900, 800) << 1.5;
}

// A random stretch of play on every board, and after every action and batch of timer
// ticks the damaged parts are repainted over the previous picture and compared with
// a whole repaint.
void TestRepaint::damagedPartsMatchWholeRepaint()
{
    QFETCH(int, mode);
    QFETCH(bool, white);
    QFETCH(QSize, window);
    QFETCH(double, dpr);
    BoardFixture f;
    f.main.CoatGreen = !white;
    TFrm_Kelvaro& b = f.open(mode);
    QRandomGenerator rng(20261215u + unsigned(mode));
    Screen screen(window, dpr);
    if (window == QSize(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight)) {
        screen.repaint(b, b.TakeDamage());
        QCOMPARE(screen.picture, screen.whole(b));
    } else {
        // A window sized anew paints whole, the bars beside the board included.
        b.TakeDamage();
        screen.picture = screen.whole(b);
    }

    auto anyPoint = [&] { return QPoint(rng.bounded(-10, 730), rng.bounded(-10, 650)); };
    auto aPlayer = [&]() -> TPlayer* {
        const auto all = b.AllPlayerLike();
        return all.empty() ? nullptr : all[size_t(rng.bounded(int(all.size())))];
    };
    const bool tactics = mode == gmTactics1 || mode == gmTactics2;
    const char* const keys = tactics ? "123456789PCVBMNERDXQWAZ" : "123456789PC";
    QString action;
    for (int step = 0; step < 260; ++step) {
        const int kind = rng.bounded(16);
        switch (kind) {
        case 0:
        case 1: // a kick, now and then at the goal
            action = "kick";
            click(b, ui::MouseButton::Left, rng.bounded(3) == 0 ? QPoint(361, 60) : anyPoint());
            break;
        case 2: // a run (the defenders start playing)
            action = "run";
            click(b, ui::MouseButton::Right, anyPoint());
            break;
        case 3:
            action = "lob";
            b.FormKeyDown(vk::Space);
            break;
        case 4: { // a wheel step about the last point clicked
            action = "wheel";
            if (rng.bounded(2)) b.FormMouseWheelUp();
            else b.FormMouseWheelDown();
            break;
        }
        case 5: { // a pan
            action = "pan";
            const int arrows[] = {vk::Left, vk::Up, vk::Right, vk::Down};
            b.FormKeyDown(arrows[rng.bounded(4)]);
            break;
        }
        case 6: { // the size keys
            action = "size";
            const int sizes[] = {vk::Plus, vk::Minus, vk::Comma, vk::Period};
            b.FormKeyDown(sizes[rng.bounded(4)]);
            break;
        }
        case 7: { // a key: pen (on, its colour, its kind, undo), clear, labels, team
                  // moves, speed
            const int penKeys[] = {vk::F5, vk::F6, vk::Back};
            const int letters = int(qstrlen(keys));
            const int i = rng.bounded(letters + 3);
            const int key = i < letters ? keys[i] : penKeys[i - letters];
            action = QStringLiteral("key %1").arg(key);
            b.FormKeyDown(key);
            b.FormKeyUp(key);
            break;
        }
        case 8: { // a pen stroke (drawn when the pen is on)
            action = "stroke";
            QPoint at = anyPoint();
            b.Surface.MouseDown(ui::MouseButton::Left, at.x(), at.y());
            for (int i = 0; i < 6; ++i) {
                at += QPoint(rng.bounded(-40, 41), rng.bounded(-40, 41));
                b.Surface.MouseMove(at.x(), at.y());
            }
            b.Surface.MouseUp(ui::MouseButton::Left, at.x(), at.y());
            break;
        }
        case 9: { // select a player and drag it (the tactics boards move it)
            action = "drag";
            if (TPlayer* p = aPlayer(); p && p->Visible) {
                QPoint at = centreOf(*p);
                b.Surface.MouseDown(ui::MouseButton::Left, at.x(), at.y());
                for (int i = 0; i < 3; ++i) {
                    at += QPoint(rng.bounded(-30, 31), rng.bounded(-30, 31));
                    b.Surface.MouseMove(at.x(), at.y());
                }
                b.Surface.MouseUp(ui::MouseButton::Left, at.x(), at.y());
            }
            break;
        }
        case 10: { // a name: double-click opens the chooser, its scroll bar scrolls
                   // it, a double-click in it chooses
            action = "names";
            TPlayer* p = aPlayer();
            if (p && p->Label_Prayer && p->Label_Prayer->Visible) {
                const QPoint at = centreOf(*p->Label_Prayer);
                b.Surface.MouseDown(ui::MouseButton::Left, at.x(), at.y());
                b.Surface.MouseUp(ui::MouseButton::Left, at.x(), at.y());
                b.Surface.DblClick(at.x(), at.y());
            }
            if (p && p->List_Player && p->List_Player->Visible) {
                const ui::ListBox& list = *p->List_Player;
                const QPoint in(list.Left + 5, list.Top + 3 + rng.bounded(std::max(1, list.Height - 6)));
                if (const QRect bar = list.ScrollBarRect(); !bar.isEmpty()) {
                    const QPoint on(list.Left + bar.center().x(), list.Top + bar.top() + rng.bounded(bar.height()));
                    b.Surface.MouseDown(ui::MouseButton::Left, on.x(), on.y());
                    b.Surface.MouseUp(ui::MouseButton::Left, on.x(), on.y());
                }
                if (rng.bounded(2)) {
                    b.Surface.MouseDown(ui::MouseButton::Left, in.x(), in.y());
                    b.Surface.MouseUp(ui::MouseButton::Left, in.x(), in.y());
                    b.Surface.DblClick(in.x(), in.y());
                }
            }
            break;
        }
        case 11:
            action = "restart";
            b.FormKeyDown(vk::Return);
            break;
        default: // time passes: players run, the ball flies, the banner comes and goes
            action = "time";
            break;
        }
        // An action is painted on its own, as the window does after input, then a batch.
        for (int batch = 0; batch < 2; ++batch) {
            if (batch == 1) f.advance(rng.bounded(10, kind >= 12 ? 700 : 120));
            screen.repaint(b, b.TakeDamage());
            const QImage whole = screen.whole(b);
            if (screen.picture != whole)
                QFAIL(qPrintable(QStringLiteral("step %1 (%2%3): %4")
                                     .arg(step)
                                     .arg(action, batch ? ", then a batch" : "")
                                     .arg(difference(screen.picture, whole))));
        }
    }
    QVERIFY(f.reporter.messages.isEmpty());
}

// The ball flying over a standing 3 : 1 board: each batch repaints a small part, and
// what it repaints is where the ball was and is.
void TestRepaint::flyingBallRepaintsLittle()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    b.TakeDamage();
    b.FormKeyDown('9');
    click(b, ui::MouseButton::Left, QPoint(680, 600));
    QVERIFY(b.Ball->Moving);
    const QRegion afterKick = b.TakeDamage();
    Q_UNUSED(afterKick);
    const double client = double(TFrm_Kelvaro::ClientWidth) * TFrm_Kelvaro::ClientHeight;
    int batches = 0;
    for (int i = 0; i < 30 && b.Ball->Moving; ++i) {
        const QRect before(b.Ball->Left, b.Ball->Top, b.Ball->Width, b.Ball->Height);
        f.advance(10);
        const QRect after(b.Ball->Left, b.Ball->Top, b.Ball->Width, b.Ball->Height);
        const QRegion damage = b.TakeDamage();
        double area = 0;
        for (const QRect& r : damage) area += double(r.width()) * r.height();
        QVERIFY2(area < client / 20, qPrintable(QStringLiteral("batch %1 repaints %2 pixels").arg(i).arg(area)));
        if (before != after) {
            QVERIFY(damage.contains(before.intersected(QRect(0, 0, 719, 640))) || before.isEmpty());
            QVERIFY(damage.contains(after.intersected(QRect(0, 0, 719, 640))) || after.isEmpty());
            ++batches;
        }
    }
    QVERIFY(batches > 5);
}

// A pen stroke repaints the stretch it drew over (every pixel it changed, and little
// more), at the start zoom and zoomed in.
void TestRepaint::penStrokeRepaintsItsStretch()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    for (int zoom : {0, 6}) {
        for (int i = 0; i < zoom; ++i) b.FormMouseWheelUp();
        b.FormKeyDown('P');
        b.Surface.MouseDown(ui::MouseButton::Left, 200, 400);
        b.TakeDamage();
        const QImage before = b.GrabClient();
        b.Surface.MouseMove(230, 410);
        const QImage after = b.GrabClient();
        const QRegion damage = b.TakeDamage();
        b.Surface.MouseUp(ui::MouseButton::Left, 230, 410);
        b.FormKeyDown('P');
        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        const QString where = QStringLiteral("zoom %1: changed %2,%3 %4x%5, damage %6,%7 %8x%9")
                                  .arg(zoom)
                                  .arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())
                                  .arg(damage.boundingRect().x()).arg(damage.boundingRect().y())
                                  .arg(damage.boundingRect().width()).arg(damage.boundingRect().height());
        QVERIFY2(changed.width() >= 10, qPrintable(where));
        QVERIFY2((QRegion(changed) - damage).isEmpty(), qPrintable(where));
        QVERIFY2(damage.boundingRect().width() < changed.width() + 30 &&
                     damage.boundingRect().height() < changed.height() + 30,
                 qPrintable(where));
    }
}

// A board where nothing moves asks for no repaint at all.
void TestRepaint::barsFillTheWindowAtEveryRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("window");
    QTest::newRow("1, wide") << 1.0 << QSize(1600, 700);
    QTest::newRow("2, wide") << 2.0 << QSize(1600, 700);
    QTest::newRow("1.5, tall") << 1.5 << QSize(700, 1200);
    QTest::newRow("2, tall") << 2.0 << QSize(700, 1200);
}

// Presenting, the window beside the board is black to its far corners, and grey on a
// window's own ground, at any screen ratio: nothing of an earlier picture stays there.
void TestRepaint::barsFillTheWindowAtEveryRatio()
{
    QFETCH(double, ratio);
    QFETCH(QSize, window);
    BoardFixture f;
    const TFrm_Kelvaro& board = f.open(gmTactics1);
    const BoardView view = BoardView::Fit(window, ratio);
    for (const QColor& bars : {QColor(Qt::black), QColor()}) {
        QImage img(QSize(int(std::ceil(window.width() * ratio)), int(std::ceil(window.height() * ratio))), QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::magenta); // what an earlier picture left
        {
            QPainter p(&img);
            PaintBoardView(p, board, view, QRect(QPoint(), window), bars);
        }
        const QColor want = bars.isValid() ? bars : kBackground;
        const QRect boardArea = view.BoardArea().toAlignedRect();
        // The corners of the window are outside the board in both shapes.
        const bool wide = window.width() * TFrm_Kelvaro::ClientHeight > window.height() * TFrm_Kelvaro::ClientWidth;
        QVERIFY(wide ? boardArea.left() > 2 : boardArea.top() > 2);
        for (const QPoint at : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                                QPoint(img.width() - 1, img.height() - 1)})
            QVERIFY2(img.pixelColor(at) == want, qPrintable(QStringLiteral("(%1, %2): %3").arg(at.x()).arg(at.y()).arg(img.pixelColor(at).name())));
        // Nothing of the old picture anywhere.
        int left = 0;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            left += int(std::count(line, line + img.width(), QColor(Qt::magenta).rgb()));
        }
        QCOMPARE(left, 0);
    }
}

void TestRepaint::nothingChangedNothingDamaged()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    f.advance(3000);
    QCOMPARE(b.TakeDamage(), QRegion(0, 0, TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight));
    f.advance(1000);
    QVERIFY(b.TakeDamage().isEmpty());
}

// Over a paused playback each command repaints once, and only what it changes: the
// timeline's strip (with the note's room) for what the timeline alone shows, the whole
// window for what the board or the playing mark shows.
void TestRepaint::playbackCommandsRepaintWhatTheyChange()
{
    BoardFixture f;
    f.main.GameMode = gmThreeOnThree;
    ui::Scheduler clock;
    ui::LiveDriver driver(clock);
    BoardWindow w(f.main, clock, driver);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(300);
    QTest::keyClick(&w, Qt::Key_F9); // plays its story again
    QTest::keyClick(&w, Qt::Key_F8);
    QVERIFY(w.Playing() && w.HeldStill());
    QTest::qWait(100);
    struct Watch : QObject {
        QList<QRegion> regions;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) regions << static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } watch;
    w.installEventFilter(&watch);
    // The strip's buttons paint themselves: the window paints around them, below the
    // toolbar, where the board and the strip are.
    QRegion buttons;
    for (const QToolButton* b : w.findChildren<QToolButton*>())
        if (b->isVisible()) buttons += QRect(b->mapTo(&w, QPoint(0, 0)), b->size());
    QVERIFY(!buttons.isEmpty());
    const int top = w.Toolbar()->Chrome();
    const QRegion bar = QRegion(TimelinePictures::Area(w.rect())) - buttons,
                  whole = QRegion(QRect(0, top, w.width(), w.height() - top)) - buttons;
    const struct {
        const char* what;
        std::function<void()> act;
        QRegion painted;
    } acts[] = {
        {"faster", [&] { QTest::keyClick(&w, Qt::Key_F12); }, bar},
        {"slower", [&] { QTest::keyClick(&w, Qt::Key_F10); }, bar},
        {"in mark", [&] { w.SetMark(true, 100); }, bar},
        {"out mark", [&] { w.SetMark(false, 400); }, bar},
        {"loop", [&] { w.SetLoop(LoopKind::Marked); }, bar},
        {"a note", [&] { QTest::keyClick(&w, Qt::Key_Space); }, bar},
        {"a seek", [&] { QVERIFY(w.SeekTo(200)); }, whole},
        {"the pen", [&] { QTest::keyClick(&w, Qt::Key_P); }, whole},
        {"going on", [&] { QTest::keyClick(&w, Qt::Key_F8); }, whole},
    };
    for (const auto& a : acts) {
        watch.regions.clear();
        a.act();
        QTest::qWait(100);
        QVERIFY2(!watch.regions.isEmpty(), a.what);
        QCOMPARE(watch.regions.front(), a.painted);
        // Going on, the board moves again and paints as it plays.
        if (std::string_view(a.what) != "going on") QVERIFY2(watch.regions.size() == 1, a.what);
    }
    w.removeEventFilter(&watch);
}

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
