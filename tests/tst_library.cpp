// The drill library: reading a file's head into an item, the index kept beside the library
// and built again from the files, hostile files in a library folder, search and filters,
// the thumbnails' cache, and the window's changes to the files.
#include "MessageBoxCatcher.h"
#include "TestFiles.h"
#include "TestFrames.h"

#include "base/MainState.h"
#include "library/LibraryEdit.h"
#include "library/LibraryIndex.h"
#include "library/LibraryInfoDialog.h"
#include "library/LibraryModel.h"
#include "library/LibraryWindow.h"
#include "library/Thumbnails.h"
#include "plan/Handout.h"
#include "plan/PlanFile.h"
#include "plan/PlanWindow.h"
#include "ui/LiveDriver.h"
#include "ui/Scheduler.h"
#include "base/Places.h"
#include "story/RecentBoards.h"
#include "story/RecentList.h"
#include "story/Story.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

using namespace kel;
using namespace kel::library;

namespace {

// A drill of `own` own players and a neutral against `defenders` defenders, `seconds` long.
story::Story drill(const QString& title, int own, int defenders, int seconds, bool keepers = false)
{
    // The opening starts from a fresh MainState, so a drill from here differs from another only in
    // what the arguments put into it.
    story::Story s;
    s.Open = story::Opening::Of(MainState(), gmDrill);
    s.Open.Drill.Title = title;
    // Shirt numbers count from 1 and the players stand in a row, 0.1 apart: with own = 3 they get
    // 0.2, 0.3 and 0.4. The largest count used in these tests is 4, which ends at 0.5.
    for (int i = 0; i < own; ++i) s.Open.Drill.People.push_back({story::DrillRole::Own, 0.2 + 0.1 * i, 0.5, i + 1, {}});
    // The neutral is added whatever the counts, and the tests expect it on the own side:
    // drill(title, 3, 2, …) has to read as "4 v 2", and own = 0 still gives "1 v 1" against one
    // defender.
    s.Open.Drill.People.push_back({story::DrillRole::Neutral, 0.5, 0.2, 20, {}});
    for (int i = 0; i < defenders; ++i)
        s.Open.Drill.People.push_back({story::DrillRole::DefenderWin, 0.3 + 0.1 * i, 0.7, 0, {}});
    if (keepers) {
        s.Open.Drill.People.push_back({story::DrillRole::Keeper, 0.5, 0.95, 0, {}});
        s.Open.Drill.People.push_back({story::DrillRole::RivalKeeper, 0.5, 0.05, 0, {}});
    }
    // A story's time is in milliseconds. The LL makes the product 64 bits wide before it is
    // stored.
    s.End = seconds * 1000LL;
    return s;
}

// A board without a drill: the counts go in through the MainState the opening is taken from. It
// has no title, which is why tests that list a board expect the file's name in its place.
story::Story board(int mode, int own, int opponents, int seconds)
{
    MainState m;
    m.MemCount = own;
    m.EneCount = opponents;
    story::Story s;
    s.Open = story::Opening::Of(m, mode);
    s.End = seconds * 1000LL;
    return s;
}

// The story written out as far as its own end, in the UTF-8 bytes a file holds. Tests use it both
// for whole files and as raw material to cut or damage.
QByteArray textOf(const story::Story& s)
{
    return s.Text(s.End).toUtf8();
}

// QVERIFY2 leaves only the function it stands in. A failed write is therefore recorded against the
// test, but by default the caller runs on with its next line.
void write(const QString& path, const QByteArray& bytes)
{
    QVERIFY2(writeBytes(path, bytes), qPrintable(path));
}

// The second entry begins as a copy of the first, so it keeps the title "Rondo" and the moment
// 1500; only its minutes and its board are its own. The sum 10 + 15 = 25 is what readsEachKind
// expects as the plan's length.
plan::Plan twoEntryPlan()
{
    plan::Plan p;
    p.Title = QStringLiteral("Tuesday pressing");
    plan::Entry a;
    a.Title = QStringLiteral("Rondo");
    a.Minutes = 10;
    // A plan carries each board as the full text of a story, not as a path, so the plan can be
    // read without the file the board came from.
    a.Board = QString::fromUtf8(textOf(drill(QStringLiteral("Rondo"), 3, 2, 30)));
    a.Moment = 1500;
    plan::Entry b = a;
    b.Minutes = 15;
    b.Board = QString::fromUtf8(textOf(board(gmTactics2, 11, 11, 10)));
    p.Entries = {a, b};
    return p;
}

// Runs `f` on a thread and fails the test when it takes longer than `ms`.
template <typename F>
auto withinMs(int ms, F f)
{
    // The launch policy has to be given: a deferred task would not start by itself, wait_for would
    // answer "deferred" instead of "ready", and every call would be taken for a blocked one.
    auto task = std::async(std::launch::async, f);
    if (task.wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready) {
        // The run is ended on the spot because a normal failure could not get out of here: the
        // future of std::async waits for its task when destroyed, so returning would hang on the
        // very read that blocks.
        qFatal("blocked: the library waited on a file");
    }
    return task.get();
}

// Gives a pointer into the caller's vector, good only while that vector lives and is not changed,
// or null when no item has the name. Folders are ignored, so of two files with the same name the
// first in the list is found.
const Item* byName(const std::vector<Item>& items, const QString& fileName)
{
    for (const Item& i : items)
        if (QFileInfo(i.Path).fileName() == fileName) return &i;
    return nullptr;
}

} // namespace

