#pragma once
// A running FNV-1a digest of 64-bit values: what a control, the window's overlays or a
// whole board shows, compared from one paint to the next.
#include <cstdint>

namespace kel::ui {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    Digest& operator<<(std::uint64_t v)
    {
        h ^= v;
        h *= 1099511628211ull;
        return *this;
    }
};

} // namespace kel::ui
