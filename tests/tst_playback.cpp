// Reviewing a story like a video: one player moves it to any moment, at any speed,
// paused and resumed, looping; the window's playback is for watching, carries on
// live on purpose, and its pen over a paused moment stays out of the story.
#include "BoardFixture.h"
#include "WindowFixture.h"
#include "ScriptRun.h"
#include "driver/BoardDump.h"
#include "window/BoardView.h"
#include "window/BoardToolbar.h"
#include "window/BoardWindow.h"
#include "window/TimelineBar.h"
#include "driver/ScriptRunner.h"
#include "board/Unit_PictureSave.h"
#include "replay/Playback.h"
#include "replay/Transport.h"
#include "story/Story.h"
#include "replay/StoryPlayer.h"
#include "ui/LiveDriver.h"
#include "video/VideoMaker.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <random>

using namespace kel;

namespace {

// Six seconds of "3 : 3": clicks, a run, a kick, a zoom, a pen stroke and two restarts.
const char kScene[] = "nosettings\nseed 777\nteam my \"Reds\"\nopen 3\n"
                      "advance 300\ndown left 400 300\nup left 400 300\nadvance 500\n"
                      "down right 300 250\nup right 300 250\nadvance 700\nkey 32\nadvance 400\n"
                      "wheel up\nadvance 100\nkey 13\nadvance 600\ndown left 350 200\nup left 350 200\n"
                      "advance 800\nkey 80\ndown left 200 400\nmove 220 410\nadvance 20\nmove 260 430\n"
                      "up left 260 430\nkey 80\nadvance 300\nkey 13\nadvance 900\n"
                      "down right 500 350\nup right 500 350\nadvance 1200\n";

QString runScript(const QString& script)
{
    const ScriptRun r = RunScript(script);
    if (r.exit != ScriptRunner::Ok) qWarning() << "script failed:" << r.err;
    return r.out;
}

// The scene as a saved board, made by the script driver.
const story::Story& scene(QString* text = nullptr)
{
    static story::Story parsed;
    static QString saved;
    if (saved.isEmpty()) {
        QTemporaryDir dir;
        const QString path = dir.filePath("scene.kelvaro");
        runScript(QString(kScene) + "story " + path + "\n");
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) saved = QString::fromUtf8(f.readAll());
        QString error;
        if (!story::Parse(saved, parsed, &error)) qWarning() << error;
    }
    if (text) *text = saved;
    return parsed;
}

// The story up to `t` (inputs at `t` included), as the script driver would have written it then.
story::Story cut(const story::Story& s, std::int64_t t)
{
    story::Story c;
    c.Open = s.Open;
    for (const story::Event& e : s.Events())
        if (e.t <= t) c.Add(e);
    c.End = t;
    return c;
}

// What the script driver shows at story time `t`: its dump and its picture.
struct Seen {
    QString dump;
    QImage picture;
};
Seen driverAt(const story::Story& s, std::int64_t t)
{
    QTemporaryDir dir;
    const QString shot = dir.filePath("at.bmp");
    const QString out = runScript(cut(s, t).Text(t) + "dump\nsavepicture bmp " + shot + "\n");
    Seen seen;
    for (const QString& line : out.split('\n'))
        if (line.startsWith(QLatin1String("{\"t\""))) seen.dump = line;
    seen.picture = QImage(shot).convertToFormat(QImage::Format_RGB32);
    return seen;
}

Seen boardAt(const TFrm_Kelvaro& b)
{
    return {QString::fromUtf8(DumpJson(b, b.StoryTime())), b.GrabClient().convertToFormat(QImage::Format_RGB32)};
}

// A window playing the scene on a live clock.
struct Watching : BoardWindowFixture {
    explicit Watching(const story::Story& played = scene()) : BoardWindowFixture(0)
    {
        play(played).show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    TFrm_Kelvaro& b() { return board(); }
};

// The transport alone, no window: a board playing `played` on a live clock, or live
// (with no story) when `played` is null.
struct Transporting {
    MainState main;
    RecordingReporter reporter;
    ui::Scheduler clock;
    ui::LiveDriver driver{clock};
    std::unique_ptr<TFrm_Kelvaro> board;
    std::unique_ptr<replay::Transport> t;

    explicit Transporting(const story::Story* played = &scene(), int liveMode = gmThreeOnThree)
    {
        PrepareMain(main, reporter, 0);
        if (played) played->Open.ApplyTo(main);
        else main.GameMode = liveMode;
        board = std::make_unique<TFrm_Kelvaro>(main, clock);
        t = std::make_unique<replay::Transport>(*board, driver);
        if (played) t->Play(std::make_unique<story::Story>(*played));
        driver.Sync();
        if (!t->Start()) board->FormShow();
    }
    ~Transporting()
    {
        t.reset();
        board->FormClose();
    }
    TFrm_Kelvaro& b() { return *board; }
    std::int64_t now()
    {
        driver.Sync();
        return b().StoryTime();
    }
    // The coach's input to the live board, as the window gives it.
    void input(story::Kind kind, int a = 0, int b = 0, int button = 0)
    {
        driver.Handle([&] { board->Input(kind, a, b, button); });
    }
    void key(int code)
    {
        input(story::Kind::KeyDown, code);
        input(story::Kind::KeyUp, code);
    }
};

// Answers the modal dialogs as a coach would: a file dialog with `path`, any other
// with `other`.
struct Answering {
    QTimer timer;
    bool fileAnswered = false;
    Answering(const QString& path, std::function<void(QWidget*)> other)
    {
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [this, path, other] {
            QWidget* top = QApplication::activeModalWidget();
            if (auto* files = qobject_cast<QFileDialog*>(top)) {
                if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
                QMetaObject::invokeMethod(files, "accept");
                fileAnswered = true;
            } else if (top && other) {
                other(top);
            }
        });
        timer.start();
    }
};

} // namespace

