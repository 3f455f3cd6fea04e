// A drill: the board built from the coach's layout, played by the rules of the nearest
// of the six boards.
#include "actors/Unit_Anim.h"
#include "base/BoardKinds.h"
#include "board/DrillMarks.h"
#include "board/Unit_Kelvaro.h"

#include <cmath>

namespace kel {

namespace {

using story::DrillPitch;
using story::DrillRole;

struct Bounds {
    int l, t, w, h;
};

// Where a drill's pitch starts: the tactics boards' whole pitch, the drills' half with
// its goal ("DribbleShoot"), the drills' middle of the pitch ("3 : 1") for the half
// without a goal and for plain grass.
Bounds startBounds(DrillPitch p)
{
    switch (p) {
    case DrillPitch::Full: return {-50, -55, 810, 750};
    case DrillPitch::HalfGoal: return {-317, -80, 1359, 1221};
    case DrillPitch::Half:
    case DrillPitch::Grass: break;
    }
    return {-359, -327, 1458, 1311};
}

// The point a computer defender heads for at the start, as "5 : 2" gives its two (and
// "3 : 1" its one), carried to the drill's pitch as a share of it.
QPointF defenderAim(bool blocks)
{
    const Bounds drills = startBounds(DrillPitch::Half);
    const double x = blocks ? 450 : 330, y = 350;
    return {(x - drills.l + 0.5) / drills.w, (y - drills.t + 0.5) / drills.h};
}

// Players face the middle of the window, along the longer way, as the drills set them.
void faceMiddle(TPlayer* p)
{
    const int dx = TFrm_Kelvaro::ClientWidth / 2 - p->Left, dy = TFrm_Kelvaro::ClientHeight / 2 - p->Top;
    if (std::abs(dx) >= std::abs(dy)) p->ShowFrame(dx >= 0 ? p->Frames0 : p->Frames180, 0);
    else p->ShowFrame(dy >= 0 ? p->Frames270 : p->Frames90, 0);
}

bool steered(DrillRole r) { return r == DrillRole::Own || r == DrillRole::Neutral; }

} // namespace

int TFrm_Kelvaro::DrillRules(const story::DrillLayout& d)
{
    bool win = false, block = false, opponents = false, rival = false;
    for (const story::DrillPerson& p : d.People) {
        win |= p.Role == DrillRole::DefenderWin;
        block |= p.Role == DrillRole::DefenderBlock;
        opponents |= p.Role == DrillRole::Opponent;
        rival |= p.Role == DrillRole::RivalKeeper;
    }
    if (d.Pitch == DrillPitch::HalfGoal) return win || block ? gmThreeOnThree : gmDribbleShoot;
    if (block) return gmFiveOnTwo;
    if (win) return gmThreeOnOne;
    if (opponents || rival) return gmTactics2;
    return d.Pitch == DrillPitch::Full ? gmTactics1 : gmThreeOnOne;
}

TPlayer* TFrm_Kelvaro::GoalKeeper() const
{
    if (!IsDrill()) return Keeper;
    return Keeper2;
}

bool TFrm_Kelvaro::SetDrillLayout(const story::DrillLayout& d, std::optional<QRect> frame)
{
    if (!story::DrillLayoutError(d).isEmpty()) return false;
    drill_ = d;
    if (!open_ || !IsDrill()) return true;
    // A story of its own from here: the opening now holds this layout and the random
    // generator as it stands, so the drill plays back from it exactly.
    Story = story::Story();
    Story.Open = story::Opening::Of(Main, GameMode());
    Story.Open.Drill = drill_;
    Story.Open.Library = library_;
    OpenedAt = Scheduler.Now();
    drillRules_ = DrillRules(drill_);
    // A clean pitch, as the story's playback opens it.
    loadPitch();
    drillFrame_ = frame;
    rebuildDrill();
    // Enter and the next play go back to the start zoom.
    drillFrame_.reset();
    return true;
}

void TFrm_Kelvaro::ShowDrillMarks(const story::DrillLayout& d)
{
    if (!marks_ || d.Pitch != drill_.Pitch) return;
    drill_.Equipment = d.Equipment;
    drill_.Zones = d.Zones;
    drill_.Lines = d.Lines;
    drill_.Texts = d.Texts;
    const Bounds b = startBounds(drill_.Pitch);
    marks_->Show(drill_, QRect(b.l, b.t, b.w, b.h));
}

void TFrm_Kelvaro::FreezeDrill()
{
    for (TPlayer* p : AllPlayerLike()) p->Timer_Player_Run->SetEnabled(false);
    if (Ball) Ball->Timer_Ball->SetEnabled(false);
}

void TFrm_Kelvaro::rebuildDrill()
{
    Guard([this] {
        Surface.ReleaseCapture();
        destroyActors();
        // The pen's drawing stays, as Enter leaves it on every board.
        resetPitchFrame();
        // The nets and cones are placed one after another from these, as a board opening
        // places them: left as the last build ended, each build would shift the goal's net.
        NetPostOffset = NetLineOffset = NetBarOffset = CornOffset = 0;
        createRoster();
        GoalRatioX = Dec4((long double)(std::abs(Img_Brd->Left) + Sh_Goal->Left) / Img_Brd->Width);
        GoalRatioY = Dec4((long double)(std::abs(Img_Brd->Top) + Sh_Goal->Top) / Img_Brd->Height);
        SetDefault();
        afterRoster();
    });
}

void TFrm_Kelvaro::createDrillRoster()
{
    // The marks lie on the pitch, under every figure.
    marks_ = own(std::make_unique<DrillMarks>(&Surface, *Img_Brd, Main.Anim));
    drillActors_.assign(drill_.People.size(), nullptr);
    std::size_t players = 0, enemies = 0;
    auto each = [this](auto&& pick, auto&& make) {
        for (std::size_t i = 0; i < drill_.People.size(); ++i)
            if (pick(drill_.People[i].Role)) drillActors_[i] = make(drill_.People[i]);
    };
    // Made in a fixed order, the drills' and the tactics boards': the order they stack
    // in and their timers start in.
    each(steered, [&](const story::DrillPerson& p) -> TPlayer* {
        TPlayer* a = Player[++players] = own(std::make_unique<TPlayer>(*this));
        if (p.Role == DrillRole::Neutral) a->FillFrames(&TFrm_Anim::Neutral, false);
        return a;
    });
    each([](DrillRole r) { return r == DrillRole::Keeper; },
         [&](const story::DrillPerson&) -> TPlayer* { return Keeper = own(std::make_unique<TKeeper>(*this)); });
    each([](DrillRole r) { return r == DrillRole::Opponent || r == DrillRole::DefenderWin || r == DrillRole::DefenderBlock; },
         [&](const story::DrillPerson&) -> TPlayer* { return Enemy[++enemies] = own(std::make_unique<TEnemy>(*this)); });
    each([](DrillRole r) { return r == DrillRole::RivalKeeper; },
         [&](const story::DrillPerson&) -> TPlayer* { return Keeper2 = own(std::make_unique<TKeeper2>(*this)); });
    Ball = own(std::make_unique<TBall>(*this));
    if (drill_.Pitch == DrillPitch::HalfGoal) {
        made(Net_P, Net_P.size() - 1);
        made(Net_L, Net_L.size() - 1);
        made(Net_Bar, Net_Bar.size() - 1);
        BigMsg = own(std::make_unique<TBigMsg>(*this));
    }
}

void TFrm_Kelvaro::drillDefault()
{
    const Bounds b = startBounds(drill_.Pitch);
    const Bounds at = drillFrame_ ? Bounds{drillFrame_->left(), drillFrame_->top(), drillFrame_->width(),
                                           drillFrame_->height()}
                                  : b;
    Img_Brd->Left = at.l;
    Img_Brd->Top = at.t;
    Img_Brd->Width = at.w;
    Img_Brd->Height = at.h;
    rescaleAll();
    if (marks_) marks_->Show(drill_, QRect(b.l, b.t, b.w, b.h));
    const int rules = Rules();
    for (std::size_t i = 0; i < drill_.People.size() && i < drillActors_.size(); ++i) {
        const story::DrillPerson& person = drill_.People[i];
        TPlayer* a = drillActors_[i];
        if (!a) continue;
        Img_Brd->Place(*a, person.X, person.Y);
        a->Number = person.Number;
        a->HasBall = 0;
        switch (person.Role) {
        case DrillRole::DefenderWin:
        case DrillRole::DefenderBlock: {
            const bool blocks = person.Role == DrillRole::DefenderBlock;
            // A lone defender that wins the ball watches it first, as in "3 : 1"; with a
            // blocker, or at a goal, both hunt it from the start.
            a->RunState = rules == gmThreeOnOne ? rsWatchBall : rsRandomBall;
            Img_Brd->Place(*a->Shape_Player, defenderAim(blocks).x(), defenderAim(blocks).y());
            a->TeamKind = blocks ? tkEnemyB : tkEnemyA;
            break;
        }
        case DrillRole::RivalKeeper:
            a->ShowFrame(a->Frames270, 0);
            a->Direction = 270;
            // At a goal it watches the ball and rushes out, as "DribbleShoot"'s keeper;
            // without one it stands where it is put.
            a->RunState = drill_.Pitch == DrillPitch::HalfGoal ? rsWatchBall : rsStand;
            break;
        case DrillRole::Keeper:
            a->ShowFrame(a->Frames90, 0);
            a->RunState = rsStand;
            break;
        case DrillRole::Opponent:
            a->TeamKind = tkEnemyTeam;
            faceMiddle(a);
            a->RunState = rsStand;
            break;
        case DrillRole::Own:
        case DrillRole::Neutral:
            faceMiddle(a);
            a->RunState = rsStand;
            break;
        }
        if (!person.Member.isEmpty()) {
            if (!a->Label_Prayer) a->MakeNameControls(Qt::blue);
            a->Label_Prayer->SetCaption(person.Member);
            a->Label_Prayer->Visible = Main.PlyLblFlg == 1;
            a->PlayLabelSet();
        }
    }
    Img_Brd->Place(*Ball, drill_.BallX, drill_.BallY);
    Ball->LobState = 0;
    Ball->Moving = 0;
    Ball->Timer_Ball->SetEnabled(false);
    if (BigMsg) BigMsg->Visible = false;
    Ball->GoalBlocked = 0;
}

} // namespace kel
