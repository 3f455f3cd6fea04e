/*
 * Turns items and typed text into the same folded form, so that a search is a plain substring test
 * for each word. SearchTextOf is worked out once per item and SearchWords once per filter; Matches
 * then combines them with the other filters, and Before gives the sort order.
 */
#include "library/LibrarySearch.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kel::library {

namespace {
struct SearchTr {
    Q_DECLARE_TR_FUNCTIONS(kel::library::Library)
};
} // namespace

QString PlayerRangeName(PlayerRange range)
{
    switch (range) {
    case PlayerRange::Any: return SearchTr::tr("Any number of players");
    case PlayerRange::UpTo4: return SearchTr::tr("Up to 4 players");
    case PlayerRange::From5To8: return SearchTr::tr("5 to 8 players");
    case PlayerRange::From9To14: return SearchTr::tr("9 to 14 players");
    case PlayerRange::From15: return SearchTr::tr("15 players or more");
    }
    return {};
}

// Compatibility decomposition splits an accented letter into its base and a mark, and the mark is
// dropped. A blank is only remembered, and written before the next letter, so those at either end
// vanish: "  École  du " becomes "ecole du".
QString Folded(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool blank = false;
    for (const QChar c : decomposed) {
        if (c.isMark()) continue;
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty()) out += QLatin1Char(' ');
        blank = false;
        out += c;
    }
    // ß and its kin fold to more than one letter.
    return out.toCaseFolded();
}

QString SearchTextOf(const Item& item)
{
    QStringList parts{item.Title};
    if (item.Info.Category != story::DrillCategory::None) {
        // Both the translated name and the untranslated word go in, so either one finds the item.
        parts << CategoryName(item.Info.Category)
              << QLatin1String(story::kDrillCategoryWords[std::size_t(item.Info.Category)]);
    }
    for (const QString& t : item.Info.Tags) parts << t;
    for (const QString& p : item.Info.Points) parts << p;
    parts << item.Info.Notes;
    // A separator no folded word holds: a search word never matches across two fields.
    return Folded(parts.join(QChar(0x1f)));
}

QStringList SearchWords(const QString& text)
{
    return Folded(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// An item with no counted players passes Any alone, since the lowest range starts at 1. A "4 v 2"
// item counts 6 and falls in 5 to 8.
static bool inRange(int players, PlayerRange range)
{
    switch (range) {
    case PlayerRange::Any: return true;
    case PlayerRange::UpTo4: return players >= 1 && players <= 4;
    case PlayerRange::From5To8: return players >= 5 && players <= 8;
    case PlayerRange::From9To14: return players >= 9 && players <= 14;
    case PlayerRange::From15: return players >= 15;
    }
    return true;
}

// Every word must occur, in whatever order or field, also inside a longer word: "pass" finds
// "passing". With no words the text excludes nothing.
bool Matches(const Item& item, const QString& searchText, const Filter& filter, const QStringList& words)
{
    if (filter.Category >= 0 && int(item.Info.Category) != filter.Category) return false;
    if (filter.Age >= 0 && item.Info.AgeGroup != filter.Age) return false;
    if (filter.What >= 0 && int(item.What) != filter.What) return false;
    if (!inRange(item.Own + item.Opponents, filter.Players)) return false;
    for (const QString& w : words)
        if (!searchText.contains(w)) return false;
    return true;
}

// Equal dates fall through to the folded title and equal titles to the path, so items with
// different paths always have a fixed order.
bool Before(const Item& a, const QString& aTitle, const Item& b, const QString& bTitle, SortBy by)
{
    if (by == SortBy::Date && a.Modified != b.Modified) return a.Modified > b.Modified;
    if (const int c = QString::compare(aTitle, bTitle); c != 0) return c < 0;
    return a.Path < b.Path;
}

} // namespace kel::library
