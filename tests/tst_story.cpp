// A board's story: kept while the board runs, written as a script, read back as
// outside input, and played again to the very same board, from the live window,
// from a script and from a saved file alone.
#include "BoardFixture.h"
#include "WindowFixture.h"
#include "ScriptRun.h"
#include "ShoutingTranslator.h"
#include "TestFiles.h"
#include "app/Unit_Main.h"
#include "driver/BoardDump.h"
#include "window/BoardWindow.h"
#include "driver/ScriptRunner.h"
#include "story/Story.h"
#include "story/StoryFile.h"
#include "replay/StoryPlayer.h"
#include "story/StoryText.h"
#include "ui/Controls.h"
#include "ui/LiveDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

using namespace kel;
using story::Kind;

namespace {

using RunResult = ScriptRun;

// The script driver, in this process, without a settings file.
RunResult run(const QString& script)
{
    return RunScript(script);
}

// The real script driver beside the tests folder, with `args` and `input` on its standard
// input (or the file `inputFile`); killed after `timeoutMs`.
RunResult runDriver(const QStringList& args, const QByteArray& input = {}, const QString& inputFile = {},
                    int timeoutMs = 60000)
{
    // The child inherits this process's environment, with the offscreen platform added so that the
    // driver needs no display. The program is looked for relative to the test's own binary, so the
    // working directory of the test run does not matter.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    // Set before start(), because QProcess opens the file while launching. An endless source such
    // as /dev/zero can only be given this way; the `input` bytes are then ignored and nothing is
    // written to the child.
    if (!inputFile.isEmpty()) p.setStandardInputFile(inputFile);
    p.start(QCoreApplication::applicationDirPath() + "/../kelvaro-script", args);
    RunResult r;
    if (!p.waitForStarted(10000)) return r;
    // Closing the write channel is what gives the child an end of input. Without it a driver
    // reading standard input to the end would wait until the timeout, even when `input` is empty.
    if (inputFile.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
    // The wait after kill() lets the child be reaped before the QProcess is destroyed. The result
    // then carries no exit code from the driver, and its error text says how long was waited, so a
    // failing test shows a timeout and not an odd message.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        r.err = QStringLiteral("did not finish in %1 ms").arg(timeoutMs);
        return r;
    }
    // A crash is reported as -1, which none of the expected exit codes equals, so a driver that
    // dies on bad input cannot pass for one that refused it.
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    // Qt's own notes on a bare environment are no part of the driver's messages.
    for (const QString& line : QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith("QStandardPaths:")) r.err += line + '\n';
    return r;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as a failure as well as a failed open; && keeps write() from being
    // called on a file that did not open.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList dumps(const QString& out)
{
    // Keeps only the lines that begin a JSON dump, in the order they were printed, so a test can
    // compare the list with dumps made directly and leave other output aside.
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return !l.startsWith(QLatin1String("{\"t\"")); });
    return lines;
}

QString readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty string, the same as an empty file. The tests
    // using this therefore check the exit code of the run that wrote the file first; two missing
    // files would otherwise compare equal.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Names that must come through a save and an open unchanged.
const QStringList kHardNames = {
    QStringLiteral("佐藤\n太郎"),     QStringLiteral("O\"Neil"),     QStringLiteral("<b>bold</b> &amp;"),
    QStringLiteral("back\\slash\\n"), QStringLiteral("tab\there"),    QStringLiteral("  spaced  "),
    QStringLiteral("# not a comment"), QStringLiteral("\u0001\u001f\u007f"), QStringLiteral("😀 emoji"),
    QString(QChar(0xD800)) + "lone",  QStringLiteral("line\u2028sep\r\n"), QString(),
};

// One board played both ways at once: straight into a board through its input entry,
// and written down as a script for the driver.
struct Session {
    BoardFixture f{0};
    QString script;
    // Runs parallel to `times`: direct[i] is the board's state at times[i]. dump() appends to
    // both, and the playback test walks them with one index.
    QStringList direct; // dumps of the board driven directly
    QList<qint64> times;

    void open(int mode)
    {
        // Both lists are emptied first so that they hold exactly kHardNames, which is what the
        // `members` lines written below describe. The enemy names get an "E" at the end, so mixing
        // up the two teams changes the dump.
        f.main.MemberNames.Clear();
        f.main.EnemyNames.Clear();
        for (const QString& n : kHardNames) {
            f.main.MemberNames.Add(n);
            f.main.EnemyNames.Add(n + "E");
        }
        f.main.TeamName = QStringLiteral("Team \"A\"\nline");
        f.main.EneTeamName = QStringLiteral("チーム");
        f.main.MySystemFlg = 3;
        f.main.EneSystemFlg = 5;
        // The same seed goes into the script's `seed` line. Anything random on the board has to
        // draw the same numbers on both sides, or the dumps drift apart.
        f.main.Rand.Seed = 12345u;
        QStringList mine, theirs;
        for (const QString& n : kHardNames) {
            mine << story::Quote(n);
            theirs << story::Quote(n + "E");
        }
        // QString::arg fills the lowest place numbers left. The first call takes %1 and %2, arg(n)
        // then fills %3 in both `members` lines at once, the next takes %4 and %5, and the mode
        // ends up in %6. The names are filled in before the mode, so a name containing something
        // like %6 would be rewritten by the last call; kHardNames has no percent sign.
        const int n = int(kHardNames.size());
        script = QStringLiteral("nosettings\nsystem 3 5\nseed 12345\nteam my %1\nteam enemy %2\n"
                                "members my 0 %3 %4\nmembers enemy 0 %3 %5\nopen %6\n")
                     .arg(story::Quote(f.main.TeamName), story::Quote(f.main.EneTeamName))
                     .arg(n)
                     .arg(mine.join(' '), theirs.join(' '))
                     .arg(mode);
        f.open(mode);
    }
    TFrm_Kelvaro& b() { return *f.board; }
    void advance(int ms)
    {
        // Each action below does the same thing twice: it acts on the direct board and appends the
        // script line meant to have the same effect. The two halves have to be changed together,
        // or scriptStoryAndPlaybackAgree compares two different scenes.
        f.advance(ms);
        script += QStringLiteral("advance %1\n").arg(ms);
    }
    void key(int vk)
    {
        // A press only. The release is a separate keyup(), so a scene can hold a key while time
        // passes; playScene does this with key 37 for 200 ms.
        b().Input(Kind::KeyDown, vk);
        script += QStringLiteral("key %1\n").arg(vk);
    }
    void keyup(int vk)
    {
        b().Input(Kind::KeyUp, vk);
        script += QStringLiteral("keyup %1\n").arg(vk);
    }
    void down(int button, int x, int y)
    {
        // `button` is 0 for left or 1 for right. The script line writes every nonzero value as
        // "right", so a middle button (2) must not be passed here.
        b().Input(Kind::MouseDown, x, y, button);
        script += QStringLiteral("down %1 %2 %3\n").arg(button ? "right" : "left").arg(x).arg(y);
    }
    void up(int button, int x, int y)
    {
        b().Input(Kind::MouseUp, x, y, button);
        script += QStringLiteral("up %1 %2 %3\n").arg(button ? "right" : "left").arg(x).arg(y);
    }
    void move(int x, int y)
    {
        b().Input(Kind::MouseMove, x, y);
        script += QStringLiteral("move %1 %2\n").arg(x).arg(y);
    }
    void dblclick(int x, int y)
    {
        // One `dblclick` in the script stands for these four inputs at one instant: a whole click,
        // then DblDown in place of the second press, then its release. The dumps agree only while
        // the script runner expands the word in the same order.
        b().Input(Kind::MouseDown, x, y, 0);
        b().Input(Kind::MouseUp, x, y, 0);
        b().Input(Kind::DblDown, x, y);
        b().Input(Kind::MouseUp, x, y, 0);
        script += QStringLiteral("dblclick %1 %2\n").arg(x).arg(y);
    }
    void wheel(bool upward)
    {
        // The wheel's argument is 0 for up and 1 for down, the reverse of what the bool might
        // suggest.
        b().Input(Kind::Wheel, upward ? 0 : 1);
        script += QStringLiteral("wheel %1\n").arg(upward ? "up" : "down");
    }
    // The state at this instant; the player's AdvanceTo plays the inputs of the instant
    // it stops at, so the scene moves on a little before its next input.
    void dump(bool last = false)
    {
        // With `last` set, no time passes after the dump. The story then ends at the moment of the
        // final dump, and the player's Duration() can be compared with times.last(); the extra 7
        // ms would make it longer.
        direct << QString::fromUtf8(DumpJson(b(), f.scheduler.Now()));
        times << f.scheduler.Now();
        script += QStringLiteral("dump\n");
        if (!last) advance(7);
    }
    // A drag of a control from its middle by (dx, dy) in a few steps.
    void drag(const ui::Control& c, int dx, int dy)
    {
        // The middle is worked out once, before the press, because the control itself may move
        // with the pointer. The steps use integer division, so a drag by (40, -25) passes (10,
        // -6), (20, -12) and (30, -18) and arrives exactly at (40, -25), where the button is
        // released.
        const int x = c.Left + c.Width / 2, y = c.Top + c.Height / 2;
        down(0, x, y);
        for (int i = 1; i <= 4; ++i) {
            advance(15);
            move(x + dx * i / 4, y + dy * i / 4);
        }
        up(0, x + dx, y + dy);
    }
};

