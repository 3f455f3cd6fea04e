// A drill: laid out through the driver, saved and played again, its defenders as the
// drills' own, its goal, Enter, its marks on the picture, and the damaged drills the
// reader refuses.
#include "ScriptRun.h"
#include "board/PenStrokes.h"
#include "story/DrillText.h"
#include "story/Story.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kel;

namespace {

// Every dump line the run printed, parsed.
QList<QJsonObject> dumps(const ScriptRun& r)
{
    // Objects come back in the order they were printed, so front() is the earliest dump and back()
    // the latest. A matching line that fails to parse still adds an empty object, which keeps the
    // count equal to the number of matching lines.
    QList<QJsonObject> all;
    for (const QString& line : r.out.split('\n')) {
        if (!line.startsWith("{\"t\"")) continue;
        all << QJsonDocument::fromJson(line.toUtf8()).object();
    }
    return all;
}

// With no dump in the output this gives an empty object, and reading through it yields 0, false or
// an empty string instead of failing. Two runs that both printed nothing would therefore compare
// equal, so a test that compares runs needs its own proof that something was dumped.
QJsonObject lastDump(const ScriptRun& r)
{
    const QList<QJsonObject> all = dumps(r);
    return all.isEmpty() ? QJsonObject() : all.back();
}

// A share of the pitch that lands on pixel `px` of a pitch starting at `from`, `size` wide.
QString shareOf(int px, int from, int size)
{
    // The extra 0.5 aims at the middle of the pixel, so a small rounding error cannot tip a
    // truncating conversion into its neighbour. For px 370, from -359 and size 1458 the share is
    // 729.5 / 1458; multiplied back and cut to an integer it gives 729, and 729 - 359 is 370
    // again. Seventeen significant digits carry a double through text unchanged.
    return QString::number((px - from + 0.5) / size, 'g', 17);
}

// The order of the place lines matters to savedDrillPlaysAsMade, which looks people up by index:
// three own players, then the neutral, then the two defenders. The ball starts just beside number
// 7. The closing play ends the layout, so inputs or a dump can be appended directly.
const QString kRondo = QStringLiteral(
    "nosettings\nseed 11\nopen drill\npitch half\ntitle \"Rondo 4 v 2\"\n"
    "place own 0.35 0.3 7\nplace own 0.6 0.3 9 \"Anna\"\nplace own 0.35 0.55 4\nplace neutral 0.6 0.55 10\n"
    "place defender 0.47 0.42 win\nplace defender 0.5 0.45 block\n"
    "place cone 0.3 0.25\nplace cone 0.65 0.25\nplace cone 0.3 0.6\nplace cone 0.65 0.6\nball 0.351 0.301\n"
    "zone rect 0.3 0.25 0.65 0.6 red\nline dashed 0.3 0.42 0.65 0.42 white\ntext 0.31 0.26 18 yellow \"Zone A\"\n"
    "play\n");

// Inputs that make the players run, pass and lob, and the defenders hunt.
const QString kInputs = QStringLiteral(
    "advance 300\ndown left 220 100\nup left 220 100\ndown right 300 200\nup right 300 200\nadvance 900\n"
    "down left 560 150\nup left 560 150\nadvance 700\nkey 32\nkeyup 32\nadvance 1500\n");

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data fills the rows for the
// slot of the same name. The class holds no state: a test builds its own script text and runs it
// from the start, so the tests do not depend on their order.
class TestDrill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedDrillPlaysAsMade();
    void defenderPlaysAsItsDrill_data();
    void defenderPlaysAsItsDrill();
    void goalShowsTheBanner_data();
    void goalShowsTheBanner();
    void rulesAndSizesFollowTheLayout_data();
    void rulesAndSizesFollowTheLayout();
    void coachSteersOwnPeople_data();
    void coachSteersOwnPeople();
    void steeredOpponentStaysWhereSent();
    void enterReturnsToTheLayout();
    void marksAreInThePicture();
    void penOnlyDraws();
    void damagedDrillIsRefusedWithItsLine_data();
    void damagedDrillIsRefusedWithItsLine();
    void driverKeepsLayoutBeforePlay_data();
    void driverKeepsLayoutBeforePlay();
    void layoutLinesReadBackTheSame();
    void exampleDrillsAreTheirScripts();
    void sixBoardsStayFormatOne();
    void colourWordsAreThePensOrder();
};