// Each test builds its own small library on disk and then goes through the real functions:
// ReadItem for one file, Scan for a whole set of sources, LibraryWindow for what a coach does.
// init() gives every run empty folders, so no test depends on the files of another; they share
// only the temporary folder above them, the process and its environment.
class TestLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void readsEachKind_data();
    void readsEachKind();
    void readsOnlyTheHeadOfAHugeStory();
    void pictureSources();
    void hostileFilesAreListedUnreadableWithoutBlocking();
    void indexIsBuiltAgainEquallyWhenLostOrDamaged();
    void indexIsUsedForUnchangedFilesOnly();
    void filesChangedOutsideShowInTheNextScan();
    void scanHandsOnTheNewestFirst();
    void searchAndFilters_data();
    void searchAndFilters();
    void sortsByDateOrTitle();
    void libraryDataIsWrittenIntoTheFile();
    void thumbnailsAreCachedOnDisk();
    void thumbnailsAreDrawnFromTheBoard();
    void windowListsSearchesAndEditsACopyOfAStarter();
    void windowRenamesDuplicatesAndDeletes();
    void chooserPicksBoardsAndDrillsForAPlan();
    void editingAStarterFilesACopyFoundByItsPoints();
    void infoDialogKeepsToWhatAFileCarries();
    void defaultSourcesHoldTheRecentBoardsAndPlans();

private:
    // Lives as long as the test object. The thumbnail caches lie directly in it and not in the
    // numbered folders of init(), so each test has to pick a cache name that no other test uses.
    QTemporaryDir dir_;
    QString lib_, starter_;
    // The values go in as the library's folders, the starter folder, single files and the index
    // file. Within one test each call names the same index, so a second Scan meets what the first
    // one wrote.
    Sources sources() const
    {
        return {{lib_}, starter_, {}, IndexFileIn(lib_)};
    }
};

void TestLibrary::init()
{
    QVERIFY(dir_.isValid());
    // Qt Test calls init() before every test function and before every data row. The static
    // counter therefore gives each row its own folders: "1/library", "2/library" and so on.
    static int n = 0;
    const QString base = dir_.filePath(QString::number(++n));
    lib_ = base + "/library";
    starter_ = base + "/starter";
    QVERIFY(QDir().mkpath(lib_));
    QVERIFY(QDir().mkpath(starter_));
}

void TestLibrary::readsEachKind_data()
{
    // The rows below must stream their values in this order and in exactly these types; that is
    // why the kinds are cast to int.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("players");
    QTest::addColumn<int>("minutes");
    // 61 seconds do not fit into one minute, so 2 is expected. The title is stored with a blank on
    // both sides and must come back without them.
    QTest::newRow("drill: its title, own and neutral v defenders, length rounded up")
        << textOf(drill(QStringLiteral(" Rondo 4 v 2 "), 3, 2, 61)) << "r.kelvaro" << int(Kind::Drill)
        << "Rondo 4 v 2" << "4 v 2" << 2;
    // No own player, the neutral and one defender make "1 v 1"; with the two keepers counted it
    // would be "2 v 2". A length of 0 seconds stays 0 minutes and is not raised to 1.
    QTest::newRow("drill: its keepers not counted")
        << textOf(drill(QStringLiteral("1 v 1 to goal"), 0, 1, 0, true)) << "k.kelvaro" << int(Kind::Drill)
        << "1 v 1 to goal" << "1 v 1" << 0;
    QTest::newRow("drill without a title: the file's name")
        << textOf(drill(QString(), 1, 1, 0)) << "one on one.kelvaro" << int(Kind::Drill) << "one on one" << "2 v 1" << 0;
    // 125 seconds are two minutes and five seconds, so 3 is expected.
    QTest::newRow("board: its counts and the file's name")
        << textOf(board(gmTactics2, 11, 10, 125)) << "match.kelvaro" << int(Kind::Board) << "match" << "11 v 10" << 3;
    // The first entry's drill gives "4 v 2". Had the second entry, a board of 11 against 11, been
    // used, the text would differ.
    QTest::newRow("plan: its title, its entries' minutes, the first entry's players")
        << twoEntryPlan().Text().toUtf8() << "p.kelvaroplan" << int(Kind::Plan) << "Tuesday pressing" << "4 v 2" << 25;
}

void TestLibrary::readsEachKind()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    const QString path = lib_ + '/' + name;
    write(path, bytes);
    const Item item = ReadItem(path);
    QVERIFY2(!item.Unreadable, qPrintable(item.Why));
    QFETCH(int, kind);
    QCOMPARE(int(item.What), kind);
    // QTEST fetches the named column itself and compares it with the value, so the expected title
    // needs no variable here.
    QTEST(item.Title, "title");
    QTEST(PlayersText(item), "players");
    QTEST(item.Minutes, "minutes");
    // The path is the item's identity for the index and the window, so it has to be the absolute
    // one however the file was named.
    QCOMPARE(item.Path, QFileInfo(path).absoluteFilePath());
    QCOMPARE(item.Size, bytes.size());
}

void TestLibrary::readsOnlyTheHeadOfAHugeStory()
{
    // A day-long board: its opening is read, the rest is not (its length stays unknown).
    story::Story day = board(gmTactics2, 7, 5, 0);
    day.Open.Library.Category = story::DrillCategory::Tactics;
    day.Open.Library.Tags = {QStringLiteral("match")};
    QByteArray bytes = textOf(day);
    // The text ends with the trailer and a newline. Both are taken off so that the long middle can
    // be put in before them; left in place, the trailer would stand in the middle of the file.
    bytes.chop(qstrlen(story::kTrailer) + 1);
    const QByteArray minute = "advance 60000\n";
    // One line is 14 bytes, so it is repeated about 4.79 million times, filling just under 64 MiB.
    bytes += minute.repeated(64 * 1024 * 1024 / minute.size());
    bytes += story::kTrailer;
    bytes += '\n';
    const QString path = lib_ + "/day.kelvaro";
    write(path, bytes);
    QElapsedTimer t;
    t.start();
    const Item item = ReadItem(path);
    // The time limit is what shows that the file was not read through; the values below would come
    // out the same from a slow full read, apart from the minutes.
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    QVERIFY2(!item.Unreadable, qPrintable(item.Why));
    QCOMPARE(PlayersText(item), QStringLiteral("7 v 5"));
    // 0 stands for an unknown length here, as it does for a story with no length at all.
    QCOMPARE(item.Minutes, 0);
    QCOMPARE(item.Info, day.Open.Library); // the library's lines come before the opening's end
    const PictureSource source = PictureSourceOf(path);
    // The picture of a long board needs only its opening. These few bytes still have to parse as a
    // complete story, which the next lines check, so the head cannot simply be cut off somewhere.
    QVERIFY(source.Story.size() < 4096);
    story::Story opening;
    QString why;
    QVERIFY2(story::Parse(source.Story, opening, &why), qPrintable(why));
    QCOMPARE(opening.Open.MemCount, 7);
}

