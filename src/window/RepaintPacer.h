#pragma once
// Paints a playback asks for, gathered until the next frame: at 4x a batch comes every
// few ms, and a paint at each would cost more than the board's own work.
#include <QElapsedTimer>
#include <QObject>
#include <QRegion>

class QTimer;
class QWidget;

namespace kel {

class RepaintPacer : public QObject {
public:
    // A playback's pictures come no faster than this (ms).
    static constexpr int kFrameMs = 16;

    explicit RepaintPacer(QWidget* window);
    // Repaints `region` of the window: at once, or (paced) at most once a frame.
    void Soon(const QRegion& region, bool paced);

private:
    void paintPending();

    QWidget* window_;
    QRegion pending_;
    QTimer* pace_;
    QElapsedTimer frameClock_;
};

} // namespace kel
