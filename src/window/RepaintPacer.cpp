#include "window/RepaintPacer.h"

#include <QTimer>
#include <QWidget>

namespace kel {

RepaintPacer::RepaintPacer(QWidget* window) : QObject(window), window_(window), pace_(new QTimer(this))
{
    pace_->setSingleShot(true);
    pace_->setInterval(kFrameMs);
    connect(pace_, &QTimer::timeout, this, &RepaintPacer::paintPending);
}

void RepaintPacer::Soon(const QRegion& region, bool paced)
{
    if (!paced) {
        window_->update(region);
        return;
    }
    // At once when the last frame is that long ago, else when it will be. A timer of
    // its own for every frame would wake the program twice a picture.
    pending_ += region;
    if (pace_->isActive()) return;
    const std::int64_t since = frameClock_.isValid() ? frameClock_.elapsed() : kFrameMs;
    if (since >= kFrameMs) paintPending();
    else pace_->start(int(kFrameMs - since));
}

void RepaintPacer::paintPending()
{
    window_->update(pending_);
    pending_ = QRegion();
    frameClock_.start();
}

} // namespace kel
