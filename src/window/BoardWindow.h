#pragma once
// The board on screen: hosts TFrm_Kelvaro, maps keys to virtual-key codes, forwards
// the mouse and the wheel, paints the surface, and repaints only after a batch of
// timer ticks or input that changed something. The window opens with the board's
// 719 x 640 at 1:1 above the timeline's strip and may be made any size (F11: full
// screen); the board is drawn through one view that scales it uniformly into the room
// above the strip, and every mouse point comes back through it. A saved story plays
// through the transport; the window's own commands are a table.
#include "window/BoardView.h"
#include "window/PlayingMark.h"
#include "window/Telestrator.h"
#include "window/TimelineBar.h"
#include "window/TimelinePictures.h"
#include "board/Unit_Kelvaro.h"
#include "replay/Transport.h"
#include "ui/LiveDriver.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <set>

class QTimer;

namespace kel {

namespace story {
class RecentBoards;
struct DrillLayout;
}
namespace designer {
class DesignerPanel;
}
class BoardGhosts;
class BoardStories;
class BoardToolbar;
class HelpOverlay;
class RepaintPacer;
class SelectionMarks;
class TimelineButtons;

class BoardWindow : public QDialog, public BoardHost {
    Q_OBJECT
public:
    BoardWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent = nullptr);
    ~BoardWindow() override;

    TFrm_Kelvaro& Board() { return board_; }
    replay::Transport& Transport() { return transport_; }

    // Plays a saved board on this window once it shows (its opening must already be
    // in the state the window was made with): in real time, with the timeline. Playing
    // is for watching: the board takes no key or click; F9 carries on live from there.
    void Play(std::unique_ptr<story::Story> story);
    bool Playing() const { return transport_.Playing(); }
    story::Playback* Player() const { return transport_.Player(); }
    // Moves a playback to story time `ms`; a long way shows its progress and can be
    // cancelled. False when cancelled or not playing.
    bool SeekTo(std::int64_t ms) { return transport_.SeekTo(ms); }
    // F4 / End: to the end of the story.
    void JumpToEnd() { transport_.JumpToEnd(); }
    // F8: the board's clock stands still, or goes on (live or playing).
    void TogglePause();
    bool HeldStill() const { return transport_.HeldStill(); }
    // Live, playing or paused (BoardState), OnDesigning joined while a drill is in Edit:
    // what the commands, their keys and buttons, go by.
    unsigned CommandState() const { return state(); }
    // F9 playing: carry on live from this moment, the whole story kept in the recent
    // boards first (the mark says so for a moment); F9 live: play the board's story again.
    void CarryOn();
    // The mark says the whole story was kept (for a moment after carrying on).
    bool SaysKept() const;
    void Replay() { transport_.Replay(); }
    // Ctrl+G: what really happened shown beside a board carried on live (F9), or not.
    void ToggleGhosts();
    bool GhostsOn() const;
    const BoardGhosts& Ghosts() const { return *ghosts_; }
    // F10 / F12: one speed slower or faster (a quarter to four times real time).
    void ChangeSpeed(int steps) { transport_.ChangeSpeed(steps); }
    int SpeedQuarters() const { return transport_.SpeedQuarters(); }
    void SetLoop(LoopKind kind) { transport_.SetLoop(kind); }
    LoopKind Loop() const { return transport_.Loop(); }
    void SetMark(bool in, std::int64_t at) { transport_.SetMark(in, at); }
    // What the timeline shows now.
    const TimelineLook& Timeline() const { return transport_.Look(); }
    // The pen over a paused playback; S saves the board's picture with its strokes.
    const Telestrator& Tele() const { return tele_; }
    Telestrator& Pen() { return tele_; }
    void SavePenPicture();
    // Where that pen's chip sits while it is on (board units): above the timeline and
    // its note.
    QRect PausedPenChip() const;
    // Saves the board's story (F2); false when cancelled or failed (a failure is shown).
    bool SaveStory();
    bool SaveToLibrary();
    // F7: a video of what the board has done since it opened.
    void MakeVideo();
    // When the board closes (or carries on live from a playback) its story goes to
    // `keeper`, unless nothing of the coach's was done on it since it opened or was
    // last kept (a saved board only watched, a board closed untouched).
    void KeepOnClose(story::RecentBoards* keeper);
    // A sent mark is fading (its timer runs only then).
    bool Marking() const;

    // BoardHost
    void ChoosePictureFormat(int& tag) override;
    QString AskSaveFileName(const QString& proposed) override;
    void ShowError(const QString& message) override;
    void Repaint() override;

    // Repaints when what the board shows has changed since the last paint.
    void Refresh();