// The first run lays the drill out, plays the inputs, dumps and then writes both the story and a
// picture. The second run is given only the saved story, so whatever the file fails to keep shows
// up as a difference in the final dump or in the pixels.
void TestDrill::savedDrillPlaysAsMade()
{
    // The directory and the files in it are deleted when this object goes out of scope, so both
    // pictures have to be loaded before the test returns.
    QTemporaryDir dir;
    const QString saved = dir.filePath("rondo.kelvaro");
    const ScriptRun made = RunScript(kRondo + kInputs + "dump\nstory " + saved + "\nsavepicture bmp " + dir.filePath("made.bmp") + "\n");
    QVERIFY2(made.exit == 0, qPrintable(made.err));
    const ScriptRun again = RunScript("play " + saved + "\ndump\nsavepicture bmp " + dir.filePath("again.bmp") + "\n");
    QVERIFY2(again.exit == 0, qPrintable(again.err));
    const QJsonObject a = lastDump(made), b = lastDump(again);
    // Guards the comparison below, since two empty objects are equal.
    QVERIFY(!a.isEmpty());
    QCOMPARE(a, b);
    QCOMPARE(a.value("Caption").toString(), QStringLiteral("Drill  Rondo 4 v 2"));
    // Something happened: the ball left the player it started at.
    const QJsonObject ball = a.value("actors").toObject().value("Ball").toObject();
    QVERIFY(ball.value("Left").toInt() != 0);
    // The picture too, pixel for pixel.
    const QImage pa(dir.filePath("made.bmp")), pb(dir.filePath("again.bmp"));
    // Two images that failed to load are also equal, so the first must be shown to exist before
    // the pixels are compared.
    QVERIFY(!pa.isNull());
    QCOMPARE(pa, pb);
    // The drill's objects beside the actors.
    const QJsonArray people = a.value("drill").toObject().value("People").toArray();
    // Three own players, one neutral and two defenders, listed in the order they were placed.
    QCOMPARE(people.size(), 6);
    QCOMPARE(people.at(4).toObject().value("Role").toString(), QStringLiteral("win"));
    QCOMPARE(people.at(5).toObject().value("Actor").toString(), QStringLiteral("Enemy2"));
    // A neutral takes the next name in the own players' series: after Player1 to Player3 it is
    // Player4. Defenders are named in the Enemy series instead.
    QCOMPARE(people.at(3).toObject().value("Actor").toString(), QStringLiteral("Player4"));
}

// The mode is the number given to open, and players and roles describe who stands on that board.
// They have to match the board's own figures, because the test asks the board's dump for Player1
// up to the player count and for one Enemy per role.
void TestDrill::defenderPlaysAsItsDrill_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("players");
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<bool>("opponent");
    QTest::newRow("3 : 1, one that wins the ball") << 1 << 3 << QStringList{"win"} << false;
    QTest::newRow("5 : 2, one that wins it and a blocker") << 2 << 5 << QStringList{"win", "block"} << false;
    // A steered opponent standing aside changes nothing of how they play.
    QTest::newRow("3 : 1, a steered opponent aside") << 1 << 3 << QStringList{"win"} << true;
    QTest::newRow("5 : 2, a steered opponent aside") << 2 << 5 << QStringList{"win", "block"} << true;
}

// Runs the built-in board first, reads where its figures stand, lays out a drill with the same
// people at the same pixels and feeds both the same inputs. With the same seed the two games must
// agree in the actors and in the current player, both at the start and after the inputs.
void TestDrill::defenderPlaysAsItsDrill()
{
    QFETCH(int, mode);
    QFETCH(int, players);
    QFETCH(QStringList, roles);
    QFETCH(bool, opponent);
    // The last click and the long advance give the defenders time to react after the ball has been
    // played, so the closing dump shows a game well under way.
    const QString inputs = kInputs + "down left 400 300\nup left 400 300\nadvance 2000\ndump\n";
    const ScriptRun board = RunScript(QStringLiteral("nosettings\nseed 3\nopen %1\ndump\n").arg(mode) + inputs);
    QVERIFY2(board.exit == 0, qPrintable(board.err));
    // The same people where the board puts them, as shares of the same pitch.
    const QJsonObject start = dumps(board).front();
    const QJsonObject brd = start.value("Img_Brd").toObject();
    const int l = brd.value("Left").toInt(), t = brd.value("Top").toInt(), w = brd.value("Width").toInt(), h = brd.value("Height").toInt();
    const QJsonObject actors = start.value("actors").toObject();
    // Converts a figure's Left and Top, not its centre, because a place line sets the upper left
    // corner. The conversion uses the board's pitch rectangle, so it only holds while the half
    // pitch of a drill lies in that same rectangle.
    auto at = [&](const QString& name) {
        const QJsonObject a = actors.value(name).toObject();
        return shareOf(a.value("Left").toInt(), l, w) + " " + shareOf(a.value("Top").toInt(), t, h);
    };
    QString drill = "nosettings\nseed 3\nopen drill\npitch half\n";
    // Players go in from 1 upwards, so that both the actor names and the shirt numbers match the
    // board's. Another order would swap names and fail the comparison even if the play were
    // identical.
    for (int i = 1; i <= players; ++i) drill += QStringLiteral("place own %1 %2\n").arg(at(QStringLiteral("Player%1").arg(i))).arg(i);
    for (int i = 0; i < roles.size(); ++i) drill += QStringLiteral("place defender %1 %2\n").arg(at(QStringLiteral("Enemy%1").arg(i + 1)), roles.at(i));
    // The steered opponent is placed after the defenders and so takes the next Enemy name: Enemy2
    // beside one defender, Enemy3 beside two.
    const QString aside = QStringLiteral("Enemy%1").arg(roles.size() + 1);
    if (opponent) drill += "place opponent " + shareOf(30, l, w) + " " + shareOf(600, t, h) + " 9\n";
    drill += "ball " + at("Ball") + "\nplay\ndump\n";
    const ScriptRun played = RunScript(drill + inputs);
    QVERIFY2(played.exit == 0, qPrintable(played.err));
    const QList<QJsonObject> b = dumps(board), d = dumps(played);
    // Each run dumps twice, once before the inputs and once after them, so equal indexes mean
    // equal moments.
    QCOMPARE(d.size(), b.size());
    for (int i = 0; i < b.size(); ++i) {
        QJsonObject actors = d.at(i).value("actors").toObject();
        // The additional figure must be there exactly in the rows that ask for it. It is then
        // removed, because the board has no such actor and the objects could not be equal with it.
        QCOMPARE(actors.contains(aside), opponent);
        actors.remove(aside);
        QCOMPARE(actors, b.at(i).value("actors").toObject());
        QCOMPARE(d.at(i).value("CurPlayer"), b.at(i).value("CurPlayer"));
    }
    // The defenders did move: the comparison is of a game, not of a still picture.
    QVERIFY(b.back().value("actors").toObject().value("Enemy1") != b.front().value("actors").toObject().value("Enemy1"));
}

