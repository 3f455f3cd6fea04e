/*
 * Shows the library as a searchable grid of cards, either to browse or to choose items for the
 * caller. Rescan runs Scan on a worker thread, which sends its batches back as queued calls; found
 * adds them to the model and finished takes out what is gone. The view sees the model only through
 * the filter, so rows must be mapped between the two. Pictures come from the thumbnail maker as
 * cards are drawn, and each scan carries a number so that late results of an older one are
 * dropped.
 */
#include "library/LibraryWindow.h"

#include "base/Preferences.h"
#include "library/LibraryCard.h"
#include "library/LibraryInfoDialog.h"
#include "library/Thumbnails.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QThreadPool>
#include <QVBoxLayout>

namespace kel::library {

// The order matters: the build steps cast and fill the window's layout, the grid needs the filter
// as its model, and the bottom row needs the grid's selection. Rescan comes last because it writes
// to the count label.
LibraryWindow::LibraryWindow(const TFrm_Anim* frames, Sources sources, Use use, QWidget* parent,
                             const QString& thumbnailDir)
    : QDialog(parent), sources_(std::move(sources)), use_(use),
      thumbs_(std::make_unique<Thumbnails>(frames, thumbnailDir)), scanner_(std::make_unique<QThreadPool>())
{
    setObjectName("LibraryWindow");
    setWindowTitle(use == Use::Choose ? tr("Add from the library") : tr("Drill library"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // With one thread, scans never overlap: a new one waits until the one told to stop has
    // returned.
    scanner_->setMaxThreadCount(1);
    model_ = new LibraryModel(this);
    filter_ = new LibraryFilter(this);
    filter_->setSourceModel(model_);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(10, 10, 10, 10);
    buildBar();
    buildGrid();
    buildBottom();
    connect(thumbs_.get(), &Thumbnails::Ready, this, &LibraryWindow::thumbReady);
    thumbs_->SetPixelRatio(devicePixelRatioF());
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &LibraryWindow::showCount);
    // Cards a scan's batch pushed out of sight need no picture yet: what is in sight is
    // asked for again as it is drawn, so it is drawn again.
    connect(filter_, &QAbstractItemModel::rowsInserted, this, [this] {
        thumbs_->DropPending();
        List_Items->viewport()->update();
    });
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &LibraryWindow::showCount);
    connect(filter_, &QAbstractItemModel::modelReset, this, &LibraryWindow::showCount);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &LibraryWindow::showCount);
    // Five cards across and two rows and a half, where the screen has room.
    const QSize grid = List_Items->gridSize();
    // The height is multiplied before it is divided, to keep the half row: cards 200 high give
    // 500, plus 110 for the bars. The result is held to nine tenths of the free screen.
    QSize size(5 * grid.width() + 50, grid.height() * 5 / 2 + 110);
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableSize() * 9 / 10);
    resize(size);
    Rescan();
}

LibraryWindow::~LibraryWindow()
{
    // The worker posts its results to this window, so the window must outlive it. The flag makes
    // the scan end early, and the wait holds up destruction until it has.
    stop_->store(true);
    scanner_->waitForDone();
}

