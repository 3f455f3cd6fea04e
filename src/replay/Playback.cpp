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
    if (next_ < events.size()) return board_.OpenedAt + events[next_].t;
    if (board_.StoryTime() < story_.End) return board_.OpenedAt + story_.End;
    return -1;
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
            advanceClock(std::min({input, end, now + kSliceMs}) - now);
        } else {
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
    if (!board_.IsOpen() || ms < Position()) Restart();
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
