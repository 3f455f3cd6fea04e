// The control layer and the virtual clock: stacking, hit order, mouse capture,
// and the order in which timers fire.
#include "base/Fonts.h"
#include "ui/Controls.h"
#include "ui/Scheduler.h"

#include <functional>
#include <memory>
#include <random>

#include <QtTest>

#include <memory>
#include <vector>

using namespace kel::ui;

namespace {
// The board's name chooser: 100 x 100 with the name labels' font.
std::unique_ptr<ListBox> chooser(Surface& s, int names)
{
    auto l = std::make_unique<ListBox>(&s);
    l->Font = kel::GothicFont(8);
    l->Left = 40;
    l->Top = 30;
    l->Width = 100;
    l->Height = 100;
    l->Items << QString();
    for (int i = 1; i < names; ++i) l->Items << QStringLiteral("Name%1").arg(i);
    return l;
}

void click(Surface& s, const ListBox& l, QPoint at)
{
    s.MouseDown(MouseButton::Left, l.Left + at.x(), l.Top + at.y());
    s.MouseUp(MouseButton::Left, l.Left + at.x(), l.Top + at.y());
}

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
    void listScrollBarShowsWhenNamesDoNotFit_data();
    void listScrollBarShowsWhenNamesDoNotFit();
    void listScrollBarArrowsAndTrack();
    void listScrollBarThumbDrags();
    void listScrollBarIsNoEntry();

