// The main menu's menu bar: every entry opens what its key or button opens, the pitch
// colour is one state with the radio buttons, Open recent lists the newest boards and
// plans and clears without touching a file, About names the real places, the entries
// carry their names for the accessibility interface, and the client area keeps its size.
#include "BoardFixture.h"
#include "actors/Unit_Anim.h"
#include "app/AboutDialog.h"
#include "story/RecentList.h"
#include "app/Unit_Main.h"
#include "base/BoardKinds.h"
#include "base/Places.h"
#include "designer/DesignerPanel.h"
#include "manual/Unit_Manual.h"
#include "plan/PlanWindow.h"
#include "setup/Unit_Member.h"
#include "setup/Unit_System.h"
#include "story/RecentBoards.h"
#include "widgets/HelpOverlay.h"
#include "widgets/MenuEntries.h"
#include "window/BoardWindow.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kel;

namespace {

// The menu as the program makes it, its recent boards and settings file in a folder of the test's.
struct Menu {
    QTemporaryDir dir;
    TFrm_Anim frames;
    MainState state;
    RecordingReporter reporter;
    ui::Scheduler clock;
    ui::LiveDriver driver{clock};
    std::unique_ptr<TFrm_Main> menu;

    Menu()
    {
        PrepareMain(state, reporter, 4);
        // Member writes the names back as it closes.
        state.IniPath = dir.filePath("Kelvaro.ini");
        QFile ini(state.IniPath);
        if (ini.open(QIODevice::WriteOnly)) ini.write("[TeamMemCnt]\nMemCnt=0\n");
        ini.close();
        menu = std::make_unique<TFrm_Main>(state, clock, driver, frames);
        menu->Recent().SetFolder(dir.filePath("recent"));
        menu->show();
    }
    QAction* action(const char* name) const { return menu->MenuBar->findChild<QAction*>(name); }
    QMenu* submenu(const char* name) const { return menu->MenuBar->findChild<QMenu*>(name); }
};

// What `act` brought up over the menu, closed again: the modal window's class, or for the two
// that are not modal, "TFrm_Manual" (a manual window) and "HelpOverlay" (the F1 panel).
// `mode` is the board's mode, `playing` whether it played a story and `editing` whether a
// drill's designer stood open in Edit, when a board opened.
QString openedBy(TFrm_Main& menu, const std::function<void()>& act, int* mode = nullptr, bool* playing = nullptr,
                 bool* editing = nullptr)
{
    QString seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || !seen.isEmpty()) return;
        seen = QString::fromLatin1(w->metaObject()->className()).section("::", -1);
        if (auto* board = qobject_cast<BoardWindow*>(w)) {
            if (mode) *mode = board->Board().GameMode();
            if (playing) *playing = board->Playing();
            if (editing) *editing = board->Designer() && board->Designer()->Editing();
        }
        w->close();
    });
    auto manuals = [&menu] {
        QList<TFrm_Manual*> open = menu.findChildren<TFrm_Manual*>();
        open.removeIf([](TFrm_Manual* m) { return !m->isVisible(); });
        return open;
    };
    const qsizetype manualsBefore = manuals().size();
    poll.start();
    act();
    QTest::qWait(30);
    if (!seen.isEmpty()) return seen;
    if (const QList<TFrm_Manual*> shown = manuals(); shown.size() > manualsBefore) {
        for (TFrm_Manual* m : shown) m->close();
        return "TFrm_Manual";
    }
    if (menu.KeyHelpPanel()->IsOpen()) {
        menu.KeyHelpPanel()->Close();
        return "HelpOverlay";
    }
    return {};
}

// The entries of a menu, as the accessibility interface lists them.
QStringList accessibleNames(QWidget* menu)
{
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child && child->role() != QAccessible::Separator) names << child->text(QAccessible::Name);
    }
    return names;
}

// The boards of the table that the menu has a button for, by name, in the table's order.
QStringList boardsWithButtons(const TFrm_Main& menu)
{
    QStringList names;
    for (const BoardKind& k : BoardKinds()) {
        for (QPushButton* b : menu.ClientArea->findChildren<QPushButton*>())
            if (b->text() == k.NameText() && b->property("kelBoardMode") == QVariant(k.Mode)) names << k.NameText();
    }
    return names;
}

} // namespace

class TestMenuBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryOpensWhatItsKeyAndButtonOpen_data();
    void entryOpensWhatItsKeyAndButtonOpen();
    void boardsMenuFollowsTheTable();
    void newDrillOpensInEdit();
    void pitchColourIsOneState();
    void keysStayTheWindowsOwn();
    void quitEndsTheMenu();
    void openRecentListsNewestTen();
    void clearListLeavesTheFiles();
    void recentListSurvivesDamage();
    void aboutShowsTheRealPlaces();
    void entriesCarryNamesAndDescriptions();
    void plainMenuText_data();
    void plainMenuText();
    void clientAreaKeepsItsSize();
};

void TestMenuBar::entryOpensWhatItsKeyAndButtonOpen_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("key");  // empty: the entry has no key
    QTest::addColumn<QString>("button");    // empty: no button does it
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("mode");          // the board's mode, -1: no board
    QTest::newRow("Open, F3") << "Act_Open" << QKeySequence(Qt::Key_F3) << "" << "QFileDialog" << -1;
    QTest::newRow("Open, Ctrl+O") << "Act_Open" << QKeySequence(Qt::CTRL | Qt::Key_O) << "" << "QFileDialog" << -1;
    QTest::newRow("Session plans") << "Act_Plans" << QKeySequence(Qt::Key_F5) << "" << "PlanWindow" << -1;
    QTest::newRow("Library") << "Act_Library" << QKeySequence(Qt::Key_F6) << "" << "LibraryWindow" << -1;
    QTest::newRow("Member") << "Act_Member" << QKeySequence() << "Btn_Member" << "TFrm_Member" << -1;
    QTest::newRow("System") << "Act_System" << QKeySequence() << "Btn_System" << "TFrm_System" << -1;
    QTest::newRow("Manual") << "Act_Manual" << QKeySequence() << "Btn_Manual" << "TFrm_Manual" << -1;
    QTest::newRow("Keys and mouse") << "Act_Keys" << QKeySequence(Qt::Key_F1) << "" << "HelpOverlay" << -1;
    QTest::newRow("About") << "Act_About" << QKeySequence() << "" << "AboutDialog" << -1;
    const struct {
        int mode;
        const char* button;
    } boards[] = {{gmDribbleShoot, "Btn_Dribble"}, {gmThreeOnOne, "Btn_31"}, {gmFiveOnTwo, "Btn_52"},
                  {gmThreeOnThree, "Btn33"},       {gmTactics1, "Btn_Kelvaro"}, {gmTactics2, "Btn_Kelvaro2"}};
    for (const auto& b : boards)
        QTest::newRow(qPrintable(BoardName(b.mode))) << QStringLiteral("Act_Board%1").arg(b.mode) << QKeySequence()
                                                     << b.button << "BoardWindow" << b.mode;
}

void TestMenuBar::entryOpensWhatItsKeyAndButtonOpen()
{
    QFETCH(QString, entry);
    QFETCH(QKeySequence, key);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    QFETCH(int, mode);
    Menu m;
    QAction* a = m.action(qPrintable(entry));
    QVERIFY2(a, qPrintable(entry));
    if (!key.isEmpty()) QVERIFY2(a->shortcuts().contains(key), qPrintable(a->shortcut().toString()));
    int seenMode = -1;
    QCOMPARE(openedBy(*m.menu, [a] { a->trigger(); }, &seenMode), opens);
    QCOMPARE(seenMode, mode);
    if (!key.isEmpty()) {
        // Pressed where the focus usually is: on a button, which passes it on.
        m.menu->activateWindow();
        m.menu->Btn_Dribble->setFocus();
        seenMode = -1;
        const QKeyCombination k = key[0];
        QCOMPARE(openedBy(*m.menu, [&] { QTest::keyClick(m.menu->Btn_Dribble, k.key(), k.keyboardModifiers()); },
                          &seenMode),
                 opens);
    }
    if (!button.isEmpty()) {
        auto* b = m.menu->findChild<QPushButton*>(button);
        QVERIFY(b);
        seenMode = -1;
        QCOMPARE(openedBy(*m.menu, [b] { b->click(); }, &seenMode), opens);
        QCOMPARE(seenMode, mode);
    }
    QVERIFY2(m.reporter.messages.isEmpty(), qPrintable(m.reporter.messages.join('\n')));
}