void TestLibrary::pictureSources()
{
    // A drill at its layout, a short board at its end, a plan by its first entry's moment.
    write(lib_ + "/d.kelvaro", textOf(drill("D", 2, 1, 40)));
    write(lib_ + "/b.kelvaro", textOf(board(gmTactics1, 11, 0, 40)));
    QString error;
    QVERIFY(plan::WriteFile(lib_ + "/p.kelvaroplan", twoEntryPlan(), &error));
    const PictureSource d = PictureSourceOf(lib_ + "/d.kelvaro"), b = PictureSourceOf(lib_ + "/b.kelvaro"),
                        p = PictureSourceOf(lib_ + "/p.kelvaroplan");
    QCOMPARE(d.Moment, 0);
    // A negative moment stands for the end of the story, while 0 is its very beginning; the two
    // must not be mixed up when a picture is drawn.
    QCOMPARE(b.Moment, -1);
    QCOMPARE(p.Moment, 1500);
    story::Story first;
    QVERIFY2(story::Parse(p.Story, first, &error), qPrintable(error));
    QCOMPARE(first.Open.Drill.Title, QStringLiteral("Rondo"));
    // A path with nothing behind it gives a source that is not valid, so callers have to ask
    // Valid() before they use the story.
    QVERIFY(!PictureSourceOf(lib_ + "/missing.kelvaro").Valid());
}

void TestLibrary::hostileFilesAreListedUnreadableWithoutBlocking()
{
    write(lib_ + "/good.kelvaro", textOf(drill("Good", 2, 1, 5)));
    write(lib_ + "/damaged.kelvaro", "# kelvaro story 1 (Kelvaro 1)\nnosettings\nopen 77\n# end\n");
    // Only the first 60 bytes are kept, so the file begins like a story but has no trailer.
    write(lib_ + "/cut.kelvaro", textOf(board(gmTactics2, 3, 3, 20)).left(60));
    write(lib_ + "/text.kelvaroplan", "not a plan at all\n");
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here.
    // The scan must therefore find out what kind of file it is before opening it.
    QCOMPARE(mkfifo(QFile::encodeName(lib_ + "/pipe.kelvaro").constData(), 0600), 0);
    // The two links point at each other, so neither leads to a file. The first is made while its
    // target does not exist yet, which a symbolic link allows.
    QVERIFY(QFile::link(lib_ + "/b.kelvaro", lib_ + "/a.kelvaro"));
    QVERIFY(QFile::link(lib_ + "/a.kelvaro", lib_ + "/b.kelvaro"));
    QVERIFY(QDir().mkpath(lib_ + "/sub"));
    QVERIFY(QFile::link(lib_, lib_ + "/sub/up")); // a folder's link back up: a loop if followed
    write(lib_ + "/secret.kelvaro", textOf(drill("Secret", 1, 1, 5)));
    QFile(lib_ + "/secret.kelvaro").setPermissions(QFileDevice::Permissions());
    // Root may read a file whatever its permissions say, so the check on secret.kelvaro is made
    // only for other users.
    const bool root = geteuid() == 0;
    std::atomic<bool> stop{false};
    const std::vector<Item> items = withinMs(10000, [&] { return Scan(sources(), stop); });
    // Eight files lie directly in the library: good, damaged, cut, text, pipe, a, b and secret.
    // Following sub/up would lead back to the same folder and list them again.
    QCOMPARE(int(items.size()), 8);
    for (const char* name : {"damaged.kelvaro", "cut.kelvaro", "text.kelvaroplan", "pipe.kelvaro", "a.kelvaro", "b.kelvaro"}) {
        const Item* i = byName(items, name);
        QVERIFY2(i, name);
        QVERIFY2(i->Unreadable, name);
        QVERIFY2(!i->Why.isEmpty(), name);
    }
    QVERIFY(byName(items, "damaged.kelvaro")->Why.startsWith("line 3:"));
    QVERIFY(!byName(items, "good.kelvaro")->Unreadable);
    if (!root) QVERIFY(byName(items, "secret.kelvaro")->Unreadable);
    // Cached as unreadable, they are listed so again without a read.
    const std::vector<Item> again = withinMs(10000, [&] { return Scan(sources(), stop); });
    QCOMPARE(again, items);
}

void TestLibrary::indexIsBuiltAgainEquallyWhenLostOrDamaged()
{
    // The Ü in the title makes the comparison with the index cover text beyond ASCII as well.
    write(lib_ + "/a.kelvaro", textOf(drill("Rondo Ümit", 4, 2, 90)));
    write(lib_ + "/b.kelvaro", textOf(board(gmTactics2, 11, 11, 30)));
    write(starter_ + "/s.kelvaro", textOf(drill("Starter", 2, 2, 10)));
    write(lib_ + "/bad.kelvaro", "junk");
    QString error;
    QVERIFY(plan::WriteFile(lib_ + "/p.kelvaroplan", twoEntryPlan(), &error));
    std::atomic<bool> stop{false};
    const std::vector<Item> first = Scan(sources(), stop);
    // Three readable files and bad.kelvaro from the library, and one from the starter folder. The
    // unreadable one is part of the list and so of the index.
    QCOMPARE(int(first.size()), 5);
    QVERIFY(byName(first, "s.kelvaro")->ReadOnly);
    QVERIFY(!byName(first, "a.kelvaro")->ReadOnly);
    // Scan leaves the index behind by itself. What is read back must equal the list in every item
    // and in the same order.
    QCOMPARE(ReadIndex(sources().IndexFile), first);
    const QByteArray index = readBytes(sources().IndexFile);
    // An empty array stands for a lost index, the others for damaged ones: half the text, a number
    // where a path belongs, sizes that are no numbers, and another version. Each replace works on
    // a copy, because it changes the array it is called on.
    const QByteArray damages[] = {QByteArray(), index.left(index.size() / 2), "{\"version\":2,\"items\":[{\"path\":3}]}",
                                  QByteArray(index).replace("\"size\":\"", "\"size\":\"x"),
                                  QByteArray(index).replace("\"version\":2", "\"version\":1")};
    for (const QByteArray& damaged : damages) {
        if (damaged.isEmpty()) QVERIFY(QFile::remove(sources().IndexFile));
        else write(sources().IndexFile, damaged);
        // A damaged index is dropped as a whole. Keeping the items that still read well would
        // leave a list that looks complete and is not.
        QVERIFY(ReadIndex(sources().IndexFile).empty());
        QCOMPARE(Scan(sources(), stop), first);
        // Equal down to the byte: the index may hold nothing that differs from one scan to the
        // next, such as the time of writing or an order that depends on the file system.
        QCOMPARE(readBytes(sources().IndexFile), index);
    }
}

