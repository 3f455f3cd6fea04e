#pragma once
// The playback's timeline: a bar along the bottom of a window playing a story, with
// the position and length, the speed, playing or paused, a tick where Enter restarted
// the drill, the loop's stretch and the in / out marks. The window's own drawing in
// window pixels: never part of the board's pictures or videos.
#include "base/ClockText.h"
#include "replay/TimelineLook.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace kel {

enum class TimelinePart { None, Track, In, Out, Loop };

// "¼×" .. "4×".
QString SpeedText(int quarters);

// The bar in a window of `window`'s size.
QRect TimelineRect(const QRect& window);
TimelinePart TimelinePartAt(const QRect& window, QPoint at);
// The story time under window x on the track (clamped to the story).
std::int64_t TimelineTimeAt(const QRect& window, int x, std::int64_t length);
// Where the position's knob stands (window x).
int TimelineKnobX(const QRect& window, std::int64_t t, std::int64_t length);

// The bar in layers, painted in this order, for a window that keeps each as a picture:
// under the track (the bar, the track, the loop's stretch), the label (changes each
// second), the played part, over the track (ticks, marks, buttons, the note) and the knob.
enum class TimelineLayer { Under, Label, Played, Over, Knob };
void PaintTimelineLayer(QPainter& p, const QRect& window, const TimelineLook& look, TimelineLayer layer);
// Where the label stands, and the knob's size (window pixels).
QRect TimelineLabelRect(const QRect& window);
inline constexpr int TimelineKnobRadius = 7;

} // namespace kel
