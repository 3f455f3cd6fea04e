// The board at any size: the view that scales it into a window, the same board state
// whatever the window's size, pictures drawn at device size from full resolution,
// names that stand out on both pitches, the F1 panel and its agreement with the README.
#include "BoardFixture.h"
#include "WindowFixture.h"

#include "widgets/HelpOverlay.h"
#include "base/KeyHelp.h"
#include "app/Unit_Main.h"
#include "driver/BoardDump.h"
#include "window/BoardView.h"
#include "window/BoardWindow.h"
#include "window/BoardCommands.h"
#include "window/TimelineBar.h"
#include "window/BoardToolbar.h"
#include "ui/Device.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryFile>
#include <QThread>
#include <QToolButton>

#include <cmath>
#include <functional>

using namespace kel;

namespace {

constexpr int kW = TFrm_Kelvaro::ClientWidth;
constexpr int kH = TFrm_Kelvaro::ClientHeight;
constexpr int kStrip = TimelineStripHeight;

// A live board window whose timers only the test moves: the virtual clock is set far
// ahead of the real one, so the live driver never fires and syncing never moves it.
struct WindowRun : BoardWindowFixture {
    static constexpr std::int64_t kStart = 1'000'000'000;

    explicit WindowRun(int mode) : BoardWindowFixture(20, kStart)
    {
        main.MySystemFlg = 1;
        main.EneSystemFlg = 3;
        open(mode);
    }
    // Shows the window with `size` for the board between its toolbar and
    // the timeline's strip; false when it never
    // appears.
    bool showAt(QSize size)
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        window->resize(size + QSize(0, chrome() + kStrip));
        QCoreApplication::processEvents();
        return true;
    }
    void advance(int ms) { scheduler.AdvanceBy(ms); }
    QByteArray dump() { return DumpJson(board(), scheduler.Now() - kStart); }
    // The first window pixel inside a board unit (mouse points are whole pixels).
    QPoint at(QPoint unit) const
    {
        const QPointF w = window->View().ToWindow(QPointF(unit));
        return QPoint(int(std::ceil(w.x() - 1e-9)), int(std::ceil(w.y() - 1e-9)));
    }
    QPoint centreOf(const ui::Control& c) const { return at(QPoint(c.Left + c.Width / 2, c.Top + c.Height / 2)); }
    // The toolbar's height above the board.
    int chrome() const { return window->Toolbar()->Chrome(); }
    // The board's room, below the toolbar and above the strip, as painted.
    QRect room() const { return window->BoardRoom(); }
    QImage roomShown() const { return window->grab(room()).toImage().convertToFormat(QImage::Format_RGB32); }
};

