// A story under review keeps checkpoints of the whole board: a seek anywhere starts
// from the nearest one and must give exactly the board that playing straight there
// gives (dump and picture), back and forth, round a loop, and after carrying on live.
#include "BoardFixture.h"
#include "ScriptRun.h"
#include "TestFiles.h"
#include "board/Unit_Kelvaro.h"
#include "driver/BoardDump.h"
#include "replay/Playback.h"
#include "replay/StoryPlayer.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace kel;
using story::Kind;

namespace {

void DoubleClick(TFrm_Kelvaro& b, int x, int y)
{
    b.Input(Kind::MouseDown, x, y, 0);
    b.Input(Kind::MouseUp, x, y, 0);
    b.Input(Kind::DblDown, x, y, 0);
    b.Input(Kind::MouseUp, x, y, 0);
}

// On the tactics boards: a name label's chooser opened, and now and then a name chosen
// from it (its scroll bar and rows are the list's state).
void nameChooser(TFrm_Kelvaro& b, QRandomGenerator& r)
{
    const std::vector<TPlayer*> all = b.AllPlayerLike();
    TPlayer* p = all.empty() ? nullptr : all[size_t(r.bounded(int(all.size())))];
    if (!p || !p->Label_Prayer || !p->Label_Prayer->Visible) return;
    const ui::Label& l = *p->Label_Prayer;
    DoubleClick(b, l.Left + l.Width / 2, l.Top + l.Height / 2);
    const ui::ListBox& list = *p->List_Player;
    if (!list.Visible || r.bounded(2)) return;
    if (r.bounded(2)) {
        b.Input(Kind::MouseDown, list.Left + list.Width - 5, list.Top + list.Height - 5, 0);
        b.Input(Kind::MouseUp, list.Left + list.Width - 5, list.Top + list.Height - 5, 0);
    }
    DoubleClick(b, list.Left + 20, list.Top + 4 + list.ItemHeight() * r.bounded(4));
}

// A long story of random play on a board of `mode`: keys of every kind the board
// answers (restart, kick, pan, zoom, the pen's colour, kind and take-back, the name
// labels), clicks and drags with the pen on and off, wheel steps.
QString RandomStory(int mode, int seconds, quint32 seed)
{
    BoardFixture f;
    f.main.Rand.Seed = seed;
    TFrm_Kelvaro& b = f.open(mode);
    QRandomGenerator r(seed);
    static const int keys[] = {vk::Return, vk::Space, vk::Left, vk::Right, vk::Up, vk::Down, vk::Plus,
                               vk::Minus,  'P',       vk::F5,   vk::F6,    vk::Back, 'N',     'E'};
    for (int s = 0; s < seconds * 2; ++s) {
        const int x = r.bounded(40, 680), y = r.bounded(40, 600);
        switch (r.bounded(7)) {
        case 0: b.Input(Kind::KeyDown, keys[r.bounded(int(std::size(keys)))]); break;
        case 1:
        case 2:
            b.Input(Kind::MouseDown, x, y, r.bounded(2));
            b.Input(Kind::MouseUp, x, y, 0);
            break;
        case 3: {
            // A drag: with the pen on, a stroke; else a figure or the ball carried.
            b.Input(Kind::MouseDown, x, y, 0);
            for (int i = 1; i <= 6; ++i) {
                f.advance(20);
                b.Input(Kind::MouseMove, x + 9 * i, y - 5 * i);
            }
            b.Input(Kind::MouseUp, x + 54, y - 30, 0);
            break;
        }
        case 4: b.Input(Kind::Wheel, r.bounded(2)); break;
        default: nameChooser(b, r); break;
        }
        f.advance(r.bounded(100, 900));
    }
    return b.StoryText();
}

// Ten minutes of drawing: a stroke every second (freehand, arrows, colours), now and
// then one taken back, with the ball kicked in between.
QString PenStory(quint32 seed)
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    QRandomGenerator r(seed);
    b.Input(Kind::KeyDown, 'P');
    // The strokes off the checkpoints' moments: a picture is taken where none is being drawn.
    f.advance(7);
    for (int s = 0; s < 600; ++s) {
        const int x = r.bounded(40, 600), y = r.bounded(40, 560);
        const int pick = r.bounded(10);
        if (pick == 0) b.Input(Kind::KeyDown, vk::Back);
        if (pick == 1) b.Input(Kind::KeyDown, vk::F5);
        if (pick == 2) b.Input(Kind::KeyDown, vk::F6);
        b.Input(Kind::MouseDown, x, y, 0);
        for (int i = 1; i <= 8; ++i) {
            f.advance(15);
            b.Input(Kind::MouseMove, x + r.bounded(-4, 12) * i, y + r.bounded(-4, 12) * i);
        }
        b.Input(Kind::MouseUp, x + 40, y + 40, 0);
        if (pick == 3) {
            b.Input(Kind::KeyDown, vk::Space);
        }
        f.advance(880);
    }
    return b.StoryText();
}

