// The drills and the commands: the goal drill with its keeper, cones, nets and banner,
// the defenders of "3 : 1" and "5 : 2", the keys, the pitch mouse and the pen, and the
// script driver itself.
#include "BoardFixture.h"
#include "ScriptRun.h"
#include "driver/ScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace kel;
using ui::MouseButton;

namespace {

// A press and release at a window point that must lie on the bare pitch.
bool clickPitch(TFrm_Kelvaro& b, MouseButton button, int x, int y)
{
    // ControlAt names the control a press would reach. A point covered by an actor or by the
    // banner returns false before anything is pressed, so the caller's QVERIFY fails at the click
    // itself and not at some later puzzling state.
    if (b.Surface.ControlAt(x, y) != b.Img_Brd.get()) return false;
    b.Surface.MouseDown(button, x, y);
    b.Surface.MouseUp(button, x, y);
    return true;
}

// A left click on the middle of an actor's sprite.
bool clickActor(TFrm_Kelvaro& b, const ui::Control* c)
{
    // Integer halves give a point inside the sprite: a player at (356, 550) of 31 x 30 is pressed
    // at (371, 565), the very numbers the picture script uses for Player1.
    const int x = c->Left + c->Width / 2, y = c->Top + c->Height / 2;
    // An actor hidden under another control at its middle is not clicked. Tests that move actors
    // must therefore keep them from overlapping before they select one.
    if (b.Surface.ControlAt(x, y) != c) return false;
    b.Surface.MouseDown(MouseButton::Left, x, y);
    b.Surface.MouseUp(MouseButton::Left, x, y);
    return true;
}

// Turns a name from a data table into the board's actor, so that rows can be plain text. The
// digits after the prefix are the index into arrays that the tests use from 1: "Player4" leaves
// "4" and gives Player[4]. The keepers are compared whole, and an unknown name gives nullptr, so a
// row may only name actors that its own board has.
TPlayer* actorNamed(TFrm_Kelvaro& b, const QString& name)
{
    if (name == "Keeper") return b.Keeper;
    if (name == "Keeper2") return b.Keeper2;
    if (name.startsWith("Player")) return b.Player[size_t(name.mid(6).toInt())];
    if (name.startsWith("Enemy")) return b.Enemy[size_t(name.mid(5).toInt())];
    if (name.startsWith("Corn")) return b.Corn[size_t(name.mid(4).toInt())];
    return nullptr;
}

// Runs the clock until `done` holds right after some timer handler (at most `ms`).
bool runUntil(BoardFixture& f, int ms, const std::function<bool()>& done)
{
    // A condition that already holds costs no clock time. The condition is asked once more after
    // the run, which tells success from running out of time. Conditions that also record
    // something, such as the ball's last top, must therefore stand being called again in the same
    // state.
    if (done()) return true;
    f.scheduler.AdvanceBy(ms, done);
    return done();
}

// The keeper taken out of play, for the rules of the ball alone.
void keeperAside(TFrm_Kelvaro& b)
{
    // The keeper needs a state as well as a place: standing, it neither watches nor chases, so the
    // ball can cross the goal without being measured or saved. Call this again for each new shot
    // that must not meet the keeper.
    b.Keeper->RunState = rsStand;
    b.Keeper->Left = 600;
    b.Keeper->Top = 300;
}

// A ball already rolling from `from` toward `to`, with nobody kicking it.
void rollBall(TFrm_Kelvaro& b, QPoint from, QPoint to)
{
    // Shape_Ball is the target marker the ball flies to. Place and marker are set before KickBall,
    // so that the flight runs from the one to the other. Its Direction can be read straight
    // afterwards, with no clock step between.
    b.Ball->Left = from.x();
    b.Ball->Top = from.y();
    b.Ball->Shape_Ball->Left = to.x();
    b.Ball->Shape_Ball->Top = to.y();
    b.Ball->Moving = 1;
    b.KickBall();
}

// Asks whether every piece of the goal net, posts included, has the given visibility. With the
// pieces in a mixed state both netsVisible(b, true) and netsVisible(b, false) are false, so one is
// not the negation of the other. The arrays are counted from 1.
bool netsVisible(const TFrm_Kelvaro& b, bool visible)
{
    for (int i = 1; i <= 18; ++i) if (b.Net_P[size_t(i)]->Visible != visible) return false;
    for (int i = 1; i <= 6; ++i) if (b.Net_L[size_t(i)]->Visible != visible) return false;
    for (int i = 1; i <= 2; ++i) if (b.Net_Bar[size_t(i)]->Visible != visible) return false;
    return true;
}

// Places are compared by the top left corner throughout these tests. Only centre() gives a middle,
// rounded down by the integer halves.
QPoint at(const ui::Control* c) { return QPoint(c->Left, c->Top); }
QPoint targetOf(const TPlayer* p) { return QPoint(p->Shape_Player->Left, p->Shape_Player->Top); }
QPoint centre(const TPlayer* p) { return QPoint(p->Left + p->Width / 2, p->Top + p->Height / 2); }

// The seed that makes the generator's next real draw come out at `r`.
std::uint32_t seedBefore(double r)
{
    // Works a generator step backwards. With next = seed * a + 1 modulo 2^32 and a draw of next /
    // 2^32, the wanted seed is (next - 1) times the inverse of a. Rounding up keeps the draw from
    // falling below r: 0.02 * 2^32 is 85899345.92, so next is 85899346 and the draw lies just
    // above 0.02, on the upper side of the limit.
    const std::uint32_t a = 134775813u;
    std::uint32_t inv = a; // Newton's iteration for the inverse modulo 2^32
    // An odd number is its own inverse modulo 8, so the start value is right in its lowest 3 bits.
    // Each round doubles that to 6, 12, 24 and 48, which passes the 32 needed. The unsigned
    // arithmetic wraps, which is exactly the modulus wanted.
    for (int i = 0; i < 5; ++i) inv *= 2u - a * inv;
    const std::uint32_t next = std::uint32_t(std::ceil(r * 4294967296.0));
    return (next - 1u) * inv;
}

using ScriptResult = ScriptRun;

// With the shipped settings file.
ScriptResult runInProcess(const QString& script)
{
    // KELVARO_SOURCE_ASSETS has to be a string literal, since it is joined to the rest of the path
    // at compile time. The script runs inside the test process here, which suits the tests that
    // need no real process exit.
    return RunScript(script, QStringLiteral(KELVARO_SOURCE_ASSETS "/../data/Kelvaro.ini"));
}

// The driver is looked for one folder above the test program, so the result does not depend on the
// current directory. Two of the tests check first that it exists, to give a clear message when it
// was not built.
QString driverPath() { return QCoreApplication::applicationDirPath() + "/../kelvaro-script"; }

// Runs the script in a process of its own, fed through standard input, and collects exit status
// and both outputs. When the driver cannot be started or does not finish, the result comes back as
// it was constructed, with no output, and the caller's checks have to notice.
ScriptResult runDriver(const QString& script)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the system's environment, so library paths and the like stay as they are,
    // while the driver needs no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(driverPath(), QStringList());
    ScriptResult r;
    if (!p.waitForStarted(30000)) return r;
    p.write(script.toUtf8());
    // Closing the channel is what gives the driver its end of input. Without it a driver reading
    // to the end of its script would go on waiting until the time limit below.
    p.closeWriteChannel();
    // QProcess goes on reading both output channels while it waits, so a long dump cannot fill a
    // pipe and stall the driver. After kill() the second wait lets the process end before the
    // QProcess object is destroyed.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash has no meaningful exit code, so it becomes -1, which none of the expected statuses
    // 0, 2 and 3 can match.
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Splits the driver's output into its JSON lines, one object to a line. Tests then compare the
// number of lines with the number of commands that report something, so a stray extra line is
// noticed as well.
QStringList outputLines(const QString& out)
{
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    // The platform's own notes on standard output are none of the driver's lines.
    lines.removeIf([](const QString& l) { return !l.startsWith('{'); });
    return lines;
}

// Text that is not a JSON object gives an empty one. Looking up a field in it yields 0 or an empty
// string instead of failing, so a broken line shows up as a wrong value in the comparison that
// follows.
QJsonObject json(const QString& line) { return QJsonDocument::fromJson(line.toUtf8()).object(); }

} // namespace

// Qt Test runs each private slot as a test. A slot named with _data fills a table first, and its
// partner then runs once for each row, fetching the columns by name, so column and QFETCH names
// must agree in spelling and type. The class has no fields: tests work on a BoardFixture or a
// script run of their own and do not depend on their order.
class TestDrills : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "DribbleShoot": cones, keeper, goal, nets and the banner.
    void ballAtConeSendsKeeper_data();
    void ballAtConeSendsKeeper();
    void keeperAndGroundShot_data();
    void keeperAndGroundShot();
    void lobOverKeeperIsGoal();
    void postTurnsBallInward_data();
    void postTurnsBallInward();
    void backNetLineStopsBallInGoalMouth();
    void blockedGoalCountsNothingUntilEnter();
    void bannerPlaceAndStacking_data();
    void bannerPlaceAndStacking();
    void pressOnBannerReachesNothing_data();
    void pressOnBannerReachesNothing();

    // The defenders of "3 : 1" and "5 : 2".
    void watchingDefenderSetsOffAtOnce_data();
    void watchingDefenderSetsOffAtOnce();
    void arrivalPicksOneOfSixCandidates();
    void waitingDefender_data();
    void waitingDefender();
    void groundBallMeetsActor_data();
    void groundBallMeetsActor();
    void pushedActorOnArrival_data();
    void pushedActorOnArrival();
    void rightPressSetsDefendersGoing_data();
    void rightPressSetsDefendersGoing();
    void sameScriptSameDefendersInEveryRun();

    // Keys.
    void labelSizeKeys_data();
    void labelSizeKeys();
    void labelVisibilityGoesByFlag();
    void teamShiftKeys_data();
    void teamShiftKeys();
    void arrowKeyUpStops_data();
    void arrowKeyUpStops();
    void digitKeysSetSpeedLevel_data();
    void digitKeysSetSpeedLevel();
    void enterStopsFlyingBall();
    void spaceLobs();

    // The pitch mouse and the pen.
    void penPointMapping_data();
    void penPointMapping();
    void penStrokeIntoBoardCopy();
    void rightPressWithPenDrawsNothing();
    void selectionAndSteering_data();
    void selectionAndSteering();
    void tactics2Aiming_data();
    void tactics2Aiming();

    // kelvaro-script.
    void driverExitStatus_data();
    void driverExitStatus();
    void driverCommandsCheckTheirWords_data();
    void driverCommandsCheckTheirWords();
    void driverSavesBmpWithActorsAndBanner();
    void driverSavesJpeg();
    void driverUnwritablePictureGoesOn();
    void driverRefusesSpecialFile_data();
    void driverRefusesSpecialFile();
    void driverPitchPixelShowsStroke();
    void driverPenKeys();
};

