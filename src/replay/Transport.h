#pragma once
// Moving a board's story as a video player moves its film, on the clock that drives
// the board in real time: play, pause (live too), the hold at the story's end, the
// speeds, the loop and its in / out marks, seeking, carrying on live and replaying.
// It keeps what the timeline shows as one value and says when that or the board's
// moment changed; the window paints, routes input and shows a seek's progress.
#include "replay/Playback.h"
#include "replay/TimelineLook.h"

#include <QObject>

#include <memory>

namespace kel {
class TFrm_Kelvaro;
namespace ui {
class LiveDriver;
}
} // namespace kel

namespace kel::replay {

class Transport : public QObject {
    Q_OBJECT
public:
    // The speeds in quarters of real time, and the one a playback starts at.
    static constexpr int kSpeeds[] = {1, 2, 4, 8, 16};
    static constexpr int kRealTime = 2;

    Transport(TFrm_Kelvaro& board, ui::LiveDriver& driver, QObject* parent = nullptr);
    // The clock is the program's: it goes on at real time after this board.
    ~Transport() override;

    // A saved story to play (its opening already in the board's state); it starts
    // when the board shows (Start), from its beginning.
    void Play(std::unique_ptr<story::Story> story);
    // The board shows: a story to play opens the board and plays on the clock. False
    // when there is none (the board opens live).
    bool Start();
    bool Playing() const { return playback_ != nullptr; }
    story::Playback* Player() const { return playback_.get(); }

    // Moves a playback to story time `ms`; false when cancelled or not playing.
    bool SeekTo(std::int64_t ms);
    bool Seeking() const { return seeking_; }
    // Each seek asks this for its progress callback (which may cancel it); the
    // callback lives as long as the seek.
    std::function<story::Playback::Progress(std::int64_t target)> SeekProgress;
    // F4 / End: to the story's end, or looping, to the loop's out mark; the board
    // stands there (F8 goes on round the loop), never back at the loop's in.
    void JumpToEnd();

    // F8: the clock stands still, or goes on (live or playing); at the end of a
    // story that does not loop, going on is from its start.
    void TogglePause();
    bool HeldStill() const { return held_; }
    // Held by the story's end rather than by F8.
    bool EndHeld() const { return endHeld_; }
    // F9 playing: the board goes on live from this very moment, its story cut there
    // (the window keeps the whole first). F9 live: the board plays its own story again
    // from its start.
    void CarryOn();
    void Replay();

    // F10 / F12: one speed slower or faster.
    void ChangeSpeed(int steps);
    int SpeedQuarters() const { return kSpeeds[speed_]; }
    // The loop switch and the in / out marks (marks the wrong way round swap).
    void SetLoop(LoopKind kind);
    // The switch's next kind: off, one drill, the whole story, the marked stretch.
    void NextLoop();
    LoopKind Loop() const { return look_.loop; }
    void SetMark(bool in, std::int64_t at);
    bool Marked() const { return look_.markIn >= 0 && look_.markOut > look_.markIn; }
    // A short note on the timeline (empty: none).
    void SetNote(const QString& note);

    // What the timeline shows now (a default look when not playing).
    const TimelineLook& Look() const;

Q_SIGNALS:
    // What the timeline shows apart from the position: speed, loop, marks, note.
    void LookChanged();
    // The clock was held or let go (the frozen moment ends when it goes on).
    void HoldChanged(bool held);
    // A seek starts (the board leaves its moment) and has ended.
    void SeekStarted();
    void SeekEnded();
    // A story started or stopped playing on the board.
    void PlayingChanged(bool playing);

private:
    void hook();
    void unhook();
    void playDue();
    void hold(bool on);
    void holdAtEnd();
    void resetLook();

    TFrm_Kelvaro& board_;
    ui::LiveDriver& driver_;
    std::unique_ptr<story::Playback> playback_;
    bool held_ = false;
    bool endHeld_ = false;
    // A loop going back waits for the event loop: the clock is held meanwhile.
    bool wrapPending_ = false;
    bool seeking_ = false;
    int speed_ = kRealTime;
    // The one copy of the timeline's state; the position is read when asked.
    mutable TimelineLook look_;
};

} // namespace kel::replay
