#pragma once
// What the drill library knows of a saved drill, board or plan beyond its layout: the
// category and age group it is filed under, how long it runs, its tags, its coaching
// points and the coach's notes. A saved file carries it (so the library can always be
// rebuilt from the files); the library's own index only caches it.
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

namespace kel::story {

enum class DrillCategory : std::uint8_t {
    None, WarmUp, Rondo, Passing, Dribbling, Finishing, Defending, SmallSided, SetPiece, Tactics, Custom,
};
inline constexpr int kDrillCategories = 11;

// The word of each category in a file and a script, in the order of DrillCategory
// (None has no word: a file without a category line has none).
inline constexpr std::array<const char*, kDrillCategories> kDrillCategoryWords = {
    "", "warm-up", "rondo", "passing", "dribbling", "finishing", "defending", "small-sided", "set-piece",
    "tactics", "custom",
};
// What a coach reads for each, in the same order.
inline constexpr std::array<const char*, kDrillCategories> kDrillCategoryNames = {
    QT_TRANSLATE_NOOP("kel::story::Library", "No category"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Warm-up"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Rondo / possession"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Passing"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Dribbling"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Finishing"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Defending"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Small-sided game"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Set piece"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Tactics"),
    QT_TRANSLATE_NOOP("kel::story::Library", "Custom"),
};

// Age groups: 0 none, 8 ... 19 for U8 ... U19 (word "U12"), kAgeAdults for adults
// (word "adults").
inline constexpr int kAgeNone = 0, kMinAgeGroup = 8, kMaxAgeGroup = 19, kAgeAdults = 99;

// What a file may carry; the reader refuses more.
inline constexpr int kMaxLibraryMinutes = 240; // 0: not said
inline constexpr int kMaxLibraryTags = 10;
inline constexpr int kMaxLibraryTagText = 40;
inline constexpr int kMaxLibraryPoints = 10;
inline constexpr int kMaxLibraryPointText = 200;
inline constexpr int kMaxLibraryNotesText = 2000;

struct LibraryInfo {
    DrillCategory Category = DrillCategory::None;
    int AgeGroup = kAgeNone;
    int Minutes = 0;
    std::vector<QString> Tags;
    std::vector<QString> Points; // coaching points, in order
    QString Notes;
    bool Empty() const { return *this == LibraryInfo{}; }
    bool operator==(const LibraryInfo&) const = default;
};

} // namespace kel::story
