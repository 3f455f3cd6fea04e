#pragma once
// Drawing at device pixels. The board is painted in its own units through a painter
// whose transform may scale them (a HiDPI screen, an enlarged window, a 2x picture);
// pictures are then made at their device size from full-resolution pixels and copied
// 1:1, never drawn small and stretched.
#include <QRect>
#include <QTransform>

class QPainter;

namespace kel::ui {

// The painter's scale from its units to device pixels (1 on a plain window).
double DeviceScale(const QPainter& p);
// A rectangle of the painter's units in device pixels, its edges rounded, so that
// rectangles which touch in units touch on the device too.
QRect DeviceRect(const QPainter& p, const QRectF& r);

// The paint device's whole area in device pixels: what lies outside is never seen.
QRect DeviceBounds(const QPainter& p);

// For its lifetime the painter draws in device pixels (its transform undone, the
// clip kept).
class DevicePixels {
public:
    explicit DevicePixels(QPainter& p);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& p_;
};

} // namespace kel::ui
