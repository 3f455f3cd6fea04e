// The member editor and the formation chooser: what they show, what clicks and typing
// change, and what closing them leaves in the settings file.
#include "MessageBoxCatcher.h"
#include "base/MainState.h"
#include "base/Settings.h"
#include "setup/Unit_Member.h"
#include "setup/Unit_System.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kel;

namespace {

// One AplStop call as the code under test made it, kept so that a test can check the text and the
// kind afterwards.
struct RecordedStop {
    QString message;
    int kind;
};

// Takes the place of the reporter that MainState points to. It stores each stop and does nothing
// else, so a test can assert that nothing was reported or that exactly one failure was.
class RecordingReporter : public Reporter {
public:
    void AplStop(const QString& message, int kind) override { stops.append({message, kind}); }
    QList<RecordedStop> stops;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Truncate drops whatever the file held, so it ends up with exactly these bytes. The file is
    // flushed and closed when f goes out of scope, which lets the caller read the path straight
    // after the call.
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// The file's lines, whatever their line ends.
QStringList FileLines(const QString& path)
{
    QFile f(path);
    // An unreadable file comes back as one line naming the path, so the comparison fails with a
    // readable reason instead of looking like an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<cannot open %1>").arg(path)};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end leaves an empty last element: "a\nb\n" splits into a, b and an empty
    // string. Dropping it makes an empty file give an empty list. One element at most is removed,
    // so extra blank lines at the end still show up in a comparison.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// "Mem1=..." .. "MemN=..." with the names given and empty values after them.
QStringList Numbered(const QString& prefix, int count, const QMap<int, QString>& names = {})
{
    QStringList lines;
    // value(i) gives an empty string for a number the map lacks, so Numbered("Mem", 3, {{2, "B"}})
    // yields Mem1=, Mem2=B, Mem3=. Numbers start at 1, while MemberNames.at() starts at 0.
    for (int i = 1; i <= count; ++i) lines.append(QStringLiteral("%1%2=%3").arg(prefix).arg(i).arg(names.value(i)));
    return lines;
}

QByteArray Join(const QStringList& lines)
{
    // join() puts line ends between the lines only, so the last one is added by hand.
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// Fires the queued deletion of windows that closed with WA_DeleteOnClose.
void FlushDeletes()
{
    // Deferred deletions normally wait for the event loop, which a test function does not return
    // to before its checks. Asking for this event type by name delivers them at once, for all
    // objects of the thread; without it the QPointer checks after close() would still see the
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTableWidget* Grid(QWidget* w, const char* name)
{
    // The name has to be the object name of a table below w: findChild gives null otherwise, and
    // the callers rely on the grid being there.
    return w->findChild<QTableWidget*>(QLatin1String(name));
}

// Edits as "P3=Aoki" (own grid row 3) or "E0=Blues" (opposing grid row 0).
void ApplyEdits(QWidget* editor, const QStringList& edits)
{
    for (const QString& edit : edits) {
        QTableWidget* grid = Grid(editor, edit.startsWith(QLatin1Char('P')) ? "StrGrd_Player" : "StrGrd_Enemy");
        // For "P40=Last" eq is 3, so the row is "40" and the text is what follows position 3. Row
        // 0 holds the team name, which makes the row equal to the number in the Mem and Ene keys.
        // "E1=" sets an empty text, which is how a row blanks a name.
        const int eq = int(edit.indexOf(QLatin1Char('=')));
        const int row = edit.mid(1, eq - 1).toInt();
        grid->item(row, 0)->setText(edit.mid(eq + 1));
    }
}

QPixmap Solid(const QColor& colour)
{
    QPixmap p(8, 8);
    p.fill(colour);
    return p;
}

QColor FormationColour(int number)
{
    // The hues run from 33 to 330, inside the range fromHsv accepts and all different. With value
    // 200 each component comes out as a whole 8-bit number, for example (200, 110, 0) for 1, so
    // the colour survives the trip through a pixmap. toRgb() is needed because QColor's comparison
    // also looks at the colour model, and pixelColor() returns RGB.
    return QColor::fromHsv(number * 33, 255, 200).toRgb();
}

// The formation a panel picture shows (by its colour), 0 when it shows none.
int ShownFormation(QWidget* chooser, const char* imageName)
{
    const QPixmap p = chooser->findChild<QLabel*>(QLatin1String(imageName))->pixmap();
    if (p.isNull()) return 0;
    const QColor c = p.toImage().pixelColor(0, 0);
    for (int k = 1; k <= 10; ++k)
        if (c == FormationColour(k)) return k;
    // A picture of some other colour gives -1, which no test expects, so a wrong picture is told
    // apart from an empty panel.
    return -1;
}

// The order carries the numbers: entry k - 1 is the picture whose click stores k. NewChooser
// colours the pictures by it and systemFormationNumbers expects the numbers by it, so a new order
// changes both.
const char* const kFormationNames[10] = {"Img_442_Itly", "Img_442_Diamond", "Img_442_JPN", "Img_433",
                                         "Img_352",      "Img_451_JPN",     "Img_451",     "Img_343",
                                         "Img_451_3Bla", "Img_442_3Bla"};

} // namespace

// The usual path of a test is StartWith, a window built on state_, edits or clicks, close(),
// FlushDeletes, and then a comparison of the settings file and state_. The windows change state_
// itself, so it has to outlive them, as does reporter_, which state_ points to.
class TestSetup : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // This stays the file that StartWith wrote, even when a test points state_.IniPath somewhere
    // else to make the write fail.
    QString iniPath_;
    MainState state_;
    RecordingReporter reporter_;

    // A main state as the main menu has it after reading the file `bytes`.
    void StartWith(const QByteArray& bytes)
    {
        WriteFile(iniPath_, bytes);
        // A fresh MainState drops what the previous test left, and with it the path and the
        // reporter, so both are set again before GetIni reads the file. reporter_ itself lives on
        // between tests, hence the clearing of its stops.
        state_ = MainState();
        state_.IniPath = iniPath_;
        state_.Report = &reporter_;
        reporter_.stops.clear();
        GetIni(state_, iniPath_);
    }

    // A formation chooser whose ten pictures have distinct colours, so a panel shows
    // which one it took.
    TFrm_System* NewChooser()
    {
        auto* chooser = new TFrm_System(state_);
        // This has to happen before show(), because the panels are filled from these pictures when
        // the window appears.
        for (int k = 1; k <= 10; ++k)
            chooser->findChild<QLabel*>(QLatin1String(kFormationNames[k - 1]))->setPixmap(Solid(FormationColour(k)));
        return chooser;
    }

    void Click(QWidget* window, const QString& name)
    {
        // Looking for a plain QWidget finds panels and pictures alike. Without a position,
        // mouseClick hits the middle of the widget.
        QWidget* target = window->findChild<QWidget*>(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before every test function and again before every data row, so no
        // row starts with the settings file of an earlier one.
        QVERIFY(dir_.isValid());
        iniPath_ = dir_.filePath(QStringLiteral("Kelvaro.ini"));
        QFile::remove(iniPath_);
    }

    // ---- member editor -------------------------------------------------------------

    void memberCloseWritesFile_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<QStringList>("edits");
        // The expected list is the whole file, so the order of sections and keys is checked along
        // with the values.
        QTest::addColumn<QStringList>("expected");

        // P0 and E0 become the two Name keys, P40 becomes Mem40 and E3 becomes Ene3. Rows without
        // an edit are still written, as empty values.
        QTest::newRow("empty file") << QByteArray()
                                    << QStringList{"P0=Reds", "P1=Aoki", "P40=Last", "E0=Blues", "E3=Cato"}
                                    << (QStringList{"[TeamName]", "Name=Reds", "[TeamMember]"}
                                        + Numbered("Mem", 40, {{1, "Aoki"}, {40, "Last"}})
                                        + QStringList{"[TeamMemCnt]", "MemCnt=40", "[EneName]", "Name=Blues",
                                                      "[TeamEne]"}
                                        + Numbered("Ene", 40, {{3, "Cato"}})
                                        + QStringList{"[TeamEneCnt]", "EneCnt=40"});

        // Keys are replaced where they stand, the missing ones join their section.
        const QStringList old{"[System]",     "MySystemFlg=3", "EneSystemFlg=5", "[TeamMemCnt]",
                              "MemCnt=2",     "[TeamName]",    "Name=Old",       "[TeamMember]",
                              "Mem1=A",       "Mem2=B",        "[TeamEneCnt]",   "EneCnt=1",
                              "[EneName]",    "Name=Them",     "[TeamEne]",      "Ene1=X"};
        // MemCnt goes from 2 to 40, and Mem3 to Mem40 follow Mem2 inside their section. Row P0 is
        // not edited, so Name=Old comes back as it was, while "E1=" blanks Ene1. The [System]
        // section is not the editor's and stays as it is.
        QTest::newRow("names shown and kept") << Join(old) << QStringList{"P2=Bee", "E0=Foes", "E1="}
                                              << (QStringList{"[System]", "MySystemFlg=3", "EneSystemFlg=5",
                                                              "[TeamMemCnt]", "MemCnt=40", "[TeamName]", "Name=Old",
                                                              "[TeamMember]"}
                                                  + Numbered("Mem", 40, {{1, "A"}, {2, "Bee"}})
                                                  + QStringList{"[TeamEneCnt]", "EneCnt=40", "[EneName]",
                                                                "Name=Foes", "[TeamEne]"}
                                                  + Numbered("Ene", 40));

        // 45 names each: the editor shows and saves the first 40; the count then hides the rest.
        QMap<int, QString> own, ene;
        for (int i = 1; i <= 45; ++i) {
            own[i] = QStringLiteral("own%1").arg(i);
            ene[i] = QStringLiteral("ene%1").arg(i);
        }
        const QStringList many = QStringList{"[TeamMemCnt]", "MemCnt=45", "[TeamMember]"} + Numbered("Mem", 45, own)
                                 + QStringList{"[TeamEneCnt]", "EneCnt=45", "[TeamEne]"} + Numbered("Ene", 45, ene);
        // Nothing is edited, yet both counts drop from 45 to 40 while the lines for 41 to 45 keep
        // their names. The name sections were absent, so they are added at the end, own team
        // first, with empty values.
        QTest::newRow("more than 40 names") << Join(many) << QStringList{}
                                            << (QStringList{"[TeamMemCnt]", "MemCnt=40", "[TeamMember]"}
                                                + Numbered("Mem", 45, own)
                                                + QStringList{"[TeamEneCnt]", "EneCnt=40", "[TeamEne]"}
                                                + Numbered("Ene", 45, ene)
                                                + QStringList{"[TeamName]", "Name=", "[EneName]", "Name="});
    }

    void memberCloseWritesFile()
    {
        QFETCH(QByteArray, initial);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, expected);
        StartWith(initial);

        // The QPointer turns null once the window is deleted, which is how the test sees that
        // closing destroys it.
        QPointer<TFrm_Member> editor = new TFrm_Member(state_);
        editor->show();
        ApplyEdits(editor, edits);
        // The rows are copied before close(), since the grids are gone after FlushDeletes and the
        // state is compared with them below.
        const QStringList own = static_cast<MemberGrid*>(Grid(editor, "StrGrd_Player"))->Rows();
        const QStringList ene = static_cast<MemberGrid*>(Grid(editor, "StrGrd_Enemy"))->Rows();
        // Set up before close(), because a message box would come up during that call.
        MessageBoxCatcher boxes;
        editor->close();
        FlushDeletes();

        QVERIFY(editor.isNull());
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(FileLines(iniPath_), expected);
        // The main menu now holds what the grids held.
        QCOMPARE(state_.MemCount, 40);
        QCOMPARE(state_.EneCount, 40);
        QCOMPARE(state_.TeamName, own.at(0));
        QCOMPARE(state_.EneTeamName, ene.at(0));
        QCOMPARE(state_.MemberNames.Count(), 40);
        QCOMPARE(state_.EnemyNames.Count(), 40);
        for (int i = 0; i < 40; ++i) {
            // Row 0 is the team name, so the name at index i stands in row i + 1.
            QCOMPARE(state_.MemberNames.at(i), own.at(i + 1));
            QCOMPARE(state_.EnemyNames.at(i), ene.at(i + 1));
        }
    }

    void memberShowsNamesOfMainMenu()
    {
        // MemCnt=3 sets the limit: Mem2 has no key and shows blank, and Mem4 lies beyond the
        // count, so its row is blank too although the file names someone.
        StartWith(Join({"[TeamName]", "Name=Reds", "[TeamMemCnt]", "MemCnt=3", "[TeamMember]", "Mem1=Aoki",
                        "Mem3=Cato", "Mem4=Hidden", "[EneName]", "Name=Blues"}));
        auto* editor = new TFrm_Member(state_);
        editor->show();
        const QStringList own = static_cast<MemberGrid*>(Grid(editor, "StrGrd_Player"))->Rows();
        const QStringList ene = static_cast<MemberGrid*>(Grid(editor, "StrGrd_Enemy"))->Rows();
        QCOMPARE(own.size(), 41);
        QCOMPARE(own.mid(0, 5), (QStringList{"Reds", "Aoki", "", "Cato", ""}));
        QCOMPARE(ene.at(0), QStringLiteral("Blues"));
        // The file has neither a count nor names for the opposing team, which leaves its 40 name
        // rows empty.
        QCOMPARE(ene.mid(1), QStringList(40, QString()));
        editor->close();
        FlushDeletes();
    }

    // What is still being typed in a cell when the window closes is saved too.
    void memberOpenCellEditorIsSaved()
    {
        StartWith(QByteArray());
        auto* editor = new TFrm_Member(state_);
        editor->show();
        QTableWidget* grid = Grid(editor, "StrGrd_Enemy");
        // The cell is made current first, because currentIndex() is used below to find the line
        // edit that editItem opens.
        grid->setCurrentCell(3, 0);
        grid->editItem(grid->item(3, 0));
        auto* line = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(line);
        QTest::keyClicks(line, QStringLiteral("Typed"));
        // No Enter and no change of focus comes before this, so the text exists only in the open
        // line edit when the window closes.
        editor->close();
        FlushDeletes();
        QVERIFY(FileLines(iniPath_).contains(QStringLiteral("Ene3=Typed")));
        QCOMPARE(state_.EnemyNames.at(2), QStringLiteral("Typed"));
    }

    // Typing starts editing the current cell, and so does an input method's composition.
    void memberTypingEditsCurrentCell_data()
    {
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<QString>("text");
        QTest::newRow("keys") << false << QStringLiteral("Ito");
        QTest::newRow("input method") << true << QStringLiteral("山田太郎");
    }

    void memberTypingEditsCurrentCell()
    {
        QFETCH(bool, inputMethod);
        QFETCH(QString, text);
        StartWith(QByteArray());
        auto* editor = new TFrm_Member(state_);
        editor->show();
        QTableWidget* grid = Grid(editor, "StrGrd_Player");
        editor->activateWindow();
        // Key presses go to the focus widget of the active window, so the test waits for
        // activation before it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        grid->setFocus();
        grid->setCurrentCell(2, 0);
        // An input method reaches only widgets that ask for it.
        QVERIFY(grid->testAttribute(Qt::WA_InputMethodEnabled));
        if (inputMethod) {
            // This event carries only composition text and commits nothing. The grid has to open
            // the cell editor on it, or the rest of the input would have nowhere to go.
            QInputMethodEvent compose(QStringLiteral("やまだ"), {});
            QApplication::sendEvent(grid, &compose);
            QWidget* cellEditor = grid->indexWidget(grid->currentIndex());
            QVERIFY2(cellEditor, "composition did not open the cell editor");
            // The commit event has no composition text of its own, so the line edit drops the
            // composed characters and keeps only the committed string.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(cellEditor, &commit);
        } else {
            // Through the window, so each key goes where the focus is (the cell editor after the first).
            for (const QChar c : text) QTest::keyClick(editor->windowHandle(), c.toLatin1());
        }
        editor->close();
        FlushDeletes();
        // Row 2 of the grid is index 1 here, since row 0 holds the team name.
        QCOMPARE(state_.MemberNames.at(1), text);
    }

    // A file that cannot be written: the user is told, and the typed names are not lost.
    void memberWriteFailure_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("missing folder") << QStringLiteral("no-such-folder/Kelvaro.ini");
        QTest::newRow("folder in the way") << QStringLiteral("blocked/Kelvaro.ini");
    }

