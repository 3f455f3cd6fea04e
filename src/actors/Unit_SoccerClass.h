#pragma once
// The actors of a board: players, keepers, enemies, cone markers, the ball, the
// goal net segments and the big message banner. Each actor owns its timer, its
// target marker and (on the tactics boards) its name label and name chooser.
#include "ui/Controls.h"
#include "ui/Scheduler.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kel {

class TFrm_Kelvaro;
class TFrm_Anim;

enum RunStateKind : int {
    rsStand = 0,
    rsRunToTarget = 2,
    rsChaseBall = 3,
    rsWatchBall = 4,
    rsRandomTarget = 5,
    rsRandomBall = 6,
    rsRandomWait = 7,
    rsPushed = 8,
};

enum TeamKindKind : int {
    tkOwn = 0,
    tkEnemyA = 1,
    tkEnemyB = 2,
    tkEnemyTeam = 3,
};

using FrameSet = std::array<const ui::Picture*, 12>;

class TPlayer : public ui::Image {
public:
    explicit TPlayer(TFrm_Kelvaro& board);
    ~TPlayer() override;

    TFrm_Kelvaro& Board;

    int RunState = 0;
    int Direction = 0;
    int AnimFrame = 0;
    FrameSet Frames0{}, Frames45{}, Frames90{}, Frames135{}, Frames180{}, Frames225{}, Frames270{}, Frames315{};
    int DragX = 0;
    int DragY = 0;
    std::uint8_t Dragging = 0;
    double StepX = 0;
    double StepY = 0;
    double RatioX = 0;
    double RatioY = 0;
    std::uint8_t HasBall = 0;
    int Selected = 0;
    int IsCorn = 0;
    int TeamKind = 0;
    std::unique_ptr<ui::Label> Label_Prayer;
    std::unique_ptr<ui::Timer> Timer_Player_Run;
    std::unique_ptr<ui::ListBox> List_Player;
    std::unique_ptr<ui::Shape> Shape_Player;
    int BaseWidth = 17;
    int BaseHeight = 17;
    // A drill player's number (1 ... 99), drawn on the figure; 0 on the six boards.
    int Number = 0;

    void Paint(QPainter& p) const override;
    std::uint64_t Look() const override;
    // The name label and its chooser, as the tactics boards give their players.
    void MakeNameControls(const QColor& colour) { makeNameControls(colour); }

    // Motion and animation.
    void PlayTimerSet();
    void PlayerTick();
    void PMove(int ty, int tx);
    void PAnim();
    void SpaceHit(int l, int t, int r, int b);
    void PlayChaseCange();
    void PlayHitRadian();
    void PlayLabelSet();
    void PlayerMouseDown(ui::MouseButton button, int x, int y);
    void PlayerMouseMove(int x, int y);
    void PlayerMouseUp(ui::MouseButton button, int x, int y);
    void CatchPlayerSlow(int kind);
    void PlayLabelDblClick();
    void PlayListDblClick();

    // The ball at the feet.
    void PlayHitBall(int l, int t, int r, int b);
    void CatchBall();
    void PlayTackle();
    void PlayTackleMove(int sl, int st, int sw, int sh, int pl, int pt, int pw, int ph, int d,
                        int& holderX, int& holderY, int& otherX, int& otherY);
    void PlayFromEnemy();

    // Zoom and sizes (the keeper's own operations follow the same rules).
    void PlayWheel();
    void PlaySizeUp();
    void PlaySizeDown();

    // The frame set of a direction, or null for a value that is not one of the eight.
    FrameSet* FramesFor(int direction);
    void ShowFrame(const FrameSet& set, int index) { Picture = set[size_t(index)]; }
    // Fills all eight sets from a family: entry f of block b is family(first(b, f)).
    void FillFrames(const ui::Picture* (TFrm_Anim::*family)(int) const, bool keeper);
    // Puts the actor at its ratio position on the pitch (pan).
    void PlaceByRatio();

protected:
    void bindMouse();
    void makeNameControls(const QColor& colour);
};

class TKeeper : public TPlayer {
public:
    explicit TKeeper(TFrm_Kelvaro& board);
};

class TEnemy : public TPlayer {
public:
    explicit TEnemy(TFrm_Kelvaro& board);
    void Label_DblClick();
    void List_DblClick();
};

class TKeeper2 : public TEnemy {
public:
    explicit TKeeper2(TFrm_Kelvaro& board);
};

class TCorn : public TPlayer {
public:
    explicit TCorn(TFrm_Kelvaro& board);
    double CornRatioX = 0;
    double CornRatioY = 0;
    void CornWheel();
};

class TBall : public ui::Image {
public:
    explicit TBall(TFrm_Kelvaro& board);
    ~TBall() override;

    TFrm_Kelvaro& Board;

    int BallFrame = 0;
    std::array<const ui::Picture*, 8> BallFrames0{}, BallFrames45{}, BallFrames90{}, BallFrames135{};
    double RatioX = 0;
    double RatioY = 0;
    int DragX = 0;
    int DragY = 0;
    std::uint8_t Dragging = 0;
    double StepX = 0;
    double StepY = 0;
    int Direction = 0;
    int Moving = 0;
    int LobState = 0;
    int PassPhase = 0;
    int OriginX = 0;
    int OriginY = 0;
    int MidX = 0;
    int MidY = 0;
    int SpeedLevel = 9;
    int GoalBlocked = 0;
    std::unique_ptr<ui::Timer> Timer_Ball;
    std::unique_ptr<ui::Shape> Shape_Ball;
    int BaseWidth = 7;
    int BaseHeight = 7;

    void BallMouseDown(int x, int y);
    void BallMouseMove(int x, int y);
    void BallMouseUp();
    long double BallMove(int ty, int tx, int& distance);
    void LongPass(int distance, long double angle);
    void CenterHitJudge();
    void SpaceHit(int l, int t, int r, int b);
    void BAnim();
    void GoalIn();
    void NetVisible();
    void NetInvisible();
    bool BallHitOK();
    void BallTimerSet();
    void BallTick();
    void BallWheel();
    void BallSizeUp();
    void BallSizeDown();
    void PlaceByRatio();

    int ZoomedBaseWidth() const;
    int ZoomedBaseHeight() const;
};

class TNet_P : public ui::Shape {
public:
    explicit TNet_P(TFrm_Kelvaro& board);
    TFrm_Kelvaro& Board;
    double NetRatioX = 0;
    double NetRatioY = 0;
    virtual void NetWheel();

protected:
    void rescale(int refW, int refH, double rx, double ry);
};

class TNet_L : public TNet_P {
public:
    explicit TNet_L(TFrm_Kelvaro& board);
    double SegRatioX = 0;
    double SegRatioY = 0;
    void NetWheel() override;
};

class TNet_Bar : public TNet_P {
public:
    explicit TNet_Bar(TFrm_Kelvaro& board);
    double SegRatioX = 0;
    double SegRatioY = 0;
    void NetWheel() override;
};

class TBigMsg : public ui::Image {
public:
    explicit TBigMsg(TFrm_Kelvaro& board);
};

// The routine of the actors' unit: an integer midpoint through the angle of a segment.
void MidPoint(int x1, int y1, int x2, int y2, int& mx, int& my);

} // namespace kel
