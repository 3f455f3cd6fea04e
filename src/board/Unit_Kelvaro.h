#pragma once
// The board: the one window in which every drill and both tactics boards run.
// This class is the board's logic (controls, fields, actor registry, handlers);
// BoardWindow hosts it on screen and the script driver runs it without a display.
#include "actors/Unit_SoccerClass.h"
#include "base/MainState.h"
#include "base/Numbers.h"
#include "board/PenStrokes.h"
#include "story/DrillLayout.h"
#include "story/Story.h"
#include "ui/Controls.h"
#include "ui/Scheduler.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <vector>

namespace kel {

// Virtual-key codes the board answers.
namespace vk {
constexpr int Return = 13, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Plus = 187, Comma = 188, Minus = 189, Period = 190;
// The pen's keys: colour, stroke kind, take back the last stroke.
constexpr int F5 = 116, F6 = 117, Back = 8;
// F1 to F12 run from here (the window's own keys among them are in its command table).
constexpr int F1 = 112;
} // namespace vk

// What the board needs from whoever shows it: the picture-format chooser, the save
// dialog, messages and the pointer shape.
class BoardHost {
public:
    virtual ~BoardHost() = default;
    // Shows the format chooser modally; its buttons write the board's Tag.
    virtual void ChoosePictureFormat(int& tag) = 0;
    // Runs the save dialog with a proposed name; an empty result means cancelled.
    virtual QString AskSaveFileName(const QString& proposed) = 0;
    // A failure the user must see but that does not end the program.
    virtual void ShowError(const QString& message) = 0;
    // The board changed in a way that should be on screen now (pen strokes).
    virtual void Repaint() {}
};

// The pitch: a stretched private copy of the chosen pitch picture that the pen
// draws into. Only the part inside the window is ever scaled, and that part is
// cached for the current bounds and drawing, so a deep zoom costs what the start does.
class PitchImage : public ui::Image {
public:
    using ui::Image::Image;
    QImage Bitmap;           // the private copy: Clean with the Strokes drawn on it
    QImage Clean;            // the pitch as loaded (pixels shared with the frame store)
    std::vector<PenStroke> Strokes; // in the order drawn
    std::uint64_t Version = 0; // bumped by every change of Bitmap

    // A new clean pitch, without any stroke.
    void LoadClean(const QImage& clean);
    // Starts a stroke; a freehand one grows by Extend, segment by segment.
    void Begin(const PenStroke& s);
    void Extend(QPoint to);
    // Takes the last stroke off the picture; false when there is none.
    bool Undo();
    QRect Client{0, 0, 719, 640};
    void Paint(QPainter& p) const override;
    std::uint64_t Look() const override { return Version; }
    QRegion ChangedSince(std::uint64_t before) const override;
    // Bumps Version after drawing into Bitmap within `rect` (Bitmap pixels), so that
    // only the part shown there is repainted.
    void Drawn(const QRect& rect);
    // Reference sizes (given for a 742 x 677 board) as shown on this board, and ratio
    // positions as window pixels: what zoom and pan do to every object on the pitch.
    int ScaledWidth(int reference) const { return Trunc((long double)(reference * Width) / 742); }
    int ScaledHeight(int reference) const { return Trunc((long double)(reference * Height) / 677); }
    void Place(ui::Control& c, double rx, double ry) const
    {
        c.Left = Trunc(Width * (long double)rx) + Left;
        c.Top = Trunc(Height * (long double)ry) + Top;
    }
    void Fit(ui::Control& c, int refWidth, int refHeight, double rx, double ry) const
    {
        c.Width = ScaledWidth(refWidth);
        c.Height = ScaledHeight(refHeight);
        Place(c, rx, ry);
    }
    // While the wheel turns the window asks for a draft: the visible part is sampled
    // (nearest pixel) instead of smoothly scaled, about half the time on a big screen;
    // the smooth picture follows when the wheel rests. Exported pictures never use it.
    // A change repaints the whole pitch.
    void SetDraft(bool on);
    bool Draft() const { return draft_; }
    // Exports hold one of these so that they are smooth even in the middle of a draft.
    class SmoothOnly {
    public:
        explicit SmoothOnly(const PitchImage& pitch) : pitch_(pitch), was_(pitch.smoothOnly_) { pitch.smoothOnly_ = true; }
        ~SmoothOnly() { pitch_.smoothOnly_ = was_; }
        SmoothOnly(const SmoothOnly&) = delete;
        SmoothOnly& operator=(const SmoothOnly&) = delete;

