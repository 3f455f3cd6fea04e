// A board's story: kept while the board runs, written as a script, read back as
// outside input, and played again to the very same board, from the live window,
// from a script and from a saved file alone.
#include "BoardFixture.h"
#include "app/Unit_Main.h"
#include "board/BoardDump.h"
#include "board/BoardWindow.h"
#include "board/ScriptRunner.h"
#include "story/Story.h"
#include "story/StoryFile.h"
#include "story/StoryPlayer.h"
#include "story/StoryText.h"
#include "ui/LiveDriver.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <thread>
#include <unistd.h>

using namespace kel;
using story::Kind;

namespace {

struct RunResult {
    int exit = -1;
    QString out;
    QString err;
};

// The script driver, in this process; its settings file is one that does not exist,
// so a saved board that still read one would fail.
RunResult run(const QString& script)
{
    ScriptRunner runner(QStringLiteral("/nonexistent/Kelvaro.ini"));
    RunResult r;
    QTextStream out(&r.out), err(&r.err);
    r.exit = runner.Run(script, out, err);
    out.flush();
    err.flush();
    return r;
}

QStringList dumps(const QString& out)
{
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return !l.startsWith(QLatin1String("{\"t\"")); });
    return lines;
}

QString readAll(const QString& path)
{
    QFile f(path);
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
    QStringList direct; // dumps of the board driven directly
    QList<qint64> times;

    void open(int mode)
    {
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
        f.main.Rand.Seed = 12345u;
        QStringList mine, theirs;
        for (const QString& n : kHardNames) {
            mine << story::Quote(n);
            theirs << story::Quote(n + "E");
        }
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
        f.advance(ms);
        script += QStringLiteral("advance %1\n").arg(ms);
    }
    void key(int vk)
    {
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
        b().Input(Kind::MouseDown, x, y, 0);
        b().Input(Kind::MouseUp, x, y, 0);
        b().Input(Kind::DblDown, x, y);
        b().Input(Kind::MouseUp, x, y, 0);
        script += QStringLiteral("dblclick %1 %2\n").arg(x).arg(y);
    }
    void wheel(bool upward)
    {
        b().Input(Kind::Wheel, upward ? 0 : 1);
        script += QStringLiteral("wheel %1\n").arg(upward ? "up" : "down");
    }
    // The state at this instant; the player's AdvanceTo plays the inputs of the instant
    // it stops at, so the scene moves on a little before its next input.
    void dump(bool last = false)
    {
        direct << QString::fromUtf8(DumpJson(b(), f.scheduler.Now()));
        times << f.scheduler.Now();
        script += QStringLiteral("dump\n");
        if (!last) advance(7);
    }
    // A drag of a control from its middle by (dx, dy) in a few steps.
    void drag(const ui::Control& c, int dx, int dy)
    {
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
    s.key(37);
    s.advance(200);
    s.keyup(37);
    s.dump();
    s.key('P'); // a pen stroke
    s.down(0, 200, 200);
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
        const ui::ListBox& list = *s.b().Player[3]->List_Player;
        if (list.Visible) {
            s.wheel(false);
            s.dblclick(list.Left + 6, list.Top + 3 + list.ItemHeight() * 2);
        }
        s.key('V');
        s.key('N');
        if (mode == gmTactics2 && s.b().Enemy[2]) s.drag(*s.b().Enemy[2], -30, 20);
    }
    s.advance(500);
    s.dump();
    s.key(13); // back to the start
    s.advance(1234);
    s.dump(true);
}

} // namespace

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
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void hostileCorpusIsRefusedOrPlayed();
    void savedFileWritesAndReads();
    void windowPlaysAFileAndCarriesOn();
    void menuOpensAFileOrSaysWhatIsWrong();
};

void TestStory::quotedNamesComeBackUnitForUnit()
{
    for (const QString& name : kHardNames) {
        const QString quoted = story::Quote(name);
        QVERIFY2(!quoted.contains('\n') && !quoted.contains('\r'), qPrintable(quoted));
        QStringList words;
        QString error;
        QVERIFY2(story::Tokenize("team my " + quoted + " ", words, &error), qPrintable(error));
        QCOMPARE(words.size(), 3);
        QCOMPARE(words.at(2), name);
        // Written out as UTF-8 and read back, too.
        QCOMPARE(QString::fromUtf8(quoted.toUtf8()), quoted);
    }
}