class TestPlayback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void seekAnywhereIsTheStraightRun();
    void loopPlaysItsStretchTheSameEachTime();
    void everySpeedPausedAndSeekedIsExact_data();
    void everySpeedPausedAndSeekedIsExact();
    void carryingOnIsTheStoryCutThere_data();
    void carryingOnIsTheStoryCutThere();
    void inputOnAPlayingBoardChangesNothing();
    void penOverAPauseStaysOffTheStory();
    void timelineLiesUnderTheBoard();
    void timelineShowsEachChange();
    void longSeekAnswersAndCancels();
    void livePauseFreezesTheClockNotTheBoard();
    void replayOfALiveBoardPlaysItsStory();
    void loopSwitchAndMarks_data();
    void loopSwitchAndMarks();
    void loopWrapsAtTheMarks();
    void endHoldsUntilGoingOn();
    void endGoesToTheEndNeverBack_data();
    void endGoesToTheEndNeverBack();
    void seekCancelledStopsAtAMomentOfTheStory();
    void videoOfAPlayingStoryIsTheWholeFileOrTheMarkedStretch_data();
    void videoOfAPlayingStoryIsTheWholeFileOrTheMarkedStretch();
};

void TestPlayback::initTestCase()
{
    QCOMPARE(scene().End, std::int64_t(5820));
}

void TestPlayback::seekAnywhereIsTheStraightRun()
{
    QString text;
    const story::Story& s = scene(&text);
    StoryPlayer player(TestFrames());
    QString error;
    QVERIFY2(player.Load(text, &error), qPrintable(error));
    story::Playback& p = player.Playing();
    QCOMPARE(p.Ticks(), (std::vector<std::int64_t>{2000, 3720}));
    // The ends, the middle, back from the end to a second before it, then random moments both ways.
    std::vector<std::int64_t> at{0, s.End / 2, s.End, s.End - 1000, 2000, 1999};
    std::mt19937 random(23);
    for (int i = 0; i < 6; ++i) at.push_back(std::int64_t(random() % std::uint32_t(s.End + 1)));
    for (std::int64_t t : at) {
        QVERIFY(p.Seek(t));
        QCOMPARE(p.Position(), t);
        const Seen expected = driverAt(s, t), got = boardAt(player.Board());
        QVERIFY(!expected.dump.isEmpty());
        QVERIFY2(got.dump == expected.dump, qPrintable(QString("at %1:\n%2\n%3").arg(t).arg(got.dump, expected.dump)));
        QVERIFY2(got.picture == expected.picture, qPrintable(QString("picture at %1").arg(t)));
    }
    // A seek told to stop half way leaves the board where it got to, a moment of the story.
    QVERIFY(p.Seek(0));
    p.ReportEveryMs = 0;
    std::int64_t lastDone = -1;
    bool steady = true;
    QVERIFY(!p.Seek(s.End, [&](std::int64_t done, std::int64_t total) {
        steady = steady && total == s.End && done >= lastDone;
        lastDone = done;
        return done < total / 2;
    }));
    QVERIFY(steady);
    QVERIFY(p.Position() >= s.End / 2 && p.Position() < s.End);
    QCOMPARE(boardAt(player.Board()).dump, driverAt(s, p.Position()).dump);
}

void TestPlayback::loopPlaysItsStretchTheSameEachTime()
{
    QString text;
    scene(&text);
    StoryPlayer player(TestFrames());
    QVERIFY(player.Load(text, nullptr));
    story::Playback& p = player.Playing();
    const auto ticks = p.Ticks();
    // One repetition of the drill: between the ticks around a moment, or to the story's ends.
    QCOMPARE(p.DrillAround(ticks.at(0) + 10), std::make_pair(ticks.at(0), ticks.at(1)));
    QCOMPARE(p.DrillAround(ticks.at(0)), std::make_pair(ticks.at(0), ticks.at(1)));
    QCOMPARE(p.DrillAround(5), std::make_pair(std::int64_t(0), ticks.at(0)));
    QCOMPARE(p.DrillAround(p.Length()), std::make_pair(ticks.at(1), p.Length()));
    p.SetLoop(ticks.at(1), ticks.at(0)); // either way round
    QCOMPARE(p.LoopFrom(), ticks.at(0));
    QCOMPARE(p.LoopTo(), ticks.at(1));
    QVERIFY(!p.WrapLoop()); // not at the loop's end yet
    p.Seek(p.LoopFrom());
    QStringList first, second;
    for (int round = 0; round < 2; ++round) {
        QStringList& seen = round ? second : first;
        for (std::int64_t t = p.LoopFrom(); t < p.LoopTo(); t += 290) {
            p.AdvanceTo(t);
            seen << QString::fromUtf8(DumpJson(player.Board(), player.Board().StoryTime()));
        }
        p.AdvanceTo(p.LoopTo());
        QVERIFY(p.WrapLoop());
        QCOMPARE(p.Position(), p.LoopFrom());
    }
    QVERIFY(first.size() > 5);
    QCOMPARE(second, first);
    p.SetLoop(0, 0);
    QVERIFY(!p.Looping());
}