// ---- "DribbleShoot" ----

void TestDrills::ballAtConeSendsKeeper_data()
{
    QTest::addColumn<bool>("dribble");
    QTest::newRow("dribble down the cone line") << true;
    QTest::newRow("ground pass down the cone line") << false;
}

// Two ways of bringing the ball to the same cone, carried by a running player or passed along the
// ground, must end in the same state. The set-up differs by row, and the checks after it are
// shared.
void TestDrills::ballAtConeSendsKeeper()
{
    QFETCH(bool, dribble);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TPlayer* p1 = b.Player[1];
    TCorn* cone = b.Corn[5]; // the lowest cone, first on the way up
    // Pins the cone's place, because the columns chosen below depend on it. If the layout moves,
    // the test fails here and not in a run that misses the cone.
    QCOMPARE(at(cone), QPoint(354, 491));
    if (dribble) {
        // Three pixels left of the start column, so the ball in front of it meets the cones.
        p1->Left = 350;
        p1->Top = 560;
        QVERIFY(clickActor(b, p1));
        QVERIFY(clickPitch(b, MouseButton::Right, 351, 150));
        QVERIFY(runUntil(f, 2000, [&] { return p1->HasBall == 1; }));
    } else {
        // ballAtFeet puts the ball 9 pixels right of and 12 above the given corner, as the lob
        // test pins: (341, 297) gives (350, 285). Here that is (359, 533), and a press in the
        // ball's own column sends it straight up onto the cone at left 354.
        ballAtFeet(b, p1, 350, 545);
        QVERIFY(clickPitch(b, MouseButton::Left, b.Ball->Left, 150));
        QCOMPARE(b.Ball->Moving, 1);
    }
    // The keeper must still be watching at this point. Otherwise the chase checked after the cone
    // would not be owed to the cone.
    QCOMPARE(b.Keeper->RunState, int(rsWatchBall));
    // Stop right after the cone's own tick took the ball.
    QVERIFY(runUntil(f, 3000, [&] { return cone->HasBall == 1; }));
    // The cone behaves like an actor that receives the ball: the ball stops, and the cone is
    // marked selected and holds it. The player loses both marks but stays current, and the keeper
    // starts its chase although nobody has shot and no banner is shown.
    QCOMPARE(b.Ball->Moving, 0);
    QCOMPARE(cone->Selected, 1);
    QCOMPARE(b.CurPlayer, p1); // a cone never becomes the current player
    QCOMPARE(p1->HasBall, std::uint8_t(0));
    QCOMPARE(b.Player[2]->HasBall, std::uint8_t(0));
    QCOMPARE(p1->Selected, 0);
    QCOMPARE(b.Keeper->RunState, int(rsChaseBall));
    QCOMPARE(b.BigMsg->Visible, false);
}

void TestDrills::keeperAndGroundShot_data()
{
    QTest::addColumn<int>("shooterLeft"); // 0: Player1 comes up from its start place
    QTest::addColumn<bool>("measured");
    // The ball flies straight up at the shooter's left + 9; the keeper stands at left 350.
    QTest::newRow("from the start place: chased, No Good") << 0 << true;
    // 341 + 9 = 350, which is the keeper's own left.
    QTest::newRow("along the keeper's column: not measured") << 341 << false;
}

// The keeper measures its distance to the ball only when the two differ in both row and column.
// The first row gives a measured shot, which ends in a chase, the "No Good" banner and a blocked
// goal. The second keeps the ball in the keeper's column, where the ball is still stopped but none
// of this follows.
void TestDrills::keeperAndGroundShot()
{
    QFETCH(int, shooterLeft);
    QFETCH(bool, measured);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TBall* ball = b.Ball;
    TKeeper* k = b.Keeper;
    TPlayer* p1 = b.Player[1];
    if (shooterLeft == 0) {
        // Select Player1 and send it to the ball, which it takes and stops with.
        QVERIFY(clickActor(b, p1));
        QVERIFY(clickPitch(b, MouseButton::Right, 358, 520));
        QVERIFY(runUntil(f, 2000, [&] { return p1->RunState == rsStand; }));
        QCOMPARE(p1->HasBall, std::uint8_t(1));
        QCOMPARE(at(ball), QPoint(365, 522)); // in front of it, right of the cone line
    } else {
        ballAtFeet(b, p1, shooterLeft, 262); // above the cones
    }
    // Pressing at the ball's own left makes the flight exactly vertical, hence Direction 90 below.
    // The ball then keeps its column, which decides whether the keeper measures it at all.
    QVERIFY(clickPitch(b, MouseButton::Left, ball->Left, 30));
    QCOMPARE(ball->Moving, 1);
    QCOMPARE(ball->Direction, 90);
    if (measured) {
        QVERIFY(runUntil(f, 10000, [&] { return k->RunState != rsWatchBall; }));
        QCOMPARE(k->RunState, int(rsChaseBall));
        // It comes out once the ball is near: under 150 px, and not long before.
        const double d = std::hypot(double(ball->Left - k->Left), double(ball->Top - k->Top));
        // The lower limit matters as much as the upper one: it shows that the chase begins soon
        // after the ball comes within reach, and not merely at some time before the save.
        QVERIFY2(d < 151 && d > 125, qPrintable(QString::number(d)));
        QCOMPARE(ball->Moving, 1);
    }
    QVERIFY(runUntil(f, 10000, [&] { return ball->Moving == 0; }));
    QCOMPARE(k->HasBall, std::uint8_t(1)); // stopped by the keeper, not at its target
    // The shot was aimed at top 30. A ball resting lower down than that was stopped on its way,
    // which tells a save from a flight that simply ended.
    QVERIFY(ball->Top > 30);
    QCOMPARE(b.CurPlayer, b.Player[1]);
    QCOMPARE(b.Player[1]->HasBall, std::uint8_t(0));
    if (measured) {
        QCOMPARE(b.BigMsg->Visible, true);
        QCOMPARE(b.BigMsg->Picture, b.Anim().Img_Msg_NoGood);
        QCOMPARE(ball->GoalBlocked, 1);
        QCOMPARE(k->RunState, int(rsChaseBall));
        QCOMPARE(k->Selected, 1);
    } else {
        // An unmeasured ball is stopped by touching the keeper, who is still in the watching
        // state. No save is counted, so the goal is not blocked and the banner never got a
        // picture.
        QCOMPARE(b.BigMsg->Visible, false);
        QCOMPARE(b.BigMsg->Picture, nullptr);
        QCOMPARE(ball->GoalBlocked, 0);
        QCOMPARE(k->RunState, int(rsWatchBall));
    }
}

// Follows one lob from the kick to the reset: high over the keeper, nets hidden at the goal line,
// goal counted, ball down behind the line, then Enter. The ball's width is the measure of its
// height, since a lobbed ball is drawn larger the higher it is.
void TestDrills::lobOverKeeperIsGoal()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TBall* ball = b.Ball;
    TKeeper* k = b.Keeper;
    // In the keeper's column (never measured), just above the cones; the odd top makes
    // the lob grow and shrink only now and then, so it is still high over the keeper.
    ballAtFeet(b, b.Player[1], 341, 297);
    QCOMPARE(at(ball), QPoint(350, 285));
    // Aim with the right button (nobody is selected, so nobody runs), lob with Space.
    // One pixel aside: a lob aimed exactly along its own column has its midpoint at
    // the kick and never rises.
    QVERIFY(clickPitch(b, MouseButton::Right, 351, 15));
    QCOMPARE(b.Player[1]->RunState, int(rsStand));
    b.FormKeyDown(vk::Space);
    QCOMPARE(ball->Moving, 1);
    QCOMPARE(ball->LobState, 1);
    const int zb = ball->ZoomedBaseWidth();
    QCOMPARE(zb, 12);
    int widthOverKeeper = 99;
    // -1 stands for "not seen yet", so that only the first moment with all the nets hidden is
    // recorded. The 99 above likewise gives way to the first real width over the keeper.
    int hiddenAtTop = -1;
    const QRect keeperRect(k->Left, k->Top, k->Width, k->Height);
    QVERIFY(runUntil(f, 6000, [&] {
        if (QRect(ball->Left, ball->Top, ball->Width, ball->Height).intersects(keeperRect))
            widthOverKeeper = std::min(widthOverKeeper, ball->Width);
        // Both values are gathered while the clock runs, since neither can be read afterwards: the
        // nets are visible again as soon as the goal is counted.
        if (hiddenAtTop < 0 && netsVisible(b, false)) hiddenAtTop = ball->Top;
        return b.BigMsg->Visible;
    }));
    QCOMPARE(b.BigMsg->Picture, b.Anim().Img_Msg_Goal);
    // With a base width of 12 the limit is Trunc(13.2) = 13, so over the keeper the ball has to be
    // at least 14 wide to pass above it. The next check uses Trunc(16.8) = 16: by the time the
    // goal is counted the ball may be no wider than that.
    QVERIFY2(widthOverKeeper > Trunc(zb * 1.1L), qPrintable(QString::number(widthOverKeeper)));
    QVERIFY(ball->Width <= Trunc(zb * 1.4L));
    QCOMPARE(k->HasBall, std::uint8_t(0));
    QCOMPARE(k->RunState, int(rsStand));
    // The nets went away as the ball's corner crossed the goal line (one step ago at most)
    // and came back with the goal.
    QVERIFY2(hiddenAtTop >= b.Sh_Goal->Top - 4 && hiddenAtTop <= b.Sh_Goal->Top + b.Sh_Goal->Height,
             qPrintable(QString::number(hiddenAtTop)));
    QVERIFY(netsVisible(b, true));
    QCOMPARE(ball->GoalBlocked, 0);
    // The ball comes down in the goal; the banner stays.
    QVERIFY(runUntil(f, 3000, [&] { return ball->Moving == 0; }));
    QVERIFY(ball->Top < b.Sh_Goal->Top);
    QVERIFY(b.BigMsg->Visible);
    b.FormKeyDown(vk::Return);
    QCOMPARE(b.BigMsg->Visible, false);
    // Enter returns the ball to its starting place on this board, the same point the other goal
    // drill tests expect after the key.
    QCOMPARE(at(ball), QPoint(356, 530));
}