    void memberWriteFailure()
    {
        QFETCH(QString, where);
        StartWith(Join({"[TeamName]", "Name=Old", "[TeamMemCnt]", "MemCnt=1", "[TeamMember]", "Mem1=Was"}));
        // mkpath turns every part of the path into a folder, the last one included, so a folder
        // bears the very name the settings file would need. The other row's folder is never made.
        QDir(dir_.path()).mkpath(QStringLiteral("blocked/Kelvaro.ini"));
        // The path changes only after StartWith, so reading has succeeded and just the write on
        // closing fails.
        state_.IniPath = dir_.filePath(where);

        QPointer<TFrm_Member> editor = new TFrm_Member(state_);
        editor->show();
        ApplyEdits(editor, {"P0=Reds", "P1=Aoki", "P40=Last", "E0=Blues", "E2=Zed"});
        MessageBoxCatcher boxes;
        editor->close();
        FlushDeletes();

        QVERIFY(editor.isNull());
        // One message covers the whole save, although names and counts of both teams were to be
        // written.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).contains(QStringLiteral("Kelvaro.ini")), qPrintable(boxes.texts.at(0)));
        QCOMPARE(state_.TeamName, QStringLiteral("Reds"));
        QCOMPARE(state_.EneTeamName, QStringLiteral("Blues"));
        QCOMPARE(state_.MemCount, 40);
        QCOMPARE(state_.EneCount, 40);
        QCOMPARE(state_.MemberNames.Count(), 40);
        QCOMPARE(state_.MemberNames.at(0), QStringLiteral("Aoki"));
        // Row P40 lands at index 39, the last one, so the full list was taken over and not just
        // the first names.
        QCOMPARE(state_.MemberNames.at(39), QStringLiteral("Last"));
        QCOMPARE(state_.EnemyNames.Count(), 40);
        QCOMPARE(state_.EnemyNames.at(1), QStringLiteral("Zed"));
        // The good file beside it was not touched.
        QCOMPARE(FileLines(iniPath_).value(1), QStringLiteral("Name=Old"));
    }

