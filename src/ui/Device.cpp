#include "ui/Device.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace kel::ui {

double DeviceScale(const QPainter& p)
{
    return p.deviceTransform().m11();
}

QRect DeviceRect(const QPainter& p, const QRectF& r)
{
    const QTransform& t = p.deviceTransform();
    const QPointF a = t.map(r.topLeft());
    const QPointF b = t.map(r.bottomRight());
    const int x0 = int(std::lround(std::min(a.x(), b.x())));
    const int y0 = int(std::lround(std::min(a.y(), b.y())));
    const int x1 = int(std::lround(std::max(a.x(), b.x())));
    const int y1 = int(std::lround(std::max(a.y(), b.y())));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect DeviceBounds(const QPainter& p)
{
    const QPaintDevice* d = p.device();
    if (!d) return QRect();
    // The device's own area goes through all but the world transform.
    const QTransform toDevice = p.worldTransform().inverted() * p.deviceTransform();
    return toDevice.mapRect(QRectF(0, 0, d->width(), d->height())).toAlignedRect();
}

DevicePixels::DevicePixels(QPainter& p) : p_(p)
{
    p_.save();
    // The device transform is world x (view, redirection, screen ratio); a world
    // transform of device^-1 x world leaves exactly the identity.
    p_.setWorldTransform(p_.deviceTransform().inverted() * p_.worldTransform());
}

DevicePixels::~DevicePixels()
{
    p_.restore();
}

} // namespace kel::ui
