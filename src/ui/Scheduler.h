#pragma once
// Timers on a virtual millisecond clock. Every actor timer of a board lives here;
// tests and the script driver move the clock by hand, the live program lets
// LiveDriver run it against the real clock. Due timers fire in due-time order,
// ties in creation order, and a handler may change or stop any timer, its own too.
#include <cstdint>
#include <functional>
#include <vector>

namespace kel::ui {

class Timer;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // The current time in ms.
    std::int64_t Now() const { return now_; }

    // Moves the clock `ms` ahead, firing every timer that falls due, each at its due time.
    // `stop`, when given, is asked after each handler: true ends the advance there
    // (the program is ending), with the clock left at that handler's time.
    void AdvanceBy(std::int64_t ms, const std::function<bool()>& stop = {});

    // Moves the clock to `now` and fires each due timer once; a timer that missed
    // several periods fires once and is re-timed from `now`. Returns the number of
    // handlers run. (The live program uses AdvanceBy, so that it can be replayed.)
    int RunDue(std::int64_t now);

    // Due time of the earliest enabled timer, or -1 when none is running.
    std::int64_t NextDue() const;

    // Called whenever a timer was started, stopped or re-timed (the live driver re-arms).
    std::function<void()> OnTimersChanged;

    // Count of handler calls so far (benchmarks, tests).
    std::uint64_t Fired() const { return fired_; }

private:
    friend class Timer;
    // One due time of one timer, as it was when queued; outdated once the timer has been
    // re-timed, stopped or destroyed since (its stamp no longer matches).
    struct Queued {
        std::int64_t due;
        std::uint64_t seq;
        std::uint64_t stamp;
    };
    void add(Timer* t);
    void remove(Timer* t);
    void changed();
    void queue(Timer* t);
    Timer* earliestDueBy(std::int64_t limit) const;

    std::vector<Timer*> timers_; // creation order
    // The running timers by due time, ties by creation order, as a binary heap with
    // outdated entries dropped when they come to the top: a replay fires thousands of
    // timers a second, and finding the next one must not mean looking at every timer.
    mutable std::vector<Queued> queue_;
    std::vector<Timer*> bySeq_; // null once destroyed
    std::uint64_t nextStamp_ = 0;
    std::int64_t now_ = 0;
    std::uint64_t nextSeq_ = 0;
    std::uint64_t fired_ = 0;
};

class Timer {
public:
    explicit Timer(Scheduler& scheduler);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    int Interval() const { return interval_; }
    // A new interval restarts the period (as platform timers do).
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Turning the timer on restarts the period.
    void SetEnabled(bool on);

    std::function<void()> OnTimer;

    std::int64_t Due() const { return due_; }
    // Puts back a state the timer had (a review going back to a moment): the period
    // is not restarted, the next firing is at `due` on the clock.
    void Restore(int interval, bool enabled, std::int64_t due);

private:
    friend class Scheduler;
    bool running() const { return enabled_ && interval_ > 0 && scheduler_ != nullptr; }
    void restart();

    Scheduler* scheduler_;
    std::uint64_t seq_ = 0;
    std::uint64_t stamp_ = 0; // the scheduler's queue entry that is current
    int interval_ = 1000;
    bool enabled_ = true;
    std::int64_t due_ = 0;
};

} // namespace kel::ui