void TestStory::scriptStoryAndPlaybackAgree_data()
{
    QTest::addColumn<int>("mode");
    for (int m : {0, 1, 2, 3, 5, 6}) QTest::newRow(qPrintable(QString("mode %1").arg(m))) << m;
}

void TestStory::scriptStoryAndPlaybackAgree()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    Session s;
    playScene(s, mode);
    const QString path = dir.filePath("scene.kelvaro");
    const RunResult scripted = run(s.script + "story " + path + "\n");
    QVERIFY2(scripted.exit == 0, qPrintable(scripted.err));
    QCOMPARE(dumps(scripted.out), s.direct);

    // The saved board alone, played by the driver to its end...
    const QString saved = readAll(path);
    QVERIFY(saved.startsWith("# kelvaro story 1"));
    if (mode == gmTactics1 || mode == gmTactics2) {
        // The name chooser was used: the label double click and the list's one.
        QCOMPARE(saved.count("\ndbldown "), 2);
        QVERIFY(saved.contains(QStringLiteral("\"佐藤\\n太郎\"")));
    }
    const RunResult alone = run(saved + "dump\n");
    QVERIFY2(alone.exit == 0, qPrintable(alone.err));
    QCOMPARE(dumps(alone.out), QStringList{s.direct.last()});

    // ...and by the headless player, stopping at every point in between.
    StoryPlayer player;
    QString error;
    QVERIFY2(player.Load(saved, &error), qPrintable(error));
    QCOMPARE(player.Duration(), s.times.last());
    for (int i = 0; i < s.times.size(); ++i) {
        player.AdvanceTo(s.times.at(i));
        QCOMPARE(QString::fromUtf8(DumpJson(player.Board(), player.Time())), s.direct.at(i));
    }
}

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
    StoryPlayer player;
    QVERIFY(player.Load(saved, nullptr));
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
    QFile::remove(picture);
    const QString saved = readAll(path);
    QVERIFY2(saved.contains("\npicture 1\n"), qPrintable(saved));
    const RunResult played = run(saved + "dump\n");
    QCOMPARE(played.exit, 0);
    QVERIFY(dumps(played.out).value(0).contains("\"Tag\":1"));
    QVERIFY2(!QFile::exists(picture), "playing a story writes no picture");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.kelvaro"});
}

void TestStory::liveWindowPlaysBackExactly()
{
    MainState main;
    RecordingReporter reporter;
    main.Report = &reporter;
    main.Anim = ProgramFrameStore();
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
        for (int y = c.Top; y < c.Top + c.Height; ++y)
            for (int x = c.Left; x < c.Left + c.Width; ++x)
                if (b.Surface.ControlAt(x, y) == &c) return QPoint(x, y);
        return QPoint(-1, -1);
    };
    auto wheel = [&w](QPoint at, int dy) {
        QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(&w, &e);
    };
    // A new name from the chooser (once the names have followed their players)
    QTest::qWait(300);
    // (of a player whose name is in the window now)
    TPlayer* named = nullptr;
    QPoint onLabel;
    for (int i = 1; i <= 10 && !named; ++i) {
        onLabel = hit(*b.Player[size_t(i)]->Label_Prayer);
        if (QRect(10, 10, w.width() - 120, w.height() - 120).contains(onLabel)) named = b.Player[size_t(i)];
    }
    QVERIFY2(named, "a name label can be clicked");
    const ui::Label& label = *named->Label_Prayer;
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, onLabel);
    QTest::qWait(200);
    const ui::ListBox& list = *named->List_Player;
    QVERIFY2(list.Visible, "the name chooser opened");
    wheel(QPoint(list.Left + 5, list.Top + 5), -120);
    const QString before = label.Caption();
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier,
                       QPoint(list.Left + 6, list.Top + 3 + list.ItemHeight() * 3));
    QTest::qWait(100);
    QVERIFY2(label.Caption() != before, "a new name was chosen");
    // Select and run a player, kick, pass.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, centre(*b.Player[4]));
    QTest::qWait(150);
    QTest::mouseClick(&w, Qt::RightButton, Qt::NoModifier, QPoint(500, 250));
    QTest::qWait(400);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(300);
    // Drag another player.
    const QPoint from = centre(*b.Player[6]);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 5; ++i) {
        QTest::qWait(20);
        QTest::mouseMove(&w, from + QPoint(8 * i, -5 * i));
    }
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, -25));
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
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(150, 420));
    for (int i = 1; i <= 8; ++i) {
        QTest::qWait(16);
        QTest::mouseMove(&w, QPoint(150 + 10 * i, 420 - 4 * i));
    }
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(230, 388));
    QTest::keyClick(&w, Qt::Key_P);
    QTest::keyClick(&w, Qt::Key_5);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(700);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::qWait(400);

    // The board and its story at one and the same moment.
    driver.Sync();
    const QString live = QString::fromUtf8(DumpJson(b, b.StoryTime()));
    const QString saved = b.StoryText();
    w.close();
    QVERIFY(b.StoryTime() > 2500);
    QVERIFY2(saved.count("\nmove ") >= 10, qPrintable(saved));
    QVERIFY(saved.contains("\ndbldown "));
    QVERIFY(saved.contains("\nwheel down\n"));
    const RunResult played = run(saved + "dump\n");
    QVERIFY2(played.exit == 0, qPrintable(played.err));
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
        if (fired.size() == 5 && !stalled) {
            stalled = true;
            ::usleep(600 * 1000); // the program hangs for a while
        }
    };
    QElapsedTimer real;
    real.start();
    QTest::qWait(1200);
    QVERIFY(fired.size() > 10);
    // Every tick at its due time, none made up in a burst and none lost...
    for (size_t i = 1; i < fired.size(); ++i) QCOMPARE(fired[i] - fired[i - 1], std::int64_t(20));
    // ...and the hang is a pause of the virtual clock.
    QVERIFY2(driver.Target() < real.elapsed() - 300, qPrintable(QString::number(driver.Target())));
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
}

