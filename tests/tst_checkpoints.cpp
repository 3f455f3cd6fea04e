// A story under review keeps checkpoints of the whole board: a seek anywhere starts
// from the nearest one and must give exactly the board that playing straight there
// gives (dump and picture), back and forth, round a loop, and after carrying on live.
#include "BoardFixture.h"
#include "ScriptRun.h"
#include "TestFiles.h"
#include "board/BoardSnapshot.h"
#include "board/Unit_Kelvaro.h"
#include "driver/BoardDump.h"
#include "replay/Playback.h"
#include "replay/StoryPlayer.h"
#include "story/DrillLayout.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace kel;
using story::DrillRole;
using story::Kind;

namespace {

// Drills of every kind of roster: a goal with both keepers and the computer's defenders,
// a rondo of neutrals with equipment and marks, steered opponents on the full pitch, a
// lone defender on plain grass. Own players carry member names.
const std::vector<story::DrillLayout>& Drills()
{
    static const std::vector<story::DrillLayout> all = [] {
        using story::DrillPitch;
        std::vector<story::DrillLayout> d(4);
        d[0].Title = "Finish past two";
        d[0].Pitch = DrillPitch::HalfGoal;
        d[0].People = {{DrillRole::Own, 0.4, 0.7, 9, "Anna"}, {DrillRole::Own, 0.6, 0.72, 11, {}},
                       {DrillRole::Own, 0.5, 0.85, 6, {}},     {DrillRole::Keeper, 0.5, 0.95, 0, {}},
                       {DrillRole::RivalKeeper, 0.5, 0.08, 0, {}}, {DrillRole::DefenderWin, 0.45, 0.4, 0, {}},
                       {DrillRole::DefenderBlock, 0.55, 0.45, 0, {}}};
        d[0].BallX = 0.401, d[0].BallY = 0.701;
        d[0].Equipment = {{story::DrillEquipment::Cone, 0.3, 0.6}, {story::DrillEquipment::Pole, 0.7, 0.6}};
        d[0].Lines = {{true, 0.3, 0.6, 0.7, 0.6, 2}};
        d[1].Title = "Rondo";
        d[1].People = {{DrillRole::Own, 0.35, 0.3, 7, {}},  {DrillRole::Own, 0.6, 0.3, 9, "Bea"},
                       {DrillRole::Own, 0.35, 0.55, 4, {}}, {DrillRole::Neutral, 0.6, 0.55, 10, {}},
                       {DrillRole::DefenderWin, 0.47, 0.42, 0, {}}, {DrillRole::DefenderBlock, 0.5, 0.45, 0, {}}};
        d[1].BallX = 0.351, d[1].BallY = 0.301;
        d[1].Equipment = {{story::DrillEquipment::Cone, 0.3, 0.25}, {story::DrillEquipment::Ladder, 0.65, 0.6},
                          {story::DrillEquipment::MiniGoal, 0.45, 0.2}};
        d[1].Zones = {{story::ZoneShape::Rect, 0.3, 0.25, 0.65, 0.6, 1}, {story::ZoneShape::Ellipse, 0.4, 0.3, 0.5, 0.4, 3}};
        d[1].Lines = {{false, 0.3, 0.42, 0.65, 0.42, 4}};
        d[1].Texts = {{0.31, 0.26, 18, 5, "Zone A"}};
        d[2].Pitch = DrillPitch::Full;
        d[2].People = {{DrillRole::Own, 0.3, 0.6, 8, "Cleo"}, {DrillRole::Own, 0.5, 0.65, 10, {}},
                       {DrillRole::Neutral, 0.7, 0.6, 3, {}}, {DrillRole::Opponent, 0.35, 0.4, 5, {}},
                       {DrillRole::Opponent, 0.6, 0.4, 14, {}}, {DrillRole::RivalKeeper, 0.5, 0.05, 0, {}},
                       {DrillRole::Keeper, 0.5, 0.95, 0, {}}};
        d[2].BallX = 0.301, d[2].BallY = 0.601;
        d[2].Texts = {{0.1, 0.1, 24, 0, "Switch play"}};
        d[3].Pitch = DrillPitch::Grass;
        d[3].People = {{DrillRole::Own, 0.3, 0.5, 2, {}}, {DrillRole::Own, 0.7, 0.5, 5, "Dana"},
                       {DrillRole::DefenderWin, 0.5, 0.3, 0, {}}};
        d[3].BallX = 0.301, d[3].BallY = 0.501;
        d[3].Equipment = {{story::DrillEquipment::Hurdle, 0.5, 0.7}, {story::DrillEquipment::Ring, 0.4, 0.8}};
        for (const story::DrillLayout& l : d)
            if (!story::DrillLayoutError(l).isEmpty()) qFatal("a test drill breaks the limits");
        return d;
    }();
    return all;
}

TFrm_Kelvaro& OpenDrill(BoardFixture& f, const story::DrillLayout& d)
{
    f.board = std::make_unique<TFrm_Kelvaro>(f.main, f.scheduler, &f.host);
    f.main.GameMode = gmDrill;
    if (!f.board->SetDrillLayout(d)) qFatal("the drill is refused");
    f.board->FormShow();
    return *f.board;
}

// Rows of a board of a mode (drill -1) or of one of Drills().
void BoardColumns()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("drill");
}