// A few seconds of everything a coach does on a board of `mode`.
void playScene(Session& s, int mode)
{
    // The scene looks at the direct board to decide what can be done, such as whether a player
    // exists or a list is open, but the script records only what was done. The script therefore
    // needs no conditions, and it fits only the mode and names it was recorded with.
    s.open(mode);
    const bool tactics = mode == gmTactics1 || mode == gmTactics2;
    s.advance(250);
    if (s.b().Player[2]) s.drag(*s.b().Player[2], 40, -25);
    s.advance(120);
    s.key(32); // kick
    s.advance(600);
    s.dump();
    s.down(1, 420, 330); // run to a target, defenders wake
    s.up(1, 420, 330);
    s.advance(900);
    s.key(187);
    s.key(189);
    s.key(187);
    s.wheel(true);
    s.advance(40);
    s.wheel(true);
    s.wheel(false);
    // The key stays down across the 200 ms advance and comes up just before the dump, so whatever
    // a held key does over time is part of the state compared.
    s.key(37);
    s.advance(200);
    s.keyup(37);
    s.dump();
    s.key('P'); // a pen stroke
    s.down(0, 200, 200);
    // Six moves of (12, 5) from (200, 200) end at (272, 230), the point where the button is
    // released. The 16 ms between them gives each move its own time in the story.
    for (int i = 1; i <= 6; ++i) {
        s.advance(16);
        s.move(200 + 12 * i, 200 + 5 * i);
    }
    s.up(0, 272, 230);
    s.key('P');
    s.key('5');
    s.key(32);
    s.advance(350);
    if (tactics && s.b().Player[3] && s.b().Player[3]->Label_Prayer) {
        // A new name from the chooser: double-click the label, then an entry.
        const ui::Label& l = *s.b().Player[3]->Label_Prayer;
        s.dblclick(l.Left + 3, l.Top + 3);
        // The list belongs to the player whose label was double-clicked. If it did not open, the
        // scene goes on without choosing a name and only one double click is recorded; the count
        // of two `dbldown` lines in scriptStoryAndPlaybackAgree catches that.
        const ui::ListBox& list = *s.b().Player[3]->List_Player;
        if (list.Visible) {
            s.wheel(false);
            // The click lands two item heights and three pixels below the top of the list, in the
            // third row shown, after the wheel has turned once.
            s.dblclick(list.Left + 6, list.Top + 3 + list.ItemHeight() * 2);
        }
        s.key('V');
        s.key('N');
        if (mode == gmTactics2 && s.b().Enemy[2]) s.drag(*s.b().Enemy[2], -30, 20);
    }
    s.advance(500);
    s.dump();
    s.key(13); // back to the start
    // The long quiet stretch after the last key means the story's length cannot be taken from its
    // last input. It must be written as a closing advance, or playback would stop too early and
    // the final dump would differ.
    s.advance(1234);
    s.dump(true);
}

} // namespace

// Qt Test runs the private slots in the order declared and calls each `name_data` slot first to
// fill the table for `name`, which then runs once per row and reads its columns with QFETCH. The
// slots share no members, so each test builds its own board, clock and folder. Because the
// Q_OBJECT class is defined in a source file, the generated .moc file has to be included after it.
class TestStory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quotedNamesComeBackUnitForUnit();
    void scriptStoryAndPlaybackAgree_data();
    void scriptStoryAndPlaybackAgree();
    void storyOfAReplayIsTheSameStory();
    void pictureExportIsSkippedOnPlayback();
    void liveWindowPlaysBackExactly();
    void liveClockPausesOverAStall();
    void liveClockKeepsUpAsTheCadenceChanges();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void hostileCorpusIsRefusedOrPlayed();
    void messagesGoThroughTheTranslator_data();
    void messagesGoThroughTheTranslator();
    void savedFileWritesAndReads();
    void windowPlaysAFileAndCarriesOn();
    void menuOpensAFileOrSaysWhatIsWrong();
    void driverTakesASavedBoardAsOnlyThat_data();
    void driverTakesASavedBoardAsOnlyThat();
    void playCommand_data();
    void playCommand();
    void pathsAreBareOrQuoted_data();
    void pathsAreBareOrQuoted();
    void advanceIsBounded_data();
    void advanceIsBounded();
    void driverInputIsBounded_data();
    void driverInputIsBounded();
    void gifFrameRateIsBounded_data();
    void gifFrameRateIsBounded();
    void longNamesAreHeld_data();
    void longNamesAreHeld();
    void readingTakesAtMostThreeTimesItsSize();
    void everyInputKindRoundTrips_data();
    void everyInputKindRoundTrips();
    void openingLinesKeepEachReadersWords_data();
    void openingLinesKeepEachReadersWords();
};

void TestStory::quotedNamesComeBackUnitForUnit()
{
    for (const QString& name : kHardNames) {
        const QString quoted = story::Quote(name);
        // A story is read line by line, so a raw line break inside a quoted name would split the
        // command in two. Quote() has to write it as an escape.
        QVERIFY2(!quoted.contains('\n') && !quoted.contains('\r'), qPrintable(quoted));
        QStringList words;
        QString error;
        QVERIFY2(story::Tokenize("team my " + quoted + " ", words, &error), qPrintable(error));
        // Three words are expected for the empty name too: its pair of quotes must count as a
        // word, and the blank at the end of the line must not add a fourth.
        QCOMPARE(words.size(), 3);
        QCOMPARE(words.at(2), name);
        // Written out as UTF-8 and read back, too.
        QCOMPARE(QString::fromUtf8(quoted.toUtf8()), quoted);
    }
}

void TestStory::scriptStoryAndPlaybackAgree_data()
{
    QTest::addColumn<int>("mode");
    // Mode 4 is left out because `open` refuses it, as the hostile files below check.
    for (int m : {0, 1, 2, 3, 5, 6}) QTest::newRow(qPrintable(QString("mode %1").arg(m))) << m;
}

void TestStory::scriptStoryAndPlaybackAgree()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    Session s;
    playScene(s, mode);
    const QString path = dir.filePath("scene.kelvaro");
    // The path goes in without quotes, since a path command takes the rest of the line as it
    // stands.
    const RunResult scripted = run(s.script + "story " + path + "\n");
    QVERIFY2(scripted.exit == 0, qPrintable(scripted.err));
    // All four dumps of the scene are compared, not just the last, so a difference that later
    // evens out still fails.
    QCOMPARE(dumps(scripted.out), s.direct);

    // The saved board alone, played by the driver to its end...
    const QString saved = readAll(path);
    QVERIFY(saved.startsWith("# kelvaro story 1"));
    if (mode == gmTactics1 || mode == gmTactics2) {
        // The name chooser was used: the label double click and the list's one.
        QCOMPARE(saved.count("\ndbldown "), 2);
        QVERIFY(saved.contains(QStringLiteral("\"佐藤\\n太郎\"")));
    }
    // The in-process runner takes the text as a script and accepts a `dump` after the "# end"
    // line. Story::Parse and the driver program refuse anything after that line, so this only
    // works through run().
    const RunResult alone = run(saved + "dump\n");
    QVERIFY2(alone.exit == 0, qPrintable(alone.err));
    QCOMPARE(dumps(alone.out), QStringList{s.direct.last()});

    // ...and by the headless player, stopping at every point in between.
    StoryPlayer player(TestFrames());
    QString error;
    QVERIFY2(player.Load(saved, &error), qPrintable(error));
    // The length has to include the quiet time after the last input, not just reach the time of
    // that input.
    QCOMPARE(player.Duration(), s.times.last());
    for (int i = 0; i < s.times.size(); ++i) {
        player.AdvanceTo(s.times.at(i));
        QCOMPARE(QString::fromUtf8(DumpJson(player.Board(), player.Time())), s.direct.at(i));
    }
}

// Checks that saving is a fixed point: playing a saved board and saving it again gives the same
// text. It is checked both through the script runner's `story` command and through the StoryText()
// of a board played by StoryPlayer.
void TestStory::storyOfAReplayIsTheSameStory()
{
    QTemporaryDir dir;
    Session s;
    playScene(s, gmTactics2);
    const QString first = dir.filePath("a.kelvaro"), second = dir.filePath("b.kelvaro");
    QCOMPARE(run(s.script + "story " + first + "\n").exit, 0);
    const QString saved = readAll(first);
    // Played and saved again: not a line more or less, and the names as they were.
    QCOMPARE(run(saved + "story " + second + "\n").exit, 0);
    QCOMPARE(readAll(second), saved);
    StoryPlayer player(TestFrames());
    QVERIFY(player.Load(saved, nullptr));
    // The last hard name is empty, so this also shows that a trailing empty name is not dropped
    // from the list.
    QCOMPARE(player.Loaded().Open.Members, kHardNames);
    QCOMPARE(player.Loaded().Open.TeamName, s.f.main.TeamName);
    player.AdvanceTo(player.Duration());
    QCOMPARE(player.Board().StoryText(), saved);
}