void TestStory::hostileFilesAreRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    story::Story s;
    QString why;
    QVERIFY(!story::Parse(text, s, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why));
    StoryPlayer player;
    QVERIFY(!player.Load(text, &why));
}

void TestStory::hostileCorpusIsRefusedOrPlayed()
{
    const QDir dir(QStringLiteral(KELVARO_TEST_DATA "/hostile-story"));
    const QStringList files = dir.entryList(QDir::Files);
    QVERIFY(files.size() >= 5);
    for (const QString& name : files) {
        QString text, why;
        const bool read = story::ReadFile(dir.filePath(name), text, &why);
        StoryPlayer player;
        if (!read || !player.Load(text, &why)) {
            QVERIFY2(why.contains(QRegularExpression("line \\d+: |Cannot open")), qPrintable(name + ": " + why));
            continue;
        }
        QElapsedTimer t;
        t.start();
        player.AdvanceTo(player.Duration());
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
    bad.write("# kelvaro story 1\n\xff\xfe\n");
    bad.close();
    QVERIFY(!story::ReadFile(bad.fileName(), text, &error));
    QVERIFY(error.contains("not UTF-8"));
    if (::geteuid() != 0) {
        // A folder that forbids new files: the file is rewritten in place.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY2(story::WriteFile(path, "in place\n", &error), qPrintable(error));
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
    const std::int64_t end = loaded->End;

    MainState main;
    RecordingReporter reporter;
    main.Report = &reporter;
    main.Anim = ProgramFrameStore();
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
    QVERIFY2(at >= 300 && at < end, qPrintable(QString::number(at)));
    // F4: the end at once; the board stands there, still playing, until F9 carries on live.
    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY(w.Playing());
    QCOMPARE(w.Board().StoryTime(), end);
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
    const QString played = text.left(text.lastIndexOf("advance"));
    QVERIFY2(more.startsWith(played), qPrintable(more.left(300)));
    // Played by the script driver itself, from the file.
    const QString file = dir.filePath("more.kelvaro");
    QVERIFY(story::WriteFile(file, (more + "dump\n").toUtf8(), &error));
    QProcess driverRun;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    driverRun.setProcessEnvironment(env);
    driverRun.start(QCoreApplication::applicationDirPath() + "/../kelvaro-script", {file});
    QVERIFY(driverRun.waitForFinished(120000));
    QCOMPARE(driverRun.exitCode(), 0);
    QCOMPARE(dumps(QString::fromUtf8(driverRun.readAllStandardOutput())).value(0), liveDump);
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
    TFrm_Main menu(state, clock, driver);
    menu.show();

    // What is on screen once the file has been opened, then closed.
    struct Seen {
        QString message;
        bool board = false;
        bool playing = false;
        QString team;
    } seen;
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
    QCOMPARE(state.MemberNames.Stored(), QStringList{"Zed"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"bad.kelvaro", "good.kelvaro"}));
    QVERIFY(reporter.messages.isEmpty());
}

QTEST_MAIN(TestStory)
#include "tst_story.moc"
