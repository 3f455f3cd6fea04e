#include "ui/Scheduler.h"

#include <algorithm>

namespace kel::ui {

Scheduler::~Scheduler()
{
    for (Timer* t : timers_) t->scheduler_ = nullptr;
}

namespace {

// std::push_heap keeps the greatest on top: "greater" here is the later due time.
struct LaterFirst {
    template <class Q> bool operator()(const Q& a, const Q& b) const
    {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};

} // namespace

void Scheduler::add(Timer* t)
{
    t->seq_ = nextSeq_++;
    timers_.push_back(t);
    bySeq_.push_back(t);
}

void Scheduler::remove(Timer* t)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
    bySeq_[t->seq_] = nullptr;
}

void Scheduler::changed()
{
    if (OnTimersChanged) OnTimersChanged();
}

void Scheduler::queue(Timer* t)
{
    t->stamp_ = ++nextStamp_;
    if (!t->running()) return;
    queue_.push_back({t->due_, t->seq_, t->stamp_});
    std::push_heap(queue_.begin(), queue_.end(), LaterFirst{});
    // Outdated entries normally leave as they reach the top; a long stop of a timer that is
    // re-timed often could still pile them up, so the queue is rebuilt when it outgrows
    // the timers by far.
    if (queue_.size() > 64 + 8 * timers_.size()) {
        std::vector<Queued> fresh;
        for (Timer* x : timers_)
            if (x->running()) fresh.push_back({x->due_, x->seq_, x->stamp_});
        queue_.swap(fresh);
        std::make_heap(queue_.begin(), queue_.end(), LaterFirst{});
    }
}

Timer* Scheduler::earliestDueBy(std::int64_t limit) const
{
    while (!queue_.empty()) {
        const Queued& top = queue_.front();
        Timer* t = bySeq_[top.seq];
        if (t && t->stamp_ == top.stamp && t->running()) return top.due <= limit ? t : nullptr;
        std::pop_heap(queue_.begin(), queue_.end(), LaterFirst{});
        queue_.pop_back();
    }
    return nullptr;
}

void Scheduler::AdvanceBy(std::int64_t ms, const std::function<bool()>& stop)
{
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    while (Timer* t = earliestDueBy(target)) {
        now_ = std::max(now_, t->due_);
        t->due_ = now_ + t->interval_;
        queue(t);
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
        queue(best);
        ++fired_;
        ++count;
        if (best->OnTimer) best->OnTimer();
    }
    return count;
}

std::int64_t Scheduler::NextDue() const
{
    const Timer* t = earliestDueBy(INT64_MAX);
    return t ? t->due_ : -1;
}

Timer::Timer(Scheduler& scheduler) : scheduler_(&scheduler)
{
    scheduler.add(this);
    due_ = scheduler.Now() + interval_;
    scheduler.queue(this);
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
    scheduler_->queue(this);
    scheduler_->changed();
}

void Timer::Restore(int interval, bool enabled, std::int64_t due)
{
    interval_ = interval;
    enabled_ = enabled;
    due_ = due;
    if (!scheduler_) return;
    scheduler_->queue(this);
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
    else if (scheduler_) {
        scheduler_->queue(this); // only outdates the entry
        scheduler_->changed();
    }
}

} // namespace kel::ui