    void memberHeaderRowIsSkyBlue()
    {
        StartWith(Join({"[TeamName]", "Name=Reds"}));
        auto* editor = new TFrm_Member(state_);
        editor->show();
        QTableWidget* grid = Grid(editor, "StrGrd_Player");
        // The current cell moves to row 5, away from both sampled rows, so its highlight cannot
        // change the colours read below.
        grid->setCurrentCell(5, 0);
        // The viewport leaves out the frame, so y counts from the top of row 0: half a row height
        // is the middle of row 0, one and a half that of row 1. The samples near the left and
        // right edge show that the colour spans the row.
        const QImage shot = grid->viewport()->grab().toImage();
        const int rowHeight = grid->rowHeight(0);
        QCOMPARE(shot.pixelColor(3, rowHeight / 2), QColor(166, 202, 240));
        QCOMPARE(shot.pixelColor(shot.width() - 4, rowHeight / 2), QColor(166, 202, 240));
        QVERIFY(shot.pixelColor(3, rowHeight + rowHeight / 2) != QColor(166, 202, 240));
        editor->close();
        FlushDeletes();
    }

    void memberLayout()
    {
        StartWith(QByteArray());
        auto* editor = new TFrm_Member(state_);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Member"));
        QCOMPARE(editor->size(), QSize(515, 354));
        QTableWidget* player = Grid(editor, "StrGrd_Player");
        QTableWidget* enemy = Grid(editor, "StrGrd_Enemy");
        QCOMPARE(player->geometry(), QRect(0, -1, 225, 354));
        QCOMPARE(enemy->geometry(), QRect(264, -1, 225, 354));
        for (QTableWidget* grid : {player, enemy}) {
            // One row for the team name and 40 for the members.
            QCOMPARE(grid->rowCount(), 41);
            QCOMPARE(grid->columnCount(), 1);
        }
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        player->setFocus();
        // A table widget by default uses Tab to move between its own cells. Here it must leave the
        // grid, and the key goes through the window so that the real focus handling decides where
        // it lands.
        QTest::keyClick(editor->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), enemy);
        editor->close();
        FlushDeletes();
    }