    private:
        const PitchImage& pitch_;
        bool was_;
    };
    // The visible part of the pitch at 1:1 (for tests and benchmarks).
    const QImage& VisiblePart(QRect* where) const;
    // The visible part for the pitch's and the client's rectangles in device pixels.
    const QImage& VisiblePart(const QRect& pitch, const QRect& client, QRect* where) const;

private:
    mutable QImage cache_;
    mutable std::array<std::int64_t, 8> cacheKey_{};
    bool draft_ = false;
    mutable bool smoothOnly_ = false;
    // The latest versions made by Drawn, with where they drew.
    std::vector<std::pair<std::uint64_t, QRect>> drawn_;
};

struct BoardSnapshot;
class DrillMarks;

class TFrm_Kelvaro {
public:
    static constexpr int ClientWidth = 719;
    static constexpr int ClientHeight = 640;

    TFrm_Kelvaro(MainState& main, ui::Scheduler& scheduler, BoardHost* host = nullptr);
    TFrm_Kelvaro(const TFrm_Kelvaro&) = delete;
    TFrm_Kelvaro& operator=(const TFrm_Kelvaro&) = delete;
    ~TFrm_Kelvaro();

    MainState& Main;
    ui::Scheduler& Scheduler;
    BoardHost* Host;
    ui::Surface Surface;
    QString Caption = "Kelvaro";

    // Controls, in creation order before any actor.
    std::unique_ptr<PitchImage> Img_Brd;
    std::unique_ptr<ui::Shape> Sh_Goal;

    // Fields.
    TPlayer* CurPlayer = nullptr;
    TEnemy* CurEnemy = nullptr;
    TKeeper* CurKeeper = nullptr;
    int ClickX = 0;
    int ClickY = 0;
    double ClickRatioX = 0;
    double ClickRatioY = 0;
    int PenMode = 0;
    std::uint8_t MouseIsDown = 0;
    std::vector<TPlayer*> Players;
    std::vector<TEnemy*> Enemies;
    double GoalRatioX = 0;
    double GoalRatioY = 0;
    int NetPostOffset = 0;
    int NetBarOffset = 0;
    int PenX = 0;
    int NetLineOffset = 0;
    int PenY = 0;
    int CornOffset = 0;
    int Tag = 0; // picture format of the last save: 1 BMP, 2 JPEG

    // What the board was opened with and every input since, at its clock time.
    story::Story Story;
    // The clock's reading when the board opened: story times count from here.
    std::int64_t OpenedAt = 0;
    // Set while a kept story is played into the board: a picture export then opens
    // no dialog and writes nothing (the story's own `picture` line sets Tag).
    bool Replaying = false;

    // Actor registry (index 0 unused where numbered from 1).
    TBigMsg* BigMsg = nullptr;
    // Slots 1 to 10 on the six boards; a drill's own players and neutrals fill up to 20.
    std::array<TPlayer*, 21> Player{};
    TKeeper* Keeper = nullptr;
    TKeeper2* Keeper2 = nullptr;
    std::array<TEnemy*, 11> Enemy{};
    TBall* Ball = nullptr;
    std::array<TNet_P*, 19> Net_P{};
    std::array<TNet_L*, 7> Net_L{};
    std::array<TNet_Bar*, 3> Net_Bar{};
    std::array<TCorn*, 6> Corn{};

    // The filled slots of a numbered registry (Player, Enemy, Corn, the nets), in number
    // order: a board fills slots 1 to its count, so these are its actors of that part.
    template <typename T, std::size_t N>
    static auto Filled(const std::array<T*, N>& slots)
    {
        return slots | std::views::filter([](T* p) { return p != nullptr; });
    }

    int GameMode() const { return Main.GameMode; }

