#pragma once
// The main menu: the application's main window. It opens every other window and
// holds the program-wide state they read.
#include "base/MainState.h"
#include "ui/LiveDriver.h"
#include "ui/Scheduler.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kel {

class HelpOverlay;
class TFrm_Anim;
namespace story {
class RecentBoards;
}

// Failures shown in the platform's message box; the terminate kind ends the program.
class GuiReporter : public Reporter {
public:
    void AplStop(const QString& message, int kind) override;
    bool Terminating() const { return terminating_; }

private:
    bool terminating_ = false;
};

class TFrm_Main : public QWidget {
    Q_OBJECT
public:
    // `frames` is the run's frame store, filled here once (PrepareBoards or the first
    // board) and handed to every window through the state's Anim; it outlives the menu,
    // whose windows draw from it until they are gone.
    TFrm_Main(MainState& state, ui::Scheduler& scheduler, ui::LiveDriver& driver, TFrm_Anim& frames,
              QWidget* parent = nullptr);
    ~TFrm_Main() override;

    MainState& State;

    // The menu bar above the client area; the client area holds the buttons, the
    // pictures and the pitch colour at their places, at its fixed size.
    QMenuBar* MenuBar = nullptr;
    QWidget* ClientArea = nullptr;
    QLabel* Img_Main = nullptr;
    QLabel* Img_Title = nullptr;
    QLabel* Lbl_Version = nullptr;
    QPushButton* Btn_Dribble = nullptr;
    QPushButton* Btn_31 = nullptr;
    QPushButton* Btn_52 = nullptr;
    QPushButton* Btn33 = nullptr;
    QPushButton* Btn_Member = nullptr;
    QPushButton* Btn_System = nullptr;
    QPushButton* Btn_Kelvaro = nullptr;
    QPushButton* Btn_Kelvaro2 = nullptr;
    QPushButton* Btn_Manual = nullptr;
    QGroupBox* GrpBx_CoatColor = nullptr;
    QRadioButton* RdBtn_Green = nullptr;
    QRadioButton* RdBtn_White = nullptr;

    // Opens a board window of a mode, modally (0, 1, 2, 3, 5 or 6).
    void OpenBoard(int mode);
    // Opens a saved board and plays it (F3, a dropped file, the command line). A file
    // that cannot be read or is no saved board is reported and nothing else happens.
    void OpenStory(const QString& path);
    // F3 (Ctrl+O, File ▸ Open…): asks for a saved board or a plan and opens it.
    void AskOpenFile();
    // Opens the session-plan window (F5), with a plan file when `path` is given.
    void OpenPlan(const QString& path = QString());
    // The drill library (F6, File ▸ Library…): opening an item there opens it as F3 does.
    void OpenLibrary();
    // A dropped or named file: a session plan (.kelvaroplan) or a saved board.
    // A plan is known by its extension or, renamed, by its first line.
    void OpenFile(const QString& path);
    // A file handed over by a later start of the program (empty: none): the menu comes to
    // the front and the file opens as F3 opens it, at once or, while a board or another
    // modal window is open, once that has closed.
    void OpenHandedFile(const QString& path);
    void Btn_MemberClick();
    void Btn_SystemClick();
    void Btn_ManualClick();
    // F1: what the buttons open, over the menu.
    void ShowKeyHelp();
    // Help ▸ About Kelvaro: the version and where the program keeps your files.
    void ShowAbout();
    // What the boards need, loaded once the menu is on screen so that start-up stays
    // quick: the pictures (a failure is reported and ends the program) and the name
    // labels' font. False when the pictures cannot be loaded.
    bool PrepareBoards();
    HelpOverlay* KeyHelpPanel() const { return help_; }
    // Where the boards opened here are kept when they close.
    story::RecentBoards& Recent() const { return *recent_; }

Q_SIGNALS:
    // The first paint of the menu has happened (start-up is complete).
    void FirstPainted();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The pictures, loaded if they are not yet; false (reported) when they cannot be.
    bool framesReady();
    void makeCoatColor();
    void openHanded();
    TFrm_Anim& frames_;
    // What this run remembers for its dialogs; the state points every window to it.
    RunMemory run_;
    ui::Scheduler& scheduler_;
    ui::LiveDriver& driver_;
    bool painted_ = false;
    HelpOverlay* help_ = nullptr;
    // A child: written out when the menu goes, before the program ends.
    story::RecentBoards* recent_ = nullptr;
    // Handed files waiting for the modal window over the menu to close.
    QStringList handed_;
    QTimer* handedTimer_ = nullptr;
};

} // namespace kel
