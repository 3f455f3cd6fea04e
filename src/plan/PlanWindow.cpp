#include "plan/PlanWindow.h"

#include "actors/Unit_Anim.h"
#include "widgets/FileDialogs.h"
#include "base/KeyHelp.h"
#include "base/MainState.h"
#include "window/BoardWindow.h"
#include "plan/Handout.h"
#include "plan/PlanFile.h"
#include "plan/Presenter.h"
#include "story/Story.h"
#include "story/StoryFile.h"

#include <QComboBox>
#include <QDate>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>

namespace kel {

namespace {

// The thumbnails: half the board's size, read in the list at a quarter.
constexpr double kThumbScale = 0.5;
const QSize kIconSize(120, 107);

QString clock(std::int64_t ms)
{
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000)
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg((ms / 100) % 10);
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

PlanWindow::PlanWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      main_(main), scheduler_(scheduler), driver_(driver)
{
    setObjectName("Frm_Plan");
    resize(980, 700);
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));

    auto* top = new QVBoxLayout(this);
    auto* head = new QFormLayout;
    Edit_Title = new QLineEdit(this);
    Edit_Title->setPlaceholderText(tr("e.g. Tuesday: pressing in the middle third"));
    Edit_Date = new QLineEdit(this);
    Edit_Team = new QLineEdit(this);
    Edit_Notes = new QPlainTextEdit(this);
    Edit_Notes->setMaximumHeight(70);
    head->addRow(tr("Title"), Edit_Title);
    auto* dateTeam = new QHBoxLayout;
    dateTeam->addWidget(Edit_Date);
    dateTeam->addWidget(plainLabel(tr("Team"), this));
    dateTeam->addWidget(Edit_Team);
    head->addRow(tr("Date"), dateTeam);
    head->addRow(tr("Notes"), Edit_Notes);
    top->addLayout(head);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    List_Entries = new QListWidget(this);
    List_Entries->setIconSize(kIconSize);
    List_Entries->setMinimumWidth(330);
    List_Entries->setWordWrap(true);
    left->addWidget(List_Entries);
    auto* listButtons = new QHBoxLayout;
    auto* newBoard = new QToolButton(this);
    newBoard->setText(tr("New board"));
    newBoard->setPopupMode(QToolButton::InstantPopup);
    auto* boards = new QMenu(newBoard);
    for (int mode : {gmDribbleShoot, gmThreeOnOne, gmFiveOnTwo, gmThreeOnThree, gmTactics1, gmTactics2})
        boards->addAction(BoardName(mode), this, [this, mode] { NewBoard(mode); });
    newBoard->setMenu(boards);
    auto* addFile = new QPushButton(tr("Add saved board…"), this);
    auto* up = new QPushButton(tr("Up"), this);
    auto* down = new QPushButton(tr("Down"), this);
    auto* remove = new QPushButton(tr("Remove"), this);
    for (QWidget* w : {static_cast<QWidget*>(newBoard), static_cast<QWidget*>(addFile), static_cast<QWidget*>(up),
                       static_cast<QWidget*>(down), static_cast<QWidget*>(remove)})
        listButtons->addWidget(w);
    left->addLayout(listButtons);
    middle->addLayout(left, 1);