void TestLibrary::indexIsUsedForUnchangedFilesOnly()
{
    const QString path = lib_ + "/a.kelvaro";
    write(path, textOf(drill("From the file", 2, 1, 5)));
    std::atomic<bool> stop{false};
    std::vector<Item> items = Scan(sources(), stop);
    // An index saying something else of the very same file (size and time) is believed...
    items[0].Title = QStringLiteral("From the index");
    // The items go back with a false title but with the file's true size and time. If the next
    // scan shows the false title, it came from the index and the file was not read.
    QVERIFY(WriteIndex(sources().IndexFile, items, nullptr));
    QCOMPARE(Scan(sources(), stop).at(0).Title, QStringLiteral("From the index"));
    // ...until the file changes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Only the time is moved, by an hour; the size and the contents stay. The new time alone must
    // be enough to have the file read again. The file is opened for reading and writing because
    // opening it for writing alone would empty it.
    QVERIFY(f.setFileTime(QFileInfo(path).lastModified().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    QCOMPARE(Scan(sources(), stop).at(0).Title, QStringLiteral("From the file"));
}

void TestLibrary::filesChangedOutsideShowInTheNextScan()
{
    write(lib_ + "/a.kelvaro", textOf(drill("A", 2, 1, 5)));
    write(lib_ + "/b.kelvaro", textOf(drill("B", 2, 1, 5)));
    QVERIFY(QDir().mkpath(lib_ + "/deep/er"));
    write(lib_ + "/deep/er/c.kelvaro", textOf(drill("C", 2, 1, 5)));
    std::atomic<bool> stop{false};
    // Each call is a scan of its own. The title comes from inside the file and the name from the
    // folder, so the pair shows whether a renamed file kept its contents.
    auto titles = [&] {
        QStringList t;
        for (const Item& i : Scan(sources(), stop)) t << i.Title + '@' + QFileInfo(i.Path).fileName();
        return t;
    };
    QCOMPARE(titles(), QStringList({"A@a.kelvaro", "B@b.kelvaro", "C@c.kelvaro"}));
    // A rename leaves size and time as they were, so the old index entry would still fit. Only the
    // path tells that a.kelvaro is gone and z.kelvaro is new.
    QVERIFY(QFile::rename(lib_ + "/a.kelvaro", lib_ + "/z.kelvaro"));
    QVERIFY(QFile::remove(lib_ + "/b.kelvaro"));
    QVERIFY(QFile::rename(lib_ + "/deep/er/c.kelvaro", lib_ + "/c.kelvaro"));
    write(lib_ + "/new.kelvaro", textOf(drill("New", 3, 1, 5)));
    QCOMPARE(titles(), QStringList({"C@c.kelvaro", "New@new.kelvaro", "A@z.kelvaro"}));
}

void TestLibrary::scanHandsOnTheNewestFirst()
{
    const int hoursAgo[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        const QString path = lib_ + QString("/%1.kelvaro").arg(i);
        write(path, textOf(drill(QString::number(i), 2, 1, 5)));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The files are written within moments of each other, so their times are set hours apart.
        // File 1 is one hour old, file 2 two and file 0 three, which gives the order "1", "2",
        // "0".
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hoursAgo[i]), QFileDevice::FileModificationTime));
    }
    QStringList handed;
    std::atomic<bool> stop{false};
    // The titles of all batches are joined into one list, so the test does not care how many
    // batches the scan makes, only in which order the items come.
    const std::vector<Item> all = Scan(sources(), stop, [&handed](std::vector<Item> batch) {
        for (const Item& i : batch) handed << i.Title;
    });
    QCOMPARE(handed, QStringList({"1", "2", "0"}));
    QCOMPARE(all.at(0).Title, QStringLiteral("0")); // the whole list by path
}

void TestLibrary::searchAndFilters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("found");
    // For category, age and kind, -1 means no limit, because 0 is a value of its own: category 0
    // finds the items without one. The players column uses 0 for no limit.
    const int any = -1;
    const int rondo = int(story::DrillCategory::Rondo), finishing = int(story::DrillCategory::Finishing);
    QTest::newRow("everything") << "" << any << any << 0 << any << QStringList{"Rondo 4 v 2", "École de tir", "Match", "Plan"};
    QTest::newRow("a title word, any case") << "RONDO" << any << any << 0 << any << QStringList{"Rondo 4 v 2"};
    QTest::newRow("accents ignored both ways") << "ecole" << any << any << 0 << any << QStringList{"École de tir"};
    QTest::newRow("a coaching point") << "scan before" << any << any << 0 << any << QStringList{"Rondo 4 v 2"};
    QTest::newRow("a tag with an accent typed") << "pressíng" << any << any << 0 << any << QStringList{"Rondo 4 v 2"};
    // The word stands in none of the item's own texts, so the match has to come from the name of
    // its category.
    QTest::newRow("a category's name") << "possession" << any << any << 0 << any << QStringList{"Rondo 4 v 2"};
    QTest::newRow("the notes") << "bibs" << any << any << 0 << any << QStringList{"École de tir"};
    // Each word alone finds a drill, but no single item holds both, so nothing is left.
    QTest::newRow("every word must match") << "rondo finishing" << any << any << 0 << any << QStringList{};
    QTest::newRow("words in two fields") << "tir volley" << any << any << 0 << any << QStringList{"École de tir"};
    QTest::newRow("category") << "" << finishing << any << 0 << any << QStringList{"École de tir"};
    QTest::newRow("no category") << "" << 0 << any << 0 << any << QStringList{"Match", "Plan"};
    QTest::newRow("age U12") << "" << any << 12 << 0 << any << QStringList{"Rondo 4 v 2"};
    QTest::newRow("adults") << "" << any << int(story::kAgeAdults) << 0 << any << QStringList{"École de tir"};
    QTest::newRow("category and age disagree") << "" << rondo << int(story::kAgeAdults) << 0 << any << QStringList{};
    // The players of both sides are added: 2 + 1 = 3 for the shooting drill, 4 + 2 = 6 for the
    // rondo and 11 + 11 = 22 for the match. The plan has no counts and is expected in none of the
    // three ranges tested.
    QTest::newRow("up to 4 players") << "" << any << any << int(PlayerRange::UpTo4) << any << QStringList{"École de tir"};
    QTest::newRow("5 to 8 players") << "" << any << any << int(PlayerRange::From5To8) << any << QStringList{"Rondo 4 v 2"};
    QTest::newRow("15 or more") << "" << any << any << int(PlayerRange::From15) << any << QStringList{"Match"};
    QTest::newRow("plans") << "" << any << any << 0 << int(Kind::Plan) << QStringList{"Plan"};
    QTest::newRow("drills found by word") << "de" << any << any << 0 << int(Kind::Drill) << QStringList{"École de tir"};
}