// Clicks, right-clicks, drags, a double-click on a name, the pen and the wheel, all
// through the window's real event handling.
void playScenario(WindowRun& r)
{
    QWidget* w = r.window.get();
    TFrm_Kelvaro& b = r.board();
    QTest::mouseClick(w, Qt::LeftButton, {}, r.centreOf(*b.Player[1]));
    QTest::mouseClick(w, Qt::RightButton, {}, r.at({300, 420}));
    r.advance(1500);
    const QPoint from = r.centreOf(*b.Player[3]);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(w, r.at(QPoint(b.Player[3]->Left, b.Player[3]->Top) + QPoint(9, 6)));
    QTest::mouseRelease(w, Qt::LeftButton, {}, r.at(QPoint(b.Player[3]->Left, b.Player[3]->Top) + QPoint(8, 8)));
    QTest::mouseClick(w, Qt::LeftButton, {}, r.at({350, 200}));
    r.advance(800);
    QTest::keyClick(w, Qt::Key_P);
    QTest::mousePress(w, Qt::LeftButton, {}, r.at({100, 100}));
    for (const QPoint p : {QPoint(140, 120), QPoint(200, 150), QPoint(250, 220)}) QTest::mouseMove(w, r.at(p));
    QTest::mouseRelease(w, Qt::LeftButton, {}, r.at({250, 220}));
    QTest::keyClick(w, Qt::Key_P);
    // A new name for an opponent, chosen from the list the double-click opens.
    QTest::mouseDClick(w, Qt::LeftButton, {}, r.centreOf(*b.Enemy[2]->Label_Prayer));
    const ui::ListBox& list = *b.Enemy[2]->List_Player;
    QTest::mouseDClick(w, Qt::LeftButton, {}, r.at({list.Left + 20, list.Top + 2 + 3 * list.ItemHeight() + 3}));
    QWheelEvent up(QPointF(r.at({360, 330})), QPointF(w->mapToGlobal(r.at({360, 330}))), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    for (int i = 0; i < 3; ++i) QApplication::sendEvent(w, &up);
    r.advance(500);
}

struct RunResult {
    QByteArray dump;
    QImage exported;
};

RunResult runAt(const std::function<void(BoardWindow&)>& size)
{
    WindowRun r(gmTactics2);
    r.window->show();
    if (!QTest::qWaitForWindowExposed(r.window.get())) qWarning("window not exposed");
    size(*r.window);
    QCoreApplication::processEvents();
    playScenario(r);
    return {r.dump(), r.board().GrabClient()};
}

// Pixels of an image as the colours the test reasons about.
QColor at(const QImage& img, int x, int y)
{
    return QColor::fromRgba(img.pixel(x, y));
}

double distance(const QColor& a, const QColor& b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

} // namespace

class TestBigScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewFitsCentredAndMapsBack_data();
    void viewFitsCentredAndMapsBack();
    void windowOpensAtBoardSizeAndResizes();
    void sameBoardStateAtAnySize();
    void windowPaintsWhatRenderDraws();
    void wheelDraftsThenRestsSmooth();
    void greyWhereThePitchLeavesTheBoard();
    void overlaysRepaintTheWholeWindow();
    void spritesComeFromFullResolution();
    void renderOnWorkerThread();
    void namesStandOutOnBothPitches();
    void keyPanelClosesWithoutPassingInputOn();
    void keyPanelListsWhatTheBoardAnswers();
    void mainMenuPanelHoldsBackItsClosingKey();
    void readmeAgreesWithKeyTables();
};

void TestBigScreen::viewFitsCentredAndMapsBack_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<double>("scale");
    QTest::newRow("as opened") << QSize(kW, kH) << 1.0 << 1.0;
    QTest::newRow("twice") << QSize(2 * kW, 2 * kH) << 1.0 << 2.0;
    QTest::newRow("wide 1920x1080") << QSize(1920, 1080) << 1.0 << 1080.0 / kH;
    QTest::newRow("wide 3840x2160") << QSize(3840, 2160) << 1.0 << 2160.0 / kH;
    QTest::newRow("tall") << QSize(900, 1400) << 1.0 << 900.0 / kW;
    QTest::newRow("ratio 1.5") << QSize(1200, 1000) << 1.5 << 1000.0 / kH;
}

void TestBigScreen::viewFitsCentredAndMapsBack()
{
    QFETCH(QSize, window);
    QFETCH(double, dpr);
    QFETCH(double, scale);
    const BoardView v = BoardView::Fit(window, dpr);
    QCOMPARE(v.Scale(), scale);
    const QRectF area = v.BoardArea();
    // Centred: the bars on either side differ by less than a device pixel.
    QVERIFY(std::abs(area.left() - (window.width() - area.right())) <= 1.0 / dpr + 1e-9);
    QVERIFY(std::abs(area.top() - (window.height() - area.bottom())) <= 1.0 / dpr + 1e-9);
    QVERIFY(area.left() >= -1e-9 && area.top() >= -1e-9);
    // Its corner on a whole device pixel.
    QCOMPARE(std::round(area.left() * dpr), area.left() * dpr);
    // Every unit maps back to itself from any point inside its cell, corners too.
    for (int y = 0; y < kH; y += 37)
        for (int x = 0; x < kW; x += 41)
            for (const QPointF d : {QPointF(0.01, 0.01), QPointF(0.5, 0.5), QPointF(0.99, 0.99)}) {
                const QPoint back = v.ToBoardPoint(v.ToWindow(QPointF(x, y) + d));
                QCOMPARE(back, QPoint(x, y));
            }
    // A damage rectangle goes out and back covering at least itself.
    const QRect damage(100, 200, 31, 17);
    QVERIFY(v.ToBoard(v.ToWindow(damage)).contains(damage));
    QVERIFY(v.ToWindow(damage).contains(v.ToWindow(QPointF(100, 200)).toPoint()));
    QVERIFY(v.Contains(v.ToWindow(QPointF(0, 0))));
    QVERIFY(!v.Contains(v.ToWindow(QPointF(kW, kH / 2))));
}