    // ---- a drill: the board the coach designs (GameMode gmDrill) ----
    // Its actors are built from its layout, in a fixed order: own players and neutrals
    // (Player 1...), the own keeper (Keeper), opponents and computer defenders (Enemy
    // 1...), the rival keeper (Keeper2), the ball, then the goal's net and banner when
    // the pitch has a goal. Equipment and marks are no actors: the board draws them
    // between the pitch and the figures, and they stop nothing.
    bool IsDrill() const { return GameMode() == gmDrill; }
    // The board whose rules the actors play by: the board's own; for a drill the one of
    // the six it is nearest to (a goal: "DribbleShoot", or "3 : 3" with defenders; a
    // blocker: "5 : 2"; defenders that win the ball: "3 : 1"; steered opponents or a
    // rival keeper without those: "Kelvaro2"; the full pitch: "Kelvaro1"; else "3 : 1").
    int Rules() const { return IsDrill() ? drillRules_ : GameMode(); }
    static int DrillRules(const story::DrillLayout& d);
    // Whether the figures have the tactics boards' sizes (smaller players, a larger ball):
    // on those boards and on a drill's full pitch; elsewhere the drills' sizes.
    bool TacticsSizes() const
    {
        return IsDrill() ? drill_.Pitch == story::DrillPitch::Full : GameMode() == gmTactics1 || GameMode() == gmTactics2;
    }
    // The layout the drill is built from (what a saved drill opens at).
    const story::DrillLayout& DrillLayout() const { return drill_; }
    // Builds the drill at `d` (it must keep DrillLayoutError's limits; one that does not is
    // refused and false returned). Open, the board is built again at once, the clock
    // standing still, and its story starts again at the new layout: a saved drill is its
    // last layout and what was played from it. Closed, the next FormShow builds it.
    // Given `frame` (the pitch's left, top, width and height), the pitch stays there
    // instead of going back to the drill's start zoom: a designer keeps the coach's pan
    // and zoom across edits.
    bool SetDrillLayout(const story::DrillLayout& d, std::optional<QRect> frame = std::nullopt);
    // What the library files this board under; its story's opening carries it from the
    // next FormShow or layout on (and at once when open), so a saved board keeps it.
    void SetLibraryInfo(const story::LibraryInfo& lib)
    {
        library_ = lib;
        Story.Open.Library = lib;
    }
    const story::LibraryInfo& Library() const { return library_; }
    // Shows `d`'s equipment and marks (on the pitch the drill has) without building the
    // drill again: how a drag moves them, drawing again only where they were and are.
    // The story is untouched; the drill is built at the layout when the drag ends.
    void ShowDrillMarks(const story::DrillLayout& d);
    // Stops every actor's timer: nothing moves and no timer runs until the drill is built
    // again (SetDrillLayout, Enter), which is how a designer holds it still while editing.
    void FreezeDrill();
    // The actor each of the layout's people became (person i is entry i), or null.
    const std::vector<TPlayer*>& DrillActors() const { return drillActors_; }
    // The goal's keeper: Keeper on the six boards, a drill's rival keeper.
    TPlayer* GoalKeeper() const;
    const TFrm_Anim& Anim() const { return *Main.Anim; }
    bool IsOpen() const { return open_; }

    // Lifecycle.
    void FormCreate() {}
    void FormShow();
    void FormClose();

    // Placement.
    void SetDefault();
    void SetPosition();

    // Every input from outside comes through here, from the window, the script
    // driver and story playback alike: it is kept in the story at the clock's
    // time, then handled. `a`, `b` are the point, or the key code, or the tag.
    void Input(story::Kind kind, int a = 0, int b = 0, int button = 0);
    void Input(const story::Event& e) { Input(e.kind, e.a, e.b, e.button); }
    // Time on the board's clock (ms since it opened).
    std::int64_t StoryTime() const { return Scheduler.Now() - OpenedAt; }
    // The board's story as a saved board's text, up to now.
    QString StoryText() const { return Story.Text(StoryTime()); }

    // Keys.
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void KickBall();
    void BallSpeedLevelSet();
    void PlyLblVisible();
    void EneLblVisible();

    // Mouse on the pitch.
    // The control a press at x, y goes to: the topmost one there; but with the pen on
    // and an arrow kind, a press of the pen's (any button but the right) is the pitch's
    // over a figure too, where an open name chooser keeps its own. Null over nothing.
    ui::Control* PressTarget(ui::MouseButton button, int x, int y) const;
    void Img_BrdMouseDown(ui::MouseButton button, int x, int y);
    void Img_BrdMouseMove(int x, int y);
    void Img_BrdMouseUp(ui::MouseButton button, int x, int y);
    void SelectPlayer();
    void SelPlayerFree();
    // The actor a right-click sends now (the selected own player, keeper or opponent), or null.
    TPlayer* SelectedActor() const;
    // Where the last run (right-click) or kick (left-click) was sent, as a share of the
    // pitch; Count goes up with each. The window marks it for a moment; nothing else reads it.
    struct SentMark {
        std::uint64_t Count = 0;
        bool Kick = false;
        double RatioX = 0;
        double RatioY = 0;
    };
    const SentMark& LastSent() const { return sent_; }