// Each post turns a ball that comes from the goal's inner side and lets one from outside pass. The
// four flights are mirrored pairs about the two posts, so a mix-up of left and right shows in at
// least one row.
void TestDrills::postTurnsBallInward_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("post"); // the post that turns the ball, 0 for none
    QTest::newRow("left post, flying up-left") << QPoint(330, 90) << QPoint(290, 30) << 1;
    QTest::newRow("right post, flying up-right") << QPoint(405, 90) << QPoint(445, 30) << 2;
    QTest::newRow("left post from outside, up-right: passes") << QPoint(265, 90) << QPoint(310, 30) << 0;
    QTest::newRow("right post from outside, up-left: passes") << QPoint(470, 90) << QPoint(425, 30) << 0;
}

void TestDrills::postTurnsBallInward()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, post);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    keeperAside(b);
    TBall* ball = b.Ball;
    rollBall(b, from, to);
    // Direction holds a coarse value here and not the true angle. The first row moves 40 left and
    // 60 up, which is about 124 degrees, and still gives 135. Flights up and to the right give 45.
    QCOMPARE(ball->Direction, post == 1 || to.x() < from.x() ? 135 : 45);
    int topBefore = ball->Top;
    QVERIFY(runUntil(f, 4000, [&] {
        // A moved marker is the sign that a post has turned the ball. Returning before topBefore
        // is updated keeps the top from before that very tick, which the expected marker below is
        // computed from.
        if (QPoint(ball->Shape_Ball->Left, ball->Shape_Ball->Top) != to) return true;
        topBefore = ball->Top;
        return ball->Moving == 0;
    }));
    const QPoint marker(ball->Shape_Ball->Left, ball->Shape_Ball->Top);
    if (post == 0) {
        QCOMPARE(ball->Moving, 0);
        QCOMPARE(marker, to);
        return;
    }
    const TNet_Bar* bar = b.Net_Bar[size_t(post)];
    // The new target lies 30 pixels inward from the post's left and 10 above the ball as it was
    // before the turn. So a ball at top 62 would get a marker at top 52.
    QCOMPARE(marker, QPoint(post == 1 ? bar->Left + 30 : bar->Left - 30, topBefore - 10));
    // It goes on toward the goal's middle and comes to rest inside the goal mouth.
    QVERIFY(runUntil(f, 4000, [&] { return ball->Moving == 0; }));
    // Between the two posts, and between the back line of the net and the lower edge of the goal:
    // the turned ball has to end as a ball in the goal and not slip past it.
    QVERIFY(ball->Left > b.Net_Bar[1]->Left && ball->Left < b.Net_Bar[2]->Left);
    QVERIFY(ball->Top >= b.Net_L[1]->Top && ball->Top < b.Sh_Goal->Top + b.Sh_Goal->Height);
}

// The back line of the net catches a shot aimed past it by moving the target and not by stopping
// the ball at once. The goal has been counted by then, and the ball drops back to rest between the
// line and the goal.
void TestDrills::backNetLineStopsBallInGoalMouth()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    keeperAside(b);
    TBall* ball = b.Ball;
    const TNet_L* back = b.Net_L[1];
    QCOMPARE(at(back), QPoint(297, 17));
    ballAtFeet(b, b.Player[1], 311, 250);
    // A shot aimed beyond the net: it counts, then meets the back line.
    QVERIFY(clickPitch(b, MouseButton::Left, ball->Left, 5));
    QCOMPARE(ball->Moving, 1);
    int topBefore = ball->Top;
    QVERIFY(runUntil(f, 4000, [&] {
        // The shot was aimed at top 5, beyond the line. As long as the marker still says 5, the
        // ball has not met the net, and topBefore follows it up to the last tick before it does.
        if (ball->Shape_Ball->Top != 5) return true;
        topBefore = ball->Top;
        return false;
    }));
    // The column stays 311 + 9 = 320, and the marker moves down from 5 to 17 + 15 = 32, so the
    // ball has to turn back to reach it.
    QCOMPARE(QPoint(ball->Shape_Ball->Left, ball->Shape_Ball->Top), QPoint(320, back->Top + 15));
    QVERIFY(topBefore <= back->Top + back->Height); // touching the line, edges included
    QCOMPARE(b.BigMsg->Picture, b.Anim().Img_Msg_Goal);
    QVERIFY(runUntil(f, 3000, [&] { return ball->Moving == 0; }));
    QCOMPARE(ball->Left, 320);
    QVERIFY(ball->Top > back->Top + back->Height); // dropped back
    QVERIFY(ball->Top < b.Sh_Goal->Top);
    QVERIFY(b.BigMsg->Visible);
    QVERIFY(netsVisible(b, true));
}

// GoalBlocked outlives the shot that set it: after a save, later balls over the line count nothing
// until Enter. The same shot is taken blocked and then unblocked, so the block is the one thing
// that can explain the difference.
void TestDrills::blockedGoalCountsNothingUntilEnter()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TBall* ball = b.Ball;
    TKeeper* k = b.Keeper;
    // The keeper saves a shot: No Good, and the goal is blocked.
    ballAtFeet(b, b.Player[1], 370, 262);
    QVERIFY(clickPitch(b, MouseButton::Left, ball->Left, 30));
    QVERIFY(runUntil(f, 5000, [&] { return ball->GoalBlocked == 1; }));
    QCOMPARE(k->HasBall, std::uint8_t(1));
    // Then a shot that crosses the line, the keeper out of the way: nothing counts.
    keeperAside(b);
    ballAtFeet(b, b.Player[1], 370, 262);
    // Aimed to the left of the ball's column at 379, the shot still passes between the posts. Its
    // rest above the goal's top, checked below, proves that it crossed the line and was ignored,
    // and did not simply miss.
    QVERIFY(clickPitch(b, MouseButton::Left, 330, 30));
    QCOMPARE(ball->Moving, 1);
    bool goalShown = false;
    QVERIFY(runUntil(f, 5000, [&] {
        // Looked at after every handler, because a banner shown for a moment and then replaced
        // would be missed by one look at the end.
        goalShown = goalShown || b.BigMsg->Picture == b.Anim().Img_Msg_Goal;
        return ball->Moving == 0;
    }));
    QVERIFY(ball->Top < b.Sh_Goal->Top);
    QVERIFY(!goalShown);
    QCOMPARE(ball->GoalBlocked, 1);
    // Enter lifts the block and hides the banner; the same shot now counts.
    b.FormKeyDown(vk::Return);
    QCOMPARE(ball->GoalBlocked, 0);
    QCOMPARE(b.BigMsg->Visible, false);
    // Repeated so that the third shot has the same set-up as the second, whatever Enter did to the
    // keeper.
    keeperAside(b);
    ballAtFeet(b, b.Player[1], 370, 262);
    QVERIFY(clickPitch(b, MouseButton::Left, 330, 30));
    QVERIFY(runUntil(f, 5000, [&] { return b.BigMsg->Visible; }));
    QCOMPARE(b.BigMsg->Picture, b.Anim().Img_Msg_Goal);
    b.FormKeyDown(vk::Return);
    QCOMPARE(b.BigMsg->Visible, false);
}

void TestDrills::bannerPlaceAndStacking_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("DribbleShoot") << int(gmDribbleShoot);
    QTest::newRow("3:3") << int(gmThreeOnThree);
}

// The banner is fixed to the window and not to the pitch. After wheel, arrow and size keys have
// changed the board, its rectangle must be the same as at the start, and it must still be the
// control that receives presses there.
void TestDrills::bannerPlaceAndStacking()
{
    QFETCH(int, mode);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    const QRect place(120, 176, 481, 273);
    TBigMsg* m = b.BigMsg;
    QCOMPARE(QRect(m->Left, m->Top, m->Width, m->Height), place);
    QCOMPARE(m->Visible, false);
    QCOMPARE(m->Picture, nullptr);
    QCOMPARE(b.Surface.Controls().back(), static_cast<ui::Control*>(m)); // above everything
    // Called directly, so the banner can be shown on either board without playing a shot.
    b.Ball->GoalIn();
    QVERIFY(m->Visible);
    // Neither zoom nor pan nor the size keys move or scale it.
    for (int i = 0; i < 3; ++i) b.FormMouseWheelUp();
    b.FormKeyDown(vk::Left);
    b.FormKeyDown(vk::Down);
    b.FormKeyDown(vk::Plus);
    b.FormMouseWheelDown();
    QCOMPARE(QRect(m->Left, m->Top, m->Width, m->Height), place);
    // Presses inside its rectangle go to it; just outside, they do not.
    QCOMPARE(b.Surface.ControlAt(120, 176), static_cast<ui::Control*>(m));
    // The right and lower edges are exclusive: 120 + 481 = 601 and 176 + 273 = 449, so (600, 448)
    // is the last point inside. For the points beyond it the test only says that they are not the
    // banner's, since what lies there depends on the board.
    QCOMPARE(b.Surface.ControlAt(600, 448), static_cast<ui::Control*>(m));
    QVERIFY(b.Surface.ControlAt(601, 300) != m);
    QVERIFY(b.Surface.ControlAt(300, 449) != m);
}

void TestDrills::pressOnBannerReachesNothing_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("banner shown: presses inside go nowhere") << true;
    QTest::newRow("banner hidden: the same presses act") << false;
}

// The same two presses are made with and without the banner. The second row is the control: it
// proves that the points really hit Player2 and the pitch, so that nothing happening in the first
// row is the banner's doing.
void TestDrills::pressOnBannerReachesNothing()
{
    QFETCH(bool, shown);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TPlayer* p2 = b.Player[2];
    p2->Left = 200;
    p2->Top = 300;
    ballAtFeet(b, b.Player[1], 450, 300);
    if (shown) b.Ball->GoalIn();
    QCOMPARE(b.BigMsg->Visible, shown);
    const QPoint marker(b.Ball->Shape_Ball->Left, b.Ball->Shape_Ball->Top);
    // A press on Player2, then a press on the pitch, both inside the banner's rectangle.
    b.Surface.MouseDown(MouseButton::Left, 210, 310);
    b.Surface.MouseUp(MouseButton::Left, 210, 310);
    b.Surface.MouseDown(MouseButton::Left, 300, 400);
    b.Surface.MouseUp(MouseButton::Left, 300, 400);
    if (shown) {
        // Untouched state is checked on every path a press could take: choosing a player, kicking,
        // moving the target marker and storing the click point. The banner itself stays, since a
        // press does not dismiss it.
        QCOMPARE(b.CurPlayer, b.Player[1]);
        QCOMPARE(p2->Selected, 0);
        QCOMPARE(b.Ball->Moving, 0);
        QCOMPARE(QPoint(b.Ball->Shape_Ball->Left, b.Ball->Shape_Ball->Top), marker);
        QCOMPARE(QPoint(b.ClickX, b.ClickY), QPoint(0, 0));
        QVERIFY(b.BigMsg->Visible);
    } else {
        QCOMPARE(b.CurPlayer, p2);
        QCOMPARE(b.Ball->Moving, 1);
        QCOMPARE(QPoint(b.Ball->Shape_Ball->Left, b.Ball->Shape_Ball->Top), QPoint(300, 400));
        QCOMPARE(QPoint(b.ClickX, b.ClickY), QPoint(300, 400));
    }
}