void TestBigScreen::windowOpensAtBoardSizeAndResizes()
{
    WindowRun r(gmThreeOnOne);
    r.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.window.get()));
    // Taller by the toolbar and the timeline's strip, the board at 1:1 between them.
    QVERIFY(r.chrome() > 0);
    QCOMPARE(r.window->size(), QSize(kW, kH + r.chrome() + kStrip));
    QCOMPARE(r.window->View().BoardArea(), QRectF(0, r.chrome(), kW, kH));
    QCOMPARE(r.window->View().Scale(), 1.0);
    QVERIFY(r.window->maximumSize().width() > kW); // the frame can be dragged
    r.window->resize(1000, 900 + r.chrome() + kStrip);
    QCoreApplication::processEvents();
    QCOMPARE(r.window->View().Scale(), 1000.0 / kW);
    // F11 on and off; the board is never told.
    const QByteArray before = r.dump();
    QTest::keyClick(r.window.get(), Qt::Key_F11);
    QTRY_COMPARE(r.window->size(), r.window->screen()->geometry().size());
    QVERIFY(r.window->isFullScreen());
    QCOMPARE(r.window->View().Scale(), (r.window->height() - kStrip) / double(kH));
    QTest::keyClick(r.window.get(), Qt::Key_F11);
    QTRY_VERIFY(!r.window->isFullScreen());
    QCOMPARE(r.dump(), before);
    QCOMPARE(r.board().GrabClient().size(), QSize(kW, kH));
}

void TestBigScreen::sameBoardStateAtAnySize()
{
    const RunResult ref = runAt([](BoardWindow&) {});
    QVERIFY(ref.dump.contains("\"PenMode\":0"));
    const std::pair<const char*, std::function<void(BoardWindow&)>> sizes[] = {
        {"twice", [](BoardWindow& w) { w.resize(2 * kW, 2 * kH); }},
        {"wide, bars left and right", [](BoardWindow& w) { w.resize(1500, 900); }},
        {"tall, bars above and below", [](BoardWindow& w) { w.resize(1000, 1400); }},
        {"full screen", [](BoardWindow& w) {
             w.showFullScreen();
             QTRY_COMPARE(w.size(), QSize(3840, 2160));
         }},
    };
    for (const auto& [name, size] : sizes) {
        const RunResult got = runAt(size);
        if (got.dump != ref.dump) {
            qWarning() << name << "\n" << ref.dump << "\n" << got.dump;
            QFAIL(name);
        }
        // The exported picture is the same 719 x 640, pen strokes and all.
        QCOMPARE(got.exported.size(), QSize(kW, kH));
        QVERIFY2(got.exported == ref.exported, name);
    }
}

void TestBigScreen::windowPaintsWhatRenderDraws()
{
    WindowRun r(gmTactics2);
    r.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.window.get()));
    r.window->resize(2 * kW, 2 * kH + r.chrome() + kStrip);
    QCoreApplication::processEvents();
    r.advance(300);
    const QImage painted = r.roomShown();
    const QImage rendered = r.board().Render(2.0);
    QCOMPARE(rendered.size(), QSize(2 * kW, 2 * kH));
    QCOMPARE(painted.size(), rendered.size());
    QVERIFY(painted == rendered);
}

