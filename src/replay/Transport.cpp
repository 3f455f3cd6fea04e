#include "replay/Transport.h"

#include "board/Unit_Kelvaro.h"
#include "ui/LiveDriver.h"

#include <QTimer>

#include <algorithm>
#include <tuple>

namespace kel::replay {

Transport::Transport(TFrm_Kelvaro& board, ui::LiveDriver& driver, QObject* parent)
    : QObject(parent), board_(board), driver_(driver)
{
}

Transport::~Transport()
{
    unhook();
    if (held_) driver_.Resume();
    if (wrapPending_) driver_.Resume();
    driver_.SetQuarters(kSpeeds[kRealTime]);
}

void Transport::Play(std::unique_ptr<story::Story> story)
{
    playback_ = std::make_unique<story::Playback>(board_, std::move(*story));
    // Under review: the timeline seeks anywhere, so the board's moments are kept.
    playback_->KeepCheckpoints(true);
    resetLook();
    look_.length = playback_->Length();
    look_.ticks = playback_->Ticks();
    const auto& ghost = playback_->Played().Ghost;
    look_.parted = ghost ? ghost->At : -1;
    Q_EMIT PlayingChanged(true);
}

void Transport::resetLook()
{
    const QString note = look_.note;
    look_ = TimelineLook();
    look_.note = note;
}

bool Transport::Start()
{
    if (!playback_) return false;
    playback_->Restart();
    hook();
    driver_.Sync();
    return true;
}

void Transport::hook()
{
    driver_.NextInput = [this]() -> std::int64_t {
        if (!playback_ || wrapPending_) return -1;
        const std::int64_t input = playback_->NextDue(), loop = playback_->LoopDue();
        return input < 0 || (loop >= 0 && loop < input) ? loop : input;
    };
    driver_.RunInputs = [this] { playDue(); };
}

void Transport::unhook()
{
    driver_.NextInput = nullptr;
    driver_.RunInputs = nullptr;
}

void Transport::playDue()
{
    if (!playback_ || wrapPending_) return;
    playback_->PlayDue();
    if (playback_->Looping() && playback_->Position() >= playback_->LoopTo()) {
        // Going back re-opens the board: not inside the clock's batch. The clock
        // stands at the loop's end until then.
        wrapPending_ = true;
        driver_.Pause();
        QTimer::singleShot(0, this, [this] {
            wrapPending_ = false;
            if (playback_) SeekTo(playback_->LoopFrom());
            driver_.Resume();
        });
    } else if (playback_->AtEnd() && !held_) {
        // The end of the story: the board stands there, still playing, until F9 or a seek.
        holdAtEnd();
    }
}

void Transport::hold(bool on)
{
    if (on == held_) return;
    held_ = on;
    endHeld_ = false;
    if (on) driver_.Pause();
    else driver_.Resume();
    Q_EMIT HoldChanged(on);
}

void Transport::holdAtEnd()
{
    hold(true);
    endHeld_ = true;
}

void Transport::TogglePause()
{
    driver_.Sync();
    // At the end, going on means from the start again.
    if (held_ && playback_ && playback_->AtEnd() && !playback_->Looping()) SeekTo(0);
    hold(!held_);
}

bool Transport::SeekTo(std::int64_t ms)
{
    if (!playback_ || seeking_) return false;
    seeking_ = true;
    Q_EMIT SeekStarted();
    bool done = true;
    {
        // Gone with the seek (a progress dialog with it).
        const story::Playback::Progress progress = SeekProgress ? SeekProgress(ms) : story::Playback::Progress();
        driver_.Jump([&] { done = playback_ && playback_->Seek(ms, progress); });
    }
    seeking_ = false;
    if (playback_ && playback_->AtEnd() && !playback_->Looping() && !held_) holdAtEnd();
    Q_EMIT SeekEnded();
    return done;
}

void Transport::JumpToEnd()
{
    if (!playback_) return;
    // Reaching the loop's out mark goes back to its in: a loop's end holds instead, as
    // the story's end does.
    const bool looping = playback_->Looping();
    if (!SeekTo(looping ? playback_->LoopTo() : playback_->Length())) return;
    if (looping && !held_) holdAtEnd();
}

void Transport::CarryOn()
{
    if (!playback_) return;
    driver_.Sync();
    // The board's own story holds exactly what was played, up to this moment.
    unhook();
    playback_.reset();
    // Stopped by the story's end, not by the coach: the board goes on.
    if (endHeld_) hold(false);
    resetLook();
    speed_ = kRealTime;
    driver_.SetQuarters(kSpeeds[speed_]);
    Q_EMIT PlayingChanged(false);
}

void Transport::Replay()
{
    if (playback_ || !board_.IsOpen()) return;
    driver_.Sync();
    auto own = std::make_unique<story::Story>(board_.Story);
    own->End = board_.StoryTime();
    Play(std::move(own));
    hook();
    SeekTo(0);
    hold(false);
}

void Transport::ChangeSpeed(int steps)
{
    if (!playback_) return;
    speed_ = std::clamp(speed_ + steps, 0, int(std::size(kSpeeds)) - 1);
    driver_.SetQuarters(kSpeeds[speed_]);
    Q_EMIT LookChanged();
}

void Transport::SetLoop(LoopKind kind)
{
    if (!playback_) return;
    std::int64_t from = 0, to = 0;
    switch (kind) {
    case LoopKind::Drill: std::tie(from, to) = playback_->DrillAround(playback_->Position()); break;
    case LoopKind::Whole: to = playback_->Length(); break;
    case LoopKind::Marked:
        if (Marked()) {
            from = look_.markIn;
            to = look_.markOut;
        }
        break;
    case LoopKind::Off: break;
    }
    look_.loop = to > from ? kind : LoopKind::Off;
    playback_->SetLoop(from, to);
    look_.loopFrom = playback_->LoopFrom();
    look_.loopTo = playback_->LoopTo();
    Q_EMIT LookChanged();
}

void Transport::NextLoop()
{
    LoopKind next = LoopKind::Off;
    switch (look_.loop) {
    case LoopKind::Off: next = LoopKind::Drill; break;
    case LoopKind::Drill: next = LoopKind::Whole; break;
    case LoopKind::Whole: next = Marked() ? LoopKind::Marked : LoopKind::Off; break;
    case LoopKind::Marked: next = LoopKind::Off; break;
    }
    SetLoop(next);
}

void Transport::SetMark(bool in, std::int64_t at)
{
    if (!playback_) return;
    std::int64_t& markIn = look_.markIn;
    std::int64_t& markOut = look_.markOut;
    (in ? markIn : markOut) = at;
    // Marks the wrong way round swap, as a coach means them.
    if (markIn >= 0 && markOut >= 0 && markOut < markIn) std::swap(markIn, markOut);
    if (look_.loop == LoopKind::Marked) SetLoop(LoopKind::Marked);
    Q_EMIT LookChanged();
}

void Transport::SetNote(const QString& note)
{
    look_.note = note;
    Q_EMIT LookChanged();
}

const TimelineLook& Transport::Look() const
{
    static const TimelineLook none;
    if (!playback_) return none;
    look_.position = playback_->Position();
    look_.quarters = SpeedQuarters();
    look_.paused = held_;
    return look_;
}

} // namespace kel::replay