void BoardRow(const char* name, int mode, int drill = -1)
{
    QTest::newRow(name) << mode << drill;
}

// A board of `mode`, or the drill `drill` (an index in Drills()) when not negative.
TFrm_Kelvaro& Open(BoardFixture& f, int mode, int drill)
{
    return drill < 0 ? f.open(mode) : OpenDrill(f, Drills()[size_t(drill)]);
}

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
QString RandomStory(int mode, int seconds, quint32 seed, int drill = -1)
{
    BoardFixture f;
    f.main.Rand.Seed = seed;
    TFrm_Kelvaro& b = Open(f, mode, drill);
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
        // A drill built again every dozen seconds or so, in the middle of its play.
        if (drill >= 0 && s % 25 == 12) b.Input(Kind::KeyDown, vk::Return);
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
    void loopsGoBackThroughCheckpoints_data();
    void loopsGoBackThroughCheckpoints();
    void carryingOnLiveFromACheckpointIsTheStraightRun_data();
    void carryingOnLiveFromACheckpointIsTheStraightRun();
    void stateIntoABoardMadeOtherwiseIsRefused();
    void memoryStaysUnderItsCap();
    void driverSeeksForwardAndBack_data();
    void driverSeeksForwardAndBack();
    void driverSeekRefusesWhatIsNoMoment_data();
    void driverSeekRefusesWhatIsNoMoment();
};

void TestCheckpoints::seekAnywhereIsTheStraightRun_data()
{
    BoardColumns();
    for (int mode : {gmDribbleShoot, gmThreeOnOne, gmFiveOnTwo, gmThreeOnThree, gmTactics1, gmTactics2})
        QTest::addRow("mode %d", mode) << mode << -1;
    // A drill is built again at each Enter: the moments fall on both sides of many.
    for (int drill = 0; drill < int(Drills().size()); ++drill) QTest::addRow("drill %d", drill) << int(gmDrill) << drill;
}