void TestPlayback::everySpeedPausedAndSeekedIsExact_data()
{
    QTest::addColumn<int>("steps"); // F12 presses (negative: F10)
    QTest::addColumn<int>("quarters");
    QTest::newRow("quarter") << -2 << 1;
    QTest::newRow("half") << -1 << 2;
    QTest::newRow("real time") << 0 << 4;
    QTest::newRow("double") << 1 << 8;
    QTest::newRow("four times") << 2 << 16;
}

void TestPlayback::everySpeedPausedAndSeekedIsExact()
{
    QFETCH(int, steps);
    QFETCH(int, quarters);
    Transporting v;
    const story::Story& s = scene();
    for (int i = 0; i < std::abs(steps); ++i) v.t->ChangeSpeed(steps > 0 ? 1 : -1);
    QCOMPARE(v.t->SpeedQuarters(), quarters);
    QCOMPARE(v.driver.Quarters(), quarters);
    QCOMPARE(v.t->Look().quarters, quarters);

    // Speed maps real time to virtual time: half a second of watching moves the story by about that much.
    const std::int64_t before = v.now();
    QElapsedTimer real;
    real.start();
    QTest::qWait(500);
    const std::int64_t moved = v.now() - before, waited = real.elapsed();
    QVERIFY2(moved <= waited * quarters / 4 + 20 && moved >= waited * quarters / 4 / 4,
             qPrintable(QString("moved %1 ms in %2 ms at %3 quarters").arg(moved).arg(waited).arg(quarters)));

    // Paused, resumed and seeked at random real moments: every stop is the driver's board at that time.
    std::mt19937 random{std::uint32_t(quarters)};
    for (int round = 0; round < 5; ++round) {
        QTest::qWait(int(30 + random() % 170));
        switch (random() % 3) {
        case 0: v.t->TogglePause(); break;
        case 1: QVERIFY(v.t->SeekTo(std::int64_t(random() % std::uint32_t(s.End)))); break;
        default: break;
        }
        const std::int64_t t = v.now();
        const Seen expected = driverAt(s, t), got = boardAt(v.b());
        QVERIFY2(got.dump == expected.dump, qPrintable(QString("round %1 at %2").arg(round).arg(t)));
        QVERIFY2(got.picture == expected.picture, qPrintable(QString("picture, round %1 at %2").arg(round).arg(t)));
    }
    // Held still, the clock stands; at the end, the board stands there, still playing.
    if (!v.t->HeldStill()) v.t->TogglePause();
    const std::int64_t held = v.now();
    QTest::qWait(150);
    QCOMPARE(v.now(), held);
    v.t->JumpToEnd();
    QVERIFY(v.t->Playing());
    QCOMPARE(v.now(), s.End);
    QCOMPARE(boardAt(v.b()).dump, driverAt(s, s.End).dump);
    v.t->SeekTo(0);
    QCOMPARE(v.now(), std::int64_t(0));
}

void TestPlayback::carryingOnIsTheStoryCutThere_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("playing") << false;
    QTest::newRow("paused") << true;
}

void TestPlayback::carryingOnIsTheStoryCutThere()
{
    QFETCH(bool, paused);
    Transporting v;
    const story::Story& s = scene();
    QVERIFY(v.t->SeekTo(2500));
    QTest::qWait(300);
    if (paused) v.t->TogglePause();
    v.t->CarryOn();
    QVERIFY(!v.t->Playing());
    QCOMPARE(v.t->HeldStill(), paused);
    const std::int64_t t = v.b().StoryTime();
    QVERIFY(t > 2500 && t < s.End);
    // The board's story is the played one cut at that moment, and the board is the driver's there.
    QCOMPARE(v.b().StoryText(), cut(s, t).Text(t));
    const Seen expected = driverAt(s, t);
    QCOMPARE(boardAt(v.b()).dump, expected.dump);
    QVERIFY(boardAt(v.b()).picture == expected.picture);
    // It is live: a key goes into its story, and the clock goes on (after F8 if paused).
    if (paused) {
        QTest::qWait(100);
        QCOMPARE(v.now(), t);
        v.t->TogglePause();
    }
    v.key(vk::Space);
    QVERIFY(v.b().Story.Events().size() == cut(s, t).Events().size() + 2);
    QTest::qWait(100);
    QVERIFY(v.now() > t);
}