void TestDrill::goalShowsTheBanner_data()
{
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<QString>("banner");
    QTest::newRow("an empty goal: GOAL!!") << QString() << "Img_Msg_Goal";
    QTest::newRow("the rival keeper reaches a ground shot: No Good!!") << "place rivalkeeper 0.5 0.09\n" << "Img_Msg_NoGood";
}

// The goal's pixels are not known in advance, so a first run dumps them and a second run repeats
// the same script with the shot added. That works because the seed and layout are the same, which
// leaves the goal and the attacker where the first run saw them.
void TestDrill::goalShowsTheBanner()
{
    QFETCH(QString, keeper);
    QFETCH(QString, banner);
    // An attacker with the ball in front of the goal shoots at it along the ground.
    const QString drill = "nosettings\nseed 1\nopen drill\npitch half goal\nplace own 0.5 0.3 9\n" + keeper +
                          "ball 0.5 0.29\nplay\nadvance 200\ndump\n";
    const ScriptRun first = RunScript(drill);
    QVERIFY2(first.exit == 0, qPrintable(first.err));
    const QJsonObject d = lastDump(first);
    // Also holds when there is no BigMsg at all, since a missing value reads as false. What
    // matters is that no banner is showing before the shot.
    QCOMPARE(d.value("actors").toObject().value("BigMsg").toObject().value("Visible").toBool(), false);
    QVERIFY(d.value("actors").toObject().contains("Net_P1"));
    const QJsonObject goal = d.value("Sh_Goal").toObject();
    const int gx = goal.value("Left").toInt() + goal.value("Width").toInt() / 2, gy = goal.value("Top").toInt();
    // The click lands on the goal's centre line, 38 pixels above the top edge of Sh_Goal, as y
    // grows downwards. The long advance leaves time for the ball to arrive and the banner to
    // appear.
    const QString shot = QStringLiteral("down left %1 %2\nup left %1 %2\nadvance 4000\ndump\n").arg(gx).arg(gy - 38);
    const ScriptRun run = RunScript(drill + shot);
    QVERIFY2(run.exit == 0, qPrintable(run.err));
    const QJsonObject after = lastDump(run).value("actors").toObject();
    QCOMPARE(after.value("BigMsg").toObject().value("Visible").toBool(), true);
    QCOMPARE(after.value("BigMsg").toObject().value("Picture").toString(), banner);
    // Without a goal the same shot is only a pass into space.
    QString noGoal = drill;
    // Only the pitch line changes; the click stays at the pixel worked out from the goal run. The
    // final check is that BigMsg is missing from the actors altogether, not merely hidden.
    noGoal.replace("pitch half goal", "pitch half");
    const ScriptRun plain = RunScript(noGoal + shot);
    QVERIFY2(plain.exit == 0, qPrintable(plain.err));
    QVERIFY(!lastDump(plain).value("actors").toObject().contains("BigMsg"));
}

// Rules are the game mode whose behaviour the drill borrows, and the rows pin how the layout picks
// it. Without a goal, a blocker leads to gmFiveOnTwo and a lone winning defender to gmThreeOnOne.
// With a goal it is gmDribbleShoot, or gmThreeOnThree once a defender is placed. Only the full
// pitch uses the sizes 15 and 10; the other rows, including those with no pitch line, expect 17
// and 7.
void TestDrill::rulesAndSizesFollowTheLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("ball");
    QTest::newRow("full pitch: a tactics board") << "pitch full\n" << int(gmTactics1) << 15 << 10;
    QTest::newRow("full pitch, opponents") << "pitch full\nplace opponent 0.5 0.2 4\n" << int(gmTactics2) << 15 << 10;
    QTest::newRow("half pitch") << "pitch half\n" << int(gmThreeOnOne) << 17 << 7;
    QTest::newRow("plain grass, steered opponents") << "pitch grass\nplace opponent 0.5 0.2 4\n" << int(gmTactics2) << 17 << 7;
    QTest::newRow("a defender that wins") << "place defender 0.5 0.2 win\n" << int(gmThreeOnOne) << 17 << 7;
    QTest::newRow("a blocker") << "place defender 0.5 0.2 win\nplace defender 0.5 0.3 block\n" << int(gmFiveOnTwo) << 17 << 7;
    QTest::newRow("a goal") << "pitch half goal\n" << int(gmDribbleShoot) << 17 << 7;
    QTest::newRow("a goal and defenders") << "pitch half goal\nplace defender 0.5 0.2 block\n" << int(gmThreeOnThree) << 17 << 7;
}