// Random moments (seeded) in random order, each also a little later: the moment put back
// must carry on exactly (a field missed shows there if not at once).
void TestCheckpoints::seekAnywhereIsTheStraightRun()
{
    QFETCH(int, mode);
    QFETCH(int, drill);
    const int kind = drill < 0 ? mode : 100 + drill;
    // scripts/checkpoint-soak.sh plays longer stories, more moments and a seed of its own.
    const int soak = std::max(1, qEnvironmentVariableIntValue("KELVARO_CHECKPOINT_SOAK"));
    const quint32 seed = quint32(qEnvironmentVariableIntValue("KELVARO_CHECKPOINT_SEED"));
    const QString text = RandomStory(mode, 150 * soak, quint32(kind) + 7 + seed, drill);
    const auto reviewed = Reviewed(text);
    StoryPlayer& p = *reviewed;
    story::Playback& play = p.Playing();
    QVERIFY(play.Kept()->Count() > 20);
    if (drill >= 0) {
        QCOMPARE(p.Board().DrillLayout(), Drills()[size_t(drill)]);
        QVERIFY(play.Ticks().size() > 5);
    }
    QRandomGenerator r(quint32(kind) * 31 + 1 + seed);
    std::vector<std::int64_t> moments;
    for (int i = 0; i < 10 * soak; ++i) {
        const std::int64_t t = std::int64_t(r.bounded(qint64(play.Length())));
        moments.push_back(t);
        moments.push_back(std::min<std::int64_t>(t + std::int64_t(r.bounded(1, 4000)), play.Length()));
    }
    // Just before, at and after an Enter, and back across it.
    for (std::size_t i = 1; i < play.Ticks().size(); i += 3)
        for (std::int64_t d : {1, 0, -1, 2500, -2500}) moments.push_back(std::clamp<std::int64_t>(play.Ticks()[i] + d, 0, play.Length()));
    moments.push_back(0);
    moments.push_back(play.Length());
    std::vector<std::int64_t> sorted = moments;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const std::vector<Seen> straight = Straight(text, sorted);
    // The board plays between the moments: most of them show something new.
    std::size_t changed = 0;
    for (std::size_t i = 1; i < straight.size(); ++i) changed += straight[i].picture != straight[i - 1].picture;
    QVERIFY2(changed * 3 > straight.size() * 2, qPrintable(QStringLiteral("%1 of %2").arg(changed).arg(straight.size())));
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

void TestCheckpoints::loopsGoBackThroughCheckpoints_data()
{
    BoardColumns();
    BoardRow("Kelvaro2", gmTactics2);
    // Round two Enters: the drill built again on the way, and back before them.
    BoardRow("drill at a goal", gmDrill, 0);
    BoardRow("rondo", gmDrill, 1);
}

void TestCheckpoints::loopsGoBackThroughCheckpoints()
{
    QFETCH(int, mode);
    QFETCH(int, drill);
    const QString text = RandomStory(mode, 90, 99, drill);
    StoryPlayer p(TestFrames());
    QVERIFY(p.Load(text, nullptr));
    story::Playback& play = p.Playing();
    play.KeepCheckpoints(true);
    std::int64_t from = 23456, to = 61234;
    if (drill >= 0) {
        QVERIFY(play.Ticks().size() > 3);
        from = play.Ticks()[1] - 2345;
        to = play.Ticks()[3] + 1234;
    }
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
void TestCheckpoints::carryingOnLiveFromACheckpointIsTheStraightRun_data()
{
    BoardColumns();
    BoardRow("5 : 2", gmFiveOnTwo);
    // Live, Enter builds the drill again on the board put back.
    BoardRow("drill at a goal", gmDrill, 0);
    BoardRow("steered opponents", gmDrill, 2);
}

void TestCheckpoints::carryingOnLiveFromACheckpointIsTheStraightRun()
{
    QFETCH(int, mode);
    QFETCH(int, drill);
    const QString text = RandomStory(mode, 90, 5, drill);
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

    // F9 again plays the board's own story, carried on from the moment put back, under
    // review: seeks across the live Enter give that story's straight run too.
    const QString own = reviewed->Board().StoryText();
    const auto again = Reviewed(own);
    const std::vector<std::int64_t> moments{at - 4000, at + 350, at + 2000, again->Playing().Length()};
    const std::vector<Seen> ownStraight = Straight(own, moments);
    for (size_t i : {3, 0, 2, 1}) {
        QVERIFY(again->Playing().Seek(moments[i]));
        QVERIFY2(Equal(Look(again->Board()), ownStraight[i]), qPrintable(QStringLiteral("at %1 ms").arg(moments[i])));
    }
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

// A state holds the board's controls by index: into a board made otherwise (another
// drill's roster or numbers, another board, a closed one) it is refused, the board left
// as it was. A review whose board was built since at another layout seeks exactly still.
void TestCheckpoints::stateIntoABoardMadeOtherwiseIsRefused()
{
    BoardFixture rondo, other;
    TFrm_Kelvaro& b = Open(rondo, gmDrill, 1);
    rondo.advance(1500);
    const BoardSnapshot s = BoardSnapshot::Of(b);
    story::DrillLayout renumbered = Drills()[1];
    renumbered.People[0].Number = 77;
    struct Case {
        const char* what;
        std::function<TFrm_Kelvaro&(BoardFixture&)> open;
    };
    const Case cases[] = {
        {"another drill's roster", [](BoardFixture& f) -> TFrm_Kelvaro& { return Open(f, gmDrill, 3); }},
        {"the same roster numbered otherwise", [&](BoardFixture& f) -> TFrm_Kelvaro& { return OpenDrill(f, renumbered); }},
        {"one of the six boards", [](BoardFixture& f) -> TFrm_Kelvaro& { return f.open(gmFiveOnTwo); }},
        {"closed", [](BoardFixture& f) -> TFrm_Kelvaro& {
             TFrm_Kelvaro& c = Open(f, gmDrill, 1);
             c.FormClose();
             return c;
         }},
    };
    for (const Case& c : cases) {
        TFrm_Kelvaro& into = c.open(other);
        other.advance(700);
        const Seen before = Look(into);
        QVERIFY2(!s.ApplyTo(into), c.what);
        QVERIFY2(Equal(Look(into), before), c.what);
    }
    // Its own board takes it back after a rebuild (Enter made every actor again).
    const Seen then = Look(b);
    b.Input(Kind::KeyDown, vk::Return);
    rondo.advance(2000);
    b.OpenedAt += 2000;
    QVERIFY(s.ApplyTo(b));
    QVERIFY(Equal(Look(b), then));

    const QString text = RandomStory(gmDrill, 60, 41, 0);
    const auto reviewed = Reviewed(text);
    const std::vector<Seen> straight = Straight(text, {33333, 44444});
    QVERIFY(reviewed->Board().SetDrillLayout(Drills()[1]));
    QVERIFY(reviewed->Playing().Seek(33333));
    QVERIFY(Equal(Look(reviewed->Board()), straight[0]));
    QVERIFY(reviewed->Board().SetDrillLayout(Drills()[2]));
    QVERIFY(reviewed->Playing().Seek(44444));
    QVERIFY(Equal(Look(reviewed->Board()), straight[1]));
}

namespace {
// A dump without its time: a seek moves the script's clock on, the board to its moment.
QByteArray WithoutTime(QByteArray dump)
{
    const auto comma = dump.indexOf(',');
    return comma < 0 ? dump : "{" + dump.mid(comma + 1);
}
} // namespace

void TestCheckpoints::driverSeeksForwardAndBack_data()
{
    BoardColumns();
    BoardRow("Kelvaro1", gmTactics1);
    // A saved drill's layout and the Enters it was built again at, seeked across.
    BoardRow("drill at a goal", gmDrill, 0);
    BoardRow("lone defender on grass", gmDrill, 3);
}

void TestCheckpoints::driverSeeksForwardAndBack()
{
    QFETCH(int, mode);
    QFETCH(int, drill);
    QTemporaryDir dir;
    const QString path = dir.filePath("long story.kelvaro");
    const QString text = RandomStory(mode, 120, 11, drill);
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
