// Closed boards are kept: the menu's boards and a plan's new boards write their stories
// to the recent boards when they close (and carrying on live keeps the whole story
// first), the newest fifty stay, a folder that cannot be written is said once, and a
// board untouched or a saved board that was only watched is not kept.
#include "BoardFixture.h"
#include "WindowFixture.h"
#include "app/Unit_Main.h"
#include "plan/PlanWindow.h"
#include "driver/BoardDump.h"
#include "window/BoardWindow.h"
#include "replay/Playback.h"
#include "story/RecentBoards.h"
#include "story/StoryFile.h"
#include "replay/StoryPlayer.h"
#include "ui/LiveDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <sys/mount.h>
#include <unistd.h>

using namespace kel;

namespace {

// The menu as the program makes it, its recent boards in a folder of the test's.
struct Menu {
    TFrm_Anim frames; // the menu's own store: the state already has the tests'
    MainState state;
    RecordingReporter reporter;
    ui::Scheduler clock;
    ui::LiveDriver driver{clock};
    std::unique_ptr<TFrm_Main> menu;

    explicit Menu(const QString& recent)
    {
        PrepareMain(state, reporter, 12);
        state.MySystemFlg = 1;
        state.EneSystemFlg = 7;
        menu = std::make_unique<TFrm_Main>(state, clock, driver, frames);
        menu->Recent().SetFolder(recent);
        menu->show();
    }
    // Opens a board of `mode` from the menu and runs `use` on it once it shows; `use`
    // closes it (or the test fails on the wait).
    void openBoard(int mode, const std::function<void(BoardWindow&)>& use)
    {
        onBoard(use);
        menu->OpenBoard(mode);
    }
    void openStory(const QString& path, const std::function<void(BoardWindow&)>& use)
    {
        onBoard(use);
        menu->OpenStory(path);
    }
    static void onBoard(const std::function<void(BoardWindow&)>& use)
    {
        WhenModal<BoardWindow>([use](BoardWindow* board) {
            QVERIFY(QTest::qWaitForWindowExposed(board));
            use(*board);
        });
    }
};

// A short saved board with one click in it.
const QByteArray kClickedBoard = "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen 5\nadvance 200\n"
                                 "down right 400 300\nup right 400 300\nadvance 400\n# end\n";

QString readAll(const QString& path)
{
    QString text, error;
    story::ReadFile(path, text, &error);
    return text;
}

// The board's state at the end of a saved board, as its own player gives it.
QString playedDump(const QString& text)
{
    StoryPlayer player(TestFrames());
    QString error;
    if (!player.Load(text, &error)) return QStringLiteral("not a saved board: ") + error;
    player.AdvanceTo(player.Duration());
    return QString::fromUtf8(DumpJson(player.Board(), player.Time()));
}

// A coach's few seconds on a tactics board: select, run, kick, a key held.
void coach(BoardWindow& w)
{
    TFrm_Kelvaro& b = w.Board();
    const TPlayer& p = *b.Player[4];
    QTest::mouseClick(&w, Qt::LeftButton, {}, OnBoard(w, QPoint(p.Left + p.Width / 2, p.Top + p.Height / 2)));
    QTest::qWait(60);
    QTest::mouseClick(&w, Qt::RightButton, {}, OnBoard(w, QPoint(480, 260)));
    QTest::qWait(250);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::keyPress(&w, Qt::Key_Left);
    QTest::qWait(120);
    QTest::keyRelease(&w, Qt::Key_Left);
    QTest::qWait(200);
}

// Kept boards made directly: `n` boards closed a minute apart from `first`.
void keepBoards(story::RecentBoards& keeper, int n, const QDateTime& first)
{
    for (int i = 0; i < n; ++i) {
        story::Story s;
        s.Open.Mode = gmDribbleShoot;
        s.Add({100 + i, 13, 0, story::Kind::KeyDown, 0});
        keeper.Keep(s, 1000 + i, gmDribbleShoot, first.addSecs(60 * i));
    }
    keeper.Flush();
}

} // namespace

