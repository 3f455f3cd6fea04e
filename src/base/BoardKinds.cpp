/*
 * Checks the board table at compile time, and turns a mode or a set of modes into the text people
 * read, always by way of that table.
 */
#include "base/BoardKinds.h"

#include <QStringList>

namespace kel {

namespace {
// Each mode one row, every mode fits a set of boards, and a roster names each part once.
constexpr bool RowsAreSound()
{
    unsigned seen = 0;
    for (const BoardKind& k : kBoardKinds) {
        // The range is tested first, since BoardBit would shift by an invalid count for a negative
        // mode or one past 31.
        if (k.Mode < 0 || k.Mode >= 32 || (seen & BoardBit(k.Mode))) return false;
        seen |= BoardBit(k.Mode);
        unsigned parts = 0;
        for (const RosterEntry& e : k.Parts()) {
            const unsigned bit = 1u << unsigned(e.Part);
            if (parts & bit) return false;
            parts |= bit;
        }
    }
    return true;
}
static_assert(RowsAreSound(), "every board kind needs a mode of its own below 32 and each part once");
} // namespace

QString BoardName(int gameMode)
{
    // Finds the drill as well, which IsBoardMode refuses.
    const BoardKind* k = FindAnyBoardKind(gameMode);
    return k ? k->NameText() : QString();
}

QString BoardModesSaid()
{
    QStringList modes;
    for (int m = LowestBoardMode(); m <= HighestBoardMode(); ++m)
        if (IsBoardMode(m)) modes << QString::number(m);
    // takeLast needs a non-empty list, which holds because the lowest mode is itself a board's.
    // "6" comes off, leaving "0, 1, 2, 3, 5" to join.
    const QString last = modes.takeLast();
    return modes.isEmpty() ? last
                           : QCoreApplication::translate("kel::BoardKinds", "%1 or %2")
                                 .arg(modes.join(QStringLiteral(", ")), last);
}

QString BoardNames(unsigned boards)
{
    // Bits of modes outside the table neither prevent "all" nor add a name below.
    if ((boards & kAllBoards) == kAllBoards) return QStringLiteral("all");
    QStringList names;
    for (const BoardKind& k : BoardKinds())
        if (boards & BoardBit(k.Mode)) names << k.NameText();
    return names.join(QStringLiteral(", "));
}

} // namespace kel