// The dump, the picture, and the whole pen picture (zoomed in, most of it is off the window).
struct Seen {
    QByteArray dump;
    QImage picture;
    QImage pitch;
};

Seen Look(const TFrm_Kelvaro& b)
{
    return {DumpJson(b, 0), b.GrabClient(), b.Img_Brd->Bitmap};
}

// The board played straight, without checkpoints, to each of `moments` (ascending).
std::vector<Seen> Straight(const QString& text, const std::vector<std::int64_t>& moments)
{
    StoryPlayer p(TestFrames());
    if (!p.Load(text, nullptr)) qFatal("the story does not read back");
    std::vector<Seen> seen;
    for (std::int64_t t : moments) {
        p.AdvanceTo(t);
        seen.push_back(Look(p.Board()));
    }
    return seen;
}

// A player of `text` under review, played once to its end, keeping its checkpoints.
std::unique_ptr<StoryPlayer> Reviewed(const QString& text)
{
    auto p = std::make_unique<StoryPlayer>(TestFrames());
    if (!p->Load(text, nullptr)) qFatal("the story does not read back");
    p->Playing().KeepCheckpoints(true);
    if (!p->Playing().Seek(p->Playing().Length())) qFatal("the story does not play to its end");
    return p;
}

bool Equal(const Seen& a, const Seen& b)
{
    return a.dump == b.dump && a.picture == b.picture && a.pitch == b.pitch;
}

} // namespace

class TestCheckpoints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seekAnywhereIsTheStraightRun_data();
    void seekAnywhereIsTheStraightRun();
    void penStrokesArePutBack();
    void playingInRealTimeKeepsThem();
    void loopsGoBackThroughCheckpoints();
    void carryingOnLiveFromACheckpointIsTheStraightRun();
    void memoryStaysUnderItsCap();
    void driverSeeksForwardAndBack();
    void driverSeekRefusesWhatIsNoMoment_data();
    void driverSeekRefusesWhatIsNoMoment();
};

void TestCheckpoints::seekAnywhereIsTheStraightRun_data()
{
    QTest::addColumn<int>("mode");
    for (int mode : {gmDribbleShoot, gmThreeOnOne, gmFiveOnTwo, gmThreeOnThree, gmTactics1, gmTactics2})
        QTest::addRow("mode %d", mode) << mode;
}

// Random moments (seeded) in random order, each also a little later: the moment put back
// must carry on exactly (a field missed shows there if not at once).
void TestCheckpoints::seekAnywhereIsTheStraightRun()
{
    QFETCH(int, mode);
    // scripts/checkpoint-soak.sh plays longer stories, more moments and a seed of its own.
    const int soak = std::max(1, qEnvironmentVariableIntValue("KELVARO_CHECKPOINT_SOAK"));
    const quint32 seed = quint32(qEnvironmentVariableIntValue("KELVARO_CHECKPOINT_SEED"));
    const QString text = RandomStory(mode, 150 * soak, quint32(mode) + 7 + seed);
    const auto reviewed = Reviewed(text);
    StoryPlayer& p = *reviewed;
    story::Playback& play = p.Playing();
    QVERIFY(play.Kept()->Count() > 20);
    QRandomGenerator r(quint32(mode) * 31 + 1 + seed);
    std::vector<std::int64_t> moments;
    for (int i = 0; i < 10 * soak; ++i) {
        const std::int64_t t = std::int64_t(r.bounded(qint64(play.Length())));
        moments.push_back(t);
        moments.push_back(std::min<std::int64_t>(t + std::int64_t(r.bounded(1, 4000)), play.Length()));
    }
    moments.push_back(0);
    moments.push_back(play.Length());
    std::vector<std::int64_t> sorted = moments;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const std::vector<Seen> straight = Straight(text, sorted);
    for (std::int64_t t : moments) {
        QVERIFY(play.Seek(t));
        const auto at = std::lower_bound(sorted.begin(), sorted.end(), t) - sorted.begin();
        QVERIFY2(Equal(Look(p.Board()), straight[size_t(at)]), qPrintable(QStringLiteral("at %1 ms").arg(t)));
        // The board's own story holds the story's inputs up to there, as a straight run keeps them.
        const auto& all = p.Loaded().Events();
        const auto& kept = p.Board().Story.Events();
        const auto upTo = std::upper_bound(all.begin(), all.end(), t, [](std::int64_t m, const story::Event& e) { return m < e.t; });
        QCOMPARE(std::size_t(kept.size()), std::size_t(upTo - all.begin()));
        QVERIFY(std::equal(kept.begin(), kept.end(), all.begin(), [](const story::Event& a, const story::Event& b) {
            return a.t == b.t && a.a == b.a && a.b == b.b && a.kind == b.kind && a.button == b.button;
        }));
    }
}

