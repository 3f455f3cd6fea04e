#pragma once
// The one player of stories: plays a parsed story into a board on the board's own
// clock. The window's playback (with its timeline), F4, the video renderer and the
// headless player all move a story through this class, so every one of them shows the
// same board at the same story time.
//
// Time is story time (ms since the board opened). Going forward plays the timers and
// the inputs due on the way; going back re-opens the board from the story's opening
// and plays forward again, so the board at any moment is exactly the one a straight
// run gives. A review (the timeline, the driver's seek) keeps checkpoints of the board
// as it plays, and a seek then starts from the nearest one before its moment. Speed and pause are the business of whoever drives the clock in real
// time (the window's LiveDriver); this class only says which virtual moment is next.
#include "replay/Checkpoints.h"
#include "story/Story.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kel {
class TFrm_Kelvaro;
}

namespace kel::story {

class Playback {
public:
    // Told now and then during a long seek: story ms played so far and to play in all.
    // Returning false stops the seek where it has got to.
    using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;
    // How a seek moves the clock between inputs: by default the board's scheduler
    // (a video takes its frames on the way by moving it itself).
    using Advance = std::function<void(std::int64_t ms)>;

    Playback(TFrm_Kelvaro& board, Story story);

    // (Re-)opens the board at story time 0 with the story's opening.
    void Restart();

    std::int64_t Length() const { return story_.End; }
    // The board's story time (0 before the board opens).
    std::int64_t Position() const;
    bool AtEnd() const { return Position() >= story_.End && next_ >= story_.Events().size(); }
    const Story& Played() const { return story_; }

    // Board-clock time (the scheduler's) of the next input to play, or of the story's
    // end while inputs or time remain; -1 when there is nothing left.
    std::int64_t NextDue() const;
    // Plays the inputs due at the board's current time (a real-time driver moved the clock).
    void PlayDue();

    // Plays forward to story time `ms` (never back, never past the end): every timer
    // and input on the way, the inputs at `ms` included. Stops early when `Stop` says so.
    void AdvanceTo(std::int64_t ms);
    // Moves the board to story time `ms` (clamped to the story): forward by playing
    // on, back by re-opening from the opening. False when `progress` stopped it.
    bool Seek(std::int64_t ms, const Progress& progress = {});

    // Keeps checkpoints from now on (a story under review), or none (`on` false: those
    // kept go). Off at first: a picture or a video plays once and needs none.
    void KeepCheckpoints(bool on, std::size_t capBytes = Checkpoints::kCapBytes);
    const Checkpoints* Kept() const { return checkpoints_.get(); }
    // The moments kept, handed to another playback of the same story (none kept here after).
    std::unique_ptr<Checkpoints> TakeCheckpoints() { return std::move(checkpoints_); }
    void AdoptCheckpoints(std::unique_ptr<Checkpoints> kept) { checkpoints_ = std::move(kept); }

    // Story times where the drill restarted (an Enter key-down), in order.
    const std::vector<std::int64_t>& Ticks() const { return ticks_; }
    // The repetition of the drill that `at` falls in: from the tick at or before it (or
    // the start) to the next tick (or the end).
    std::pair<std::int64_t, std::int64_t> DrillAround(std::int64_t at) const;

    // The stretch [from, to) repeats: reaching `to`, the board goes back to `from`.
    // An empty stretch switches looping off.
    void SetLoop(std::int64_t from, std::int64_t to);
    bool Looping() const { return loopTo_ > loopFrom_; }
    std::int64_t LoopFrom() const { return loopFrom_; }
    std::int64_t LoopTo() const { return loopTo_; }
    // Board-clock time when a loop goes back, -1 when none.
    std::int64_t LoopDue() const;
    // Goes back to the loop's start when the loop's end is reached; true when it did.
    bool WrapLoop(const Progress& progress = {});

    // Asked after each timer and input: true ends the playing (the board failed).
    std::function<bool()> Stop;
    Advance AdvanceClock;
    // How often (wall ms) a seek reports its progress.
    std::int64_t ReportEveryMs = 40;

private:
    void advanceClock(std::int64_t ms);
    bool playTo(std::int64_t ms, const Progress& progress);
    bool stopped() const { return Stop && Stop(); }
    void keepCheckpoint();
    bool restore(const Checkpoints::Moment& m);

    TFrm_Kelvaro& board_;
    Story story_;
    // The story never changes while it plays: its ticks are found once.
    std::vector<std::int64_t> ticks_;
    std::size_t next_ = 0;
    std::int64_t loopFrom_ = 0;
    std::int64_t loopTo_ = 0;
    std::unique_ptr<Checkpoints> checkpoints_;
};

} // namespace kel::story
