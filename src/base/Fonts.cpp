/*
 * Hands Qt an ordered list of families for each kind of text: the first one installed is used, so
 * order is preference.
 */
#include "base/Fonts.h"

#include <QStringList>

namespace kel {

namespace {
QFont make(const QStringList& families, int pointSize)
{
    QFont f;
    f.setFamilies(families);
    f.setPointSize(pointSize);
    return f;
}
} // namespace

QFont TahomaFont(int pointSize)
{
    return make({"Tahoma", "Liberation Sans", "DejaVu Sans", "IPAPGothic"}, pointSize);
}

QFont NarrowSansFont(int pointSize)
{
    return make({"Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow", "DejaVu Sans Condensed"},
                pointSize);
}

QFont SansSerifFont(int pointSize)
{
    return make({"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "IPAPGothic"}, pointSize);
}

QFont GothicFont(int pointSize)
{
    // The same family is asked for by its Japanese name and its Latin one, since a system may know
    // it by either.
    return make({QStringLiteral("MSPゴシック"), "MS PGothic", "IPAPGothic", "Noto Sans CJK JP", "DejaVu Sans"},
                pointSize);
}

} // namespace kel