// The pitch put back from its kept pictures and the strokes since, or from what it
// shows when that is where the moment's strokes begin.
void TestCheckpoints::penStrokesArePutBack()
{
    const QString text = PenStory(17);
    const auto reviewed = Reviewed(text);
    StoryPlayer& p = *reviewed;
    story::Playback& play = p.Playing();
    QVERIFY(play.Kept()->Pictures() >= 2);
    QVERIFY(!p.Board().Img_Brd->Strokes.empty());
    const std::vector<std::int64_t> moments{2500, 190370, 190371, 360000, 480123, 555555, 599000};
    const std::vector<Seen> straight = Straight(text, moments);
    for (size_t i : {6, 1, 5, 0, 3, 4, 2}) {
        QVERIFY(play.Seek(moments[i]));
        QVERIFY2(Equal(Look(p.Board()), straight[i]), qPrintable(QStringLiteral("at %1 ms").arg(moments[i])));
    }
}

// The window's clock plays a story as the live driver does: up to the next piece of
// work the player names, then the inputs there. That way keeps the checkpoints too.
void TestCheckpoints::playingInRealTimeKeepsThem()
{
    const QString text = RandomStory(gmThreeOnOne, 60, 23);
    StoryPlayer p(TestFrames());
    QVERIFY(p.Load(text, nullptr));
    story::Playback& play = p.Playing();
    play.KeepCheckpoints(true);
    ui::Scheduler& clock = p.Board().Scheduler;
    for (std::int64_t due = play.NextDue(); due >= 0; due = play.NextDue()) {
        clock.AdvanceBy(due - clock.Now());
        play.PlayDue();
    }
    QCOMPARE(play.Position(), play.Length());
    QCOMPARE(std::int64_t(play.Kept()->Count()), play.Length() / story::Checkpoints::kSpacingMs + 1);
    const std::vector<std::int64_t> moments{12345, 40000, 55555};
    const std::vector<Seen> straight = Straight(text, moments);
    for (size_t i : {2, 0, 1}) {
        QVERIFY(play.Seek(moments[i]));
        QVERIFY(Equal(Look(p.Board()), straight[i]));
    }
}

void TestCheckpoints::loopsGoBackThroughCheckpoints()
{
    const QString text = RandomStory(gmTactics2, 90, 99);
    StoryPlayer p(TestFrames());
    QVERIFY(p.Load(text, nullptr));
    story::Playback& play = p.Playing();
    play.KeepCheckpoints(true);
    const std::int64_t from = 23456, to = 61234;
    play.SetLoop(from, to);
    const std::vector<Seen> straight = Straight(text, {from, from + 777, to});
    for (int round = 0; round < 3; ++round) {
        play.AdvanceTo(to);
        QVERIFY(Equal(Look(p.Board()), straight[2]));
        QVERIFY(play.WrapLoop());
        QVERIFY(Equal(Look(p.Board()), straight[0]));
        play.AdvanceTo(from + 777);
        QVERIFY(Equal(Look(p.Board()), straight[1]));
    }
}

// F9 on a board put back from a checkpoint: the board goes on live, and its inputs and
// time from there give what they give after a straight run, its story too.
void TestCheckpoints::carryingOnLiveFromACheckpointIsTheStraightRun()
{
    const QString text = RandomStory(gmFiveOnTwo, 90, 5);
    const std::int64_t at = 47321;
    auto live = [](TFrm_Kelvaro& b) {
        b.Input(Kind::KeyDown, vk::Return);
        b.Scheduler.AdvanceBy(700);
        b.Input(Kind::MouseDown, 400, 300, 1);
        b.Input(Kind::MouseUp, 400, 300, 1);
        b.Scheduler.AdvanceBy(2500);
        b.Input(Kind::KeyDown, vk::Space);
        b.Scheduler.AdvanceBy(3100);
    };
    StoryPlayer straight(TestFrames());
    QVERIFY(straight.Load(text, nullptr));
    straight.AdvanceTo(at);
    live(straight.Board());

    const auto reviewed = Reviewed(text);
    story::Playback& play = reviewed->Playing();
    QVERIFY(play.Seek(at));
    play.KeepCheckpoints(false);
    live(reviewed->Board());
    QVERIFY(Equal(Look(reviewed->Board()), Look(straight.Board())));
    QCOMPARE(reviewed->Board().StoryText(), straight.Board().StoryText());
}

