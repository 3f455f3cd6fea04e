#pragma once
// The board's whole state at one moment, as plain values: every control's place and
// look, every actor's fields, its timers, the random generator, the pen and its
// strokes. A review keeps these so that going back to a moment starts near it instead
// of at the opening; put back into the board of the same story (the same roster, open
// or opened again), a state gives exactly the board that playing straight there gives.
#include "actors/Unit_SoccerClass.h"
#include "board/PenStrokes.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kel {

class TFrm_Kelvaro;

// The plain fields of each kind, listed once for the copy out and the copy back.
#define KEL_PLAYER_FIELDS(X)                                                                                     \
    X(RunState) X(Direction) X(AnimFrame) X(DragX) X(DragY) X(Dragging) X(StepX) X(StepY) X(RatioX) X(RatioY) \
    X(HasBall) X(Selected) X(IsCorn) X(TeamKind) X(BaseWidth) X(BaseHeight)
#define KEL_BALL_FIELDS(X)                                                                                       \
    X(BallFrame) X(RatioX) X(RatioY) X(DragX) X(DragY) X(Dragging) X(StepX) X(StepY) X(Direction) X(Moving)    \
    X(LobState) X(PassPhase) X(OriginX) X(OriginY) X(MidX) X(MidY) X(SpeedLevel) X(GoalBlocked) X(BaseWidth)    \
    X(BaseHeight)
#define KEL_BOARD_FIELDS(X)                                                                                      \
    X(ClickX) X(ClickY) X(ClickRatioX) X(ClickRatioY) X(PenMode) X(MouseIsDown) X(GoalRatioX) X(GoalRatioY)     \
    X(NetPostOffset) X(NetBarOffset) X(PenX) X(NetLineOffset) X(PenY) X(CornOffset) X(Tag)

struct BoardSnapshot {
#define KEL_DECLARE(Type, name) decltype(Type::name) name{};
    struct TimerState {
        int Interval = 0;
        bool Enabled = false;
        std::int64_t Due = 0; // from the board's opening
    };
    struct Box {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        bool Visible = false;
    };
    // A control of the board's surface, bottom to top.
    struct ControlState {
        Box Place;
        Qt::CursorShape Cursor = Qt::ArrowCursor;
        const ui::Picture* Picture = nullptr; // an image's
    };
    struct LabelState {
        QString Caption;
        QFont Font;
    };
    struct ListState {
        QStringList Items;
        int ItemIndex = -1;
        int TopIndex = 0;
        int ThumbHold = -1;
    };
    struct PlayerState {
#define KEL_PLAYER_DECLARE(name) KEL_DECLARE(TPlayer, name)
        KEL_PLAYER_FIELDS(KEL_PLAYER_DECLARE)
#undef KEL_PLAYER_DECLARE
        double CornRatioX = 0, CornRatioY = 0;
        Box Target; // Shape_Player: on no surface, so not among the controls
        TimerState Run;
    };
    struct BallState {
#define KEL_BALL_DECLARE(name) KEL_DECLARE(TBall, name)
        KEL_BALL_FIELDS(KEL_BALL_DECLARE)
#undef KEL_BALL_DECLARE
        TimerState Timer;
    };
    struct NetState {
        double NetRatioX = 0, NetRatioY = 0, SegRatioX = 0, SegRatioY = 0;
    };

    std::vector<ControlState> Controls;
    std::vector<LabelState> Labels; // the surface's labels, bottom to top
    std::vector<ListState> Lists;   // and its list boxes
    int Captured = -1;              // the control holding the mouse
    std::vector<PlayerState> Players; // TFrm_Kelvaro::AllPlayerLike's order
    std::optional<BallState> Ball;
    std::vector<NetState> Nets;     // posts, lines, bars
    // The board's own fields (KEL_BOARD_FIELDS and the pen's).
    int ClickX = 0, ClickY = 0;
    double ClickRatioX = 0, ClickRatioY = 0;
    int PenMode = 0;
    std::uint8_t MouseIsDown = 0;
    double GoalRatioX = 0, GoalRatioY = 0;
    int NetPostOffset = 0, NetBarOffset = 0, PenX = 0, NetLineOffset = 0, PenY = 0, CornOffset = 0, Tag = 0;
    int CurPlayer = -1, CurEnemy = -1, CurKeeper = -1; // in Players
    QColor PenColour;
    PenKind PenStrokeKind = PenKind::Freehand;
    bool FreehandOpen = false;
    std::optional<PenStroke> Arrow;
    std::uint64_t SentCount = 0;
    bool SentKick = false;
    double SentRatioX = 0, SentRatioY = 0;
    // The program-wide state the board changes as it runs.
    std::uint8_t PlyLblFlg = 0, EneLblFlg = 0;
    std::uint32_t Seed = 0;
    // What the board was made of: its kind (a drill's layout too), its pitch and every
    // control's kind in order. Put back only where that is the same: the state is held
    // by index, and into another roster (a drill built from another layout, a name
    // chooser made since) it would land on the wrong controls.
    std::uint64_t Make = 0;
#undef KEL_DECLARE

    // The state of an open board now, but the pitch's strokes (whoever keeps states
    // keeps those, shared between states).
    static BoardSnapshot Of(const TFrm_Kelvaro& board);
    // Puts the state back into the board, open with the same roster, whose OpenedAt
    // already says where on the clock the moment is. The pitch is left as it is. False,
    // the board untouched, when the board is not made as it was (Fits).
    [[nodiscard]] bool ApplyTo(TFrm_Kelvaro& board) const;
    bool Fits(const TFrm_Kelvaro& board) const;
    static std::uint64_t MakeOf(const TFrm_Kelvaro& board);
    // Memory held.
    std::size_t Bytes() const;
};

} // namespace kel
