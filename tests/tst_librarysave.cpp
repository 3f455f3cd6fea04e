// "Save to library": the file name made from a title stays in the library folder and
// never overwrites a drill there; the file carries the title and what it is filed under;
// the dialog gives what the coach chose.
#include "WindowFixture.h"
#include "base/MainState.h"
#include "designer/DesignerPanel.h"
#include "designer/LibraryFields.h"
#include "base/Places.h"
#include "window/BoardToolbar.h"
#include "story/Story.h"
#include "story/StoryFile.h"
#include "window/LibrarySave.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace kel;

class TestLibrarySave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileNameComesFromTheTitle_data();
    void fileNameComesFromTheTitle();
    void takenNamesAreNumbered();
    void f2ProposesADrillsTitle();
    void savedDrillCarriesItsTitleAndFiling();
    void folderThatCannotBeMadeIsSaid();
    void dialogGivesWhatWasChosen();
    void designerFilesTheDrill();
    void toolbarSavesIntoTheLibrary();
};

// A run of separators, dots, spaces or control characters becomes one hyphen, and none is left at
// either end: ../../etc/passwd gives etc-passwd. With nothing left, the name is drill. This is
// what keeps a title from naming another folder.
void TestLibrarySave::fileNameComesFromTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("words") << "Rondo 4 v 2" << "Rondo-4-v-2.kelvaro";
    QTest::newRow("a path up") << "../../etc/passwd" << "etc-passwd.kelvaro";
    QTest::newRow("an absolute path") << "/tmp/x" << "tmp-x.kelvaro";
    QTest::newRow("backslashes and colons") << "C:\\drills\\a" << "C-drills-a.kelvaro";
    QTest::newRow("nothing") << "" << "drill.kelvaro";
    QTest::newRow("dots only") << " ... " << "drill.kelvaro";
    QTest::newRow("control characters") << "two\nlines\tand\x01 more" << "two-lines-and-more.kelvaro";
    QTest::newRow("other scripts") << "佐藤の ロンド" << "佐藤の-ロンド.kelvaro";
    // The cut at 60 characters is made before the extension is added, so a long title still gets
    // .kelvaro.
    QTest::newRow("long") << QString(100, 'a') << QString(60, 'a') + ".kelvaro";
    QTest::newRow("its own extension") << "drill.kelvaro" << "drill-kelvaro.kelvaro";
}

void TestLibrarySave::fileNameComesFromTheTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = LibraryFileName(dir.path(), title);
    // The folder is compared as well as the name: a title that climbed out of it could still end
    // in the expected file name.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    QCOMPARE(QFileInfo(path).fileName(), name);
}

void TestLibrarySave::takenNamesAreNumbered()
{
    QTemporaryDir dir;
    QFile taken(dir.filePath("Rondo.kelvaro"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    // A link that leads nowhere is a name taken too.
    QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("Rondo-2.kelvaro")));
    // A dangling link does not exist to QFile::exists, so a check by that alone would offer
    // Rondo-2. Numbering starts at 2 and takes the first free name, here 3.
    QCOMPARE(QFileInfo(LibraryFileName(dir.path(), "Rondo")).fileName(), QString("Rondo-3.kelvaro"));
}