void TestStory::pictureExportIsSkippedOnPlayback()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("shot.bmp"), path = dir.filePath("p.kelvaro");
    const RunResult r = run(QStringLiteral("nosettings\nopen 5\nadvance 100\nsavepicture bmp %1\nadvance 50\nstory %2\n")
                                .arg(picture, path));
    QVERIFY2(r.exit == 0, qPrintable(r.err));
    QVERIFY(QFile::exists(picture));
    // The file made by the first run is removed so that a picture found later can only come from
    // playing the story back.
    QFile::remove(picture);
    const QString saved = readAll(path);
    QVERIFY2(saved.contains("\npicture 1\n"), qPrintable(saved));
    const RunResult played = run(saved + "dump\n");
    QCOMPARE(played.exit, 0);
    // The picture input still acts on the board during playback, as the Tag in the dump shows;
    // only the writing of the file is left out.
    QVERIFY(dumps(played.out).value(0).contains("\"Tag\":1"));
    QVERIFY2(!QFile::exists(picture), "playing a story writes no picture");
    // Listing the whole folder also catches a picture written there under some other name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.kelvaro"});
}

void TestStory::liveWindowPlaysBackExactly()
{
    MainState main;
    RecordingReporter reporter;
    main.Report = &reporter;
    main.Anim = TestFrames();
    QVERIFY(main.Anim);
    for (const QString& n : kHardNames) {
        main.MemberNames.Add(n);
        main.EnemyNames.Add(n);
    }
    main.PlyLblFlg = main.EneLblFlg = 1;
    main.MySystemFlg = 1;
    main.EneSystemFlg = 7;
    main.Rand.Seed = 777u;
    ui::Scheduler clock;
    // Virtual time starts here, well before the board exists. The wait that follows makes the
    // clock and the board's own story time differ, so a story that counted from the clock's zero
    // would play back shifted and fail the final comparison.
    ui::LiveDriver driver(clock);
    // The board opens some way into the program's run, as from the menu.
    QTest::qWait(120);
    main.GameMode = gmTactics2;
    BoardWindow w(main, clock, driver);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TFrm_Kelvaro& b = w.Board();
    QVERIFY(b.IsOpen());

    auto centre = [](const ui::Control& c) { return QPoint(c.Left + c.Width / 2, c.Top + c.Height / 2); };
    // A point where the control is the one hit (others may lie over parts of it).
    auto hit = [&b](const ui::Control& c) {
        // Scans the control row by row for the first point where ControlAt gives back this very
        // control. A control that is wholly covered yields (-1, -1), which the rectangle test in
        // the search below rejects, so that player is passed over.
        for (int y = c.Top; y < c.Top + c.Height; ++y)
            for (int x = c.Left; x < c.Left + c.Width; ++x)
                if (b.Surface.ControlAt(x, y) == &c) return QPoint(x, y);
        return QPoint(-1, -1);
    };
    auto wheel = [&w](QPoint unit, int dy) {
        // `unit` is a point on the board, and OnBoard turns it into a window position. Qt counts
        // one notch of a wheel as 120, so -120 is a single notch down and gives the one `wheel
        // down` line looked for at the end.
        const QPoint at = OnBoard(w, unit);
        QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(&w, &e);
    };
    // A new name from the chooser (once the names have followed their players)
    QTest::qWait(300);
    // (of a player whose name is in the window now)
    TPlayer* named = nullptr;
    QPoint onLabel;
    // Takes the first of players 1 to 10 whose label has a point clear of other controls and
    // inside a margin of the window. Where the labels end up depends on the live layout, so no
    // fixed player can be relied on.
    for (int i = 1; i <= 10 && !named; ++i) {
        onLabel = hit(*b.Player[size_t(i)]->Label_Prayer);
        if (QRect(10, 10, w.width() - 120, w.height() - 120).contains(onLabel)) named = b.Player[size_t(i)];
    }
    QVERIFY2(named, "a name label can be clicked");
    const ui::Label& label = *named->Label_Prayer;
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, OnBoard(w, onLabel));
    QTest::qWait(200);
    const ui::ListBox& list = *named->List_Player;
    QVERIFY2(list.Visible, "the name chooser opened");
    wheel(QPoint(list.Left + 5, list.Top + 5), -120);
    // The caption is copied now because `label` refers to the live control, which the next double
    // click changes.
    const QString before = label.Caption();
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier,
                       OnBoard(w, QPoint(list.Left + 6, list.Top + 3 + list.ItemHeight() * 3)));
    QTest::qWait(100);
    QVERIFY2(label.Caption() != before, "a new name was chosen");
    // Select and run a player, kick, pass.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, OnBoard(w, centre(*b.Player[4])));
    QTest::qWait(150);
    QTest::mouseClick(&w, Qt::RightButton, Qt::NoModifier, OnBoard(w, QPoint(500, 250)));
    QTest::qWait(400);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(300);
    // Drag another player.
    const QPoint from = centre(*b.Player[6]);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, OnBoard(w, from));
    // The five moves of (8, -5) end at (40, -25) from the start, the same point as the release.
    // `from` was taken before the press and stays fixed while the player moves.
    for (int i = 1; i <= 5; ++i) {
        QTest::qWait(20);
        QTest::mouseMove(&w, OnBoard(w, from + QPoint(8 * i, -5 * i)));
    }
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, OnBoard(w, from + QPoint(40, -25)));
    QTest::qWait(100);
    // Zoom, size keys, pan with a held key.
    wheel(QPoint(350, 320), 120);
    QTest::qWait(30);
    wheel(QPoint(350, 320), 120);
    QTest::keyClick(&w, Qt::Key_Plus);
    QTest::keyClick(&w, Qt::Key_Minus);
    QTest::keyPress(&w, Qt::Key_Right);
    QTest::qWait(150);
    QTest::keyRelease(&w, Qt::Key_Right);
    // A pen stroke.
    QTest::keyClick(&w, Qt::Key_P);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, OnBoard(w, QPoint(150, 420)));
    // Eight moves of (10, -4) from (150, 420) end at (230, 388), where the pen is lifted. The
    // waits are in real time, so the times recorded differ from run to run; the comparison works
    // because the story keeps the times that really occurred.
    for (int i = 1; i <= 8; ++i) {
        QTest::qWait(16);
        QTest::mouseMove(&w, OnBoard(w, QPoint(150 + 10 * i, 420 - 4 * i)));
    }
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, OnBoard(w, QPoint(230, 388)));
    QTest::keyClick(&w, Qt::Key_P);
    QTest::keyClick(&w, Qt::Key_5);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(700);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::qWait(400);

    // The board and its story at one and the same moment.
    driver.Sync();
    // No events are processed between this dump and the StoryText() call, so both describe one
    // instant. The dump is labelled with story time, because playback opens the board at once and
    // counts from there, while the live clock had already been running.
    const QString live = QString::fromUtf8(DumpJson(b, b.StoryTime()));
    const QString saved = b.StoryText();
    w.close();
    // The waits since the window appeared add up to 3058 ms. The limit is lower because the
    // virtual clock may fall behind the real one when the machine stalls.
    QVERIFY(b.StoryTime() > 2500);
    // The scene sends 13 moves while a button is held, 5 in the drag and 8 in the pen stroke, so
    // finding fewer than 10 would mean that moves were lost on the way into the story.
    QVERIFY2(saved.count("\nmove ") >= 10, qPrintable(saved));
    QVERIFY(saved.contains("\ndbldown "));
    QVERIFY(saved.contains("\nwheel down\n"));
    const RunResult played = run(saved + "dump\n");
    QVERIFY2(played.exit == 0, qPrintable(played.err));
    // value(0) gives an empty string when nothing was dumped, so a missing dump fails the
    // comparison and does not stop the test program.
    QCOMPARE(dumps(played.out).value(0), live);
}

void TestStory::liveClockPausesOverAStall()
{
    ui::Scheduler clock;
    ui::LiveDriver driver(clock);
    ui::Timer t(clock);
    t.SetInterval(20);
    std::vector<std::int64_t> fired;
    bool stalled = false;
    t.OnTimer = [&] {
        fired.push_back(clock.Now());
        // On the fifth tick the callback itself blocks, so the event loop and the driver are held
        // up for 600 ms, as they would be by a hung program.
        if (fired.size() == 5 && !stalled) {
            stalled = true;
            ::usleep(600 * 1000); // the program hangs for a while
        }
    };
    QElapsedTimer real;
    real.start();
    QTest::qWait(1200);
    // About 600 of the 1200 ms are left for ticks 20 ms apart, roughly 30 of them; asking for more
    // than 10 leaves room for a slow machine. The gaps are measured on the virtual clock, so they
    // must stay at 20 even across the hang, while the driver's target has to end at least 300 ms
    // behind real time.
    QVERIFY(fired.size() > 10);
    // Every tick at its due time, none made up in a burst and none lost...
    for (size_t i = 1; i < fired.size(); ++i) QCOMPARE(fired[i] - fired[i - 1], std::int64_t(20));
    // ...and the hang is a pause of the virtual clock.
    QVERIFY2(driver.Target() < real.elapsed() - 300, qPrintable(QString::number(driver.Target())));
}