void LibraryWindow::buildBar()
{
    auto* bar = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);
    Edit_Search = new QLineEdit(this);
    Edit_Search->setObjectName("Edit_LibrarySearch");
    Edit_Search->setClearButtonEnabled(true);
    Edit_Search->setPlaceholderText(tr("Search: title, category, tag, coaching point"));
    Edit_Search->setToolTip(tr("Every word you type is looked for in the titles, categories, tags, coaching points "
                               "and notes (Ctrl+F)"));
    Edit_Search->setMinimumWidth(280);
    bar->addWidget(Edit_Search, 1);
    Combo_Category = new QComboBox(this);
    Combo_Category->addItem(tr("All categories"), -1);
    // Starts at 1 so that "no category", value 0, can stand last in the list; it is a filter of
    // its own, unlike -1, which lets everything pass.
    for (int c = 1; c < story::kDrillCategories; ++c) Combo_Category->addItem(CategoryName(story::DrillCategory(c)), c);
    Combo_Category->addItem(CategoryName(story::DrillCategory::None), 0);
    Combo_Age = new QComboBox(this);
    Combo_Age->addItem(tr("All ages"), -1);
    for (int a : AgeGroups())
        if (a != story::kAgeNone) Combo_Age->addItem(AgeName(a), a);
    Combo_Age->addItem(tr("No age group"), story::kAgeNone);
    Combo_Players = new QComboBox(this);
    for (int r = 0; r < kPlayerRanges; ++r) Combo_Players->addItem(PlayerRangeName(PlayerRange(r)), r);
    Combo_Kind = new QComboBox(this);
    Combo_Kind->addItem(tr("Drills, boards and plans"), -1);
    for (int k = 0; k < kKinds; ++k) Combo_Kind->addItem(KindName(Kind(k)), k);
    Combo_Sort = new QComboBox(this);
    Combo_Sort->addItem(tr("Newest first"), int(SortBy::Date));
    Combo_Sort->addItem(tr("By title"), int(SortBy::Title));
    // Connected only after the lists are filled: adding a first entry changes the current index,
    // and applyFilter would then run before the grid and the label exist.
    for (QComboBox* c : {Combo_Category, Combo_Age, Combo_Players, Combo_Kind, Combo_Sort}) {
        bar->addWidget(c);
        connect(c, &QComboBox::currentIndexChanged, this, &LibraryWindow::applyFilter);
    }
    connect(Edit_Search, &QLineEdit::textChanged, this, &LibraryWindow::applyFilter);
    Btn_Folders = new QPushButton(tr("Folders"), this);
    Btn_Folders->setObjectName("Btn_LibraryFolders");
    Btn_Folders->setToolTip(tr("Add a folder of your boards and drills to the library, or take one out"));
    Btn_Folders->setMenu(new QMenu(Btn_Folders));
    // Filled anew at each opening, so the menu shows the folders as they are then.
    connect(Btn_Folders->menu(), &QMenu::aboutToShow, this, &LibraryWindow::fillFolderMenu);
    bar->addWidget(Btn_Folders);
}

