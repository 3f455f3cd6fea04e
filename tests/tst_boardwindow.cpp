// The board's Qt window: what the mouse's wheel and extra buttons do there.
#include "BoardFixture.h"
#include "actors/Unit_SoccerClass.h"
#include "board/BoardWindow.h"
#include "ui/LiveDriver.h"

#include <QWheelEvent>
#include <QtTest>

using namespace kel;

namespace {

struct WindowFixture {
    MainState main;
    RecordingReporter reporter;
    ui::Scheduler scheduler;
    ui::LiveDriver driver{scheduler};
    std::unique_ptr<BoardWindow> window;

    explicit WindowFixture(int mode)
    {
        PrepareMain(main, reporter, 19);
        main.EneSystemFlg = 7;
        main.MySystemFlg = 1;
        window = std::make_unique<BoardWindow>(main, scheduler, driver);
        main.GameMode = mode;
        window->show();
    }
    TFrm_Kelvaro& board() { return window->Board(); }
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
        if (!ProgramFrameStore()) QSKIP("the pictures are missing");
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
            wheel(f.window.get(), at, 120);
            QCOMPARE(f.board().Img_Brd->Height, before + 10);
        }
        QCOMPARE(list.TopIndex, 0);
        wheel(f.window.get(), QPoint(list.Left + 20, list.Top + 20), -120);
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
        QTest::mousePress(w, b, {}, QPoint(150, 150));
        for (int x = 160; x <= 250; x += 10) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 150), w->mapToGlobal(QPointF(x, 150)), Qt::NoButton, b,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(w, &move);
        }
        QTest::mouseRelease(w, b, {}, QPoint(250, 150));
        QTest::mouseDClick(w, b, {}, QPoint(250, 150));
        QCOMPARE(f.board().Img_Brd->Version != drawn, acts);
    }
};

QTEST_MAIN(TestBoardWindow)
#include "tst_boardwindow.moc"
