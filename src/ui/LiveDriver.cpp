#include "ui/LiveDriver.h"

#include <algorithm>

namespace kel::ui {

LiveDriver::LiveDriver(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler)
{
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LiveDriver::fire);
    scheduler_.Sync(clock_.elapsed());
    scheduler_.OnTimersChanged = [this] {
        if (inBatch_) rearm_ = true;
        else arm();
    };
    arm();
}

LiveDriver::~LiveDriver()
{
    scheduler_.OnTimersChanged = nullptr;
}

void LiveDriver::Sync()
{
    scheduler_.Sync(clock_.elapsed());
}

void LiveDriver::arm()
{
    const std::int64_t due = scheduler_.NextDue();
    if (due < 0) {
        timer_.stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, due - clock_.elapsed());
    timer_.start(int(std::min<std::int64_t>(wait, 1 << 30)));
}

void LiveDriver::fire()
{
    inBatch_ = true;
    rearm_ = false;
    const int ran = scheduler_.RunDue(clock_.elapsed());
    inBatch_ = false;
    arm();
    if (ran > 0) Q_EMIT BatchDone();
}

} // namespace kel::ui