// A draft pixel is right when a smooth pixel within one pixel of it has about its colour.
double shareLikeSmooth(const QImage& draft, const QImage& smooth)
{
    qint64 like = 0;
    for (int y = 0; y < draft.height(); ++y)
        for (int x = 0; x < draft.width(); ++x) {
            const QRgb d = draft.pixel(x, y);
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    if (!smooth.rect().contains(x + dx, y + dy)) continue;
                    const QRgb s = smooth.pixel(x + dx, y + dy);
                    found = std::abs(qRed(s) - qRed(d)) <= 48 && std::abs(qGreen(s) - qGreen(d)) <= 48 &&
                            std::abs(qBlue(s) - qBlue(d)) <= 48;
                }
            like += found;
        }
    return double(like) / (qint64(draft.width()) * draft.height());
}

void TestBigScreen::wheelDraftsThenRestsSmooth()
{
    for (const QSize size : {QSize(kW, kH), QSize(2 * kW, 2 * kH)}) {
        WindowRun r(gmTactics2);
        BoardWindow* w = r.window.get();
        QVERIFY(r.showAt(size));
        // Zoom about the middle of the pitch, as a coach does after a click there.
        QTest::mouseClick(w, Qt::RightButton, {}, r.at({360, 330}));
        r.advance(2000);
        const QByteArray before = r.dump();
        QWheelEvent up(QPointF(r.at({360, 330})), QPointF(w->mapToGlobal(r.at({360, 330}))), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Deep enough that the visible part starts well inside the pitch.
        for (int i = 0; i < 12; ++i) QApplication::sendEvent(w, &up);
        QVERIFY(r.dump() != before);
        QVERIFY(r.board().Img_Brd->Left < -20 && r.board().Img_Brd->Top < -20);
        QVERIFY(r.board().Img_Brd->Draft());
        const double scale = double(size.width()) / kW;
        // An export in the middle of a draft is smooth all the same.
        const QImage exported = r.board().Render(scale);
        const QImage draft = r.roomShown();
        QCOMPARE(draft.size(), exported.size());
        QVERIFY(draft != exported);
        QVERIFY2(shareLikeSmooth(draft, exported) >= 0.995, qPrintable(QString::number(shareLikeSmooth(draft, exported))));
        // The wheel rests: the smooth picture, exactly what an export draws.
        QTRY_VERIFY_WITH_TIMEOUT(!r.board().Img_Brd->Draft(), 5 * BoardWindow::DraftRestMs);
        QCoreApplication::processEvents();
        const QImage rested = r.roomShown();
        QVERIFY(rested == exported);
        QVERIFY(r.board().Render(scale) == exported);
        QCOMPARE(r.dump(), r.dump());
    }
}

void TestBigScreen::greyWhereThePitchLeavesTheBoard()
{
    // Moved aside, the pitch leaves part of the board to the window's
    // grey, as in an exported picture; the bars around the board are grey too.
    for (const QSize size : {QSize(2 * kW, 2 * kH), QSize(kW, kH + 360), QSize(kW + 300, kH)}) {
        WindowRun r(gmTactics2);
        BoardWindow* w = r.window.get();
        QVERIFY(r.showAt(size));
        for (int i = 0; i < 30; ++i) QTest::keyClick(w, Qt::Key_Right);
        for (int i = 0; i < 30; ++i) QTest::keyClick(w, Qt::Key_Up);
        const PitchImage& pitch = *r.board().Img_Brd;
        QVERIFY(pitch.Left + pitch.Width < kW - 30 || pitch.Left > 30);
        QVERIFY(pitch.Top + pitch.Height < kH - 30 || pitch.Top > 30);
        r.advance(200);
        w->Refresh();
        QCoreApplication::processEvents();
        const QImage shown = r.roomShown();
        const double scale = w->View().Scale();
        const QImage want = r.board().Render(scale);
        const QRect area = w->View().BoardArea().toAlignedRect().translated(0, -r.chrome());
        QCOMPARE(area.size(), want.size());
        QVERIFY2(shown.copy(area) == want, qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
        int notGrey = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!area.contains(x, y) && shown.pixel(x, y) != qRgb(240, 240, 240)) ++notGrey;
        QCOMPARE(notGrey, 0);
        // Some of the board itself is grey: the pitch no longer covers it.
        QCOMPARE(want.pixel(want.width() / 2, 2), qRgb(240, 240, 240));
    }
}

// Paint events a window receives, with the region each asked for.
struct PaintRegions : QObject {
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
    // The union of what was painted since the last call.
    QRegion take()
    {
        QRegion all;
        for (const QRegion& r : regions) all += r;
        regions.clear();
        return all;
    }
};

void TestBigScreen::overlaysRepaintTheWholeWindow()
{
    // What the window draws over the board (pen chip, key panel, playback mark) is not
    // in the board's damage: while it changes or stays open, the whole window repaints.
    WindowRun r(gmTactics2);
    BoardWindow* w = r.window.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    PaintRegions painted;
    w->installEventFilter(&painted);
    // The board's room and the strip, less the strip's buttons, which paint themselves.
    QRegion whole(QRect(0, r.chrome(), w->width(), w->height() - r.chrome()));
    for (const QToolButton* b : w->findChildren<QToolButton*>())
        if (b->isVisible()) whole -= QRect(b->mapTo(w, QPoint(0, 0)), b->size());
    const auto settle = [&] {
        w->Refresh();
        QCoreApplication::processEvents();
        return painted.take();
    };
    settle();

    QTest::keyClick(w, Qt::Key_P); // the pen chip appears
    QCOMPARE(settle(), whole);
    QTest::keyClick(w, Qt::Key_F5); // its colour changes
    QCOMPARE(settle(), whole);
    // A freehand stroke with the chip unchanged: only the stroke's stretch.
    QTest::mousePress(w, Qt::LeftButton, {}, r.at({200, 300}));
    settle();
    QTest::mouseMove(w, r.at({230, 310}));
    const QRegion stroke = settle();
    QVERIFY(!stroke.isEmpty());
    QVERIFY2(stroke.boundingRect().width() * stroke.boundingRect().height() < w->width() * w->height() / 20,
             qPrintable(QString::number(stroke.boundingRect().width())));
    QTest::mouseRelease(w, Qt::LeftButton, {}, r.at({230, 310}));
    settle();
    // An arrow in hand is drawn by the window: each move repaints the whole window.
    QTest::keyClick(w, Qt::Key_F6);
    settle();
    QTest::mousePress(w, Qt::LeftButton, {}, r.at({300, 300}));
    QTest::mouseMove(w, r.at({340, 320}));
    QCOMPARE(settle(), whole);
    QTest::mouseRelease(w, Qt::LeftButton, {}, r.at({340, 320}));
    QCOMPARE(settle(), whole); // the arrow leaves the hand
    QTest::keyClick(w, Qt::Key_P); // the chip goes
    QCOMPARE(settle(), whole);

    // The key panel: opening it, and any change while it is open, repaint everything.
    QTest::keyClick(w, Qt::Key_F1);
    QCOMPARE(settle(), whole);
    r.board().Player[4]->Left += 3;
    QCOMPARE(settle(), whole);
    QTest::keyClick(w, Qt::Key_Escape); // closes it
    QCOMPARE(settle(), whole);
    // Closed again: a small change repaints only itself.
    r.board().Player[4]->Left -= 3;
    const QRegion moved = settle();
    QVERIFY(!moved.isEmpty());
    QVERIFY(moved.boundingRect().width() < w->width() / 4);
    w->removeEventFilter(&painted);
}

void TestBigScreen::spritesComeFromFullResolution()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnThree);
    f.advance(200);
    for (const double scale : {1.0, 2.0, 3.375}) {
        const QImage img = b.Render(scale);
        QCOMPARE(img.size(), QSize(int(std::lround(kW * scale)), int(std::lround(kH * scale))));
        int checked = 0;
        for (TPlayer* p : std::initializer_list<TPlayer*>{b.Player[1], b.Player[2], b.Enemy[3]}) {
            // Where the sprite lands, and the picture made at exactly that size from its
            // 128-pixel original: every opaque pixel must be that picture's, 1:1.
            const QRect dev(int(std::lround(p->Left * scale)), int(std::lround(p->Top * scale)),
                            int(std::lround((p->Left + p->Width) * scale)) - int(std::lround(p->Left * scale)),
                            int(std::lround((p->Top + p->Height) * scale)) - int(std::lround(p->Top * scale)));
            const QImage want = p->Picture->Scaled(dev.width(), dev.height());
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x) {
                    const QRgb w = want.pixel(x, y);
                    if (qAlpha(w) != 255) continue;
                    QCOMPARE(img.pixel(dev.left() + x, dev.top() + y) | 0xff000000u, w);
                    ++checked;
                }
        }
        QVERIFY(checked > 100 * scale * scale);
    }
}

