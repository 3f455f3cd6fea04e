// The board's Qt window: what the mouse's wheel and extra buttons do there, the inputs
// it keeps in the story, and the selection ring and sent mark it draws over the board.
#include "BoardFixture.h"
#include "WindowFixture.h"
#include "actors/Unit_SoccerClass.h"
#include "window/BoardWindow.h"
#include "window/SelectionOverlay.h"
#include "story/StoryFile.h"
#include "ui/LiveDriver.h"
#include "video/BoardClip.h"

#include <QFileDialog>
#include <cmath>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

using namespace kel;

namespace {

struct WindowFixture : BoardWindowFixture {
    explicit WindowFixture(int mode, bool green = true) : BoardWindowFixture(19)
    {
        main.CoatGreen = green;
        main.EneSystemFlg = 7;
        main.MySystemFlg = 1;
        open(mode).show();
    }
    // What the window shows now, every pixel painted afresh.
    QImage shown()
    {
        driver.Sync();
        window->Refresh();
        return boardShown();
    }
};

QPoint centre(const ui::Control& c)
{
    return QPoint(c.Left + c.Width / 2, c.Top + c.Height / 2);
}

// The point nearest `near` where a click lands on the pitch itself.
QPoint pitchPoint(TFrm_Kelvaro& b, QPoint near)
{
    for (int d = 0; d < 60; ++d)
        for (const QPoint step : {QPoint(d, 0), QPoint(-d, 0), QPoint(0, d), QPoint(0, -d)})
            if (b.Surface.ControlAt(near.x() + step.x(), near.y() + step.y()) == b.Img_Brd.get()) return near + step;
    return near;
}

// Pixels of `a` and `b` in `area` whose largest channel difference passes `limit`.
int differing(const QImage& a, const QImage& b, const QRect& area, int limit = 60)
{
    int n = 0;
    const QRect r = area & a.rect() & b.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > limit)
                ++n;
        }
    return n;
}

bool yellow(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 160 && qBlue(p) < 110;
}

