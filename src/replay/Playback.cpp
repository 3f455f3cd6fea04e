#include "replay/Playback.h"

#include "base/BoardKinds.h"
#include "board/Unit_Kelvaro.h"

#include <QElapsedTimer>

#include <algorithm>

namespace kel::story {

namespace {
// A seek moves the clock in slices no longer than this (story ms) between inputs, so
// that a long quiet stretch reports its progress too.
constexpr std::int64_t kSliceMs = 2000;
} // namespace

Playback::Playback(TFrm_Kelvaro& board, Story story) : board_(board), story_(std::move(story))
{
    for (const Event& e : story_.Events())
        if (e.kind == Kind::KeyDown && e.a == 13 && (ticks_.empty() || ticks_.back() != e.t)) ticks_.push_back(e.t);
}

void Playback::Restart()
{
    board_.FormClose();
    story_.Open.ApplyTo(board_.Main);
    board_.SetLibraryInfo(story_.Open.Library);
    // A drill opens at the layout its story holds.
    if (IsDrillMode(story_.Open.Mode)) board_.SetDrillLayout(story_.Open.Drill);
    board_.FormShow();
    next_ = 0;
}

std::int64_t Playback::Position() const
{
    return board_.IsOpen() ? board_.StoryTime() : 0;
}

std::int64_t Playback::NextDue() const
{
    if (!board_.IsOpen()) return -1;
    const auto& events = story_.Events();
    const std::int64_t now = board_.StoryTime();
    std::int64_t due = -1;
    if (next_ < events.size()) due = events[next_].t;
    else if (now < story_.End) due = story_.End;
    // Playing in real time stops at each checkpoint's moment too, to keep it.
    if (due >= 0 && checkpoints_) due = std::min(due, checkpoints_->NextAfter(now));
    return due < 0 ? -1 : board_.OpenedAt + due;
}

void Playback::PlayDue()
{
    if (!board_.IsOpen()) return;
    const auto& events = story_.Events();
    const std::int64_t now = board_.StoryTime();
    const bool was = board_.Replaying;
    // A played `picture` line sets the format; an S key answers without a dialog.
    board_.Replaying = true;
    while (next_ < events.size() && events[next_].t <= now && !stopped()) board_.Input(events[next_++]);
    board_.Replaying = was;
    keepCheckpoint();
}

void Playback::KeepCheckpoints(bool on, std::size_t capBytes)
{
    if (!on) checkpoints_.reset();
    else if (!checkpoints_) checkpoints_ = std::make_unique<Checkpoints>(capBytes);
}

// A checkpoint's moment is whole once every input at it has been played.
void Playback::keepCheckpoint()
{
    if (!checkpoints_ || !board_.IsOpen() || stopped()) return;
    const std::int64_t now = board_.StoryTime();
    const auto& events = story_.Events();
    if (next_ < events.size() && events[next_].t <= now) return;
    if (now <= story_.End && checkpoints_->Wanted(now)) checkpoints_->Keep(board_, now, next_);
}

bool Playback::restore(const Checkpoints::Moment& m)
{
    // The clock never goes back: the board's opening moves on instead.
    const std::int64_t was = board_.OpenedAt;
    board_.OpenedAt = board_.Scheduler.Now() - m.At;
    if (!checkpoints_->Restore(board_, m)) {
        board_.OpenedAt = was;
        return false;
    }
    // The board's own story holds exactly the inputs played by then.
    const auto& events = story_.Events();
    board_.Story.KeepFirst(m.Next);
    for (std::size_t i = board_.Story.Events().size(); i < m.Next && i < events.size(); ++i) board_.Story.Add(events[i]);
    next_ = m.Next;
    return true;
}

void Playback::advanceClock(std::int64_t ms)
{
    if (ms <= 0) return;
    if (AdvanceClock) AdvanceClock(ms);
    else board_.Scheduler.AdvanceBy(ms, Stop);
}

bool Playback::playTo(std::int64_t ms, const Progress& progress)
{
    if (!board_.IsOpen()) return true;
    const auto& events = story_.Events();
    const std::int64_t end = std::clamp<std::int64_t>(ms, 0, story_.End);
    const std::int64_t from = board_.StoryTime();
    QElapsedTimer wall;
    wall.start();
    std::int64_t reported = 0;
    // A board closed on the way (its window went during a long seek) ends the playing.
    while (!stopped() && board_.IsOpen()) {
        const std::int64_t now = board_.StoryTime();
        const std::int64_t input = next_ < events.size() ? events[next_].t : end + 1;
        if (input <= now) {
            PlayDue();
        } else if (now < end) {
            keepCheckpoint();
            std::int64_t to = std::min({input, end, now + kSliceMs});
            if (checkpoints_) to = std::min(to, checkpoints_->NextAfter(now));
            advanceClock(to - now);
        } else {
            keepCheckpoint();
            break;
        }
        if (progress && wall.elapsed() - reported >= ReportEveryMs) {
            reported = wall.elapsed();
            if (!progress(board_.StoryTime() - from, end - from)) {
                // Stopped here: this moment as any other, its inputs played.
                PlayDue();
                return false;
            }
        }
    }
    return true;
}

void Playback::AdvanceTo(std::int64_t ms)
{
    if (ms > Position()) playTo(ms, {});
    else if (ms == Position()) PlayDue();
}

bool Playback::Seek(std::int64_t ms, const Progress& progress)
{
    ms = std::clamp<std::int64_t>(ms, 0, story_.End);
    // Inputs already played at this very moment stay played: going back means before them.
    const bool back = !board_.IsOpen() || ms < Position();
    const Checkpoints::Moment* near = checkpoints_ ? checkpoints_->Before(ms) : nullptr;
    if (near && (back || near->At > Position())) {
        if (!board_.IsOpen()) Restart();
        // A board made otherwise than at the moment (not the story's board) refuses it,
        // untouched: a fresh opening is made as the story's, and a moment that one
        // refuses too is played to from the opening.
        if (board_.IsOpen() && !restore(*near)) {
            Restart();
            if (board_.IsOpen()) (void)restore(*near);
        }
    } else if (back) {
        Restart();
    }
    return playTo(ms, progress);
}

std::pair<std::int64_t, std::int64_t> Playback::DrillAround(std::int64_t at) const
{
    std::int64_t from = 0, to = story_.End;
    for (std::int64_t t : Ticks()) {
        if (t <= at) {
            from = t;
        } else {
            to = t;
            break;
        }
    }
    return {from, to};
}

void Playback::SetLoop(std::int64_t from, std::int64_t to)
{
    from = std::clamp<std::int64_t>(from, 0, story_.End);
    to = std::clamp<std::int64_t>(to, 0, story_.End);
    loopFrom_ = std::min(from, to);
    loopTo_ = std::max(from, to);
}

std::int64_t Playback::LoopDue() const
{
    return Looping() && board_.IsOpen() ? board_.OpenedAt + loopTo_ : -1;
}

bool Playback::WrapLoop(const Progress& progress)
{
    if (!Looping() || Position() < loopTo_) return false;
    Seek(loopFrom_, progress);
    return true;
}

} // namespace kel::story
