#include "ui/Scheduler.h"

#include <algorithm>

namespace kel::ui {

Scheduler::~Scheduler()
{
    for (Timer* t : timers_) t->scheduler_ = nullptr;
}

void Scheduler::add(Timer* t)
{
    t->seq_ = nextSeq_++;
    timers_.push_back(t);
}

void Scheduler::remove(Timer* t)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

void Scheduler::changed()
{
    if (OnTimersChanged) OnTimersChanged();
}

Timer* Scheduler::earliestDueBy(std::int64_t limit) const
{
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->running() || t->due_ > limit) continue;
        // Creation order breaks ties; timers_ is in creation order, so strict < keeps the first.
        if (!best || t->due_ < best->due_) best = t;
    }
    return best;
}

void Scheduler::AdvanceBy(std::int64_t ms, const std::function<bool()>& stop)
{
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    while (Timer* t = earliestDueBy(target)) {
        now_ = std::max(now_, t->due_);
        t->due_ = now_ + t->interval_;
        ++fired_;
        if (t->OnTimer) t->OnTimer();
        if (stop && stop()) return;
    }
    now_ = target;
}

int Scheduler::RunDue(std::int64_t now)
{
    // Each timer fires at most once per call: a handler that restarts its own timer
    // with a short interval must not spin here.
    std::vector<std::uint64_t> done;
    int count = 0;
    for (;;) {
        Timer* best = nullptr;
        for (Timer* t : timers_) {
            if (!t->running() || t->due_ > now) continue;
            if (std::find(done.begin(), done.end(), t->seq_) != done.end()) continue;
            if (!best || t->due_ < best->due_) best = t;
        }
        if (!best) break;
        done.push_back(best->seq_);
        // The handler runs at its due time, so a timer it restarts keeps its cadence.
        now_ = std::max(now_, best->due_);
        std::int64_t next = best->due_ + best->interval_;
        if (next <= now) next = now + best->interval_; // missed periods are not made up
        best->due_ = next;
        ++fired_;
        ++count;
        if (best->OnTimer) best->OnTimer();
    }
    return count;
}

std::int64_t Scheduler::NextDue() const
{
    std::int64_t best = -1;
    for (Timer* t : timers_) {
        if (!t->running()) continue;
        if (best < 0 || t->due_ < best) best = t->due_;
    }
    return best;
}

Timer::Timer(Scheduler& scheduler) : scheduler_(&scheduler)
{
    scheduler.add(this);
    due_ = scheduler.Now() + interval_;
    scheduler.changed();
}

Timer::~Timer()
{
    if (scheduler_) {
        scheduler_->remove(this);
        scheduler_->changed();
    }
}

void Timer::restart()
{
    if (!scheduler_) return;
    due_ = scheduler_->Now() + interval_;
    scheduler_->changed();
}

void Timer::SetInterval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    restart();
}

void Timer::SetEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    if (on) restart();
    else if (scheduler_) scheduler_->changed();
}

} // namespace kel::ui
