// TPlayer: the running sprite and its state machine, and what it does with the ball.
#include "actors/Unit_Anim.h"
#include "actors/Unit_SoccerClass.h"
#include "base/Fonts.h"
#include "base/Numbers.h"
#include "board/Unit_Kelvaro.h"

#include <QPainter>
#include <QPainterPath>

#include <map>
#include <tuple>

#include <cmath>

namespace kel {

namespace {
bool tacticsMode(int mode) { return mode == gmTactics1 || mode == gmTactics2; }
bool diagonal(int d) { return d == 45 || d == 135 || d == 225 || d == 315; }
} // namespace

TPlayer::TPlayer(TFrm_Kelvaro& board) : ui::Image(&board.Surface), Board(board)
{
    Height = 14;
    Width = 14;
    // The base size is the unzoomed one that PlayWheel scales from and the size limits use;
    // derived classes set their own afterwards.
    BaseWidth = BaseHeight = Board.TacticsSizes() ? 15 : 17;
    FillFrames(&TFrm_Anim::Player, false);
    bindMouse();
    if (tacticsMode(Board.Rules())) makeNameControls(Qt::blue);
    Timer_Player_Run = std::make_unique<ui::Timer>(Board.Scheduler);
    Timer_Player_Run->OnTimer = [this] { Board.Guard([this] { PlayerTick(); }); };
    PlayTimerSet();
    // The running target: SpaceHit tests its whole 17 by 17 box, so a player arrives on touching
    // it and not on an exact point.
    Shape_Player = std::make_unique<ui::Shape>(nullptr);
    Shape_Player->Width = 17;
    Shape_Player->Height = 17;
    ShowFrame(Frames0, 0);
    const PitchImage& brd = *Board.Img_Brd;
    RatioX = Dec4((long double)(Left - brd.Left) / brd.Width);
    RatioY = Dec4((long double)(Top - brd.Top) / brd.Height);
}

namespace {

// A number's outline and its rim at a size, at the origin: taking the glyphs' outlines
// from the font and stroking them cost far more than filling them, and up to twenty
// numbers are drawn on every paint.
struct NumberOutline {
    QPainterPath Path;
    QPainterPath Rim; // the dark rim around it, as a shape to fill
    double RimWidth = 0;
    double Advance = 0;
    double CapHeight = 0;
};

// Returns the outline from the cache or builds it with the baseline starting at the origin. The
// reference stays valid until a later call on the same thread clears the cache, so use it at once
// and do not keep it.
const NumberOutline& numberOutline(QFont f, int number, int pixelSize, double rimWidth)
{
    // One per thread: pictures and videos are drawn on worker threads too.
    thread_local std::map<std::tuple<QString, int, int, double>, NumberOutline> cache;
    // All that varies in the shape has to be in the key; bold is left out because it is set for
    // every entry.
    auto key = std::make_tuple(f.family(), number, pixelSize, rimWidth);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Zooming through many sizes must not keep every size's outlines.
    if (cache.size() >= 512) cache.clear();
    f.setBold(true);
    f.setPixelSize(pixelSize);
    const QString text = QString::number(number);
    const QFontMetricsF m(f);
    NumberOutline n;
    n.Path.addText(QPointF(0, 0), f, text);
    n.Advance = m.horizontalAdvance(text);
    n.CapHeight = m.capHeight();
    QPainterPathStroker rim;
    rim.setWidth(rimWidth);
    n.Rim = rim.createStroke(n.Path);
    return cache.emplace(std::move(key), std::move(n)).first->second;
}

} // namespace

void TPlayer::Paint(QPainter& p) const
{
    ui::Image::Paint(p);
    if (Number <= 0 || Width <= 0 || Height <= 0) return;
    // White with a dark rim, so it reads on the bib and on the grass at any zoom.
    const NumberOutline& n = numberOutline(p.font(), Number, std::max(6, Height * 11 / 20), std::max(1.5, Height / 12.0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Text is drawn up from its baseline, so the capital height is added before halving: a height
    // of 20 with capitals of 8 puts the baseline 14 down, with 6 free above and below.
    p.translate(Left + (Width - n.Advance) / 2.0, Top + (Height + n.CapHeight) / 2.0);
    // The rim is stroked on both sides of the outline, so it goes first and the white digits cover
    // its inner half.
    p.fillPath(n.Rim, QColor(20, 20, 20));
    p.fillPath(n.Path, Qt::white);
    p.restore();
}

std::uint64_t TPlayer::Look() const
{
    // Mixing in the number gives players with the same base value but different numbers different
    // results. The number 0 leaves the base value as it is.
    return ui::Image::Look() ^ (std::uint64_t(Number) * 0x9E3779B97F4A7C15ull);
}

TPlayer::~TPlayer()
{
    // The timer goes first, so nothing of this actor runs while it is taken apart.
    Timer_Player_Run.reset();
}

void TPlayer::bindMouse()
{
    // The inner lambda captures its arguments by reference, so Guard has to run it before
    // returning.
    OnMouseDown = [this](ui::MouseButton b, int x, int y) { Board.Guard([&] { PlayerMouseDown(b, x, y); }); };
    OnMouseMove = [this](int x, int y) { Board.Guard([&] { PlayerMouseMove(x, y); }); };
    OnMouseUp = [this](ui::MouseButton b, int x, int y) { Board.Guard([&] { PlayerMouseUp(b, x, y); }); };
}

void TPlayer::makeNameControls(const QColor& colour)
{
    Label_Prayer = std::make_unique<ui::Label>(&Board.Surface);
    Label_Prayer->SetFont(GothicFont(8));
    Label_Prayer->FontColor = colour;
    Label_Prayer->Halo = true;
    // Created 30 wide: a player without a name keeps a place to double-click.
    Label_Prayer->SetMinWidth(30);
    Label_Prayer->Visible = true;
    Label_Prayer->OnDblClick = [this] { Board.Guard([this] { PlayLabelDblClick(); }); };
    List_Player = std::make_unique<ui::ListBox>(&Board.Surface);
    List_Player->Font = GothicFont(8);
    // The chooser has no size while closed; the double click handlers give it 100 by 100 and
    // choosing a name takes that away.
    List_Player->Width = 0;
    List_Player->Height = 0;
    List_Player->Visible = false;
    List_Player->OnDblClick = [this] { Board.Guard([this] { PlayListDblClick(); }); };
}

void TPlayer::FillFrames(const ui::Picture* (TFrm_Anim::*family)(int) const, bool keeper)
{
    // Keepers have ten pictures a heading for twelve frames, so pictures 1 and 5 are each held for
    // two frames.
    static constexpr int k[12] = {1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10};
    // Blocks run clockwise from "up": 90, 45, 0, 315, 270, 225, 180, 135.
    FrameSet* sets[8] = {&Frames90, &Frames45, &Frames0, &Frames315, &Frames270, &Frames225, &Frames180, &Frames135};
    const TFrm_Anim& anim = Board.Anim();
    for (int b = 0; b < 8; ++b) {
        for (int f = 0; f < 12; ++f) {
            // For heading 0 (b = 2) and f = 6 a keeper gets picture 20 + 5 = 25, the others 24 + 6
            // + 1 = 31. Picture numbers start at 1.
            const int n = keeper ? 10 * b + k[f] : 12 * b + f + 1;
            (*sets[b])[size_t(f)] = (anim.*family)(n);
        }
    }
}

FrameSet* TPlayer::FramesFor(int direction)
{
    switch (direction) {
    case 0: return &Frames0;
    case 45: return &Frames45;
    case 90: return &Frames90;
    case 135: return &Frames135;
    case 180: return &Frames180;
    case 225: return &Frames225;
    case 270: return &Frames270;
    case 315: return &Frames315;
    // Callers must expect null for a heading that is not a multiple of 45 from 0 to 315; PAnim
    // then leaves the picture alone.
    default: return nullptr;
    }
}

void TPlayer::PlayTimerSet()
{
    Timer_Player_Run->SetEnabled(true);
    Timer_Player_Run->SetInterval(50);
}

// One step of the player: act by RunState, store the new ratios, test for the ball, then bring the
// name label along. The ratios and the ball test come after the move so that they use the new
// position.
void TPlayer::PlayerTick()
{
    auto stepToward = [this](int ty, int tx) {
        // PMove sets the steps and the heading but does not move the player; the move follows
        // here, with the fractions cut off.
        PMove(ty, tx);
        Left += Trunc(StepX);
        Top += Trunc(StepY);
    };
    auto arrival = [this] {
        SpaceHit(Shape_Player->Left, Shape_Player->Top, Shape_Player->Left + Shape_Player->Width,
                 Shape_Player->Top + Shape_Player->Height);
    };
    TBall* ball = Board.Ball;
    switch (RunState) {
    case rsStand:
        AnimFrame = 0;
        break;
    case rsRunToTarget:
        // Arrival is judged before the step. If it changes RunState, this tick still takes its
        // step and the new state acts from the next one.
        arrival();
        stepToward(Shape_Player->Top, Shape_Player->Left);
        break;
    case rsChaseBall:
        if (ball) stepToward(ball->Top, ball->Left);
        break;
    case rsWatchBall:
        // A watching player does not move; PlayHitRadian decides when he sets off.
        PlayHitRadian();
        break;
    case rsRandomTarget:
        // Here arrival does not stop the player: in the modes that use random targets SpaceHit
        // picks the next one through PlayFromEnemy.
        arrival();
        PlayChaseCange();
        stepToward(Shape_Player->Top, Shape_Player->Left);
        break;
    case rsRandomBall:
        PlayChaseCange();
        if (ball) stepToward(ball->Top, ball->Left);
        break;
    case rsRandomWait:
        PlayChaseCange();
        break;
    // Moves like rsRunToTarget, but PMove sees the state and leaves out the running frames and new
    // tackles.
    case rsPushed:
        arrival();
        stepToward(Shape_Player->Top, Shape_Player->Left);
        break;
    default:
        break;
    }

    const PitchImage& brd = *Board.Img_Brd;
    // Storing this on every tick means that a drag, a push or a run survives the next zoom, since
    // PlayWheel places the player from these ratios.
    RatioX = Dec8((long double)(Left - brd.Left) / brd.Width);
    RatioY = Dec8((long double)(Top - brd.Top) / brd.Height);
    if (ball) {
        // Players keep the ball's ratios up to date as well, as BallTick does not do so itself.
        ball->RatioX = Dec8((long double)(ball->Left - brd.Left) / brd.Width);
        ball->RatioY = Dec8((long double)(ball->Top - brd.Top) / brd.Height);
    }

    // The box is drawn in by 3 on each side, so the ball has to reach the body and not just the
    // edge of the picture.
    PlayHitBall(Left + 3, Top + 3, Left + Width - 3, Top + Height - 3);

    // A name label follows its player (the tactics boards' players, a drill's named ones).
    if (Label_Prayer) {
        Timer_Player_Run->SetEnabled(false);
        PlayLabelSet();
        Timer_Player_Run->SetEnabled(true);
    }
}

// Works out the step and heading towards a target, ty before tx, as BallMove does for the ball.
// With the target 20 to the left and 40 below, the ratio is 2, the steps are -2 and 4, and the
// heading is 225.
void TPlayer::PMove(int ty, int tx)
{
    const long double dx = std::fabs((long double)Left - tx);
    const long double dy = std::fabs((long double)Top - ty);
    const double ratio = (dx != 0 && dy != 0) ? Dec4(dy / dx) : 0.0;
    if (dx >= dy) {
        StepX = 4.0;
        StepY = double(ratio * 4.0L);
    } else {
        StepY = 4.0;
        StepX = ratio != 0 ? double(4.0L / ratio) : 0.0;
    }
    if (tx < Left) StepX = -StepX;
    if (ty < Top) StepY = -StepY;

    const long double angle = std::atan((long double)ratio);
    const bool horizontal = angle < 0.38L;
    const bool vertical = angle >= 1.16L && angle < 1.93L;
    const bool slanted = angle >= 0.38L && angle < 1.16L;
    if (tx > Left && horizontal) Direction = 0;
    else if (ty < Top && vertical) Direction = 90;
    else if (tx < Left && horizontal) Direction = 180;
    else if (ty > Top && vertical) Direction = 270;
    else if (tx > Left && ty < Top && slanted) Direction = 45;
    else if (tx < Left && ty < Top && slanted) Direction = 135;
    else if (tx < Left && ty > Top && slanted) Direction = 225;
    else if (tx > Left && ty > Top && slanted) Direction = 315;

    if (RunState != rsPushed) PAnim();
    if (HasBall == 1 && Board.Ball) {
        // The ball takes over the heading first, because CatchBall ends in BAnim, which picks the
        // rolling frame by the ball's own Direction.
        Board.Ball->Direction = Direction;
        CatchBall();
    }
    // The tackle comes last, since it may take the ball away and send it off, which CatchBall
    // would undo.
    if (RunState != rsPushed && HasBall == 1) PlayTackle();
}

void TPlayer::PAnim()
{
    if (FrameSet* set = FramesFor(Direction)) {
        // An AnimFrame outside 0 to 11 falls back to the first frame instead of reading past the
        // set.
        const int f = (AnimFrame >= 0 && AnimFrame <= 11) ? AnimFrame : 0;
        ShowFrame(*set, f);
    }
    AnimFrame = AnimFrame >= 11 ? 0 : AnimFrame + 1;
}

// Decides what follows when the player reaches his target box. The outcome depends on the mode,
// and until the boxes overlap nothing changes.
void TPlayer::SpaceHit(int l, int t, int r, int b)
{
    if (!(l < Left + Width && Left < r && t < Top + Height && Top < b)) return;
    switch (Board.Rules()) {
    case gmDribbleShoot:
    case gmTactics1:
    case gmTactics2:
        RunState = rsStand;
        break;
    case gmThreeOnOne:
    case gmFiveOnTwo:
        if (RunState == rsRandomTarget) {
            // The state stays rsRandomTarget and only the target changes, so the player keeps
            // running from point to point.
            PlayFromEnemy();
        } else if (RunState == rsRunToTarget) {
            RunState = rsStand;
        } else if (RunState == rsPushed) {
            // After a push an own player goes back to running; with the target still under him, a
            // later arrival lets him stand. An opponent of kind A waits until PlayChaseCange gives
            // him something new.
            if (TeamKind == tkOwn) RunState = rsRunToTarget;
            else if (TeamKind == tkEnemyA) RunState = rsRandomWait;
        }
        break;
    case gmThreeOnThree:
        // The order matters: if the push were handled first, a pushed own player would become
        // rsRunToTarget and be stopped in the same call.
        if (RunState == rsRunToTarget) RunState = rsStand;
        if (RunState == rsPushed) {
            if (TeamKind == tkOwn) RunState = rsRunToTarget;
            else if (TeamKind == tkEnemyA) RunState = rsRandomWait;
        }
        break;
    default:
        break;
    }
}

void TPlayer::PlayChaseCange()
{
    // One draw serves for all the limits: with values spread evenly from 0 to 1, 2 percent wait, 8
    // percent go for the ball, 5 percent run to a target and 85 percent keep their state.
    const double r = Board.Main.Rand.Real();
    if (r < 0.02) RunState = rsRandomWait;
    else if (r < 0.1) RunState = rsRandomBall;
    else if (r < 0.15) RunState = rsRandomTarget;
}

// Lets a waiting player wake up according to the mode and the distance of the ball.
void TPlayer::PlayHitRadian()
{
    const TBall* ball = Board.Ball;
    if (!ball) return;
    const long double dy = std::fabs((long double)ball->Top - Top);
    const long double dx = std::fabs((long double)ball->Left - Left);
    const double ratio = dx != 0 ? Dec4(dy / dx) : 0.0;
    // A ball exactly level with the player on either axis gives no ratio, so the decision waits
    // for another tick.
    if (ratio == 0) return;
    // Gets the straight distance from the horizontal gap and the slope: 100 across and 75 down
    // gives about 125, under the limit of 150, so the chase starts.
    const int distance = Trunc(dx / std::cos(std::atan((long double)ratio)));
    switch (Board.Rules()) {
    case gmDribbleShoot:
    case gmThreeOnThree:
        if (distance < 150) RunState = rsChaseBall;
        break;
    case gmThreeOnOne:
    case gmFiveOnTwo:
        // Here the distance plays no part: a watching player sets off as soon as there is a ratio.
        if (RunState == rsWatchBall) RunState = rsRandomTarget;
        break;
    default:
        break;
    }
}

void TPlayer::PlayLabelSet()
{
    if (!Label_Prayer) return;
    // Own names hang below the figure and those of the opposing team stand above it; labels of
    // other kinds are not moved here.
    if (TeamKind == tkOwn) {
        Label_Prayer->Top = Top + Height;
        Label_Prayer->Left = Left;
    } else if (TeamKind == tkEnemyTeam) {
        Label_Prayer->Top = Top - Label_Prayer->Height;
        Label_Prayer->Left = Left;
    }
}

void TPlayer::PlayerMouseDown(ui::MouseButton, int x, int y)
{
    DragX = x;
    DragY = y;
    // Only on the tactics boards can players be dragged; in the other modes a press selects.
    if (tacticsMode(Board.Rules())) Dragging = 1;
    if (TeamKind == tkOwn || TeamKind == tkEnemyTeam) CatchPlayerSlow(0);
    // SelPlayerFree runs before Selected is set, and SelectPlayer after it; takeSelection in
    // PlayHitBall keeps the same order.
    Board.SelPlayerFree();
    Selected = 1;
    Board.SelectPlayer();
}

void TPlayer::PlayerMouseMove(int x, int y)
{
    if (Dragging) {
        Left += x - DragX;
        Top += y - DragY;
    }
}

void TPlayer::PlayerMouseUp(ui::MouseButton, int, int)
{
    Dragging = 0;
    // The next run then starts from the first frame.
    AnimFrame = 0;
}

// Changes the pace of player timers. Kind 0 all but halts the ball holder with an interval of
// 5000, kind 1 brings back the normal 50, and kind 2 slows just this player to 500.
void TPlayer::CatchPlayerSlow(int kind)
{
    bool found = false;
    if (TeamKind == tkOwn) {
        if (kind == 0) {
            for (TPlayer* p : Board.Players) {
                if (p->HasBall == 1) {
                    p->Timer_Player_Run->SetInterval(5000);
                    // This is noted so that, with two teams on the board, the search goes on among
                    // the opponents only when no own player holds the ball.
                    found = true;
                    break;
                }
            }
        } else if (kind == 1) {
            for (TPlayer* p : Board.Players) p->Timer_Player_Run->SetInterval(50);
        } else if (kind == 2) {
            Timer_Player_Run->SetInterval(500);
        }
    }
    // A drill's steered opponents as "Kelvaro2"'s; its computer defenders keep their pace.
    if ((Board.Rules() == gmTactics2 && (TeamKind == tkEnemyTeam || !found)) || (Board.IsDrill() && Board.SteersEnemy(this))) {
        if (kind == 0) {
            for (TEnemy* e : Board.Enemies) {
                if (Board.SteersEnemy(e) && e->HasBall == 1) {
                    e->Timer_Player_Run->SetInterval(5000);
                    // At most one holder is slowed, so a steered opponent with the ball ends the
                    // search before the own players are tried.
                    return;
                }
            }
            for (TPlayer* p : Board.Players) {
                if (p->HasBall == 1) {
                    p->Timer_Player_Run->SetInterval(5000);
                    break;
                }
            }
        } else if (kind == 1) {
            for (TEnemy* e : Board.Enemies)
                if (Board.SteersEnemy(e)) e->Timer_Player_Run->SetInterval(50);
        }
    }
}

void TPlayer::PlayLabelDblClick()
{
    if (!Label_Prayer || !List_Player) return;
    Label_Prayer->Visible = false;
    List_Player->Left = Label_Prayer->Left;
    // Opens on the label's place, since the label is hidden while the chooser is up.
    List_Player->Top = Label_Prayer->Top;
    List_Player->Width = 100;
    List_Player->Height = 100;
    List_Player->Clear();
    // An empty entry comes first so that a name can be removed; empty stored names are skipped
    // below and do not repeat it.
    List_Player->Items << QString();
    for (const QString& name : Board.Main.MemberNames.Stored()) {
        if (!name.isEmpty()) List_Player->Items << name;
    }
    List_Player->Visible = true;
}

void TPlayer::PlayListDblClick()
{
    if (!Label_Prayer || !List_Player) return;
    const int i = List_Player->ItemIndex;
    // A double click below the last entry chooses nothing: the chooser stays open.
    if (i < 0 || i >= List_Player->Items.size()) return;
    Label_Prayer->SetCaption(List_Player->Items.at(i)); // sized to the text (30 at least)
    List_Player->Visible = false;
    // The list may be emptied only now, after the chosen text has been read from it for the
    // caption.
    List_Player->Clear();
    List_Player->Width = 0;
    List_Player->Height = 0;
    List_Player->Left = 0;
    List_Player->Top = 0;
    Label_Prayer->Visible = true;
}

// ---- the ball at the feet ----

void TPlayer::PlayHitBall(int l, int t, int r, int b)
{
    TBall* ball = Board.Ball;
    if (!ball) return;
    // A slanted figure fills less of its square, so the box shrinks by 2 more on each side: a
    // width of 17 leaves 11 when straight and 7 when diagonal.
    const int s = diagonal(Direction) ? 2 : 0;
    const bool touches = ball->Left + ball->Width > l + s && ball->Left < r - s && ball->Top + ball->Height > t + s &&
                         ball->Top < b - s;
    if (!touches) {
        // Possession is judged anew on each tick, so a player whose box no longer meets the ball
        // loses it here.
        HasBall = 0;
        return;
    }
    const int zw = ball->ZoomedBaseWidth();
    const int zh = ball->ZoomedBaseHeight();
    auto takeSelection = [this] {
        Board.SelPlayerFree();
        HasBall = 1;
        Selected = 1;
        Board.SelectPlayer();
    };
    // A ball on the ground is stopped by whoever touches it; a lob is handled below and has to
    // come down first.
    if (ball->LobState == 0) {
        ball->Moving = 0;
        if (!tacticsMode(Board.Rules())) {
            ball->Width = zw;
            ball->Height = zh;
        }
        if (RunState == rsChaseBall) {
            // A chasing player who reaches the ball has saved it: BAnim gives no goal while
            // GoalBlocked is set.
            ball->GoalBlocked = 1;
            if (Board.BigMsg) {
                Board.BigMsg->Picture = Board.Anim().Img_Msg_NoGood;
                Board.BigMsg->Visible = true;
            }
        }
        if (TeamKind == tkOwn || TeamKind == tkEnemyTeam) takeSelection();
        else if (TeamKind == tkEnemyA) HasBall = 1;
    } else if (ball->Width <= Trunc(zw * 1.1L)) {
        HasBall = 1;
        // The caught ball gets two fifths of the player's size, so a player 17 wide holds a ball 6
        // wide.
        ball->Width = Trunc(2.0L * Width / 5);
        ball->Height = Trunc(2.0L * Height / 5);
        ball->Moving = 0;
        ball->LobState = 0;
        if (TeamKind == tkOwn || TeamKind == tkEnemyTeam) takeSelection();
    }
    // This stands outside the branches above, so touching a cone starts the keeper's chase for
    // lobs as well.
    if (IsCorn == 1 && Board.Keeper) Board.Keeper->RunState = rsChaseBall;
}

// Puts the ball against the side of the player that he faces. At 100, 100 with size 17, heading 0
// and a ball of 7, the ball goes to 117, 105. On the diagonals it overlaps the corner a little, so
// it does not seem to float away from the feet.
void TPlayer::CatchBall()
{
    TBall* ball = Board.Ball;
    if (!ball) return;
    const int L = Left, T = Top, W = Width, H = Height;
    const int bw = ball->Width, bh = ball->Height;
    switch (Direction) {
    case 0: ball->Left = L + W; ball->Top = T + H / 2 - bh / 2; break;
    case 45: ball->Left = L + W - 5; ball->Top = T - bh + 5; break;
    case 90: ball->Left = L + W / 2 - bw / 2; ball->Top = T - bh; break;
    case 135: ball->Left = L - bw + 5; ball->Top = T - bh + 8; break;
    case 180: ball->Left = L - bw; ball->Top = T + H / 2 - bh / 2; break;
    case 225: ball->Left = L - bw + 5; ball->Top = T + H - 5; break;
    case 270: ball->Left = L + W / 2 - bw / 2; ball->Top = T + H; break;
    case 315: ball->Left = L + W - 5; ball->Top = T + H - 5; break;
    default: break;
    }
    // Besides rolling the ball this applies the goal rules, so dribbling over the line can score.
    ball->BAnim();
}

// Looks for someone in contact with the ball holder and, if there is one, pushes the two apart and
// passes the ball on. Own players are searched first and the first match is taken.
void TPlayer::PlayTackle()
{
    TPlayer* p = nullptr;
    for (TPlayer* q : Board.Players) {
        // The holder is in this list too; asking for a different Left and Top keeps him from
        // tackling himself. It also passes over a player exactly level with him on one axis.
        if (q->Left != Left && q->Top != Top && q->Left - 5 < Left + Width && q->Left + q->Width - 5 > Left &&
            q->Top - 5 < Top + Height && q->Top + q->Height - 5 > Top) {
            p = q;
            break;
        }
    }
    if (!p && Board.Rules() != gmDribbleShoot) {
        for (TEnemy* q : Board.Enemies) {
            if (q->Left != Left && q->Top != Top && q->Left < Left + Width && q->Left + q->Width > Left &&
                q->Top < Top + Height && q->Top + q->Height > Top) {
                p = q;
                break;
            }
        }
    }
    if (!p) return;
    int hx = 0, hy = 0, ox = 0, oy = 0;
    PlayTackleMove(Left, Top, Width, Height, p->Left, p->Top, p->Width, p->Height, p->Direction, hx, hy, ox, oy);
    // Both get new targets, but only the holder is put into rsPushed; the other's state is left as
    // it was.
    Shape_Player->Left = hx;
    Shape_Player->Top = hy;
    p->Shape_Player->Left = ox;
    p->Shape_Player->Top = oy;
    HasBall = 0;
    RunState = rsPushed;
}

// Pushes the holder 20 clear along the other's heading and the other 20 back against it. For
// heading 0, a holder at 100 with width 17 goes to 137 and the other goes from 90 to 70.
void TPlayer::PlayTackleMove(int sl, int st, int sw, int sh, int pl, int pt, int pw, int ph, int d, int& holderX,
                             int& holderY, int& otherX, int& otherY)
{
    holderX = holderY = otherX = otherY = 0;
    switch (d) {
    case 0: holderX = sl + sw + 20; holderY = st; otherX = pl - 20; otherY = pt; break;
    case 45: holderX = sl + sw + 20; holderY = st - 20; otherX = pl - 20; otherY = pt + ph + 20; break;
    case 90: holderX = sl; holderY = st - 20; otherX = pl; otherY = pt + ph + 20; break;
    case 135: holderX = sl - 20; holderY = st - 20; otherX = pl + pw + 20; otherY = pt + ph + 20; break;
    case 180: holderX = sl - 20; holderY = st; otherX = pl + pw + 20; otherY = pt; break;
    case 225: holderX = sl - 20; holderY = st + sh + 20; otherX = pl + pw + 20; otherY = pt - 20; break;
    case 270: holderX = sl; holderY = st + sh + 20; otherX = pl; otherY = pt - 20; break;
    case 315: holderX = sl + sw + 20; holderY = st + sh + 20; otherX = pl - 20; otherY = pt - 20; break;
    default: break;
    }
    if (Board.Ball) {
        // The marker is placed by the other's target, so the loose ball goes to him. It is set
        // before KickBall so that the kick starts with the new aim.
        Board.Ball->Shape_Ball->Left = otherX + 20;
        Board.Ball->Shape_Ball->Top = otherY + 20;
    }
    Board.KickBall();
}

// Picks the next running target at random from six points: the centres of three players and the
// midpoints between each pair of them. Player 1 counts for both kinds; kind A adds players 2 and
// 3, kind B players 4 and 5.
void TPlayer::PlayFromEnemy()
{
    auto centre = [](const TPlayer* p, int& x, int& y) {
        if (!p) {
            // An absent player counts as the point 0, 0, so the triangle can still be formed.
            x = y = 0;
            return;
        }
        x = p->Left + p->Width / 2;
        y = p->Top + p->Height / 2;
    };
    int ax, ay, bx = 0, by = 0, cx = 0, cy = 0;
    centre(Board.Player[1], ax, ay);
    if (TeamKind == tkEnemyA) {
        centre(Board.Player[2], bx, by);
        centre(Board.Player[3], cx, cy);
    } else if (TeamKind == tkEnemyB) {
        centre(Board.Player[4], bx, by);
        centre(Board.Player[5], cx, cy);
    }
    int m1x, m1y, m2x, m2y, m3x, m3y;
    MidPoint(ax, ay, bx, by, m1x, m1y);
    MidPoint(ax, ay, cx, cy, m2x, m2y);
    MidPoint(bx, by, cx, cy, m3x, m3y);
    const int xs[6] = {ax, bx, cx, m1x, m2x, m3x};
    const int ys[6] = {ay, by, cy, m1y, m2y, m3y};
    // The draw must stay within 0 to 5, as it indexes both arrays without a further check.
    const int i = Board.Main.Rand.Below(6);
    Shape_Player->Left = xs[i];
    Shape_Player->Top = ys[i];
}

void MidPoint(int x1, int y1, int x2, int y2, int& mx, int& my)
{
    const int ex = x1 - x2, ey = y1 - y2;
    const long double dx = std::abs(ex), dy = std::abs(ey);
    const double r = dx != 0 ? Dec4(dy / dx) : 0.0;
    if (r == 0) {
        // Points at the same height need no angle: half the gap is added to the left one, so 10
        // and 31 give 10 + 10 = 20.
        mx = (ex < 0 ? x1 : x2) + Trunc(dx / 2);
        my = y2;
        return;
    }
    const long double a = std::atan((long double)r);
    // Half the straight length is split back into its x and y parts, with each result cut to a
    // whole number. From 0, 0 to 40, 20 the length is 44, the half 22 and the parts 19 and 9,
    // which gives 21, 11 and not 20, 10.
    const int len = Trunc(dx / std::cos(a));
    const int h = Trunc(len / 2.0L);
    const int ox = Trunc(std::cos(a) * h);
    const int oy = Trunc(std::sin(a) * h);
    // The signs tell how the points lie to each other; each branch starts at one end and steps
    // towards the other.
    if (ex >= 0 && ey <= 0) {
        mx = x2 + ox;
        my = y2 - oy;
    } else if (ex <= 0 && ey >= 0) {
        mx = x1 + ox;
        my = y1 - oy;
    } else if (ex <= 0 && ey <= 0) {
        mx = x2 - ox;
        my = y2 - oy;
    } else {
        mx = x1 - ox;
        my = y1 - oy;
    }
}

// ---- zoom and sizes ----

void TPlayer::PlayWheel()
{
    // Fit gets the base size and ratios, so both place and size are renewed; PlaceByRatio passes
    // just the ratios.
    Board.Img_Brd->Fit(*this, BaseWidth, BaseHeight, RatioX, RatioY);
}

void TPlayer::PlaceByRatio()
{
    Board.Img_Brd->Place(*this, RatioX, RatioY);
}

void TPlayer::PlaySizeUp()
{
    // Width stands for both sides here and in PlaySizeDown: a base of 17 allows 17 to 51, and
    // Height moves along with it.
    if (Width < 3 * BaseWidth) {
        ++Width;
        ++Height;
    }
}

void TPlayer::PlaySizeDown()
{
    if (Width > BaseWidth) {
        --Width;
        --Height;
    }
}

} // namespace kel