void TestDrill::rulesAndSizesFollowTheLayout()
{
    QFETCH(QString, layout);
    QFETCH(int, rules);
    QFETCH(int, player);
    QFETCH(int, ball);
    // The row's layout goes in before the player because a pitch line is refused once something
    // has been placed. This is the only own player, so it is Player1 in each row.
    const ScriptRun r = RunScript("nosettings\nopen drill\n" + layout + "place own 0.5 0.5 8\nplay\ndump\n");
    QVERIFY2(r.exit == 0, qPrintable(r.err));
    const QJsonObject d = lastDump(r);
    QCOMPARE(d.value("drill").toObject().value("Rules").toInt(), rules);
    const QJsonObject actors = d.value("actors").toObject();
    QCOMPARE(actors.value("Player1").toObject().value("BaseWidth").toInt(), player);
    QCOMPARE(actors.value("Ball").toObject().value("BaseWidth").toInt(), ball);
    // Every figure's size is its reference size on this pitch, as on every board.
    const int w = d.value("Img_Brd").toObject().value("Width").toInt();
    // The reference sizes belong to a pitch 742 pixels wide. A player of 17 on a pitch of 1458
    // becomes 17 * 1458 / 742 = 33 in integer arithmetic. Multiplying first matters, as 17 / 742
    // alone would be 0.
    QCOMPARE(actors.value("Player1").toObject().value("Width").toInt(), player * w / 742);
}

// The expected actor names also pin the numbering: steered opponents and computer defenders share
// the Enemy series in the order they are placed. An opponent placed after a defender is Enemy2,
// while one placed before a blocker is Enemy1.
void TestDrill::coachSteersOwnPeople_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("actor");
    QTest::newRow("an own player") << "place own 0.5 0.5 4\n" << "Player1";
    QTest::newRow("a neutral") << "place own 0.3 0.3 4\nplace neutral 0.5 0.5 6\n" << "Player2";
    QTest::newRow("the own keeper") << "place own 0.3 0.3 4\nplace keeper 0.5 0.5\n" << "Keeper";
    QTest::newRow("an opponent, as on Kelvaro2") << "place own 0.3 0.3 4\nplace opponent 0.5 0.5 5\n" << "Enemy1";
    QTest::newRow("an opponent beside a defender") << "place own 0.3 0.3 4\nplace defender 0.8 0.8 win\nplace opponent 0.5 0.5 5\n"
                                                   << "Enemy2";
    QTest::newRow("an opponent beside a blocker") << "place own 0.3 0.3 4\nplace opponent 0.5 0.5 5\nplace defender 0.8 0.8 block\n"
                                                  << "Enemy1";
}

// A first run finds the figure on the window, then a second run of the same layout clicks it and
// sends it away. The ball lies apart at 0.7 0.7, so the click meets the figure and not the ball.
void TestDrill::coachSteersOwnPeople()
{
    QFETCH(QString, layout);
    QFETCH(QString, actor);
    const QString open = "nosettings\nopen drill\npitch half\n" + layout + "ball 0.7 0.7\nplay\ndump\n";
    const ScriptRun first = RunScript(open);
    QVERIFY2(first.exit == 0, qPrintable(first.err));
    const QJsonObject a = lastDump(first).value("actors").toObject().value(actor).toObject();
    // Left and Top are the corner, so half the size is added to click the middle of the figure.
    const int x = a.value("Left").toInt() + a.value("Width").toInt() / 2, y = a.value("Top").toInt() + a.value("Height").toInt() / 2;
    // Chosen with a click, sent with a right-click up and to the left.
    const ScriptRun r = RunScript(open + QStringLiteral("down left %1 %2\nup left %1 %2\ndown right %3 %4\nup right %3 %4\nadvance 600\ndump\n")
                                             .arg(x).arg(y).arg(x - 150).arg(y - 100));
    QVERIFY2(r.exit == 0, qPrintable(r.err));
    const QJsonObject b = lastDump(r).value("actors").toObject().value(actor).toObject();
    // Only the direction and a minimum distance are checked, as the figure may still be on its way
    // to a point 150 pixels left and 100 up. If the actor were missing from both dumps, both
    // values would be 0 and this would fail.
    QVERIFY2(b.value("Left").toInt() < a.value("Left").toInt() - 10, qPrintable(QJsonDocument(b).toJson()));
    QVERIFY(b.value("Top").toInt() < a.value("Top").toInt() - 5);
}

