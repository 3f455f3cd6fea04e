// Records the largest single heap block asked for while tracking is on, so a
// benchmark can show that no picture of the zoomed board size is ever allocated.
// The executable's malloc family comes first in symbol lookup, so Qt's and
// libstdc++'s allocations pass through here on their way to glibc.
#include "alloc_probe.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t) noexcept;
void* __libc_calloc(std::size_t, std::size_t) noexcept;
void* __libc_realloc(void*, std::size_t) noexcept;
}

namespace {
std::atomic<bool> g_tracking{false};
std::atomic<std::size_t> g_largest{0};

inline void note(std::size_t n)
{
    if (!g_tracking.load(std::memory_order_relaxed)) return;
    std::size_t cur = g_largest.load(std::memory_order_relaxed);
    while (n > cur && !g_largest.compare_exchange_weak(cur, n, std::memory_order_relaxed)) {
    }
}
} // namespace

extern "C" void* malloc(std::size_t n) noexcept
{
    note(n);
    return __libc_malloc(n);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    note(count * size);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, std::size_t n) noexcept
{
    note(n);
    return __libc_realloc(p, n);
}

namespace bench {

void StartAllocTracking()
{
    g_largest.store(0);
    g_tracking.store(true);
}

std::size_t StopAllocTracking()
{
    g_tracking.store(false);
    return g_largest.load();
}

} // namespace bench