void TestPlayback::inputOnAPlayingBoardChangesNothing()
{
    Watching v;
    const story::Story& s = scene();
    // Held at a moment: nothing a coach does to the board changes it or its story.
    QVERIFY(v.window->SeekTo(1500));
    QTest::keyClick(v.window.get(), Qt::Key_F8);
    const Seen before = boardAt(v.b());
    const std::size_t kept = v.b().Story.Events().size();
    const QPoint pitch = v.window->View().ToWindow().map(QPoint(360, 250));
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Plus, Qt::Key_C, Qt::Key_V, Qt::Key_1})
        QTest::keyClick(v.window.get(), k);
    QTest::mouseClick(v.window.get(), Qt::LeftButton, {}, pitch);
    QTest::mouseClick(v.window.get(), Qt::RightButton, {}, pitch);
    QTest::mouseDClick(v.window.get(), Qt::LeftButton, {}, pitch);
    QWheelEvent wheel(pitch, v.window->mapToGlobal(pitch), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.window.get(), &wheel);
    QVERIFY(v.window->Playing());
    QCOMPARE(v.b().Story.Events().size(), kept);
    const Seen after = boardAt(v.b());
    QCOMPARE(after.dump, before.dump);
    QVERIFY(after.picture == before.picture);
    // The playing mark says so for a moment.
    QVERIFY(!v.window->Timeline().note.isEmpty());
    // Going on after clicks and keys while playing: the end is the story's own.
    QTest::keyClick(v.window.get(), Qt::Key_F8);
    QTest::keyClick(v.window.get(), Qt::Key_Space);
    QTest::mouseClick(v.window.get(), Qt::LeftButton, {}, pitch);
    QTest::keyClick(v.window.get(), Qt::Key_F4);
    QCOMPARE(v.now(), s.End);
    QCOMPARE(boardAt(v.b()).dump, driverAt(s, s.End).dump);
}

void TestPlayback::timelineLiesUnderTheBoard()
{
    Watching v;
    // The board keeps the place and size it has live, 1:1 at the window's opening size,
    // below the toolbar; the bar lies under it, never over the pitch.
    const int top = v.window->Toolbar()->Chrome();
    QCOMPARE(v.window->View().Scale(), 1.0);
    QCOMPARE(v.window->View().BoardArea(), QRectF(0, top, TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight));
    const QRect bar = TimelineRect(v.window->rect());
    QVERIFY(!v.window->View().BoardArea().toAlignedRect().intersects(bar));
    QVERIFY(v.window->SeekTo(1500));
    QTest::keyClick(v.window.get(), Qt::Key_F8);
    QTest::keyClick(v.window.get(), Qt::Key_P);
    QVERIFY(v.window->Tele().On);
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(v.window.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(v.window.get(), (from + to) / 2);
        QTest::mouseMove(v.window.get(), to);
        QTest::mouseRelease(v.window.get(), Qt::LeftButton, {}, to);
    };
    // On the bar the pen does not draw: the track seeks, its label does nothing.
    const std::int64_t length = v.window->Player()->Length();
    const int x = TimelineKnobX(v.window->rect(), 3000, length);
    QTest::mouseClick(v.window.get(), Qt::LeftButton, {}, QPoint(x, bar.center().y()));
    const std::int64_t sought = TimelineTimeAt(v.window->rect(), x, length);
    QCOMPARE(v.now(), sought);
    const QRect label = TimelineLabelRect(v.window->rect());
    QVERIFY(label.width() >= 60);
    drag(QPoint(label.left() + 5, bar.center().y()), QPoint(label.left() + 55, bar.center().y()));
    QVERIFY(v.window->Tele().Empty());
    QCOMPARE(v.now(), sought);
    // Just above it the pen draws on the board.
    drag(QPoint(x, bar.top() - 30), QPoint(x + 60, bar.top() - 60));
    QCOMPARE(v.window->Tele().Strokes().size(), std::size_t(1));
    QCOMPARE(v.now(), sought);
}

void TestPlayback::timelineShowsEachChange()
{
    // The bar is kept as pictures: each change shows, and coming back shows the same.
    Watching v;
    QVERIFY(v.window->SeekTo(1500));
    QTest::keyClick(v.window.get(), Qt::Key_F8);
    const QRect bar = TimelineRect(v.window->rect());
    const auto shot = [&] { return v.window->grab(bar).toImage(); };
    const QImage first = shot();
    const struct {
        const char* what;
        std::function<void()> change, back;
    } changes[] = {
        {"speed", [&] { v.window->ChangeSpeed(1); }, [&] { v.window->ChangeSpeed(-1); }},
        {"position", [&] { QVERIFY(v.window->SeekTo(2600)); }, [&] { QVERIFY(v.window->SeekTo(1500)); }},
        {"a second on", [&] { QVERIFY(v.window->SeekTo(2100)); }, [&] { QVERIFY(v.window->SeekTo(1500)); }},
        {"loop", [&] { v.window->SetLoop(LoopKind::Whole); }, [&] { v.window->SetLoop(LoopKind::Off); }},
        {"pause", [&] { QTest::keyClick(v.window.get(), Qt::Key_F8); QTest::keyClick(v.window.get(), Qt::Key_F8); }, [] {}},
    };
    for (const auto& c : changes) {
        c.change();
        if (std::string_view(c.what) != "pause") QVERIFY2(shot() != first, c.what);
        c.back();
        QVERIFY2(shot() == first, c.what);
    }
    v.window->SetMark(true, 500);
    QVERIFY(shot() != first);
}

