#pragma once
// The board on screen: hosts TFrm_Kelvaro, maps keys to virtual-key codes, forwards
// the mouse and the wheel, paints the surface, and repaints only after a batch of
// timer ticks or input that changed something. The window opens at the board's
// 719 x 640 and may be made any size (F11: full screen); the board is drawn through
// one view that scales it uniformly, and every mouse point comes back through it.
#include "window/BoardView.h"
#include "window/Telestrator.h"
#include "window/TimelineBar.h"
#include "board/Unit_Kelvaro.h"
#include "ui/LiveDriver.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <set>

namespace kel {

namespace video {
class VideoMaker;
}
namespace story {
class RecentBoards;
class Playback;
}
class HelpOverlay;

class BoardWindow : public QDialog, public BoardHost {
    Q_OBJECT
public:
    BoardWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent = nullptr);
    ~BoardWindow() override;

    TFrm_Kelvaro& Board() { return board_; }

    // Plays a saved board on this window once it shows (its opening must already be
    // in the state the window was made with): in real time, with the timeline. Playing
    // is for watching: the board takes no key or click; F9 carries on live from there.
    void Play(std::unique_ptr<story::Story> story);
    bool Playing() const { return playback_ != nullptr; }
    story::Playback* Player() const { return playback_.get(); }
    // F4 / End: to the end of the story; Home: to its start.
    void JumpToEnd();
    // Moves a playback to story time `ms`; a long way shows its progress and can be
    // cancelled. False when cancelled or not playing.
    bool SeekTo(std::int64_t ms);
    // F8: the board's clock stands still, or goes on (live or playing).
    void TogglePause();
    bool HeldStill() const { return held_; }
    // F9 playing: the board goes on live from this very moment, the rest of the story
    // dropped. F9 live: the board plays its own story again from its start.
    void CarryOn();
    void Replay();
    // F10 / F12: one speed slower or faster (a quarter to four times real time).
    void ChangeSpeed(int steps);
    int SpeedQuarters() const;
    // The loop switch and the in / out marks of the timeline.
    void SetLoop(LoopKind kind);
    LoopKind Loop() const { return loop_; }
    void SetMark(bool in, std::int64_t at);
    // What the timeline shows now.
    TimelineLook Timeline() const;
    // The pen over a paused playback.
    const Telestrator& Tele() const { return tele_; }
    // Saves the board's story (F2); false when cancelled or failed (a failure is shown).
    bool SaveStory();
    // When the board closes its story goes to `keeper`, unless a saved board was only
    // watched (played, with no input of the coach's).
    void KeepOnClose(story::RecentBoards* keeper);
    // A sent mark is fading (its timer runs only then).
    bool Marking() const { return fade_->isActive(); }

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
    void ToggleFullScreen();
    void ShowKeyHelp();
    HelpOverlay* KeyHelpPanel() const { return help_; }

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
    void updateCursor(int x, int y);
    // Board units to window pixels, rounded outward.
    QRegion toWindow(const QRegion& board) const;
    // What the window draws over the board (playback mark, key panel, pen chip).
    std::uint64_t overlayLook() const;
    // F7: a video of what the board has done since it opened.
    void makeVideo();
    // The closing board's story to the recent boards (once).
    void keepStory();
    // What the selection ring and the sent mark need repainted (board units), as
    // they are now against what was last drawn.
    QRegion selectionDamage();
    void fadeTick();
    // The coach's own input to a live board.
    void live(story::Kind kind, int a = 0, int b = 0, int button = 0);
    // A playback: its inputs due now, its loop and its end; the clock's hooks.
    void playDue();
    void hookPlayback();
    void hold(bool on);
    // Input to a playing board: the timeline, the telestrator, or a note that it waits.
    void playingKey(int key);
    void playingPress(QMouseEvent* e);
    void flash(const QString& note);
    void saveTelestrated();

    std::unique_ptr<story::Playback> playback_;
    // F8 (or a playback at its end) holds the clock still.
    bool held_ = false;
    // Held by the story's end rather than by F8.
    bool endHeld_ = false;
    // A loop going back waits for the event loop: the clock is held meanwhile.
    bool wrapPending_ = false;
    bool seeking_ = false;
    bool dragging_ = false;
    int speed_ = 2;
    LoopKind loop_ = LoopKind::Off;
    std::int64_t markIn_ = -1, markOut_ = -1;
    Telestrator tele_;
    QString note_;
    QTimer* noteTimer_ = nullptr;
    std::uint64_t barLook_ = 0;
    std::int64_t barAt_ = -1;
    // Paints a playback asks for, gathered until the next frame.
    void repaintSoon(const QRegion& region);
    void paintPending();
    // Where the board sits in the window (the timeline lies over its bottom).
    void fitView();
    // The timeline and the note above it; the bar and the playing mark, from pictures
    // drawn again only when what they show changes.
    QRect barArea() const;
    void paintBar(QPainter& p);
    void paintMark(QPainter& p, const QRegion& region, const QString& mark);
    QRegion pending_;
    QTimer* pace_ = nullptr;
    QElapsedTimer frameClock_;
    QPixmap barUnder_, barOver_, barPlayed_, barKnob_, barLabel_;
    std::uint64_t barStill_ = 0, barLabelLook_ = 0;
    QPixmap markPicture_;
    QString markText_;
    // Keys the window answers itself (F1, F2, F4, F7 to F12, Home / End while
    // playing); true when the key was one.
    bool windowKey(QKeyEvent* e);
    // A window point in board units.
    QPoint toBoard(const QPointF& window) const { return view_.ToBoardPoint(window); }

    // The board's keys and mouse buttons down now: an up without its down (the
    // Return that closed a dialog) is no input to the board.
    std::set<int> keysDown_;
    unsigned buttonsDown_ = 0;
    // Gone first when the program ends with the board still open.
    QPointer<story::RecentBoards> keeper_;
    bool kept_ = false;
    bool watching_ = false; // a saved board, and no input of the coach's yet
    // The selection ring and the sent mark as last drawn (board units).
    QRectF ring_;
    QRectF mark_;
    bool markKick_ = false;
    std::uint64_t markCount_ = 0;
    QElapsedTimer markClock_;
    QTimer* fade_ = nullptr;

    ui::LiveDriver& driver_;
    TFrm_Kelvaro board_;
    bool shown_ = false;
    std::uint64_t overlay_ = 0;
    bool arrowShown_ = false;
    QMetaObject::Connection batch_;
    video::VideoMaker* video_ = nullptr;
    BoardView view_;
    HelpOverlay* help_ = nullptr;
    // While the wheel turns the pitch is drawn as a draft; this ends it when the wheel rests.
    QTimer* settle_ = nullptr;
};

} // namespace kel
