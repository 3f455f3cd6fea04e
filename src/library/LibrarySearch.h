#pragma once
// Finding an item in the library: a search over its title, category, tags, coaching
// points and notes, blind to case and accents ("Ecole" finds "École"), every word of it
// somewhere; and filters by category, age group, players and kind.
#include "library/LibraryItem.h"

#include <QString>
#include <QStringList>

namespace kel::library {

// How many players (own and opponents together) a filter asks for.
enum class PlayerRange : std::uint8_t { Any, UpTo4, From5To8, From9To14, From15 };
inline constexpr int kPlayerRanges = 5;
QString PlayerRangeName(PlayerRange range);

struct Filter {
    QString Text;
    int Category = -1; // -1 any, else a DrillCategory (0: none)
    int Age = -1;      // -1 any, else an age group (kAgeNone: none)
    PlayerRange Players = PlayerRange::Any;
    int What = -1;     // -1 any, else a Kind
};

enum class SortBy : std::uint8_t { Date, Title };

// Text as the search compares it: case folded, accents dropped, blanks made one.
QString Folded(const QString& text);
// What an item is searched by, folded: kept with the item so a keystroke costs no folding.
QString SearchTextOf(const Item& item);
// The search's words, folded.
QStringList SearchWords(const QString& text);

// Whether `item` (whose SearchTextOf is `searchText`) passes the filter; `words` are the
// filter's SearchWords.
bool Matches(const Item& item, const QString& searchText, const Filter& filter, const QStringList& words);

// Whether `a` comes before `b`: newest first by date, by title otherwise (then by path).
bool Before(const Item& a, const QString& aTitle, const Item& b, const QString& bTitle, SortBy by);

} // namespace kel::library
