#pragma once
// Times and lengths as a clock shows them (m:ss, or m:ss.d with tenths): every one the
// program shows is rounded down, as a running clock counts a second once it is full.
// The timeline, F7's lengths and the plan window all go through this one function, so
// a length reads the same everywhere (and a video's, its frames over its rate, reads
// as a player shows it).
#include <QString>

#include <cstdint>

namespace kel {

QString ClockText(std::int64_t ms, bool tenths = false);

} // namespace kel