    // ---- formation chooser ---------------------------------------------------------

    void systemShowFillsPanels_data()
    {
        QTest::addColumn<int>("my");
        QTest::addColumn<int>("ene");
        QTest::addColumn<int>("myShown");
        QTest::addColumn<int>("eneShown");
        QTest::newRow("none") << 0 << 0 << 0 << 0;
        QTest::newRow("two formations") << 4 << 7 << 4 << 7;
        QTest::newRow("first and last") << 1 << 10 << 1 << 10;
        // Numbers outside 1 to 10 show as an empty panel, the same as 0.
        QTest::newRow("out of range") << 11 << -1 << 0 << 0;
    }

    void systemShowFillsPanels()
    {
        QFETCH(int, my);
        QFETCH(int, ene);
        QFETCH(int, myShown);
        QFETCH(int, eneShown);
        StartWith(Join({"[TeamName]", "Name=Reds FC", "[EneName]", "Name=青組"}));
        // The numbers are set directly and not through the file, so the out-of-range ones reach
        // the chooser whatever reading would make of them.
        state_.MySystemFlg = my;
        state_.EneSystemFlg = ene;

        TFrm_System* chooser = NewChooser();
        chooser->show();
        QCOMPARE(ShownFormation(chooser, "Img_MyTeam"), myShown);
        QCOMPARE(ShownFormation(chooser, "Img_EneTeam"), eneShown);
        QCOMPARE(chooser->SelTeam, 0);
        // Showing the window must not correct the numbers: 11 and -1 are still there although
        // their panels are empty.
        QCOMPARE(state_.MySystemFlg, my);
        QCOMPARE(state_.EneSystemFlg, ene);
        QCOMPARE(chooser->findChild<QLabel*>(QStringLiteral("Lbl_MyTeam"))->text(), QStringLiteral("Reds FC"));
        QCOMPARE(chooser->findChild<QLabel*>(QStringLiteral("Lbl_EneTeam"))->text(), QStringLiteral("青組"));
        chooser->close();
        FlushDeletes();
        QVERIFY(reporter_.stops.isEmpty());
    }

