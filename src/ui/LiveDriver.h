#pragma once
// Runs a Scheduler against the real clock from one precise Qt timer, armed for
// the next due timer only; after a stall each timer fires once, not once per
// missed period.
#include "ui/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kel::ui {

class LiveDriver : public QObject {
    Q_OBJECT
public:
    explicit LiveDriver(Scheduler& scheduler, QObject* parent = nullptr);
    ~LiveDriver() override;

    // Brings the virtual clock up to the real one; call before handling input.
    void Sync();
    // Real milliseconds since the driver started.
    std::int64_t Elapsed() const { return clock_.elapsed(); }

Q_SIGNALS:
    // A batch of timer handlers has run (repaint if the board changed).
    void BatchDone();

private:
    void arm();
    void fire();

    Scheduler& scheduler_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool inBatch_ = false;
    bool rearm_ = false;
};

} // namespace kel::ui
