#pragma once
// The timeline as the window draws it at every paint that reaches it: text and rounded
// shapes cost far more than copying pictures, so the bar is kept in layers drawn again
// only when what they show changes (the label once a second, the rest when the coach
// changes it). The played part and the knob move: a slice and a copy of their own.
#include "replay/TimelineLook.h"

#include <QPixmap>
#include <QRect>

#include <cstdint>

class QPainter;
class QPalette;

namespace kel {

class TimelinePictures {
public:
    // The bar and the note that shows above it for a moment (window pixels).
    static QRect Area(const QRect& window);
    void Paint(QPainter& p, const QRect& window, double dpr, const TimelineLook& look, const QPalette& palette);

private:
    QPixmap under_, over_, played_, knob_, label_;
    std::uint64_t still_ = 0, labelLook_ = 0;
};

} // namespace kel
