// The board's rounding must give the very doubles of the reference rounding (ties to even
// on the extended-precision value, by the environment-preserving nearbyintl), whatever
// faster path it takes: every replay of a saved board depends on it to the bit.
#include "base/Numbers.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

double reference(long double x, int decimals)
{
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i) scale *= 10.0L;
    return double(nearbyintl(x * scale) / scale);
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edgeCases_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        const long double inf = std::numeric_limits<long double>::infinity();
        struct Case { const char* name; long double x; int decimals; };
        const Case cases[] = {
            {"tie rounds down to even, 8", 0.125000005L, 8},   // 12500000.5 -> 12500000
            {"tie rounds up to even, 8", 0.125000015L, 8},     // 12500001.5 -> 12500002
            {"tie at 4 decimals", 2.00005L, 4},
            {"negative tie", -0.125000005L, 8},
            {"negative zero", -0.0L, 8},
            {"tiny below half a unit", 4.9e-9L, 8},
            {"large", 1.0e12L + 0.123456785L, 8},
            {"beyond the mantissa", 1.0e19L, 8},
            {"infinity", inf, 8},
            {"minus infinity", -inf, 4},
            {"no decimals", 2.5L, 0},
            {"ten decimals (outside the table)", 0.12345678905L, 10},
        };
        for (const Case& c : cases) QTest::newRow(c.name) << double(c.x) << c.decimals;
    }
    void edgeCases()
    {
        QFETCH(double, x);
        QFETCH(int, decimals);
        const double got = kel::RoundTo(x, decimals);
        const double want = reference(x, decimals);
        QVERIFY2(sameBits(got, want), qPrintable(QStringLiteral("%1 -> %2, want %3").arg(x, 0, 'g', 20).arg(got, 0, 'g', 20).arg(want, 0, 'g', 20)));
    }

    // Extended-precision inputs as the board makes them (products and quotients of
    // positions and speeds), half-unit ties included, and NaN.
    void randomSweep()
    {
        std::mt19937_64 g(20270102);
        std::uniform_real_distribution<double> pitch(-5000.0, 5000.0);
        for (int i = 0; i < 400000; ++i) {
            long double x = 0;
            switch (i % 4) {
            case 0: x = (long double)pitch(g) * 2.04L / 7.42L; break;
            case 1: x = (long double)(std::int64_t(g() % 4000000) - 2000000) / 2.0e8L; break; // ties at 8
            case 2: x = std::ldexp((long double)(g() >> 11), -int(g() % 90)); break;
            default: x = (long double)std::int32_t(g()) / 1.0e4L + 0.5e-8L; break;
            }
            for (int decimals : {4, 8}) {
                const double got = kel::RoundTo(x, decimals);
                const double want = reference(x, decimals);
                if (!sameBits(got, want))
                    QFAIL(qPrintable(QStringLiteral("%1 at %2 decimals: %3, want %4")
                                         .arg(double(x), 0, 'g', 20).arg(decimals).arg(got, 0, 'g', 20).arg(want, 0, 'g', 20)));
            }
        }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(std::isnan(kel::Dec8(nan)));
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
