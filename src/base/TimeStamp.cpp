/*
 * Formats the local date and time as twelve digits, year first.
 */
#include "base/TimeStamp.h"

#include <QDateTime>

namespace kel {

QString FileStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
}

} // namespace kel
