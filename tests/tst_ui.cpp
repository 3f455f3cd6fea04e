// The control layer and the virtual clock: stacking, hit order, mouse capture,
// and the order in which timers fire.
#include "ui/Controls.h"
#include "ui/Scheduler.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace kel::ui;

namespace {
std::unique_ptr<Shape> box(Surface& s, int l, int t, int w, int h)
{
    auto c = std::make_unique<Shape>(&s);
    c->Left = l;
    c->Top = t;
    c->Width = w;
    c->Height = h;
    return c;
}
} // namespace

class TestUi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laterCreatedIsHitFirst();
    void invisibleControlsAreNotHit();
    void windowedControlsSitAboveGraphicOnes();
    void pressCapturesUntilRelease();
    void destroyedControlLeavesSurface();
    void labelSizeFollowsText();

    void timersFireInDueOrderTiesByCreation();
    void intervalsInterleave();
    void handlerStopsAnotherAndItself();
    void handlerRetimesAnother();
    void intervalChangeRestartsPeriod();
    void enablingRestartsPeriodButSameValueDoesNot();
    void stallFiresOnceInLiveRun();
    void deletedTimerDuringAdvance();
    void stopPredicateEndsAdvance();
};

void TestUi::laterCreatedIsHitFirst()
{
    Surface s;
    auto a = box(s, 0, 0, 100, 100);
    auto b = box(s, 50, 50, 100, 100);
    QCOMPARE(s.ControlAt(60, 60), b.get());
    QCOMPARE(s.ControlAt(10, 10), a.get());
    QCOMPARE(s.ControlAt(149, 149), b.get());
    QCOMPARE(s.ControlAt(150, 150), nullptr); // right and bottom edges are outside
    QCOMPARE(s.Controls().front(), a.get());  // drawn first = bottom
}

void TestUi::invisibleControlsAreNotHit()
{
    Surface s;
    auto a = box(s, 0, 0, 100, 100);
    auto b = box(s, 0, 0, 100, 100);
    b->Visible = false;
    QCOMPARE(s.ControlAt(5, 5), a.get());
}

void TestUi::windowedControlsSitAboveGraphicOnes()
{
    Surface s;
    ListBox list(&s);
    list.Width = list.Height = 100;
    auto later = box(s, 0, 0, 100, 100); // created after the list, still below it
    QCOMPARE(s.ControlAt(5, 5), &list);
    QCOMPARE(s.Controls().back(), &list);
}

void TestUi::pressCapturesUntilRelease()
{
    Surface s;
    auto pitch = box(s, 0, 0, 500, 500);
    auto sprite = box(s, 100, 100, 20, 20);
    std::vector<QString> log;
    pitch->OnMouseMove = [&](int x, int y) { log.push_back(QStringLiteral("pitch move %1,%2").arg(x).arg(y)); };
    sprite->OnMouseDown = [&](MouseButton, int x, int y) { log.push_back(QStringLiteral("down %1,%2").arg(x).arg(y)); };
    sprite->OnMouseMove = [&](int x, int y) { log.push_back(QStringLiteral("move %1,%2").arg(x).arg(y)); };
    sprite->OnMouseUp = [&](MouseButton, int x, int y) { log.push_back(QStringLiteral("up %1,%2").arg(x).arg(y)); };
    s.MouseDown(MouseButton::Left, 105, 106);
    s.MouseMove(300, 300); // far outside the sprite: still the sprite's, relative to it
    s.MouseUp(MouseButton::Left, 301, 302);
    s.MouseMove(300, 300); // after the release the pitch under the pointer gets it
    const std::vector<QString> want{"down 5,6", "move 200,200", "up 201,202", "pitch move 300,300"};
    QCOMPARE(log, want);
}

void TestUi::destroyedControlLeavesSurface()
{
    Surface s;
    auto a = box(s, 0, 0, 100, 100);
    auto b = box(s, 0, 0, 100, 100);
    s.MouseDown(MouseButton::Left, 1, 1);
    QCOMPARE(s.Captured(), b.get());
    b.reset();
    QCOMPARE(s.Captured(), nullptr);
    QCOMPARE(s.ControlAt(1, 1), a.get());
    s.MouseUp(MouseButton::Left, 1, 1); // nothing dangling to call
}

void TestUi::labelSizeFollowsText()
{
    Surface s;
    Label l(&s);
    l.SetCaption("Suzuki");
    const int w8 = l.Width;
    QVERIFY(w8 > 0);
    l.SetFontSize(16);
    QVERIFY(l.Width > w8);
    l.SetCaption("<b>x</b>"); // plain text, measured as typed
    QCOMPARE(l.Width, l.TextWidth("<b>x</b>"));
}

