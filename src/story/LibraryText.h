#pragma once
// The library's lines in a saved board or a script: `category WORD`, `age U8`...`U19` or
// `age adults`, `minutes N`, `tag "..."`, `point "..."` and `notes "..."`, in that order,
// after the members lines and before `seed`. Their texts are quoted names (Quote), so a
// line break in the notes is written `\n` and the line stays one line.
#include "story/LibraryInfo.h"

#include <QString>
#include <QStringList>

namespace kel::story {

// Which library line a command is, in their order; None for any other command.
enum class LibraryLine : std::uint8_t { None, Category, Age, Minutes, Tag, Point, Notes };

// The word of a category (kDrillCategoryWords) and back; None for an unknown word or "".
QString CategoryWord(DrillCategory c);
DrillCategory CategoryOfWord(const QString& word);
// "U12", "adults", "" for none; and back (-1 for a word that is no age group).
QString AgeGroupWord(int ageGroup);
int AgeGroupOfWord(const QString& word);
// What a coach reads: "U12", "Adults", "" for none.
QString AgeGroupName(int ageGroup);

// Reads one library line (its command first) into `lib`; None when the command is none
// of them. Throws LineFailure when the line is wrong or goes past the library's limits.
LibraryLine ReadLibraryLine(const QStringList& words, LibraryInfo& lib);
// The lines of `lib`, each ending in a line feed; "" when it is empty.
QString LibraryLines(const LibraryInfo& lib);

} // namespace kel::story