// One entry a board the menu has a button for, in the table's order, named as its button.
void TestMenuBar::boardsMenuFollowsTheTable()
{
    Menu m;
    const QStringList want = boardsWithButtons(*m.menu);
    QStringList texts;
    QVERIFY(want.size() >= 6);
    for (QAction* a : m.submenu("Menu_Boards")->actions())
        if (!a->isSeparator()) texts << a->text();
    // The drill, which has no button, after them.
    QCOMPARE(texts, want + QStringList{QString::fromUtf8("New &drill…")});
}

// "New drill…" opens a drill, live and in Edit beside its designer, as the plan window's
// "New board" does; the board buttons' entries open no designer.
void TestMenuBar::newDrillOpensInEdit()
{
    Menu m;
    QAction* drill = m.action("Act_NewDrill");
    QVERIFY(drill);
    int mode = -1;
    bool playing = true, editing = false;
    QCOMPARE(openedBy(*m.menu, [drill] { drill->trigger(); }, &mode, &playing, &editing), QString("BoardWindow"));
    QCOMPARE(mode, int(gmDrill));
    QVERIFY(!playing);
    QVERIFY(editing);
    QAction* dribble = m.action(qPrintable(QStringLiteral("Act_Board%1").arg(gmDribbleShoot)));
    QVERIFY(dribble);
    editing = true;
    QCOMPARE(openedBy(*m.menu, [dribble] { dribble->trigger(); }, &mode, &playing, &editing), QString("BoardWindow"));
    QCOMPARE(mode, int(gmDribbleShoot));
    QVERIFY(!editing);
    QVERIFY2(m.reporter.messages.isEmpty(), qPrintable(m.reporter.messages.join('\n')));
}

void TestMenuBar::pitchColourIsOneState()
{
    Menu m;
    QAction* green = m.action("Act_Green");
    QAction* white = m.action("Act_White");
    QVERIFY(green && white);
    QVERIFY(green->isChecked() && !white->isChecked());
    // Menu to buttons.
    white->trigger();
    QVERIFY(m.menu->RdBtn_White->isChecked() && !m.menu->RdBtn_Green->isChecked());
    QVERIFY(!m.state.CoatGreen);
    QVERIFY(!green->isChecked());
    // Choosing the chosen one again leaves it chosen (the group is exclusive).
    white->trigger();
    QVERIFY(white->isChecked() && m.menu->RdBtn_White->isChecked());
    // Buttons to menu, as the program sets it at start and a click does.
    m.menu->RdBtn_Green->setChecked(true);
    QVERIFY(green->isChecked() && !white->isChecked());
    QVERIFY(m.state.CoatGreen);
    QTest::mouseClick(m.menu->RdBtn_White, Qt::LeftButton);
    QVERIFY(white->isChecked() && !green->isChecked());
    QVERIFY(!m.state.CoatGreen);
}

// The keys go through the window as before: the F1 panel holds back F3 (it only closes the
// panel), a held key does not open a second dialog, and the entries answer no key of their own
// while their menu is closed.
void TestMenuBar::keysStayTheWindowsOwn()
{
    Menu m;
    m.menu->Btn_31->setFocus();
    m.menu->ShowKeyHelp();
    QVERIFY(m.menu->KeyHelpPanel()->IsOpen());
    QCOMPARE(openedBy(*m.menu, [&] { QTest::keyClick(m.menu->Btn_31, Qt::Key_F3); }), QString());
    QVERIFY(!m.menu->KeyHelpPanel()->IsOpen());
    QCOMPARE(openedBy(*m.menu, [&] {
                 QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier, QString(), true);
                 QApplication::sendEvent(m.menu->Btn_31, &repeat);
             }),
             QString());
    for (QAction* a : m.menu->MenuBar->findChildren<QAction*>())
        if (!a->shortcuts().isEmpty()) QCOMPARE(a->shortcutContext(), Qt::WidgetShortcut);
    // A function key with a modifier held does what it always did; a letter without Ctrl nothing.
    QCOMPARE(openedBy(*m.menu, [&] { QTest::keyClick(m.menu->Btn_31, Qt::Key_F3, Qt::ShiftModifier); }),
             QString("QFileDialog"));
    QCOMPARE(openedBy(*m.menu, [&] { QTest::keyClick(m.menu->Btn_31, Qt::Key_F5, Qt::ShiftModifier); }),
             QString("PlanWindow"));
    QCOMPARE(openedBy(*m.menu, [&] { QTest::keyClick(m.menu->Btn_31, Qt::Key_O); }), QString());
    QCOMPARE(openedBy(*m.menu, [&] { QTest::keyClick(m.menu->Btn_31, Qt::Key_O, Qt::AltModifier); }), QString());
}

