#pragma once
// The arithmetic the board's rules are written in: truncation toward zero and
// rounding to n decimals with ties to even, in extended precision.
#include <climits>
#include <cmath>

namespace kel {

inline int Trunc(long double x)
{
    if (!(x == x)) return 0; // NaN: nothing sensible to move by
    const long double t = truncl(x);
    if (t >= (long double)INT_MAX) return INT_MAX;
    if (t <= (long double)INT_MIN) return INT_MIN;
    return int(t);
}

inline double RoundTo(long double x, int decimals)
{
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i) scale *= 10.0L;
    return double(nearbyintl(x * scale) / scale);
}

inline double Dec4(long double x) { return RoundTo(x, 4); }
inline double Dec8(long double x) { return RoundTo(x, 8); }

} // namespace kel