    entryBox_ = new QWidget(this);
    auto* entry = new QFormLayout(entryBox_);
    Edit_EntryTitle = new QLineEdit(entryBox_);
    Spin_Minutes = new QSpinBox(entryBox_);
    Spin_Minutes->setRange(0, plan::kMaxMinutes);
    Spin_Minutes->setSuffix(tr(" min"));
    Edit_Points = new QPlainTextEdit(entryBox_);
    Edit_Points->setPlaceholderText(tr("Coaching points, one a line"));
    Slider_Moment = new QSlider(Qt::Horizontal, entryBox_);
    Slider_Moment->setSingleStep(100);
    Slider_Moment->setPageStep(1000);
    Lbl_Moment = plainLabel(QString(), entryBox_);
    Lbl_Preview = new QLabel(entryBox_);
    Lbl_Preview->setFixedSize(360, 320);
    Lbl_Preview->setAlignment(Qt::AlignCenter);
    Lbl_Preview->setStyleSheet(QStringLiteral("background:#ddd"));
    entry->addRow(tr("Entry"), Edit_EntryTitle);
    entry->addRow(tr("Minutes"), Spin_Minutes);
    entry->addRow(tr("Coaching points"), Edit_Points);
    entry->addRow(tr("Picture at"), Slider_Moment);
    entry->addRow(QString(), Lbl_Moment);
    entry->addRow(QString(), Lbl_Preview);
    middle->addWidget(entryBox_, 1);
    top->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    Lbl_Total = plainLabel(QString(), this);
    QFont bold = Lbl_Total->font();
    bold.setBold(true);
    Lbl_Total->setFont(bold);
    bottom->addWidget(Lbl_Total);
    bottom->addStretch(1);
    auto* open = new QPushButton(tr("Open…"), this);
    auto* save = new QPushButton(tr("Save"), this);
    auto* saveAs = new QPushButton(tr("Save as…"), this);
    auto* handout = new QPushButton(tr("Handout PDF…"), this);
    Btn_Print = new QPushButton(tr("Print…"), this);
    Combo_Screen = new QComboBox(this);
    auto* present = new QPushButton(tr("Present"), this);
    auto* close = new QPushButton(tr("Close"), this);
    for (QWidget* w : {static_cast<QWidget*>(open), static_cast<QWidget*>(save), static_cast<QWidget*>(saveAs),
                       static_cast<QWidget*>(handout), static_cast<QWidget*>(Btn_Print),
                       static_cast<QWidget*>(Combo_Screen), static_cast<QWidget*>(present),
                       static_cast<QWidget*>(close)})
        bottom->addWidget(w);
    top->addLayout(bottom);
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    // Printing directly only where a printer is set up; the PDF is for everyone else.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Btn_Print->setEnabled(false);
        Btn_Print->setToolTip(tr("No printer is set up; save the handout as a PDF instead"));
    }
    // The projector is usually the screen this window is not on.
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* s : screens) {
        const QRect g = s->geometry();
        Combo_Screen->addItem(tr("%1 (%2 × %3)").arg(s->name()).arg(g.width()).arg(g.height()));
    }
    if (screens.size() > 1) Combo_Screen->setCurrentIndex(screens.indexOf(screen()) == 0 ? 1 : 0);
    Combo_Screen->setToolTip(tr("The screen to present on"));

    momentTimer_ = new QTimer(this);
    momentTimer_->setSingleShot(true);
    momentTimer_->setInterval(150);
    connect(momentTimer_, &QTimer::timeout, this, [this] {
        for (int i = 0; i < int(rows_.size()); ++i)
            if (std::find(moved_.begin(), moved_.end(), rows_[size_t(i)].id) != moved_.end()) requestThumb(i);
        moved_.clear();
    });

    auto field = [this](QLineEdit* edit, QString plan::Plan::*member) {
        connect(edit, &QLineEdit::textChanged, this, [this, member](const QString& t) {
            if (loading_) return;
            plan_.*member = t;
            changed();
        });
    };
    field(Edit_Title, &plan::Plan::Title);
    field(Edit_Date, &plan::Plan::Date);
    field(Edit_Team, &plan::Plan::Team);
    connect(Edit_Notes, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_) return;
        plan_.Notes = Edit_Notes->toPlainText();
        changed();
    });
    connect(List_Entries, &QListWidget::currentRowChanged, this, [this] { showEntry(); });
    connect(Edit_EntryTitle, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (loading_ || Selected() < 0) return;
        plan_.Entries[size_t(Selected())].Title = t;
        refreshItem(Selected());
        changed();
    });
    connect(Spin_Minutes, &QSpinBox::valueChanged, this, [this](int v) {
        if (loading_ || Selected() < 0) return;
        plan_.Entries[size_t(Selected())].Minutes = v;
        refreshItem(Selected());
        changed();
    });
    connect(Edit_Points, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_ || Selected() < 0) return;
        plan_.Entries[size_t(Selected())].Points = Edit_Points->toPlainText();
        changed();
    });
    connect(Slider_Moment, &QSlider::valueChanged, this, [this](int v) {
        if (loading_ || Selected() < 0) return;
        const int i = Selected();
        // The slider's far end is the story's end, whatever it becomes.
        plan_.Entries[size_t(i)].Moment = v >= Slider_Moment->maximum() ? plan::kAtEnd : v;
        Lbl_Moment->setText(momentText(i));
        changed();
        // The picture is out of date now; the new one is drawn once the slider rests.
        rows_[size_t(i)].wanted = nextRequest_++;
        moved_.push_back(rows_[size_t(i)].id);
        momentTimer_->start();
    });
    connect(addFile, &QPushButton::clicked, this, [this] {
        const QString path = story::AskOpenName(this, main_.LastFolder());
        if (!path.isEmpty()) AddBoardFile(path);
    });
    connect(up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(remove, &QPushButton::clicked, this, &PlanWindow::RemoveSelected);
    connect(open, &QPushButton::clicked, this, [this] {
        if (!confirmDiscard()) return;
        const QString path = plan::AskOpenName(this, main_.LastFolder());
        if (!path.isEmpty()) OpenFile(path);
    });
    connect(save, &QPushButton::clicked, this, &PlanWindow::Save);
    connect(saveAs, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(handout, &QPushButton::clicked, this, [this] { ExportHandout(); });
    connect(Btn_Print, &QPushButton::clicked, this, &PlanWindow::Print);
    connect(present, &QPushButton::clicked, this, &PlanWindow::Present);
    connect(close, &QPushButton::clicked, this, &PlanWindow::reject);

    plan::Plan fresh;
    fresh.Date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    fresh.Team = main_.TeamName;
    setPlan(fresh, QString());
}

PlanWindow::~PlanWindow()
{
    // Thumbnails still rendering post to this window: they end first.
    pool_.clear();
    pool_.waitForDone();
}

const TFrm_Anim* PlanWindow::frames()
{
    // The run's store, handed in with the program's state.
    return main_.Anim;
}

void PlanWindow::setPlan(const plan::Plan& plan, const QString& path)
{
    loading_ = true;
    plan_ = plan;
    path_ = path;
    rows_.clear();
    for (const plan::Entry& e : plan_.Entries) {
        story::Story s;
        story::Parse(e.Board, s, nullptr);
        rows_.push_back(Row{nextId_++, s.End, QImage(), 0, 0});
    }
    Edit_Title->setText(plan_.Title);
    Edit_Date->setText(plan_.Date);
    Edit_Team->setText(plan_.Team);
    Edit_Notes->setPlainText(plan_.Notes);
    loading_ = false;
    modified_ = false;
    refreshList();
    for (int i = 0; i < int(rows_.size()); ++i) requestThumb(i);
    Select(plan_.Entries.empty() ? -1 : 0);
    modified_ = false;
    showState();
}

bool PlanWindow::OpenFile(const QString& path)
{
    plan::Plan p;
    QString error;
    if (!plan::ReadFile(path, p, &error)) {
        if (error.startsWith(QLatin1String("line ")))
            error = tr("\"%1\" is not a session plan Kelvaro can open:\n%2").arg(QFileInfo(path).fileName(), error);
        QMessageBox::warning(this, tr("Session plan"), error);
        return false;
    }
    setPlan(p, path);
    return true;
}

void PlanWindow::changed()
{
    if (!loading_) modified_ = true;
    showState();
}

void PlanWindow::showState()
{
    const QString name = path_.isEmpty() ? tr("New plan") : QFileInfo(path_).fileName();
    setWindowTitle(tr("Session plan: %1%2").arg(name, modified_ ? QStringLiteral(" *") : QString()));
    const int n = int(plan_.Entries.size());
    Lbl_Total->setText((n == 1 ? tr("1 entry") : tr("%1 entries").arg(n)) + tr(", total %1 min").arg(plan_.TotalMinutes()));
}

QString PlanWindow::momentText(int i) const
{
    const plan::Entry& e = plan_.Entries[size_t(i)];
    const std::int64_t d = rows_[size_t(i)].duration;
    return e.Moment == plan::kAtEnd ? tr("the end (%1)").arg(clock(d))
                                    : tr("%1 of %2").arg(clock(e.MomentIn(d)), clock(d));
}

void PlanWindow::refreshItem(int i)
{
    QListWidgetItem* item = List_Entries->item(i);
    if (!item) return;
    const plan::Entry& e = plan_.Entries[size_t(i)];
    QString title = e.Title;
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    item->setText(tr("%1. %2\n%3 min").arg(i + 1).arg(title.left(200)).arg(e.Minutes));
    const QImage& t = rows_[size_t(i)].thumb;
    if (!t.isNull()) item->setIcon(QIcon(QPixmap::fromImage(t.scaled(kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    else item->setIcon(QIcon());
}

void PlanWindow::refreshList()
{
    const int keep = List_Entries->currentRow();
    const bool was = loading_;
    loading_ = true;
    List_Entries->clear();
    for (int i = 0; i < int(plan_.Entries.size()); ++i) {
        List_Entries->addItem(QString());
        refreshItem(i);
    }
    loading_ = was;
    if (keep >= 0 && keep < List_Entries->count()) List_Entries->setCurrentRow(keep);
}

int PlanWindow::Selected() const
{
    const int r = List_Entries->currentRow();
    return r >= 0 && r < int(plan_.Entries.size()) ? r : -1;
}

void PlanWindow::Select(int entry)
{
    List_Entries->setCurrentRow(entry);
    showEntry();
}

void PlanWindow::showEntry()
{
    const int i = Selected();
    entryBox_->setEnabled(i >= 0);
    const bool was = loading_;
    loading_ = true;
    if (i < 0) {
        Edit_EntryTitle->clear();
        Spin_Minutes->setValue(0);
        Edit_Points->clear();
        Lbl_Moment->clear();
        Lbl_Preview->clear();
    } else {
        const plan::Entry& e = plan_.Entries[size_t(i)];
        Edit_EntryTitle->setText(e.Title);
        Spin_Minutes->setValue(e.Minutes);
        Edit_Points->setPlainText(e.Points);
        const std::int64_t d = rows_[size_t(i)].duration;
        Slider_Moment->setRange(0, int(d));
        Slider_Moment->setValue(int(e.MomentIn(d)));
        Lbl_Moment->setText(momentText(i));
        const QImage& t = rows_[size_t(i)].thumb;
        if (t.isNull()) Lbl_Preview->setText(tr("Drawing…"));
        else Lbl_Preview->setPixmap(QPixmap::fromImage(t));
    }
    loading_ = was;
}

void PlanWindow::requestThumb(int i)
{
    Row& row = rows_[size_t(i)];
    row.wanted = nextRequest_++;
    const std::uint64_t id = row.id, request = row.wanted;
    const plan::Entry entry = plan_.Entries[size_t(i)];
    const TFrm_Anim* anim = frames();
    pool_.start([this, id, request, entry, anim] {
        QString error;
        const QImage image = plan::EntryPicture(entry, kThumbScale, anim, &error);
        QMetaObject::invokeMethod(this, [this, id, request, image] { thumbDone(id, request, image); },
                                  Qt::QueuedConnection);
    });
}

void PlanWindow::thumbDone(std::uint64_t id, std::uint64_t request, const QImage& image)
{
    for (int i = 0; i < int(rows_.size()); ++i) {
        Row& row = rows_[size_t(i)];
        if (row.id != id) continue;
        // An older request for a moment since moved is dropped.
        if (row.wanted != request) return;
        row.thumb = image;
        row.shown = request;
        refreshItem(i);
        if (i == Selected()) Lbl_Preview->setPixmap(QPixmap::fromImage(image));
        break;
    }
    if (ThumbnailsReady()) Q_EMIT ThumbnailsDone();
}

QImage PlanWindow::Thumbnail(int entry) const
{
    return entry >= 0 && entry < int(rows_.size()) ? rows_[size_t(entry)].thumb : QImage();
}

bool PlanWindow::ThumbnailsReady() const
{
    return std::all_of(rows_.begin(), rows_.end(),
                       [](const Row& r) { return !r.thumb.isNull() && r.shown == r.wanted; });
}

bool PlanWindow::AddBoard(const QString& storyText, const QString& title)
{
    plan::Entry e;
    QString error;
    if (!plan::BoardOf(storyText, e.Board, &error)) {
        QMessageBox::warning(this, tr("Session plan"), tr("This is not a board Kelvaro can open:\n%1").arg(error));
        return false;
    }
    if (int(plan_.Entries.size()) >= plan::kMaxEntries) {
        QMessageBox::warning(this, tr("Session plan"), tr("A plan holds at most %1 entries.").arg(plan::kMaxEntries));
        return false;
    }
    e.Title = title;
    story::Story s;
    story::Parse(e.Board, s, nullptr);
    plan_.Entries.push_back(e);
    rows_.push_back(Row{nextId_++, s.End, QImage(), 0, 0});
    refreshList();
    requestThumb(int(rows_.size()) - 1);
    Select(int(plan_.Entries.size()) - 1);
    changed();
    return true;
}

bool PlanWindow::AddBoardFile(const QString& path)
{
    QString text, error;
    if (!story::ReadFile(path, text, &error)) {
        QMessageBox::warning(this, tr("Session plan"), error);
        return false;
    }
    return AddBoard(text, QFileInfo(path).completeBaseName());
}

void PlanWindow::NewBoard(int mode)
{
    if (!frames()) return;
    // The board opens as the main menu opens one; what is done on it becomes the entry.
    MainState own = main_;
    own.GameMode = mode;
    QString text;
    {
        BoardWindow board(own, scheduler_, driver_, this);
        board.exec();
        text = board.Board().StoryText();
    }
    AddBoard(text, BoardName(mode));
}

void PlanWindow::MoveSelected(int by)
{
    const int i = Selected(), j = i + by;
    if (i < 0 || j < 0 || j >= int(plan_.Entries.size())) return;
    std::swap(plan_.Entries[size_t(i)], plan_.Entries[size_t(j)]);
    std::swap(rows_[size_t(i)], rows_[size_t(j)]);
    refreshList();
    Select(j);
    changed();
}

void PlanWindow::RemoveSelected()
{
    const int i = Selected();
    if (i < 0) return;
    plan_.Entries.erase(plan_.Entries.begin() + i);
    rows_.erase(rows_.begin() + i);
    refreshList();
    Select(std::min(i, int(plan_.Entries.size()) - 1));
    changed();
}

bool PlanWindow::Save()
{
    return path_.isEmpty() ? SaveAs() : SaveAs(path_);
}

bool PlanWindow::SaveAs(const QString& given)
{
    QString path = given;
    if (path.isEmpty()) {
        QString proposed = plan_.Title.isEmpty() ? tr("session") : plan_.Title.left(60);
        proposed.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\n\\r\\t]")), QStringLiteral("_"));
        path = plan::AskSaveName(this, main_.LastFolder(),
                                 proposed + QLatin1Char('.') + QLatin1String(plan::kExtension));
        if (path.isEmpty()) return false;
    }
    QString error;
    if (!plan::WriteFile(path, plan_, &error)) {
        QMessageBox::warning(this, tr("Session plan"), error);
        return false;
    }
    path_ = path;
    modified_ = false;
    showState();
    return true;
}

bool PlanWindow::ExportHandout(const QString& given)
{
    QString path = given;
    if (path.isEmpty()) {
        const QString base = path_.isEmpty() ? tr("handout") : QFileInfo(path_).completeBaseName();
        path = AskSaveDocumentName(this, main_.LastFolder(), base + QStringLiteral(".pdf"),
                                   tr("PDF files (*.pdf);;All files (*)"));
        if (path.isEmpty()) return false;
    }
    const plan::Plan copy = plan_;
    const TFrm_Anim* anim = frames();
    const QPageSize size = plan::HandoutPageSize(QLocale());
    QProgressDialog progress(tr("Writing the handout…"), tr("Cancel"), 0, int(copy.Entries.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    std::atomic<int> done{0};
    std::atomic<bool> cancel{false};
    bool ok = false;
    QString error;
    // Written off the window: the window stays drawn and the progress moves.
    QEventLoop loop;
    QThreadPool writer;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        progress.setValue(done.load());
        if (progress.wasCanceled()) cancel = true;
    });
    poll.start(50);
    writer.start([&] {
        ok = plan::WriteHandout(copy, path, size, anim, [&](int d, int) {
            done = d;
            return !cancel.load();
        }, &error);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    writer.waitForDone();
    progress.reset();
    if (!ok && !cancel.load()) QMessageBox::warning(this, tr("Handout"), error);
    return ok;
}

void PlanWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(plan::HandoutPageSize(QLocale()));
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = plan::PaintHandout(plan_, printer, frames(), {}, &error);
    QGuiApplication::restoreOverrideCursor();
    if (!ok) QMessageBox::warning(this, tr("Print"), error);
}

void PlanWindow::Present()
{
    if (plan_.Entries.empty()) {
        QMessageBox::information(this, tr("Present"), tr("Add a board to the plan first."));
        return;
    }
    if (!frames()) return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* target = screens.value(Combo_Screen->currentIndex(), screen());
    PresentWindow w(plan_, main_, scheduler_, driver_, this);
    w.Start(target);
    w.exec();
}

bool PlanWindow::confirmDiscard()
{
    if (!modified_) return true;
    const auto answer = QMessageBox::question(this, tr("Session plan"),
                                              tr("The plan has changes that are not saved. Save them?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Save) return Save();
    return true;
}

void PlanWindow::reject()
{
    if (confirmDiscard()) QDialog::reject();
}

} // namespace kel