void TestPlayback::penOverAPauseStaysOffTheStory()
{
    Watching v;
    QVERIFY(v.window->SeekTo(3000));
    QTest::keyClick(v.window.get(), Qt::Key_F8);
    const Seen before = boardAt(v.b());
    const QString storyBefore = v.b().StoryText();
    const QImage windowBefore = v.window->grab().toImage();
    // P, F6 (the pen starts freehand, as the live one), then an arrow dragged over the
    // frozen moment.
    QTest::keyClick(v.window.get(), Qt::Key_P);
    QVERIFY(v.window->Tele().On);
    QTest::keyClick(v.window.get(), Qt::Key_F6);
    const auto at = [&](int x, int y) { return v.window->View().ToWindow().map(QPoint(x, y)); };
    QTest::mousePress(v.window.get(), Qt::LeftButton, {}, at(200, 300));
    QTest::mouseMove(v.window.get(), at(260, 280));
    QTest::mouseMove(v.window.get(), at(330, 250));
    QTest::mouseRelease(v.window.get(), Qt::LeftButton, {}, at(330, 250));
    QCOMPARE(v.window->Tele().Strokes().size(), std::size_t(1));
    QCOMPARE(v.window->Tele().Strokes().front().Kind, PenKind::Arrow);
    // On the window, not on the board, not in its story.
    QVERIFY(v.window->grab().toImage() != windowBefore);
    const Seen after = boardAt(v.b());
    QCOMPARE(after.dump, before.dump);
    QVERIFY(after.picture == before.picture);
    QCOMPARE(v.b().StoryText(), storyBefore);
    // A picture with the strokes differs from the board's exactly where they are drawn.
    const QImage marked = v.window->Tele().Over(v.b().GrabClient());
    QVERIFY(marked != after.picture);
    QVERIFY(marked.pixel(265, 275) != after.picture.pixel(265, 275));
    QCOMPARE(marked.pixel(600, 600), after.picture.pixel(600, 600));
    // S saves that picture, and the board's story stays as it was (no picture line).
    QTemporaryDir dir;
    const QString shot = dir.filePath("paused.bmp");
    {
        Answering answer(shot, [](QWidget* top) {
            if (auto* chooser = qobject_cast<TFrm_PictureSave*>(top)) chooser->Btn_BMP->click();
        });
        QTest::keyClick(v.window.get(), Qt::Key_S);
        QVERIFY(answer.fileAnswered);
    }
    QCOMPARE(QImage(shot).convertToFormat(QImage::Format_RGB32), marked.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(v.b().StoryText(), storyBefore);
    // Backspace takes it back; a new one goes when playing goes on.
    QTest::keyClick(v.window.get(), Qt::Key_Backspace);
    QVERIFY(v.window->Tele().Empty());
    QTest::mousePress(v.window.get(), Qt::LeftButton, {}, at(200, 300));
    QTest::mouseRelease(v.window.get(), Qt::LeftButton, {}, at(300, 300));
    QVERIFY(!v.window->Tele().Empty());
    QTest::keyClick(v.window.get(), Qt::Key_F8);
    QVERIFY(v.window->Tele().Empty());
    // ...or when the playback moves; and carrying on, the story holds none of it.
    QTest::keyClick(v.window.get(), Qt::Key_F8);
    QTest::mousePress(v.window.get(), Qt::LeftButton, {}, at(200, 300));
    QTest::mouseRelease(v.window.get(), Qt::LeftButton, {}, at(300, 320));
    QVERIFY(!v.window->Tele().Empty());
    QVERIFY(v.window->SeekTo(3100));
    QVERIFY(v.window->Tele().Empty());
    QTest::mousePress(v.window.get(), Qt::LeftButton, {}, at(200, 300));
    QTest::mouseRelease(v.window.get(), Qt::LeftButton, {}, at(300, 320));
    QTest::keyClick(v.window.get(), Qt::Key_F9);
    QVERIFY(v.window->Tele().Empty());
    QCOMPARE(v.b().StoryText(), cut(scene(), 3100).Text(3100));
}

void TestPlayback::longSeekAnswersAndCancels()
{
    // Twelve hours of "3 : 3", a restart and a kick every ten seconds.
    QString text = QStringLiteral("# kelvaro story 1\nnosettings\nseed 5\nopen 3\n");
    for (int i = 0; i < 12 * 360; ++i) text += QLatin1String(i % 2 ? "key 32\nadvance 10000\n" : "key 13\nadvance 10000\n");
    text += QLatin1String("# end\n");
    story::Story s;
    QString error;
    QVERIFY2(story::Parse(text, s, &error), qPrintable(error));
    std::unique_ptr<Watching> watching;
    // The window answers all along: a timer of 20 ms never waits half a second.
    QElapsedTimer gap;
    qint64 worst = 0;
    QTimer tick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, [&] { worst = std::max(worst, gap.restart()); });
    // The progress shows on a long way, and its Cancel stops there.
    bool shown = false, cancelling = true;
    QTimer press;
    press.setInterval(50);
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* progress = watching->window->findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible()) return;
        shown = true;
        if (cancelling) progress->cancel();
    });
    QElapsedTimer took;
    // The whole way first: long enough that a Cancel can come in the middle of it.
    for (bool cancel : {false, true}) {
        // A board of its own each time: a way once played is kept, and quick after.
        watching = std::make_unique<Watching>(s);
        Watching& v = *watching;
        QTest::keyClick(v.window.get(), Qt::Key_F8);
        cancelling = cancel;
        shown = false;
        QVERIFY(v.window->SeekTo(0));
        tick.start();
        press.start();
        gap.start();
        worst = 0;
        took.start();
        const bool done = v.window->SeekTo(s.End);
        const qint64 wall = took.elapsed();
        tick.stop();
        press.stop();
        QVERIFY2(worst < 500, qPrintable(QString("the window waited %1 ms").arg(worst)));
        if (cancel) {
            QVERIFY(shown);
            QVERIFY(!done);
            QVERIFY(v.now() > 0 && v.now() < s.End);
        } else {
            QVERIFY2(wall > 600, qPrintable(QString("the way took only %1 ms: too short to cancel").arg(wall)));
            QVERIFY(done);
            QVERIFY(shown);
            QCOMPARE(v.now(), s.End);
        }
        QVERIFY(!v.window->findChild<QProgressDialog*>());
    }
}