    void systemFormationNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QPoint>("place");
        // The top left corners in number order, four to a row. The columns are not quite even (580
        // and 581, 397 and 396), and the comparison is exact.
        const QPoint places[10] = {{212, 27},  {397, 27},  {580, 27},  {764, 27},  {212, 170},
                                   {397, 170}, {581, 170}, {764, 170}, {212, 314}, {396, 314}};
        for (int k = 1; k <= 10; ++k)
            QTest::newRow(kFormationNames[k - 1]) << QString::fromLatin1(kFormationNames[k - 1]) << k << places[k - 1];
    }

    void systemFormationNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QPoint, place);
        StartWith(QByteArray());
        TFrm_System* chooser = NewChooser();
        chooser->show();
        QCOMPARE(chooser->findChild<QWidget*>(name)->geometry(), QRect(place, QSize(177, 129)));
        QCOMPARE(chooser->findChild<QWidget*>(name)->cursor().shape(), Qt::PointingHandCursor);
        Click(chooser, name);
        QCOMPARE(state_.MySystemFlg, number);
        // No panel was clicked, so the formation goes to the own team and the opposing number
        // stays 0.
        QCOMPARE(state_.EneSystemFlg, 0);
        QCOMPARE(ShownFormation(chooser, "Img_MyTeam"), number);
        QCOMPARE(ShownFormation(chooser, "Img_EneTeam"), 0);
        chooser->close();
        FlushDeletes();
    }

    void systemClicksChangeSelectedTeam_data()
    {
        QTest::addColumn<int>("my");
        QTest::addColumn<int>("ene");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("myAfter");
        QTest::addColumn<int>("eneAfter");
        QTest::newRow("own team first") << 2 << 3 << QStringList{"Img_433"} << 4 << 3;
        // Clicking a panel picks the team that later formation clicks change. Img_352 is number 5
        // and goes to the opposing team, while the own team keeps 2.
        QTest::newRow("opposing after its panel") << 2 << 3 << QStringList{"Img_EneTeam", "Img_352"} << 2 << 5;
        // Img_352 gives the opposing team 5, then the own panel switches back and Img_343 gives
        // the own team 8.
        QTest::newRow("back to own") << 2 << 3 << QStringList{"Img_EneTeam", "Img_352", "Img_MyTeam", "Img_343"} << 8
                                     << 5;
        QTest::newRow("same for both") << 0 << 0 << QStringList{"Img_451", "Img_EneTeam", "Img_451"} << 7 << 7;
        QTest::newRow("panels alone change nothing") << 1 << 9 << QStringList{"Img_EneTeam", "Img_MyTeam"} << 1 << 9;
        // Both formations go to the opposing team, so 10 is replaced by 9 and the own team stays
        // at 0.
        QTest::newRow("last click wins") << 0 << 0 << QStringList{"Img_EneTeam", "Img_442_3Bla", "Img_451_3Bla"} << 0
                                         << 9;
    }

    void systemClicksChangeSelectedTeam()
    {
        QFETCH(int, my);
        QFETCH(int, ene);
        QFETCH(QStringList, clicks);
        QFETCH(int, myAfter);
        QFETCH(int, eneAfter);
        StartWith(QByteArray());
        state_.MySystemFlg = my;
        state_.EneSystemFlg = ene;
        TFrm_System* chooser = NewChooser();
        chooser->show();
        for (const QString& name : clicks) Click(chooser, name);
        QCOMPARE(state_.MySystemFlg, myAfter);
        QCOMPARE(state_.EneSystemFlg, eneAfter);
        // The panels have to follow each choice at once, while the window is still open.
        QCOMPARE(ShownFormation(chooser, "Img_MyTeam"), myAfter);
        QCOMPARE(ShownFormation(chooser, "Img_EneTeam"), eneAfter);
        chooser->close();
        FlushDeletes();
    }

    void systemRightClickChangesNothing()
    {
        StartWith(QByteArray());
        TFrm_System* chooser = NewChooser();
        chooser->show();
        // A left click on this picture would store 4.
        QTest::mouseClick(chooser->findChild<QWidget*>(QStringLiteral("Img_433")), Qt::RightButton);
        QCOMPARE(state_.MySystemFlg, 0);
        chooser->close();
        FlushDeletes();
    }

    void systemCloseWritesNumbers_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("expected");
        // Img_433 is 4 for the own team and Img_451 is 7 for the opposing one. The missing section
        // is added after the existing ones.
        QTest::newRow("new section") << Join({"[TeamName]", "Name=Reds"})
                                     << QStringList{"Img_433", "Img_EneTeam", "Img_451"}
                                     << QStringList{"[TeamName]", "Name=Reds", "[System]", "MySystemFlg=4",
                                                    "EneSystemFlg=7"};
        // Section names match without regard to case, so [system] is used as it stands and no
        // second section appears. The key order is kept as well, and the own number, which was not
        // clicked, stays 1.
        QTest::newRow("replaced in place") << Join({"[system]", "EneSystemFlg=2", "MySystemFlg=1", "[EneName]", "Name=B"})
                                           << QStringList{"Img_EneTeam", "Img_442_3Bla"}
                                           << QStringList{"[system]", "EneSystemFlg=10", "MySystemFlg=1", "[EneName]",
                                                          "Name=B"};
        // The value 0x3 is read as hexadecimal and comes back as a decimal 3, which shows that
        // closing rewrites the numbers even when nothing was clicked.
        QTest::newRow("written without a click") << Join({"[System]", "MySystemFlg=0x3", "EneSystemFlg=6"})
                                                 << QStringList{}
                                                 << QStringList{"[System]", "MySystemFlg=3", "EneSystemFlg=6"};
    }

    void systemCloseWritesNumbers()
    {
        QFETCH(QByteArray, initial);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, expected);
        StartWith(initial);
        QPointer<TFrm_System> chooser = NewChooser();
        chooser->show();
        for (const QString& name : clicks) Click(chooser, name);
        chooser->close();
        FlushDeletes();
        QVERIFY(chooser.isNull());
        QCOMPARE(FileLines(iniPath_), expected);
        QVERIFY(reporter_.stops.isEmpty());
    }

    void systemWriteFailureReported()
    {
        StartWith(QByteArray());
        // Nothing creates this folder, so the write on closing has to fail.
        state_.IniPath = dir_.filePath(QStringLiteral("no-such-folder/Kelvaro.ini"));
        QPointer<TFrm_System> chooser = NewChooser();
        chooser->show();
        Click(chooser, QStringLiteral("Img_343"));
        chooser->close();
        FlushDeletes();
        QVERIFY(chooser.isNull());
        // The chooser tells of a failed write through the state's reporter, whereas the member
        // editor shows a message box.
        QCOMPARE(reporter_.stops.size(), 1);
        QCOMPARE(reporter_.stops.at(0).kind, 1);
        QVERIFY2(reporter_.stops.at(0).message.contains(QStringLiteral("Kelvaro.ini")),
                 qPrintable(reporter_.stops.at(0).message));
        // The choice stays in effect for this run.
        QCOMPARE(state_.MySystemFlg, 8);
    }

    void systemLayout()
    {
        StartWith(QByteArray());
        auto* chooser = new TFrm_System(state_);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("System"));
        QCOMPARE(chooser->size(), QSize(954, 454));
        QCOMPARE(chooser->findChild<QWidget*>(QStringLiteral("Pnl_MyTeam"))->geometry(), QRect(8, 16, 198, 161));
        QCOMPARE(chooser->findChild<QWidget*>(QStringLiteral("Pnl_EneTeam"))->geometry(), QRect(8, 198, 198, 161));
        QCOMPARE(chooser->findChild<QWidget*>(QStringLiteral("Img_MyTeam"))->geometry(), QRect(10, 19, 177, 129));
        // Positions count from the parent panel, which is why both pictures have the same geometry
        // although the panels stand at different heights.
        QCOMPARE(chooser->findChild<QWidget*>(QStringLiteral("Img_EneTeam"))->geometry(), QRect(10, 19, 177, 129));
        QCOMPARE(chooser->findChild<QWidget*>(QStringLiteral("Lbl_MyTeam"))->pos(), QPoint(4, 1));
        QCOMPARE(chooser->findChild<QWidget*>(QStringLiteral("Lbl_EneTeam"))->pos(), QPoint(4, 0));
        const QImage shot = chooser->grab().toImage();
        // This point lies below both panels, which end at 177 and 359, and left of the pictures
        // that begin at 212, so it shows the window's background.
        QCOMPARE(shot.pixelColor(100, 400), QColor(166, 202, 240));
        // Three pixels in and 155 down from the panel's corner is below its picture, which ends at
        // 19 + 129 = 148, and still inside the panel's height of 161. The next line samples the
        // same spot in the other panel.
        QCOMPARE(shot.pixelColor(8 + 3, 16 + 155), QColor(0, 102, 204));
        QCOMPARE(shot.pixelColor(8 + 3, 198 + 155), QColor(255, 0, 0));
        // The window was never shown or closed, so the deletion on closing does not apply and the
        // test deletes it itself.
        delete chooser;
    }
};

// This main creates a QApplication, which widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