void TestStory::liveClockKeepsUpAsTheCadenceChanges()
{
    // A slow cadence, a fast one, and the slow one again: every tick at its virtual time,
    // each close to the real moment it stands for (the driver's wait follows the cadence).
    ui::Scheduler clock;
    QElapsedTimer real; // the driver's own real clock, give or take a moment
    real.start();
    ui::LiveDriver driver(clock);
    ui::Timer t(clock);
    t.SetInterval(30);
    std::vector<std::int64_t> fired;
    std::int64_t worstLag = 0;
    t.OnTimer = [&] {
        fired.push_back(clock.Now());
        // The lag is the real time passed minus the virtual time of the tick. It would grow
        // steadily if the driver kept waiting for the old interval after a change.
        worstLag = std::max(worstLag, std::int64_t(real.elapsed()) - clock.Now());
        // Each change is made inside a tick and counts from that tick. The first tick comes at 30
        // ms, followed by five gaps of 30, thirty of 10 and six of 30, which puts the 42nd tick at
        // 660 ms of virtual time.
        if (fired.size() == 6) t.SetInterval(10);
        if (fired.size() == 36) t.SetInterval(30);
        if (fired.size() == 42) t.SetEnabled(false);
    };
    QTRY_COMPARE_WITH_TIMEOUT(fired.size(), size_t(42), 5000);
    // Long enough for three more ticks at 30 ms, so a timer that went on after SetEnabled(false)
    // would be noticed.
    QTest::qWait(100);
    QCOMPARE(fired.size(), size_t(42)); // stopped means stopped
    for (size_t i = 1; i < fired.size(); ++i) {
        // Gap i lies between ticks i and i+1 counted from one. The change on the 6th tick makes
        // gap 6 the first short one, and the change on the 36th makes gap 36 the first long one
        // again.
        const std::int64_t step = i <= 5 || i > 35 ? 30 : 10;
        QCOMPARE(fired[i] - fired[i - 1], step);
    }
    // Behind the real clock by no more than a busy machine's delay, not a tick per tick.
    QVERIFY2(worstLag < 60, qPrintable(QString::number(worstLag)));
}

void TestStory::hostileFilesAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString head = "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\n";
    QTest::newRow("empty") << QString() << "line 1: this is not a saved Kelvaro board";
    QTest::newRow("a settings file") << "[TeamName]\nName=x\n" << "line 1: this is not";
    QTest::newRow("newer format") << "# kelvaro story 7 (Kelvaro 9.0)\nnosettings\nopen 5\n# end\n"
                                  << "line 1: the board was saved by a newer Kelvaro (story format 7, Kelvaro 9.0)";
    QTest::newRow("cut short") << head + "open 5\nadvance 100\nkey 32\n" << "line 5: the file is cut short";
    // What is left of a line cut in the middle can still be a valid command: "advance 1" might
    // once have been "advance 100". Only the missing "# end" shows the cut, and the message names
    // the last line there is.
    QTest::newRow("cut in a line") << head + "open 5\nadvance 1" << "line 4: the file is cut short";
    QTest::newRow("never opened") << head + "# end\n" << "line 3: the board is never opened";
    QTest::newRow("reads a settings file") << "# kelvaro story 1\nsettings /etc/passwd\nopen 5\n# end\n"
                                           << "line 2: a saved board starts with \"nosettings\"";
    QTest::newRow("writes a picture") << head + "open 5\nsavepicture bmp /tmp/x.bmp\n# end\n"
                                      << "line 4: \"savepicture\" is not a command of a saved board";
    QTest::newRow("writes a story") << head + "open 5\nstory /tmp/x\n# end\n" << "line 4: \"story\" is not a command";
    QTest::newRow("second board") << head + "open 5\nopen 6\n# end\n" << "line 4: \"open\" is not a command";
    QTest::newRow("bad mode") << head + "open 4\n# end\n" << "line 3: open takes a board mode";
    QTest::newRow("huge advance") << head + "open 5\nadvance 99999999999999\n# end\n" << "line 4: advance must be";
    QTest::newRow("a day and more") << head + "open 5\n" + QString("advance 86400000\n").repeated(2) + "# end\n"
                                    << "line 5: the story is longer than a day";
    QTest::newRow("negative time") << head + "open 5\nadvance -5\n# end\n" << "line 4: advance must be";
    QTest::newRow("unclosed quote") << head + "team my \"abc\nopen 5\n# end\n" << "line 3: a quoted name is not closed";
    QTest::newRow("bad escape") << head + "team my \"a\\qb\"\nopen 5\n# end\n" << "line 3: unknown escape";
    QTest::newRow("bad code point") << head + "team my \"\\u{110000}\"\nopen 5\n# end\n" << "line 3: \\u{...}";
    QTest::newRow("too many names") << head + "members my 1 1 \"a\" \"b\"\nopen 5\n# end\n"
                                    << "line 3: more names than the list's length";
    QTest::newRow("key out of range") << head + "open 5\nkey 70000\n# end\n" << "line 4: a virtual-key code must be";
    QTest::newRow("far point") << head + "open 5\ndown left 5 99999999\n# end\n" << "line 4: a coordinate must be";
    QTest::newRow("bad button") << head + "open 5\ndown thumb 5 5\n# end\n" << "line 4: unknown mouse button";
    QTest::newRow("text after the end") << head + "open 5\n# end\nkey 32\n" << "line 5: nothing may follow";
    QTest::newRow("twice coat") << head + "coat green\ncoat white\nopen 5\n# end\n" << "line 4: coat is given twice";
    const QString nul(QChar(0));
    QTest::newRow("a NUL inside a number") << head + "open 5\nadvance 5" + nul + "999\n# end\n"
                                          << "line 4: \"5\\u{0}999\" is not a number";
    QTest::newRow("a NUL after a key") << head + "open 5\nkey 32" + nul + "\n# end\n" << "line 4: \"32\\u{0}\" is not a number";
    QTest::newRow("a NUL in a member count") << head + "members my 2" + nul + "0 0\nopen 5\n# end\n"
                                            << "line 3: \"2\\u{0}0\" is not a number";
    QTest::newRow("a NUL in a character number") << head + "team my \"\\u{4" + nul + "1}\"\nopen 5\n# end\n"
                                                << "line 3: \\u{...} is not a character number";
}

void TestStory::hostileFilesAreRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    story::Story s;
    QString why;
    QVERIFY(!story::Parse(text, s, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why));
    // StoryPlayer must refuse the same text, so that no caller can get a board playing by going
    // around Parse().
    StoryPlayer player(TestFrames());
    QVERIFY(!player.Load(text, &why));
}

void TestStory::messagesGoThroughTheTranslator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString head = "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\n";
    QTest::newRow("opening line") << head + "coat blue\nopen 5\n# end\n" << "LINE 3: COAT IS GREEN OR WHITE";
    QTest::newRow("named number") << head + "open 5\nkey 70000\n# end\n"
                                  << "LINE 4: A VIRTUAL-KEY CODE MUST BE 0..65535";
    QTest::newRow("input") << head + "open 5\ndown thumb 5 5\n# end\n" << "LINE 4: UNKNOWN MOUSE BUTTON \"thumb\"";
    QTest::newRow("quoted name") << head + "team my \"abc\nopen 5\n# end\n" << "LINE 3: A QUOTED NAME IS NOT CLOSED";
    // The file's kind is the header's own word, not translated.
    QTest::newRow("header") << "# kelvaro story 7 (Kelvaro 9.0)\nnosettings\nopen 5\n# end\n"
                            << "LINE 1: THE BOARD WAS SAVED BY A NEWER KELVARO (story FORMAT 7, KELVARO 9.0); "
                               "THIS ONE READS FORMAT 3";
    QTest::newRow("end") << head + "open 5\n# end\nkey 32\n" << "LINE 5: NOTHING MAY FOLLOW \"# end\"";
}

void TestStory::messagesGoThroughTheTranslator()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    // The translator turns message texts into capitals for these two contexts. A message that
    // skipped translation would show up in small letters, while words put into it afterwards, such
    // as "thumb" or a path, have to stay as they were.
    const ShoutingTranslator shouting({"kel::story::Story", "kel::story::StoryFile"});
    story::Story s;
    QString why;
    QVERIFY(!story::Parse(text, s, &why));
    // Compared whole, unlike the refusals above, so the part after the inserted values is checked
    // too.
    QCOMPARE(why, error);
    // The file's messages too, with the path as it is.
    const QString missing = QDir::tempPath() + "/no-such-folder-Ab/x.kelvaro";
    QVERIFY(!story::ReadFile(missing, text, &why));
    QCOMPARE(why, "CANNOT OPEN \"" + missing + "\": THERE IS NO SUCH FILE");
}