// Beside computer defenders, a steered opponent goes where the coach sends it and
// stays there, while the defenders hunt the ball.
void TestDrill::steeredOpponentStaysWhereSent()
{
    // Both defenders are placed before the opponent, which makes the opponent Enemy3.
    const QString open = "nosettings\nseed 5\nopen drill\npitch half\nplace own 0.4 0.4 4\nplace defender 0.45 0.45 win\n"
                         "place defender 0.5 0.5 block\nplace opponent 0.6 0.6 5\nball 0.401 0.401\nplay\ndump\n";
    const ScriptRun first = RunScript(open);
    QVERIFY2(first.exit == 0, qPrintable(first.err));
    const QJsonObject start = lastDump(first).value("actors").toObject();
    const auto centre = [](const QJsonObject& a) {
        return QPoint(a.value("Left").toInt() + a.value("Width").toInt() / 2, a.value("Top").toInt() + a.value("Height").toInt() / 2);
    };
    // The target is 90 pixels to the right and 140 up, a Manhattan distance of 230. The check
    // below asks for more than 150, so a figure that barely moved cannot pass.
    const QPoint from = centre(start.value("Enemy3").toObject()), to = from + QPoint(90, -140);
    const QPoint own = centre(start.value("Player1").toObject());
    // After the opponent has been sent, the own player is chosen and sent 60 pixels to the left.
    // From then on the opponent is no longer the figure being steered, and it still has to reach
    // its point and hold it.
    const ScriptRun r = RunScript(open + QStringLiteral("down left %1 %2\nup left %1 %2\ndown right %3 %4\nup right %3 %4\n"
                                                        "advance 200\ndown left %5 %6\nup left %5 %6\ndown right %7 %8\nup right %7 %8\n"
                                                        "advance 4000\ndump\nadvance 3000\ndump\n")
                                             .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())
                                             .arg(own.x()).arg(own.y()).arg(own.x() - 60).arg(own.y()));
    QVERIFY2(r.exit == 0, qPrintable(r.err));
    const QList<QJsonObject> d = dumps(r);
    // One dump comes from the opening script, one after the first long advance and one 3000 later.
    // Arrival is read from the second and standing still from the third.
    QCOMPARE(d.size(), 3);
    const QJsonObject there = d.at(1).value("actors").toObject(), later = d.at(2).value("actors").toObject();
    const QPoint at = centre(there.value("Enemy3").toObject());
    // It stops as its figure reaches the point, as every steered figure does.
    const int reach = there.value("Enemy3").toObject().value("Height").toInt();
    QVERIFY2((at - from).manhattanLength() > 150 && std::abs(at.x() - to.x()) <= reach && std::abs(at.y() - to.y()) <= reach, qPrintable(QStringLiteral("at %1,%2, sent to %3,%4").arg(at.x()).arg(at.y()).arg(to.x()).arg(to.y())));
    // Compared exactly, with no tolerance: once it has arrived the opponent may not drift by a
    // single pixel.
    QCOMPARE(centre(later.value("Enemy3").toObject()), at);
    // The defenders played meanwhile.
    for (const char* e : {"Enemy1", "Enemy2"})
        QVERIFY2(centre(later.value(e).toObject()) != centre(start.value(e).toObject()), e);
}

// The first dump is taken straight after play and the second after the inputs, the stroke, the
// zoom, the pan and Enter. The parts are compared one by one because the dumps as a whole should
// differ, at least in the number of pen strokes.
void TestDrill::enterReturnsToTheLayout()
{
    // Zoomed out, panned, a stroke of the pen: Enter puts the people and the ball back
    // where they were laid out and the pitch at its start; the drawing stays, as on
    // every board.
    const QString pen = "key 80\ndown left 100 500\nmove 200 520\nup left 200 520\nkey 80\n";
    const ScriptRun r = RunScript(kRondo + "dump\n" + kInputs + pen + "key 189\nkeyup 189\nwheel down\nkey 37\nkey 13\nkeyup 13\ndump\n");
    QVERIFY2(r.exit == 0, qPrintable(r.err));
    const QList<QJsonObject> d = dumps(r);
    QCOMPARE(d.size(), 2);
    QCOMPARE(d.at(1).value("actors").toObject(), d.at(0).value("actors").toObject());
    // Equal pitch rectangles show that both the zoom and the pan were undone.
    QCOMPARE(d.at(1).value("Img_Brd").toObject(), d.at(0).value("Img_Brd").toObject());
    QCOMPARE(d.at(1).value("drill").toObject(), d.at(0).value("drill").toObject());
    QCOMPARE(d.at(1).value("PenStrokes").toInt(), 1);
}

