// What if: a board carried on live from a moment of its story, with what really happened
// going on beside it as ghosts. The ghosts are exactly the original story's board at the
// live board's story time, the live board exactly what F9 gives without them, and a branch
// saved with them opens with both again; damaged ghost lines are refused by line.
#include "WindowFixture.h"
#include "driver/BoardDump.h"
#include "replay/GhostLook.h"
#include "replay/Ghosts.h"
#include "replay/PictureAt.h"
#include "replay/StoryPlayer.h"
#include "video/StoryVideo.h"
#include "story/Story.h"
#include "window/BoardGhosts.h"
#include "window/BoardWindow.h"
#include "window/TimelineBar.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

using namespace kel;

namespace {

// Six seconds of "3 : 3" as a saved board: clicks, a run, passes and a restart.
const char kScene[] = "# kelvaro story 1 (Kelvaro test)\nnosettings\nseed 777\nteam my \"Reds\"\nopen 3\n"
                      "advance 300\ndown left 400 300\nup left 400 300\nadvance 500\n"
                      "down right 300 250\nup right 300 250\nadvance 700\nkey 32\nadvance 400\n"
                      "wheel up\nadvance 100\nkey 13\nadvance 600\ndown left 350 200\nup left 350 200\n"
                      "advance 800\ndown right 500 350\nup right 500 350\nadvance 1200\n"
                      "down right 200 150\nup right 200 150\nadvance 1500\n# end\n";

story::Story scene()
{
    story::Story s;
    QString error;
    if (!story::Parse(QString::fromLatin1(kScene), s, &error)) qWarning() << error;
    return s;
}

// The board of `s` played straight to `t`, as its dump.
QByteArray playedAt(story::Story s, std::int64_t t)
{
    s.Ghost.reset();
    StoryPlayer p(TestFrames());
    if (!p.Load(std::move(s), nullptr)) return "not played";
    p.AdvanceTo(std::min(t, p.Duration()));
    return DumpJson(p.Board(), std::min(t, p.Duration()));
}

// A window playing `played`, paused: the test alone moves its clock.
struct Branching : BoardWindowFixture {
    explicit Branching(const story::Story& played, bool ghostsOn) : BoardWindowFixture(0)
    {
        play(played).show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->TogglePause();
        if (ghostsOn) window->ToggleGhosts();
    }
    // The live board's clock moves `ms` on, every timer on the way.
    void advance(std::int64_t ms)
    {
        driver.Jump([&] { scheduler.AdvanceBy(ms); });
        window->Refresh();
    }
    // A pass to a board point, as the coach gives it: the right button.
    void pass(QPoint to)
    {
        QTest::mouseClick(window.get(), Qt::RightButton, {}, at(to));
        window->Refresh();
    }
    QByteArray liveDump() { return DumpJson(board(), board().StoryTime()); }
    const replay::Ghosts& ghosts() const { return window->Ghosts().Ghosts(); }
    QByteArray ghostDump() const
    {
        const TFrm_Kelvaro& g = ghosts().Board();
        return DumpJson(g, g.StoryTime());
    }
};

// The board of `s` played straight to `t`, as its picture.
QImage pictureAt(story::Story s, std::int64_t t)
{
    s.Ghost.reset();
    StoryPlayer p(TestFrames());
    if (!p.Load(std::move(s), nullptr)) return {};
    p.AdvanceTo(t);
    return p.Board().GrabClient();
}

// The ghosts' figures, ringed, at `t` of a branch: where a picture may show them.
QRegion ghostsAt(const story::Story& branch, std::int64_t t)
{
    StoryPlayer live(TestFrames()), ghosts(TestFrames());
    story::Story plain = branch;
    plain.Ghost.reset();
    if (!live.Load(plain, nullptr) || !ghosts.Load(branch.Original(), nullptr)) return {};
    live.AdvanceTo(t);
    ghosts.AdvanceTo(t);
    QRegion r;
    constexpr int rim = replay::GhostLook::kRim;
    for (const auto& f : replay::GhostLook::Figures(ghosts.Board(), live.Board()))
        r += f.place.adjusted(-rim, -rim, rim, rim);
    return r;
}

// The first frame of a one-frame GIF of `text` at `at`, with or without its ghosts.
QImage videoFrame(const QString& text, std::int64_t at, bool ghosts)
{
    QTemporaryDir dir;
    video::StoryVideo job;
    job.story = text;
    job.frames = TestFrames();
    job.from = at;
    job.to = at + 40;
    job.options = video::ClipOptions{video::Format::Gif, 25, 1};
    job.path = dir.filePath("v.gif");
    job.ghosts = ghosts;
    QString error;
    if (!video::RenderStoryVideo(job, {}, &error)) qWarning() << error;
    return QImageReader(job.path).read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestGhosts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ghostsAreTheOriginalAtTheLiveTime();
    void liveBoardIsF9WithoutGhosts();
    void branchSavedWithGhostsReopensWithBoth();
    void ghostsDrawnOnlyOnTheWindow();
    void carryingOnABranchKeepsTheOriginal_data();
    void carryingOnABranchKeepsTheOriginal();
    void picturesAndVideosWithOrWithoutGhosts();
    void damagedGhostLinesAreRefusedByLine_data();
    void damagedGhostLinesAreRefusedByLine();
};

void TestGhosts::ghostsAreTheOriginalAtTheLiveTime()
{
    const story::Story s = scene();
    Branching b(s, true);
    QVERIFY(b.window->SeekTo(2500));
    b.window->CarryOn();
    QVERIFY(!b.window->Playing());
    QCOMPARE(b.ghosts().PartedAt(), std::int64_t(2500));
    b.pass({250, 420});
    // In step, through the original's inputs, while the live board plays on its own; past
    // the original's end the ghosts stand at its last moment.
    for (std::int64_t step : {0, 170, 450, 900, 1333, 2000, 3000}) {
        b.advance(step);
        const std::int64_t t = b.board().StoryTime();
        QVERIFY(b.window->Ghosts().Showing());
        QCOMPARE(b.ghosts().Board().StoryTime(), std::min(t, s.End));
        QCOMPARE(b.ghostDump(), playedAt(s, t));
    }
    QVERIFY(b.board().StoryTime() > s.End);
    // Paused, the ghosts stand still with the live board.
    const QByteArray still = b.ghostDump();
    QTest::qWait(120);
    b.window->Refresh();
    QCOMPARE(b.ghostDump(), still);
}

void TestGhosts::liveBoardIsF9WithoutGhosts()
{
    const story::Story s = scene();
    Branching with(s, true), without(s, false);
    for (Branching* b : {&with, &without}) {
        QVERIFY(b->window->SeekTo(1900));
        b->window->CarryOn();
    }
    QVERIFY(with.ghosts().Active());
    QVERIFY(!without.ghosts().Active());
    for (QPoint to : {QPoint(260, 430), QPoint(480, 200), QPoint(330, 330)}) {
        for (Branching* b : {&with, &without}) {
            b->pass(to);
            b->advance(700);
        }
        QCOMPARE(with.liveDump(), without.liveDump());
        QVERIFY(with.board().GrabClient() == without.board().GrabClient());
    }
    // The live story is the same but for its ghost lines; without ghosts it is written as always.
    story::Story plain = with.board().Story;
    QVERIFY(plain.Ghost.has_value());
    plain.Ghost.reset();
    const std::int64_t t = with.board().StoryTime();
    QCOMPARE(plain.Text(t), without.board().StoryText());
    QVERIFY(without.board().StoryText().startsWith("# kelvaro story 1 "));
    QVERIFY(!without.board().StoryText().contains("\nghost"));
}

void TestGhosts::branchSavedWithGhostsReopensWithBoth()
{
    const story::Story s = scene();
    QString saved;
    story::Story branch;
    {
        Branching b(s, true);
        QVERIFY(b.window->SeekTo(2200));
        b.window->CarryOn();
        b.pass({250, 420});
        b.advance(1600);
        b.pass({420, 250});
        b.advance(900);
        saved = b.board().StoryText();
        QVERIFY(saved.startsWith(QStringLiteral("# kelvaro story %1 ").arg(story::kGhostFormat)));
        QString error;
        QVERIFY2(story::Parse(saved, branch, &error), qPrintable(error));
        // Read back, it is written the same, also from a plan's marked lines.
        QCOMPARE(branch.Text(branch.End), saved);
        QByteArray marked;
        for (const QString& line : saved.split('\n')) marked += "| " + line.toUtf8() + "\n";
        QString fromPlan, why;
        std::int64_t end = 0;
        int line = 0;
        QVERIFY2(story::ParseMarked(marked, fromPlan, end, line, why), qPrintable(why));
        QCOMPARE(fromPlan, saved);
        QVERIFY(branch.Ghost.has_value());
        QCOMPARE(branch.Ghost->At, std::int64_t(2200));
        QCOMPARE(branch.Ghost->End, s.End);
        // The inputs before the parting and the ghost's are the original's.
        story::Story original = branch.Original();
        original.Open.Version = s.Open.Version;
        QCOMPARE(original.Text(s.End), s.Text(s.End));
    }
    // Reopened, both boards again from the parting on, wherever the timeline goes; before
    // the parting the board is the original and there are no ghosts.
    Branching r(branch, false);
    QVERIFY(r.window->GhostsOn());
    QCOMPARE(r.window->Timeline().parted, std::int64_t(2200));
    for (std::int64_t t : {std::int64_t(3000), std::int64_t(1000), std::int64_t(2200), branch.End, std::int64_t(2600)}) {
        QVERIFY(r.window->SeekTo(t));
        r.window->Refresh();
        QCOMPARE(r.liveDump(), playedAt(branch, t));
        QCOMPARE(r.ghosts().PartedAt(), std::int64_t(2200));
        QCOMPARE(r.window->Ghosts().Showing(), t >= 2200);
        if (t >= 2200) QCOMPARE(r.ghostDump(), playedAt(s, t));
    }
    // Hidden by the switch, they are still kept: on again, they show at once.
    r.window->ToggleGhosts();
    r.window->Refresh();
    QVERIFY(!r.window->Ghosts().Showing());
    r.window->ToggleGhosts();
    r.window->Refresh();
    QVERIFY(r.window->Ghosts().Showing());
}

void TestGhosts::ghostsDrawnOnlyOnTheWindow()
{
    const story::Story s = scene();
    Branching b(s, true);
    QVERIFY(b.window->SeekTo(2500));
    b.window->CarryOn();
    b.pass({250, 420});
    b.advance(1200);
    QVERIFY(b.ghostDump() != b.liveDump());
    const QImage shown = b.boardShown();
    const QImage picture = b.board().GrabClient();
    b.window->ToggleGhosts();
    QVERIFY(!b.window->Ghosts().Showing());
    b.window->repaint();
    const QImage bare = b.boardShown();
    // The window shows them; the board's own picture never has them.
    QVERIFY(shown != bare);
    QVERIFY(b.board().GrabClient() == picture);
    // The timeline's button is the switch.
    auto* button = b.window->findChild<QToolButton*>(QStringLiteral("timeline-ghosts"));
    QVERIFY(button && button->isEnabled() && !button->isChecked());
    button->click();
    QVERIFY(b.window->GhostsOn() && button->isChecked());
}

void TestGhosts::carryingOnABranchKeepsTheOriginal_data()
{
    QTest::addColumn<std::int64_t>("at");
    QTest::addColumn<bool>("ghostsOn");
    // After the branch's parting the ghosts go on as they were; before it they part there.
    QTest::newRow("after the parting") << std::int64_t(3400) << true;
    QTest::newRow("before the parting") << std::int64_t(1200) << true;
    QTest::newRow("after, ghosts off") << std::int64_t(3400) << false;
}

void TestGhosts::carryingOnABranchKeepsTheOriginal()
{
    QFETCH(std::int64_t, at);
    QFETCH(bool, ghostsOn);
    const story::Story s = scene();
    story::Story branch;
    {
        Branching b(s, true);
        QVERIFY(b.window->SeekTo(2200));
        b.window->CarryOn();
        b.pass({250, 420});
        b.advance(2500);
        QVERIFY(story::Parse(b.board().StoryText(), branch, nullptr));
    }
    Branching again(branch, false);
    if (!ghostsOn) again.window->ToggleGhosts();
    QVERIFY(again.window->SeekTo(at));
    again.window->CarryOn();
    const std::int64_t parted = std::min<std::int64_t>(at, 2200);
    QCOMPARE(again.ghosts().PartedAt(), parted);
    again.pass({480, 200});
    again.advance(900);
    // The ghosts are the original story still, and the board's story keeps them so.
    QCOMPARE(again.ghostDump(), playedAt(s, again.board().StoryTime()));
    const story::Story& kept = again.board().Story;
    QVERIFY(kept.Ghost.has_value());
    QCOMPARE(kept.Ghost->At, parted);
    story::Story original = kept.Original();
    original.Open.Version = s.Open.Version;
    QCOMPARE(original.Text(s.End), s.Text(s.End));
    QCOMPARE(again.window->Ghosts().Showing(), ghostsOn);
}

void TestGhosts::picturesAndVideosWithOrWithoutGhosts()
{
    const story::Story s = scene();
    QString text;
    {
        Branching b(s, true);
        QVERIFY(b.window->SeekTo(2500));
        b.window->CarryOn();
        b.pass({250, 420});
        b.advance(1700);
        text = b.board().StoryText();
    }
    story::Story branch;
    QVERIFY(story::Parse(text, branch, nullptr));
    const PictureAt picture(TestFrames());
    const std::atomic<bool> go{false};
    QString error;
    for (std::int64_t t : {2000, 3300, 4200}) {
        const QImage with = picture(text, t, 1.0, &error).convertToFormat(QImage::Format_RGB32);
        const QImage without = picture(story::WithoutGhostLines(text), t, 1.0, &error, go);
        // Without them, the board's own picture; with them, the same but where the ghosts stand.
        QVERIFY(without == pictureAt(branch, t));
        const QRegion ghosts = ghostsAt(branch, t);
        QCOMPARE(ghosts.isEmpty(), t < 2500);
        bool differs = false;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                QVERIFY2(ghosts.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1, %2 at %3").arg(x).arg(y).arg(t)));
                differs = true;
            }
        QCOMPARE(differs, t >= 2500);
        // The stoppable picture (the handout's) draws them too.
        QVERIFY(picture(text, t, 1.0, &error, go).convertToFormat(QImage::Format_RGB32) == with);
    }
    // A video offers them: drawn when asked for, not otherwise.
    const QImage withGhosts = videoFrame(text, 3300, true);
    QVERIFY(!withGhosts.isNull());
    QVERIFY(withGhosts != videoFrame(text, 3300, false));
    QVERIFY(videoFrame(text, 3300, false) == videoFrame(story::WithoutGhostLines(text), 3300, true));
}

void TestGhosts::damagedGhostLinesAreRefusedByLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString head = QStringLiteral("# kelvaro story 3\nnosettings\nopen 3\nadvance 100\nkey 32\n");
    QTest::newRow("older format") << QStringLiteral("# kelvaro story 1\nnosettings\nopen 3\nghost 0 10\nadvance 5\n# end\n")
                                  << "line 4: ghost lines need a board of format 3";
    QTest::newRow("inputs missing") << head + "ghost 2 500\nghost key 13\nadvance 50\n# end\n"
                                    << "line 8: the ghost has 1 of its 2 inputs";
    QTest::newRow("inputs missing at the end") << head + "ghost 2 500\nghost key 13\n# end\n"
                                               << "line 8: the ghost has 1 of its 2 inputs";
    QTest::newRow("inputs beyond the count") << head + "ghost 1 500\nghost key 13\nghost key 32\n# end\n"
                                             << "line 8: the ghost has more than its 1 inputs";
    QTest::newRow("past its length") << head + "ghost 1 500\nghost advance 501\nghost key 13\n# end\n"
                                     << "line 7: the ghost goes past its length";
    QTest::newRow("past a day") << head + "ghost 0 86399950\n# end\n" << "line 6: the ghost goes on past a day";
    QTest::newRow("negative length") << head + "ghost 0 -5\n# end\n" << "line 6: the ghost's length";
    QTest::newRow("line before its head") << head + "ghost key 13\n# end\n"
                                          << "line 6: a ghost line before \"ghost COUNT LENGTH\"";
    QTest::newRow("two ghosts") << head + "ghost 0 10\nadvance 5\nghost 0 10\n# end\n"
                                << "line 8: a board has one ghost";
    QTest::newRow("no input") << head + "ghost 1 10\nghost fly 3\n# end\n" << "line 7: \"fly\" is not a ghost's input";
    QTest::newRow("bad input") << head + "ghost 1 10\nghost key\n# end\n" << "line 7: key";
    QTest::newRow("nothing") << head + "ghost\n# end\n" << "line 6: ghost takes a count and a length, or an input";
    QTest::newRow("cut short") << head + "ghost 1 10\nghost key 13\n" << "line 7: the file is cut short";
}

void TestGhosts::damagedGhostLinesAreRefusedByLine()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    story::Story s;
    QString why;
    QVERIFY(!story::Parse(text, s, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why));
    QVERIFY(!s.Ghost.has_value());
    // The bytes' reader and the plan's marked reader say the same.
    QString again;
    QVERIFY(!story::Parse(QByteArrayView(text.toUtf8()), s, &again));
    QCOMPARE(again, why);
    QByteArray marked;
    for (const QString& line : text.split('\n')) marked += "| " + line.toUtf8() + "\n";
    QString written, markedWhy;
    std::int64_t end = 0;
    int line = 0;
    QVERIFY(!story::ParseMarked(marked, written, end, line, markedWhy));
    QCOMPARE(QStringLiteral("line %1: %2").arg(line).arg(markedWhy), why);
}

QTEST_MAIN(TestGhosts)
#include "tst_ghosts.moc"