// ---- the defenders ----

void TestDrills::watchingDefenderSetsOffAtOnce_data()
{
    QTest::addColumn<QPoint>("ball");
    QTest::addColumn<int>("state");
    // The defender watches from (350, 330).
    QTest::newRow("ball off its row and column: at once") << QPoint(500, 360) << int(rsRandomTarget);
    QTest::newRow("ball far away: at once all the same") << QPoint(1050, 900) << int(rsRandomTarget);
    QTest::newRow("ball in its row: not measured") << QPoint(500, 330) << int(rsWatchBall);
    QTest::newRow("ball in its column: not measured") << QPoint(350, 500) << int(rsWatchBall);
}

// Unlike the keeper, this defender sets off at 153 pixels (150 across, 30 down) as well as at
// about 903. What holds it back is sharing a row or column with the ball, the same rule that keeps
// the keeper from measuring.
void TestDrills::watchingDefenderSetsOffAtOnce()
{
    QFETCH(QPoint, ball);
    QFETCH(int, state);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    TEnemy* e = b.Enemy[1];
    QCOMPARE(e->RunState, int(rsWatchBall));
    b.Ball->Left = ball.x();
    b.Ball->Top = ball.y();
    b.Player[3]->Left = 600; // off the ball
    // One tick is enough to decide but also to move, which is why the place is checked too: the
    // change of state must not come with a step.
    f.advance(50);
    QCOMPARE(e->RunState, state);
    QCOMPARE(at(e), QPoint(350, 330)); // watching does not move
}

// Predicts the defender's choices by drawing the same numbers ahead of it. The candidates are the
// centres of the three players and the three midpoints between them, and the chosen one becomes
// the top left corner of the target marker.
void TestDrills::arrivalPicksOneOfSixCandidates()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    TEnemy* e = b.Enemy[1];
    b.Ball->Left = 1050; // out of everybody's way
    b.Ball->Top = 900;
    const QPoint A = centre(b.Player[1]), B = centre(b.Player[2]), C = centre(b.Player[3]);
    QPoint mid[3];
    // rx() and ry() hand out references into the point, which MidPoint fills in.
    MidPoint(A.x(), A.y(), B.x(), B.y(), mid[0].rx(), mid[0].ry());
    MidPoint(A.x(), A.y(), C.x(), C.y(), mid[1].rx(), mid[1].ry());
    MidPoint(B.x(), B.y(), C.x(), C.y(), mid[2].rx(), mid[2].ry());
    const QPoint candidates[6] = {A, B, C, mid[0], mid[1], mid[2]};
    QSet<int> chosen;
    for (int round = 0; round < 24; ++round) {
        // Standing on its target in rsRandomTarget: the tick's arrival test picks the next.
        e->RunState = rsRandomTarget;
        e->Left = e->Shape_Player->Left;
        e->Top = e->Shape_Player->Top;
        // A copy, so that peeking leaves the board's own generator where it was. The two draws
        // have to be made in the order the tick makes them; swapped, both the target and the state
        // would be predicted wrongly.
        Random next = b.Main.Rand;
        const int i = next.Below(6); // the arrival draws first...
        const double r = next.Real(); // ...then the state change of the same tick
        f.advance(50);
        QCOMPARE(targetOf(e), candidates[i]);
        // The limits are cumulative: a draw of 0.01 waits, 0.05 goes for the ball and 0.5 keeps
        // running to targets. The state is set again at the start of each round because of the
        // first two cases.
        const int state = r < 0.02 ? rsRandomWait : r < 0.1 ? rsRandomBall : rsRandomTarget;
        QCOMPARE(e->RunState, state);
        chosen << i;
    }
    // Five of six leaves room for chance. An even pick over 24 rounds misses two or more
    // candidates less than once in a thousand times, so a smaller count points to a choice that
    // leaves some out.
    QVERIFY2(chosen.size() >= 5, qPrintable(QString::number(chosen.size())));
}

// A waiting defender changes state by one draw a tick, in bands: below 0.02 it waits, below 0.1 it
// chases the ball, below 0.15 it runs to its target, and above that nothing changes. The rows sit
// on the limits themselves, since each limit belongs to the band above it.
void TestDrills::waitingDefender_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("state");
    QTest::newRow("below 0.02: waits on") << 0.01 << int(rsRandomWait);
    QTest::newRow("0.02: chases the ball") << 0.02 << int(rsRandomBall);
    QTest::newRow("0.09: chases the ball") << 0.09 << int(rsRandomBall);
    QTest::newRow("0.1: runs to its target") << 0.1 << int(rsRandomTarget);
    QTest::newRow("0.149: runs to its target") << 0.149 << int(rsRandomTarget);
    QTest::newRow("0.15: no change") << 0.15 << int(rsRandomWait);
    QTest::newRow("0.9: no change") << 0.9 << int(rsRandomWait);
}

void TestDrills::waitingDefender()
{
    QFETCH(double, draw);
    QFETCH(int, state);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmFiveOnTwo);
    TEnemy* e = b.Enemy[1];
    b.Enemy[2]->RunState = rsStand; // the only draw of the tick is the waiting defender's
    e->RunState = rsRandomWait;
    const QPoint before = at(e);
    // Set as the last thing before the tick, so no other draw can come between the seed and the
    // defender's decision.
    b.Main.Rand.Seed = seedBefore(draw);
    f.advance(50);
    QCOMPARE(e->RunState, state);
    QCOMPARE(at(e), before); // a waiting defender stands
}

void TestDrills::groundBallMeetsActor_data()
{
    QTest::addColumn<QString>("actor");
    QTest::addColumn<int>("hasBall");
    QTest::addColumn<bool>("selected");
    QTest::newRow("tkEnemyA takes it, unselected") << "Enemy1" << 1 << false;
    QTest::newRow("tkEnemyB only stops it") << "Enemy2" << 0 << false;
    QTest::newRow("own player takes it and is selected") << "Player4" << 1 << true;
}

// The ball rolls left along one row toward a point beyond the actor, who stands still in its way.
// What differs by actor is who ends up with the ball: a tkEnemyA defender takes it, a tkEnemyB one
// merely stops it, and an own player takes it and becomes the current player.
void TestDrills::groundBallMeetsActor()
{
    QFETCH(QString, actor);
    QFETCH(int, hasBall);
    QFETCH(bool, selected);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmFiveOnTwo);
    b.Enemy[1]->RunState = rsStand;
    b.Enemy[2]->RunState = rsStand;
    TPlayer* p = actorNamed(b, actor);
    QCOMPARE(b.Enemy[1]->TeamKind, int(tkEnemyA));
    QCOMPARE(b.Enemy[2]->TeamKind, int(tkEnemyB));
    p->Left = 300;
    p->Top = 550;
    rollBall(b, QPoint(450, 560), QPoint(200, 560));
    QCOMPARE(b.Ball->Moving, 1);
    QVERIFY(runUntil(f, 3000, [&] { return b.Ball->Moving == 0; }));
    // The target was at 200, left of the actor at 300, so a ball at rest to the right of 300 was
    // stopped by the actor and did not finish its flight.
    QVERIFY(b.Ball->Left > 300); // stopped at the actor, short of its target
    QCOMPARE(int(p->HasBall), hasBall);
    QCOMPARE(p->Selected, selected ? 1 : 0);
    QCOMPARE(b.CurPlayer, selected ? p : b.Player[1]);
    // Left alone, the ball stays where it was stopped.
    const QPoint rest = at(b.Ball);
    f.advance(500);
    QCOMPARE(at(b.Ball), rest);
    QCOMPARE(int(p->HasBall), hasBall);
}

void TestDrills::pushedActorOnArrival_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("actor");
    QTest::addColumn<int>("state");
    QTest::newRow("3:1 tkEnemyA waits") << int(gmThreeOnOne) << "Enemy1" << int(rsRandomWait);
    QTest::newRow("5:2 tkEnemyA waits") << int(gmFiveOnTwo) << "Enemy1" << int(rsRandomWait);
    QTest::newRow("5:2 tkEnemyB stays pushed") << int(gmFiveOnTwo) << "Enemy2" << int(rsPushed);
    QTest::newRow("3:3 tkEnemyA waits") << int(gmThreeOnThree) << "Enemy1" << int(rsRandomWait);
    QTest::newRow("3:3 tkEnemyB stays pushed") << int(gmThreeOnThree) << "Enemy3" << int(rsPushed);
    QTest::newRow("5:2 own player runs on") << int(gmFiveOnTwo) << "Player4" << int(rsRunToTarget);
}

// An actor in rsPushed slides to its marker, 40 pixels to the right in the same row, and the
// board's rules then decide its next state. The other defenders, the keeper and the ball are moved
// away or stopped first, so that they cannot change that state.
void TestDrills::pushedActorOnArrival()
{
    QFETCH(int, mode);
    QFETCH(QString, actor);
    QFETCH(int, state);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    for (TEnemy* e : b.Enemies) e->RunState = rsStand;
    if (b.Keeper) keeperAside(b);
    b.Ball->Left = 650;
    b.Ball->Top = 620;
    TPlayer* p = actorNamed(b, actor);
    p->Left = 200;
    p->Top = 500;
    p->Shape_Player->Left = 240;
    p->Shape_Player->Top = 500;
    p->RunState = rsPushed;
    // The comparison covers both kinds of row. Where a change is expected, it has to come within
    // the 3000 ms; for an actor that stays pushed, the whole time has to pass without one.
    QVERIFY(runUntil(f, 3000, [&] { return p->RunState != rsPushed; }) == (state != rsPushed));
    QCOMPARE(p->RunState, state);
    // Reached: its sprite over the 17 x 17 zone at the push target.
    QVERIFY2(p->Left + p->Width > 240 - 4 && p->Left < 240 + 17 + 4, qPrintable(QString::number(p->Left)));
    QCOMPARE(p->Top, 500);
}

void TestDrills::rightPressSetsDefendersGoing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<int>>("states");
    QTest::newRow("3:1 right") << int(gmThreeOnOne) << true << QList<int>{rsRandomTarget};
    QTest::newRow("5:2 right") << int(gmFiveOnTwo) << true << QList<int>{rsRandomBall, rsRandomBall};
    QTest::newRow("3:3 right: untouched") << int(gmThreeOnThree) << true << QList<int>{rsStand, rsStand, rsStand};
    QTest::newRow("3:1 left: untouched") << int(gmThreeOnOne) << false << QList<int>{rsStand};
    QTest::newRow("5:2 left: untouched") << int(gmFiveOnTwo) << false << QList<int>{rsStand, rsStand};
}