    void timersFireInDueOrderTiesByCreation();
    void intervalsInterleave();
    void handlerStopsAnotherAndItself();
    void handlerRetimesAnother();
    void intervalChangeRestartsPeriod();
    void enablingRestartsPeriodButSameValueDoesNot();
    void stallFiresOnceInLiveRun();
    void deletedTimerDuringAdvance();
    void stopPredicateEndsAdvance();
    void manyTimersMatchAPlainModel();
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

void TestUi::listScrollBarShowsWhenNamesDoNotFit_data()
{
    QTest::addColumn<int>("extra");  // names beyond those the box shows whole
    QTest::addColumn<bool>("bar");
    QTest::newRow("fewer") << -2 << false;
    QTest::newRow("exactly as many") << 0 << false;
    QTest::newRow("one more") << 1 << true;
    QTest::newRow("19 names") << 100 << true;
}

void TestUi::listScrollBarShowsWhenNamesDoNotFit()
{
    QFETCH(int, extra);
    QFETCH(bool, bar);
    Surface s;
    const int rows = (100 - 4) / chooser(s, 1)->ItemHeight();
    QVERIFY(rows >= 3 && rows < 19);
    const int names = extra == 100 ? 19 : rows + extra;
    auto l = chooser(s, names);
    QCOMPARE(l->VisibleRows(), rows);
    QCOMPARE(l->HasScrollBar(), bar);
    if (!bar) {
        QVERIFY(l->ScrollBarRect().isEmpty());
        QVERIFY(l->ItemAt(96, 3) >= 0);  // the names reach the right edge
        return;
    }
    // Inside the frame at the right, full height; arrows at both ends, the thumb between
    // them, as long as the share of the names in view.
    QCOMPARE(l->ScrollBarRect(), QRect(100 - 2 - ListBox::ScrollBarWidth, 2, ListBox::ScrollBarWidth, 96));
    QCOMPARE(l->UpArrowRect().top(), 2);
    QCOMPARE(l->DownArrowRect().bottom(), 97);
    const QRect thumb = l->ThumbRect();
    QCOMPARE(thumb.top(), l->UpArrowRect().bottom() + 1);
    const int track = l->DownArrowRect().top() - l->UpArrowRect().bottom() - 1;
    QVERIFY2(qAbs(thumb.height() - std::max(8, track * rows / names)) <= 1, qPrintable(QString::number(thumb.height())));
    QCOMPARE(l->MaxTopIndex(), names - rows);
}

void TestUi::listScrollBarArrowsAndTrack()
{
    Surface s;
    auto l = chooser(s, 19);
    const int rows = l->VisibleRows(), last = 19 - rows;
    const QPoint up = l->UpArrowRect().center(), down = l->DownArrowRect().center();
    click(s, *l, up);
    QCOMPARE(l->TopIndex, 0);  // already at the top
    click(s, *l, down);
    QCOMPARE(l->TopIndex, 1);
    click(s, *l, down);
    QCOMPARE(l->TopIndex, 2);
    click(s, *l, up);
    QCOMPARE(l->TopIndex, 1);
    // A click on the track below the thumb pages down, above it pages up.
    const int x = l->ScrollBarRect().center().x();
    click(s, *l, QPoint(x, l->DownArrowRect().top() - 1));
    QCOMPARE(l->TopIndex, std::min(last, 1 + rows));
    for (int i = 0; i < 5; ++i) click(s, *l, QPoint(x, l->DownArrowRect().top() - 1));
    QCOMPARE(l->TopIndex, last);
    QCOMPARE(l->ThumbRect().bottom(), l->DownArrowRect().top() - 1);  // thumb at the end
    for (int i = 0; i < 5; ++i) click(s, *l, down);
    QCOMPARE(l->TopIndex, last);
    click(s, *l, QPoint(x, l->UpArrowRect().bottom() + 1));
    QCOMPARE(l->TopIndex, std::max(0, last - rows));
    // The last name shows in the last whole row once scrolled to the end.
    l->TopIndex = last;
    QCOMPARE(l->ItemAt(20, 2 + (rows - 1) * l->ItemHeight() + 1), 18);
    QCOMPARE(l->ItemIndex, -1);  // no click on the bar chose a name
}

void TestUi::listScrollBarThumbDrags()
{
    Surface s;
    auto l = chooser(s, 19);
    const int last = l->MaxTopIndex();
    const QRect thumb = l->ThumbRect();
    const int x = l->Left + thumb.center().x();
    int y = l->Top + thumb.center().y();
    s.MouseDown(MouseButton::Left, x, y);
    // Step by step down to past the end: the names follow the thumb, never back.
    int previous = 0;
    for (; y < l->Top + 140; y += 3) {
        s.MouseMove(x + 30, y);  // a pointer off the bar still drags
        QVERIFY(l->TopIndex >= previous);
        previous = l->TopIndex;
        QVERIFY(l->ThumbRect().top() >= thumb.top());
    }
    QCOMPARE(l->TopIndex, last);
    QCOMPARE(l->ThumbRect().bottom(), l->DownArrowRect().top() - 1);
    s.MouseUp(MouseButton::Left, x, y);
    s.MouseMove(x, l->Top + thumb.center().y());  // released: moving no longer drags
    QCOMPARE(l->TopIndex, last);
    // Dragged half-way: about the middle names.
    const QRect now = l->ThumbRect();
    s.MouseDown(MouseButton::Left, l->Left + now.center().x(), l->Top + now.center().y());
    const int travel = l->DownArrowRect().top() - l->UpArrowRect().bottom() - 1 - now.height();
    s.MouseMove(l->Left + now.center().x(), l->Top + now.center().y() - travel / 2);
    s.MouseUp(MouseButton::Left, l->Left + now.center().x(), l->Top + now.center().y() - travel / 2);
    QVERIFY2(qAbs(l->TopIndex - last / 2) <= 1, qPrintable(QString::number(l->TopIndex)));
}

void TestUi::listScrollBarIsNoEntry()
{
    Surface s;
    auto l = chooser(s, 19);
    int chosen = 0;
    l->OnDblClick = [&chosen] { ++chosen; };
    const QPoint onBar = QPoint(l->Left, l->Top) + l->ThumbRect().center();
    QCOMPARE(l->ItemAt(onBar.x() - l->Left, onBar.y() - l->Top), -1);
    s.MouseDown(MouseButton::Left, onBar.x(), onBar.y());
    s.DblClick(onBar.x(), onBar.y());
    s.MouseUp(MouseButton::Left, onBar.x(), onBar.y());
    QCOMPARE(chosen, 0);
    QCOMPARE(l->ItemIndex, -1);
    // Beside the bar a double click still chooses.
    s.MouseDown(MouseButton::Left, l->Left + 10, l->Top + 4);
    s.DblClick(l->Left + 10, l->Top + 4);
    QCOMPARE(chosen, 1);
    QCOMPARE(l->ItemIndex, 0);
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

namespace {

// The scheduling rules written the plainest way: look at every timer for the earliest due
// one. The real scheduler must fire the very same timers at the very same times.
struct ModelTimer {
    bool alive = true;
    bool enabled = true;
    int interval = 1000;
    std::int64_t due = 0;
};

// What a handler does, decided by a seeded generator from what has fired so far: re-time,
// stop or start a timer, destroy one and make another. Both sides draw the same numbers
// as long as they fire alike.
struct Step {
    int op, target, value;
};

Step nextStep(std::mt19937& g)
{
    return {int(g() % 10), int(g() % 12), int(g() % 7) * 10};
}

using FireLog = std::vector<std::pair<std::int64_t, int>>;

FireLog runModel(unsigned seed, std::int64_t until)
{
    std::mt19937 g(seed);
    std::vector<ModelTimer> timers;
    std::int64_t now = 0;
    auto make = [&] {
        ModelTimer t;
        t.interval = 10 + int(g() % 6) * 10;
        t.due = now + t.interval;
        timers.push_back(t);
    };
    for (int i = 0; i < 12; ++i) make();
    FireLog log;
    for (;;) {
        int best = -1;
        for (int i = 0; i < int(timers.size()); ++i) {
            const ModelTimer& t = timers[i];
            if (!t.alive || !t.enabled || t.interval <= 0 || t.due > until) continue;
            if (best < 0 || t.due < timers[best].due) best = i;
        }
        if (best < 0) break;
        now = std::max(now, timers[best].due);
        timers[best].due = now + timers[best].interval;
        log.push_back({now, best});
        const Step st = nextStep(g);
        std::vector<int> alive;
        for (int i = 0; i < int(timers.size()); ++i)
            if (timers[i].alive) alive.push_back(i);
        if (alive.empty()) break;
        ModelTimer& t = timers[alive[st.target % alive.size()]];
        switch (st.op) {
        case 0: if (t.interval != st.value) { t.interval = st.value; t.due = now + t.interval; } break;
        case 1: t.enabled = false; break;
        case 2: if (!t.enabled) { t.enabled = true; t.due = now + t.interval; } break;
        case 3: if (&t != &timers[best]) { t.alive = false; make(); } break; // never the one firing
        default: break;
        }
    }
    return log;
}

FireLog runScheduler(unsigned seed, std::int64_t until)
{
    std::mt19937 g(seed);
    Scheduler s;
    std::vector<std::unique_ptr<Timer>> timers;
    FireLog log;
    std::function<void(int)> fired;
    auto make = [&] {
        auto t = std::make_unique<Timer>(s);
        t->SetInterval(10 + int(g() % 6) * 10);
        const int id = int(timers.size());
        t->OnTimer = [&fired, id] { fired(id); };
        timers.push_back(std::move(t));
    };
    for (int i = 0; i < 12; ++i) make();
    fired = [&](int id) {
        log.push_back({s.Now(), id});
        const Step st = nextStep(g);
        std::vector<int> alive;
        for (int i = 0; i < int(timers.size()); ++i)
            if (timers[i]) alive.push_back(i);
        const int which = alive[st.target % alive.size()];
        Timer& t = *timers[which];
        switch (st.op) {
        case 0: t.SetInterval(st.value); break;
        case 1: t.SetEnabled(false); break;
        case 2: t.SetEnabled(true); break;
        case 3: if (which != id) { timers[which].reset(); make(); } break;
        default: break;
        }
    };
    s.AdvanceBy(until / 3);
    s.AdvanceBy(until - until / 3); // in two steps, as a replay moves its clock
    return log;
}

} // namespace

void TestUi::manyTimersMatchAPlainModel()
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const FireLog want = runModel(seed, 20000);
        const FireLog got = runScheduler(seed, 20000);
        QVERIFY2(want.size() > 50, "the model fires");
        QCOMPARE(got, want);
    }
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