void TestPlayback::livePauseFreezesTheClockNotTheBoard()
{
    Transporting live(nullptr);
    replay::Transport& w = *live.t;
    TFrm_Kelvaro& board = live.b();
    // A click on the pitch: the ball's target for the lob.
    live.input(story::Kind::MouseDown, 420, 200, 0);
    live.input(story::Kind::MouseUp, 420, 200, 0);
    w.TogglePause();
    QVERIFY(w.HeldStill());
    const std::int64_t t = live.now();
    const QPoint ball(board.Ball->Left, board.Ball->Top);
    // The lob is taken at the frozen instant but the ball flies only when the clock goes on.
    live.key(vk::Space);
    QTest::qWait(200);
    QCOMPARE(live.now(), t);
    QCOMPARE(board.Story.Events().back().t, t);
    QCOMPARE(QPoint(board.Ball->Left, board.Ball->Top), ball);
    w.TogglePause();
    QVERIFY(!w.HeldStill());
    QTest::qWait(300);
    QVERIFY(live.now() > t + 150);
    QVERIFY(QPoint(board.Ball->Left, board.Ball->Top) != ball);
    // The same inputs at the same virtual times, straight through: the same board.
    const std::int64_t now = live.now();
    const QString out = runScript(board.StoryText() + "dump\n");
    QVERIFY(out.contains(QString::fromUtf8(DumpJson(board, now))));
}

void TestPlayback::replayOfALiveBoardPlaysItsStory()
{
    Transporting live(nullptr);
    replay::Transport& w = *live.t;
    TFrm_Kelvaro& board = live.b();
    ui::LiveDriver& driver = live.driver;
    QTest::qWait(200);
    live.key(vk::Space);
    QTest::qWait(300);
    live.key(vk::Return);
    QTest::qWait(200);
    // Held, so that the story ends where it is read; F9 replays it and goes on playing.
    w.TogglePause();
    driver.Sync();
    const std::int64_t end = board.StoryTime();
    const QString story = board.StoryText();
    const QString liveEnd = QString::fromUtf8(DumpJson(board, end));
    w.Replay();
    QVERIFY(w.Playing());
    QVERIFY(!w.HeldStill());
    QVERIFY(board.StoryTime() < 100);
    QCOMPARE(w.Player()->Length(), end);
    QCOMPARE(w.Look().ticks.size(), std::size_t(1));
    w.JumpToEnd();
    QCOMPARE(board.StoryTime(), end);
    QCOMPARE(QString::fromUtf8(DumpJson(board, end)), liveEnd);
    QCOMPARE(board.StoryText(), story);
}

void TestPlayback::loopSwitchAndMarks_data()
{
    QTest::addColumn<qint64>("in"); // -1: not set
    QTest::addColumn<qint64>("out");
    QTest::addColumn<QString>("kinds"); // the switch's kinds, pressed from off
    QTest::newRow("no marks") << qint64(-1) << qint64(-1) << "DWO";
    QTest::newRow("marks") << qint64(1000) << qint64(2500) << "DWMO";
    QTest::newRow("marks the wrong way round") << qint64(2500) << qint64(1000) << "DWMO";
    QTest::newRow("only an in mark") << qint64(1000) << qint64(-1) << "DWO";
}

