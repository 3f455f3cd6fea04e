/*
 * Keeps the mark as a finished pixmap and draws it again only when its text or the window's pixel
 * ratio differs from the picture held.
 */
#include "window/PlayingMark.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace kel {

void PlayingMark::Paint(QPainter& p, const QWidget& window, const QRegion& region, const QString& text, int top)
{
    if (text.isEmpty()) return;
    const double dpr = window.devicePixelRatioF();
    if (picture_.isNull() || text != text_ || picture_.devicePixelRatio() != dpr) {
        QFont f = window.font();
        f.setPointSize(9);
        const QRect bounds = QFontMetrics(f, &window).boundingRect(text).adjusted(-8, -3, 8, 3);
        // The pixmap is sized in device pixels but painted in window units: at a ratio of 2, a box
        // of 100 by 20 gets 200 by 40 pixels and is still drawn as 100 by 20.
        QPixmap picture(bounds.size() * dpr);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        QPainter q(&picture);
        q.setFont(f);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(0, 0, 0, 150));
        const QRect box(QPoint(0, 0), bounds.size());
        q.drawRoundedRect(box, 6, 6);
        q.setPen(Qt::white);
        q.drawText(box, Qt::AlignCenter, text);
        q.end();
        picture_ = picture;
        text_ = text;
    }
    const QSize size = picture_.deviceIndependentSize().toSize();
    // The size has to be the one in window units, or the mark would sit too far left on a dense
    // screen.
    const QRect box(window.width() - size.width() - 8, top + 8, size.width(), size.height());
    if (region.intersects(box)) p.drawPixmap(box.topLeft(), picture_);
}

} // namespace kel