void TestLibrarySave::f2ProposesADrillsTitle()
{
    QTemporaryDir dir;
    QCOMPARE(ProposedStoryName(dir.path(), "Rondo 4 v 2: split"), QString("Rondo-4-v-2-split.kelvaro"));
    QFile taken(dir.filePath("Rondo.kelvaro"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QCOMPARE(ProposedStoryName(dir.path(), "Rondo"), QString("Rondo-2.kelvaro"));
    // An untitled drill or another board: the time, as always.
    for (const QString& untitled : {QString(), QString("   ")}) {
        const QString name = ProposedStoryName(dir.path(), untitled);
        // The name depends on the clock, so just its form is checked: twelve digits and the
        // extension. A title of spaces counts as none.
        QVERIFY2(QRegularExpression("^\\d{12}\\.kelvaro$").match(name).hasMatch(), qPrintable(name));
    }
}

void TestLibrarySave::savedDrillCarriesItsTitleAndFiling()
{
    QTemporaryDir dir;
    // Neither data nor library is there yet, so saving has to make both levels.
    const QString library = dir.filePath("data/library");
    story::Story s;
    s.Open.Mode = gmDrill;
    s.Open.Version = "1.2";
    s.Open.Drill.Title = "Old title";
    story::LibraryInfo lib;
    lib.Category = story::DrillCategory::Rondo;
    lib.AgeGroup = 12;
    lib.Minutes = 15;
    lib.Points = {"Open your body"};
    QString error;
    // The title and filing passed in go into the file in place of what the story holds, so "Old
    // title" must not come back. The 500 becomes the End of the saved story.
    const QString first = SaveToLibraryDir(library, "Rondo for the U12s", lib, s, 500, &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    QCOMPARE(QFileInfo(first).fileName(), QString("Rondo-for-the-U12s.kelvaro"));
    QString text;
    QVERIFY(story::ReadFile(first, text, &error));
    story::Story back;
    QVERIFY2(story::Parse(text, back, &error), qPrintable(error));
    QCOMPARE(back.Open.Drill.Title, QString("Rondo for the U12s"));
    QCOMPARE(back.Open.Library, lib);
    QCOMPARE(back.End, std::int64_t(500));
    // The same title again is a second file, the first untouched.
    const QString second = SaveToLibraryDir(library, "Rondo for the U12s", {}, s, 0, &error);
    QCOMPARE(QFileInfo(second).fileName(), QString("Rondo-for-the-U12s-2.kelvaro"));
    QString firstAgain;
    QVERIFY(story::ReadFile(first, firstAgain, &error));
    QCOMPARE(firstAgain, text);
}

void TestLibrarySave::folderThatCannotBeMadeIsSaid()
{
    QTemporaryDir dir;
    QFile inTheWay(dir.filePath("library"));
    // A plain file of that name keeps the folder from being made. The result is then an empty path
    // with the reason in error, so a caller has to test the path before using it.
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    QString error;
    QVERIFY(SaveToLibraryDir(dir.filePath("library"), "x", {}, story::Story(), 0, &error).isEmpty());
    QVERIFY2(error.contains("library"), qPrintable(error));
}

void TestLibrarySave::dialogGivesWhatWasChosen()
{
    story::LibraryInfo lib;
    lib.Category = story::DrillCategory::Passing;
    lib.AgeGroup = story::kAgeAdults;
    lib.Tags = {"kept"};
    LibrarySaveDialog d(nullptr, "Passing square", lib);
    auto* title = d.findChild<QLineEdit*>("libraryTitle");
    auto* category = d.findChild<QComboBox*>("libraryCategory");
    auto* age = d.findChild<QComboBox*>("libraryAge");
    auto* minutes = d.findChild<QSpinBox*>("libraryMinutes");
    QVERIFY(title && category && age && minutes);
    // It opens at what the board is filed under.
    QCOMPARE(d.Info({}), (story::LibraryInfo{story::DrillCategory::Passing, story::kAgeAdults, 0, {}, {}, {}}));
    category->setCurrentIndex(category->findText("Set piece"));
    age->setCurrentIndex(age->findText("U9"));
    minutes->setValue(20);
    // Info starts from its argument and sets what the dialog edits. The tags come from lib here,
    // while Info({}) above gave none although the dialog was opened with one.
    const story::LibraryInfo chosen = d.Info(lib);
    QCOMPARE(chosen.Category, story::DrillCategory::SetPiece);
    QCOMPARE(chosen.AgeGroup, 9);
    QCOMPARE(chosen.Minutes, 20);
    QCOMPARE(chosen.Tags, lib.Tags);
    // No title, no file name: it cannot be saved.
    QPushButton* save = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
    QVERIFY(save->isEnabled());
    // Two spaces and not an empty text: a blank title must disable Save too.
    title->setText("  ");
    QVERIFY(!save->isEnabled());
}

void TestLibrarySave::designerFilesTheDrill()
{
    // A saved drill filed as a rondo, carried on live and opened in the designer.
    story::Story saved;
    saved.Open.Mode = gmDrill;
    saved.Open.Drill.Title = "Rondo";
    saved.Open.Library.Category = story::DrillCategory::Rondo;
    saved.Open.Library.Minutes = 12;
    saved.Open.Library.Tags = {"kept"};
    saved.End = 200;
    BoardWindowFixture f(2);
    f.play(saved);
    QWidget* w = f.window.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w, Qt::Key_F9);
    QTest::keyClick(w, Qt::Key_F3);
    designer::DesignerPanel* panel = f.window->Designer();
    QVERIFY(panel);
    designer::LibraryFields& fields = panel->Library();
    // Before any edit the fields must already show what the saved drill carried; otherwise the
    // first change would write a wrong filing back to the board.
    QCOMPARE(fields.Info(), saved.Open.Library);
    auto* category = fields.findChild<QComboBox*>("DrillCategory");
    auto* minutes = fields.findChild<QSpinBox*>("DrillMinutes");
    auto* points = fields.findChild<QPlainTextEdit*>("DrillPoints");
    QVERIFY(category && minutes && points);
    QCOMPARE(category->currentText(), QString("Rondo / possession"));
    QCOMPARE(minutes->value(), 12);
    category->setCurrentIndex(category->findText("Passing"));
    minutes->setValue(20);
    // One point a line; blank lines are none, and no more are kept than a file may carry.
    QString many = "  Look before you receive  \n\nPass firm\n";
    // The two points above and these twelve make 14, more than the limit, so the list is cut and
    // its first point has to stay.
    for (int i = 0; i < 12; ++i) many += QString("Point %1\n").arg(i);
    points->setPlainText(many);
    // Read straight after the edits: a change in the fields reaches the board at once, with no
    // step to apply it.
    const story::LibraryInfo& lib = f.board().Library();
    QCOMPARE(lib.Category, story::DrillCategory::Passing);
    QCOMPARE(lib.Minutes, 20);
    QCOMPARE(int(lib.Points.size()), story::kMaxLibraryPoints);
    QCOMPARE(lib.Points.front(), QString("Look before you receive"));
    // The tags were not edited, so changing the fields around them must not drop them.
    QCOMPARE(lib.Tags, saved.Open.Library.Tags);
    // What F2 saves now carries it, and reads back as it was set.
    story::Story back;
    QString why;
    QVERIFY2(story::Parse(f.board().StoryText(), back, &why), qPrintable(why));
    QCOMPARE(back.Open.Library, lib);
}

void TestLibrarySave::toolbarSavesIntoTheLibrary()
{
    BoardWindowFixture f(2);
    f.open(5);
    QWidget* w = f.window.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    f.window->Toolbar()->ActionFor(Qt::Key_F1); // builds the buttons
    auto* menu = f.window->Toolbar()->findChild<QMenu*>("saveMenu");
    QVERIFY(menu);
    QAction* entry = menu->findChild<QAction*>("saveToLibrary");
    QVERIFY(entry && entry->text().startsWith("Save to library"));
    // The toolbar saves into places::LibraryDir(), not into a temporary folder of this test, so
    // the process id keeps the title apart from drills already there and from another run at the
    // same time.
    const QString title = QStringLiteral("tst librarysave %1").arg(QCoreApplication::applicationPid());
    // Worked out before saving. Asked afterwards, LibraryFileName would find the name taken and
    // give the one ending in -2.
    const QString expected = LibraryFileName(places::LibraryDir(), title);
    bool asked = false;
    // The call to trigger() does not return until the dialog closes, so the answer must be queued
    // first. The timer fires inside the dialog's own event loop, fills it in and accepts it.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<LibrarySaveDialog*>(QApplication::activeModalWidget());
        // If no such dialog is up, asked stays false and the check after trigger() reports it,
        // instead of a null pointer being followed here.
        if (!d) return;
        asked = true;
        d->findChild<QLineEdit*>("libraryTitle")->setText(title);
        auto* category = d->findChild<QComboBox*>("libraryCategory");
        category->setCurrentIndex(category->findText("Tactics"));
        d->accept();
    });
    entry->trigger();
    QVERIFY(asked);
    QString text, why;
    QVERIFY2(story::ReadFile(expected, text, &why), qPrintable(why));
    // Removed as soon as it is read: a check that fails further down leaves the function at once,
    // and the file would stay in the library.
    QFile::remove(expected);
    story::Story back;
    QVERIFY2(story::Parse(text, back, &why), qPrintable(why));
    // Mode 5 is the board opened above, so a board that is not a drill can be filed as well.
    QCOMPARE(back.Open.Mode, 5);
    QCOMPARE(back.Open.Library.Category, story::DrillCategory::Tactics);
    // The board keeps it: F2 saves it too.
    QCOMPARE(f.board().Library().Category, story::DrillCategory::Tactics);
}

QTEST_MAIN(TestLibrarySave)
#include "tst_librarysave.moc"
