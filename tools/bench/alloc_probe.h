#pragma once
#include <cstddef>

namespace bench {
// From now on, remember the largest block malloc, calloc or realloc is asked for.
void StartAllocTracking();
// Stops remembering and returns the largest block asked for since the start, in bytes.
std::size_t StopAllocTracking();
} // namespace bench