void TestStory::hostileCorpusIsRefusedOrPlayed()
{
    const QDir dir(QStringLiteral(KELVARO_TEST_DATA "/hostile-story"));
    const QStringList files = dir.entryList(QDir::Files);
    // Guards against an empty or misplaced data folder, with which the loop below would check
    // nothing and still pass.
    QVERIFY(files.size() >= 5);
    for (const QString& name : files) {
        QString text, why;
        const bool read = story::ReadFile(dir.filePath(name), text, &why);
        StoryPlayer player(TestFrames());
        // When the read fails, Load() is not called, so `why` still holds the reader's message;
        // otherwise it holds the one from Load(). Either way it must name a line or say that the
        // file cannot be opened.
        if (!read || !player.Load(text, &why)) {
            QVERIFY2(why.contains(QRegularExpression("line \\d+: |Cannot open")), qPrintable(name + ": " + why));
            continue;
        }
        QElapsedTimer t;
        t.start();
        player.AdvanceTo(player.Duration());
        // A file that is accepted must also finish playing in reasonable time, so a small file
        // cannot keep the player busy without end.
        QVERIFY2(t.elapsed() < 20000, qPrintable(name));
    }
}

void TestStory::savedFileWritesAndReads()
{
    QTemporaryDir dir;
    const QByteArray data = "# kelvaro story 1\n\xe4\xbd\x90\n";
    const QString path = dir.filePath("x.kelvaro");
    QString error, text;
    QVERIFY2(story::WriteFile(path, data, &error), qPrintable(error));
    // The second write goes to a file that already exists and must replace it; reading back the
    // longer text shows that it did.
    QVERIFY(story::WriteFile(path, data + "more\n", &error));
    QVERIFY(story::ReadFile(path, text, &error));
    QCOMPARE(text.toUtf8(), data + "more\n");
    // Not a file to replace, not a file to read.
    QVERIFY(!story::WriteFile(dir.path(), data, &error));
    QVERIFY(error.contains("not a regular file"));
    QVERIFY(!story::ReadFile(dir.path(), text, &error));
    QVERIFY(!story::ReadFile(dir.filePath("missing.kelvaro"), text, &error));
    QVERIFY(!story::WriteFile(dir.filePath("no/such/folder/x.kelvaro"), data, &error));
    QFile bad(dir.filePath("bad.kelvaro"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The bytes ff and fe never occur in valid UTF-8, so the reader must refuse the file and not
    // put replacement characters in their place.
    bad.write("# kelvaro story 1\n\xff\xfe\n");
    bad.close();
    QVERIFY(!story::ReadFile(bad.fileName(), text, &error));
    QVERIFY(error.contains("not UTF-8"));
    // Permission bits do not hold back root, for whom the folder would stay writable and the case
    // would test nothing.
    if (::geteuid() != 0) {
        // A folder that forbids new files: the file is rewritten in place.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY2(story::WriteFile(path, "in place\n", &error), qPrintable(error));
        // Write permission is given back so that the temporary folder can be emptied and removed
        // when the test ends.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(story::ReadFile(path, text, &error));
        QCOMPARE(text, QString("in place\n"));
    }
}

void TestStory::windowPlaysAFileAndCarriesOn()
{
    // A short scene saved by the driver, played in a live window.
    QTemporaryDir dir;
    Session s;
    playScene(s, gmTactics1);
    const QString path = dir.filePath("scene.kelvaro");
    QCOMPARE(run(s.script + "story " + path + "\n").exit, 0);
    QString text, error;
    QVERIFY(story::ReadFile(path, text, &error));
    auto loaded = std::make_unique<story::Story>();
    QVERIFY(story::Parse(text, *loaded, &error));
    // Copied out now, because the story is handed over to the window by Play() and `loaded` is
    // empty after that.
    const std::int64_t end = loaded->End;

    MainState main;
    RecordingReporter reporter;
    main.Report = &reporter;
    main.Anim = TestFrames();
    // The names, flags and seed have to be in the state before the window is built on it, and
    // before the story is moved away.
    loaded->Open.ApplyTo(main);
    ui::Scheduler clock;
    ui::LiveDriver driver(clock);
    BoardWindow w(main, clock, driver);
    w.Play(std::move(loaded));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.Playing());
    QTest::qWait(400);
    QVERIFY(w.Playing());
    const std::int64_t at = w.Board().StoryTime();
    // The window has been shown for at least 400 ms of real time; 300 allows for a slow start.
    // Staying below `end` makes sure that the jump with F4 still has something to skip.
    QVERIFY2(at >= 300 && at < end, qPrintable(QString::number(at)));
    // F4: the end at once; the board stands there, still playing, until F9 carries on live.
    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY(w.Playing());
    QCOMPARE(w.Board().StoryTime(), end);
    // Jumping to the end must leave the same board as playing every step, so it is compared with
    // the last dump of the board driven directly.
    QCOMPARE(QString::fromUtf8(DumpJson(w.Board(), w.Board().StoryTime())), s.direct.last());
    QTest::keyClick(&w, Qt::Key_F9);
    QVERIFY(!w.Playing());
    QCOMPARE(w.Board().StoryTime(), end);
    // Carrying on: the story goes on from the played one.
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(200);
    driver.Sync();
    const QString more = w.Board().StoryText();
    const QString liveDump = QString::fromUtf8(DumpJson(w.Board(), w.Board().StoryTime()));
    w.close();
    // The comparison stops before the last advance. Carrying on live makes that closing wait
    // longer and puts new inputs before "# end", so only the text up to there can be the same.
    const QString played = text.left(text.lastIndexOf("advance"));
    QVERIFY2(more.startsWith(played), qPrintable(more.left(300)));
    // Played by the script driver itself, from the file (`play`, then the script's dump).
    const QString file = dir.filePath("more.kelvaro");
    QVERIFY(story::WriteFile(file, more.toUtf8(), &error));
    // The continued story goes through the real driver program, as a script that plays the file
    // and then dumps, with a longer timeout than usual.
    const RunResult driverRun = runDriver({}, ("play " + file + "\ndump\n").toUtf8(), {}, 120000);
    QVERIFY2(driverRun.exit == 0, qPrintable(driverRun.err));
    QCOMPARE(dumps(driverRun.out).value(0), liveDump);
}

void TestStory::menuOpensAFileOrSaysWhatIsWrong()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.kelvaro"), bad = dir.filePath("bad.kelvaro");
    QString error;
    QVERIFY(story::WriteFile(good,
                             "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nteam my \"Story FC\"\n"
                             "members my 2 2 \"Ann\" \"Bo\"\nopen 5\nadvance 3000\n# end\n",
                             &error));
    QVERIFY(story::WriteFile(bad, "# kelvaro story 1\nnosettings\nopen 5\nadvance 10\nkey 32\n", &error));

    MainState state;
    RecordingReporter reporter;
    state.Report = &reporter;
    state.TeamName = "Menu FC";
    state.MemberNames.Add("Zed");
    ui::Scheduler clock;
    ui::LiveDriver driver(clock);
    TFrm_Anim frames;
    TFrm_Main menu(state, clock, driver, frames);
    menu.show();

    // What is on screen once the file has been opened, then closed.
    struct Seen {
        QString message;
        bool board = false;
        bool playing = false;
        QString team;
    } seen;
    // Has to be called before OpenStory(), which does not return while its message or board window
    // is open. The timer fires inside that modal loop 400 ms later, notes what is on top and
    // closes it, which lets OpenStory() return. The lambda holds a reference to `seen`, so `seen`
    // is reset before each round to keep old results out.
    auto look = [&seen] {
        QTimer::singleShot(400, [&seen] {
            QWidget* top = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                seen.message = box->text();
                box->close();
            } else if (auto* board = qobject_cast<BoardWindow*>(top)) {
                seen.board = true;
                seen.playing = board->Playing();
                seen.team = board->Board().Main.TeamName;
                board->close();
            }
        });
    };
    look();
    menu.OpenStory(bad);
    QVERIFY2(seen.message.contains("line 5: the file is cut short"), qPrintable(seen.message));
    QVERIFY(!seen.board);

    seen = Seen();
    look();
    menu.OpenStory(dir.filePath("missing.kelvaro"));
    QVERIFY2(seen.message.contains("no such file"), qPrintable(seen.message));

    seen = Seen();
    look();
    menu.OpenStory(good);
    QVERIFY(seen.board);
    QVERIFY(seen.playing);
    QCOMPARE(seen.team, QString("Story FC"));
    // The menu's own state is as it was.
    QCOMPARE(state.TeamName, QString("Menu FC"));
    // The opened board brings its own team and members; finding only "Zed" here shows that they
    // went into a separate state and not into the menu's.
    QCOMPARE(state.MemberNames.Stored(), QStringList{"Zed"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"bad.kelvaro", "good.kelvaro"}));
    // What was wrong with the files was told in message boxes; nothing may have gone to the
    // reporter as well.
    QVERIFY(reporter.messages.isEmpty());
}

// A file that begins as a saved board is read as one by the driver, from a file or from
// standard input: a board sent by someone can write nothing and read no settings.
void TestStory::driverTakesASavedBoardAsOnlyThat_data()
{
    QTest::addColumn<QString>("body"); // after the first line; OUT is a folder of its own
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("err");
    const QString open = "nosettings\nopen 5\nadvance 300\n";
    QTest::newRow("writes a picture") << open + "savepicture bmp OUT/x.bmp\n# end\n" << 2
                                      << "line 5: \"savepicture\" is not a command of a saved board";
    QTest::newRow("writes a story") << open + "story OUT/x.kelvaro\n# end\n" << 2 << "line 5: \"story\" is not a command";
    QTest::newRow("makes a video") << open + "clip mp4 OUT/x.mp4 25\nadvance 500\nclip end\n# end\n" << 2
                                   << "line 5: \"clip\" is not a command";
    QTest::newRow("reads a settings file") << "settings /etc/passwd\nopen 5\n# end\n" << 2
                                           << "line 2: a saved board starts with \"nosettings\"";
    QTest::newRow("a script after its end") << open + "# end\nsavepicture jpg OUT/x.jpg\n" << 2
                                            << "line 6: nothing may follow \"# end\"";
    QTest::newRow("longer than a day") << open + QString("advance 86400000\n") + "# end\n" << 2
                                       << "line 5: the story is longer than a day";
    QTest::newRow("a good board") << open + "key 13\nadvance 200\n# end\n" << 0 << "";
}

