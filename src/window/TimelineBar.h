#pragma once
// The playback's timeline: a strip of its own under the board, with buttons (to the
// start, play / pause, to the end, the speed; in, out and the loop) either side of a
// bar showing the position and length, a tick where Enter restarted the drill, the
// loop's stretch and the in / out marks. The window's own drawing in window pixels,
// in the desktop's palette: never part of the board's pictures or videos.
#include "base/ClockText.h"
#include "replay/TimelineLook.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;
class QPalette;

namespace kel {

enum class TimelinePart { None, Track };
// The strip's buttons, left to right.
enum class TimelineButton { Start, Play, End, Speed, In, Out, Loop, Ghosts };
inline constexpr int TimelineButtonCount = 8;

// The strip's height (window pixels): the window keeps that much room under the board.
inline constexpr int TimelineStripHeight = 40;

// "¼×" .. "4×".
QString SpeedText(int quarters);

// The strip in a window of `window`'s size: its bottom rows.
QRect TimelineRect(const QRect& window);
// Where a button of the strip sits.
QRect TimelineButtonRect(const QRect& window, TimelineButton button);
// What moves while playing (the clock's label and the track with its knob): the strip
// less its buttons, so a moving knob never repaints them.
QRect TimelineMovingRect(const QRect& window);
TimelinePart TimelinePartAt(const QRect& window, QPoint at);
// The story time under window x on the track (clamped to the story).
std::int64_t TimelineTimeAt(const QRect& window, int x, std::int64_t length);
// Where the position's knob stands (window x).
int TimelineKnobX(const QRect& window, std::int64_t t, std::int64_t length);

// The bar in layers, painted in this order, for a window that keeps each as a picture:
// under the track (the strip, the track, the loop's stretch), the label (changes each
// second), the played part, over the track (ticks, marks, the note) and the knob.
enum class TimelineLayer { Under, Label, Played, Over, Knob };
void PaintTimelineLayer(QPainter& p, const QRect& window, const TimelineLook& look, TimelineLayer layer,
                        const QPalette& palette);
// The strip on a live board: no story plays; where the track goes, it says so.
// `note`, when given, says what the strip waits for instead of F9 (a drill in Edit).
void PaintIdleTimeline(QPainter& p, const QRect& window, const QPalette& palette, const QString& note = {});
// Where the label stands, and the knob's size (window pixels).
QRect TimelineLabelRect(const QRect& window);
inline constexpr int TimelineKnobRadius = 7;

} // namespace kel