void TestBigScreen::renderOnWorkerThread()
{
    // Two boards sharing the program's pictures, one rendered on a worker thread while
    // the other renders here, give what each gives alone.
    BoardFixture f1, f2;
    TFrm_Kelvaro& a = f1.open(gmTactics2);
    TFrm_Kelvaro& b = f2.open(gmThreeOnThree);
    // Sizes no paint has asked for yet, so both threads fill the shared caches at once.
    const QImage wantA = a.Render(1.75), wantB = b.Render(2.25);
    for (TFrm_Kelvaro* x : {&a, &b}) x->Render(1.0); // other sizes in between
    QImage gotA;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int i = 0; i < 6; ++i) gotA = a.Render(i % 2 ? 1.75 : 1.5);
        gotA = a.Render(1.75);
    }));
    worker->start();
    QImage gotB;
    for (int i = 0; i < 6; ++i) gotB = b.Render(i % 2 ? 2.25 : 1.5);
    gotB = b.Render(2.25);
    QVERIFY(worker->wait(60000));
    QVERIFY(gotA == wantA);
    QVERIFY(gotB == wantB);
}

void TestBigScreen::namesStandOutOnBothPitches()
{
    const QStringList names{"Müller", "Kowalski", "佐藤", "渡辺"};
    for (const bool green : {true, false}) {
        BoardFixture f;
        f.main.CoatGreen = green;
        f.main.MemberNames = NameList();
        f.main.EnemyNames = NameList();
        for (int i = 0; i < 11; ++i) {
            f.main.MemberNames.Add(names.at(i % names.size()));
            f.main.EnemyNames.Add(names.at((i + 1) % names.size()));
        }
        TFrm_Kelvaro& b = f.open(gmTactics2);
        // Every label size M and N reach.
        for (int i = 0; i < 20; ++i) b.FormKeyDown('M');
        const int smallest = b.Player[1]->Label_Prayer->FontSize();
        for (int step = 0;; ++step) {
            for (const double scale : {1.0, 2.0}) {
                for (TPlayer* p : std::initializer_list<TPlayer*>{b.Player[2], b.Player[3], b.Enemy[2], b.Enemy[3]}) {
                    const ui::Label& l = *p->Label_Prayer;
                    QVERIFY(l.Halo);
                    // The label alone over the real pitch.
                    QImage img(int(std::lround(kW * scale)), int(std::lround(kH * scale)), QImage::Format_RGB32);
                    QPainter q(&img);
                    q.scale(scale, scale);
                    b.Img_Brd->Paint(q);
                    l.Paint(q);
                    q.end();
                    const QRect box = QRect(int((l.Left - 6) * scale), int((l.Top - 6) * scale),
                                            int((l.Width + 12) * scale), int((l.Height + 12) * scale))
                                          .intersected(img.rect());
                    // Pixels mostly of the text's colour, and those exactly two
                    // pixels from the nearest of them: the surround the eye compares
                    // the text with.
                    const QColor outline = ui::OutlineFor(l.FontColor);
                    std::vector<QPoint> core;
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        for (int x = box.left(); x <= box.right(); ++x)
                            if (distance(at(img, x, y), l.FontColor) < 0.35 * distance(outline, l.FontColor))
                                core.push_back({x, y});
                    QVERIFY2(core.size() >= 8, qPrintable(l.Caption()));
                    // Those beyond the text's extent are the surround (inside a dense
                    // glyph, antialiased corners mix text and outline).
                    QRect extent;
                    for (const QPoint c : core) extent |= QRect(c, QSize(1, 1));
                    int ring = 0, low = 0;
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        for (int x = box.left(); x <= box.right(); ++x) {
                            if (extent.contains(x, y)) continue;
                            int nearest = 1 << 20;
                            for (const QPoint c : core)
                                nearest = std::min(nearest, (c.x() - x) * (c.x() - x) + (c.y() - y) * (c.y() - y));
                            if (nearest != 4) continue;
                            ++ring;
                            if (ui::ContrastRatio(at(img, x, y), l.FontColor) < 4.5) ++low;
                        }
                    QVERIFY(ring > 0);
                    if (low > 0)
                        QFAIL(qPrintable(QStringLiteral("%1 on %2 at %3 pt, scale %4: %5 of %6 pixels round the text "
                                                        "contrast less than 4.5 : 1")
                                             .arg(l.Caption(), green ? "green" : "white")
                                             .arg(l.FontSize())
                                             .arg(scale)
                                             .arg(low)
                                             .arg(ring)));
                }
            }
            const int size = b.Player[1]->Label_Prayer->FontSize();
            b.FormKeyDown('N');
            if (b.Player[1]->Label_Prayer->FontSize() == size) break;
            // Sizes in steps of three keep the test short; the largest is always checked.
            for (int k = 0; k < 2; ++k) b.FormKeyDown('N');
        }
        QCOMPARE(smallest, 8);
    }
}

