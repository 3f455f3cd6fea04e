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

// Powers of ten are exact in long double up to 10^27, so the table equals repeated
// multiplication by ten.
inline constexpr long double kPowersOfTen[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L};

// rintl and nearbyintl round alike under the current rounding mode (the program never
// leaves the default, ties to even); they differ only in raising the inexact flag, which
// nothing reads. rintl compiles to one instruction, where glibc's nearbyintl saves and
// restores the whole floating-point environment: ten times the cost, and this runs four
// times per player per tick in every replay.
inline double RoundTo(long double x, int decimals)
{
    long double scale = 1.0L;
    if (decimals >= 0 && decimals < int(sizeof kPowersOfTen / sizeof kPowersOfTen[0]))
        scale = kPowersOfTen[decimals];
    else
        for (int i = 0; i < decimals; ++i) scale *= 10.0L;
    return double(rintl(x * scale) / scale);
}

inline double Dec4(long double x) { return RoundTo(x, 4); }
inline double Dec8(long double x) { return RoundTo(x, 8); }

} // namespace kel