void TestUi::timersFireInDueOrderTiesByCreation()
{
    Scheduler s;
    std::vector<int> order;
    Timer a(s), b(s), c(s);
    a.SetInterval(50);
    b.SetInterval(30);
    c.SetInterval(50);
    a.OnTimer = [&] { order.push_back(1); };
    b.OnTimer = [&] { order.push_back(2); };
    c.OnTimer = [&] { order.push_back(3); };
    s.AdvanceBy(100);
    // b at 30, 60, 90; a and c at 50 and 100 in creation order.
    const std::vector<int> want{2, 1, 3, 2, 2, 1, 3};
    QCOMPARE(order, want);
    QCOMPARE(s.Now(), std::int64_t(100));
}

void TestUi::intervalsInterleave()
{
    Scheduler s;
    Timer ball(s), player(s);
    ball.SetInterval(10);
    player.SetInterval(50);
    int balls = 0, players = 0;
    ball.OnTimer = [&] { ++balls; };
    player.OnTimer = [&] { ++players; };
    s.AdvanceBy(1000);
    QCOMPARE(balls, 100);
    QCOMPARE(players, 20);
}

void TestUi::handlerStopsAnotherAndItself()
{
    Scheduler s;
    Timer a(s), b(s);
    a.SetInterval(10);
    b.SetInterval(10);
    int fa = 0, fb = 0;
    a.OnTimer = [&] {
        ++fa;
        b.SetEnabled(false); // b is due at the same moment but must not run
        if (fa == 3) a.SetEnabled(false);
    };
    b.OnTimer = [&] { ++fb; };
    s.AdvanceBy(100);
    QCOMPARE(fa, 3);
    QCOMPARE(fb, 0);
}

void TestUi::handlerRetimesAnother()
{
    Scheduler s;
    Timer a(s), b(s);
    a.SetInterval(50);
    b.SetInterval(50);
    std::vector<std::int64_t> bTimes;
    a.OnTimer = [&] { b.SetInterval(500); }; // at 50: b restarts, next due 550
    b.OnTimer = [&] { bTimes.push_back(s.Now()); };
    s.AdvanceBy(600);
    const std::vector<std::int64_t> want{550};
    QCOMPARE(bTimes, want);
}

void TestUi::intervalChangeRestartsPeriod()
{
    Scheduler s;
    Timer t(s);
    t.SetInterval(100);
    std::vector<std::int64_t> times;
    t.OnTimer = [&] { times.push_back(s.Now()); };
    s.AdvanceBy(70);
    t.SetInterval(50); // counts from 70, not from the start
    s.AdvanceBy(100);
    const std::vector<std::int64_t> want{120, 170};
    QCOMPARE(times, want);
}

void TestUi::enablingRestartsPeriodButSameValueDoesNot()
{
    Scheduler s;
    Timer t(s);
    t.SetInterval(100);
    std::vector<std::int64_t> times;
    t.OnTimer = [&] { times.push_back(s.Now()); };
    s.AdvanceBy(60);
    t.SetInterval(100); // unchanged: no restart
    t.SetEnabled(true); // already on: no restart
    s.AdvanceBy(60);
    t.SetEnabled(false);
    s.AdvanceBy(30);
    t.SetEnabled(true); // at 150: next at 250
    s.AdvanceBy(150);
    const std::vector<std::int64_t> want{100, 250};
    QCOMPARE(times, want);
}

void TestUi::stallFiresOnceInLiveRun()
{
    Scheduler s;
    Timer t(s);
    t.SetInterval(10);
    int n = 0;
    t.OnTimer = [&] { ++n; };
    QCOMPARE(s.RunDue(500), 1); // 49 periods missed: one call
    QCOMPARE(n, 1);
    QCOMPARE(t.Due(), std::int64_t(510));
    QCOMPARE(s.RunDue(505), 0);
    QCOMPARE(s.RunDue(512), 1);
    QCOMPARE(t.Due(), std::int64_t(520)); // on time again: cadence kept
}

void TestUi::deletedTimerDuringAdvance()
{
    Scheduler s;
    auto a = std::make_unique<Timer>(s);
    auto b = std::make_unique<Timer>(s);
    a->SetInterval(10);
    b->SetInterval(10);
    int fb = 0;
    a->OnTimer = [&] { b.reset(); };
    b->OnTimer = [&] { ++fb; };
    s.AdvanceBy(50);
    QCOMPARE(fb, 0);
}

void TestUi::stopPredicateEndsAdvance()
{
    Scheduler s;
    Timer t(s);
    t.SetInterval(10);
    int n = 0;
    t.OnTimer = [&] { ++n; };
    s.AdvanceBy(1000, [&] { return n == 3; });
    QCOMPARE(n, 3);
    QCOMPARE(s.Now(), std::int64_t(30));
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