void TestStory::driverTakesASavedBoardAsOnlyThat()
{
    QFETCH(QString, body);
    QFETCH(int, exit);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    // OUT becomes a fresh, empty folder apart from the board file itself, so that any file the
    // driver writes there stands out at the end.
    body.replace("OUT", out);
    const QByteArray text = ("# kelvaro story 1 (Kelvaro 1.2)\n" + body).toUtf8();
    const QString file = dir.filePath("board.kelvaro");
    QVERIFY(writeFile(file, text));
    // A file, standard input, and an editor's byte-order mark before it: all the same.
    const QList<RunResult> runs{runDriver({file}), runDriver({}, text), runDriver({}, "\xEF\xBB\xBF" + text)};
    for (const RunResult& r : runs) {
        QCOMPARE(r.exit, exit);
        // A good board must leave standard error empty. That works because runDriver has already
        // dropped Qt's own notes about the environment.
        QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.startsWith(err), qPrintable(r.err));
        QVERIFY2(!r.out.contains("MessageBox"), qPrintable(r.out));
    }
    // This holds for every row, refused or played: none of the three runs may have created
    // anything, not even a file started before the refusal.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// `play PATH`: the saved board opens as the menu opens it, plays to its end, and the
// script's next lines act on it.
void TestStory::playCommand_data()
{
    QTest::addColumn<QString>("file"); // the saved board's text; empty: no such file
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("err"); // PATH stands for the file
    const QString head = "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nteam my \"Played FC\"\nmembers my 2 2 \"Ann\" \"Bo\"\n";
    QTest::newRow("played, then dumped") << head + "open 5\nadvance 700\nkey 69\nadvance 300\n# end\n" << "dump\n" << 0 << "";
    QTest::newRow("played, then carried on") << head + "open 6\nadvance 300\n# end\n" << "key 81\nadvance 500\ndump\n" << 0 << "";
    QTest::newRow("a script is no saved board") << "nosettings\nopen 5\nsavepicture bmp /tmp/never.bmp\n" << "" << 2
                                                << "line 1: \"PATH\" is not a saved board: line 1: this is not a saved Kelvaro board";
    QTest::newRow("a board asking for a picture") << head + "open 5\nsavepicture bmp /tmp/never.bmp\n# end\n" << "" << 2
                                                  << "line 1: \"PATH\" is not a saved board: line 6: \"savepicture\"";
    QTest::newRow("missing") << "" << "" << 2 << "line 1: Cannot open \"PATH\": there is no such file";
}

void TestStory::playCommand()
{
    QFETCH(QString, file);
    QFETCH(QString, after);
    QFETCH(int, exit);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString path = dir.filePath("board.kelvaro");
    // An empty text means that no file is made at all, which is how the "missing" row gets its
    // error.
    if (!file.isEmpty()) QVERIFY(writeFile(path, file.toUtf8()));
    const RunResult r = run("play " + path + "\n" + after);
    QCOMPARE(r.exit, exit);
    err.replace("PATH", path);
    QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.startsWith(err), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists("/tmp/never.bmp"));
    // A refused file leaves no board to compare, and Load() below would fail on the same text.
    if (exit != 0) return;
    // The same as the headless player of the window's playback, then the script's inputs
    // given straight to that board.
    StoryPlayer player(TestFrames());
    QString why;
    QVERIFY2(player.Load(file, &why), qPrintable(why));
    player.AdvanceTo(player.Duration());
    TFrm_Kelvaro& b = player.Board();
    QCOMPARE(b.Main.TeamName, QString("Played FC"));
    // A small reader for the lines in `after`. It knows only `key` and `advance` and passes over
    // `dump`, so a row using another command would need it extended here, or the two boards would
    // differ.
    for (const QString& line : after.split('\n', Qt::SkipEmptyParts)) {
        const QStringList w = line.split(' ');
        if (w.at(0) == "key") b.Input(story::Kind::KeyDown, w.at(1).toInt(), 0);
        if (w.at(0) == "advance") b.Scheduler.AdvanceBy(w.at(1).toInt());
    }
    QCOMPARE(dumps(r.out), QStringList{QString::fromUtf8(DumpJson(b, b.StoryTime()))});
}

// Every path command takes a path as it stands (blanks and all) or quoted, and a relative
// path from the folder the driver runs in.
void TestStory::pathsAreBareOrQuoted_data()
{
    QTest::addColumn<QString>("path"); // as the script writes it; DIR stands for a folder of its own
    QTest::addColumn<QString>("file"); // the file meant, in DIR
    QTest::newRow("bare") << "DIR/board.kelvaro" << "board.kelvaro";
    QTest::newRow("quoted") << "\"DIR/board.kelvaro\"" << "board.kelvaro";
    QTest::newRow("with blanks, bare") << "DIR/a board  here.kelvaro" << "a board  here.kelvaro";
    QTest::newRow("with blanks, quoted") << "\"DIR/a board  here.kelvaro\"" << "a board  here.kelvaro";
    // Inside quotes a quote is written with a backslash, so the script's \"hi\" names a file with
    // plain quotes in its name.
    QTest::newRow("quoted, with a quote in it") << "\"DIR/say \\\"hi\\\".kelvaro\"" << "say \"hi\".kelvaro";
    QTest::newRow("relative") << "board.kelvaro" << "board.kelvaro";
    QTest::newRow("relative, quoted with blanks") << "\"./a board  here.kelvaro\"" << "a board  here.kelvaro";
}

void TestStory::pathsAreBareOrQuoted()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    QTemporaryDir dir;
    path.replace("DIR", dir.path());
    const QString here = QDir::currentPath();
    // The current folder belongs to the whole process. Both runs are therefore made first and the
    // old folder restored before their results are checked, since a failing check returns at once
    // and would leave later tests in a folder that is gone.
    QVERIFY(QDir::setCurrent(dir.path()));
    // story writes there, play reads it back, clip and savepicture write beside it.
    const QString picture = QString(path).replace(".kelvaro", ".bmp"), video = QString(path).replace(".kelvaro", ".gif");
    // The paths for the picture and the clip come from replacing the ending inside `path`, so they
    // keep its quotes and blanks. For `clip` the number after the path adds a difficulty: a bare
    // path with blanks has to end before the last word.
    const RunResult written = run("nosettings\nopen 5\nadvance 300\nkey 69\nadvance 200\nstory " + path + "\nsavepicture bmp " +
                                  picture + "\nclip gif " + video + " 10\nadvance 200\nclip end\n");
    const RunResult played = run("play " + path + "\ndump\n");
    QDir::setCurrent(here);
    QVERIFY2(written.exit == 0 && !written.out.contains("MessageBox"), qPrintable(written.err + written.out));
    QVERIFY2(played.exit == 0, qPrintable(played.err));
    // entryList sorts by name, which puts .bmp before .gif before .kelvaro. Exactly these three
    // files may exist; a quote left in a name or a path cut at a blank would show up as another
    // entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList({QString(file).replace(".kelvaro", ".bmp"), QString(file).replace(".kelvaro", ".gif"), file}));
    QCOMPARE(dumps(played.out).size(), 1);
}

// `advance` is held to a day of board time in all, with a clear error; never an overflow,
// never a silent skip, never a run for ever.
void TestStory::advanceIsBounded_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("err");
    const QString past = "would run the script past a day of board time (86400000 ms in all)";
    QTest::newRow("the largest number") << "nosettings\nopen 5\nadvance 9223372036854775807\ndump\n"
                                        << "line 3: advance 9223372036854775807 " + past;
    // One more than a signed 64-bit number can hold, so it is refused as a number before the limit
    // of a day comes into play.
    QTest::newRow("past the largest number") << "nosettings\nopen 5\nadvance 9223372036854775808\n"
                                             << "line 3: \"9223372036854775808\" is not a number";
    QTest::newRow("negative") << "nosettings\nopen 5\nadvance -1\n" << "line 3: advance takes a positive number of ms";
    QTest::newRow("the smallest number") << "nosettings\nopen 5\nadvance -9223372036854775808\n" << "line 3: advance takes a positive number of ms";
    QTest::newRow("a day and a ms") << "nosettings\nopen 5\nadvance 86400001\n" << "line 3: advance 86400001 " + past;
    // With 1000 ms already gone, adding this number first and comparing afterwards would overflow
    // 64 bits, so the row covers a different case from the same number at the start.
    QTest::newRow("largest after an advance") << "nosettings\nopen 5\nadvance 1000\nadvance 9223372036854775807\ndump\n"
                                              << "line 4: advance 9223372036854775807 " + past;
    QTest::newRow("a day after an advance") << "nosettings\nopen 5\nadvance 1000\nadvance 86400000\ndump\n"
                                            << "line 4: advance 86400000 " + past;
    // Time that passes before the board opens counts as well: 86399000 + 1001 is 86400001, one
    // millisecond over the day.
    QTest::newRow("before the board opens") << "nosettings\nadvance 86399000\nopen 5\nadvance 1001\n" << "line 4: advance 1001 " + past;
    QTest::newRow("a NUL inside the number") << "nosettings\nopen 5\nadvance 5" + QString(QChar(0)) + "999\ndump\n"
                                            << "line 3: \"5\\u{0}999\" is not a number";
    QTest::newRow("a NUL after the number") << "nosettings\nopen 5\nadvance 5" + QString(QChar(0)) + "\ndump\n"
                                           << "line 3: \"5\\u{0}\" is not a number";
}