void TestDrill::marksAreInThePicture()
{
    // A zone, a line and a text, and the same drill without them: the picture differs
    // where they lie, and the figure over the zone is drawn over it.
    QTemporaryDir dir;
    // The base stops before play so that the marks can still be added, as layout lines are refused
    // after it. The run without marks therefore differs from the other in those three lines alone.
    const QString base = "nosettings\nopen drill\npitch half\nplace own 0.5 0.5 5\nball 0.2 0.2\n";
    const QString marks = "zone rect 0.45 0.45 0.55 0.55 blue\nline 0.3 0.3 0.4 0.3 black\ntext 0.3 0.4 20 red \"GO\"\n";
    const ScriptRun with = RunScript(base + marks + "play\nsavepicture bmp " + dir.filePath("with.bmp") + "\n");
    const ScriptRun without = RunScript(base + "play\nsavepicture bmp " + dir.filePath("without.bmp") + "\n");
    QVERIFY2(with.exit == 0 && without.exit == 0, qPrintable(with.err + without.err));
    const QImage a(dir.filePath("with.bmp")), b(dir.filePath("without.bmp"));
    QVERIFY(!a.isNull() && a.size() == b.size());
    // Where the pitch's shares fall on the window at the half pitch's start.
    auto px = [](double rx, double ry) { return QPoint(int(-359 + 1458 * rx), int(-327 + 1311 * ry)); };
    // The zone is probed at 0.47, inside its 0.45 to 0.55 but above and to the left of the figure,
    // whose corner is at 0.5. The line is probed halfway along. A figure here is 33 pixels wide,
    // so 16 more in each direction reaches its middle.
    const QPoint zone = px(0.47, 0.47), line = px(0.35, 0.3), figure = px(0.5, 0.5) + QPoint(16, 16);
    QVERIFY(QColor(a.pixel(zone)).blue() > QColor(b.pixel(zone)).blue() + 20);
    QVERIFY(a.pixel(line) != b.pixel(line));
    // The player stands on the zone: its number's white is drawn over the blue.
    bool white = false;
    // Searches a square of 17 by 17 pixels around the middle and stops at the first almost white
    // one, so the test does not depend on exactly where the digit's strokes fall.
    for (int dx = -8; dx <= 8 && !white; ++dx)
        for (int dy = -8; dy <= 8 && !white; ++dy) white = QColor(a.pixel(figure + QPoint(dx, dy))).lightness() > 240;
    QVERIFY(white);
}

// The same kind of drag is made on a built-in board and on a drill, each time starting on a
// figure. The two outcomes must be opposite, so a press that missed the figure on the board would
// show up as a ball that never moved.
void TestDrill::penOnlyDraws()
{
    // On a drill the pen draws over a figure and never kicks; on "3 : 1" the same press
    // kicks the ball, as that board always has.
    const QString strokes = "key 80\ndown left %1 %2\nmove %3 %2\nmove %4 %2\nup left %4 %2\nadvance 500\ndump\n";
    const ScriptRun board = RunScript("nosettings\nopen 1\ndump\n" + strokes.arg(500).arg(360).arg(540).arg(600));
    QVERIFY2(board.exit == 0, qPrintable(board.err));
    // The press lands five pixels inside the player's corner: 370 + 5 = 375 across and 328 + 5 =
    // 333 down. The dump after play records the ball before the pen touches anything.
    const ScriptRun drill = RunScript(
        "nosettings\nopen drill\nplace own 0.5 0.5 3\nball 0.51 0.51\nplay\ndump\n" +
        strokes.arg(int(-359 + 1458 * 0.5) + 5).arg(int(-327 + 1311 * 0.5) + 5).arg(480).arg(600));
    QVERIFY2(drill.exit == 0, qPrintable(drill.err));
    const QJsonObject after = lastDump(drill);
    QCOMPARE(after.value("PenStrokes").toInt(), 1);
    // A ball that was kicked and has already come to rest would also read 0 here, which is why its
    // position is compared with the first dump as well.
    QCOMPARE(after.value("actors").toObject().value("Ball").toObject().value("Moving").toInt(), 0);
    const QJsonObject ballNow = after.value("actors").toObject().value("Ball").toObject();
    const QJsonObject ballThen = dumps(drill).front().value("actors").toObject().value("Ball").toObject();
    QCOMPARE(ballNow.value("Left"), ballThen.value("Left"));
    QCOMPARE(ballNow.value("Top"), ballThen.value("Top"));
    // The board's press over its player kicked: its ball is no longer where it started.
    QVERIFY(lastDump(board).value("actors").toObject().value("Ball") != dumps(board).front().value("actors").toObject().value("Ball"));
}