void TestLibrary::searchAndFilters()
{
    // The items are made by hand and their paths lead nowhere: the model and the filter work on
    // the items alone and need no files.
    std::vector<Item> items(4);
    items[0].Path = "/l/r.kelvaro";
    items[0].Title = "Rondo 4 v 2";
    items[0].What = Kind::Drill;
    items[0].Own = 4, items[0].Opponents = 2;
    // The order of the values is category, age group, minutes, tags, coaching points, notes.
    items[0].Info = {story::DrillCategory::Rondo, 12, 15, {"Pressing"}, {"Open body shape", "Scan before receiving"}, {}};
    items[1].Path = "/l/e.kelvaro";
    items[1].Title = "École de tir";
    items[1].What = Kind::Drill;
    items[1].Own = 2, items[1].Opponents = 1;
    items[1].Info = {story::DrillCategory::Finishing, story::kAgeAdults, 0, {}, {"Volley first time"}, "Bring bibs"};
    items[2].Path = "/l/m.kelvaro";
    items[2].Title = "Match";
    items[2].Own = 11, items[2].Opponents = 11;
    items[3].Path = "/l/p.kelvaroplan";
    items[3].Title = "Plan";
    items[3].What = Kind::Plan;
    LibraryModel model;
    model.SetItems(items);
    LibraryFilter shown;
    shown.setSourceModel(&model);
    shown.SetSortBy(SortBy::Title);
    Filter f;
    QFETCH(QString, text);
    QFETCH(int, category);
    QFETCH(int, age);
    QFETCH(int, players);
    QFETCH(int, kind);
    f.Text = text;
    f.Category = category;
    f.Age = age;
    f.Players = PlayerRange(players);
    f.What = kind;
    shown.SetFilter(f);
    QStringList got;
    for (int r = 0; r < shown.rowCount(); ++r) got << shown.index(r, 0).data().toString();
    QFETCH(QStringList, found);
    // Only the set of items is compared here; their order is the matter of sortsByDateOrTitle.
    // Both lists are sorted the same way, so an É sorts alike in both.
    std::sort(got.begin(), got.end());
    std::sort(found.begin(), found.end());
    QCOMPARE(got, found);
}

void TestLibrary::sortsByDateOrTitle()
{
    std::vector<Item> items(3);
    const char* titles[] = {"beta", "Alpha", "gamma"};
    const qint64 times[] = {2000, 1000, 3000};
    for (int i = 0; i < 3; ++i) {
        items[std::size_t(i)].Path = QStringLiteral("/l/%1.kelvaro").arg(i);
        items[std::size_t(i)].Title = titles[i];
        items[std::size_t(i)].Modified = times[i];
    }
    LibraryModel model;
    model.SetItems(items);
    LibraryFilter shown;
    shown.setSourceModel(&model);
    // Reads the rows as they stand at the moment of the call, so one lambda serves before and
    // after each change.
    auto order = [&] {
        QStringList t;
        for (int r = 0; r < shown.rowCount(); ++r) t << shown.index(r, 0).data().toString();
        return t;
    };
    // Nothing has been set yet, so this is the order the filter starts with: the newest first, by
    // the times 3000, 2000 and 1000.
    QCOMPARE(order(), QStringList({"gamma", "beta", "Alpha"}));
    shown.SetSortBy(SortBy::Title);
    QCOMPARE(order(), QStringList({"Alpha", "beta", "gamma"}));
    // A batch of a scan lands in its place.
    Item late;
    late.Path = "/l/late.kelvaro";
    late.Title = "Delta";
    model.AddItems({late});
    // "Delta" after "beta" shows that case is ignored: compared by character codes, capitals come
    // first and Delta would stand right after Alpha.
    QCOMPARE(order(), QStringList({"Alpha", "beta", "Delta", "gamma"}));
}

void TestLibrary::libraryDataIsWrittenIntoTheFile()
{
    const QString path = lib_ + "/d.kelvaro";
    const story::Story s = drill("Rondo", 4, 2, 20);
    write(path, textOf(s));
    story::LibraryInfo info{story::DrillCategory::Rondo, 12, 15, {"press", "scan"}, {"Open body shape"}, "Two balls"};
    QString error;
    QVERIFY2(WriteInfo(path, info, &error), qPrintable(error));
    const Item item = ReadItem(path);
    QVERIFY2(!item.Unreadable, qPrintable(item.Why));
    QCOMPARE(item.Info, info);
    // The minutes entered for the library win over the length of the story, whose 20 seconds would
    // give 1.
    QCOMPARE(item.Minutes, 15);
    // The rest of the drill is as it was.
    story::Story back;
    QVERIFY(story::Parse(QByteArrayView(readBytes(path)), back, &error));
    QVERIFY(back.Open.Drill == s.Open.Drill);
    QCOMPARE(back.End, s.End);
    // A file that is no board is refused and left alone.
    write(lib_ + "/junk.kelvaro", "junk");
    QVERIFY(!WriteInfo(lib_ + "/junk.kelvaro", info, &error));
    // The refusal has to come before anything is written, or the old contents would be lost.
    QCOMPARE(readBytes(lib_ + "/junk.kelvaro"), QByteArray("junk"));
}