void TestStory::advanceIsBounded()
{
    QFETCH(QString, script);
    QFETCH(QString, err);
    QElapsedTimer clock;
    clock.start();
    const RunResult r = run(script);
    // Ten seconds is far too little to play a day on an open board, so an oversized advance has to
    // be refused before any of it is run.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(r.exit, int(ScriptRunner::ScriptError));
    QCOMPARE(r.err.trimmed(), err);
    // The `dump` after the refused line must not be reached: a script stops at its first error.
    QCOMPARE(dumps(r.out), QStringList());
}

// The driver's input: a regular file or standard input, at most a saved board's size;
// a pipe, a device or a folder is refused at once, never read for ever.
void TestStory::driverInputIsBounded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("err"); // PATH stands for the file named
    QTest::newRow("a pipe no one writes to") << "fifo" << "Cannot open \"PATH\": it is not a regular file";
    QTest::newRow("/dev/zero") << "zero" << "Cannot open \"/dev/zero\": it is not a regular file";
    QTest::newRow("a folder") << "folder" << "Cannot open \"PATH\": it is a folder, not a regular file";
    QTest::newRow("over 256 MB (sparse)") << "large" << "Cannot open \"PATH\": it is too large to be a saved board";
    QTest::newRow("a loop of links") << "loop" << "Cannot open \"PATH\": the symbolic links loop";
    QTest::newRow("not UTF-8") << "binary" << "Cannot open \"PATH\": it is not UTF-8 text";
    QTest::newRow("/dev/zero on standard input") << "stdin-zero" << "standard input is larger than 256 MB";
}

void TestStory::driverInputIsBounded()
{
    QFETCH(QString, how);
    QFETCH(QString, err);
    QTemporaryDir dir;
    QString path = dir.filePath("input");
    // Opening a pipe for reading normally blocks until someone opens it for writing. The driver
    // has to see what kind of file it is without getting stuck there.
    if (how == "fifo") QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    if (how == "zero") path = "/dev/zero";
    if (how == "folder") QVERIFY(QDir().mkpath(path));
    if (how == "large") {
        QVERIFY(writeFile(path, "open 0\n"));
        // truncate() stretches the short file to one byte over the limit without writing the data,
        // so the test needs hardly any disk space where the file system supports sparse files.
        QVERIFY(::truncate(QFile::encodeName(path).constData(), story::kMaxFileBytes + 1) == 0);
    }
    // The first link points to a name that does not exist yet, and the second creates that name
    // pointing back at the first, which closes the loop.
    if (how == "loop") QVERIFY(QFile::link(path, path + "2") && QFile::link(path + "2", path));
    if (how == "binary") QVERIFY(writeFile(path, "open 0\n\xff\xfe\n"));
    QElapsedTimer clock;
    clock.start();
    const RunResult r = how == "stdin-zero" ? runDriver({}, {}, "/dev/zero", 30000) : runDriver({path}, {}, {}, 30000);
    // runDriver kills the driver after the same 30 seconds, so this separates a refusal from a
    // driver that had to be stopped.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(r.err));
    QCOMPARE(r.exit, 2);
    QVERIFY2(r.err.startsWith(err.replace("PATH", path)), qPrintable(r.err));
    QCOMPARE(r.out, QString());
}

// A GIF runs at most 50 frames a second: faster frame delays are stretched by players.
void TestStory::gifFrameRateIsBounded_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("made");
    // GIF frame delays are counted in hundredths of a second, so 50 frames a second is a delay of
    // 2. The rows at 50 and 51 sit on both sides of the limit, and the MP4 row shows that the
    // limit belongs to GIF alone.
    QTest::newRow("GIF at 50") << "gif" << 50 << true;
    QTest::newRow("GIF at 51") << "gif" << 51 << false;
    QTest::newRow("GIF at 60") << "gif" << 60 << false;
    QTest::newRow("GIF at 100") << "gif" << 100 << false;
    QTest::newRow("MP4 at 60") << "mp4" << 60 << true;
}

void TestStory::gifFrameRateIsBounded()
{
    QFETCH(QString, format);
    QFETCH(int, fps);
    QFETCH(bool, made);
    QTemporaryDir dir;
    const QString path = dir.filePath("v." + format);
    const RunResult r = run(QString("nosettings\nopen 3\nclip %1 %2 %3\nadvance 100\nclip end\n").arg(format, path).arg(fps));
    if (made) {
        QVERIFY2(r.exit == 0 && !r.out.contains("MessageBox"), qPrintable(r.err + r.out));
        QVERIFY(QFileInfo(path).size() > 0);
    } else {
        QCOMPARE(r.exit, int(ScriptRunner::ScriptError));
        QCOMPARE(r.err.trimmed(), QString("line 3: clip: a GIF plays at most 50 frames per second"));
        // The refusal must come before the output file is created, or an empty one would be left
        // behind.
        QVERIFY(!QFileInfo::exists(path));
    }
}

// Names in a saved board are held to the settings file's own limit, and a label never
// asks for a picture wider than the board: the longest name reads, quickly, and shows.
void TestStory::longNamesAreHeld_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    QTest::newRow("8 MB") << QString(8 << 20, QChar('W')) << QString(2047, QChar('W'));
    QTest::newRow("1 MB of kanji") << QString(1 << 20, QChar(u'名')) << QString(2047, QChar(u'名'));
    QTest::newRow("2048 characters") << QString(2048, QChar('n')) << QString(2047, QChar('n'));
    QTest::newRow("2047 characters") << QString(2047, QChar('n')) << QString(2047, QChar('n'));
    // The emoji takes two UTF-16 units, which makes 2048 in all. A cut at 2047 would keep half of
    // the pair, so the name has to end one unit earlier, at 2046.
    QTest::newRow("a pair across the cut") << QString(2046, QChar('a')) + QStringLiteral("😀") << QString(2046, QChar('a'));
}

void TestStory::longNamesAreHeld()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    const QString text = "# kelvaro story 1\nnosettings\nflags 1 1\nteam my " + story::Quote(name) +
                         "\nmembers my 11 11 " + story::Quote(name) + "\nopen 5\nadvance 500\n# end\n";
    QElapsedTimer clock;
    clock.start();
    story::Story st;
    QString why;
    QVERIFY2(story::Parse(text, st, &why), qPrintable(why));
    QCOMPARE(st.Open.TeamName, kept);
    QCOMPARE(st.Open.Members.value(0), kept);
    // The same through a script's own `team` and `members` lines.
    const RunResult scripted = run("nosettings\nteam my " + story::Quote(name) + "\nmembers my 1 1 " + story::Quote(name) +
                                   "\nopen 5\nadvance 100\ndump\n");
    QVERIFY2(scripted.exit == 0, qPrintable(scripted.err));
    // Every kept name is one character repeated, so the kept name plus that character would be a
    // longer run than the limit allows. Finding it would mean that the script's reader did not cut
    // the name.
    QVERIFY(!scripted.out.contains(kept + kept.left(1)));

    StoryPlayer player(TestFrames());
    QVERIFY2(player.Load(text, &why), qPrintable(why));
    player.AdvanceTo(player.Duration());
    TFrm_Kelvaro& b = player.Board();
    ui::Label* label = nullptr;
    for (TPlayer* p : b.AllPlayerLike())
        if (p->Label_Prayer && p->Label_Prayer->Caption() == kept) label = p->Label_Prayer.get();
    QVERIFY(label);
    QVERIFY2(label->Width <= ui::Label::MaxWidth, qPrintable(QString::number(label->Width)));
    // The label is drawn (at both scales), and quickly: shown, then hidden with V.
    const QImage shown1 = b.Render(1), shown2 = b.Render(2);
    // V is pressed after the first two pictures have been drawn, so the only intended difference
    // between the two pairs is that the labels are hidden.
    b.Input(story::Kind::KeyDown, 'V', 0);
    b.Input(story::Kind::KeyUp, 'V', 0);
    QVERIFY(label->Caption() == kept);
    const QImage hidden1 = b.Render(1), hidden2 = b.Render(2);
    // Only the first 60 pixels of the label are compared, and only as far as they lie on the
    // board, since a label this long may reach past its edge. For the picture at scale 2 the same
    // rectangle is doubled in position and size.
    const QRect r = QRect(label->Left, label->Top, std::min(label->Width, 60), label->Height).intersected(QRect(0, 0, 719, 640));
    QVERIFY(!r.isEmpty());
    QVERIFY(shown1.copy(r) != hidden1.copy(r));
    const QRect r2(r.topLeft() * 2, r.size() * 2);
    QVERIFY(shown2.copy(r2) != hidden2.copy(r2));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

