// What the user does on a board: keys, the mouse on the pitch, the wheel, and saving a picture.
#include "actors/Unit_Anim.h"
#include "base/BoardKinds.h"
#include "base/Numbers.h"
#include "base/TimeStamp.h"
#include "board/PictureWriter.h"
#include "board/Unit_Kelvaro.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

namespace kel {

namespace {
// Shifting your own team and resizing the labels go by this test. Whatever touches the opponents
// or Keeper2 checks gmTactics2 by itself.
bool tacticsMode(int mode) { return mode == gmTactics1 || mode == gmTactics2; }
} // namespace

// The player-like actors that zoom, pan and the size keys walk: your field players,
// then the keepers and the opponents in the order the board makes them (the cones
// have their own step).
std::vector<TPlayer*> TFrm_Kelvaro::zoomRoster() const
{
    // A drill takes everyone its layout put on the board. Other boards walk the parts of their
    // BoardKind, so the opponents and keepers come out in the order listed there.
    std::vector<TPlayer*> list;
    const BoardKind* kind = FindBoardKind(GameMode());
    if (IsDrill()) {
        // A drill's roster is its layout's: the same order, whoever is on it.
        for (TPlayer* p : Filled(Player)) list.push_back(p);
        if (Keeper) list.push_back(Keeper);
        for (TEnemy* p : Filled(Enemy)) list.push_back(p);
        if (Keeper2) list.push_back(Keeper2);
        return list;
    }
    // A mode without a BoardKind gives an empty list: zoom, pan and the size keys then move no
    // player, though the ball is still handled by their callers.
    if (!kind) return list;
    for (TPlayer* p : Filled(Player)) list.push_back(p);
    for (const RosterEntry& e : kind->Parts()) {
        switch (e.Part) {
        case RosterPart::Keeper:
            if (Keeper) list.push_back(Keeper);
            break;
        case RosterPart::Opponents:
            for (TEnemy* p : Filled(Enemy)) list.push_back(p);
            break;
        case RosterPart::RivalKeeper:
            if (Keeper2) list.push_back(Keeper2);
            break;
        default:
            break;
        }
    }
    return list;
}

// Second half of a zoom step. The pitch must already have its new size and place, because the goal
// is fitted to it here. The corners are not included; zoomStep calls CornWheel itself.
void TFrm_Kelvaro::rescaleAll()
{
    for (TPlayer* p : zoomRoster()) p->PlayWheel();
    if (Rules() == gmDribbleShoot || Rules() == gmThreeOnThree) {
        GoalWheel();
        NetWheel();
    }
    if (Ball) Ball->BallWheel();
}

// The panning counterpart of rescaleAll: the pitch has moved but kept its size, so actors and ball
// are only put back at their ratios. The goal and nets use the same calls as for a zoom.
void TFrm_Kelvaro::placeAllByRatio()
{
    for (TPlayer* p : zoomRoster()) p->PlaceByRatio();
    if (Rules() == gmDribbleShoot || Rules() == gmThreeOnThree) {
        GoalWheel();
        NetWheel();
    }
    if (Ball) Ball->PlaceByRatio();
    if (Rules() == gmDribbleShoot) CornWheel();
}

void TFrm_Kelvaro::GoalWheel()
{
    Img_Brd->Fit(*Sh_Goal, 67, 3, GoalRatioX, GoalRatioY);
}

void TFrm_Kelvaro::NetWheel()
{
    Guard([this] {
        eachNet([](TNet_P* n) { n->NetWheel(); });
    });
}

void TFrm_Kelvaro::SetNetsVisible(bool on)
{
    eachNet([on](TNet_P* n) { n->Visible = on; });
}

void TFrm_Kelvaro::CornWheel()
{
    Guard([this] {
        for (TCorn* c : Filled(Corn)) c->CornWheel();
    });
}

// ---- keys ----

void TFrm_Kelvaro::panStep(int key)
{
    PitchImage& b = *Img_Brd;
    switch (key) {
    case vk::Left:
        b.Left += 10;
        // The pitch moves by a fixed 10, but the remembered click moves by 10 scaled to the zoom:
        // 7420 / 742 = 10 at width 742, and 7420 / 1484 = 5 at twice that width.
        ClickX += Trunc(7420.0L / b.Width);
        break;
    case vk::Right:
        b.Left -= 10;
        ClickX -= Trunc(7420.0L / b.Width);
        break;
    case vk::Up:
        b.Top += 10;
        ClickY += Trunc(6770.0L / b.Height);
        break;
    case vk::Down:
        b.Top -= 10;
        ClickY -= Trunc(6770.0L / b.Height);
        break;
    default:
        return;
    }
    // Click and pitch may have moved by different amounts, so the ratios are taken again from
    // where both are now. zoomStep uses ClickX and ClickRatioX together, and a stale ratio would
    // make the next zoom jump sideways.
    ClickRatioX = Dec4(std::fabs((long double)b.Left - ClickX) / b.Width);
    ClickRatioY = Dec4(std::fabs((long double)b.Top - ClickY) / b.Height);
    placeAllByRatio();
}

void TFrm_Kelvaro::sizeStep(bool up)
{
    // Each actor checks its own limits, so the order among them has no effect.
    for (TPlayer* p : zoomRoster()) {
        if (up) p->PlaySizeUp();
        else p->PlaySizeDown();
    }
    if (Ball) {
        if (up) Ball->BallSizeUp();
        else Ball->BallSizeDown();
    }
}

// Moves Left and Top directly by dx and dy in surface units, so a negative dy is up. Only the
// Player or Enemy array is walked; Keeper and Keeper2 stay where they are.
void TFrm_Kelvaro::shiftTeam(bool enemies, int dx, int dy)
{
    auto shift = [dx, dy](TPlayer* p) {
        p->Left += dx;
        p->Top += dy;
    };
    if (enemies) {
        for (TEnemy* e : Filled(Enemy)) shift(e);
    } else {
        for (TPlayer* p : Filled(Player)) shift(p);
    }
}

void TFrm_Kelvaro::labelSize(int delta)
{
    // Player[1]'s label is the gauge for all of them: without it nothing changes.
    if (!Player[1] || !Player[1]->Label_Prayer) return;
    const int size = Player[1]->Label_Prayer->FontSize();
    // The limits are tested before the step, so this label can go from 9 down to 8 and from 20 up
    // to 21, and no further. The other labels take the same step without a check of their own.
    if (delta < 0 && size < 9) return;
    if (delta > 0 && size > 20) return;
    auto grow = [delta](TPlayer* p) {
        if (p && p->Label_Prayer) p->Label_Prayer->SetFontSize(p->Label_Prayer->FontSize() + delta);
    };
    for (TPlayer* p : Filled(Player)) grow(p);
    grow(Keeper);
    if (Rules() == gmTactics2) {
        for (TEnemy* e : Filled(Enemy)) grow(e);
        grow(Keeper2);
    }
}

void TFrm_Kelvaro::FormKeyDown(int key)
{
    Guard([&] {
        if (!open_) return;
        const int mode = Rules();
        const bool tactics = tacticsMode(mode);
        switch (key) {
        case vk::Left:
        case vk::Up:
        case vk::Right:
        case vk::Down:
            panStep(key);
            break;
        case vk::Comma:
            Ball->BallSizeDown();
            break;
        case vk::Period:
            Ball->BallSizeUp();
            break;
        case vk::Plus:
            sizeStep(true);
            break;
        case vk::Minus:
            sizeStep(false);
            break;
        case vk::Space:
            // The lob is set first because KickBall works out the flight and starts the ball's
            // timer within the same call.
            Ball->LobState = 1;
            KickBall();
            break;
        case vk::Return:
            // The ball is stopped before the actors are put back. A drill is rebuilt from its
            // layout, the other boards go to their default places.
            Ball->Moving = 0;
            if (IsDrill()) rebuildDrill();
            else SetDefault();
            break;
        case 'X': if (tactics) shiftTeam(false, 0, 2); break;
        case 'D': if (tactics) shiftTeam(false, 0, -2); break;
        case 'R': if (tactics) shiftTeam(false, 2, 0); break;
        case 'E': if (tactics) shiftTeam(false, -2, 0); break;
        case 'Z': if (mode == gmTactics2) shiftTeam(true, 0, 2); break;
        case 'A': if (mode == gmTactics2) shiftTeam(true, 0, -2); break;
        case 'W': if (mode == gmTactics2) shiftTeam(true, 2, 0); break;
        case 'Q': if (mode == gmTactics2) shiftTeam(true, -2, 0); break;
        case 'S': SavePicture(); break;
        case 'V': if (tactics || IsDrill()) PlyLblVisible(); break;
        case 'B': if (mode == gmTactics2) EneLblVisible(); break;
        case 'P':
            // Switching the pen off in the middle of a drag also ends the drawing:
            // Img_BrdMouseMove ignores moves unless PenMode is 1, and Img_BrdMouseUp drops an
            // arrow still in hand.
            if (PenMode == 0) {
                PenMode = 1;
                Img_Brd->Cursor = Qt::PointingHandCursor;
            } else {
                PenMode = 0;
                Img_Brd->Cursor = Qt::ArrowCursor;
            }
            break;
        case 'C':
            loadPitch();
            pitchDrawingSetup();
            break;
        // The pen's colour and kind change only while the pen is on, where the
        // coach sees them.
        case vk::F5:
            // A stroke copies the colour when it begins, so a change shows from the next stroke
            // on.
            if (PenMode == 1) penColour_ = NextPenColour(penColour_);
            break;
        case vk::F6:
            // A stroke in hand keeps its kind: an arrow carries its own, and an open freehand line
            // goes on through freehandOpen_ whatever penKind_ has become.
            if (PenMode == 1) penKind_ = NextPenKind(penKind_);
            break;
        // If the button is still down on a freehand line, clearing freehandOpen_ makes the next
        // move begin a new stroke instead of extending the one just taken back.
        case vk::Back:
            // The pen on or off: what is on the pitch can always be taken back.
            if (Img_Brd->Undo()) freehandOpen_ = false;
            break;
        case 'M': if (tactics) labelSize(-1); break;
        case 'N': if (tactics) labelSize(+1); break;
        default:
            // Key codes of digits are their characters, so '7' - '0' gives 7; '0' is ignored. Only
            // the level is stored here, and KickBall turns it into a timer interval.
            if (key >= '1' && key <= '9') Ball->SpeedLevel = key - '0';
            break;
        }
    });
}

void TFrm_Kelvaro::FormKeyUp(int key)
{
    if (!open_) return;
    // The four arrow keys have consecutive virtual-key codes (Left, Up, Right, Down), so one range
    // test covers them.
    if (key < vk::Left || key > vk::Down) return;
    if (CurPlayer) CurPlayer->RunState = rsStand;
    if (SteersEnemy(CurEnemy)) CurEnemy->RunState = rsStand;
}

// Sends the ball towards Shape_Ball, which the caller has placed beforehand. Whoever holds the
// ball is made to stand, then the path is worked out from the ball's present place. Afterwards
// Moving tells the caller whether the ball is on its way.
void TFrm_Kelvaro::KickBall()
{
    Guard([this] {
        const int mode = Rules();
        if (CurPlayer && CurPlayer->HasBall == 1) CurPlayer->RunState = rsStand;
        // A drill's own keeper is steered and kicks as on the boards with a keeper of yours.
        if (mode == gmDribbleShoot || tacticsMode(mode) || IsDrill()) {
            // A keeper with the ball sets Moving at once, so his kick counts as under way even if
            // BallHitOK below says no.
            if (CurKeeper && CurKeeper->HasBall == 1) {
                CurKeeper->RunState = rsStand;
                Ball->Moving = 1;
            }
            if (SteersEnemy(CurEnemy) && CurEnemy->HasBall == 1) {
                Ball->Moving = 0;
                CurEnemy->RunState = rsStand;
            } else if (mode == gmTactics2 && Keeper2 && Keeper2->HasBall == 1) {
                Ball->Moving = 1;
                Keeper2->RunState = rsStand;
            }
        }
        Ball->PassPhase = 0;
        Ball->OriginX = Ball->Left;
        Ball->OriginY = Ball->Top;
        // The timer is off while origin, phase and path change, so no tick can move the ball along
        // a half-made path. It is switched on again at the end, with the interval for the current
        // speed.
        Ball->Timer_Ball->SetEnabled(false);
        int distance = 0;
        // BallMove takes the top before the left. It returns the angle and fills in distance, and
        // LongPass needs both.
        const long double theta = Ball->BallMove(Ball->Shape_Ball->Top, Ball->Shape_Ball->Left, distance);
        Ball->LongPass(distance, theta);
        if (Ball->BallHitOK()) Ball->Moving = 1;
        BallSpeedLevelSet();
        Ball->Timer_Ball->SetEnabled(true);
    });
}

void TFrm_Kelvaro::BallSpeedLevelSet()
{
    if (!Ball) return;
    const int level = Ball->SpeedLevel;
    // A higher level means a shorter interval: level 1 gives 90, level 9 gives 10. Other levels
    // leave the interval alone; level 10 would already make it 0.
    if (level >= 1 && level <= 9) Ball->Timer_Ball->SetInterval(100 - 10 * level);
}

void TFrm_Kelvaro::PlyLblVisible()
{
    Guard([this] {
        // Any flag value but 1 counts as hidden, so the first press then shows the names. The flag
        // lives in Main, not in the board.
        const bool show = Main.PlyLblFlg != 1;
        Main.PlyLblFlg = show ? 1 : 0;
        auto set = [show](TPlayer* p) {
            if (p && p->Label_Prayer) p->Label_Prayer->Visible = show;
        };
        for (TPlayer* p : Filled(Player)) set(p);
        set(Keeper);
    });
}

void TFrm_Kelvaro::EneLblVisible()
{
    Guard([this] {
        // Works as PlyLblVisible does, with a flag of its own, so the two sides' names are shown
        // and hidden independently.
        const bool show = Main.EneLblFlg != 1;
        Main.EneLblFlg = show ? 1 : 0;
        auto set = [show](TPlayer* p) {
            if (p && p->Label_Prayer) p->Label_Prayer->Visible = show;
        };
        for (TEnemy* e : Filled(Enemy)) set(e);
        set(Keeper2);
    });
}

// ---- the mouse on the pitch ----

int TFrm_Kelvaro::penX(int x) const
{
    // Turns a point on the pitch into pen units that do not depend on the zoom: x = 100 at width
    // 742 and x = 200 at width 1484 both give about 204. Strokes therefore stay on the same spot
    // of the pitch at any size.
    return Trunc((742.0L / Img_Brd->Width) * (x * 2.04L));
}

int TFrm_Kelvaro::penY(int y) const
{
    return Trunc((677.0L / Img_Brd->Height) * (y * 2.04L));
}

bool TFrm_Kelvaro::arrowPress(ui::MouseButton button) const
{
    // The right button is left out so that it still sends the selected actor while an arrow pen is
    // on.
    return PenMode == 1 && penKind_ != PenKind::Freehand && button != ui::MouseButton::Right;
}

ui::Control* TFrm_Kelvaro::PressTarget(ui::MouseButton button, int x, int y) const
{
    ui::Control* c = Surface.ControlAt(x, y);
    // On a drill the pen draws over a figure with any kind, freehand too.
    const bool drillPen = IsDrill() && PenMode == 1 && button != ui::MouseButton::Right;
    // Passes the press through a figure to the pitch, so an arrow can start on a player. Windowed
    // controls keep their presses, and a point over no control still gives null.
    if (c && !c->Windowed() && (arrowPress(button) || drillPen)) return Img_Brd.get();
    return c;
}

void TFrm_Kelvaro::startArrow(int x, int y)
{
    // A press ends any stroke in hand; the arrow starts from this one.
    MouseIsDown = 1;
    freehandOpen_ = false;
    PenX = penX(x);
    PenY = penY(y);
    // Both ends start at the press. Img_BrdMouseMove moves only the last point, and Img_BrdMouseUp
    // measures the distance between the two.
    arrow_ = PenStroke{penKind_, penColour_, penWidth_, {QPoint(PenX, PenY), QPoint(PenX, PenY)}};
}

void TFrm_Kelvaro::Img_BrdMouseDown(ui::MouseButton button, int x, int y)
{
    if (!open_) return;
    // A pass or a run is drawn from the player, not kicked or selected.
    if (arrowPress(button)) {
        // Returning here leaves ClickX, the click ratios and the ball's target as they were, so
        // drawing an arrow neither moves the zoom's centre nor aims a kick.
        startArrow(x, y);
        return;
    }
    const int mode = Rules();
    const bool right = button == ui::MouseButton::Right;
    // x and y are relative to the pitch; adding its place gives surface coordinates, which the
    // target shapes and ClickX and ClickY use.
    const int wx = x + Img_Brd->Left;
    const int wy = y + Img_Brd->Top;
    MouseIsDown = 1;
    // A press ends any stroke in hand; the next one starts from this press.
    freehandOpen_ = false;
    arrow_.reset();
    // The click is also kept as a share of the pitch, 371 of 742 being 0.5, so that zoomStep can
    // find the same spot at another size.
    ClickRatioX = Dec4((long double)x / Img_Brd->Width);
    ClickRatioY = Dec4((long double)y / Img_Brd->Height);
    ClickX = wx;
    ClickY = wy;

    // Moves only the actor's target shape. The actor starts towards it when RunState becomes
    // rsRunToTarget further down, on the right button.
    auto aim = [wx, wy](TPlayer* p) {
        p->Shape_Player->Left = wx;
        p->Shape_Player->Top = wy;
    };
    const bool keeperBoards = mode == gmDribbleShoot || tacticsMode(mode) || IsDrill();
    if (CurPlayer && CurPlayer->Selected == 1) {
        if (right) aim(CurPlayer);
    } else if (keeperBoards) {
        // Unlike the players, a selected keeper is aimed by any button, though only the right one
        // makes him run.
        if (CurKeeper && CurKeeper->Selected == 1) aim(CurKeeper);
        if (SteersEnemy(CurEnemy) && CurEnemy->Selected == 1) {
            if (right) aim(CurEnemy);
        } else if (mode == gmTactics2 && Keeper2 && Keeper2->Selected == 1) {
            aim(Keeper2);
        }
    }

    // A ball in flight keeps its target. This test must come before the left-button branch sets
    // Moving to 0: a click in mid-flight kicks again towards the old target, not the new point.
    if (Ball->Moving == 0) {
        Ball->Shape_Ball->Top = wy;
        Ball->Shape_Ball->Left = wx;
    }

    auto markSent = [this, x, y](bool kick) {
        // Count has to rise with every mark, because the window starts a new fade when it differs
        // from the last one it saw. The max keeps a pitch of zero size from dividing by zero.
        sent_ = {sent_.Count + 1, kick, double(x) / std::max(1, Img_Brd->Width), double(y) / std::max(1, Img_Brd->Height)};
    };
    if (right && SelectedActor()) markSent(false);

    if (right) {
        if (CurPlayer && CurPlayer->Selected == 1) {
            CurPlayer->RunState = rsRunToTarget;
        } else if (keeperBoards) {
            if (CurKeeper && CurKeeper->Selected == 1) CurKeeper->RunState = rsRunToTarget;
            if (SteersEnemy(CurEnemy) && CurEnemy->Selected == 1) CurEnemy->RunState = rsRunToTarget;
            else if (mode == gmTactics2 && Keeper2 && Keeper2->Selected == 1) Keeper2->RunState = rsRunToTarget;
        }
        // The computer defenders (the drills' one or two, a drill's any number) go.
        for (TEnemy* e : Filled(Enemy)) {
            // Opponents of any other kind are steered by the coach and get no order here.
            if (e->TeamKind != tkEnemyA && e->TeamKind != tkEnemyB) continue;
            if (mode == gmThreeOnOne) e->RunState = rsRandomTarget;
            else if (mode == gmFiveOnTwo) e->RunState = rsRandomBall;
        }
        if (Player[1]) Player[1]->CatchPlayerSlow(1);
        if (mode == gmTactics2 && Enemy[1]) Enemy[1]->CatchPlayerSlow(1);
        else if (mode != gmTactics2 && SteersEnemy(CurEnemy)) CurEnemy->CatchPlayerSlow(1);
        // A right press sends actors and never draws; with MouseIsDown back at 0, the moves that
        // follow add nothing to a stroke.
        if (PenMode == 1) MouseIsDown = 0;
    } else if (IsDrill() && PenMode == 1) {
        // A drill's pen only draws: no kick, no pass, wherever it lands.
        PenX = penX(x);
        PenY = penY(y);
    } else {
        // Clearing Moving first makes the test after KickBall speak of this kick alone; left over
        // from an earlier flight, it would mark a kick that never started.
        Ball->Moving = 0;
        KickBall();
        if (Ball->Moving == 1) markSent(true);
        if (PenMode == 1) {
            PenX = penX(x);
            PenY = penY(y);
        }
        if (CurPlayer) {
            CurPlayer->CatchPlayerSlow(2);
            CurPlayer->CatchPlayerSlow(1);
        }
    }
}

void TFrm_Kelvaro::Img_BrdMouseMove(int x, int y)
{
    // PenMode and MouseIsDown must both be 1: moves without a press, or after the pen went off,
    // draw nothing.
    if (!open_ || PenMode != 1 || MouseIsDown != 1) return;
    const int px = penX(x);
    const int py = penY(y);
    if (arrow_) {
        // An arrow in hand is not yet among the pitch's strokes; its end just follows the mouse
        // until release.
        arrow_->Points.back() = QPoint(px, py);
    } else if (freehandOpen_ || penKind_ == PenKind::Freehand) {
        // Segment by segment, from the last pen point, as the mouse goes.
        if (!freehandOpen_) Img_Brd->Begin(PenStroke{PenKind::Freehand, penColour_, penWidth_, {QPoint(PenX, PenY)}});
        freehandOpen_ = true;
        Img_Brd->Extend(QPoint(px, py));
    }
    if (Host) Host->Repaint();
    // The last point is kept even when nothing was drawn, since a freehand stroke begun later in
    // the same drag starts from it.
    PenX = px;
    PenY = py;
}

void TFrm_Kelvaro::Img_BrdMouseUp(ui::MouseButton, int x, int y)
{
    MouseIsDown = 0;
    freehandOpen_ = false;
    if (!arrow_) return;
    // Moving the stroke out leaves the optional filled, so it needs the reset. Doing both before
    // drawing means the arrow is no longer in hand, whether or not it gets drawn.
    PenStroke arrow = std::move(*arrow_);
    arrow_.reset();
    Guard([&] {
        // Drawn on release, its head at the release point, if the pen is still on. A
        // click without a drag draws nothing.
        if (open_ && PenMode == 1) {
            arrow.Points.back() = QPoint(penX(x), penY(y));
            // The drag must be at least as long as the pen is wide: with a width of 6, a length of
            // 5 draws nothing.
            if (QLineF(arrow.Points.front(), arrow.Points.back()).length() >= arrow.Width) Img_Brd->Begin(arrow);
        }
        if (Host) Host->Repaint();
    });
}

void TFrm_Kelvaro::SelPlayerFree()
{
    auto clear = [](TPlayer* p) {
        if (!p) return;
        p->Selected = 0;
        p->HasBall = 0;
    };
    for (TPlayer* p : Filled(Player)) clear(p);
    // On gmDribbleShoot the keeper is not cleared, so he keeps his selection and the ball.
    if (tacticsMode(Rules()) || IsDrill()) clear(Keeper);
    // A computer defender keeps the ball it won: its play is its own.
    for (TEnemy* e : Filled(Enemy))
        if (SteersEnemy(e)) clear(e);
    if (Rules() == gmTactics2) clear(Keeper2);
}

void TFrm_Kelvaro::SelectPlayer()
{
    // The first selected player wins. With none selected CurPlayer keeps its old value, which is
    // why its users also test Selected.
    for (TPlayer* p : Filled(Player)) {
        if (p->Selected == 1) {
            CurPlayer = p;
            break;
        }
    }
    for (TEnemy* e : Filled(Enemy)) {
        if (SteersEnemy(e) && e->Selected == 1) {
            CurEnemy = e;
            break;
        }
    }
}

bool TFrm_Kelvaro::SteersEnemies() const
{
    for (TEnemy* e : Filled(Enemy))
        if (SteersEnemy(e)) return true;
    return false;
}

TPlayer* TFrm_Kelvaro::SelectedActor() const
{
    // The order in which a right-click on the pitch looks for the one to send.
    if (!open_) return nullptr;
    const int mode = Rules();
    if (CurPlayer && CurPlayer->Selected == 1) return CurPlayer;
    if (mode != gmDribbleShoot && !tacticsMode(mode) && !IsDrill()) return nullptr;
    // Only the first match is returned, although a right-click can send a selected keeper and a
    // selected opponent together.
    if (CurKeeper && CurKeeper->Selected == 1) return CurKeeper;
    if (SteersEnemy(CurEnemy) && CurEnemy->Selected == 1) return CurEnemy;
    if (mode != gmTactics2) return nullptr;
    if (Keeper2 && Keeper2->Selected == 1) return Keeper2;
    return nullptr;
}

// ---- zoom ----

void TFrm_Kelvaro::zoomStep(bool in)
{
    PitchImage& b = *Img_Brd;
    // Tested before the step: a height of 677 may still shrink to 667, and from there zooming out
    // is refused.
    if (!in && b.Height < 677) return;
    // Takes away any gap at the left or top edge that panning left, before the new place is worked
    // out.
    if (b.Left > 0) b.Left = 0;
    if (b.Top > 0) b.Top = 0;
    // The height changes by 10 and the width in proportion: 742 by 677 gives about 1.096, so the
    // width changes by 10 after Trunc.
    const double a = Dec4((long double)b.Width / b.Height);
    if (in) {
        b.Height += 10;
        b.Width += Trunc(a * 10.0L);
    } else {
        b.Height -= 10;
        b.Width -= Trunc(a * 10.0L);
    }
    // How far the clicked spot has drifted from ClickX through the new size. With Left 0, ratio
    // 0.5 and ClickX 371, growing from 742 to 752 gives 376 - 371 = 5, so the pitch goes 5 to the
    // left and the spot stays put.
    const long double dx = (long double)Dec4((long double)b.Width * ClickRatioX) + b.Left - ClickX;
    const long double dy = (long double)Dec4((long double)b.Height * ClickRatioY) + b.Top - ClickY;
    b.Left -= Trunc(dx);
    b.Top -= Trunc(dy);
    rescaleAll();
    if (Rules() == gmDribbleShoot) CornWheel();
}

void TFrm_Kelvaro::FormMouseWheelUp()
{
    Guard([this] {
        if (open_) zoomStep(true);
    });
}

void TFrm_Kelvaro::FormMouseWheelDown()
{
    Guard([this] {
        if (open_) zoomStep(false);
    });
}

// ---- picture export ----

void TFrm_Kelvaro::SavePicture()
{
    Guard([this] {
        // Played back, the export is only its effect on Tag, which the story's
        // `picture` line that follows gives.
        if (Replaying) return;
        // The name is taken before the dialog opens, so it carries the moment of the key press
        // however long the choice takes.
        const QString proposed = FileStamp();
        if (Host) Host->ChoosePictureFormat(Tag);
        // Added after the dialog, since Tag holds the chosen format only then; a playback gets the
        // format from this entry and shows no dialog.
        if (open_) Story.Add({StoryTime(), Tag, 0, story::Kind::Picture, 0});
        // A picture that cannot be written is reported; the board stays open.
        if (Host) SaveChosenPicture(*Host, proposed, Tag, [this] { return GrabClient(); });
    });
}

} // namespace kel