class TestRecent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestFrames()) QSKIP("the pictures are missing");
    }

    // The closed board's story is in the folder, and playing it gives the board as it
    // was when it closed; closing costs no more than a blink.
    void closingKeepsTheStory()
    {
        QTemporaryDir dir;
        Menu m(dir.filePath("recent"));
        QString live;
        qint64 closing = -1;
        m.openBoard(gmTactics2, [&](BoardWindow& w) {
            coach(w);
            // The clock held, so that the board closes at the moment of the dump.
            m.driver.Sync();
            m.driver.Pause();
            live = QString::fromUtf8(DumpJson(w.Board(), w.Board().StoryTime()));
            QElapsedTimer t;
            t.start();
            w.close();
            closing = t.elapsed();
            m.driver.Resume();
        });
        QVERIFY(!live.isEmpty());
        m.menu->Recent().Flush();
        const QStringList files = m.menu->Recent().Files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(QFileInfo(files[0]).fileName().endsWith("_Kelvaro2.kelvaro"), qPrintable(files[0]));
        const QString text = readAll(files[0]);
        QVERIFY2(text.contains("\ndown right 480 260\n"), qPrintable(text));
        QCOMPARE(playedDump(text), live);
        qInfo("closing the board took %lld ms", closing);
        QVERIFY(closing < 100);
    }

    // F9 replays a live board from its start; closed during the replay, the board keeps
    // the whole story it replays, not the part replayed so far.
    void closedDuringItsReplayKeepsItAll()
    {
        QTemporaryDir dir;
        Menu m(dir.filePath("recent"));
        QString before;
        m.openBoard(gmThreeOnOne, [&](BoardWindow& w) {
            QTest::mouseClick(&w, Qt::RightButton, {}, OnBoard(w, QPoint(400, 300)));
            QTest::qWait(400);
            m.driver.Sync();
            before = w.Board().StoryText();
            QTest::keyClick(&w, Qt::Key_F9);
            QVERIFY(w.Playing());
            w.close();
        });
        m.menu->Recent().Flush();
        const QStringList files = m.menu->Recent().Files();
        QCOMPARE(files.size(), 1);
        const QString kept = readAll(files[0]);
        QVERIFY2(kept.contains("\ndown right "), qPrintable(kept));
        // The same inputs at the same times; the real clock may run a millisecond on
        // between reading the story and F9, so the time after the last input may differ.
        const auto inputs = [](QString story) { return story.remove(QRegularExpression("advance \\d+\n# end\n?$")); };
        QCOMPARE(inputs(kept), inputs(before));
    }

    // F9 on a replay carries on live from that moment: the whole story it replays goes to
    // the recent boards there and then (its file plays to the end the board had), and the
    // mark says so for a moment. What is done after carrying on is kept when it closes.
    void carryingOnKeepsTheWholeStory_data()
    {
        QTest::addColumn<bool>("after"); // a click after carrying on
        QTest::addColumn<bool>("paused"); // F8 before carrying on
        QTest::newRow("carried on, closed untouched") << false << false;
        QTest::newRow("paused, carried on, a click, closed") << true << true;
    }

    void carryingOnKeepsTheWholeStory()
    {
        QFETCH(bool, after);
        QFETCH(bool, paused);
        QTemporaryDir dir;
        Menu m(dir.filePath("recent"));
        QString whole;
        std::int64_t end = -1;
        bool said = false, saysLater = true;
        QStringList keptAtOnce;
        m.openBoard(gmThreeOnThree, [&](BoardWindow& w) {
            // A run and a kick; then the clock held so that the story ends where it is read.
            QTest::mouseClick(&w, Qt::RightButton, {}, OnBoard(w, QPoint(400, 300)));
            QTest::qWait(300);
            QTest::keyClick(&w, Qt::Key_Space);
            QTest::qWait(700);
            QTest::keyClick(&w, Qt::Key_F8);
            m.driver.Sync();
            whole = w.Board().StoryText();
            end = w.Board().StoryTime();
            // Carried on before the kick.
            std::int64_t kick = -1;
            for (const story::Event& e : w.Board().Story.Events())
                if (e.kind == story::Kind::KeyDown && e.a == 32) kick = e.t;
            QVERIFY(kick > 200);
            QTest::keyClick(&w, Qt::Key_F9);
            QVERIFY(w.Playing());
            QVERIFY(w.SeekTo(kick - 100));
            if (paused) QTest::keyClick(&w, Qt::Key_F8);
            QTest::keyClick(&w, Qt::Key_F9);
            QVERIFY(!w.Playing());
            said = w.SaysKept();
            m.menu->Recent().Flush();
            keptAtOnce = m.menu->Recent().Files();
            if (after) QTest::mouseClick(&w, Qt::LeftButton, {}, OnBoard(w, QPoint(300, 200)));
            QTRY_VERIFY_WITH_TIMEOUT(!w.SaysKept(), 4000);
            saysLater = w.SaysKept();
            w.close();
        });
        QVERIFY(said);
        QVERIFY(!saysLater);
        QCOMPARE(keptAtOnce.size(), 1);
        const QString kept = readAll(keptAtOnce[0]);
        story::Story back;
        QString error;
        QVERIFY2(story::Parse(kept, back, &error), qPrintable(error));
        QCOMPARE(back.End, end);
        QVERIFY2(kept.contains("\ndown right 400 300\n") && kept.contains("\nkey 32\n"), qPrintable(kept));
        QCOMPARE(playedDump(kept), playedDump(whole));
        m.menu->Recent().Flush();
        const QStringList files = m.menu->Recent().Files();
        // Untouched after carrying on, the board adds nothing to what was kept.
        QCOMPARE(files.size(), after ? 2 : 1);
        QCOMPARE(files.first(), keptAtOnce[0]);
        if (after) {
            const QString later = readAll(files.last());
            QVERIFY2(later.contains("\ndown left 300 200\n"), qPrintable(later));
            QVERIFY(!later.contains("\nkey 32\n")); // cut where it carried on
        }
    }

    // A board made with the plan window's "New board" is kept when it closes, like every
    // closed board: answering "Discard" for the plan does not lose it.
    void aPlansNewBoardIsKeptAfterDiscard()
    {
        QTemporaryDir dir;
        Menu m(dir.filePath("recent"));
        QString asked;
        int entries = -1;
        WhenModal<PlanWindow>([&](PlanWindow* plan) {
            Menu::onBoard([](BoardWindow& w) {
                QTest::mouseClick(&w, Qt::RightButton, {}, OnBoard(w, QPoint(420, 310)));
                QTest::qWait(200);
                w.close();
            });
            plan->NewBoard(gmThreeOnOne);
            entries = int(plan->Current().Entries.size());
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                static_cast<QPushButton*>(box->button(QMessageBox::Discard))->click();
            });
            plan->reject();
        });
        QTest::keyClick(m.menu.get(), Qt::Key_F5);
        QCOMPARE(entries, 1);
        QVERIFY2(asked.contains("not saved"), qPrintable(asked));
        m.menu->Recent().Flush();
        const QStringList files = m.menu->Recent().Files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(QFileInfo(files[0]).fileName().endsWith("_3-1.kelvaro"), qPrintable(files[0]));
        QVERIFY(readAll(files[0]).contains("\ndown right 420 310\n"));
    }

    // A board closed with no input of the coach's is the one any button opens: nothing
    // to keep. The window's own keys are no input; one click is.
    void aBoardClosedUntouchedIsNotKept_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("kept");
        QTest::newRow("opened and closed") << "" << 0;
        QTest::newRow("paused and help shown (the window's keys)") << "F8 F1" << 0;
        QTest::newRow("replayed untouched, then carried on") << "F9 F9" << 0;
        QTest::newRow("one click") << "click" << 1;
    }

    void aBoardClosedUntouchedIsNotKept()
    {
        QFETCH(QString, how);
        QFETCH(int, kept);
        QTemporaryDir dir;
        Menu m(dir.filePath("recent"));
        m.openBoard(gmTactics2, [&](BoardWindow& w) {
            QTest::qWait(200);
            for (const QString& step : how.split(' ', Qt::SkipEmptyParts)) {
                if (step == "click") QTest::mouseClick(&w, Qt::LeftButton, {}, OnBoard(w, QPoint(300, 300)));
                else QTest::keyClick(&w, step == "F8" ? Qt::Key_F8 : step == "F1" ? Qt::Key_F1 : Qt::Key_F9);
                QTest::qWait(100);
            }
            QVERIFY(!w.SaysKept());
            w.close();
        });
        m.menu->Recent().Flush();
        QCOMPARE(m.menu->Recent().Files().size(), kept);
    }

    // F3's dialog in the recent folder lists the newest board first, every name whole
    // (the dialog wide enough for all its columns), and no hidden folder.
    void f3ListsTheNewestFirstWithNamesWhole()
    {
        QTemporaryDir dir;
        const QString recent = dir.filePath("recent");
        QVERIFY(QDir().mkpath(recent + "/.hidden"));
        const QDateTime now = QDateTime::currentDateTime().addSecs(-3600);
        QStringList newestFirst;
        const int modes[] = {gmDribbleShoot, gmTactics2, gmThreeOnOne, gmFiveOnTwo};
        for (int i = 0; i < 4; ++i) {
            const QDateTime closed = now.addSecs(60 * i);
            const QString path = recent + "/" + story::RecentBoards::FileName(closed, modes[i], i % 2 ? 2 : 0);
            QVERIFY(story::WriteFile(path, "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen 5\n# end\n", nullptr));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(closed, QFileDevice::FileModificationTime));
            newestFirst.prepend(QFileInfo(path).fileName());
        }
        Menu m(recent);
        QStringList listed;
        int nameColumn = 0, widestName = 0, columns = 0, room = 0;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            // Closed whatever a check finds, so the test never hangs.
            struct Closer {
                QFileDialog* d;
                ~Closer() { d->reject(); }
            } closer{dialog};
            auto* tree = dialog->findChild<QTreeView*>("treeView");
            QVERIFY(tree);
            auto* model = qobject_cast<QFileSystemModel*>(tree->model());
            QVERIFY(model);
            // Listed (and sorted) in the background: wait until every board is there.
            auto names = [&] {
                QStringList all;
                for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r)
                    all << model->index(r, 0, tree->rootIndex()).data().toString();
                return all;
            };
            QTRY_VERIFY_WITH_TIMEOUT(names() == newestFirst, 5000);
            listed = names();
            const QFontMetrics metrics(tree->font());
            for (const QString& name : listed)
                widestName = std::max(widestName, metrics.horizontalAdvance(name) + tree->iconSize().width());
            nameColumn = tree->header()->sectionSize(0);
            columns = tree->header()->length();
            room = tree->viewport()->width();
        });
        QTest::keyClick(m.menu.get(), Qt::Key_F3);
        QCOMPARE(listed, newestFirst);
        QVERIFY2(nameColumn > widestName, qPrintable(QStringLiteral("%1 %2").arg(nameColumn).arg(widestName)));
        QVERIFY2(columns <= room, qPrintable(QStringLiteral("%1 %2").arg(columns).arg(room)));
    }

    // A file a second start hands over opens as F3 opens it, but never over a modal
    // window: it waits until that has closed.
    void handedFileWaitsForTheModalWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("drill");
        QVERIFY(story::WriteFile(path, kClickedBoard, nullptr));
        Menu m(dir.filePath("recent"));
        QVERIFY(QTest::qWaitForWindowExposed(m.menu.get()));
        QTest::qWait(50);
        QMessageBox box(QMessageBox::Information, "t", "a modal window", QMessageBox::Ok, m.menu.get());
        bool boardOverTheBox = false, played = false;
        QTimer::singleShot(0, [&] {
            m.menu->OpenHandedFile(path);
            QTimer::singleShot(800, [&] { box.accept(); });
        });
        Menu::onBoard([&](BoardWindow& w) {
            boardOverTheBox = box.isVisible();
            played = w.Playing();
            w.close();
        });
        box.exec();
        QVERIFY(!boardOverTheBox);
        QTRY_VERIFY_WITH_TIMEOUT(played, 5000);
    }

    // F3 opens its dialog in the recent boards (in its sidebar too): the board closed
    // a moment ago opens and plays.
    void f3ReopensAKeptBoard()
    {
        QTemporaryDir dir;
        const QString recent = dir.filePath("recent");
        Menu m(recent);
        m.openBoard(gmThreeOnOne, [](BoardWindow& w) {
            QTest::mouseClick(&w, Qt::RightButton, {}, OnBoard(w, QPoint(400, 300)));
            QTest::qWait(100);
            w.close();
        });
        m.menu->Recent().Flush();
        const QStringList kept = m.menu->Recent().Files();
        QCOMPARE(kept.size(), 1);
        QString start;
        QList<QUrl> sidebar;
        AnswerFileDialog(kept[0], [&](QFileDialog* dialog) {
            start = dialog->directory().absolutePath();
            sidebar = dialog->sidebarUrls();
        });
        bool played = false;
        Menu::onBoard([&played](BoardWindow& w) {
            played = w.Playing() && w.Board().GameMode() == gmThreeOnOne;
            w.close();
        });
        QTest::keyClick(m.menu.get(), Qt::Key_F3);
        QCOMPARE(start, QDir(recent).absolutePath());
        QVERIFY(sidebar.contains(QUrl::fromLocalFile(QDir(recent).absolutePath())));
        // Not left in the sidebar every Qt program's file dialog reads.
        const QSettings shared(QSettings::UserScope, QStringLiteral("QtProject"));
        QVERIFY(!shared.value("FileDialog/shortcuts").toStringList().join(' ').contains(QDir(recent).absolutePath()));
        QVERIFY(played);
        m.menu->Recent().Flush();
        QCOMPARE(m.menu->Recent().Files(), kept);
    }

    // The folder chosen in one board's dialog is where the next one's starts, a board
    // opened from a file (on a state of its own) and the menu's F3 included: the run
    // keeps one memory, and a second menu starts without it.
    void dialogsShareTheRunsLastFolder()
    {
        QTemporaryDir dir;
        const QString chosen = QDir(dir.filePath("chosen")).absolutePath();
        QVERIFY(QDir().mkpath(chosen));
        const QString saved = chosen + "/first.kelvaro";
        auto saveWithF2 = [](QWidget* w, const QString& path, QString* start) {
            AnswerFileDialog(path, [start](QFileDialog* dialog) { *start = dialog->directory().absolutePath(); });
            QTest::keyPress(w, Qt::Key_F2);
            QTest::keyRelease(w, Qt::Key_F2);
        };
        QString firstStart, secondStart, menuStart;
        Menu m(dir.filePath("recent"));
        m.openBoard(gmThreeOnOne, [&](BoardWindow& w) {
            saveWithF2(&w, saved, &firstStart);
            w.close();
        });
        QVERIFY(QFile::exists(saved));
        QVERIFY(firstStart != chosen);
        m.openStory(saved, [&](BoardWindow& w) {
            saveWithF2(&w, dir.filePath("second.kelvaro"), &secondStart);
            w.close();
        });
        QCOMPARE(secondStart, chosen);
        // Saved in the test's folder: that is the folder F3 starts in now.
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            menuStart = dialog->directory().absolutePath();
            dialog->reject();
        });
        QTest::keyClick(m.menu.get(), Qt::Key_F3);
        QCOMPARE(menuStart, QDir(dir.path()).absolutePath());
        m.menu->Recent().Flush();
        Menu other(dir.filePath("recent2"));
        QVERIFY(!other.state.LastFolder() || other.state.LastFolder()->isEmpty());
    }

    // An hour's story: closing copies it, the writing happens behind; the file is whole.
    void longStoryClosesAtOnce()
    {
        QTemporaryDir dir;
        Menu m(dir.filePath("recent"));
        const int inputs = 360000; // a hundred inputs a second
        qint64 closing = -1;
        m.openBoard(gmTactics1, [&](BoardWindow& w) {
            story::Story& s = w.Board().Story;
            for (int i = 0; i < inputs; ++i)
                s.Add({i * 10, 300 + i % 50, 300, i % 2 ? story::Kind::MouseMove : story::Kind::Wheel, 0});
            QElapsedTimer t;
            t.start();
            w.close();
            closing = t.elapsed();
        });
        qInfo("closing a board of %d inputs took %lld ms", inputs, closing);
        QVERIFY(closing < 100);
        m.menu->Recent().Flush();
        const QStringList files = m.menu->Recent().Files();
        QCOMPARE(files.size(), 1);
        story::Story back;
        QString error;
        QVERIFY2(story::Parse(readAll(files[0]), back, &error), qPrintable(error));
        QCOMPARE(int(back.Events().size()), inputs);
    }

    // Fifty are kept: the 51st takes the oldest away, never a file of the coach's own;
    // boards closed at the same moment get names of their own, in order.
    void theOldestGoes()
    {
        QTemporaryDir dir;
        story::RecentBoards keeper(dir.path());
        const QString own = dir.filePath("my drill.kelvaro");
        QVERIFY(story::WriteFile(own, "mine", nullptr));
        const QDateTime first(QDate(2026, 3, 1), QTime(9, 0));
        keepBoards(keeper, 50, first);
        QStringList files = keeper.Files();
        QCOMPARE(files.size(), 50);
        const QString oldest = files.first();
        QCOMPARE(QFileInfo(oldest).fileName(), QString("2026-03-01_09-00-00-000_DribbleShoot.kelvaro"));
        keepBoards(keeper, 1, first.addSecs(3600));
        files = keeper.Files();
        QCOMPARE(files.size(), 50);
        QVERIFY(!files.contains(oldest));
        QCOMPARE(QFileInfo(files.last()).fileName(), QString("2026-03-01_10-00-00-000_DribbleShoot.kelvaro"));
        QVERIFY(QFile::exists(own));
        // The same moment twice: two files, neither written over.
        keepBoards(keeper, 1, first.addSecs(7200));
        keepBoards(keeper, 1, first.addSecs(7200));
        files = keeper.Files();
        QCOMPARE(QFileInfo(files.at(48)).fileName(), QString("2026-03-01_11-00-00-000_DribbleShoot.kelvaro"));
        QCOMPARE(QFileInfo(files.at(49)).fileName(), QString("2026-03-01_11-00-00-000_DribbleShoot_002.kelvaro"));
        QVERIFY(readAll(files.at(48)).contains("key 13"));
        QVERIFY(readAll(files.at(49)).contains("key 13"));
        // Names read in time order: the sorted names are the closing order.
        QStringList sorted = files;
        sorted.sort();
        QCOMPARE(sorted, files);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(".closing").size(), 0);
    }

    // A folder that cannot be written: every board still closes, and the coach hears of
    // it once in the run.
    void unwritableFolderIsSaidOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("a file where the folder would be") << "file";
    }

    void unwritableFolderIsSaidOnce()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString recent = dir.filePath("recent");
        // Root writes into any folder: it gets a read-only file system instead.
        struct Unmount {
            QByteArray path;
            ~Unmount()
            {
                if (!path.isEmpty()) ::umount2(path.constData(), MNT_DETACH);
            }
        } unmount;
        if (kind == "read-only") {
            QVERIFY(QDir().mkpath(recent));
            if (::geteuid() == 0) {
                const QByteArray path = QFile::encodeName(recent);
                if (::mount("none", path.constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
                    QSKIP("no read-only file system can be made here");
                unmount.path = path;
            } else {
                QFile::setPermissions(recent, QFile::ReadOwner | QFile::ExeOwner);
            }
        } else {
            QVERIFY(story::WriteFile(dir.filePath("data"), "x", nullptr));
            recent = dir.filePath("data/recent");
        }
        Menu m(recent);
        QStringList messages;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&messages] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    messages << box->text();
                    box->close();
                }
        });
        watch.start(20);
        int closed = 0;
        for (int i = 0; i < 3; ++i) {
            m.openBoard(gmDribbleShoot, [&](BoardWindow& w) {
                QTest::keyClick(&w, Qt::Key_Space);
                w.close();
            });
            ++closed; // OpenBoard returned: the board closed
            m.menu->Recent().Flush();
            QTest::qWait(150);
        }
        QCOMPARE(closed, 3);
        QCOMPARE(messages.size(), 1);
        qInfo("%s", qPrintable(messages[0]));
        QVERIFY2(messages[0].contains("Closed boards cannot be kept in") && messages[0].contains(recent),
                 qPrintable(messages[0]));
        QFile::setPermissions(recent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A saved board opened to be watched is not kept again; one the coach went on with is.
    void watchedBoardsAreNotKeptAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("kept");
        QTest::newRow("closed while playing") << "close" << 0;
        QTest::newRow("F4 to the end, then closed") << "F4" << 0;
        QTest::newRow("played to its end, then closed") << "end" << 0;
        QTest::newRow("a key while playing (it only watches)") << "key" << 0;
        QTest::newRow("F9 to carry on, then a key") << "F9 key" << 1;
        QTest::newRow("F9 at the end, then a click") << "end F9 click" << 1;
    }

    void watchedBoardsAreNotKeptAgain()
    {
        QFETCH(QString, how);
        QFETCH(int, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath("watch.kelvaro");
        QVERIFY(story::WriteFile(path, kClickedBoard, nullptr));
        Menu m(dir.filePath("recent"));
        m.openStory(path, [&](BoardWindow& w) {
            // The board closes whatever a check below finds, so the test never hangs.
            struct Closer {
                BoardWindow& w;
                ~Closer() { w.close(); }
            } closer{w};
            QVERIFY(w.Playing());
            const QStringList steps = how.split(' ');
            if (steps.contains("F4")) QTest::keyClick(&w, Qt::Key_F4);
            // At its end a playing board holds still and is still playing.
            if (steps.contains("end")) QTRY_VERIFY(w.Player() && w.Player()->AtEnd());
            if (steps.contains("F9")) {
                QTest::keyClick(&w, Qt::Key_F9);
                QVERIFY(!w.Playing());
            }
            if (steps.contains("key")) QTest::keyClick(&w, Qt::Key_Space);
            if (steps.contains("click")) QTest::mouseClick(&w, Qt::LeftButton, {}, OnBoard(w, QPoint(300, 300)));
        });
        m.menu->Recent().Flush();
        QCOMPARE(m.menu->Recent().Files().size(), kept);
    }
};

QTEST_MAIN(TestRecent)
#include "tst_recent.moc"
