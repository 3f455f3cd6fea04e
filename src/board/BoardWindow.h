#pragma once
// The board on screen: hosts TFrm_Kelvaro, maps keys to virtual-key codes, forwards
// the mouse and the wheel, paints the surface, and repaints only after a batch of
// timer ticks or input that changed something. The window opens at the board's
// 719 x 640 and may be made any size (F11: full screen); the board is drawn through
// one view that scales it uniformly, and every mouse point comes back through it.
#include "board/BoardView.h"
#include "board/Unit_Kelvaro.h"
#include "ui/LiveDriver.h"

#include <QDialog>
#include <QElapsedTimer>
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
}
class HelpOverlay;

class BoardWindow : public QDialog, public BoardHost {
    Q_OBJECT
public:
    BoardWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent = nullptr);
    ~BoardWindow() override;

    TFrm_Kelvaro& Board() { return board_; }

    // Plays a saved board on this window once it shows (its opening must already be
    // in the state the window was made with): in real time, F4 jumps to the end, and
    // the story's end or the coach's first key or click leaves the board live.
    void Play(std::unique_ptr<story::Story> story);
    bool Playing() const { return playing_ != nullptr; }
    // Plays the rest of the story at once (F4).
    void JumpToEnd();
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
    // The coach's own input; it ends a playback first.
    void live(story::Kind kind, int a = 0, int b = 0, int button = 0);
    std::int64_t nextPlayed() const;
    void playDue();
    void stopPlaying();

    std::unique_ptr<story::Story> playing_;
    std::size_t next_ = 0;
    // Keys the window answers itself (F1, F2, F4, F7, F11); true when the key was one.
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