// The clock does not move between the press and the check, so the states come from the press
// itself and not from a later tick. The defenders are set to rsStand first, to make an untouched
// one recognisable.
void TestDrills::rightPressSetsDefendersGoing()
{
    QFETCH(int, mode);
    QFETCH(bool, right);
    QFETCH(QList<int>, states);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    for (TEnemy* e : b.Enemies) e->RunState = rsStand;
    QVERIFY(clickPitch(b, right ? MouseButton::Right : MouseButton::Left, 40, 40));
    QList<int> got;
    for (TEnemy* e : b.Enemies) got << e->RunState;
    QCOMPARE(got, states);
}

// Determinism across processes: each run starts with fresh state, so equal dumps mean that the
// generator begins from the same point and that nothing depends on real time. The whole lines are
// compared, which covers every field of the dump.
void TestDrills::sameScriptSameDefendersInEveryRun()
{
    QVERIFY2(QFileInfo::exists(driverPath()), "kelvaro-script is built beside the tests' folder");
    // Clicks, keys and time on "5 : 2": the defenders' choices come from the generator.
    const QString script = "open 2\n"
                           "advance 200\n"
                           "down right 100 500\nup right 100 500\n"
                           "advance 3000\n"
                           "key 37\nkeyup 37\n"
                           "down left 560 240\nup left 560 240\n"
                           "advance 3000\n"
                           "down right 600 100\nup right 600 100\n"
                           "advance 4000\n"
                           "dump\n";
    const ScriptResult first = runDriver(script);
    const ScriptResult second = runDriver(script);
    QCOMPARE(first.exit, 0);
    QCOMPARE(second.exit, 0);
    const QStringList a = outputLines(first.out), c = outputLines(second.out);
    QCOMPARE(a.size(), 1);
    QCOMPARE(c, a);
    // The dump shows defenders that have been driven by the generator, not standing at the start.
    const QJsonObject actors = json(a.first())["actors"].toObject();
    const QJsonObject e1 = actors["Enemy1"].toObject(), e2 = actors["Enemy2"].toObject();
    // Guards against equal dumps of a board where nothing happened: both defenders must have left
    // their starting places, (350, 230) and (350, 350).
    QVERIFY(e1["Left"].toInt() != 350 || e1["Top"].toInt() != 230);
    QVERIFY(e2["Left"].toInt() != 350 || e2["Top"].toInt() != 350);
    // 200 + 3000 + 3000 + 4000: the clicks and keys themselves take no time on the script's clock.
    QCOMPARE(json(a.first())["t"].toInt(), 10200);
}

// ---- keys ----

void TestDrills::labelSizeKeys_data()
{
    // One press changes every label by 1, and the label of Player1 alone decides whether it may.
    // From 8 to 21 takes 13 presses, so the other 7 of 20 do nothing, and labels that began at 12
    // end at 25, beyond the limit that holds for Player1.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("player1");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("player1After");
    QTest::addColumn<int>("othersAfter");
    QTest::newRow("N grows up to 21") << 6 << 8 << 8 << int('N') << 20 << 21 << 21;
    QTest::newRow("M shrinks down to 8") << 6 << 21 << 21 << int('M') << 20 << 8 << 8;
    QTest::newRow("others keep their difference") << 6 << 8 << 12 << int('N') << 20 << 21 << 25;
    QTest::newRow("M at 8 does nothing") << 6 << 8 << 12 << int('M') << 3 << 8 << 12;
    QTest::newRow("N at 21 does nothing") << 6 << 21 << 8 << int('N') << 3 << 21 << 8;
    QTest::newRow("Player1 alone decides: M below 8 for others") << 6 << 21 << 8 << int('M') << 2 << 19 << 6;
    QTest::newRow("Kelvaro1") << 5 << 8 << 10 << int('N') << 3 << 11 << 13;
}

// Sizes are set by hand first and the keys pressed after that, so the rows can start from
// mixtures. Besides the ten players the keeper's label has to follow, and on the second tactics
// board the opponents and their keeper as well.
void TestDrills::labelSizeKeys()
{
    QFETCH(int, mode);
    QFETCH(int, player1);
    QFETCH(int, others);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, player1After);
    QFETCH(int, othersAfter);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    QCOMPARE(b.Player[1]->Label_Prayer->FontSize(), 8);
    std::vector<TPlayer*> rest;
    for (int i = 2; i <= 10; ++i) rest.push_back(b.Player[size_t(i)]);
    rest.push_back(b.Keeper);
    if (mode == gmTactics2) {
        for (int i = 1; i <= 10; ++i) rest.push_back(b.Enemy[size_t(i)]);
        rest.push_back(b.Keeper2);
    }
    b.Player[1]->Label_Prayer->SetFontSize(player1);
    for (TPlayer* p : rest) p->Label_Prayer->SetFontSize(others);
    for (int i = 0; i < presses; ++i) b.FormKeyDown(key);
    QCOMPARE(b.Player[1]->Label_Prayer->FontSize(), player1After);
    for (TPlayer* p : rest) QCOMPARE(p->Label_Prayer->FontSize(), othersAfter);
    QVERIFY(f.reporter.messages.isEmpty());

    // The drills have no labels: the keys do nothing there.
    TFrm_Kelvaro& d = f.open(gmThreeOnOne);
    d.FormKeyDown(key);
    QVERIFY(f.reporter.messages.isEmpty());
}

// The flags belong to the main object and outlive a board, while new labels start out visible
// whatever the flags say. The first V on a board opened with flag 0 therefore sets it to 1 and
// seems to do nothing; the second sets 0 and hides the names. B does the same for the other team,
// independently.
void TestDrills::labelVisibilityGoesByFlag()
{
    BoardFixture f;
    f.main.PlyLblFlg = 0; // as after V hid the names on an earlier board
    f.main.EneLblFlg = 0;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    auto shown = [](std::initializer_list<TPlayer*> ps, bool visible) {
        for (TPlayer* p : ps) if (p->Label_Prayer->Visible != visible) return false;
        return true;
    };
    TPlayer* own[] = {b.Player[1], b.Player[10], b.Keeper};
    TPlayer* ene[] = {b.Enemy[1], b.Enemy[10], b.Keeper2};
    QVERIFY(shown({own[0], own[1], own[2], ene[0], ene[1], ene[2]}, true)); // created visible
    b.FormKeyDown('V'); // flag 0: sets it and shows (already shown)
    QCOMPARE(f.main.PlyLblFlg, std::uint8_t(1));
    QVERIFY(shown({own[0], own[1], own[2]}, true));
    b.FormKeyDown('V');
    QCOMPARE(f.main.PlyLblFlg, std::uint8_t(0));
    QVERIFY(shown({own[0], own[1], own[2]}, false));
    QVERIFY(shown({ene[0], ene[1], ene[2]}, true));
    b.FormKeyDown('B');
    QCOMPARE(f.main.EneLblFlg, std::uint8_t(1));
    QVERIFY(shown({ene[0], ene[1], ene[2]}, true));
    b.FormKeyDown('B');
    QCOMPARE(f.main.EneLblFlg, std::uint8_t(0));
    QVERIFY(shown({ene[0], ene[1], ene[2]}, false));
    QVERIFY(shown({own[0], own[1], own[2]}, false));

    // B on the first tactics board and V on a drill leave the flags alone.
    TFrm_Kelvaro& t1 = f.open(gmTactics1);
    t1.FormKeyDown('B');
    QCOMPARE(f.main.EneLblFlg, std::uint8_t(0));
    TFrm_Kelvaro& d = f.open(gmDribbleShoot);
    d.FormKeyDown('V');
    QCOMPARE(f.main.PlyLblFlg, std::uint8_t(0));
}

void TestDrills::teamShiftKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("own");
    QTest::addColumn<QPoint>("enemies");
    QTest::newRow("E own left") << 6 << int('E') << QPoint(-2, 0) << QPoint();
    QTest::newRow("R own right") << 6 << int('R') << QPoint(2, 0) << QPoint();
    QTest::newRow("D own up") << 6 << int('D') << QPoint(0, -2) << QPoint();
    QTest::newRow("X own down") << 6 << int('X') << QPoint(0, 2) << QPoint();
    QTest::newRow("Q enemies left") << 6 << int('Q') << QPoint() << QPoint(-2, 0);
    QTest::newRow("W enemies right") << 6 << int('W') << QPoint() << QPoint(2, 0);
    QTest::newRow("A enemies up") << 6 << int('A') << QPoint() << QPoint(0, -2);
    QTest::newRow("Z enemies down") << 6 << int('Z') << QPoint() << QPoint(0, 2);
    QTest::newRow("Kelvaro1 X") << 5 << int('X') << QPoint(0, 2) << QPoint();
    QTest::newRow("Kelvaro1 Z: nothing") << 5 << int('Z') << QPoint() << QPoint();
    QTest::newRow("3:1 E: nothing") << 1 << int('E') << QPoint() << QPoint();
    QTest::newRow("5:2 Q: nothing") << 2 << int('Q') << QPoint() << QPoint();
}

// A key shifts a whole team by 2 pixels and leaves the keepers where they are. Everybody's
// expected place is written down before the key is pressed, including those who must not move, so
// a key that shifts the wrong team is caught too.
void TestDrills::teamShiftKeys()
{
    QFETCH(int, mode);
    QFETCH(int, key);
    QFETCH(QPoint, own);
    QFETCH(QPoint, enemies);
    BoardFixture f;
    f.main.MySystemFlg = 3;
    f.main.EneSystemFlg = 7;
    TFrm_Kelvaro& b = f.open(mode);
    for (TEnemy* e : b.Enemies) e->RunState = rsStand; // drill defenders hold still
    f.advance(50);
    std::vector<std::pair<TPlayer*, QPoint>> expect;
    for (TPlayer* p : b.Players) expect.push_back({p, at(p) + own});
    for (TEnemy* e : b.Enemies) expect.push_back({e, at(e) + enemies});
    if (b.Keeper) expect.push_back({b.Keeper, at(b.Keeper)});
    if (b.Keeper2) expect.push_back({b.Keeper2, at(b.Keeper2)});
    b.FormKeyDown(key);
    for (const auto& [p, want] : expect) QCOMPARE(at(p), want);
    // The next tick takes the new places as the pitch positions: a pan there and back keeps them.
    f.advance(50);
    b.FormKeyDown(vk::Left);
    b.FormKeyDown(vk::Right);
    // The pan recomputes places on the window from those kept for the pitch. A shift that had
    // changed the window place alone would be undone here. One pixel of difference is allowed for
    // the rounding on the way there and back.
    for (const auto& [p, want] : expect) {
        QVERIFY2(std::abs(p->Left - want.x()) <= 1 && std::abs(p->Top - want.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(p->Left).arg(p->Top)));
    }
}

