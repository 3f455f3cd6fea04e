#pragma once
// One file as the drill library lists it: what a coach sees on its card and searches by,
// read from the head of the file only (a saved board may be a day of play; its opening
// and the library's lines come first). Reading is for worker threads: nothing here
// touches a widget.
#include "story/LibraryInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace kel::library {

enum class Kind : std::uint8_t { Drill, Board, Plan };
inline constexpr int kKinds = 3;

// The most of a file that is read: the head of a story or a plan, never the whole of a long one.
inline constexpr qint64 kHeadBytes = 256 * 1024;

struct Item {
    QString Path; // absolute
    qint64 Size = 0;
    qint64 Modified = 0; // ms since the epoch: with the size, what tells a changed file
    Kind What = Kind::Board;
    QString Title;
    int Own = 0, Opponents = 0;
    // The library data's minutes, else the story's length rounded up (a plan: its entries').
    int Minutes = 0;
    story::LibraryInfo Info;
    bool ReadOnly = false;   // a starter drill: copied before it is changed
    bool Unreadable = false; // listed with why, never opened
    QString Why;
    bool operator==(const Item&) const = default;
};

// What a thumbnail is drawn from: a saved board's text and the moment to show (-1: its end).
struct PictureSource {
    QString Story;
    std::int64_t Moment = 0;
    bool Valid() const { return !Story.isEmpty(); }
};

// Reads the head of `path` into an item (never blocks on a pipe or a device: anything but
// a regular file is unreadable). `readOnly` marks a starter drill.
Item ReadItem(const QString& path, bool readOnly = false);
// What to draw for `path`: a drill at its layout, a board at its end (at its opening when
// it is longer than the head read), a plan by its first entry. Invalid when the file
// cannot be read.
PictureSource PictureSourceOf(const QString& path);

// The extensions the library lists.
bool IsLibraryFile(const QString& path);

// "4 v 2", or empty when the item has no players to count.
QString PlayersText(const Item& item);
// The coach's name of an item's kind ("Drill").
QString KindName(Kind kind);
// The category's and the age group's names as a card shows them ("Rondo / possession", "U12").
QString CategoryName(story::DrillCategory category);
QString AgeName(int ageGroup);

} // namespace kel::library