// Dense play (a stroke, a kick and a run every few seconds) for ten minutes: well under
// the hour's budget; under a small cap the checkpoints thin out and seeks stay exact.
void TestCheckpoints::memoryStaysUnderItsCap()
{
    const QString text = RandomStory(gmTactics2, 600, 3);
    const auto reviewed = Reviewed(text);
    StoryPlayer& p = *reviewed;
    story::Playback& play = p.Playing();
    const double perHour = double(play.Kept()->Bytes()) * 3600000.0 / double(play.Length());
    QVERIFY2(perHour <= 64.0 * 1024 * 1024, qPrintable(QString::number(perHour / 1048576) + " MB an hour"));
    const std::size_t full = play.Kept()->Count();

    constexpr std::size_t cap = 512 << 10;
    play.KeepCheckpoints(false);
    play.KeepCheckpoints(true, cap);
    QVERIFY(play.Seek(0));
    QVERIFY(play.Seek(play.Length()));
    QVERIFY(play.Kept()->Bytes() <= cap);
    QVERIFY(play.Kept()->Count() <= full / 4 + 1);
    QVERIFY(play.Kept()->Spacing() > story::Checkpoints::kSpacingMs);
    const std::vector<std::int64_t> moments{111111, 333333, 555555};
    const std::vector<Seen> straight = Straight(text, moments);
    for (size_t i = moments.size(); i-- > 0;) {
        QVERIFY(play.Seek(moments[i]));
        QVERIFY(Equal(Look(p.Board()), straight[i]));
    }
}

namespace {
// A dump without its time: a seek moves the script's clock on, the board to its moment.
QByteArray WithoutTime(QByteArray dump)
{
    const auto comma = dump.indexOf(',');
    return comma < 0 ? dump : "{" + dump.mid(comma + 1);
}
} // namespace

void TestCheckpoints::driverSeeksForwardAndBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long story.kelvaro");
    const QString text = RandomStory(gmTactics1, 120, 11);
    QVERIFY(writeBytes(path, text.toUtf8()));
    StoryPlayer probe(TestFrames());
    QVERIFY(probe.Load(text, nullptr));
    const std::int64_t end = probe.Duration();
    QVERIFY(end > 90000);
    const std::vector<std::int64_t> moments{9000, 31337, 77000, end};
    const std::vector<Seen> straight = Straight(text, moments);
    const ScriptRun r = RunScript(QStringLiteral("play %1\nseek 77000\ndump\nseek 9000\ndump\nseek 31337\ndump\n"
                                                 "seek %2\ndump\n")
                                      .arg(path)
                                      .arg(end));
    QCOMPARE(r.exit, 0);
    const QStringList dumps = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(dumps.size(), 4);
    const int order[] = {2, 0, 1, 3};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(WithoutTime(dumps[i].toUtf8()), WithoutTime(straight[size_t(order[i])].dump));
}

void TestCheckpoints::driverSeekRefusesWhatIsNoMoment_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("error");
    QTest::addRow("beyond the end") << "play PATH\nseek 200001\n" << "line 2: seek 200001 is outside the played story";
    QTest::addRow("before the start") << "play PATH\nseek -1\n" << "line 2: seek -1 is outside the played story";
    QTest::addRow("no number") << "play PATH\n\nseek 5s\n" << "line 3: \"5s\" is not a number";
    QTest::addRow("nothing played") << "nosettings\nopen 3\nseek 0\n" << "line 3: seek needs a board played with play";
    QTest::addRow("board closed") << "play PATH\nclose\nseek 0\n" << "line 3: seek needs a board played with play";
}

void TestCheckpoints::driverSeekRefusesWhatIsNoMoment()
{
    QFETCH(QString, lines);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("s.kelvaro");
    QVERIFY(writeBytes(path, "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen 3\nadvance 200000\n# end\n"));
    const ScriptRun r = RunScript(QString(lines).replace("PATH", path));
    QCOMPARE(r.exit, 2);
    QVERIFY2(r.err.startsWith(error), qPrintable(r.err));
}

QTEST_MAIN(TestCheckpoints)
#include "tst_checkpoints.moc"
