#pragma once
// The window's mark at its top right (playing, paused, the pen): it changes only with
// the pause and the pen, so it is drawn once as a picture and copied at each paint
// that reaches it. The window's own, never part of an exported picture.
#include <QPixmap>
#include <QString>

class QPainter;
class QRegion;
class QWidget;

namespace kel {

class PlayingMark {
public:
    // Paints `text` (none when empty) in `window` below `top`, where `region` reaches it.
    void Paint(QPainter& p, const QWidget& window, const QRegion& region, const QString& text, int top = 0);

private:
    QPixmap picture_;
    QString text_;
};

} // namespace kel