void TestMenuBar::quitEndsTheMenu()
{
    Menu m;
    QVERIFY(QTest::qWaitForWindowExposed(m.menu.get()));
    QTest::keyClick(m.menu->Btn_Dribble, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!m.menu->isVisible());
    m.menu->show();
    m.action("Act_Quit")->trigger();
    QVERIFY(!m.menu->isVisible());
}

namespace {
// `n` kept boards closed `minutes` apart from `first`, of the kinds in turn.
void keepBoards(story::RecentBoards& keeper, int n, const QDateTime& first, int minutes)
{
    const auto kinds = BoardKinds();
    for (int i = 0; i < n; ++i) {
        const int mode = kinds[std::size_t(i) % kinds.size()].Mode;
        story::Story s;
        s.Open.Mode = mode;
        s.Add({100 + i, 13, 0, story::Kind::KeyDown, 0});
        keeper.Keep(s, 1000 + i, mode, first.addSecs(60 * minutes * i));
    }
    keeper.Flush();
}

QString writePlan(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("not read by the list\n");
    return QFileInfo(path).absoluteFilePath();
}

// The paths the Open recent menu lists, top to bottom.
QStringList listed(QMenu* recent)
{
    Q_EMIT recent->aboutToShow();
    QStringList paths;
    for (QAction* a : recent->actions())
        if (a->data().isValid()) paths << a->data().toString();
    return paths;
}
} // namespace

void TestMenuBar::openRecentListsNewestTen()
{
    Menu m;
    story::RecentBoards& keeper = m.menu->Recent();
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
    keepBoards(keeper, 12, t0, 10); // t0, t0+10 min, … t0+110 min
    const QStringList boards = keeper.Files(); // oldest first
    QCOMPARE(boards.size(), 12);
    RecentList list(keeper);
    // Plans between the boards: one newer than all, one between the 11th and 12th, one gone.
    const QString newest = writePlan(m.dir.filePath("Tuesday & Thursday.kelvaroplan"));
    const QString between = writePlan(m.dir.filePath("between.kelvaroplan"));
    const QString gone = writePlan(m.dir.filePath("gone.kelvaroplan"));
    list.NotePlan(between, t0.addSecs(60 * 105));
    list.NotePlan(newest, t0.addSecs(60 * 200));
    list.NotePlan(gone, t0.addSecs(60 * 300));
    QFile::remove(gone);

    QMenu* recent = m.submenu("Menu_Recent");
    QVERIFY(recent);
    const QStringList want = {newest, boards[11], between, boards[10], boards[9], boards[8],
                              boards[7], boards[6], boards[5], boards[4]};
    QCOMPARE(listed(recent), want);
    // Named by board and time, a plan's "&" shown as it is.
    QAction* first = recent->actions().at(0);
    QVERIFY2(first->text().startsWith("Tuesday && Thursday (session plan), "), qPrintable(first->text()));
    QAction* board = recent->actions().at(1);
    QVERIFY2(board->text().startsWith(BoardName(gmTactics2) + ", "), qPrintable(board->text()));
    // A very long name is cut, not the menu made as wide as the screen.
    const QString label = RecentList::Label({"/p", QString(300, 'n'), t0, true});
    QVERIFY2(label.size() < 120 && label.contains(QChar(0x2026)), qPrintable(label));
    // A plan opened again comes first once more, listed once.
    list.NotePlan(between, t0.addSecs(60 * 400));
    QCOMPARE(listed(recent).mid(0, 2), (QStringList{between, newest}));
    QCOMPARE(listed(recent).count(between), 1);
    // An entry opens its file: a kept board plays.
    bool playing = false;
    QAction* kept = nullptr;
    for (QAction* a : recent->actions())
        if (a->data() == QVariant(boards[11])) kept = a;
    QVERIFY(kept);
    QCOMPARE(openedBy(*m.menu, [kept] { kept->trigger(); }, nullptr, &playing),
             QString("BoardWindow"));
    QVERIFY(playing);
}

