/*
 * Builds the library's list from the files on disk, with a JSON index to avoid reading unchanged
 * ones again. Scan loads the index, gathers the candidates, sorts them newest first, and for each
 * takes the stored item or reads the file; it hands items on in batches and at the end saves the
 * index if the list differs. DefaultSources says where to look. The stop flag is checked between
 * files, and a stopped scan returns what it has but leaves the index alone. An index that cannot
 * be used counts as empty, which costs time but loses nothing.
 */
#include "library/LibraryIndex.h"

#include "base/Places.h"
#include "base/Preferences.h"
#include "base/SafeSave.h"
#include "story/RecentBoards.h"
#include "story/RecentList.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <unordered_map>

namespace kel::library {

namespace {

// The index is the program's own and small; anything far larger is not ours.
constexpr qint64 kMaxIndexBytes = 64LL * 1024 * 1024;
// Raised whenever what is read of a file changes: an older index is then built again.
constexpr int kIndexVersion = 2;
// How often the scan hands on what it found.
constexpr qint64 kBatchMs = 40;

QJsonArray strings(const std::vector<QString>& list)
{
    QJsonArray a;
    for (const QString& s : list) a.append(s);
    return a;
}

std::vector<QString> stringsOf(const QJsonValue& v)
{
    std::vector<QString> out;
    for (const QJsonValue& s : v.toArray()) out.push_back(s.toString());
    return out;
}

// Size and time are written as text because a JSON number is read as a double, exact only up to
// 2^53. A field added here must be read in fromJson too, or items taken from the index come back
// with its default.
QJsonObject toJson(const Item& i)
{
    QJsonObject o;
    o[QLatin1String("path")] = i.Path;
    o[QLatin1String("size")] = QString::number(i.Size);
    o[QLatin1String("modified")] = QString::number(i.Modified);
    o[QLatin1String("kind")] = int(i.What);
    o[QLatin1String("title")] = i.Title;
    o[QLatin1String("own")] = i.Own;
    o[QLatin1String("opponents")] = i.Opponents;
    o[QLatin1String("minutes")] = i.Minutes;
    o[QLatin1String("category")] = int(i.Info.Category);
    o[QLatin1String("age")] = i.Info.AgeGroup;
    o[QLatin1String("fileMinutes")] = i.Info.Minutes;
    o[QLatin1String("tags")] = strings(i.Info.Tags);
    o[QLatin1String("points")] = strings(i.Info.Points);
    o[QLatin1String("notes")] = i.Info.Notes;
    o[QLatin1String("readOnly")] = i.ReadOnly;
    o[QLatin1String("unreadable")] = i.Unreadable;
    o[QLatin1String("why")] = i.Why;
    return o;
}

// An item of the index; false when the entry is not one the program wrote.
bool fromJson(const QJsonObject& o, Item& i)
{
    bool okSize = false, okTime = false;
    i.Path = o.value(QLatin1String("path")).toString();
    i.Size = o.value(QLatin1String("size")).toString().toLongLong(&okSize);
    i.Modified = o.value(QLatin1String("modified")).toString().toLongLong(&okTime);
    // A missing kind or category becomes -1 and fails the range test below, which has to pass
    // before the numbers are cast to their enums. The plain fields further down fall back to empty
    // or zero.
    const int kind = o.value(QLatin1String("kind")).toInt(-1);
    const int category = o.value(QLatin1String("category")).toInt(-1);
    if (i.Path.isEmpty() || !okSize || !okTime || kind < 0 || kind >= kKinds || category < 0 ||
        category >= story::kDrillCategories)
        return false;
    i.What = Kind(kind);
    i.Title = o.value(QLatin1String("title")).toString();
    i.Own = o.value(QLatin1String("own")).toInt();
    i.Opponents = o.value(QLatin1String("opponents")).toInt();
    i.Minutes = o.value(QLatin1String("minutes")).toInt();
    i.Info.Category = story::DrillCategory(category);
    i.Info.AgeGroup = o.value(QLatin1String("age")).toInt();
    i.Info.Minutes = o.value(QLatin1String("fileMinutes")).toInt();
    i.Info.Tags = stringsOf(o.value(QLatin1String("tags")));
    i.Info.Points = stringsOf(o.value(QLatin1String("points")));
    i.Info.Notes = o.value(QLatin1String("notes")).toString();
    i.ReadOnly = o.value(QLatin1String("readOnly")).toBool();
    i.Unreadable = o.value(QLatin1String("unreadable")).toBool();
    i.Why = o.value(QLatin1String("why")).toString();
    return true;
}

struct Candidate {
    QString path;
    bool readOnly = false;
};

// Every library file of the sources, each once (by its absolute path), a starter drill
// marked; at most kMaxScanned.
std::vector<Candidate> candidates(const Sources& s, const std::atomic<bool>& stop)
{
    std::vector<Candidate> out;
    // Keyed by absolute path, so a recent board that also lies in a library folder is listed once,
    // and the first source to name it decides its read-only mark.
    QSet<QString> seen;
    auto add = [&](const QString& path, bool readOnly) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // The limit holds for all sources together. It is tested here as well as in walk, because
        // single files come straight to this function.
        if (int(out.size()) < kMaxScanned && IsLibraryFile(absolute) && !seen.contains(absolute)) {
            seen.insert(absolute);
            out.push_back({absolute, readOnly});
        }
    };
    auto walk = [&](const QString& folder, bool readOnly) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
        // No FollowSymlinks: a link to a folder above would loop. System: a pipe or a
        // broken link is listed, as unreadable, rather than hidden.
        QDirIterator it(folder, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext() && !stop.load() && int(out.size()) < kMaxScanned) add(it.next(), readOnly);
    };
    // The starter drills go first: if the coach adds a folder that contains them, they are already
    // in `seen` and stay read-only. Single files go last and get only the room that is left.
    walk(s.Starter, true);
    for (const QString& f : s.Folders) walk(f, false);
    for (const QString& f : s.Files) add(f, false);
    return out;
}

} // namespace

