#pragma once
// The session-plan window (F5 on the main menu; a .kelvaroplan file opened by F3, a drop,
// the command line): the plan's title, date, team and notes, its entries with a
// thumbnail of each at its moment; add a new or a saved board, reorder, remove, edit an
// entry's title, minutes, coaching points and moment; save; the handout as a PDF or on
// a printer; present. Closing with unsaved changes asks.
#include "plan/Plan.h"

#include <QDialog>
#include <QImage>
#include <QThreadPool>

#include <cstdint>
#include <vector>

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
class TFrm_Anim;
namespace ui {
class Scheduler;
class LiveDriver;
}

class PlanWindow : public QDialog {
    Q_OBJECT
public:
    PlanWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent = nullptr);
    ~PlanWindow() override;

    // Opens a plan file in this window; a file that cannot be read or is no plan is
    // reported and the window keeps what it had. False then.
    bool OpenFile(const QString& path);
    const plan::Plan& Current() const { return plan_; }
    bool IsModified() const { return modified_; }

    // Adds an entry showing a saved board's text; false (reported) when it is none.
    bool AddBoard(const QString& storyText, const QString& title);
    bool AddBoardFile(const QString& path);
    // Opens a new board of `mode`; what was done on it is added when it closes.
    void NewBoard(int mode);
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
    QLabel* Lbl_Preview = nullptr;
    QLabel* Lbl_Total = nullptr;
    QComboBox* Combo_Screen = nullptr;
    QPushButton* Btn_Print = nullptr;

Q_SIGNALS:
    // Every entry's thumbnail is rendered.
    void ThumbnailsDone();

public Q_SLOTS:
    void reject() override;

private:
    struct Row {
        std::uint64_t id = 0;
        std::int64_t duration = 0;
        QImage thumb;
        std::uint64_t wanted = 0; // the request whose picture is to be shown
        std::uint64_t shown = 0;  // the request whose picture is shown
    };
    void setPlan(const plan::Plan& plan, const QString& path);
    void refreshList();
    void refreshItem(int entry);
    void showEntry();
    void requestThumb(int entry);
    void thumbDone(std::uint64_t id, std::uint64_t request, const QImage& image);
    // Something of the plan was edited; the title and the total say so.
    void changed();
    void showState();
    bool confirmDiscard();
    const TFrm_Anim* frames();
    QString momentText(int entry) const;

    MainState& main_;
    ui::Scheduler& scheduler_;
    ui::LiveDriver& driver_;
    plan::Plan plan_;
    std::vector<Row> rows_;
    QString path_;
    bool modified_ = false;
    bool loading_ = false;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextRequest_ = 1;
    QThreadPool pool_;
    QTimer* momentTimer_ = nullptr;
    // Entries (by id) whose moment moved since the timer last drew them.
    std::vector<std::uint64_t> moved_;
    QWidget* entryBox_ = nullptr;
};

} // namespace kel
