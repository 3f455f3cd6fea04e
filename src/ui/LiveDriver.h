#pragma once
// Runs a Scheduler against the real clock from one precise Qt timer, armed for the
// next due timer only. The virtual clock moves exactly as Scheduler::AdvanceBy moves
// it (every timer fires at its due time, in order), so whatever the live program does
// can be played again tick for tick from its inputs and their times. When the program
// falls far behind (a stall, a modal dialog) the lost real time is a pause of the
// virtual clock, not a burst of catch-up ticks.
#include "ui/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace kel::ui {

class LiveDriver : public QObject {
    Q_OBJECT
public:
    // Falling further behind than this counts the excess as a pause.
    static constexpr std::int64_t StallMs = 250;

    explicit LiveDriver(Scheduler& scheduler, QObject* parent = nullptr);
    ~LiveDriver() override;

    // Brings the virtual clock up to the real one, firing every timer due by then
    // and playing the timed inputs due by then; call before handling input.
    void Sync();
    // The virtual time the real clock stands for now.
    std::int64_t Target() const { return virtualAt(clock_.elapsed()); }

    // Speed in quarters: 4 is real time, 1 a quarter, 16 four times. It maps real time
    // to virtual time and changes nothing else: the clock moves by the same steps.
    void SetQuarters(int quarters);
    int Quarters() const { return quarters_; }
    bool Paused() const { return paused_ > 0; }

    // While paused (nested calls count) the virtual clock stands still; modal
    // dialogs over a board pause it, so nothing moves behind them.
    void Pause();
    void Resume();
    // Handles one input at the real moment: brings the clock up (Sync), then runs
    // `input` with the clock held, so no timer fires inside it, not even from a
    // nested event loop (a message box): the input happens at one virtual instant.
    void Handle(const std::function<void()>& input);
    // Runs `work`, which moves the scheduler's clock itself (a jump), without
    // re-arming on every timer change, then goes on in real time from where it left the clock.
    void Jump(const std::function<void()>& work);

    // Timed inputs played on the virtual clock (a story being played back): the time
    // of the next one (-1 when none), and a call that plays those due at the clock's
    // time. Inputs at a time come after every timer due by then, as in a script.
    std::function<std::int64_t()> NextInput;
    std::function<void()> RunInputs;

Q_SIGNALS:
    // A batch of timer handlers or played inputs has run (repaint if the board changed).
    void BatchDone();

private:
    void arm();
    void fire();
    std::int64_t nextWork() const;
    void rebase();
    std::int64_t virtualAt(std::int64_t real) const { return virtualBase_ + (real - realBase_) * quarters_ / 4; }
    // Real ms until the virtual clock reaches `ms` (0 when it has).
    std::int64_t realUntil(std::int64_t ms) const;

    Scheduler& scheduler_;
    QTimer timer_;
    QElapsedTimer clock_;
    // Virtual time is virtualBase_ + (real - realBase_) * quarters_ / 4; a pause moves
    // realBase_ on by its length, a stall takes the lost time off virtualBase_.
    std::int64_t realBase_ = 0;
    std::int64_t virtualBase_ = 0;
    int quarters_ = 4;
    std::int64_t pausedAt_ = 0;
    int paused_ = 0;
    bool inBatch_ = false;
    // Whether arm() has run since the last fire began.
    bool armed_ = false;
};

} // namespace kel::ui
