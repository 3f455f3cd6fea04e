#pragma once
// What the library's context menu changes in the files themselves: the library's lines
// of a drill or a board (so the file keeps carrying them wherever it is copied), a title,
// a file's name, a copy. Every write goes through the save helper: a failed one leaves
// the file as it was.
#include "story/LibraryInfo.h"

#include <QString>

namespace kel::library {

// Writes `info` into the saved board or drill at `path`; false with `error` set.
bool WriteInfo(const QString& path, const story::LibraryInfo& info, QString* error);
// Sets the title a drill or a plan carries (a board has none but its file's name).
bool WriteTitle(const QString& path, const QString& title, QString* error);
// A name in `folder` for a file named `base`.`ext` that no file has yet ("Rondo 2.kelvaro").
QString FreeName(const QString& folder, const QString& base, const QString& ext);
// Copies `path` into `folder` under a free name (its own, or `base` when given) and
// returns the copy's path; empty with `error` set when it cannot.
QString CopyInto(const QString& path, const QString& folder, QString* error, const QString& base = QString());
// Renames the file to `base` (its extension kept) in its own folder; the new path, or
// empty with `error` set (a name taken, a name with a folder in it).
QString RenameFile(const QString& path, const QString& base, QString* error);
// To the desktop's trash; false where there is none (the caller then asks, and removes).
bool MoveToTrash(const QString& path);

} // namespace kel::library