void TestBigScreen::keyPanelClosesWithoutPassingInputOn()
{
    WindowRun r(gmTactics2);
    r.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.window.get()));
    QWidget* w = r.window.get();
    HelpOverlay* panel = r.window->KeyHelpPanel();
    const QImage exported = r.board().GrabClient();

    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(panel->IsOpen());
    QVERIFY(r.board().GrabClient() == exported); // the panel is the window's, not the board's
    // The key that closes it does nothing else; the next one reaches the board.
    QTest::keyPress(w, Qt::Key_P);
    QVERIFY(!panel->IsOpen());
    QTest::keyRelease(w, Qt::Key_P);
    QCOMPARE(r.board().PenMode, 0);
    QTest::keyClick(w, Qt::Key_P);
    QCOMPARE(r.board().PenMode, 1);
    QTest::keyClick(w, Qt::Key_P);

    // The click that closes it selects nobody; the next one does.
    TPlayer* p = r.board().Player[4];
    QCOMPARE(p->Selected, 0);
    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(panel->IsOpen());
    QTest::mouseClick(w, Qt::LeftButton, {}, r.centreOf(*p));
    QVERIFY(!panel->IsOpen());
    QCOMPARE(p->Selected, 0);
    QTest::mouseClick(w, Qt::LeftButton, {}, r.centreOf(*p));
    QCOMPARE(p->Selected, 1);

    // A wheel step closes it too and zooms nothing; the next one zooms.
    const int width = r.board().Img_Brd->Width;
    QTest::keyClick(w, Qt::Key_F1);
    QWheelEvent up(QPointF(r.at({360, 330})), QPointF(w->mapToGlobal(r.at({360, 330}))), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &up);
    QVERIFY(!panel->IsOpen());
    QCOMPARE(r.board().Img_Brd->Width, width);
    QApplication::sendEvent(w, &up);
    QVERIFY(r.board().Img_Brd->Width > width);
}