void TestLibrary::thumbnailsAreCachedOnDisk()
{
    write(lib_ + "/a.kelvaro", textOf(drill("A", 2, 1, 5)));
    std::atomic<bool> stop{false};
    const Item item = Scan(sources(), stop).at(0);
    // Atomic, so that the count holds on whichever thread the drawer is called.
    std::atomic<int> drawn{0};
    auto drawer = [&drawn](const QString&, int width, const std::atomic<bool>&) {
        ++drawn;
        QImage image(width, Thumbnails::Size().height() * width / Thumbnails::Size().width(), QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    };
    const QString cache = dir_.filePath("thumbs");
    {
        // The braces end this object before the second one opens the same folder. Its pictures in
        // memory go with it, so only the files on disk can answer the next time.
        Thumbnails thumbs(drawer, cache);
        QSignalSpy ready(&thumbs, &Thumbnails::Ready);
        // Get never waits here: the first call gives an empty picture and sets off the work, and
        // Ready tells, with the item's path, when a second call will find it.
        QVERIFY(thumbs.Get(item).isNull());
        QVERIFY(thumbs.Get(item).isNull()); // asked for once
        QVERIFY(ready.wait(5000));
        QCOMPARE(ready.at(0).at(0).toString(), item.Path);
        QCOMPARE(thumbs.Get(item).pixelColor(3, 3), QColor(Qt::darkGreen));
        // Ready comes before the file is written. Without this wait the block could end first, and
        // the next one would have to draw the picture again.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(thumbs.CacheFile(item)).isFile(), 5000); // written once shown
    }
    QCOMPARE(drawn.load(), 1);
    {
        // A second opening reads it from the disk.
        Thumbnails thumbs(drawer, cache);
        QSignalSpy ready(&thumbs, &Thumbnails::Ready);
        QVERIFY(thumbs.Get(item).isNull());
        QVERIFY(ready.wait(5000));
        QCOMPARE(thumbs.Get(item).pixelColor(3, 3), QColor(Qt::darkGreen));
        // A changed file is drawn again.
        Item changed = item;
        // Only the item's time is changed, not the file. The time is thus part of what a stored
        // picture is known by.
        changed.Modified += 1000;
        QVERIFY(thumbs.Get(changed).isNull());
        QVERIFY(ready.wait(5000));
        QVERIFY(!thumbs.Get(changed).isNull());
        // A screen of twice the pixels gets a picture of its own, twice as fine.
        thumbs.SetPixelRatio(2);
        QVERIFY(thumbs.Get(item).isNull());
        QVERIFY(ready.wait(5000));
        QCOMPARE(thumbs.Get(item).width(), 2 * Thumbnails::Size().width());
        QCOMPARE(thumbs.Get(item).devicePixelRatio(), 2.0);
    }
    // One picture from the first block, one for the changed time and one for the finer screen. The
    // picture read from the disk adds none.
    QCOMPARE(drawn.load(), 3);
}

void TestLibrary::thumbnailsAreDrawnFromTheBoard()
{
    QVERIFY(TestFrames());
    write(lib_ + "/a.kelvaro", textOf(drill("A", 3, 2, 5)));
    write(lib_ + "/bad.kelvaro", "junk");
    std::atomic<bool> stop{false};
    const std::vector<Item> items = Scan(sources(), stop);
    Thumbnails thumbs(TestFrames(), dir_.filePath("real-thumbs"));
    QSignalSpy ready(&thumbs, &Thumbnails::Ready);
    const Item& good = *byName(items, "a.kelvaro");
    const Item& bad = *byName(items, "bad.kelvaro");
    // The unreadable item is asked for first, so a picture drawn for it by mistake would have its
    // chance to show up in the count of signals below.
    QVERIFY(thumbs.Get(bad).isNull());
    QVERIFY(thumbs.Get(good).isNull());
    QVERIFY(ready.wait(10000));
    const QImage image = thumbs.Get(good);
    QCOMPARE(image.size(), Thumbnails::Size());
    // The pitch's grass, not an empty picture.
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 3);
    // Asks only that green is the strongest channel, so the exact shade of the grass may change
    // without breaking the test.
    QVERIFY2(middle.green() > middle.red() && middle.green() > middle.blue(), qPrintable(middle.name()));
    QCOMPARE(ready.count(), 1); // the unreadable one is never drawn
}