void TestDrill::damagedDrillIsRefusedWithItsLine_data()
{
    QTest::addColumn<QString>("lines"); // after `open drill` (line 3)
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("why");
    QString eleven;
    for (int i = 1; i <= 11; ++i) eleven += QStringLiteral("place own 0.5 0.5 %1\n").arg(i);
    QString manyPieces;
    for (int i = 0; i < 201; ++i) manyPieces += "place cone 0.5 0.5\n";
    QString defenders;
    for (int i = 0; i < 6; ++i) defenders += "place opponent 0.4 0.4 1\nplace defender 0.5 0.5 win\n";
    QTest::newRow("eleven own players") << eleven + "play\n" << 14 << "more than 10 own players";
    QTest::newRow("opponents and defenders past ten") << defenders + "play\n" << 14 << "more than 10 opponents";
    QTest::newRow("two rival keepers") << "place rivalkeeper 0.5 0.1\nplace rivalkeeper 0.5 0.2\nplay\n" << 5 << "keeper";
    QTest::newRow("201 pieces") << manyPieces + "play\n" << 204 << "more than 200";
    QTest::newRow("number 0") << "place own 0.5 0.5 0\nplay\n" << 4 << "number must be 1..99";
    QTest::newRow("number 100") << "place neutral 0.5 0.5 100\nplay\n" << 4 << "number must be 1..99";
    QTest::newRow("position past the pitch") << "place own 1.5 0.5 3\nplay\n" << 4 << "0..1";
    QTest::newRow("position before it") << "place cone 0.5 -0.01\nplay\n" << 4 << "0..1";
    QTest::newRow("position no number") << "ball 0.5 nan\nplay\n" << 4 << "not a position";
    QTest::newRow("zone past the pitch") << "zone rect 0.1 0.1 1.2 0.5 red\nplay\n" << 4 << "0..1";
    QTest::newRow("text over 200") << "text 0.5 0.5 12 red \"" + QString(201, 'x') + "\"\nplay\n" << 4 << "longer than 200";
    QTest::newRow("title over 200") << "title \"" + QString(201, 'y') + "\"\nplay\n" << 4 << "longer than 200";
    QTest::newRow("text size 49") << "text 0.5 0.5 49 red \"A\"\nplay\n" << 4 << "8..48";
    QTest::newRow("unknown equipment") << "place tree 0.5 0.5\nplay\n" << 4 << "nothing a drill places";
    QTest::newRow("unknown colour") << "line 0.1 0.1 0.2 0.2 green\nplay\n" << 4 << "pen's colours";
    QTest::newRow("unknown zone") << "zone star 0.1 0.1 0.2 0.2 red\nplay\n" << 4 << "rect or ellipse";
    QTest::newRow("unknown role") << "place defender 0.5 0.5 chase\nplay\n" << 4 << "win or block";
    QTest::newRow("unknown pitch") << "pitch quarter\nplay\n" << 4 << "full, half, half goal or grass";
    QTest::newRow("pitch after a place") << "place cone 0.5 0.5\npitch full\nplay\n" << 5 << "before anything is placed";
    QTest::newRow("an input before play") << "key 32\nplay\n" << 4 << "before the drill's play";
    QTest::newRow("never played") << "place cone 0.5 0.5\n" << 5 << "never played";
    QString titles;
    for (int i = 0; i < story::kMaxDrillLines + 1; ++i) titles += "title \"again\"\n";
    QTest::newRow("endless layout lines") << titles + "play\n" << 4 + story::kMaxDrillLines << "at most";
    QTest::newRow("a word short") << "place own 0.5 0.5\nplay\n" << 4 << "takes 4 argument";
}

void TestDrill::damagedDrillIsRefusedWithItsLine()
{
    QFETCH(QString, lines);
    QFETCH(int, line);
    QFETCH(QString, why);
    const QString text = "# kelvaro story 2 (Kelvaro 1.2)\nnosettings\nopen drill\n" + lines + "# end\n";
    story::Story s;
    QString error;
    QVERIFY(!story::Parse(text, s, &error));
    QVERIFY2(error.startsWith(QStringLiteral("line %1: ").arg(line)), qPrintable(error));
    QVERIFY2(error.contains(why), qPrintable(error));
    // The marked form a plan holds refuses it at the same line.
    QByteArray marked;
    // Puts "| " in front of each line without adding a line ahead of the text, so line numbers
    // stay the same as in the plain form. The text ends in a newline, so the split also yields a
    // last empty line, which is marked too.
    for (const QString& l : text.split('\n')) marked += "| " + l.toUtf8() + "\n";
    QString written, whyMarked;
    std::int64_t end = 0;
    int at = 0;
    QVERIFY(!story::ParseMarked(marked, written, end, at, whyMarked));
    QCOMPARE(at, line);
}

void TestDrill::driverKeepsLayoutBeforePlay_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("advance before play") << "open drill\nadvance 10\n" << "line 3: \"advance\" comes after the drill's play";
    QTest::newRow("dump before play") << "open drill\ndump\n" << "line 3: \"dump\" comes after the drill's play";
    QTest::newRow("place after play") << "open drill\nplay\nplace cone 0.5 0.5\n" << "line 4: place belongs to a drill";
    QTest::newRow("place on a board") << "open 1\nplace cone 0.5 0.5\n" << "line 3: place belongs to a drill";
    QTest::newRow("a number out of range") << "open drill\nplace own 0.5 0.5 100\n" << "line 3: a player's number must be 1..99";
    QTest::newRow("open 9 is no board") << "open 9\n" << "line 2: ";
}

// A bad line has to end the run with the script error code, and the message has to begin with the
// expected text. The row for open 9 pins only the line number and leaves the wording free.
void TestDrill::driverKeepsLayoutBeforePlay()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    const ScriptRun r = RunScript("nosettings\n" + script);
    QCOMPARE(r.exit, int(ScriptRunner::ScriptError));
    QVERIFY2(r.err.startsWith(error), qPrintable(r.err));
}