// A saved board read from its file: at most three times its size in memory at the peak.
void TestStory::readingTakesAtMostThreeTimesItsSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.kelvaro");
    {
        // A long session as the board writes one: moves and clicks a frame apart.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen 6\n");
        QByteArray chunk;
        // Each step is 24 bytes and every fiftieth adds a click of 34, so a chunk is 98720 bytes.
        // It takes 255 chunks to reach 24 MB, which makes about 1.06 million inputs over some 4.5
        // hours of board time, well inside the day that a story may last.
        for (int i = 0; i < 4000; ++i)
            chunk += "advance 16\nmove " + QByteArray::number(100 + i % 500) + " " + QByteArray::number(200 + i % 300) +
                     "\n" + (i % 50 == 0 ? "down left 300 300\nup left 300 300\n" : "");
        while (f.size() < (24 << 20)) f.write(chunk);
        f.write("# end\n");
    }
    const qint64 size = QFileInfo(path).size();
    // Created after the writing block has ended and before the story exists, so that the figure
    // covers the reading and parsing and not the making of the file.
    const PeakMemory memory;
    if (!memory.ok()) QSKIP("this system cannot reset the peak memory figure (/proc/self/clear_refs)");
    story::Story st;
    QString error;
    {
        QByteArray bytes;
        QVERIFY2(story::ReadFile(path, bytes, &error), qPrintable(error));
        QVERIFY2(story::Parse(QByteArrayView(bytes), st, &error), qPrintable(error));
    }
    const double peak = memory.Bytes();
    // Makes sure that the inputs were really read in, as a low peak would mean nothing for a story
    // that was cut short.
    QVERIFY(st.Events().size() > 500000);
    const double ratio = peak / double(size);
    qInfo("a %.0f MB board read with a peak of %.0f MB more: %.2f times its size", size / 1048576.0,
          peak / 1048576.0, ratio);
    // The limit covers the file's bytes and the parsed events together, because `bytes` is still
    // held while Parse() runs.
    QVERIFY2(ratio <= 3.0, qPrintable(QString::number(ratio)));
}

// Every row of the input table: the line the writer makes of an input at the edges of
// its arguments, read back to the same input by a saved board and taken by a script;
// one word too many is refused by both with the count the table gives.
void TestStory::everyInputKindRoundTrips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("line"); // as written; empty: the table has a kind no case covers
    struct Case {
        Kind kind;
        int a, b, button;
        const char* line;
    };
    const Case cases[] = {
        {Kind::KeyDown, 65535, 0, 0, "key 65535"},
        {Kind::KeyUp, 0, 0, 0, "keyup 0"},
        {Kind::MouseDown, -1000000, 1000000, 2, "down middle -1000000 1000000"},
        {Kind::MouseMove, -5, 7, 0, "move -5 7"},
        {Kind::MouseUp, 300, 301, 1, "up right 300 301"},
        {Kind::DblDown, 0, -1, 0, "dbldown 0 -1"},
        {Kind::Wheel, 1, 0, 0, "wheel down"},
        {Kind::Picture, 2, 0, 0, "picture 2"},
    };
    // The rows come from the program's own table and not from `cases`. A kind added there without
    // a case here gets an empty `line`, and the test then fails on it, so new kinds cannot go
    // untested.
    for (const story::InputKind& k : story::kInputKinds) {
        const auto c = std::find_if(std::begin(cases), std::end(cases), [&k](const Case& x) { return x.kind == k.kind; });
        if (c == std::end(cases)) QTest::newRow(k.word.data()) << int(k.kind) << 0 << 0 << 0 << QString();
        else QTest::newRow(k.word.data()) << int(c->kind) << c->a << c->b << c->button << QString(c->line);
    }
}

void TestStory::everyInputKindRoundTrips()
{
    QFETCH(int, kind);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, button);
    QFETCH(QString, line);
    QVERIFY2(!line.isEmpty(), "a kind of input without a case here");
    story::Story s;
    s.Open.Mode = gmThreeOnThree;
    // The input is set at 40 ms and the story written up to 100 ms. The writer puts down the time
    // between lines, not the time of each, so the text must read advance 40, the input, advance
    // 60.
    s.Add({40, a, b, Kind(kind), std::uint8_t(button)});
    const QString text = s.Text(100);
    QVERIFY2(text.contains("\nadvance 40\n" + line + "\nadvance 60\n# end\n"), qPrintable(text));
    story::Story back;
    QString error;
    QVERIFY2(story::Parse(text, back, &error), qPrintable(error));
    QCOMPARE(back.Events().size(), size_t(1));
    const story::Event& e = back.Events().front();
    QCOMPARE(int(e.kind), kind);
    QCOMPARE(e.t, std::int64_t(40));
    QCOMPARE(e.a, a);
    QCOMPARE(e.b, b);
    QCOMPARE(int(e.button), button);
    const RunResult played = run(text);
    QVERIFY2(played.exit == 0, qPrintable(played.err));

    const story::InputKind& row = story::InputKindOf(Kind(kind));
    const QString tooMany = QStringLiteral("%1 takes %2 argument(s)").arg(row.word).arg(story::ArgumentCount(row.args));
    const QString longer = QString(text).replace(line + "\n", line + " 1\n");
    QVERIFY(!story::Parse(longer, back, &error));
    QCOMPARE(error, "line 13: " + tooMany);
    const RunResult refused = run("nosettings\nopen 3\n" + line + " 1\n");
    QCOMPARE(refused.exit, int(ScriptRunner::ScriptError));
    QCOMPARE(refused.err, "line 3: " + tooMany + "\n");
}

// The opening lines are read by one parser for saved boards and scripts; each reader
// keeps the words it has always used.
void TestStory::openingLinesKeepEachReadersWords_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("saved");  // a saved board's message, empty: taken
    QTest::addColumn<QString>("script"); // the driver's, empty: taken
    QTest::newRow("flag out of range") << "flags 2 0" << "a flag must be 0..1" << "flags are 0 or 1";
    // Both values are wrong, which shows the order of the checks: the saved board's reader tests
    // the range of the first flag before it reads the second, while the script's reader reads both
    // numbers first and stops at "x".
    QTest::newRow("second flag no number") << "flags 2 x" << "a flag must be 0..1" << "\"x\" is not a number";
    QTest::newRow("mode out of range") << "open 7" << "a board mode must be 0..6"
                                       << "open takes a board mode 0, 1, 2, 3, 5 or 6";
    QTest::newRow("no such mode") << "open 4" << "open takes a board mode 0, 1, 2, 3, 5 or 6"
                                  << "open takes a board mode 0, 1, 2, 3, 5 or 6";
    // One above the largest signed 32-bit number. The saved board's reader refuses it, while the
    // script's takes it without a message.
    QTest::newRow("wide formation") << "system 1 2147483648" << "a formation must be -2147483648..2147483647" << "";
    QTest::newRow("coat") << "coat blue" << "coat is green or white" << "coat is green or white";
    // A saved board allows each of these lines once and checks that before looking at the value. A
    // script may repeat them, so there the second line is refused for its colour.
    QTest::newRow("coat twice, the second wrong") << "coat green\ncoat blue" << "coat is given twice"
                                                  << "coat is green or white";
    QTest::newRow("team twice") << "team my \"A\"\nteam my \"B\"" << "team is given twice" << "";
    QTest::newRow("seed out of range") << "seed 4294967296" << "the seed must be 0..4294967295"
                                       << "the seed must be 0..4294967295";
    QTest::newRow("members count") << "members my x 0" << "\"x\" is not a number" << "\"x\" is not a number";
    QTest::newRow("a count too many") << "coat green white" << "coat takes 1 argument(s)" << "coat takes 1 argument(s)";
}

void TestStory::openingLinesKeepEachReadersWords()
{
    QFETCH(QString, lines);
    QFETCH(QString, saved);
    QFETCH(QString, script);
    // What follows the colon of "line N: ...".
    const auto message = [](const QString& e) { return e.trimmed().section(QStringLiteral(": "), 1); };
    story::Story s;
    QString error;
    // An `open 5` follows every row, even those that test `open` itself. The row's own error has
    // to come first, so the extra line never decides the message.
    const bool read = story::Parse("# kelvaro story 1\nnosettings\n" + lines + "\nopen 5\n# end\n", s, &error);
    QCOMPARE(read, saved.isEmpty());
    if (!read) QCOMPARE(message(error), saved);
    // The script has no `open` line of its own unless the row brings one, so lines that are taken
    // must run to a clean exit without any board.
    const RunResult r = run(lines + "\n");
    QCOMPARE(r.exit, script.isEmpty() ? int(ScriptRunner::Ok) : int(ScriptRunner::ScriptError));
    if (!script.isEmpty()) QCOMPARE(message(r.err), script);
}

QTEST_MAIN(TestStory)
#include "tst_story.moc"
