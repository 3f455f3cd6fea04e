#pragma once
// The session-plan window (F5 on the main menu; a .kelvaroplan file opened by F3, a drop,
// the command line): the plan's title, date, team and notes, its entries with a
// thumbnail of each at its moment; add a new or a saved board, reorder, remove, edit an
// entry's title, minutes, coaching points and moment; undo and redo; save; the handout
// as a PDF or on a printer; present. Closing with unsaved changes asks.
//
// The window edits nothing itself: its controls ask the plan document for edits, and it
// shows what the document says changed.
#include "plan/Handout.h"
#include "plan/PlanDocument.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QAction;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace kel {

struct MainState;
namespace ui {
class Scheduler;
class LiveDriver;
}
namespace story {
class RecentBoards;
}

class PlanWindow : public QDialog {
    Q_OBJECT
public:
    // `main` holds the program's frame store (loaded); `pictures` draws the entries'
    // thumbnails and the handout's pictures.
    PlanWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, plan::PictureSource pictures,
               QWidget* parent = nullptr);
    ~PlanWindow() override;

    // Opens a plan file in this window; a file that cannot be read or is no plan is
    // reported and the window keeps what it had. False then.
    bool OpenFile(const QString& path);
    const plan::Plan& Current() const { return doc_.Current(); }
    bool IsModified() const { return doc_.IsModified(); }
    plan::PlanDocument& Document() { return doc_; }

    // What "Add from the library…" asks: the saved boards the coach picks over the window
    // (none: cancelled). Set by the program once; unset, the window has no such button.
    using LibraryChooser = std::function<QStringList(QWidget* parent)>;
    static void SetLibraryChooser(LibraryChooser chooser);

    // Adds an entry showing a saved board's text; false (reported) when it is none.
    bool AddBoard(const QString& storyText, const QString& title);
    // The same with what the entry starts with (title, minutes, coaching points).
    bool AddEntry(const QString& storyText, plan::Entry seed);
    bool AddBoardFile(const QString& path);
    // Opens a new board of `mode`; what was done on it is added when it closes.
    void NewBoard(int mode);
    // Where the new boards go when they close, as the menu's boards do (none: not kept).
    void KeepBoardsIn(story::RecentBoards* keeper);
    void MoveSelected(int by);
    void RemoveSelected();
    void Select(int entry);
    int Selected() const;

    // Saving: to the plan's file, or asking for one (`path` given: no dialog).
    bool Save();
    bool SaveAs(const QString& path = QString());
    // The handout as a PDF (`path` given: no dialog), written off the window with progress.
    bool ExportHandout(const QString& path = QString());
    void Print();
    // Presents the plan on the screen chosen in the window.
    void Present();

    // An entry's thumbnail at its moment (null until rendered) and whether all are done.
    QImage Thumbnail(int entry) const;
    bool ThumbnailsReady() const;

    QLineEdit* Edit_Title = nullptr;
    QLineEdit* Edit_Date = nullptr;
    QLineEdit* Edit_Team = nullptr;
    QPlainTextEdit* Edit_Notes = nullptr;
    QListWidget* List_Entries = nullptr;
    QLineEdit* Edit_EntryTitle = nullptr;
    QSpinBox* Spin_Minutes = nullptr;
    QPlainTextEdit* Edit_Points = nullptr;
    QSlider* Slider_Moment = nullptr;
    QLabel* Lbl_Moment = nullptr;
    // The stretch presenting plays: from (its left end the first input) and to (its right end the story's end).
    QSlider* Slider_PresentIn = nullptr;
    QSlider* Slider_PresentOut = nullptr;
    QLabel* Lbl_Present = nullptr;
    QLabel* Lbl_Preview = nullptr;
    QLabel* Lbl_Total = nullptr;
    QComboBox* Combo_Screen = nullptr;
    QPushButton* Btn_Print = nullptr;
    // Undo and redo (Ctrl+Z, Ctrl+Shift+Z), their texts naming the step.
    QAction* Act_Undo = nullptr;
    QAction* Act_Redo = nullptr;

Q_SIGNALS:
    // Every entry's thumbnail is rendered.
    void ThumbnailsDone();

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An entry's thumbnail, kept by the entry's id.
    struct Thumb {
        QImage image;
        std::int64_t moment = plan::kAtEnd; // the moment last asked for
        std::uint64_t wanted = 0;           // the request whose picture is to be shown
        std::uint64_t sent = 0;             // the request last sent to be drawn
        std::uint64_t shown = 0;            // the request whose picture is shown
        // Set when the request sent last is wanted no more (a newer one, another plan,
        // the window gone): its render gives up at once.
        std::shared_ptr<std::atomic<bool>> stop;
    };
    // Building the window.
    void buildHead(QBoxLayout* top);
    QToolButton* newBoardButton();
    void buildList(QBoxLayout* middle);
    void buildEntry(QBoxLayout* middle);
    void buildBottom(QBoxLayout* top);
    void setUpScreens();
    void connectEditors();
    void connectDocument();

    // Following the document.
    void showHead();
    void showEntries(int select);
    void showChangedEntry(int entry);
    void showState();
    void refreshItem(int entry);
    void showEntry();
    void requestThumb(int entry);
    void requestMoved();
    void thumbDone(plan::EntryId id, std::uint64_t request, const QImage& image);
    void stopThumbs();

    void setPlan(const plan::Plan& plan, const QString& path, const std::vector<std::int64_t>& lengths = {});
    bool confirmDiscard();
    QString momentText(int entry) const;
    QString presentText(int entry) const;
    void showPresent(int entry);
    void connectPresent();

    MainState& main_;
    ui::Scheduler& scheduler_;
    ui::LiveDriver& driver_;
    plan::PictureSource pictures_;
    plan::PlanDocument doc_;
    std::unordered_map<plan::EntryId, Thumb> thumbs_;
    // Set while the window fills its controls: their change signals are no edits.
    bool loading_ = false;
    std::uint64_t nextRequest_ = 1;
    QThreadPool pool_;
    // Plans being read (off the window's thread, one at a time).
    QThreadPool reader_;
    QTimer* momentTimer_ = nullptr;
    // Entries (by id) whose moment moved since the timer last drew them.
    std::vector<plan::EntryId> moved_;
    QWidget* entryBox_ = nullptr;
    QPointer<story::RecentBoards> keeper_;
};

} // namespace kel
