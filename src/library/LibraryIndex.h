#pragma once
// The drill library's index: every file of the coach's library folder, the starter drills,
// the recent boards, the plans the program remembers and the folders the coach added,
// each read once (its head) and then kept in one small file beside the library, by path,
// size and modification time. The files are the truth: a lost or damaged index is built
// again from them, and a file added, changed or removed outside shows the next scan.
#include "library/LibraryItem.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace kel::story {
class RecentBoards;
}

namespace kel::library {

struct Sources {
    QStringList Folders;   // searched with their subfolders (never through a folder's link)
    QString Starter;       // the starter drills: listed read-only
    QStringList Files;     // single files: the recent boards, the remembered plans
    QString IndexFile;     // where the index is kept (empty: nowhere)
    bool operator==(const Sources&) const = default;
};

// The program's own: the library folder, the starter drills, the coach's added folders
// (Preferences), the boards kept by `recent` and the plans noted beside them.
Sources DefaultSources(const story::RecentBoards& recent);
// The index file beside the library folder `libraryDir`.
QString IndexFileIn(const QString& libraryDir);

// More files than this in the folders are not listed: a folder of a whole disk would
// keep the scan going for minutes.
inline constexpr int kMaxScanned = 20000;

// Lists and reads every file of `sources`, taking what the index file holds of a file
// unchanged since, and writes the index back when it changed. `batch`, when given, is
// told the items as they are found (in the scanning thread), a few at a time. Sorted by
// path. Stops early, with what it has, once `stop` is set.
std::vector<Item> Scan(const Sources& sources, const std::atomic<bool>& stop,
                       const std::function<void(std::vector<Item>)>& batch = {});

// The index file's items (empty when it is missing or damaged); and writing them.
std::vector<Item> ReadIndex(const QString& file);
bool WriteIndex(const QString& file, const std::vector<Item>& items, QString* error);

} // namespace kel::library