// The comparison of layouts catches a value that is lost or rounded on the way through text. The
// second writing catches a difference that the layout's own equality would not notice.
void TestDrill::layoutLinesReadBackTheSame()
{
    // Every kind of object, written and read back: the same layout, and a second
    // writing the same text.
    story::DrillLayout d;
    // The quote and the line break would end the title or its line early if they were written raw,
    // so both must be escaped on writing and restored on reading.
    d.Title = "Quotes \" and\nbreaks";
    d.Pitch = story::DrillPitch::HalfGoal;
    // Covers the seven roles, a name outside ASCII, the number limits 1 and 99 and the position
    // limits 0 and 1. Keepers and defenders carry the number 0, as their place lines have none.
    d.People = {{story::DrillRole::Own, 0.1, 0.2, 7, "Ünal"}, {story::DrillRole::Opponent, 0.3, 0.4, 99, {}},
                {story::DrillRole::Neutral, 1, 0, 1, {}},     {story::DrillRole::DefenderWin, 0.123456789, 0.5, 0, {}},
                {story::DrillRole::DefenderBlock, 0.5, 0.5, 0, {}}, {story::DrillRole::Keeper, 0.5, 0.9, 0, {}},
                {story::DrillRole::RivalKeeper, 0.5, 0.05, 0, {}}};
    // One third has no short decimal form, so it only compares equal afterwards if it is written
    // with enough digits.
    d.BallX = 1.0 / 3;
    d.BallY = 0.75;
    // Dividing by 10 gives each kind its own place. It stays within the 0..1 the reader accepts
    // for up to eleven kinds; a twelfth would be at 1.1 and be refused.
    for (int k = 0; k < story::kDrillEquipmentKinds; ++k) d.Equipment.push_back({story::DrillEquipment(k), k / 10.0, 0.5});
    // The ellipse's corners are out of order across the pitch, from 0.6 back to 0.2, and must come
    // back that way, not sorted. Together the zones, lines and texts use the colour indexes 0 to 5
    // once each.
    d.Zones = {{story::ZoneShape::Rect, 0.1, 0.1, 0.3, 0.3, 1}, {story::ZoneShape::Ellipse, 0.6, 0.6, 0.2, 0.9, 5}};
    d.Lines = {{false, 0, 0, 1, 1, 0}, {true, 0.2, 0.8, 0.4, 0.8, 4}};
    // Sizes 8 and 48 are the two ends of the allowed range, and the second text is empty, which
    // must still be written and read as a text.
    d.Texts = {{0.5, 0.5, 8, 3, "Zone A"}, {0.1, 0.9, 48, 2, ""}};
    story::Story s;
    s.Open.Mode = gmDrill;
    s.Open.Drill = d;
    const QString text = s.Text(0);
    story::Story back;
    QString why;
    QVERIFY2(story::Parse(text, back, &why), qPrintable(why));
    QCOMPARE(back.Open.Mode, int(gmDrill));
    QVERIFY(back.Open.Drill == d);
    QCOMPARE(back.Text(0), text);
    QVERIFY(text.startsWith("# kelvaro story 2 "));
}

void TestDrill::exampleDrillsAreTheirScripts()
{
    // The drills of docs/ read back, and each plays as its script does (remake them with
    // scripts/make-example-drills.sh when a script changes).
    const QDir docs(QStringLiteral(KELVARO_TEST_DATA "/../../docs/drills"));
    const QStringList files = docs.entryList({"*.kelvaro"});
    // If the directory were missing, the list would be empty and the loop would check nothing, so
    // the count is fixed. It has to be raised when an example is added.
    QCOMPARE(files.size(), 3);
    for (const QString& name : files) {
        QFile f(docs.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        story::Story s;
        QString why;
        QVERIFY2(story::Parse(QByteArrayView(f.readAll()), s, &why), qPrintable(name + ": " + why));
        QCOMPARE(s.Open.Mode, int(gmDrill));
        // The script is found by swapping the ending, so each drill needs a script of the same
        // base name beside it.
        QFile script(docs.filePath(QString(name).replace(".kelvaro", ".script")));
        QVERIFY(script.open(QIODevice::ReadOnly));
        // The dump is joined directly to the script's text, so an example script has to end with a
        // line break or its last line would run into the word dump.
        const ScriptRun r = RunScript(QString::fromUtf8(script.readAll()) + "dump\n");
        QVERIFY2(r.exit == 0, qPrintable(r.err));
        const ScriptRun saved = RunScript("play " + docs.filePath(name) + "\ndump\n");
        QVERIFY2(saved.exit == 0, qPrintable(saved.err));
        QCOMPARE(lastDump(saved), lastDump(r));
        QCOMPARE(lastDump(r).value("drill").toObject().value("People").toArray().size(), int(s.Open.Drill.People.size()));
    }
}

// Built-in boards keep the older header, and without events nothing stands between the open line
// and the end. Only a drill needs a play line and format 2.
void TestDrill::sixBoardsStayFormatOne()
{
    story::Story s;
    s.Open.Mode = gmTactics2;
    const QString text = s.Text(0);
    QVERIFY(text.startsWith("# kelvaro story 1 "));
    QVERIFY(text.contains("\nopen 6\n# end\n"));
    QVERIFY(!text.contains("play"));
}

// Layouts store a colour as an index while the file stores a word, so the two lists must agree in
// order. If they drifted apart, a drill would be drawn in other colours than the ones its file
// names.
void TestDrill::colourWordsAreThePensOrder()
{
    // The file's colour words are the pen's colours, in F5's order.
    QColor c = PenColours().front();
    for (const char* word : story::kDrillColourWords) {
        QCOMPARE(PenColourName(c), QString::fromLatin1(word));
        c = NextPenColour(c);
    }
}

// Supplies the main() that runs the slots. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDrill)
#include "tst_drill.moc"