void TestMenuBar::clearListLeavesTheFiles()
{
    Menu m;
    story::RecentBoards& keeper = m.menu->Recent();
    keepBoards(keeper, 3, QDateTime::currentDateTime().addSecs(-3600), 1);
    const QString plan = writePlan(m.dir.filePath("week.kelvaroplan"));
    RecentList(keeper).NotePlan(plan, QDateTime::currentDateTime().addSecs(-60));
    QMenu* recent = m.submenu("Menu_Recent");
    QCOMPARE(listed(recent).size(), 4);

    QAction* clear = recent->findChild<QAction*>("Act_ClearRecent");
    QVERIFY(clear && clear->isEnabled());
    clear->trigger();
    QCOMPARE(listed(recent), QStringList());
    // The files are all still there; F3 still finds them.
    QCOMPARE(keeper.Files().size(), 3);
    QVERIFY(QFileInfo::exists(plan));
    // Only the empty note and a Clear list that does nothing are left.
    clear = recent->findChild<QAction*>("Act_ClearRecent");
    QVERIFY(clear && !clear->isEnabled());
    // What comes after the clearing is listed, the clearing is remembered by a new menu.
    keepBoards(keeper, 1, QDateTime::currentDateTime().addSecs(1), 1);
    RecentList(keeper).NotePlan(plan, QDateTime::currentDateTime().addSecs(2));
    Menu again;
    again.menu->Recent().SetFolder(keeper.Folder());
    const QStringList after = listed(again.submenu("Menu_Recent"));
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.at(0), plan);
    QCOMPARE(after.at(1), keeper.Files().last());
}

// The list's own file is outside input: damaged, huge or not ours, the menu still opens.
void TestMenuBar::recentListSurvivesDamage()
{
    Menu m;
    story::RecentBoards& keeper = m.menu->Recent();
    keepBoards(keeper, 2, QDateTime::currentDateTime().addSecs(-600), 1);
    const RecentList list(keeper);
    QFile f(list.ListFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("cleared yesterday\nplan\nplan 2026-13-45T99:00:00.000 /x\n") + QByteArray(1, '\0') +
            "\xff\xfe garbage\n");
    f.write(QByteArray(200 * 1024, 'p'));
    f.close();
    QCOMPARE(listed(m.submenu("Menu_Recent")).size(), 2);
    // A folder where the file should be: nothing is noted, nothing breaks.
    QVERIFY(QFile::remove(list.ListFile()));
    QVERIFY(QDir().mkpath(list.ListFile()));
    RecentList(keeper).NotePlan(writePlan(m.dir.filePath("p.kelvaroplan")));
    RecentList(keeper).Clear();
    QCOMPARE(listed(m.submenu("Menu_Recent")).size(), 2);
    // A pipe there, which no one writes to: the menu opens at once all the same.
    QVERIFY(QDir().rmdir(list.ListFile()));
    QCOMPARE(::mkfifo(QFile::encodeName(list.ListFile()).constData(), 0600), 0);
    QElapsedTimer took;
    took.start();
    QCOMPARE(listed(m.submenu("Menu_Recent")).size(), 2);
    QVERIFY(took.elapsed() < 2000);
}

void TestMenuBar::aboutShowsTheRealPlaces()
{
    QTemporaryDir program;
    const QString settings = program.filePath("Kelvaro.ini");
    places::SetProgramDirForTesting(program.path(), settings);
    Menu m;
    struct Seen {
        QString version, settings, recent;
        bool readOnly = false;
    } seen;
    auto look = [&seen] {
        WhenModal<AboutDialog>([&seen](AboutDialog* d) {
            seen.version = d->findChild<QLabel*>("Lbl_AboutVersion")->text();
            seen.settings = d->Edit_Settings->text();
            seen.recent = d->Edit_Recent->text();
            seen.readOnly = d->Edit_Settings->isReadOnly() && d->Edit_Recent->isReadOnly();
            // Selectable whole, to be copied.
            d->Edit_Settings->selectAll();
            if (d->Edit_Settings->selectedText() != seen.settings) seen.readOnly = false;
            d->reject();
        });
    };
    look();
    m.action("Act_About")->trigger();
    QCOMPARE(seen.settings, QDir::toNativeSeparators(m.state.IniPath));
    QCOMPARE(seen.recent, QDir::toNativeSeparators(m.menu->Recent().Folder()));
    QVERIFY2(seen.version.contains(story::ProgramVersion()), qPrintable(seen.version));
    QVERIFY(seen.readOnly);
    // Without a settings file read yet, the one this run would read.
    m.state.IniPath.clear();
    m.menu->Recent().SetFolder(story::RecentBoards::DefaultFolder());
    look();
    m.action("Act_About")->trigger();
    QCOMPARE(seen.settings, QDir::toNativeSeparators(settings));
    QCOMPARE(seen.recent, QDir::toNativeSeparators(places::DataDir() + "/recent"));
    places::SetProgramDirForTesting(QString(), QString());
}