    // How long the wheel rests before the pitch is drawn smoothly again.
    static constexpr int DraftRestMs = 150;
    // Ends the wheel's draft at once (when the wheel rests; tests).
    void SettleZoom();

    // Where the board sits in the window now, and the window's keys of its own.
    const BoardView& View() const { return view_; }
    // The window's room the board is fitted into: all of it but the timeline's strip.
    QRect BoardRoom() const;
    void ToggleFullScreen();
    // Presenting: black beyond the board, and the playing mark and the timeline shown only
    // for a few seconds after the mouse moves, as a video player's.
    void SetPresenting(bool on);
    bool ControlsShown() const;
    static constexpr int ControlsShowMs = 3000;
    void ShowKeyHelp();
    HelpOverlay* KeyHelpPanel() const { return help_; }
    // A drill: the designer beside the board (the window widens by its panel), in Edit
    // at `layout`; F3 and its button switch to Play and back.
    designer::DesignerPanel* Design(const story::DrillLayout& layout);
    designer::DesignerPanel* Designer() const { return designer_; }
    // The toolbar above the board; Ctrl+T (and its own menu) hides and shows it.
    BoardToolbar* Toolbar() const { return toolbar_; }
    void ToggleToolbar();
    // Presses and releases `key` (a Qt key, modifiers or'ed in) as the keyboard does:
    // a toolbar button is its key.
    void PressKey(int key);
    // The pen that draws now: the telestrator's over a playback, else the board's.
    QColor PenColourNow() const { return Playing() ? tele_.Colour : board_.PenColour(); }
    PenKind PenKindNow() const { return Playing() ? tele_.Kind : board_.PenStrokeKind(); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void connectTransport();
    void updateCursor(int x, int y);
    // Board units to window pixels, rounded outward.
    QRegion toWindow(const QRegion& board) const;
    // What the window draws over the board (playback mark, key panel, pen chip).
    std::uint64_t overlayLook() const;
    // The coach's own input to a live board.
    void live(story::Kind kind, int a = 0, int b = 0, int button = 0);
    // Input to a playing board: the timeline, the telestrator, or a note that it waits.
    void playingPress(QMouseEvent* e);
    // A press of a button on the board itself, as the board's point; none when it went to
    // the playback, came during a seek or fell on the bars beside an enlarged board.
    struct BoardPress {
        QPoint at;
        int button;
    };
    std::optional<BoardPress> pressOnBoard(QMouseEvent* e);
    void flash(const QString& note);
    // The pen is drawing over a paused playback.
    bool penOverPause() const;
    // Live, playing or paused (BoardState).
    unsigned state() const;
    // Where the board sits in the window: above the timeline's strip.
    void fitView();
    QString markText() const;
    // A window point in board units.
    QPoint toBoard(const QPointF& window) const { return view_.ToBoardPoint(window); }

    bool dragging_ = false;
    Telestrator tele_;
    QTimer* noteTimer_ = nullptr;
    QTimer* keptTimer_ = nullptr; // runs while the mark says the whole story was kept
    std::uint64_t barLook_ = 0;
    std::int64_t barAt_ = -1;
    RepaintPacer* pacer_ = nullptr;
    TimelinePictures bar_;
    // The timeline's strip under the board, on every board window (idle while live), so
    // the window keeps its size when F9 starts or ends a playback.
    int chromeBottom_ = TimelineStripHeight;
    TimelineButtons* strip_ = nullptr;
    PlayingMark mark_;

    // The board's keys and mouse buttons down now: an up without its down (the
    // Return that closed a dialog) is no input to the board.
    std::set<int> keysDown_;
    unsigned buttonsDown_ = 0;
    SelectionMarks* marks_ = nullptr;

    ui::LiveDriver& driver_;
    TFrm_Kelvaro board_;
    replay::Transport transport_;
    std::unique_ptr<BoardStories> stories_;
    std::unique_ptr<BoardGhosts> ghosts_;
    bool shown_ = false;
    std::uint64_t overlay_ = 0;
    bool arrowShown_ = false;
    QMetaObject::Connection batch_;
    BoardView view_;
    HelpOverlay* help_ = nullptr;
    // While the wheel turns the pitch is drawn as a draft; this ends it when the wheel rests.
    QTimer* settle_ = nullptr;
    bool presenting_ = false;
    QTimer* controls_ = nullptr;
    void showControls();
    designer::DesignerPanel* designer_ = nullptr;
    // The room above the board (the toolbar's height, 0 while it is hidden).
    int chromeTop_ = 0;
    BoardToolbar* toolbar_ = nullptr;
    void chromeChanged(bool byCoach);
};

} // namespace kel