void TestLibrary::windowListsSearchesAndEditsACopyOfAStarter()
{
    QVERIFY(TestFrames());
    write(starter_ + "/rondo.kelvaro", textOf(drill("Rondo 4 v 2", 4, 2, 10)));
    write(lib_ + "/mine.kelvaro", textOf(drill("Passing square", 4, 0, 10)));
    // A pipe among the files: listed, never opened (a read would wait for a writer forever).
    QCOMPARE(mkfifo(QFile::encodeName(lib_ + "/pipe.kelvaro").constData(), 0600), 0);
    LibraryWindow w(TestFrames(), sources(), LibraryWindow::Use::Browse, nullptr, dir_.filePath("wthumbs"));
    QSignalSpy done(&w, &LibraryWindow::ScanDone);
    // wait() runs the event loop until the next ScanDone and does not count earlier ones. Each
    // wait therefore has to come after the step that sets off the scan it is meant for.
    QVERIFY(done.wait(10000));
    QCOMPARE(w.Shown().rowCount(), 3);
    QString opened;
    w.OnOpen = [&opened](const QString& path) { opened = path; };
    // The pipe could not be read for a title, so it is found by the name of its file.
    w.Edit_Search->setText("pipe");
    QCOMPARE(w.Shown().rowCount(), 1);
    w.List_Items->setCurrentIndex(w.Shown().index(0, 0));
    {
        MessageBoxCatcher boxes;
        QVERIFY(!w.OpenSelected());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.at(0).contains("not a regular file"));
    }
    QVERIFY(opened.isEmpty());
    // Key presses add to the text that is there, so "pipe" has to go first or the search would be
    // for "piperondo".
    w.Edit_Search->clear();
    QTest::keyClicks(w.Edit_Search, "rondo");
    QCOMPARE(w.Shown().rowCount(), 1);
    QCOMPARE(w.ItemAt(0)->Title, QStringLiteral("Rondo 4 v 2"));
    QVERIFY(w.ItemAt(0)->ReadOnly);
    w.List_Items->setCurrentIndex(w.Shown().index(0, 0));
    QVERIFY(!w.DeleteSelected()); // a starter drill stays
    QVERIFY(QFileInfo(starter_ + "/rondo.kelvaro").isFile());
    // Renaming it renames a copy in the library; the starter stays as shipped.
    const QByteArray shipped = readBytes(starter_ + "/rondo.kelvaro");
    // For a drill the new name goes two ways: into the title inside the copy and into the name of
    // its file.
    QVERIFY(w.RenameSelected(QStringLiteral("My rondo")));
    QVERIFY(done.wait(10000));
    QCOMPARE(readBytes(starter_ + "/rondo.kelvaro"), shipped);
    const Item copy = ReadItem(lib_ + "/My rondo.kelvaro");
    QCOMPARE(copy.Title, QStringLiteral("My rondo"));
    QVERIFY(!copy.ReadOnly);
    QCOMPARE(w.Shown().rowCount(), 2); // both are rondos
    w.Edit_Search->setText("my rondo");
    QCOMPARE(w.Shown().rowCount(), 1);
    QCOMPARE(w.ItemAt(0)->Path, copy.Path);
}

void TestLibrary::windowRenamesDuplicatesAndDeletes()
{
    QVERIFY(TestFrames());
    write(lib_ + "/b.kelvaro", textOf(board(gmTactics2, 11, 11, 10)));
    LibraryWindow w(TestFrames(), sources(), LibraryWindow::Use::Browse, nullptr, dir_.filePath("wthumbs2"));
    QSignalSpy done(&w, &LibraryWindow::ScanDone);
    QVERIFY(done.wait(10000));
    QString opened;
    w.OnOpen = [&opened](const QString& path) { opened = path; };
    w.List_Items->setCurrentIndex(w.Shown().index(0, 0));
    QVERIFY(w.OpenSelected());
    QCOMPARE(opened, QFileInfo(lib_ + "/b.kelvaro").absoluteFilePath());
    // Opening a board sets off a scan too. Its end is awaited here so that the wait after the
    // rename is not answered by it.
    QVERIFY(done.wait(10000));
    QVERIFY(w.RenameSelected(QStringLiteral("Saturday")));
    QVERIFY(done.wait(10000));
    QVERIFY(!QFileInfo::exists(lib_ + "/b.kelvaro"));
    QVERIFY(QFileInfo(lib_ + "/Saturday.kelvaro").isFile());
    QCOMPARE(w.Model().rowCount(), 1);
    QVERIFY(w.DuplicateSelected());
    QVERIFY(done.wait(10000));
    QCOMPARE(w.Model().rowCount(), 2);
    QVERIFY(QFileInfo(lib_ + "/Saturday (copy).kelvaro").isFile());
    QCOMPARE(readBytes(lib_ + "/Saturday (copy).kelvaro"), readBytes(lib_ + "/Saturday.kelvaro"));
    // The copy is selected; deleted (to the trash, or after asking where there is none).
    QCOMPARE(QFileInfo(w.ItemAt(w.List_Items->currentIndex().row())->Path).fileName(), QStringLiteral("Saturday (copy).kelvaro"));
    QVERIFY(QDir().mkpath(dir_.filePath("xdg")));
    // Points the desktop's trash into the temporary folder, so the test fills nobody's real trash
    // and can look inside afterwards. The variable stays set for the rest of the run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("xdg")));
    MessageBoxCatcher boxes; // no trash after all: the question is answered No
    QVERIFY(w.DeleteSelected());
    // No question was asked, so the file went to the trash and was not deleted for good.
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(done.wait(10000));
    QCOMPARE(w.Model().rowCount(), 1);
    QVERIFY(!QFileInfo::exists(lib_ + "/Saturday (copy).kelvaro"));
    QVERIFY(QFileInfo(dir_.filePath("xdg/Trash/files/Saturday (copy).kelvaro")).isFile());
}

void TestLibrary::chooserPicksBoardsAndDrillsForAPlan()
{
    QVERIFY(TestFrames());
    write(lib_ + "/d.kelvaro", textOf(drill("Rondo", 4, 2, 10)));
    write(lib_ + "/b.kelvaro", textOf(board(gmTactics2, 11, 11, 10)));
    QString error;
    QVERIFY(plan::WriteFile(lib_ + "/p.kelvaroplan", twoEntryPlan(), &error));
    write(lib_ + "/junk.kelvaro", "junk");
    // The chooser as the program registers it, the coach selecting everything and pressing Add.
    PlanWindow::SetLibraryChooser([this](QWidget* parent) {
        LibraryWindow w(TestFrames(), sources(), LibraryWindow::Use::Choose, parent, dir_.filePath("cthumbs"));
        QSignalSpy done(&w, &LibraryWindow::ScanDone);
        // Each early return hands back an empty choice, which then fails the count of entries
        // below rather than leaving the test waiting in a window.
        if (!done.wait(10000)) return QStringList();
        w.List_Items->selectAll();
        if (!w.Btn_Add->isEnabled()) return QStringList();
        w.Btn_Add->click();
        return w.result() == QDialog::Accepted ? w.Chosen() : QStringList();
    });
    MainState main;
    main.Anim = TestFrames();
    ui::Scheduler clock;
    ui::LiveDriver driver(clock);
    PlanWindow w(main, clock, driver, plan::PlayedPictures(main.Anim));
    auto* add = w.findChild<QPushButton*>("Btn_AddFromLibrary");
    QVERIFY(add);
    // The click runs the chooser and adds the entries before it returns, so the plan can be looked
    // at right away.
    add->click();
    PlanWindow::SetLibraryChooser({});
    // The drill (by its title) and the board (by its file's name); neither the plan nor
    // the unreadable file.
    QCOMPARE(int(w.Current().Entries.size()), 2);
    QStringList titles;
    for (const plan::Entry& e : w.Current().Entries) titles << e.Title;
    titles.sort();
    // QStringList sorts by character code, so the capital R comes before the small b.
    QCOMPARE(titles, QStringList({"Rondo", "b"}));
    // Without a chooser the window has no such button.
    PlanWindow plain(main, clock, driver, plan::PlayedPictures(main.Anim));
    QVERIFY(!plain.findChild<QPushButton*>("Btn_AddFromLibrary"));
}