int luma(QRgb p)
{
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

// Whether a ring of radius `r` round `c` is drawn across the ray in direction `angle`:
// a bright pixel on the line, and a dark one of its rim just outside.
bool ringAcross(const QImage& img, QPointF c, double r, double angle, bool* rim = nullptr)
{
    const QPointF dir(std::cos(angle), std::sin(angle));
    bool bright = false, dark = false;
    auto at = [&](double d) { return img.pixel(((c + dir * (r + d)).toPoint())); };
    // Rings cut by the window's edge count where they show.
    if (!img.valid((c + dir * (r + 4.5)).toPoint())) {
        if (rim) *rim = true;
        return true;
    }
    for (double d = -1.5; d <= 1.5; d += 0.5) bright = bright || yellow(at(d));
    for (double d = 1.5; d <= 4.5; d += 0.5) dark = dark || luma(at(d)) < 110;
    if (rim) *rim = dark;
    return bright;
}

// Every window paint's region, while it watches.
struct PaintWatch : QObject {
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) regions << static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

void wheel(QWidget* w, QPoint at, int delta)
{
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestBoardWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestFrames()) QSKIP("the pictures are missing");
    }

    // The wheel zooms wherever the pointer is, over an open name chooser too, and leaves
    // the chooser's names where they were.
    void wheelZoomsOverTheNameChooser()
    {
        WindowFixture f(gmTactics2);
        TEnemy* e = f.board().Enemy[1];
        e->Label_DblClick();
        const ui::ListBox& list = *e->List_Player;
        QVERIFY(list.Visible && list.HasScrollBar());
        const int height = f.board().Img_Brd->Height;
        for (const QPoint at : {QPoint(list.Left + 20, list.Top + 20),
                                QPoint(list.Left, list.Top) + list.ThumbRect().center(), QPoint(300, 300)}) {
            const int before = f.board().Img_Brd->Height;
            wheel(f.window.get(), f.at(at), 120);
            QCOMPARE(f.board().Img_Brd->Height, before + 10);
        }
        QCOMPARE(list.TopIndex, 0);
        wheel(f.window.get(), f.at(QPoint(list.Left + 20, list.Top + 20)), -120);
        QCOMPARE(f.board().Img_Brd->Height, height + 20);
    }

    // Back and forward neither draw with the pen on nor kick; the left button does both.
    void extraButtonsDoNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("acts");
        QTest::newRow("back") << int(Qt::BackButton) << false;
        QTest::newRow("forward") << int(Qt::ForwardButton) << false;
        QTest::newRow("task button") << int(Qt::TaskButton) << false;
        QTest::newRow("left, for comparison") << int(Qt::LeftButton) << true;
    }

    void extraButtonsDoNothing()
    {
        QFETCH(int, button);
        QFETCH(bool, acts);
        WindowFixture f(gmTactics1);
        QWidget* w = f.window.get();
        f.board().FormKeyDown('P');
        QCOMPARE(f.board().PenMode, 1);
        const std::uint64_t drawn = f.board().Img_Brd->Version;
        const Qt::MouseButton b = Qt::MouseButton(button);
        QTest::mousePress(w, b, {}, f.at({150, 150}));
        for (int x = 160; x <= 250; x += 10) {
            QMouseEvent move(QEvent::MouseMove, QPointF(f.at({x, 150})), w->mapToGlobal(QPointF(f.at({x, 150}))), Qt::NoButton, b,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(w, &move);
        }
        QTest::mouseRelease(w, b, {}, f.at({250, 150}));
        QTest::mouseDClick(w, b, {}, f.at({250, 150}));
        QCOMPARE(f.board().Img_Brd->Version != drawn, acts);
    }

    // An up whose down the board never had (the Return that closed a dialog, a button
    // pressed on the bars beside the board) is no input; whole presses still are.
    void strayUpsStayOutOfTheStory_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("absent");
        QTest::addColumn<QString>("present");
        QTest::newRow("Return up alone") << "keyup" << "\nkeyup 13\n" << "";
        QTest::newRow("left up alone") << "left up" << "\nup left " << "";
        QTest::newRow("right up alone") << "right up" << "\nup right " << "";
        QTest::newRow("pressed on the bar") << "bar" << "\n(down|up|move) " << "";
        QTest::newRow("a whole key") << "key" << "^$" << "\nkey 65\n(.*\n)*keyup 65\n";
        // A busy machine may let a millisecond of the real clock pass between the two.
        QTest::newRow("a whole click") << "click" << "^$" << "\ndown right 300 300\n(advance 1\n)?up right 300 300\n";
    }

    void strayUpsStayOutOfTheStory()
    {
        QFETCH(QString, act);
        QFETCH(QString, absent);
        QFETCH(QString, present);
        WindowFixture f(gmThreeOnThree);
        QWidget* w = f.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (act == "keyup") QTest::keyRelease(w, Qt::Key_Return);
        if (act == "left up") QTest::mouseRelease(w, Qt::LeftButton, {}, f.at({300, 300}));
        if (act == "right up") QTest::mouseRelease(w, Qt::RightButton, {}, f.at({300, 300}));
        if (act == "bar") {
            // A wide window: bars beside the board; pressed there, released on the board.
            w->resize(1300, 640);
            QTest::qWait(50);
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 300));
            QMouseEvent move(QEvent::MouseMove, QPointF(650, 300), w->mapToGlobal(QPointF(650, 300)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &move);
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(650, 300));
        }
        if (act == "key") {
            QTest::keyPress(w, Qt::Key_A);
            QTest::qWait(30);
            QTest::keyRelease(w, Qt::Key_A);
        }
        if (act == "click") QTest::mouseClick(w, Qt::RightButton, {}, f.at({300, 300}));
        QTest::qWait(30);
        const QString story = f.board().StoryText();
        QVERIFY2(!story.contains(QRegularExpression(absent)), qPrintable(story));
        if (!present.isEmpty()) QVERIFY2(story.contains(QRegularExpression(present)), qPrintable(story));
    }

    // F2, the file named and Return pressed in the dialog: its release, which comes to
    // the board, is not in a story saved after it.
    void returnFromTheSaveDialogIsNotKept()
    {
        QTemporaryDir dir;
        WindowFixture f(gmTactics1);
        QWidget* w = f.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w, Qt::Key_Space);
        // The name typed and Return pressed in the dialog.
        auto answer = [](const QString& path) {
            WhenModal<QFileDialog>([path](QFileDialog* dialog) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(path);
                QTest::keyPress(name, Qt::Key_Return);
            });
        };
        const QString first = dir.filePath("first.kelvaro"), second = dir.filePath("second.kelvaro");
        answer(first);
        QTest::keyPress(w, Qt::Key_F2);
        QTest::keyRelease(w, Qt::Key_F2);
        QVERIFY(QFile::exists(first));
        // The dialog is gone; the key comes up over the board.
        QTest::keyRelease(w, Qt::Key_Return);
        QTest::qWait(50);
        answer(second);
        QTest::keyPress(w, Qt::Key_F2);
        QString text, error;
        QVERIFY2(story::ReadFile(second, text, &error), qPrintable(error));
        QVERIFY2(text.contains("\nkey 32\n"), qPrintable(text));
        QVERIFY2(!text.contains("keyup 13"), qPrintable(text));
        QVERIFY(!f.board().StoryText().contains("keyup 13"));
    }

    // The ring round the selected actor is in the window, readable on both pitches and
    // zoomed in, and in neither the exported picture nor a video frame.
    void selectionRingOnlyInTheWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("green");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("who");
        QTest::newRow("own player, green") << int(gmTactics1) << true << 0 << "player";
        QTest::newRow("own player, white") << int(gmTactics1) << false << 0 << "player";
        QTest::newRow("own player, white, zoomed in") << int(gmTactics1) << false << 12 << "player";
        QTest::newRow("opponent, green, zoomed in") << int(gmTactics2) << true << 12 << "enemy";
        QTest::newRow("opponent, white") << int(gmTactics2) << false << 0 << "enemy";
        QTest::newRow("keeper, green") << int(gmTactics1) << true << 0 << "keeper";
        QTest::newRow("drill attacker, white") << int(gmThreeOnThree) << false << 0 << "attacker";
    }

    void selectionRingOnlyInTheWindow()
    {
        QFETCH(int, mode);
        QFETCH(bool, green);
        QFETCH(int, zoom);
        QFETCH(QString, who);
        WindowFixture f(mode, green);
        QWidget* w = f.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TFrm_Kelvaro& b = f.board();
        const TPlayer* actor = who == "enemy" ? static_cast<TPlayer*>(b.Enemy[3])
                               : who == "keeper" ? static_cast<TPlayer*>(b.Keeper)
                               : who == "attacker"                          ? static_cast<TPlayer*>(b.Player[2])
                                                 : static_cast<TPlayer*>(b.Player[2]);
        QVERIFY(actor);
        // The players settle on the pitch (their first ticks), then the wheel zooms about
        // the last point clicked on the pitch: one beside the actor.
        QTest::qWait(300);
        if (zoom) QTest::mouseClick(w, Qt::LeftButton, {}, f.at(pitchPoint(b, centre(*actor) + QPoint(actor->Width, 0))));
        for (int i = 0; i < zoom; ++i) wheel(w, f.at(centre(*actor)), 120);
        f.window->SettleZoom();
        // That click kicked the ball there: its mark fades first.
        if (zoom) QTRY_VERIFY(!f.window->Marking());
        QVERIFY2(QRect(20, 20, 679, 610).contains(centre(*actor)),
                 qPrintable(QString("%1,%2").arg(centre(*actor).x()).arg(centre(*actor).y())));
        const QSize before(actor->Width, actor->Height);
        QTest::mouseClick(w, Qt::LeftButton, {}, f.at(centre(*actor)));
        QCOMPARE(b.SelectedActor(), actor);
        // The clock held: the one at the ball does not take the selection meanwhile.
        f.driver.Pause();
        const QImage window = f.shown();
        const QImage picture = b.Render(1);
        QImage frame(719, 640, QImage::Format_RGB32);
        video::PaintBoard(b, 1, frame);
        QCOMPARE(QSize(actor->Width, actor->Height), before);
        // Round the actor, clear of its figure.
        const QRectF ring = SelectionRingCircle(b);
        const QRect figure(actor->Left, actor->Top, actor->Width, actor->Height);
        QVERIFY(std::abs(ring.center().x() - (figure.left() + figure.width() / 2.0)) < 1);
        QVERIFY(std::abs(ring.center().y() - (figure.top() + figure.height() / 2.0)) < 1);
        QVERIFY(ring.width() / 2 > 0.5 * std::max(figure.width(), figure.height()));
        const QPointF c = ring.center();
        const double r = ring.width() / 2;
        int inPicture = 0, lit = 0;
        for (int k = 0; k < 8; ++k) {
            // Bright on the line, dark on its rim just outside: it reads on any ground,
            // but where it runs under a name, which stays over it.
            const QPointF dir(std::cos(k * M_PI / 4), std::sin(k * M_PI / 4));
            bool named = false;
            for (const TPlayer* a : b.AllPlayerLike())
                for (double d = -1.5; d <= 4.5; d += 0.5)
                    named = named || (a->Label_Prayer && a->Label_Prayer->Visible &&
                                      a->Label_Prayer->PaintedRect().contains((c + dir * (r + d)).toPoint()));
            bool rim = false;
            const bool across = ringAcross(window, c, r, k * M_PI / 4, &rim);
            QVERIFY2(named || across, qPrintable(QString::number(k)));
            QVERIFY2(named || rim, qPrintable(QString::number(k)));
            lit += across && rim;
            inPicture += ringAcross(picture, c, r, k * M_PI / 4); // the ball may lie there
            const QPoint on = (c + QPointF(std::cos(k * M_PI / 4), std::sin(k * M_PI / 4)) * r).toPoint();
            QCOMPARE(frame.pixel(on), picture.pixel(on));
        }
        QVERIFY(inPicture <= 1);
        QVERIFY(lit >= 5);
        // Only the ring differs between window and picture there.
        const QRect around = ring.adjusted(-8, -8, 8, 8).toAlignedRect();
        QVERIFY(differing(window, picture, around) > 20);
        QImage withRing = picture.convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&withRing);
            PaintSelectionRingUnderNames(p, b, ring, 1.0);
        }
        QCOMPARE(differing(window, withRing, around), 0);
        // No selection, no ring.
        QTest::keyClick(w, Qt::Key_Return);
        b.SelPlayerFree();
        QCOMPARE(b.SelectedActor(), nullptr);
        QCOMPARE(differing(f.shown(), b.Render(1), around), 0);
        f.driver.Resume();
    }

    // On Kelvaro1 the keeper has its name just under its figure, where the ring runs
    // once it is selected: the ring lies under the name, whose every pixel shows as in
    // the board's picture.
    void ringUnderTheKeepersName()
    {
        WindowFixture f(gmTactics1);
        QWidget* w = f.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TFrm_Kelvaro& b = f.board();
        QTest::qWait(300);
        QTest::mouseClick(w, Qt::LeftButton, {}, f.at(centre(*b.Keeper)));
        QCOMPARE(b.SelectedActor(), static_cast<TPlayer*>(b.Keeper));
        const ui::Label& name = *b.Keeper->Label_Prayer;
        QVERIFY(name.Visible && !name.Caption().isEmpty());
        f.driver.Pause();
        const QImage window = f.shown();
        const QImage picture = b.Render(1).convertToFormat(QImage::Format_RGB32);
        // The name's own pixels, and the ring's, each alone on a bare ground.
        const auto alone = [](const std::function<void(QPainter&)>& paint) {
            QImage img(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            paint(p);
            return img;
        };
        const QImage letters = alone([&](QPainter& p) { name.Paint(p); });
        const QImage ring = alone([&](QPainter& p) { PaintSelectionRing(p, SelectionRingCircle(b), 1.0); });
        int crossed = 0, hidden = 0, shown = 0;
        const QRect r = name.PaintedRect() & letters.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (qAlpha(letters.pixel(x, y)) < 255) continue;
                ++shown;
                if (qAlpha(ring.pixel(x, y)) == 0) continue;
                ++crossed;
                hidden += window.pixel(x, y) != picture.pixel(x, y);
            }
        QVERIFY2(crossed > 10, qPrintable(QStringLiteral("%1 of %2").arg(crossed).arg(shown)));
        QCOMPARE(hidden, 0);
        // The ring still shows beside the name.
        QVERIFY(differing(window, picture, SelectionRingCircle(b).adjusted(-4, -4, 4, 4).toAlignedRect()) > 20);
        f.driver.Resume();
    }

    // The ring runs with its player, and repainting it takes a little of the window, not
    // all of it; the mark where the run or kick was sent fades in about a second and
    // its timer stops.
    void ringFollowsAndMarkFades_data()
    {
        QTest::addColumn<bool>("kick");
        QTest::newRow("a run (right-click)") << false;
        QTest::newRow("a kick (left-click)") << true;
    }

    void ringFollowsAndMarkFades()
    {
        QFETCH(bool, kick);
        WindowFixture f(gmTactics1);
        QWidget* w = f.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TFrm_Kelvaro& b = f.board();
        TPlayer* p = b.Player[4];
        // At the ball: the one at the ball keeps the selection as it runs.
        ballAtFeet(b, p, 300, 420);
        QTest::mouseClick(w, Qt::LeftButton, {}, f.at(centre(*p)));
        QCOMPARE(b.SelectedActor(), p);
        QTest::mouseClick(w, kick ? Qt::LeftButton : Qt::RightButton, {}, f.at({560, 180}));
        QVERIFY(f.window->Marking());
        QCOMPARE(b.LastSent().Kick, kick);
        const QRect mark = SentMarkCircle(b).adjusted(-4, -4, 4, 4).toAlignedRect();
        QVERIFY(mark.contains(QPoint(560, 180)));
        QVERIFY(differing(f.shown(), b.Render(1), mark) > 10);

        PaintWatch watch;
        w->installEventFilter(&watch);
        const QPoint from = centre(*p);
        if (!kick) {
            // On its way: the ring has gone with it.
            QTest::qWait(400);
            QVERIFY2((centre(*p) - from).manhattanLength() > 15, "the player runs");
            w->removeEventFilter(&watch); // a grab paints the whole window
            const QImage running = f.shown();
            w->installEventFilter(&watch);
            QCOMPARE(b.SelectedActor(), p);
            const QRectF ring = SelectionRingCircle(b);
            QVERIFY(ring.contains(centre(*p)));
            int lit = 0;
            for (int k = 0; k < 8; ++k) lit += ringAcross(running, ring.center(), ring.width() / 2, k * M_PI / 4);
            QVERIFY(lit >= 6); // the ball in front may cover a point or two
        }
        QTest::qWait(kick ? 1300 : 900);
        w->removeEventFilter(&watch);
        QVERIFY(!f.window->Marking());
        // The mark is gone: the window is the picture with the ring, there.
        const QImage now = f.shown();
        QImage expected = b.Render(1).convertToFormat(QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            PaintSelectionRingUnderNames(painter, b, SelectionRingCircle(b), 1.0);
        }
        QCOMPARE(differing(now, expected, mark), 0);
        QVERIFY(watch.regions.size() >= 5);
        const double whole = double(w->width()) * w->height();
        for (const QRegion& r : watch.regions) {
            double area = 0;
            for (const QRect& rect : r) area += double(rect.width()) * rect.height();
            QVERIFY2(area < 0.3 * whole, qPrintable(QString::number(area / whole)));
        }
    }
};

QTEST_MAIN(TestBoardWindow)
#include "tst_boardwindow.moc"