void TestPlayback::loopSwitchAndMarks()
{
    QFETCH(qint64, in);
    QFETCH(qint64, out);
    QFETCH(QString, kinds);
    Transporting v;
    v.t->TogglePause();
    QVERIFY(v.t->SeekTo(2100)); // in the second drill: 2000 to 3720
    if (in >= 0) v.t->SetMark(true, in);
    if (out >= 0) v.t->SetMark(false, out);
    const TimelineLook& look = v.t->Look();
    QCOMPARE(look.markIn, out >= 0 ? std::min<std::int64_t>(in, out) : in);
    QCOMPARE(look.markOut, out >= 0 ? std::max<std::int64_t>(in, out) : out);
    const std::int64_t end = scene().End;
    for (const QChar k : kinds) {
        v.t->NextLoop();
        // What the timeline shows is what the playback repeats.
        QCOMPARE(v.t->Look().loopFrom, v.t->Player()->LoopFrom());
        QCOMPARE(v.t->Look().loopTo, v.t->Player()->LoopTo());
        QCOMPARE(v.t->Player()->Looping(), k != 'O');
        switch (k.unicode()) {
        case 'D':
            QCOMPARE(v.t->Loop(), LoopKind::Drill);
            QCOMPARE(std::make_pair(look.loopFrom, look.loopTo), std::make_pair(std::int64_t(2000), std::int64_t(3720)));
            break;
        case 'W':
            QCOMPARE(v.t->Loop(), LoopKind::Whole);
            QCOMPARE(std::make_pair(look.loopFrom, look.loopTo), std::make_pair(std::int64_t(0), end));
            break;
        case 'M':
            QCOMPARE(v.t->Loop(), LoopKind::Marked);
            QCOMPARE(std::make_pair(look.loopFrom, look.loopTo), std::make_pair(look.markIn, look.markOut));
            break;
        default: QCOMPARE(v.t->Loop(), LoopKind::Off); break;
        }
    }
    // A marked loop follows its marks; marks that make no stretch switch it off.
    if (kinds.contains('M')) {
        v.t->SetLoop(LoopKind::Marked);
        v.t->SetMark(false, 1800);
        QCOMPARE(v.t->Player()->LoopTo(), std::int64_t(1800));
        v.t->SetMark(true, 1800);
        QCOMPARE(v.t->Loop(), LoopKind::Off);
        QVERIFY(!v.t->Player()->Looping());
    }
}

void TestPlayback::loopWrapsAtTheMarks()
{
    Transporting v;
    const story::Story& s = scene();
    QSignalSpy looks(v.t.get(), &replay::Transport::LookChanged);
    v.t->SetMark(false, 2200);
    v.t->SetMark(true, 1400);
    v.t->SetLoop(LoopKind::Marked);
    QVERIFY(looks.count() >= 3);
    v.t->ChangeSpeed(2); // four times: round the stretch in a fifth of a second
    QVERIFY(v.t->SeekTo(2000));
    // Round and round: never past the out mark, and back at the in mark each time.
    std::int64_t lowest = s.End, highest = 0;
    QElapsedTimer watched;
    watched.start();
    while (watched.elapsed() < 800) {
        QTest::qWait(15);
        const std::int64_t t = v.now();
        lowest = std::min(lowest, t);
        highest = std::max(highest, t);
    }
    QVERIFY2(lowest >= 1400 && lowest < 1600, qPrintable(QString("lowest %1").arg(lowest)));
    QVERIFY2(highest <= 2200 && highest > 2000, qPrintable(QString("highest %1").arg(highest)));
    QVERIFY(!v.t->HeldStill());
    // After the wraps the board is the straight run's at that moment.
    v.t->TogglePause();
    const std::int64_t t = v.now();
    QCOMPARE(boardAt(v.b()).dump, driverAt(s, t).dump);
}

void TestPlayback::endHoldsUntilGoingOn()
{
    Transporting v;
    const std::int64_t end = scene().End;
    QSignalSpy holds(v.t.get(), &replay::Transport::HoldChanged);
    QVERIFY(v.t->SeekTo(end - 150));
    QVERIFY(!v.t->HeldStill());
    // The story's end holds the clock there, still playing.
    QTRY_VERIFY_WITH_TIMEOUT(v.t->HeldStill(), 2000);
    QVERIFY(v.t->EndHeld());
    QVERIFY(v.t->Playing());
    QCOMPARE(holds.count(), 1);
    QTest::qWait(100);
    QCOMPARE(v.now(), end);
    // Going on from the end is going on from the start.
    v.t->TogglePause();
    QVERIFY(!v.t->HeldStill());
    QVERIFY(v.now() < 100);
    // A seek to the end holds there too; carrying on from an end hold goes on live.
    v.t->JumpToEnd();
    QVERIFY(v.t->EndHeld());
    v.t->CarryOn();
    QVERIFY(!v.t->Playing());
    QVERIFY(!v.t->HeldStill());
    QTest::qWait(100);
    QVERIFY(v.now() > end);
}

void TestPlayback::endGoesToTheEndNeverBack_data()
{
    QTest::addColumn<int>("loop"); // LoopKind
    QTest::addColumn<qint64>("from"); // where End is pressed
    QTest::addColumn<qint64>("end");  // where End goes: the story's end or the loop's out mark
    QTest::addColumn<qint64>("in");   // where going on from there goes round to (-1: the start, not looping)
    QTest::newRow("no loop") << int(LoopKind::Off) << qint64(1500) << qint64(5820) << qint64(-1);
    QTest::newRow("the marked stretch") << int(LoopKind::Marked) << qint64(1500) << qint64(2200) << qint64(1400);
    QTest::newRow("one drill") << int(LoopKind::Drill) << qint64(2100) << qint64(3720) << qint64(2000);
    QTest::newRow("the whole story") << int(LoopKind::Whole) << qint64(1500) << qint64(5820) << qint64(0);
}