void TestLibrary::editingAStarterFilesACopyFoundByItsPoints()
{
    QVERIFY(TestFrames());
    write(starter_ + "/rondo.kelvaro", textOf(drill("Rondo 4 v 2", 4, 2, 10)));
    LibraryWindow w(TestFrames(), sources(), LibraryWindow::Use::Browse, nullptr, dir_.filePath("ethumbs"));
    QSignalSpy done(&w, &LibraryWindow::ScanDone);
    QVERIFY(done.wait(10000));
    w.List_Items->setCurrentIndex(w.Shown().index(0, 0));
    const story::LibraryInfo info{story::DrillCategory::Rondo, 12, 15, {"pressing"}, {"Split the défenders"}, "Two balls"};
    QVERIFY(w.EditSelected(&info));
    QVERIFY(done.wait(10000));
    QCOMPARE(w.Model().rowCount(), 2);
    // Found by a word of its coaching points, typed without the accent; the starter is not.
    w.Edit_Search->setText("defenders");
    QCOMPARE(w.Shown().rowCount(), 1);
    const Item& copy = *w.ItemAt(0);
    QVERIFY(!copy.ReadOnly);
    QCOMPARE(QFileInfo(copy.Path).absolutePath(), QFileInfo(lib_).absoluteFilePath());
    QCOMPARE(copy.Info, info);
    QCOMPARE(ReadItem(copy.Path).Info, info); // in the file itself
    // The edit must leave the shipped drill with no library data at all.
    QCOMPARE(ReadItem(starter_ + "/rondo.kelvaro").Info, story::LibraryInfo());
    // The copy is selected, and a second edit changes it in place.
    QCOMPARE(w.ItemAt(w.List_Items->currentIndex().row())->Path, copy.Path);
    story::LibraryInfo more = info;
    more.Notes = "Three balls";
    QVERIFY(w.EditSelected(&more));
    QVERIFY(done.wait(10000));
    QCOMPARE(w.Model().rowCount(), 2);
    QCOMPARE(ReadItem(copy.Path).Info.Notes, QStringLiteral("Three balls"));
}

void TestLibrary::infoDialogKeepsToWhatAFileCarries()
{
    story::LibraryInfo start{story::DrillCategory::SetPiece, story::kAgeAdults, 20, {"a", "b"}, {"One", "Two"}, "N"};
    LibraryInfoDialog d("Corner", start, nullptr);
    QCOMPARE(d.Info(), start);
    QStringList tags;
    for (int i = 0; i < 14; ++i) tags << QString("tag %1").arg(i);
    // Fifteen tags are typed, with blanks and empty places between them. The empty ones must not
    // count towards the limit, and the blank before the first must not become part of "tag 0".
    d.Edit_Tags->setText(" " + tags.join(" ,, ") + "," + QString(60, 'x'));
    d.Edit_Points->setPlainText("  first   point \n\n" + QString(300, 'p'));
    const story::LibraryInfo got = d.Info();
    QCOMPARE(int(got.Tags.size()), story::kMaxLibraryTags);
    QCOMPARE(got.Tags.front(), QStringLiteral("tag 0"));
    // Runs of blanks shrink to one, the blank line gives no point, and the 300 letters are cut to
    // the longest point allowed.
    QCOMPARE(got.Points, std::vector<QString>({"first point", QString(story::kMaxLibraryPointText, 'p')}));
    QCOMPARE(got.Category, story::DrillCategory::SetPiece);
    QCOMPARE(got.AgeGroup, story::kAgeAdults);
    // What it gives, a file takes back.
    const QString path = lib_ + "/c.kelvaro";
    write(path, textOf(drill("Corner", 2, 2, 5)));
    QString error;
    // The dialog's limits and the file's have to agree: a tag or point that the file refused or
    // shortened would show up as a difference in the next line.
    QVERIFY2(WriteInfo(path, got, &error), qPrintable(error));
    QCOMPARE(ReadItem(path).Info, got);
}

void TestLibrary::defaultSourcesHoldTheRecentBoardsAndPlans()
{
    const QString folder = dir_.filePath("recent-" + QString::number(QDateTime::currentMSecsSinceEpoch()));
    story::RecentBoards recent(folder);
    recent.Keep(board(gmTactics2, 11, 11, 5), 5000, gmTactics2);
    // What was kept is written out before the sources are asked for, so the board has its file by
    // then.
    recent.Flush();
    const QString planPath = lib_ + "/noted.kelvaroplan";
    QString error;
    QVERIFY(plan::WriteFile(planPath, twoEntryPlan(), &error));
    RecentList(recent).NotePlan(planPath);
    const Sources s = DefaultSources(recent);
    QCOMPARE(s.Files.size(), 2);
    QVERIFY(s.Files.contains(QFileInfo(planPath).absoluteFilePath()));
    // value(0) gives an empty string when there is no recent board, so the test fails on the
    // comparison instead of reading past the end of the list.
    QVERIFY(s.Files.contains(recent.Files().value(0)));
    QCOMPARE(s.Folders.value(0), places::LibraryDir());
    QCOMPARE(s.Starter, places::StarterDir());
    QCOMPARE(s.IndexFile, IndexFileIn(places::LibraryDir()));
}

// The windows and thumbnails tested here need a full application object with widgets, which this
// macro sets up.
QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
