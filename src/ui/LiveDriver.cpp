#include "ui/LiveDriver.h"

#include <algorithm>

namespace kel::ui {

LiveDriver::LiveDriver(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler)
{
    clock_.start();
    // Repeating, so that a batch followed by the next one as far ahead as the last keeps
    // its registration (restarting a timer after every batch cost as much as a fortieth
    // of a flight); after a fire it runs on only where arm() asked for it.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LiveDriver::fire);
    // Virtual time is the real time since the start; a clock already further on
    // waits until the real one has caught up.
    arm();
    scheduler_.OnTimersChanged = [this] {
        if (!inBatch_) arm();
    };
}

LiveDriver::~LiveDriver()
{
    scheduler_.OnTimersChanged = nullptr;
}

std::int64_t LiveDriver::nextWork() const
{
    std::int64_t next = scheduler_.NextDue();
    const std::int64_t input = NextInput ? NextInput() : -1;
    if (input >= 0 && (next < 0 || input < next)) next = input;
    return next;
}

void LiveDriver::Sync()
{
    if (paused_ > 0 || inBatch_) return;
    inBatch_ = true;
    std::int64_t target = Target();
    // Far behind: the time beyond the first piece of work due is a pause.
    const std::int64_t first = nextWork();
    if (first >= 0 && (target - first) * 4 > StallMs * quarters_) {
        virtualBase_ -= target - first;
        target = first;
    }
    for (;;) {
        const std::int64_t input = NextInput ? NextInput() : -1;
        if (input < 0 || input > target) break;
        scheduler_.AdvanceBy(input - scheduler_.Now());
        if (RunInputs) RunInputs();
        if (paused_ > 0) {
            // An input held the clock (a playback reached its end or its loop's): it
            // stands at this input's time.
            virtualBase_ = scheduler_.Now();
            realBase_ = pausedAt_;
            inBatch_ = false;
            timer_.stop();
            return;
        }
    }
    scheduler_.AdvanceBy(target - scheduler_.Now());
    inBatch_ = false;
    arm();
}

void LiveDriver::Pause()
{
    // No catching up here: a pause may begin inside an input's handler.
    if (paused_++ == 0) {
        pausedAt_ = clock_.elapsed();
        timer_.stop();
    }
}

void LiveDriver::Resume()
{
    if (paused_ == 0) return;
    if (--paused_ == 0) {
        realBase_ += clock_.elapsed() - pausedAt_;
        arm();
    }
}

void LiveDriver::Handle(const std::function<void()>& input)
{
    Sync();
    const bool outer = !inBatch_;
    inBatch_ = true;
    input();
    if (outer) {
        inBatch_ = false;
        arm();
    }
}

void LiveDriver::Jump(const std::function<void()>& work)
{
    Handle(work);
    rebase();
}

void LiveDriver::rebase()
{
    realBase_ = clock_.elapsed();
    virtualBase_ = scheduler_.Now();
    if (paused_ > 0) pausedAt_ = clock_.elapsed();
    arm();
}

void LiveDriver::SetQuarters(int quarters)
{
    quarters = std::clamp(quarters, 1, 64);
    if (quarters == quarters_) return;
    Sync();
    // The virtual time of this moment stays; from here it moves at the new speed.
    const std::int64_t real = paused_ > 0 ? pausedAt_ : clock_.elapsed();
    virtualBase_ = virtualAt(real);
    realBase_ = real;
    quarters_ = quarters;
    arm();
}

std::int64_t LiveDriver::realUntil(std::int64_t ms) const
{
    const std::int64_t ahead = ms - Target();
    return ahead <= 0 ? 0 : (ahead * 4 + quarters_ - 1) / quarters_;
}

void LiveDriver::arm()
{
    if (paused_ > 0) {
        timer_.stop();
        return;
    }
    const std::int64_t due = nextWork();
    if (due < 0) {
        timer_.stop();
        return;
    }
    const int wait = int(std::min<std::int64_t>(realUntil(due), 1 << 30));
    armed_ = true;
    // Already due then: left as it is.
    if (timer_.isActive() && timer_.remainingTime() == wait) return;
    timer_.start(wait);
}

void LiveDriver::fire()
{
    const std::uint64_t before = scheduler_.Fired();
    const bool inputs = NextInput && NextInput() >= 0;
    armed_ = false;
    Sync();
    // As a single shot: nothing more unless the batch armed it again.
    if (!armed_) timer_.stop();
    if (scheduler_.Fired() != before || inputs) Q_EMIT BatchDone();
}

} // namespace kel::ui
