#pragma once
// The drill library window (File ▸ Library…, F6 on the main menu): every drill, board and
// plan of the library's sources as a grid of cards with their thumbnails, a search box,
// filters by category, age group, players and kind, sorted by date or title. Double-click
// opens (through OnOpen); the context menu renames, edits the library's data, duplicates,
// shows the file and deletes. As a chooser (the plan window's "Add from the library…")
// it lets the coach pick boards and drills to add.
//
// Nothing of a file is read in the window's thread: the scan and the thumbnails run on
// workers, and the grid fills in as they deliver.
#include "library/LibraryIndex.h"
#include "library/LibraryModel.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QThreadPool;

namespace kel {
class TFrm_Anim;
}

namespace kel::library {

class Thumbnails;

class LibraryWindow : public QDialog {
    Q_OBJECT
public:
    enum class Use { Browse, Choose };

    // `frames` (loaded) draws the thumbnails, kept in `thumbnailDir` (empty: the user's
    // cache). Copies (of a starter drill, a duplicate of one) go to the first of
    // `sources`' folders.
    LibraryWindow(const TFrm_Anim* frames, Sources sources, Use use = Use::Browse, QWidget* parent = nullptr,
                  const QString& thumbnailDir = QString());
    ~LibraryWindow() override;

    // Browsing: opens a file (a board plays, a drill opens in Play, a plan its window).
    std::function<void(const QString& path)> OnOpen;
    // Choosing: the boards and drills picked when the window was accepted.
    QStringList Chosen() const;

    // Reads the sources again (a file changed, a folder added).
    void Rescan();
    bool Scanning() const { return scanning_; }
    const Sources& CurrentSources() const { return sources_; }
    LibraryModel& Model() { return *model_; }
    LibraryFilter& Shown() { return *filter_; }
    Thumbnails& Pictures() { return *thumbs_; }
    // The item of a row of the grid (the filter's rows).
    const Item* ItemAt(int shownRow) const;

    // The context menu's actions on the selected item; false when nothing was done.
    bool OpenSelected();
    bool RenameSelected(const QString& name = QString());
    // `info` given: written without asking (the dialog's answer otherwise).
    bool EditSelected(const story::LibraryInfo* info = nullptr);
    bool DuplicateSelected();
    bool ShowSelectedFile();
    bool DeleteSelected();
    void AddFolder(const QString& folder = QString());
    void RemoveFolder(const QString& folder);
    void SelectPath(const QString& path);

    QLineEdit* Edit_Search = nullptr;
    QComboBox* Combo_Category = nullptr;
    QComboBox* Combo_Age = nullptr;
    QComboBox* Combo_Players = nullptr;
    QComboBox* Combo_Kind = nullptr;
    QComboBox* Combo_Sort = nullptr;
    QPushButton* Btn_Folders = nullptr;
    QListView* List_Items = nullptr;
    QLabel* Lbl_Count = nullptr;
    QPushButton* Btn_Add = nullptr;

Q_SIGNALS:
    // A scan has delivered everything (the first, or one after Rescan).
    void ScanDone();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildBar();
    void buildGrid();
    void buildBottom();
    void fillFolderMenu();
    void applyFilter();
    void showCount();
    void found(quint64 scan, std::vector<Item> items);
    void finished(quint64 scan, const std::vector<Item>& all);
    void thumbReady(const QString& path);
    void contextMenu(const QPoint& at);
    void activated(const QModelIndex& index);
    const Item* selected() const;
    // The item to change: the selected one, a starter drill first copied into the library.
    QString writablePath(const Item& item);
    void warn(const QString& message);

    Sources sources_;
    Use use_;
    LibraryModel* model_ = nullptr;
    LibraryFilter* filter_ = nullptr;
    std::unique_ptr<Thumbnails> thumbs_;
    std::unique_ptr<QThreadPool> scanner_;
    std::shared_ptr<std::atomic<bool>> stop_;
    quint64 scan_ = 0;
    bool scanning_ = false;
    QString selectAfterScan_;
};

// The plan window's "Add from the library…": the library as a chooser over `parent`;
// the paths picked (none when cancelled).
QStringList ChooseFromLibrary(const TFrm_Anim* frames, const Sources& sources, QWidget* parent);

} // namespace kel::library
