#pragma once
// What a playback's timeline shows, as one value: the transport keeps it, the window
// paints it. Positions and marks are story ms.
#include <QString>

#include <cstdint>
#include <vector>

namespace kel {

// What the loop switch repeats.
enum class LoopKind { Off, Drill, Whole, Marked };

struct TimelineLook {
    std::int64_t position = 0;
    std::int64_t length = 0;
    int quarters = 4; // speed in quarters of real time
    bool paused = false;
    std::vector<std::int64_t> ticks;
    LoopKind loop = LoopKind::Off;
    std::int64_t loopFrom = 0, loopTo = 0;
    std::int64_t markIn = -1, markOut = -1; // -1: not set
    std::int64_t parted = -1;               // where the ghosts parted, -1: none
    QString note; // a short message shown for a moment
};

} // namespace kel