void TestBigScreen::keyPanelListsWhatTheBoardAnswers()
{
    // Each letter key the tactics rows name: the board's state changes under it exactly
    // on the boards whose panel lists it.
    const QString letters = "ERDXQWAZVBMN";
    for (const int mode : {int(gmDribbleShoot), int(gmThreeOnOne), int(gmTactics1), int(gmTactics2)}) {
        QString listed;
        for (const KeyHelpRow& row : BoardKeyRows(mode))
            for (const QString& k : row.input.split(" / "))
                if (k.size() == 1 && letters.contains(k)) listed += k;
        for (const QChar key : letters) {
            BoardFixture f;
            TFrm_Kelvaro& b = f.open(mode);
            if (key == 'M') b.FormKeyDown('N'); // room to shrink
            const QByteArray before = DumpJson(b, 0);
            const std::uint64_t shown = b.RenderSignature();
            b.FormKeyDown(key.unicode());
            const bool answered = DumpJson(b, 0) != before || b.RenderSignature() != shown;
            QVERIFY2(answered == listed.contains(key),
                     qPrintable(QStringLiteral("%1 on %2").arg(key).arg(BoardName(mode))));
        }
    }
    // The window's own keys are on every board's list.
    for (const int mode : {int(gmDribbleShoot), int(gmTactics2)}) {
        QStringList inputs;
        for (const KeyHelpRow& row : BoardHelpRows(mode)) inputs << row.input;
        QVERIFY(inputs.contains("F1") && inputs.contains("F11"));
    }
}

