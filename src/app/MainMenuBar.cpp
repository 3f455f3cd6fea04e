/*
 * Fills the main window's menu bar with the File, Boards, Team and Help menus. FillMenuBar gives
 * the bar its own font and palette, then calls one function per menu. Apart from the recent list,
 * entries call a method of the window, click one of its buttons or stay in step with its radio
 * buttons, so both ways lead to the same code. Those buttons must exist before the bar is filled,
 * as they are looked up and connected once. Only the recent list is rebuilt later, whenever its
 * submenu opens.
 */
#include "app/MainMenuBar.h"

#include "story/RecentList.h"
#include "app/Unit_Main.h"
#include "base/BoardKinds.h"
#include "story/RecentBoards.h"
#include "widgets/MenuEntries.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace kel {

namespace {

// Gives the free functions below a tr() in the context kel::MainMenuBar.
struct MenuTr {
    Q_DECLARE_TR_FUNCTIONS(kel::MainMenuBar)
};

QMenu* newMenu(QMenuBar& bar, const QString& title, const char* object)
{
    QMenu* m = bar.addMenu(title);
    m->setObjectName(object);
    // A QMenu does not show its entries' tooltips unless told to.
    m->setToolTipsVisible(true);
    return m;
}

// "Open recent ▸": filled each time it opens, so it is never stale and costs nothing at start.
void fillRecent(TFrm_Main& menu, QMenu* recent)
{
    // Drops the entries of the last opening, or each opening would add the list again below the
    // old one.
    recent->clear();
    // A board closed a moment ago may still be on its way to the folder.
    menu.Recent().Flush();
    const RecentList list(menu.Recent());
    const std::vector<RecentEntry> entries = list.Newest();
    for (const RecentEntry& e : entries) {
        QString text = RecentList::Label(e);
        text.replace(QLatin1Char('&'), QStringLiteral("&&")); // a name's "&" is no shortcut
        QAction* a = AddMenuEntry(recent, text, QDir::toNativeSeparators(e.Path));
        a->setData(e.Path);
        // The path is captured by value: the entries are local and gone by the time one is chosen.
        // With the window as context, the connection ends when the window does.
        QObject::connect(a, &QAction::triggered, &menu, [&menu, path = e.Path] { menu.OpenFile(path); });
    }
    // An empty list shows one greyed entry that says so, and "Clear list" below it is greyed as
    // well.
    if (entries.empty())
        AddMenuEntry(recent, MenuTr::tr("No recent boards or plans"),
                     MenuTr::tr("The boards you close and the plans you open show here"))
            ->setEnabled(false);
    recent->addSeparator();
    QAction* clear = AddMenuEntry(recent, MenuTr::tr("&Clear list"),
                                  MenuTr::tr("Empty this list; the boards and plans stay where they are"));
    clear->setObjectName("Act_ClearRecent");
    clear->setEnabled(!entries.empty());
    // Makes a new RecentList when chosen, because the one above ends with this function.
    QObject::connect(clear, &QAction::triggered, &menu, [&menu] { RecentList(menu.Recent()).Clear(); });
}

void fillFile(TFrm_Main& menu, QMenuBar& bar)
{
    QMenu* file = newMenu(bar, MenuTr::tr("&File"), "Menu_File");
    QAction* open = AddMenuEntry(file, MenuTr::tr("&Open…"), MenuTr::tr("Open a saved board or a session plan"),
                                 {QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_O)});
    open->setObjectName("Act_Open");
    QObject::connect(open, &QAction::triggered, &menu, &TFrm_Main::AskOpenFile);
    QMenu* recent = file->addMenu(MenuTr::tr("Open &recent"));
    recent->setObjectName("Menu_Recent");
    recent->setToolTipsVisible(true);
    // A submenu's line in its parent menu is its menuAction, so the description goes there.
    DescribeMenuEntry(recent->menuAction(), MenuTr::tr("The boards and plans opened last, newest first"));
    QObject::connect(recent, &QMenu::aboutToShow, &menu, [&menu, recent] { fillRecent(menu, recent); });
    QAction* plans = AddMenuEntry(file, MenuTr::tr("&Session plans…"),
                                  MenuTr::tr("Plan a session: boards with minutes and coaching points, a handout, "
                                             "presenting"),
                                  {QKeySequence(Qt::Key_F5)});
    plans->setObjectName("Act_Plans");
    QObject::connect(plans, &QAction::triggered, &menu, [&menu] { menu.OpenPlan(); });
    QAction* library = AddMenuEntry(file, MenuTr::tr("&Library…"),
                                    MenuTr::tr("Every drill, board and plan you made and the starter drills, with "
                                               "pictures, search and filters"),
                                    {QKeySequence(Qt::Key_F6)});
    library->setObjectName("Act_Library");
    QObject::connect(library, &QAction::triggered, &menu, &TFrm_Main::OpenLibrary);
    file->addSeparator();
    QAction* quit = AddMenuEntry(file, MenuTr::tr("&Quit"), MenuTr::tr("End Kelvaro"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    quit->setObjectName("Act_Quit");
    // Closes the window rather than the application, so quitting passes through the window's close
    // event as its own close button does.
    QObject::connect(quit, &QAction::triggered, &menu, &QWidget::close);
}

// One entry a board the menu has a button for, in the table's order: it clicks the button.
void fillBoards(TFrm_Main& menu, QMenuBar& bar)
{
    QMenu* boards = newMenu(bar, MenuTr::tr("&Boards"), "Menu_Boards");
    // Searched once, so a button added to the client area later gets no entry.
    const QList<QPushButton*> buttons = menu.ClientArea->findChildren<QPushButton*>();
    for (const BoardKind& k : BoardKinds()) {
        for (QPushButton* b : buttons) {
            // A button without the property yields an invalid QVariant, which equals no mode, so
            // other buttons are passed over. A kind without a button gets no entry.
            if (b->property(kBoardModeProperty) != QVariant(k.Mode)) continue;
            QAction* a = AddMenuEntry(boards, k.NameText(), k.AboutText());
            a->setObjectName(QStringLiteral("Act_Board%1").arg(k.Mode));
            QObject::connect(a, &QAction::triggered, b, &QPushButton::click);
            // The first matching button is enough; going on could list a kind twice.
            break;
        }
    }
    // The drill has no button of its own: it opens in Edit, as the plan window's "New board" opens it.
    boards->addSeparator();
    QAction* drill = AddMenuEntry(boards, MenuTr::tr("New &drill…"),
                                  MenuTr::tr("Design a drill of your own: players, keepers, defenders, equipment and "
                                             "marks where you put them; then play it"));
    drill->setObjectName("Act_NewDrill");
    // Opens the board by its mode directly, there being no button to click.
    QObject::connect(drill, &QAction::triggered, &menu, [&menu] { menu.OpenBoard(kDrillKind.Mode); });
}

// The pitch colour: one state with the radio buttons, whichever is used.
void fillTeam(TFrm_Main& menu, QMenuBar& bar)
{
    QMenu* team = newMenu(bar, MenuTr::tr("&Team"), "Menu_Team");
    QAction* member = AddMenuEntry(team, MenuTr::tr("&Member…"), MenuTr::tr("Edit the team names and member names"));
    member->setObjectName("Act_Member");
    QObject::connect(member, &QAction::triggered, menu.Btn_Member, &QPushButton::click);
    QAction* system = AddMenuEntry(team, MenuTr::tr("&System…"), MenuTr::tr("Choose each team's formation"));
    system->setObjectName("Act_System");
    QObject::connect(system, &QAction::triggered, menu.Btn_System, &QPushButton::click);
    QMenu* pitch = team->addMenu(MenuTr::tr("&Pitch colour"));
    pitch->setObjectName("Menu_Pitch");
    pitch->setToolTipsVisible(true);
    DescribeMenuEntry(pitch->menuAction(), MenuTr::tr("The pitch colour of the next board"));
    auto* group = new QActionGroup(pitch);
    group->setExclusive(true);
    for (QRadioButton* radio : {menu.RdBtn_Green, menu.RdBtn_White}) {
        const bool green = radio == menu.RdBtn_Green;
        QAction* a = AddMenuEntry(pitch, green ? MenuTr::tr("&Green") : MenuTr::tr("&White"),
                                  green ? MenuTr::tr("A green pitch") : MenuTr::tr("A white pitch"));
        a->setObjectName(green ? "Act_Green" : "Act_White");
        a->setCheckable(true);
        // Takes the radio button's state before the two are connected, so the start value sets off
        // no signals.
        a->setChecked(radio->isChecked());
        group->addAction(a);
        // Only switching on is passed to the radio button; switching off follows from the other
        // colour being switched on.
        QObject::connect(a, &QAction::toggled, radio, [radio](bool on) {
            if (on) radio->setChecked(true);
        });
        // The way back, for a click on the radio button itself, passes both states. The two
        // connections cannot chase each other, because toggled is sent only when the state
        // changes: White chosen in the menu checks its radio button, whose signal then finds the
        // entry already checked.
        QObject::connect(radio, &QRadioButton::toggled, a, &QAction::setChecked);
    }
}

// Keys and About call the window; the manual clicks its button, as Member and System do in the
// Team menu.
void fillHelp(TFrm_Main& menu, QMenuBar& bar)
{
    QMenu* help = newMenu(bar, MenuTr::tr("&Help"), "Menu_Help");
    QAction* keys = AddMenuEntry(help, MenuTr::tr("&Keys and mouse"),
                                 MenuTr::tr("What the buttons and keys of this window do"), {QKeySequence(Qt::Key_F1)});
    keys->setObjectName("Act_Keys");
    QObject::connect(keys, &QAction::triggered, &menu, &TFrm_Main::ShowKeyHelp);
    QAction* manual = AddMenuEntry(help, MenuTr::tr("&Manual"), MenuTr::tr("The illustrated manual"));
    manual->setObjectName("Act_Manual");
    QObject::connect(manual, &QAction::triggered, menu.Btn_Manual, &QPushButton::click);
    help->addSeparator();
    QAction* about = AddMenuEntry(help, MenuTr::tr("&About Kelvaro"),
                                  MenuTr::tr("The version, and where Kelvaro keeps your settings and recent boards"));
    about->setObjectName("Act_About");
    QObject::connect(about, &QAction::triggered, &menu, &TFrm_Main::ShowAbout);
}

} // namespace

void FillMenuBar(TFrm_Main& menu, QMenuBar& bar)
{
    // The desktop's own font and colours, not the client area's: set as wholly its own,
    // or the window's sky blue and small dialog font would come through.
    QFont font = QApplication::font(&bar);
    font.setResolveMask(QFont::AllPropertiesResolved);
    bar.setFont(font);
    QPalette palette = QApplication::palette(&bar);
    // The complement of 0 has each bit set, so every colour role counts as set here and none is
    // taken from the parent.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    bar.setPalette(palette);
    fillFile(menu, bar);
    fillBoards(menu, bar);
    fillTeam(menu, bar);
    fillHelp(menu, bar);
    // Comes last because actions() lists only the menus already added.
    for (QAction* top : bar.actions()) DescribeMenuEntry(top, QString());
}

} // namespace kel