// The file lies inside the folder itself. Its leading dot hides it on Unix, and the walk does not
// ask for hidden files.
QString IndexFileIn(const QString& libraryDir)
{
    return libraryDir + QStringLiteral("/.library-index");
}

Sources DefaultSources(const story::RecentBoards& recent)
{
    Sources s;
    // The library's own folder must stay first: copies of starter drills go to entry 0, and
    // RemoveFolder refuses to take that entry out.
    s.Folders << places::LibraryDir();
    for (const QString& f : Preferences::LibraryFolders())
        if (!s.Folders.contains(f)) s.Folders << f;
    s.Starter = places::StarterDir();
    s.Files = recent.Files();
    // Doubles between files and folders need no care here, since the scan drops them.
    for (const RecentEntry& e : RecentList(recent).Plans()) s.Files << e.Path;
    s.IndexFile = IndexFileIn(places::LibraryDir());
    return s;
}

std::vector<Item> ReadIndex(const QString& file)
{
    std::vector<Item> items;
    if (file.isEmpty() || !QFileInfo(file).isFile()) return items;
    QFile f(file);
    // The size is checked before readAll(), so an oversized file is never loaded into memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxIndexBytes) return items;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    // Text that is not JSON gives an empty document, whose version reads as 0 and fails here too.
    if (doc.object().value(QLatin1String("version")).toInt() != kIndexVersion) return items;
    for (const QJsonValue& v : doc.object().value(QLatin1String("items")).toArray()) {
        Item i;
        if (!fromJson(v.toObject(), i)) return {}; // damaged: built again from the files
        items.push_back(std::move(i));
    }
    return items;
}

bool WriteIndex(const QString& file, const std::vector<Item>& items, QString* error)
{
    QJsonArray list;
    for (const Item& i : items) list.append(toJson(i));
    QJsonObject top;
    top[QLatin1String("version")] = kIndexVersion;
    top[QLatin1String("items")] = list;
    // The folder may not exist yet on a first run. The result is not looked at: if the folder
    // cannot be made, the save below fails and reports it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return SaveBytes(file, QJsonDocument(top).toJson(QJsonDocument::Compact), error);
}

std::vector<Item> Scan(const Sources& sources, const std::atomic<bool>& stop,
                       const std::function<void(std::vector<Item>)>& batch)
{
    const std::vector<Item> cached = ReadIndex(sources.IndexFile);
    std::unordered_map<QString, const Item*> byPath;
    // The map points into `cached`, which is const and lives to the end of the scan, so the
    // pointers stay good.
    for (const Item& i : cached) byPath.emplace(i.Path, &i);
    std::vector<Item> items, pending;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    // The newest first: the window shows them first, and its first screen is then
    // complete long before the last file is read.
    struct Found {
        Candidate c;
        qint64 size, modified;
    };
    std::vector<Found> found;
    for (Candidate& c : candidates(sources, stop)) {
        const QFileInfo info(c.path);
        // `info` was made from the path before `c` is moved away, and the values after the move
        // come from `info` alone. A stable sort then keeps files of equal time in the order they
        // were listed.
        found.push_back({std::move(c), info.size(), info.lastModified().toMSecsSinceEpoch()});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.modified > b.modified; });
    for (const Found& f : found) {
        if (stop.load()) break;
        const Candidate& c = f.c;
        const auto hit = byPath.find(c.path);
        // A stored item counts only if size, time and read-only mark all agree. A drill of 900
        // bytes saved again at 912 is read anew, and so is a file that has since become a starter
        // drill. Entries whose files are gone are never looked up and so drop out of the list.
        const bool fresh = hit != byPath.end() && hit->second->Size == f.size && hit->second->Modified == f.modified &&
                           hit->second->ReadOnly == c.readOnly;
        items.push_back(fresh ? *hit->second : ReadItem(c.path, c.readOnly));
        if (!batch) continue;
        pending.push_back(items.back());
        // The clock is looked at only after an item is done. With items ready at 10, 30 and 45 ms,
        // the first batch goes out at 45 with all three, and the count starts again from there.
        if (sinceBatch.elapsed() >= kBatchMs) {
            batch(std::move(pending));
            // A vector that was moved from is valid but its content is not defined, so it is
            // emptied before it is filled again.
            pending.clear();
            sinceBatch.restart();
        }
    }
    // What came in since the last batch. It is handed on after a stop as well, so the batches
    // together hold the same items as the result.
    if (batch && !pending.empty()) batch(std::move(pending));
    // The index is written in this order, so the comparison below sees a real change and not just
    // a different order of reading.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Path < b.Path; });
    // A stopped scan has only part of the files; saving it would throw away the stored items of
    // the rest. A failed write is ignored, as the next scan can read the files again.
    if (!stop.load() && items != cached && !sources.IndexFile.isEmpty()) WriteIndex(sources.IndexFile, items, nullptr);
    return items;
}

} // namespace kel::library
