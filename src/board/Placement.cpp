// The starting arrangement of each board, and the formations of the tactics boards.
#include "board/Formations.h"
#include "board/Unit_Kelvaro.h"

namespace kel {

namespace {
// The frame sets are named by angle, counted anticlockwise from the right: Right 0, Up 90, Left
// 180, Down 270.
enum Facing { Up, Down, Right, Left };

void face(TPlayer* p, Facing f)
{
    if (!p) return;
    switch (f) {
    case Up: p->ShowFrame(p->Frames90, 0); break;
    case Down: p->ShowFrame(p->Frames270, 0); break;
    case Right: p->ShowFrame(p->Frames0, 0); break;
    case Left: p->ShowFrame(p->Frames180, 0); break;
    }
}

// Places a player, turns him and leaves him standing. A null player is skipped, so a board need
// not fill every slot it names.
void put(TPlayer* p, int left, int top, Facing f)
{
    if (!p) return;
    p->Left = left;
    p->Top = top;
    face(p, f);
    p->RunState = rsStand;
}

// Also places the enemy's Shape_Player, which is used unchecked and so must exist for an enemy
// that is not null. The enemy's facing is left as it was.
void defender(TEnemy* e, int left, int top, int state, int targetLeft, int targetTop, int kind)
{
    if (!e) return;
    e->Left = left;
    e->Top = top;
    e->RunState = state;
    e->Shape_Player->Left = targetLeft;
    e->Shape_Player->Top = targetTop;
    e->HasBall = 0;
    e->TeamKind = kind;
}

void goalKeeper(TKeeper* k)
{
    if (!k) return;
    k->Left = 350;
    k->Top = 60;
    face(k, Down);
    // Kept in step with the Down frame shown above, whose angle is 270.
    k->Direction = 270;
    k->RunState = rsWatchBall;
}
} // namespace

// Works in a fixed order: the pitch's rectangle, rescaleAll, the ball and figures, then the
// labels. Drill boards take drillDefault instead and reach none of this.
void TFrm_Kelvaro::SetDefault()
{
    if (IsDrill()) {
        Guard([this] { drillDefault(); });
        return;
    }
    Guard([this] {
        struct Bounds {
            int l, t, w, h;
        };
        // Stands for a mode that has no case in the switch below.
        Bounds b{0, 0, 721, 641};
        switch (GameMode()) {
        case gmDribbleShoot: b = {-317, -80, 1359, 1221}; break;
        case gmThreeOnOne:
        case gmFiveOnTwo: b = {-359, -327, 1458, 1311}; break;
        case gmThreeOnThree: b = {-317, -80, 1359, 1221}; break;
        case gmTactics1: b = {-317, -520, 1359, 1221}; break;
        case gmTactics2: b = {-50, -55, 810, 750}; break;
        default: break;
        }
        Img_Brd->Left = b.l;
        Img_Brd->Top = b.t;
        Img_Brd->Width = b.w;
        Img_Brd->Height = b.h;

        // Follows the pitch's new rectangle and precedes the placing, so the coordinates written
        // below are not passed through this call.
        rescaleAll();

        TBall* ball = Ball;
        // With stop, the ball's movement and its timer are ended; without it, both are left as
        // they are. The ball itself is not checked for null here.
        auto resetBall = [ball](int left, int top, bool stop) {
            ball->Left = left;
            ball->Top = top;
            ball->LobState = 0;
            if (stop) {
                ball->Moving = 0;
                ball->Timer_Ball->SetEnabled(false);
            } else {
                ball->GoalBlocked = 0;
            }
        };
        switch (GameMode()) {
        case gmDribbleShoot:
            CornWheel();
            // The ball's Top of 530 is 20 above the first player's 550, and the second player
            // waits 30 further down.
            resetBall(356, 530, false);
            put(Player[1], 356, 550, Up);
            put(Player[2], 356, 580, Up);
            goalKeeper(Keeper);
            break;
        case gmThreeOnOne:
            // The same point as Player[3] below, so the ball starts with him; the five-on-two
            // board does likewise at 500, 230.
            resetBall(500, 360, true);
            put(Player[1], 350, 210, Down);
            put(Player[2], 230, 360, Right);
            put(Player[3], 500, 360, Left);
            defender(Enemy[1], 350, 330, rsWatchBall, 330, 350, tkEnemyA);
            break;
        case gmFiveOnTwo:
            resetBall(500, 230, true);
            put(Player[1], 350, 110, Down);
            put(Player[2], 200, 230, Right);
            put(Player[3], 500, 230, Left);
            put(Player[4], 200, 400, Right);
            put(Player[5], 500, 400, Left);
            defender(Enemy[1], 350, 230, rsRandomBall, 330, 350, tkEnemyA);
            defender(Enemy[2], 350, 350, rsRandomBall, 450, 350, tkEnemyB);
            break;
        case gmThreeOnThree:
            resetBall(350, 590, true);
            put(Player[1], 100, 600, Up);
            put(Player[2], 350, 600, Up);
            put(Player[3], 600, 600, Up);
            defender(Enemy[1], 100, 250, rsRandomBall, 330, 250, tkEnemyA);
            defender(Enemy[2], 350, 250, rsRandomBall, 450, 250, tkEnemyB);
            defender(Enemy[3], 600, 150, rsRandomBall, 450, 150, tkEnemyB);
            goalKeeper(Keeper);
            break;
        case gmTactics1:
            resetBall(356, 512, false);
            // Sets only the field players' Left and Top, so the keeper's place and everyone's
            // facing are given separately after it.
            SetPosition();
            Keeper->Left = 350;
            Keeper->Top = 520;
            for (TPlayer* p : Filled(Player)) face(p, Up);
            face(Keeper, Up);
            break;
        case gmTactics2:
            resetBall(345, 310, false);
            SetPosition();
            Keeper->Left = 345;
            Keeper->Top = 570;
            Keeper2->Left = 350;
            Keeper2->Top = 40;
            for (TPlayer* p : Filled(Player)) face(p, Up);
            for (TEnemy* e : Filled(Enemy)) face(e, Down);
            face(Keeper, Up);
            face(Keeper2, Down);
            break;
        default:
            break;
        }

        // Names on the labels: entry 0 to the keeper, 1..10 to the field players.
        // A list shorter than eleven names leaves the missing labels empty.
        if (GameMode() == gmTactics1 || GameMode() == gmTactics2) {
            // Only the tactics boards get here. The own names go to Keeper and Player, and on the
            // second board the enemy names go to Keeper2 and Enemy by the same numbering.
            if (Keeper && Keeper->Label_Prayer) Keeper->Label_Prayer->SetCaption(Main.MemberNames.at(0));
            for (size_t i = 1; i < Player.size(); ++i) {
                TPlayer* p = Player[i];
                if (p && p->Label_Prayer) p->Label_Prayer->SetCaption(Main.MemberNames.at(int(i)));
            }
            if (GameMode() == gmTactics2) {
                if (Keeper2 && Keeper2->Label_Prayer) Keeper2->Label_Prayer->SetCaption(Main.EnemyNames.at(0));
                for (size_t i = 1; i < Enemy.size(); ++i) {
                    TEnemy* e = Enemy[i];
                    if (e && e->Label_Prayer) e->Label_Prayer->SetCaption(Main.EnemyNames.at(int(i)));
                }
            }
        }
        if ((GameMode() == gmDribbleShoot || GameMode() == gmThreeOnThree) && BigMsg) BigMsg->Visible = false;
        // Done for every mode placed here, since resetBall leaves GoalBlocked alone when it stops
        // the ball.
        if (Ball) Ball->GoalBlocked = 0;
    });
}

// Moves the field players to the chosen formation and changes neither facing nor run state; modes
// other than the two tactics boards are left untouched. Player, and Enemy on the second board,
// must have entries up to index 10, because the index is not checked.
void TFrm_Kelvaro::SetPosition()
{
    auto place = [](TPlayer* p, const formations::Place& at) {
        if (!p) return;
        p->Top = at.Top;
        p->Left = at.Left;
    };
    const int my = Main.MySystemFlg;
    const int ene = Main.EneSystemFlg;
    if (GameMode() == gmTactics1) {
        // Systems count from 1 and the table rows from 0: system 3 puts Player[10] at
        // Tactics1Own[2][9]. A number outside 1..10 would read past the table, so it leaves the
        // players where they are.
        if (my >= 1 && my <= 10) {
            for (int i = 1; i <= 10; ++i) place(Player[size_t(i)], formations::Tactics1Own[my - 1][i - 1]);
        }
    } else if (GameMode() == gmTactics2) {
        if (my >= 1 && my <= 10) {
            for (int i = 1; i <= 10; ++i) place(Player[size_t(i)], formations::Tactics2Own[my - 1][i - 1]);
        }
        // Tested apart from the own system, so an out-of-range number on one side does not keep
        // the other from being placed.
        if (ene >= 1 && ene <= 10) {
            for (int i = 1; i <= 10; ++i) place(Enemy[size_t(i)], formations::Tactics2Enemy[ene - 1][i - 1]);
        }
    }
}

} // namespace kel