void TestMenuBar::entriesCarryNamesAndDescriptions()
{
    Menu m;
    const struct {
        const char* menu;
        QStringList names;
    } want[] = {
        {"Menu_File", {"Open", "Open recent", "Session plans", "Library", "Quit"}},
        {"Menu_Team", {"Member", "System", "Pitch colour"}},
        {"Menu_Pitch", {"Green", "White"}},
        {"Menu_Help", {"Keys and mouse", "Manual", "About Kelvaro"}},
    };
    for (const auto& w : want) QCOMPARE(accessibleNames(m.submenu(w.menu)), w.names);
    QCOMPARE(accessibleNames(m.submenu("Menu_Boards")), boardsWithButtons(*m.menu) + QStringList{"New drill"});
    QCOMPARE(accessibleNames(m.menu->MenuBar), (QStringList{"File", "Boards", "Team", "Help"}));
    // Every entry is described, in its tooltip and to the accessibility interface, and shows its key.
    for (QMenu* menu : m.menu->MenuBar->findChildren<QMenu*>()) {
        if (!menu->objectName().startsWith("Menu_")) continue; // the bar's own overflow menu
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* entry = iface->child(i);
            if (entry->role() == QAccessible::Separator) continue;
            auto* action = qobject_cast<QAction*>(entry->object());
            QVERIFY(action);
            const QString name = entry->text(QAccessible::Name);
            QVERIFY2(!entry->text(QAccessible::Description).isEmpty(), qPrintable(name));
            QCOMPARE(action->toolTip(), entry->text(QAccessible::Description));
            QCOMPARE(entry->text(QAccessible::Accelerator), action->shortcut().toString(QKeySequence::NativeText));
        }
    }
    QAccessibleInterface* open =
        QAccessible::queryAccessibleInterface(m.submenu("Menu_File"))->child(0);
    QCOMPARE(open->text(QAccessible::Accelerator), QString("F3"));
    // Pressed through the interface, an entry does what it does from the menu.
    QAccessibleInterface* white = QAccessible::queryAccessibleInterface(m.submenu("Menu_Pitch"))->child(1);
    QVERIFY(white->actionInterface());
    white->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m.menu->RdBtn_White->isChecked());
    QVERIFY(white->state().checked);
}

void TestMenuBar::plainMenuText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("mnemonic and ellipsis") << QString::fromUtf8("&Open…") << "Open";
    QTest::newRow("three dots") << "Save &as..." << "Save as";
    QTest::newRow("doubled ampersand") << "Fish && &Chips" << "Fish & Chips";
    QTest::newRow("ampersand at the end") << "Odd&" << "Odd";
    QTest::newRow("dots inside stay") << "3 : 1" << "3 : 1";
    QTest::newRow("empty") << "" << "";
}

void TestMenuBar::plainMenuText()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(PlainMenuText(text), plain);
}

// The client area is the window the buttons were laid out in, whole, under the menu bar.
void TestMenuBar::clientAreaKeepsItsSize()
{
    Menu m;
    QVERIFY(QTest::qWaitForWindowExposed(m.menu.get()));
    QWidget* client = m.menu->ClientArea;
    const int bar = m.menu->MenuBar->height();
    QVERIFY(bar > 0);
    QCOMPARE(client->size(), QSize(749, 436));
    QCOMPARE(client->geometry().topLeft(), QPoint(0, bar));
    QCOMPARE(m.menu->size(), QSize(749, 436 + bar));
    QCOMPARE(m.menu->MenuBar->geometry(), QRect(0, 0, 749, bar));
    // Fixed, as the window was: no maximise, no resizing.
    QCOMPARE(m.menu->minimumSize(), m.menu->maximumSize());
    // The bar's titles fit it whole.
    for (QAction* a : m.menu->MenuBar->actions()) {
        const QRect r = m.menu->MenuBar->actionGeometry(a);
        QVERIFY2(r.right() < 749 && r.width() >= m.menu->MenuBar->fontMetrics().horizontalAdvance(PlainMenuText(a->text())),
                 qPrintable(a->text()));
    }
}

QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
