/*
 * A negative time counts as 0, then whole divisions drop the rest: 65,432 ms gives 1:05, with
 * tenths 1:05.4.
 */
#include "base/ClockText.h"

#include <algorithm>

namespace kel {

QString ClockText(std::int64_t ms, bool tenths)
{
    ms = std::max<std::int64_t>(ms, 0);
    const std::int64_t s = ms / 1000;
    QString text = QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    if (tenths) text += QStringLiteral(".%1").arg((ms / 100) % 10);
    return text;
}

} // namespace kel