    // Zoom.
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void GoalWheel();
    void NetWheel();
    void CornWheel();
    // Shows or hides all 26 goal-net segments (on the boards that have them).
    void SetNetsVisible(bool on);

    // Picture export.
    void SavePicture();
    // The client area as the window shows it: background, pitch, actors, labels;
    // 719 x 640, the exported picture.
    QImage GrabClient() const;
    // The same at a scale (2: 1438 x 1280), every picture drawn at that size from
    // its full-resolution pixels. Needs no window: a worker thread may render a
    // board that it alone runs.
    QImage Render(double scale) const;
    // The same into `target`, already of the scaled size (a video reuses its frame).
    void RenderInto(QImage& target, double scale) const;
    // Paints the client area in board units; the painter's transform may scale it.
    void PaintClient(QPainter& p) const;

    // Runs a handler body; a failure goes to AplStop with the terminate kind.
    template <typename F>
    void Guard(F&& body)
    {
        try {
            body();
        } catch (const std::exception& e) {
            Main.AplStop(QString::fromUtf8(e.what()), 2);
        }
    }

    // The pen as the coach set it (F5, F6; C and a new board give purple freehand).
    const QColor& PenColour() const { return penColour_; }
    PenKind PenStrokeKind() const { return penKind_; }
    // A straight or dashed arrow being dragged (tail and the pointer, in picture
    // pixels), or null: the window shows it until the release draws it.
    const PenStroke* ArrowInHand() const { return arrow_ ? &*arrow_ : nullptr; }

    // Every player-like actor the board holds, in registry order (Player1..10,
    // Keeper, Keeper2, Enemy1..10, Corn1..5), for iteration by tools.
    std::vector<TPlayer*> AllPlayerLike() const;
    // A digest of what the screen shows (tests and the probe compare it between paints).
    std::uint64_t RenderSignature() const;
    // The part of the client (board units) that changed since the last call, for a
    // window to repaint; everything at the first call.
    QRegion TakeDamage();

private:
    // Copies the whole state out and back (reviews keep moments of a story this way).
    friend struct BoardSnapshot;
    void createRoster();
    void createDrillRoster();
    void drillDefault();
    void rebuildDrill();
    void afterRoster();
    void destroyActors();
    void resetPitchFrame();
    void pitchDrawingSetup();
    void loadPitch();
    void panStep(int key);
    std::vector<TPlayer*> zoomRoster() const;
    void placeAllByRatio();
    void rescaleAll();
    void sizeStep(bool up);
    void shiftTeam(bool enemies, int dx, int dy);
    void labelSize(int delta);
    int penX(int x) const;
    int penY(int y) const;
    // Arrows are a drawing tool of our own: with an arrow kind the pen's press only
    // starts the arrow (freehand keeps the kick and the selection of every press).
    bool arrowPress(ui::MouseButton button) const;
    void startArrow(int x, int y);
    void press(ui::MouseButton button, int x, int y);
    void zoomStep(bool in);

    // Makes slots 1 to n of a numbered registry, in number order.
    template <typename T, std::size_t N>
    void made(std::array<T*, N>& slots, std::size_t n)
    {
        for (std::size_t i = 1; i <= n && i < N; ++i) slots[i] = own(std::make_unique<T>(*this));
    }
    // Every goal-net segment: the posts, the lines, then the bars, in number order.
    template <typename F>
    void eachNet(F&& f) const
    {
        for (TNet_P* n : Filled(Net_P)) f(n);
        for (TNet_L* n : Filled(Net_L)) f(n);
        for (TNet_Bar* n : Filled(Net_Bar)) f(n);
    }

    template <typename T>
    T* own(std::unique_ptr<T> p)
    {
        T* raw = p.get();
        owned_.push_back(std::unique_ptr<ui::Control>(p.release()));
        return raw;
    }

    std::vector<std::unique_ptr<ui::Control>> owned_;
    bool open_ = false;
    mutable std::mutex paintLock_;
    QColor penColour_{PenColours().front()};
    PenKind penKind_ = PenKind::Freehand;
    int penWidth_ = PenWidth;
    bool freehandOpen_ = false; // the last stroke grows with the mouse
    std::optional<PenStroke> arrow_;
    SentMark sent_;
    story::DrillLayout drill_;
    story::LibraryInfo library_;
    int drillRules_ = gmThreeOnOne;
    std::optional<QRect> drillFrame_; // where the next build puts the pitch, when not at the start
    std::vector<TPlayer*> drillActors_;
    DrillMarks* marks_ = nullptr;
};

} // namespace kel
