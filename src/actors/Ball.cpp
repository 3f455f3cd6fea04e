// TBall: aiming, flight, lob, animation and the goal rules.
#include "actors/Unit_Anim.h"
#include "actors/Unit_SoccerClass.h"
#include "base/Numbers.h"
#include "board/Unit_Kelvaro.h"

#include <cmath>

namespace kel {

namespace {
bool tacticsMode(int mode) { return mode == gmTactics1 || mode == gmTactics2; }
// The comparisons are strict, so shared edges do not count: a ball ending at x 326 does not
// overlap a bar starting at 326.
bool overlapsStrictly(const ui::Control& a, const ui::Control& b)
{
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}
// Unlike overlapsStrictly, boxes that share just an edge count as meeting here.
bool touches(const ui::Control& a, const ui::Control& b)
{
    return a.Left <= b.Left + b.Width && b.Left <= a.Left + a.Width && a.Top <= b.Top + b.Height &&
           b.Top <= a.Top + a.Height;
}
} // namespace

TBall::TBall(TFrm_Kelvaro& board) : ui::Image(&board.Surface), Board(board)
{
    BaseWidth = BaseHeight = Board.TacticsSizes() ? 10 : 7;
    Width = BaseWidth;
    Height = BaseHeight;
    const TFrm_Anim& anim = Board.Anim();
    // One set of eight frames serves a heading and its opposite; BAnim plays it backwards for 180,
    // 225, 270 and 315.
    for (int g = 0; g < 8; ++g) {
        BallFrames0[size_t(g)] = anim.Ball(17 + g);
        BallFrames45[size_t(g)] = anim.Ball(9 + g);
        BallFrames90[size_t(g)] = anim.Ball(1 + g);
        BallFrames135[size_t(g)] = anim.Ball(25 + g);
    }
    Picture = anim.Ball(1);
    Timer_Ball = std::make_unique<ui::Timer>(Board.Scheduler);
    Timer_Ball->OnTimer = [this] { Board.Guard([this] { BallTick(); }); };
    BallTimerSet();
    OnMouseDown = [this](ui::MouseButton, int x, int y) { BallMouseDown(x, y); };
    OnMouseMove = [this](int x, int y) { BallMouseMove(x, y); };
    OnMouseUp = [this](ui::MouseButton, int, int) { BallMouseUp(); };
    const PitchImage& brd = *Board.Img_Brd;
    // The position is kept as a fraction of the pitch picture, so zooming can place the ball
    // again. The pitch must already exist, with a width and height above zero.
    RatioX = Dec4((long double)(Left - brd.Left) / brd.Width);
    RatioY = Dec4((long double)(Top - brd.Top) / brd.Height);
    // An invisible marker for the spot the ball flies to: BallTick aims at it, SpaceHit ends the
    // flight on it and BAnim moves it for rebounds.
    Shape_Ball = std::make_unique<ui::Shape>(&Board.Surface);
    Shape_Ball->Width = 5;
    Shape_Ball->Height = 5;
    Shape_Ball->Visible = false;
}

TBall::~TBall()
{
    // Dropping the timer first keeps a tick from reaching the ball while its other members are
    // destroyed.
    Timer_Ball.reset();
}

int TBall::ZoomedBaseWidth() const
{
    return Board.Img_Brd->ScaledWidth(BaseWidth);
}

int TBall::ZoomedBaseHeight() const
{
    return Board.Img_Brd->ScaledHeight(BaseHeight);
}

void TBall::BallMouseDown(int x, int y)
{
    DragX = x;
    DragY = y;
    Dragging = 1;
}

void TBall::BallMouseMove(int x, int y)
{
    if (Dragging == 1) {
        // DragX is not updated during the drag, so x must be measured from the ball's own corner;
        // the grabbed spot then stays under the pointer.
        Left += x - DragX;
        Top += y - DragY;
    }
}

void TBall::BallMouseUp()
{
    Dragging = 0;
    BallFrame = 0;
}

void TBall::BallTimerSet()
{
    Timer_Ball->SetEnabled(true);
    Timer_Ball->SetInterval(100);
}

// Aims at a target and sets the heading; note that ty comes before tx. The longer axis gets a step
// of 4, the other its share by the slope: a target 40 to the right and 20 higher gives r = 0.5,
// steps of 4 and -2, and heading 45.
long double TBall::BallMove(int ty, int tx, int& distance)
{
    const int bx = Left, by = Top;
    const long double dx = std::fabs((long double)bx - tx);
    const long double dy = std::fabs((long double)by - ty);
    const double r = (dx != 0 && dy != 0) ? Dec4(dy / dx) : 0.0;
    const long double theta = std::atan((long double)r);
    if (dy <= dx) {
        StepX = 4.0;
        StepY = double(4.0L * r);
    } else {
        StepY = 4.0;
        // Within 2 of the target's column the ball goes straight up or down, and r is tested
        // because it is 0 when dx is 0.
        StepX = (dx <= 2 || r == 0) ? 0.0 : double(4.0L / r);
    }
    if (bx > tx) StepX = -StepX;
    if (by > ty) StepY = -StepY;

    // Both differences are absolute, so theta lies between 0 and a quarter turn, and the limits
    // are about 22 and 66 degrees. The position tests below then pick the side, with y growing
    // downwards.
    const bool horizontal = theta < 0.38L;
    const bool vertical = theta >= 1.16L && theta < 1.93L;
    const bool slanted = theta >= 0.38L && theta < 1.16L;
    if (bx < tx && horizontal) Direction = 0;
    else if (by > ty && vertical) Direction = 90;
    else if (bx > tx && horizontal) Direction = 180;
    else if (by < ty && vertical) Direction = 270;
    else if (bx < tx && by > ty && slanted) Direction = 45;
    else if (bx > tx && by > ty && slanted) Direction = 135;
    else if (bx > tx && by < ty && slanted) Direction = 225;
    else if (bx < tx && by < ty && slanted) Direction = 315;

    // This is just the horizontal gap; LongPass gets the straight length from it by means of the
    // angle.
    distance = Trunc(dx);
    BAnim();
    return theta;
}

void TBall::LongPass(int distance, long double angle)
{
    const int D = Trunc(distance / std::cos(angle));
    const int H = Trunc(D / 2.0L);
    const int hx = Trunc(std::cos(angle) * H);
    const int hy = Trunc(H * std::sin(angle));
    const int markerLeft = Shape_Ball->Left, markerTop = Shape_Ball->Top;
    switch (Direction) {
    case 0:
        MidX = OriginX + hx;
        // Heading 0 covers slopes up to about 22 degrees both ways, so the marker's height decides
        // whether the midpoint lies above or below the start.
        MidY = OriginY > markerTop ? OriginY - hy : OriginY + hy;
        break;
    case 45: MidX = OriginX + hx; MidY = OriginY - hy; break;
    case 90:
        MidX = OriginX > markerLeft ? OriginX - hx : OriginX + hx;
        MidY = OriginY - hy;
        break;
    case 135: MidX = OriginX - hx; MidY = OriginY - hy; break;
    case 180:
        MidX = OriginX - hx;
        MidY = OriginY > markerTop ? OriginY - hy : OriginY + hy;
        break;
    case 225: MidX = OriginX - hx; MidY = OriginY + hy; break;
    case 270:
        MidX = OriginX > markerLeft ? OriginX - hx : OriginX + hx;
        MidY = OriginY + hy;
        break;
    case 315: MidX = OriginX + hx; MidY = OriginY + hy; break;
    default: break;
    }
}

void TBall::CenterHitJudge()
{
    const int ml = Shape_Ball->Left, mt = Shape_Ball->Top;
    // The longer axis of the flight is the one to test, because the ball moves 4 a tick along it
    // and cannot jump past the midpoint unseen.
    const bool vertical = std::abs(ml - OriginX) < std::abs(mt - OriginY);
    const bool reached = vertical ? (Top <= MidY && MidY <= Top + Height) : (Left <= MidX && MidX <= Left + Width);
    if (reached) {
        // Halfway, a rising lob (1) turns into a falling one (2).
        if (LobState == 1) LobState = 2;
        PassPhase = 1;
    }
    // The flight is measured afresh from here: the present position becomes the origin and the
    // midpoint moves halfway into what remains. Phase 2 keeps this from running again until the
    // next midpoint is reached.
    if (PassPhase == 1) {
        OriginX = Left;
        OriginY = Top;
        int d = 0;
        const long double theta = BallMove(Shape_Ball->Top, Shape_Ball->Left, d);
        LongPass(d, theta);
        PassPhase = 2;
    }
}

void TBall::SpaceHit(int l, int t, int r, int b)
{
    // Nothing happens until the ball overlaps the given box; then the flight and the lob end
    // together.
    if (!(l < Left + Width && Left < r && t < Top + Height && Top < b)) return;
    Moving = 0;
    // A lob that lands still enlarged is cut to two fifths of the first player's size, 17 giving
    // 6. This lasts on the tactics boards; in other modes the zoomed base size set below replaces
    // it.
    if (LobState > 0 && Width > ZoomedBaseWidth() && Board.Player[1]) {
        Width = Trunc(2.0L * Board.Player[1]->Width / 5);
        Height = Trunc(2.0L * Board.Player[1]->Height / 5);
    }
    PassPhase = 0;
    LobState = 0;
    Board.BallSpeedLevelSet();
    if (!tacticsMode(Board.Rules())) {
        Width = ZoomedBaseWidth();
        Height = ZoomedBaseHeight();
    }
}

void TBall::BallTick()
{
    if (Moving == 0) return;
    const int ml = Shape_Ball->Left, mt = Shape_Ball->Top;
    int d = 0;
    BallMove(mt, ml, d);
    // The marker is read again instead of using ml and mt, because BAnim, called from BallMove,
    // may just have moved it for a rebound.
    SpaceHit(Shape_Ball->Left, Shape_Ball->Top, Shape_Ball->Left + 5, Shape_Ball->Top + 5);
    CenterHitJudge();
    // A fast pass slows down after its midpoint: the interval grows by 1 a tick until it is 60.
    if (PassPhase == 2 && SpeedLevel >= 7 && Timer_Ball->Interval() < 60) {
        Timer_Ball->SetInterval(Timer_Ball->Interval() + 1);
    }
    if (LobState >= 1) {
        const int c = std::abs(Shape_Ball->Left - OriginX) < std::abs(Shape_Ball->Top - OriginY) ? Top : Left;
        // The size changes only where the coordinate divides by 2 or 3. In steps of 4, a flight at
        // even coordinates changes on each tick, while one at 101, 105, 109, 113, 117 changes at
        // 105 and 117, one tick in three.
        if (c % 2 == 0 || c % 3 == 0) {
            if (LobState == 1 && Width <= 36) {
                ++Width;
                ++Height;
            } else if (LobState == 2 && Width >= ZoomedBaseWidth()) {
                --Width;
                --Height;
            }
        }
    }
    // The fraction is cut off, but BallMove aims again on the next tick, so the error does not
    // build up. The step is taken even on the tick where SpaceHit has ended the flight.
    Left += Trunc(StepX);
    Top += Trunc(StepY);
}

// Shows the next rolling frame and then applies the goal, net and rebound rules. CatchBall calls
// it too, so a ball carried by a player is judged in the same way as one in flight.
void TBall::BAnim()
{
    switch (Direction) {
    // The mask keeps the index within the eight frames whatever BallFrame holds.
    case 0: case 180: Picture = BallFrames0[size_t(BallFrame & 7)]; break;
    case 45: case 225: Picture = BallFrames45[size_t(BallFrame & 7)]; break;
    case 90: case 270: Picture = BallFrames90[size_t(BallFrame & 7)]; break;
    case 135: case 315: Picture = BallFrames135[size_t(BallFrame & 7)]; break;
    default: break;
    }
    if (Direction == 0 || Direction == 45 || Direction == 90 || Direction == 135) {
        BallFrame = BallFrame >= 6 ? 0 : BallFrame + 1;
    } else if (Direction == 180 || Direction == 225 || Direction == 270 || Direction == 315) {
        BallFrame = BallFrame <= 0 ? 7 : BallFrame - 1;
    }

    const int mode = Board.Rules();
    if (mode != gmDribbleShoot && mode != gmThreeOnThree) return;
    const ui::Shape& G = *Board.Sh_Goal;
    const int zb = ZoomedBaseWidth();
    // The bottom edge of the ball decides its depth in the goal, with 5 to spare above the goal
    // and on its right.
    const bool inZone = Left >= G.Left && Left - 5 < G.Left + G.Width && G.Top - 5 <= Top + Height &&
                        Top + Height <= G.Top + G.Height;
    bool goal = false;
    if (inZone) {
        // A ball still too high does not score: with a zoomed base of 7 the limit is 9.
        // GoalBlocked is set by PlayHitBall when a chasing player stops the ball.
        if (Width <= Trunc(zb * 1.4L) && GoalBlocked == 0) {
            GoalIn();
            NetVisible();
            goal = true;
        }
    } else if (Top > G.Top) {
        if (Board.BigMsg) Board.BigMsg->Visible = false;
        NetVisible();
    }
    // This comes after the branches above and so has the last word on the nets, except when a goal
    // was just given.
    if (!goal && Width >= zb && G.Left <= Left && Left <= G.Left + G.Width && G.Top <= Top &&
        Top <= G.Top + G.Height) {
        NetInvisible();
    }
    // Rebounds work by moving the marker, so the ball turns when it next aims. A ball three times
    // its base size or more is high enough to pass over the frame.
    if (Width < 3 * BaseWidth) {
        if (TNet_Bar* bar = Board.Net_Bar[1]; bar && overlapsStrictly(*this, *bar) && Direction >= 90 &&
                                               Direction <= 180) {
            Shape_Ball->Left = bar->Left + 30;
            Shape_Ball->Top = Top - 10;
        }
        if (TNet_Bar* bar = Board.Net_Bar[2]; bar && overlapsStrictly(*this, *bar) && Direction >= 0 &&
                                               Direction <= 90) {
            Shape_Ball->Left = bar->Left - 30;
            Shape_Ball->Top = Top - 10;
        }
        if (TNet_L* line = Board.Net_L[1]; line && touches(*this, *line)) {
            Shape_Ball->Left = Left;
            Shape_Ball->Top = line->Top + 15;
        }
    }
}

void TBall::GoalIn()
{
    if (Board.BigMsg) {
        Board.BigMsg->Picture = Board.Anim().Img_Msg_Goal;
        Board.BigMsg->Visible = true;
    }
    const int mode = Board.Rules();
    // Standing the keeper ends his chase, since PlayerTick does not move a standing player.
    if ((mode == gmDribbleShoot || mode == gmThreeOnThree) && Board.GoalKeeper()) Board.GoalKeeper()->RunState = rsStand;
}

void TBall::NetVisible()
{
    Board.SetNetsVisible(true);
}

void TBall::NetInvisible()
{
    Board.SetNetsVisible(false);
}

// Gives the ball to whoever is within 5 of it and tells whether anyone took it. Opponents are
// tried only when no player of the own side got it.
bool TBall::BallHitOK()
{
    bool result = false;
    auto near = [this](const TPlayer* p) {
        return p->Left < Left + Width + 5 && p->Left + p->Width > Left - 5 && p->Top < Top + Height + 5 &&
               p->Top + p->Height > Top - 5;
    };
    // The loop runs to the end so that players out of reach lose HasBall. CatchBall moves the
    // ball, so later players are tested against its new place.
    for (TPlayer* p : Board.Players) {
        if (near(p)) {
            result = true;
            p->HasBall = 1;
            p->CatchBall();
            Board.BallSpeedLevelSet();
            Direction = p->Direction;
            Moving = 0;
        } else {
            p->HasBall = 0;
        }
    }
    if (!result && Board.SteersEnemies()) {
        for (TEnemy* p : Board.Enemies) {
            // A computer defender wins the ball in its own way.
            if (!Board.SteersEnemy(p)) continue;
            if (near(p)) {
                result = true;
                p->HasBall = 1;
                p->CatchBall();
                Direction = p->Direction;
                Moving = 0;
            } else {
                p->HasBall = 0;
            }
        }
    }
    return result;
}

void TBall::BallWheel()
{
    // The base size and stored ratios are passed, so the zoomed size need not build on an earlier
    // rounded one.
    Board.Img_Brd->Fit(*this, BaseWidth, BaseHeight, RatioX, RatioY);
}

void TBall::PlaceByRatio()
{
    Board.Img_Brd->Place(*this, RatioX, RatioY);
}

void TBall::BallSizeUp()
{
    // Width alone is tested against the limits, here and in BallSizeDown: a base of 7 allows 7 to
    // 21.
    if (Width < 3 * BaseWidth) {
        ++Width;
        ++Height;
    }
}

void TBall::BallSizeDown()
{
    if (Width > BaseWidth) {
        --Width;
        --Height;
    }
}

} // namespace kel