void TestDrills::arrowKeyUpStops_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stops");
    for (int k : {vk::Left, vk::Up, vk::Right, vk::Down})
        QTest::addRow("Kelvaro2 arrow %d", k) << int(gmTactics2) << k << true;
    QTest::newRow("Kelvaro2 A") << int(gmTactics2) << int('A') << false;
    QTest::newRow("Kelvaro2 Space") << int(gmTactics2) << int(vk::Space) << false;
    QTest::newRow("Kelvaro1 up") << int(gmTactics1) << int(vk::Up) << true;
    QTest::newRow("3:1 up") << int(gmThreeOnOne) << int(vk::Up) << true;
}

// Releasing an arrow key stops the steered actors, on the second tactics board both the current
// player and the current enemy. Other keys, and actors that run without being steered, are
// unaffected. No time passes during the test, so nobody can stop by arriving.
void TestDrills::arrowKeyUpStops()
{
    QFETCH(int, mode);
    QFETCH(int, key);
    QFETCH(bool, stops);
    BoardFixture f;
    f.main.MySystemFlg = 3;
    f.main.EneSystemFlg = 7;
    TFrm_Kelvaro& b = f.open(mode);
    f.advance(50);
    QVERIFY(clickActor(b, b.Player[2]));
    QCOMPARE(b.CurPlayer, b.Player[2]);
    QVERIFY(clickPitch(b, MouseButton::Right, 40, 40));
    QCOMPARE(b.Player[2]->RunState, int(rsRunToTarget));
    TEnemy* steered = nullptr;
    if (mode == gmTactics2) {
        QVERIFY(clickActor(b, b.Enemy[5]));
        QCOMPARE(b.CurEnemy, b.Enemy[5]);
        QVERIFY(clickPitch(b, MouseButton::Right, 40, 40));
        steered = b.Enemy[5];
        QCOMPARE(steered->RunState, int(rsRunToTarget));
        b.Enemy[1]->RunState = rsRunToTarget; // not the steered one
    }
    // The -1 is a placeholder for boards without defenders. On a drill the first defender's state
    // is kept from before the key, to be compared after it.
    const int defender = b.Enemies.empty() ? -1 : b.Enemies.front()->RunState;
    b.FormKeyUp(key);
    QCOMPARE(b.Player[2]->RunState, stops ? int(rsStand) : int(rsRunToTarget));
    if (steered) {
        QCOMPARE(steered->RunState, stops ? int(rsStand) : int(rsRunToTarget));
        QCOMPARE(b.Enemy[1]->RunState, int(rsRunToTarget));
    } else if (!b.Enemies.empty()) {
        QCOMPARE(b.Enemies.front()->RunState, defender); // a drill defender is nobody's to stop
    }
}

void TestDrills::digitKeysSetSpeedLevel_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("level");
    QTest::newRow("5") << QList<int>{'5'} << 5;
    QTest::newRow("1") << QList<int>{'1'} << 1;
    QTest::newRow("5 then 0: 0 does nothing") << QList<int>{'5', '0'} << 5;
    // A keypad digit has a key code of its own and is not the same key as the digit in the top
    // row.
    QTest::newRow("3 then keypad 7: keypad does nothing") << QList<int>{'3', 0x67} << 3;
    QTest::newRow("8 then 2") << QList<int>{'8', '2'} << 2;
}

// A digit key only stores the level. The timer keeps its 100 ms until the next kick, which sets
// 100 - 10 * level: level 5 gives 50 ms and level 1 gives 90. The clock is run on for a while in
// between, to show that no tick picks the level up early.
void TestDrills::digitKeysSetSpeedLevel()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, level);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    f.advance(50); // Player3 holds the ball
    QCOMPARE(b.Player[3]->HasBall, std::uint8_t(1));
    const int interval = b.Ball->Timer_Ball->Interval();
    QCOMPARE(interval, 100);
    for (int k : keys) b.FormKeyDown(k);
    QCOMPARE(b.Ball->SpeedLevel, level);
    QCOMPARE(b.Ball->Timer_Ball->Interval(), interval); // only stored
    f.advance(200);
    QCOMPARE(b.Ball->Timer_Ball->Interval(), interval);
    QVERIFY(clickPitch(b, MouseButton::Left, 700, 380)); // the next kick takes it
    QCOMPARE(b.Ball->Moving, 1);
    QCOMPARE(b.Ball->Timer_Ball->Interval(), 100 - 10 * level);
}

// Enter has to end the flight as well as put the ball back. The second check, a second later,
// shows that nothing left over from the flight carries the ball on from there.
void TestDrills::enterStopsFlyingBall()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    ballAtFeet(b, b.Player[1], 500, 400);
    QVERIFY(clickPitch(b, MouseButton::Left, 100, 300));
    f.advance(100);
    QCOMPARE(b.Ball->Moving, 1);
    b.FormKeyDown(vk::Return);
    QCOMPARE(b.Ball->Moving, 0);
    QCOMPARE(at(b.Ball), QPoint(356, 530));
    f.advance(1000);
    QCOMPARE(at(b.Ball), QPoint(356, 530));
}

// Space has two effects, depending on whether a player is at the ball. Without one it arms
// LobState, which the next kick then uses; with one it kicks at once toward the marker, which a
// right press sets without kicking. Growth of the ball's width tells a real lob from a ground
// ball.
void TestDrills::spaceLobs()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TBall* ball = b.Ball;
    keeperAside(b);
    // Nobody at the ball: Space lifts nothing, but the next kick is a lob.
    b.FormKeyDown(vk::Space);
    QCOMPARE(ball->LobState, 1);
    QCOMPARE(ball->Moving, 0);
    f.advance(200);
    QCOMPARE(at(ball), QPoint(356, 530));
    ballAtFeet(b, b.Player[1], 500, 400);
    QVERIFY(clickPitch(b, MouseButton::Left, 150, 400));
    QCOMPARE(ball->Moving, 1);
    QCOMPARE(ball->LobState, 1);
    // Read right after the kick and before the first tick, so this is the width on the ground. The
    // last check of the test compares against it too.
    const int ground = ball->Width;
    f.advance(100);
    QVERIFY(ball->Width > ground);
    // Space with a player at the ball: a lob flies at once.
    b.FormKeyDown(vk::Return);
    ballAtFeet(b, b.Player[1], 500, 400);
    QVERIFY(clickPitch(b, MouseButton::Right, 500, 150));
    b.FormKeyDown(vk::Space);
    QCOMPARE(ball->Moving, 1);
    QCOMPARE(ball->LobState, 1);
    f.advance(100);
    QVERIFY(ball->Width > ground);
}

// ---- the pitch mouse and the pen ----

void TestDrills::penPointMapping_data()
{
    // The pen point is press / image size * (742 or 677) * 2.04, cut to whole pixels. For the
    // first row, 742 / 1359 * 100 * 2.04 = 111.4 and 677 / 1221 * 300 * 2.04 = 339.3, giving (111,
    // 339). A press on the same spot of the pitch thus lands on the same picture pixel at any
    // zoom.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("press"); // in pixels of the board image
    QTest::addColumn<QPoint>("pen");
    QTest::newRow("1359 x 1221, X 100") << int(gmDribbleShoot) << QPoint(100, 300) << QPoint(111, 339);
    QTest::newRow("1458 x 1311") << int(gmFiveOnTwo) << QPoint(700, 650) << QPoint(726, 684);
    QTest::newRow("810 x 750") << int(gmTactics2) << QPoint(100, 100) << QPoint(186, 184);
}

void TestDrills::penPointMapping()
{
    QFETCH(int, mode);
    QFETCH(QPoint, press);
    QFETCH(QPoint, pen);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    // The handlers are called directly, with points already counted from the image's corner. The
    // pan of the board therefore plays no part here, as it does in the next test.
    b.Img_BrdMouseDown(MouseButton::Left, press.x(), press.y());
    b.Img_BrdMouseUp(MouseButton::Left, press.x(), press.y());
    QCOMPARE(QPoint(b.PenX, b.PenY), QPoint(0, 0)); // pen off: no pen point
    b.FormKeyDown('P');
    b.Img_BrdMouseDown(MouseButton::Left, press.x(), press.y());
    QCOMPARE(QPoint(b.PenX, b.PenY), pen);
}

void TestDrills::penStrokeIntoBoardCopy()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    const QColor purple(128, 0, 128);
    b.FormKeyDown('P');
    QCOMPARE(b.PenMode, 1);
    QCOMPARE(b.Img_Brd->Cursor, Qt::PointingHandCursor);
    b.Surface.MouseDown(MouseButton::Left, 150, 150);
    b.Surface.MouseMove(250, 150);
    b.Surface.MouseUp(MouseButton::Left, 250, 150);
    // PenX and PenY hold the end of the last drawn piece, which makes them the right end of this
    // stroke although the name is "from".
    const QPoint from(b.PenX, b.PenY);
    // The stroke from the press to the move, in picture pixels: (150 + 317, 150 + 80) on.
    QCOMPARE(from, QPoint(Trunc(742.0L / 1359 * (567 * 2.04L)), Trunc(677.0L / 1221 * (230 * 2.04L))));
    // In numbers the stroke runs from x 520 to x 631 in row 260 of the picture.
    const int x0 = Trunc(742.0L / 1359 * (467 * 2.04L));
    const QImage& copy = b.Img_Brd->Bitmap;
    const QImage& store = b.Anim().Img_Brd1->Image();
    // Samples every tenth pixel and keeps 5 away from both ends, so the shape of the line's ends
    // does not matter. The drawing has to go into the board's own bitmap: were the stored pitch
    // painted on, C would have nothing to restore from.
    for (int x = x0 + 5; x < from.x() - 5; x += 10) {
        QCOMPARE(copy.pixelColor(x, from.y()), purple);
        QVERIFY(store.pixelColor(x, from.y()) != purple); // the stored pitch is untouched
    }
    // Moving after the release draws nothing.
    const QImage before = copy.copy();
    // The button is up, so this move must not extend the line. The bitmap is compared with a
    // separate copy taken just before.
    b.Surface.MouseMove(250, 250);
    QCOMPARE(b.Img_Brd->Bitmap, before);
    // C clears the drawing but keeps the pen on.
    b.FormKeyDown('C');
    QCOMPARE(b.Img_Brd->Bitmap, store);
    QCOMPARE(b.PenMode, 1);
    QCOMPARE(b.Img_Brd->Cursor, Qt::PointingHandCursor);
    b.FormKeyDown('P');
    QCOMPARE(b.PenMode, 0);
    QCOMPARE(b.Img_Brd->Cursor, Qt::ArrowCursor);
}