void TestBigScreen::mainMenuPanelHoldsBackItsClosingKey()
{
    MainState state;
    RecordingReporter reporter;
    state.Report = &reporter;
    ui::Scheduler scheduler;
    ui::LiveDriver driver(scheduler);
    TFrm_Anim frames;
    TFrm_Main menu(state, scheduler, driver, frames);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.RdBtn_White->setFocus();
    const bool green = state.CoatGreen;
    QTest::keyClick(menu.RdBtn_White, Qt::Key_F1);
    QVERIFY(menu.KeyHelpPanel()->IsOpen());
    QCOMPARE(menu.KeyHelpPanel()->Rows().size(), MainMenuRows().size());
    // Space would choose the white pitch; while the panel is open it only closes it.
    QTest::keyClick(menu.RdBtn_White, Qt::Key_Space);
    QVERIFY(!menu.KeyHelpPanel()->IsOpen());
    QCOMPARE(state.CoatGreen, green);
}

void TestBigScreen::readmeAgreesWithKeyTables()
{
    QFile f(QStringLiteral(KELVARO_TEST_DATA "/../../README.md"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(f.readAll());
    // The rows of the table that follows a heading.
    auto table = [&](const QString& heading) {
        QStringList rows;
        const int at = readme.indexOf(heading);
        if (at < 0) return rows;
        bool in = false;
        for (const QString& line : readme.mid(at).split('\n').mid(1)) {
            if (line.startsWith('|')) {
                in = true;
                rows << line.trimmed();
            } else if (in) {
                break;
            } else if (line.startsWith('#')) {
                break;
            }
        }
        return rows.mid(2); // header and rule
    };
    QStringList boardRows;
    for (const KeyHelpRow& r : BoardHelpRows()) boardRows << QStringLiteral("| %1 | %2 | %3 |").arg(r.input, BoardNames(r.boards), r.what);
    QStringList menuRows;
    for (const KeyHelpRow& r : MainMenuRows()) menuRows << QStringLiteral("| %1 | %2 |").arg(r.input, r.what);
    const QStringList readmeBoard = table("## Keys and mouse on a board");
    const QStringList readmeMenu = table("## The boards");
    if (readmeBoard != boardRows) qWarning().noquote() << "README's key table should read:\n" + boardRows.join('\n');
    QCOMPARE(readmeBoard, boardRows);
    if (readmeMenu != menuRows) qWarning().noquote() << "README's board table should read:\n" + menuRows.join('\n');
    QCOMPARE(readmeMenu, menuRows);
}

int main(int argc, char** argv)
{
    // Without a display: one 3840 x 2160 screen, the size of the TV a full-screen
    // board fills.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryFile config(QDir::tempPath() + "/kelvaro-screen-XXXXXX.json");
    if (platform.isEmpty() || platform == "offscreen") {
        if (!config.open()) return 1;
        config.write(R"({"screens": [{"name": "tv", "x": 0, "y": 0, "width": 3840, "height": 2160,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestBigScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_bigscreen.moc"