void TestPlayback::endGoesToTheEndNeverBack()
{
    QFETCH(int, loop);
    QFETCH(qint64, from);
    QFETCH(qint64, end);
    QFETCH(qint64, in);
    Watching v;
    BoardWindow& w = *v.window;
    QVERIFY(w.SeekTo(from));
    w.SetMark(true, 1400);
    w.SetMark(false, 2200);
    w.SetLoop(LoopKind(loop));
    QCOMPARE(int(w.Loop()), loop);
    QTest::keyClick(&w, Qt::Key_End);
    QCOMPARE(v.now(), end);
    // It stands there, playing: a loop does not take it back to its in mark.
    QTest::qWait(300);
    QCOMPARE(v.now(), end);
    QVERIFY(w.HeldStill());
    QVERIFY(w.Playing());
    QCOMPARE(int(w.Loop()), loop);
    // F8 goes on: round the loop from its in mark, or from the story's start.
    QTest::keyClick(&w, Qt::Key_F8);
    QTest::qWait(150);
    const std::int64_t t = v.now();
    QVERIFY(!w.HeldStill());
    const std::int64_t start = in < 0 ? 0 : in;
    QVERIFY2(t >= start && t < start + 600, qPrintable(QString("at %1 after going on").arg(t)));
    QCOMPARE(boardAt(v.b()).dump, driverAt(scene(), t).dump);
}

void TestPlayback::seekCancelledStopsAtAMomentOfTheStory()
{
    Transporting v;
    const story::Story& s = scene();
    v.t->TogglePause();
    v.t->Player()->ReportEveryMs = 0;
    // Each seek makes its own callback, and lets it go when done.
    int made = 0, reports = 0;
    auto alive = std::make_shared<int>(0);
    bool nested = true;
    v.t->SeekProgress = [&, alive](std::int64_t target) -> story::Playback::Progress {
        ++made;
        return [&, target, alive](std::int64_t done, std::int64_t total) {
            ++reports;
            // No second seek while one runs.
            if (nested && v.t->SeekTo(0)) nested = false;
            return target != s.End || done < total / 2;
        };
    };
    QVERIFY(v.t->SeekTo(1000));
    QVERIFY(!v.t->SeekTo(s.End));
    QCOMPARE(made, 2);
    QVERIFY(reports > 0);
    QVERIFY(nested);
    QVERIFY(!v.t->Seeking());
    QCOMPARE(alive.use_count(), 2); // the factory's copy and this one: no seek holds one
    const std::int64_t t = v.now();
    QVERIFY(t > 1000 && t < s.End);
    QCOMPARE(boardAt(v.b()).dump, driverAt(s, t).dump);
    // Stopped short, the board is not at the end: nothing holds it there.
    QVERIFY(!v.t->EndHeld());
}

void TestPlayback::videoOfAPlayingStoryIsTheWholeFileOrTheMarkedStretch_data()
{
    QTest::addColumn<QString>("range"); // the option's words
    QTest::addColumn<qint64>("in");
    QTest::addColumn<qint64>("out");
    QTest::addColumn<int>("frames");
    QTest::newRow("whole, at the start of playback") << "whole" << qint64(-1) << qint64(-1)
                                                     << video::FrameCount(0, scene().End, 25);
    QTest::newRow("marked stretch") << "marked" << qint64(3000) << qint64(1000) << video::FrameCount(1000, 3000, 25);
}

void TestPlayback::videoOfAPlayingStoryIsTheWholeFileOrTheMarkedStretch()
{
    QFETCH(QString, range);
    QFETCH(qint64, in);
    QFETCH(qint64, out);
    QFETCH(int, frames);
    Watching v;
    if (in >= 0) {
        v.window->SetMark(true, in);
        v.window->SetMark(false, out);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("whole.gif");

    std::int64_t shown = -1, later = -1;
    // The options: GIF and the range; read the clock twice while they are open.
    Answering answer(path, [&](QWidget* top) {
        auto* options = qobject_cast<video::VideoOptionsDialog*>(top);
        if (!options) return;
        if (shown < 0) {
            shown = v.b().StoryTime();
            return;
        }
        later = v.b().StoryTime();
        for (QRadioButton* b : options->findChildren<QRadioButton*>())
            if (b->text().contains("GIF") || b->text().contains(range)) b->setChecked(true);
        options->accept();
    });
    QTest::qWait(100);
    QTest::keyClick(v.window.get(), Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 120000);
    QVERIFY(answer.fileAnswered);
    // The dialogs stood over a still clock.
    QVERIFY(shown >= 0);
    QCOMPARE(later, shown);
    QImageReader gif(path);
    QCOMPARE(gif.imageCount(), frames);
}

QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