// The right button steers even while the pen is on. It must not set MouseIsDown, since that is
// what lets a following move draw.
void TestDrills::rightPressWithPenDrawsNothing()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    QVERIFY(clickActor(b, b.Player[2]));
    b.FormKeyDown('P');
    const QImage before = b.Img_Brd->Bitmap.copy();
    b.Surface.MouseDown(MouseButton::Right, 150, 150);
    QCOMPARE(b.MouseIsDown, std::uint8_t(0));
    QCOMPARE(targetOf(b.Player[2]), QPoint(150, 150)); // the run target still moves
    QCOMPARE(b.Player[2]->RunState, int(rsRunToTarget));
    b.Surface.MouseMove(250, 200);
    b.Surface.MouseUp(MouseButton::Right, 250, 200);
    QCOMPARE(b.Img_Brd->Bitmap, before);
    // Moving with no button held draws nothing either.
    b.Surface.MouseMove(200, 250);
    QCOMPARE(b.Img_Brd->Bitmap, before);
}

void TestDrills::selectionAndSteering_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("runner"); // sent by a right press afterwards, or none
    // The columns tell three things apart that a click can change: who is current, who is marked
    // selected, and who obeys the next right press. A keeper is marked without becoming current,
    // and on the 3:3 board it then obeys nobody. A cone takes the mark away from Player2, who
    // stays current but no longer runs.
    QTest::newRow("5:2 Player3 then Player1") << int(gmFiveOnTwo) << QStringList{"Player3", "Player1"} << "Player1"
                                              << QStringList{"Player1"} << "Player1";
    QTest::newRow("DribbleShoot keeper then Player2")
        << int(gmDribbleShoot) << QStringList{"Keeper", "Player2"} << "Player2" << QStringList{"Keeper", "Player2"}
        << "Player2";
    QTest::newRow("DribbleShoot keeper") << int(gmDribbleShoot) << QStringList{"Keeper"} << "Player1"
                                         << QStringList{"Keeper"} << "Keeper";
    QTest::newRow("3:3 keeper: not steered") << int(gmThreeOnThree) << QStringList{"Keeper"} << "Player1"
                                             << QStringList{"Keeper"} << "";
    QTest::newRow("DribbleShoot cone") << int(gmDribbleShoot) << QStringList{"Player2", "Corn3"} << "Player2"
                                       << QStringList{"Corn3"} << "";
    QTest::newRow("Kelvaro1 keeper") << int(gmTactics1) << QStringList{"Player4", "Keeper"} << "Player4"
                                     << QStringList{"Keeper"} << "Keeper";
}

// Clicks the named actors in order, checks the marks, then makes one right press and checks who
// runs. States and targets of everybody are taken before that press, so that an actor sent along
// by mistake shows up.
void TestDrills::selectionAndSteering()
{
    QFETCH(int, mode);
    QFETCH(QStringList, clicks);
    QFETCH(QString, current);
    QFETCH(QStringList, selected);
    QFETCH(QString, runner);
    BoardFixture f;
    f.main.MySystemFlg = 3;
    TFrm_Kelvaro& b = f.open(mode);
    f.advance(50); // whoever stands on the ball takes it
    for (const QString& name : clicks) QVERIFY2(clickActor(b, actorNamed(b, name)), qPrintable(name));
    QCOMPARE(b.CurPlayer, actorNamed(b, current));
    std::vector<TPlayer*> all = b.AllPlayerLike();
    for (TPlayer* p : all) {
        const bool want = std::any_of(selected.begin(), selected.end(), [&](const QString& n) { return actorNamed(b, n) == p; });
        QCOMPARE(p->Selected, want ? 1 : 0);
    }
    for (TPlayer* p : b.Players) if (p->Selected == 0) QCOMPARE(p->HasBall, std::uint8_t(0));
    std::vector<std::pair<TPlayer*, int>> states;
    for (TPlayer* p : all) states.push_back({p, p->RunState});
    std::vector<std::pair<TPlayer*, QPoint>> targets;
    for (TPlayer* p : all) targets.push_back({p, targetOf(p)});
    QVERIFY(clickPitch(b, MouseButton::Right, 60, 620));
    TPlayer* sent = runner.isEmpty() ? nullptr : actorNamed(b, runner);
    // The target of an actor who was not sent must not move in any case, defenders included. The
    // state is compared for own actors only, because a right press may also set the defenders of a
    // drill going.
    for (const auto& [p, state] : states) {
        if (p == sent) {
            QCOMPARE(p->RunState, int(rsRunToTarget));
            QCOMPARE(targetOf(p), QPoint(60, 620));
        } else if (p->TeamKind == tkOwn) { // drill defenders answer the right press on their own
            QCOMPARE(p->RunState, state);
        }
    }
    for (const auto& [p, target] : targets)
        if (p != sent) QCOMPARE(targetOf(p), target);
}

void TestDrills::tactics2Aiming_data()
{
    QTest::addColumn<QString>("actor");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("aimed");
    QTest::newRow("enemy, left: not aimed") << "Enemy3" << false << false;
    QTest::newRow("enemy, right: aimed and sent") << "Enemy3" << true << true;
    QTest::newRow("Keeper2, left: aimed") << "Keeper2" << false << true;
    QTest::newRow("Keeper2, right: aimed and sent") << "Keeper2" << true << true;
    QTest::newRow("own keeper, left: aimed") << "Keeper" << false << true;
    QTest::newRow("own keeper, right: aimed and sent") << "Keeper" << true << true;
}

// Separates aiming, which moves the actor's marker, from sending, which makes it run. A right
// press does both. A left press sends nobody, yet it does move the marker of a chosen keeper,
// though not that of an enemy.
void TestDrills::tactics2Aiming()
{
    QFETCH(QString, actor);
    QFETCH(bool, right);
    QFETCH(bool, aimed);
    BoardFixture f;
    f.main.MySystemFlg = 3;
    f.main.EneSystemFlg = 7;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    f.advance(50);
    TPlayer* p = actorNamed(b, actor);
    QVERIFY(clickActor(b, p));
    if (actor.startsWith("Enemy")) QCOMPARE(b.CurEnemy, static_cast<TEnemy*>(p));
    // Choosing this actor has taken the mark from the current player, so the press below cannot be
    // meant for that one. The targets of all the others are compared as well.
    QCOMPARE(b.CurPlayer->Selected, 0);
    std::vector<std::pair<TPlayer*, QPoint>> others;
    for (TPlayer* q : b.AllPlayerLike())
        if (q != p) others.push_back({q, targetOf(q)});
    const QPoint before = targetOf(p);
    QVERIFY(clickPitch(b, right ? MouseButton::Right : MouseButton::Left, 30, 600));
    QCOMPARE(targetOf(p), aimed ? QPoint(30, 600) : before);
    QCOMPARE(p->RunState, right ? int(rsRunToTarget) : int(rsStand));
    for (const auto& [q, target] : others) QCOMPARE(targetOf(q), target);
}

// ---- kelvaro-script ----

void TestDrills::driverExitStatus_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("lastLine"); // a prefix of the last line of output
    QTest::newRow("runs to its end") << "open 0\nadvance 100\ndump\n" << 0 << "" << "{\"t\":100,\"GameMode\":0,";
    QTest::newRow("unknown command, by line") << "open 0\n\n# a note\nfly 3\ndump\n" << 2
                                              << "line 4: unknown command \"fly\"" << "";
    QTest::newRow("not a number, by line") << "open 1\nadvance ten\n" << 2 << "line 2: \"ten\" is not a number" << "";
    QTest::newRow("no board open") << "dump\n" << 2 << "line 1: no board is open" << "";
    QTest::newRow("missing settings file") << "settings /nonexistent/Kelvaro.ini\nopen 0\ndump\n" << 3 << ""
                                           << "{\"AplStop\":{\"message\":\"Not Found \\\"Kelvaro.ini\\\"\",\"kind\":2}}";
    // The 500 ms before a board is open do not count, so the dump says 50 and not 550.
    QTest::newRow("time counts from the first board") << "advance 500\nopen 3\nadvance 50\ndump\n" << 0 << ""
                                                      << "{\"t\":50,\"GameMode\":3,";
}

// Uses the real driver process, because the exit status is what is being tested. An empty lastLine
// is itself a requirement: the output must then have no JSON line.
void TestDrills::driverExitStatus()
{
    QFETCH(QString, script);
    QFETCH(int, exit);
    QFETCH(QString, err);
    QFETCH(QString, lastLine);
    QVERIFY2(QFileInfo::exists(driverPath()), "kelvaro-script is built beside the tests' folder");
    const ScriptResult r = runDriver(script);
    QCOMPARE(r.exit, exit);
    if (!err.isEmpty()) QVERIFY2(r.err.contains(err), qPrintable(r.err));
    const QStringList lines = outputLines(r.out);
    if (lastLine.isEmpty()) {
        QVERIFY(lines.isEmpty());
    } else {
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().startsWith(lastLine), qPrintable(lines.last()));
        if (exit == 3) QCOMPARE(lines.last(), lastLine); // exactly, and nothing after it
    }
}

// Each command of the driver's table is held to its words before it does anything:
// the argument count, and how its line is cut (quoted names only where names go).
void TestDrills::driverCommandsCheckTheirWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("err");
    QTest::newRow("dump") << "dump 1" << "dump takes 0 argument(s)";
    QTest::newRow("close") << "close now" << "close takes 0 argument(s)";
    QTest::newRow("advance") << "advance" << "advance takes 1 argument(s)";
    QTest::newRow("pitchpixel") << "pitchpixel 5" << "pitchpixel takes 2 argument(s)";
    QTest::newRow("dblclick") << "dblclick 5 5 5" << "dblclick takes 2 argument(s)";
    QTest::newRow("nosettings") << "nosettings please" << "nosettings takes 0 argument(s)";
    QTest::newRow("open") << "open" << "open takes 1 argument(s)";
    QTest::newRow("flags") << "flags 1" << "flags takes 2 argument(s)";
    QTest::newRow("key, from the input table") << "key" << "key takes 1 argument(s)";
    QTest::newRow("down, from the input table") << "down left 5" << "down takes 3 argument(s)";
    QTest::newRow("team") << "team my" << "team takes 2 argument(s)";
    QTest::newRow("seed") << "seed 1 2" << "seed takes 1 argument(s)";
    QTest::newRow("a quoted name with a blank") << "team my \"A B\" x" << "team takes 2 argument(s)";
    QTest::newRow("an open quote") << "team my \"A" << "a quoted name is not closed";
    QTest::newRow("no quotes but for names") << "coat \"green\"" << "coat is green or white";
    QTest::newRow("an input needs a board") << "wheel up" << "no board is open";
    QTest::newRow("unknown") << "keys 13" << "unknown command \"keys\"";
}