void LibraryWindow::buildGrid()
{
    List_Items = new QListView(this);
    List_Items->setObjectName("List_Library");
    List_Items->setViewMode(QListView::IconMode);
    List_Items->setResizeMode(QListView::Adjust);
    List_Items->setMovement(QListView::Static);
    List_Items->setUniformItemSizes(true);
    List_Items->setSpacing(4);
    List_Items->setWrapping(true);
    List_Items->setMouseTracking(true);
    List_Items->setSelectionMode(use_ == Use::Choose ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
    List_Items->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    List_Items->verticalScrollBar()->setSingleStep(24);
    List_Items->setItemDelegate(new LibraryCard(*thumbs_, List_Items));
    // The 6 pixels added each way are the gap between neighbouring cards.
    List_Items->setGridSize(LibraryCard::CardSize(font()) + QSize(6, 6));
    List_Items->setModel(filter_);
    List_Items->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(List_Items, &QListView::activated, this, &LibraryWindow::activated);
    connect(List_Items, &QWidget::customContextMenuRequested, this, &LibraryWindow::contextMenu);
    // The drawings asked for while scrolling fast are not wanted any more.
    connect(List_Items->verticalScrollBar(), &QScrollBar::valueChanged, thumbs_.get(), &Thumbnails::DropPending);
    layout()->addWidget(List_Items);
}

void LibraryWindow::buildBottom()
{
    auto* bottom = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(bottom);
    Lbl_Count = new QLabel(this);
    bottom->addWidget(Lbl_Count, 1);
    auto* buttons = new QDialogButtonBox(this);
    if (use_ == Use::Choose) {
        Btn_Add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
        Btn_Add->setEnabled(false);
        buttons->addButton(QDialogButtonBox::Cancel);
        // The selection model is made by setModel, so the grid must be built before this. Add
        // stays off while only plans or unreadable files are selected, as Chosen leaves those out.
        connect(List_Items->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { Btn_Add->setEnabled(!Chosen().isEmpty()); });
    } else {
        buttons->addButton(QDialogButtonBox::Close);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(buttons);
}

void LibraryWindow::fillFolderMenu()
{
    QMenu* menu = Btn_Folders->menu();
    menu->clear();
    menu->addAction(tr("Add folder…"), this, [this] { AddFolder(); });
    const QStringList added = Preferences::LibraryFolders();
    if (!added.isEmpty()) menu->addSeparator();
    // The folder is captured by value, because the list ends with this method while the action
    // lives on in the menu.
    for (const QString& f : added)
        menu->addAction(tr("Take out %1").arg(QDir::toNativeSeparators(f)), this, [this, f] { RemoveFolder(f); });
}

// Reads every control afresh, whichever one changed. Each entry carries its filter value as data,
// so the order and the wording of the lists can change freely.
void LibraryWindow::applyFilter()
{
    Filter f;
    f.Text = Edit_Search->text();
    f.Category = Combo_Category->currentData().toInt();
    f.Age = Combo_Age->currentData().toInt();
    f.Players = PlayerRange(Combo_Players->currentData().toInt());
    f.What = Combo_Kind->currentData().toInt();
    const auto by = SortBy(Combo_Sort->currentData().toInt());
    // A new sort order makes the proxy sort everything again, which typing in the search box
    // should not cost.
    if (by != filter_->SortedBy()) filter_->SetSortBy(by);
    filter_->SetFilter(f);
    thumbs_->DropPending();
    showCount();
}

// With 40 items, 3 shown give "3 of 40 items" and none shown "Nothing matches: 0 of 40 items"; an
// empty library just says "0 items".
void LibraryWindow::showCount()
{
    const int shown = filter_->rowCount(), all = model_->rowCount();
    QString text = shown == all ? tr("%1 items").arg(all) : tr("%1 of %2 items").arg(shown).arg(all);
    if (shown == 0 && all > 0) text = tr("Nothing matches: %1").arg(text);
    if (scanning_) text += tr(" (looking for more…)");
    Lbl_Count->setText(text);
}

void LibraryWindow::Rescan()
{
    if (stop_) stop_->store(true);
    // A new flag for each scan, shared with its job. Clearing the old flag instead would let the
    // stopped scan run on.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    // The flag cannot call back batches already queued; the number lets found and finished tell
    // them apart.
    const quint64 scan = ++scan_;
    scanning_ = true;
    showCount();
    QPointer<LibraryWindow> self(this);
    // The job works on its own copies of the sources and the flag, so the window may change its
    // members meanwhile.
    scanner_->start([self, scan, stop = stop_, sources = sources_] {
        auto deliver = [self, scan](std::vector<Item> items) {
            // Queued, so the model is touched on the window's own thread and not on the worker's.
            QMetaObject::invokeMethod(
                self.data(), [self, scan, items = std::move(items)]() mutable {
                    if (self) self->found(scan, std::move(items));
                },
                Qt::QueuedConnection);
        };
        std::vector<Item> all = Scan(sources, *stop, deliver);
        // A stopped scan has an incomplete list; handing it on would make finished remove files
        // that are still there.
        if (stop->load()) return;
        QMetaObject::invokeMethod(
            self.data(), [self, scan, all = std::move(all)] {
                if (self) self->finished(scan, all);
            },
            Qt::QueuedConnection);
    });
}

void LibraryWindow::found(quint64 scan, std::vector<Item> items)
{
    if (scan != scan_) return;
    model_->AddItems(std::move(items));
    showCount();
}

// Only removes rows; the additions came through found, whose queued calls were posted earlier and
// so have run by now.
void LibraryWindow::finished(quint64 scan, const std::vector<Item>& all)
{
    if (scan != scan_) return;
    QSet<QString> paths;
    for (const Item& i : all) paths.insert(i.Path);
    model_->KeepOnly(paths);
    scanning_ = false;
    showCount();
    // The wish is cleared before SelectPath runs. If the path is still not there, SelectPath
    // stores it again for the next scan.
    if (!selectAfterScan_.isEmpty()) SelectPath(std::exchange(selectAfterScan_, QString()));
    Q_EMIT ScanDone();
}

// A picture may arrive after its item has gone or been filtered out; then there is no card to
// redraw.
void LibraryWindow::thumbReady(const QString& path)
{
    const int row = model_->RowOf(path);
    if (row < 0) return;
    const QModelIndex shown = filter_->mapFromSource(model_->index(row));
    if (shown.isValid()) List_Items->update(shown);
}

// The row counts cards as shown, sorted and filtered, not rows of the model. The pointer leads
// into the model's own storage, so it must not be kept across a change such as a scan's batch.
const Item* LibraryWindow::ItemAt(int shownRow) const
{
    const QModelIndex at = filter_->index(shownRow, 0);
    if (!at.isValid()) return nullptr;
    return &model_->At(filter_->mapToSource(at).row());
}

// The view can have a current card that is not selected, so both are checked; otherwise a command
// could act on a card the coach no longer sees marked.
const Item* LibraryWindow::selected() const
{
    const QModelIndex current = List_Items->currentIndex();
    if (!current.isValid() || !List_Items->selectionModel()->isSelected(current)) return nullptr;
    return ItemAt(current.row());
}

// A path not in the model yet is remembered until the scan ends. One that is there but hidden by
// the filter is left alone, and the selection stays as it was.
void LibraryWindow::SelectPath(const QString& path)
{
    const int row = model_->RowOf(path);
    if (row < 0) {
        selectAfterScan_ = path;
        return;
    }
    const QModelIndex shown = filter_->mapFromSource(model_->index(row));
    if (!shown.isValid()) return;
    List_Items->setCurrentIndex(shown);
    List_Items->scrollTo(shown);
}

// Plans and unreadable files can be selected but are left out here, so the result may be shorter
// than the selection, or empty.
QStringList LibraryWindow::Chosen() const
{
    QStringList paths;
    for (const QModelIndex& at : List_Items->selectionModel()->selectedIndexes()) {
        const Item& item = model_->At(filter_->mapToSource(at).row());
        if (!item.Unreadable && item.What != Kind::Plan) paths << item.Path;
    }
    return paths;
}

void LibraryWindow::warn(const QString& message)
{
    QMessageBox::warning(this, windowTitle(), message);
}

// F2 and Delete work only when browsing, and Delete and Enter only with the focus in the grid. All
// other keys go on to the dialog, which closes on Escape.
void LibraryWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Find)) {
        Edit_Search->setFocus();
        Edit_Search->selectAll();
    } else if (e->key() == Qt::Key_F2 && use_ == Use::Browse) {
        RenameSelected();
    } else if (e->key() == Qt::Key_Delete && use_ == Use::Browse && List_Items->hasFocus()) {
        DeleteSelected();
    } else if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && List_Items->hasFocus()) {
        // The grid has opened the card already: the dialog's default button must not close it.
        e->accept();
    } else {
        QDialog::keyPressEvent(e);
    }
}

// Blocks until the window closes; the choice is read while the window still exists. An empty list
// means cancelled or nothing usable chosen, and the caller cannot tell which.
QStringList ChooseFromLibrary(const TFrm_Anim* frames, const Sources& sources, QWidget* parent)
{
    LibraryWindow w(frames, sources, LibraryWindow::Use::Choose, parent);
    return w.exec() == QDialog::Accepted ? w.Chosen() : QStringList();
}

} // namespace kel::library