void TestDrills::driverCommandsCheckTheirWords()
{
    QFETCH(QString, line);
    QFETCH(QString, err);
    const ScriptResult r = runInProcess("# first\n" + line + "\ndump\n");
    QCOMPARE(r.exit, 2);
    QCOMPARE(r.err, "line 2: " + err + "\n");
    QCOMPARE(r.out, QString());
}

// Saves the board before and after a goal and compares the files in two ways: the header as raw
// bytes, and the pixels through QImage. The second file name has blanks in it and is given without
// quotes, so the command has to take the rest of its line as the path.
void TestDrills::driverSavesBmpWithActorsAndBanner()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("plain.bmp"), goal = dir.filePath("goal with banner.bmp");
    // Keeper sent out of the way, Player1 brought to the ball, a shot into the goal.
    const ScriptResult r = runInProcess("open 0\nadvance 50\n"
                                        "savepicture bmp " + plain + "\n"
                                        "down left 365 75\nup left 365 75\n"
                                        "down right 650 300\nup right 650 300\n"
                                        "advance 5000\n"
                                        "down left 371 565\nup left 371 565\n"
                                        "down right 358 520\nup right 358 520\n"
                                        "advance 2000\n"
                                        "down left 367 30\nup left 367 30\n"
                                        "advance 3000\n"
                                        "savepicture bmp " + goal + "\n"
                                        "dump\n");
    QCOMPARE(r.exit, 0);
    const QJsonObject dump = json(outputLines(r.out).last());
    QCOMPARE(dump["actors"]["BigMsg"]["Visible"].toBool(), true);
    QCOMPARE(dump["actors"]["BigMsg"]["Picture"].toString(), QString("Img_Msg_Goal"));

    for (const QString& path : {plain, goal}) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("BM"));
        auto le = [&bytes](int at, int n) {
            qint64 v = 0;
            // Reads a little-endian number from its highest byte down: CF 02 00 00 becomes 0x2CF,
            // which is 719. The cast to quint8 is needed because a plain char of CF may be
            // negative and would spoil the bits above it.
            for (int i = n - 1; i >= 0; --i) v = (v << 8) | quint8(bytes[at + i]);
            return v;
        };
        QCOMPARE(le(18, 4), qint64(719));
        // A BMP height may be negative, for rows stored from the top. The cast to 32 bits brings
        // the sign back before abs() drops it, so both orders pass.
        QCOMPARE(std::abs(qint32(le(22, 4))), 640);
        QCOMPARE(le(28, 2), qint64(24));
    }
    const QImage a(plain), c(goal);
    QCOMPARE(a.size(), QSize(719, 640));
    // Where Player1 stands at the start (356, 550; 31 x 30) the picture is not pitch green.
    int notGreen = 0;
    // Takes 13 x 14 = 182 samples inside the sprite and asks for more than 20, since parts of the
    // sprite's rectangle may show the pitch.
    for (int y = 552; y < 578; y += 2)
        for (int x = 358; x < 385; x += 2) {
            const QColor px = a.pixelColor(x, y);
            if (!(px.green() > px.red() && px.green() > px.blue())) ++notGreen;
        }
    QVERIFY2(notGreen > 20, qPrintable(QString::number(notGreen)));
    // The banner's lettering shows inside its rectangle only in the second picture.
    int changed = 0;
    for (int y = 180; y < 445; y += 3)
        for (int x = 125; x < 595; x += 3)
            if (a.pixel(x, y) != c.pixel(x, y)) ++changed;
    // Out of 89 x 157 = 13973 samples. The limit is far above what the ball or a single player
    // within the rectangle could change.
    QVERIFY2(changed > 500, qPrintable(QString::number(changed)));
}

void TestDrills::driverSavesJpeg()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("board.jpg");
    const ScriptResult r = runInProcess("open 6\nadvance 50\nsavepicture jpg " + path + "\n");
    QCOMPARE(r.exit, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The three bytes a JPEG file begins with. They are checked apart from the loading, so that a
    // picture of another format under the same name is noticed.
    QVERIFY(file.read(3) == QByteArray("\xFF\xD8\xFF"));
    file.close();
    QImage img;
    QVERIFY(img.load(path, "JPEG"));
    QCOMPARE(img.size(), QSize(719, 640));
    QVERIFY(!img.isGrayscale());
}

// A picture that cannot be written is reported and does not end the script. The message takes the
// place of a window as one JSON line, and the clock and the keys after it work as before: 50 + 50
// = 100 ms, and the left arrow moves the pitch by 10, from -317 to -307.
void TestDrills::driverUnwritablePictureGoesOn()
{
    const QString path = "/nonexistent-folder/board.bmp";
    const ScriptResult r = runInProcess("open 0\nadvance 50\nsavepicture bmp " + path +
                                        "\nadvance 50\nkey 37\ndump\n");
    QCOMPARE(r.exit, 0);
    const QStringList lines = outputLines(r.out);
    QCOMPARE(lines.size(), 2);
    const QJsonObject box = json(lines.first());
    QVERIFY2(box["MessageBox"].toString().contains(path), qPrintable(lines.first()));
    const QJsonObject dump = json(lines.last());
    QCOMPARE(dump["t"].toInt(), 100);
    QCOMPARE(dump["Img_Brd"]["Left"].toInt(), -307); // the board went on and took the key
    QVERIFY(!QFileInfo::exists(path));
}

// A picture saved onto a device or a pipe: the message, the node left as it was.
void TestDrills::driverRefusesSpecialFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("character device") << "device";
    QTest::newRow("pipe") << "fifo";
}

// Uses the separate driver process on purpose. Opening a pipe for writing can block when nobody
// reads it, and runDriver would end such a driver at its time limit, where a run inside the test
// process would hang the test.
void TestDrills::driverRefusesSpecialFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fullnode");
    const QByteArray native = QFile::encodeName(path);
    const int made = kind == "device" ? ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 7))
                                      : ::mkfifo(native.constData(), 0666);
    // Creating a device node usually takes special rights, so without them the row is skipped and
    // not failed.
    if (made != 0) QSKIP(qPrintable("cannot make a " + kind + " here: " + qt_error_string(errno)));
    struct stat before{};
    QCOMPARE(::stat(native.constData(), &before), 0);

    const ScriptResult r = runDriver("open 6\nadvance 50\nsavepicture jpg " + path + "\nadvance 50\ndump\n");
    QCOMPARE(r.exit, 0);
    const QStringList lines = outputLines(r.out);
    QCOMPARE(lines.size(), 2);
    const QString message = json(lines.first())["MessageBox"].toString();
    QVERIFY2(message.contains(path) && message.contains("is not a regular file"), qPrintable(lines.first()));
    QCOMPARE(json(lines.last())["t"].toInt(), 100);  // the board went on
    struct stat after{};
    QCOMPARE(::stat(native.constData(), &after), 0);
    // Inode, mode and device number together show that the node is still the same one, and was not
    // removed and replaced by an ordinary file of that name.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_rdev, before.st_rdev);
    // Nothing else may be left in the folder either, such as a half-written picture. QDir::System
    // is needed for the list to include pipes and devices at all.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"fullnode"});
}

// The pixel (600, 260) is in picture coordinates and lies on the stroke, which runs from (520,
// 260) to (631, 260) for these window points. Keys 80 and 67 are P and C. The reading before the
// stroke and the one after C must agree, which proves that the clearing is complete.
void TestDrills::driverPitchPixelShowsStroke()
{
    const ScriptResult r = runInProcess("open 0\nkey 80\n"
                                        "pitchpixel 600 260\n"
                                        "down left 150 150\nmove 250 150\nup left 250 150\n"
                                        "pitchpixel 600 260\n"
                                        "key 67\n"
                                        "pitchpixel 600 260\n");
    QCOMPARE(r.exit, 0);
    const QStringList lines = outputLines(r.out);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0] != lines[1]);
    QCOMPARE(lines[1], QString("{\"pitchpixel\":[600,260],\"rgb\":\"#800080\"}"));
    QCOMPARE(lines[2], lines[0]);
}

// Output lines in order: dump, pixel, pixel, dump, pixel, dump, dump, which gives the indexes used
// below. The first dump shows that both keys did nothing with the pen off.
void TestDrills::driverPenKeys()
{
    // A red arrow across the line where the first test drew: F5 and F6 only with the pen
    // on, Backspace takes the arrow back.
    const ScriptResult r = runInProcess("open 0\n"
                                        "key 116\nkey 117\ndump\n"
                                        "key 80\nkey 116\nkey 117\n"
                                        "pitchpixel 600 260\n"
                                        "down left 150 150\nmove 200 170\nup left 250 150\n"
                                        "pitchpixel 600 260\ndump\n"
                                        "key 8\n"
                                        "pitchpixel 600 260\ndump\n"
                                        "key 117\nkey 117\nkey 67\ndump\n");
    QCOMPARE(r.exit, 0);
    const QStringList lines = outputLines(r.out);
    QCOMPARE(lines.size(), 7);
    auto pen = [&](int i) {
        const QJsonObject d = json(lines[i]);
        return QString("%1 %2 %3").arg(d["PenStrokes"].toInt()).arg(d["PenColor"].toString(), d["PenKind"].toString());
    };
    QCOMPARE(pen(0), QString("0 #800080 freehand"));
    // The arrow runs from the press to the release, whatever the moves between. Had it ended at
    // the move to (200, 170), its tip would be at about (575, 282) in the picture and could not
    // colour this pixel.
    QCOMPARE(lines[2], QString("{\"pitchpixel\":[600,260],\"rgb\":\"#ff0000\"}"));
    QCOMPARE(pen(3), QString("1 #ff0000 arrow"));
    QCOMPARE(lines[4], lines[1]);
    QCOMPARE(pen(5), QString("0 #ff0000 arrow"));
    // After two more presses of F6 and C, the first colour and the freehand kind are back without
    // another F5.
    QCOMPARE(pen(6), QString("0 #800080 freehand"));
    // The new fields come after everything the dump had.
    QVERIFY(lines[0].indexOf("\"PenStrokes\"") > lines[0].indexOf("\"actors\""));
}

// Supplies main() with the application object that driverPath() relies on. The moc file after it
// is included because a class with Q_OBJECT is defined in this source file, and it has to come
// after that class.
QTEST_MAIN(TestDrills)
#include "tst_drills.moc"
