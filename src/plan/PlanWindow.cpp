/*
 * Edits a session plan: an ordered list of boards, with minutes, coaching points, a moment for the
 * picture and a stretch to present. An edit goes one way round: a control's signal asks doc_ for
 * the change, doc_ signals back, and the show methods write the result into the controls. While
 * they do, loading_ is set, so that a control being filled does not pass for one being edited.
 * Pictures are drawn on pool_ from copies of the entries and posted back to the window's thread,
 * where request numbers tell a current picture from a stale one. From the same document come the
 * saved file, the PDF, the printout and the presentation.
 */
#include "plan/PlanWindow.h"

#include "widgets/FileDialogs.h"
#include "base/ClockText.h"
#include "base/KeyHelp.h"
#include "base/MainState.h"
#include "window/BoardWindow.h"
#include "base/SafeSave.h"
#include "plan/Handout.h"
#include "plan/PlanFile.h"
#include "plan/PlanReading.h"
#include "plan/Presenter.h"
#include "story/RecentBoards.h"
#include "story/Story.h"
#include "story/StoryFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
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

#include <optional>
#include <QVBoxLayout>

#include <atomic>

namespace kel {

namespace {

// The handout with the ghosts its boards keep, or without: asked only when one keeps some.
// Nothing when the coach cancels.
std::optional<plan::PictureSource> handoutPictures(QWidget* parent, const plan::Plan& plan,
                                                    const plan::PictureSource& pictures, const QString& title)
{
    if (!plan::HasGhosts(plan)) return pictures;
    QMessageBox box(QMessageBox::Question, title,
                    QCoreApplication::translate("kel::PlanWindow",
                                                "Some boards of this plan keep ghosts: what really happened beside "
                                                "the play carried on from it."),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // The message box owns the tick, so it is read before the box goes out of scope. Unticking it
    // still goes on, with pictures stripped of ghosts; only leaving the question by anything but
    // OK gives nothing.
    auto* with = new QCheckBox(QCoreApplication::translate("kel::PlanWindow", "With ghosts"), &box);
    with->setChecked(true);
    box.setCheckBox(with);
    if (box.exec() != QMessageBox::Ok) return std::nullopt;
    return with->isChecked() ? pictures : plan::WithoutGhosts(pictures);
}

// The thumbnails: half the board's size, read in the list at a quarter.
constexpr double kThumbScale = 0.5;
const QSize kIconSize(120, 107);

// What a board brings into its entry: a drill is named by its title where it has one,
// another board by `fallback`; minutes and coaching points the board was filed with in the
// library come along.
plan::Entry entrySeed(const QString& storyText, const QString& fallback)
{
    // The seed has no board in it: AddEntry reads the same text again and fills that in.
    plan::Entry e;
    e.Title = fallback;
    story::Story s;
    // A text that does not parse still gives an entry under the fallback name. Nothing is reported
    // here, since AddEntry reads the text next and shows the error.
    if (!story::Parse(storyText, s, nullptr)) return e;
    if (s.Open.Mode == gmDrill && !s.Open.Drill.Title.isEmpty()) e.Title = s.Open.Drill.Title;
    const story::LibraryInfo& info = s.Open.Library;
    // Zero or less counts as no minutes filed, and the entry keeps its own default. More than the
    // limit is cut to it, the same limit the minutes box has as its range.
    if (info.Minutes > 0) e.Minutes = std::min(info.Minutes, plan::kMaxMinutes);
    QStringList points;
    for (const QString& point : info.Points) points << point;
    // One point a line, as the coaching points box takes them. The cut is by characters, so a very
    // long list can end in the middle of a point.
    e.Points = points.join(QLatin1Char('\n')).left(plan::kMaxPointsLength);
    return e;
}

// A QLabel guesses by itself whether its text is rich text. Fixed to plain text, it shows
// something like "<b>" as typed.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The order matters: the widgets come first, then the connections that use them, and the first
// plan last, so that what doc_ signals when it is reset finds everything in place.
PlanWindow::PlanWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver,
                       plan::PictureSource pictures, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      main_(main), scheduler_(scheduler), driver_(driver), pictures_(std::move(pictures))
{
    setObjectName("Frm_Plan");
    resize(980, 700);
    // From one to four threads for the pictures, whatever number the machine reports.
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
    // One read at a time: a cancelled read goes on to its end and holds the thread, so the next
    // one waits behind it. With no expiry time the thread ends once idle instead of lingering.
    reader_.setMaxThreadCount(1);
    reader_.setExpiryTimeout(0);

    auto* top = new QVBoxLayout(this);
    buildHead(top);
    auto* middle = new QHBoxLayout;
    buildList(middle);
    buildEntry(middle);
    top->addLayout(middle, 1);
    buildBottom(top);
    // A push button in a QDialog is an auto default, and Enter in a line edit would press one.
    // This has to come after the build methods, as it reaches only buttons that exist by now.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    setUpScreens();

    momentTimer_ = new QTimer(this);
    // Each start() begins the wait anew, so a drag that changes the moment twenty times asks for
    // one picture, 150 ms after the last change.
    momentTimer_->setSingleShot(true);
    momentTimer_->setInterval(150);
    connect(momentTimer_, &QTimer::timeout, this, &PlanWindow::requestMoved);
    connectEditors();
    connectDocument();

    plan::Plan fresh;
    fresh.Date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    fresh.Team = main_.TeamName;
    // The empty path marks a plan without a file: the title reads "New plan" and Save asks for a
    // name.
    setPlan(fresh, QString());
}

void PlanWindow::buildHead(QBoxLayout* top)
{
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
}

QToolButton* PlanWindow::newBoardButton()
{
    auto* newBoard = new QToolButton(this);
    newBoard->setText(tr("New board"));
    newBoard->setPopupMode(QToolButton::InstantPopup);
    auto* boards = new QMenu(newBoard);
    // The mode is copied into each action's slot, which runs long after the loop's variable is
    // gone.
    for (const BoardKind& kind : BoardKinds())
        boards->addAction(kind.NameText(), this, [this, mode = kind.Mode] { NewBoard(mode); });
    boards->addSeparator();
    boards->addAction(kDrillKind.NameText(), this, [this] { NewBoard(kDrillKind.Mode); });
    newBoard->setMenu(boards);
    return newBoard;
}

namespace {
// One chooser for the whole program, made at its first use, so it can be set before a window
// exists. Until then it is empty, which buildList reads as having no library to offer.
PlanWindow::LibraryChooser& libraryChooser()
{
    static PlanWindow::LibraryChooser chooser;
    return chooser;
}
} // namespace

// To be called before the window is made: buildList looks once and adds the library button only if
// a chooser is there. The button looks the chooser up again at each click, so a later one takes
// effect in a window that already has the button.
void PlanWindow::SetLibraryChooser(LibraryChooser chooser)
{
    libraryChooser() = std::move(chooser);
}

void PlanWindow::buildList(QBoxLayout* middle)
{
    auto* left = new QVBoxLayout;
    List_Entries = new QListWidget(this);
    List_Entries->setIconSize(kIconSize);
    List_Entries->setMinimumWidth(330);
    List_Entries->setWordWrap(true);
    left->addWidget(List_Entries);
    auto* listButtons = new QHBoxLayout;
    auto* addFile = new QPushButton(tr("Add saved board…"), this);
    auto* up = new QPushButton(tr("Up"), this);
    auto* down = new QPushButton(tr("Down"), this);
    auto* remove = new QPushButton(tr("Remove"), this);
    for (QWidget* w : {static_cast<QWidget*>(newBoardButton()), static_cast<QWidget*>(addFile),
                       static_cast<QWidget*>(up), static_cast<QWidget*>(down), static_cast<QWidget*>(remove)})
        listButtons->addWidget(w);
    if (libraryChooser()) {
        auto* fromLibrary = new QPushButton(tr("Add from the library…"), this);
        fromLibrary->setObjectName("Btn_AddFromLibrary");
        // Place 2 is right after "New board" (0) and "Add saved board…" (1).
        listButtons->insertWidget(2, fromLibrary);
        connect(fromLibrary, &QPushButton::clicked, this, [this] {
            // The files are added one by one: a refused one shows its own warning and the rest
            // still go in.
            for (const QString& path : libraryChooser()(this)) AddBoardFile(path);
        });
    }
    // Undo and redo name the step they take back or again ("Undo Remove entry").
    Act_Undo = doc_.UndoStack().createUndoAction(this, tr("Undo"));
    Act_Undo->setShortcuts(QKeySequence::Undo);
    Act_Redo = doc_.UndoStack().createRedoAction(this, tr("Redo"));
    Act_Redo->setShortcuts(QKeySequence::Redo);
    // On a row of their own: the step's name makes them wide, and beside the other buttons
    // they would widen the whole window with it.
    auto* undoButtons = new QHBoxLayout;
    undoButtons->addStretch(1);
    for (QAction* a : {Act_Undo, Act_Redo}) {
        // Added to the window itself, the actions answer their shortcuts from whichever control
        // has the focus, not just from the two buttons.
        addAction(a);
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        undoButtons->addWidget(b);
    }
    left->addLayout(listButtons);
    left->addLayout(undoButtons);
    middle->addLayout(left, 1);
    connect(addFile, &QPushButton::clicked, this, [this] {
        const QString path = AskOpenDocumentName(this, main_.LastFolder(), story::FileFilter());
        if (!path.isEmpty()) AddBoardFile(path);
    });
    connect(up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(remove, &QPushButton::clicked, this, &PlanWindow::RemoveSelected);
}

void PlanWindow::buildEntry(QBoxLayout* middle)
{
    // One parent for all the entry's fields, so that showEntry can switch them off together when
    // nothing is selected.
    entryBox_ = new QWidget(this);
    auto* entry = new QFormLayout(entryBox_);
    Edit_EntryTitle = new QLineEdit(entryBox_);
    Spin_Minutes = new QSpinBox(entryBox_);
    Spin_Minutes->setRange(0, plan::kMaxMinutes);
    Spin_Minutes->setSuffix(tr(" min"));
    Edit_Points = new QPlainTextEdit(entryBox_);
    Edit_Points->setPlaceholderText(tr("Coaching points, one a line"));
    Slider_Moment = new QSlider(Qt::Horizontal, entryBox_);
    // The sliders count milliseconds: an arrow key moves a tenth of a second, a page step a whole
    // one.
    Slider_Moment->setSingleStep(100);
    Slider_Moment->setPageStep(1000);
    Lbl_Moment = plainLabel(QString(), entryBox_);
    Slider_PresentIn = new QSlider(Qt::Horizontal, entryBox_);
    Slider_PresentOut = new QSlider(Qt::Horizontal, entryBox_);
    for (QSlider* s : {Slider_PresentIn, Slider_PresentOut}) {
        s->setSingleStep(100);
        s->setPageStep(1000);
    }
    Lbl_Present = plainLabel(QString(), entryBox_);
    Lbl_Preview = new QLabel(entryBox_);
    // The size is fixed so that the layout stays put when the picture takes the place of the
    // "Drawing…" text.
    Lbl_Preview->setFixedSize(360, 320);
    Lbl_Preview->setAlignment(Qt::AlignCenter);
    Lbl_Preview->setStyleSheet(QStringLiteral("background:#ddd"));
    entry->addRow(tr("Entry"), Edit_EntryTitle);
    entry->addRow(tr("Minutes"), Spin_Minutes);
    entry->addRow(tr("Coaching points"), Edit_Points);
    entry->addRow(tr("Picture at"), Slider_Moment);
    entry->addRow(QString(), Lbl_Moment);
    entry->addRow(tr("Present from"), Slider_PresentIn);
    entry->addRow(tr("Present to"), Slider_PresentOut);
    entry->addRow(QString(), Lbl_Present);
    entry->addRow(QString(), Lbl_Preview);
    middle->addWidget(entryBox_, 1);
}

void PlanWindow::buildBottom(QBoxLayout* top)
{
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
    // The question about unsaved changes comes first, because OpenFile replaces the plan without
    // asking. Leaving the file dialog empty-handed keeps the plan as it is.
    connect(open, &QPushButton::clicked, this, [this] {
        if (!confirmDiscard()) return;
        const QString path = AskOpenDocumentName(this, main_.LastFolder(), plan::FileFilter());
        if (!path.isEmpty()) OpenFile(path);
    });
    connect(save, &QPushButton::clicked, this, &PlanWindow::Save);
    // Called without a path, SaveAs asks for a name even when the plan already has a file.
    connect(saveAs, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(handout, &QPushButton::clicked, this, [this] { ExportHandout(); });
    connect(Btn_Print, &QPushButton::clicked, this, &PlanWindow::Print);
    connect(present, &QPushButton::clicked, this, &PlanWindow::Present);
    // By way of reject(), so that the button asks about unsaved changes as the Escape key does.
    connect(close, &QPushButton::clicked, this, &PlanWindow::reject);
}

void PlanWindow::setUpScreens()
{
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
    // With the window on screen 0 this picks screen 1; with the window on any other it picks
    // screen 0. A single screen stays picked as the first item.
    if (screens.size() > 1) Combo_Screen->setCurrentIndex(screens.indexOf(screen()) == 0 ? 1 : 0);
    Combo_Screen->setToolTip(tr("The screen to present on"));
}

// The controls ask the document for edits; what they show comes back from it.
void PlanWindow::connectEditors()
{
    using Head = plan::PlanDocument::Head;
    const std::pair<QLineEdit*, Head> heads[] = {
        {Edit_Title, Head::Title}, {Edit_Date, Head::Date}, {Edit_Team, Head::Team}};
    // Setting a box's text from showHead fires textChanged too. Without the check on loading_,
    // showing an undone title would be recorded as a new edit.
    for (const auto& [edit, field] : heads)
        connect(edit, &QLineEdit::textChanged, this, [this, field = field](const QString& t) {
            if (!loading_) doc_.SetHead(field, t);
        });
    connect(Edit_Notes, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_) doc_.SetHead(Head::Notes, Edit_Notes->toPlainText());
    });
    // The typing step ends before the other entry is shown, so that typing in two entries does not
    // become one undo step.
    connect(List_Entries, &QListWidget::currentRowChanged, this, [this] {
        doc_.EndTyping();
        showEntry();
    });
    // An entry's fields: edits of the selected entry only.
    auto editing = [this] { return loading_ ? -1 : Selected(); };
    // The helper gives -1 while the fields are being filled or when no row is selected, and the
    // change is then dropped. Each slot keeps its own copy, as the helper itself ends with this
    // method.
    connect(Edit_EntryTitle, &QLineEdit::textChanged, this, [this, editing](const QString& t) {
        if (const int i = editing(); i >= 0) doc_.SetEntryTitle(i, t);
    });
    connect(Spin_Minutes, &QSpinBox::valueChanged, this, [this, editing](int v) {
        if (const int i = editing(); i >= 0) doc_.SetMinutes(i, v);
    });
    connect(Edit_Points, &QPlainTextEdit::textChanged, this, [this, editing] {
        if (const int i = editing(); i >= 0) doc_.SetPoints(i, Edit_Points->toPlainText());
    });
    // For a story of 12000 ms, 11900 is kept as it is, but 12000 is kept as kAtEnd and so stays at
    // the end if the story's length changes.
    connect(Slider_Moment, &QSlider::valueChanged, this, [this, editing](int v) {
        // The slider's far end is the story's end, whatever it becomes.
        if (const int i = editing(); i >= 0) doc_.SetMoment(i, v >= Slider_Moment->maximum() ? plan::kAtEnd : v);
    });
    // A field's typing is one step until the field is left; a drag of the slider is one.
    for (QLineEdit* e : {Edit_Title, Edit_Date, Edit_Team, Edit_EntryTitle})
        connect(e, &QLineEdit::editingFinished, &doc_, &plan::PlanDocument::EndTyping);
    connect(Spin_Minutes, &QSpinBox::editingFinished, &doc_, &plan::PlanDocument::EndTyping);
    connect(Slider_Moment, &QSlider::sliderReleased, &doc_, &plan::PlanDocument::EndTyping);
    connectPresent();
    for (QWidget* w : {static_cast<QWidget*>(Edit_Title), static_cast<QWidget*>(Edit_Date),
                       static_cast<QWidget*>(Edit_Team), static_cast<QWidget*>(Edit_Notes),
                       static_cast<QWidget*>(Edit_EntryTitle), static_cast<QWidget*>(Spin_Minutes),
                       static_cast<QWidget*>(Edit_Points)})
        w->installEventFilter(this);
    // The plan's own undo is the only one: the text boxes keep none of their own.
    Edit_Notes->setUndoRedoEnabled(false);
    // A QLineEdit has no such switch; for the line edits it is eventFilter that keeps the undo
    // keys away.
    Edit_Points->setUndoRedoEnabled(false);
}

// The stretch's two sliders: the from slider at the first input and the to slider at its
// far end are the defaults, whatever the story becomes; the two never cross.
void PlanWindow::connectPresent()
{
    // Shared by both sliders: `in` tells which one moved to `v`. The other end is read from the
    // document, not from its slider, and both are stored together as one edit.
    auto set = [this](bool in, int v) {
        const int i = loading_ ? -1 : Selected();
        if (i < 0) return;
        plan::Stretch s = doc_.Current().Entries[size_t(i)].Present;
        // The first input is held within the length, so the default start cannot lie past the
        // story's end.
        const std::int64_t d = doc_.Length(i), first = std::min(doc_.FirstInput(i), d);
        std::int64_t from = in ? v : s.InOf(first, d), to = in ? s.OutOf(d) : v;
        // The slider that moved wins and takes the other along. With a stretch of 3000 to 12000,
        // moving the start to 15000 gives 15000 to 15000; moving the end to 2000 gives 2000 to
        // 2000.
        if (in) to = std::max(to, from);
        else from = std::min(from, to);
        // Places that mean a default are stored as such, not as numbers. With the first input at
        // 3000, a start put on 3000 becomes kFirstInput and follows the input if that moves; 3100
        // stays 3100.
        s.In = from == first ? plan::kFirstInput : from;
        s.Out = to >= d ? plan::kAtEnd : to;
        // If the other end was taken along, its slider moves when the document's signal comes back
        // through showEntry to showPresent.
        doc_.SetPresent(i, s);
    };
    connect(Slider_PresentIn, &QSlider::valueChanged, this, [set](int v) { set(true, v); });
    connect(Slider_PresentOut, &QSlider::valueChanged, this, [set](int v) { set(false, v); });
    for (QSlider* s : {Slider_PresentIn, Slider_PresentOut})
        connect(s, &QSlider::sliderReleased, &doc_, &plan::PlanDocument::EndTyping);
}

// To be called with loading_ set, as showEntry does: a new range can clamp a slider's old value,
// and that change would otherwise be stored as an edit of the stretch.
void PlanWindow::showPresent(int i)
{
    const plan::Entry& e = doc_.Current().Entries[size_t(i)];
    const std::int64_t d = doc_.Length(i);
    // A plan plays at most a day, 86,400,000 ms, so the length fits a slider's int.
    for (QSlider* s : {Slider_PresentIn, Slider_PresentOut}) s->setRange(0, int(d));
    Slider_PresentIn->setValue(int(e.Present.InOf(doc_.FirstInput(i), d)));
    Slider_PresentOut->setValue(int(e.Present.OutOf(d)));
    Lbl_Present->setText(presentText(i));
}

QString PlanWindow::presentText(int i) const
{
    const plan::Entry& e = doc_.Current().Entries[size_t(i)];
    const std::int64_t d = doc_.Length(i);
    const QString from = ClockText(e.Present.InOf(doc_.FirstInput(i), d), true);
    const QString to = ClockText(e.Present.OutOf(d), true);
    if (e.Present.IsDefault()) return tr("%1 to %2: the first input to the end").arg(from, to);
    return tr("%1 to %2").arg(from, to);
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A text box takes Ctrl+Z for its own undo; here it is the plan's.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Swallowed here, the event never reaches the box, which would accept it and keep the key.
        // Left unaccepted, the key goes on to the undo and redo actions.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) return true;
    }
    // A QPlainTextEdit has no editingFinished signal, so for the notes and the points losing the
    // focus is what ends a typing step. The event itself still goes on to the box.
    if (event->type() == QEvent::FocusOut) doc_.EndTyping();
    return QDialog::eventFilter(watched, event);
}

// Undo and redo come back by the same signals as an edit, so the controls need no separate way to
// show them. EntriesChanged also brings the row to select afterwards.
void PlanWindow::connectDocument()
{
    connect(&doc_, &plan::PlanDocument::HeadChanged, this, &PlanWindow::showHead);
    connect(&doc_, &plan::PlanDocument::EntryChanged, this, &PlanWindow::showChangedEntry);
    connect(&doc_, &plan::PlanDocument::EntriesChanged, this, &PlanWindow::showEntries);
    connect(&doc_, &plan::PlanDocument::ModifiedChanged, this, &PlanWindow::showState);
}

PlanWindow::~PlanWindow()
{
    // Thumbnails still rendering post to this window: they end first, given up.
    stopThumbs();
    // Pictures not yet begun are dropped, and the wait is for those being drawn, which still use
    // pictures_ and this window. Results already posted are discarded by Qt together with their
    // receiver.
    pool_.clear();
    pool_.waitForDone();
}

// The old pictures go before the reset, not after: the reset's signals lead to showEntries, which
// asks for the new plan's pictures and would lose them again. Request numbers go on counting, so a
// late picture of the old plan matches nothing.
void PlanWindow::setPlan(const plan::Plan& plan, const QString& path, const std::vector<std::int64_t>& lengths)
{
    stopThumbs();
    thumbs_.clear();
    moved_.clear();
    doc_.Reset(plan, path, lengths);
}

// Reads into locals, so a failed or cancelled read leaves the current plan untouched. Unsaved
// changes are not asked about here; the caller does that first.
bool PlanWindow::OpenFile(const QString& path)
{
    plan::Plan p;
    std::vector<std::int64_t> lengths;
    QString error;
    bool cancelled = false;
    if (!plan::ReadFileAside(this, reader_, path, p, &error, &lengths, &cancelled)) {
        if (cancelled) return false;
        // An error that begins with "line " points into the file's text and gets the file's name
        // put before it. Other errors are shown as they come.
        if (error.startsWith(QLatin1String("line ")))
            error = tr("\"%1\" is not a session plan Kelvaro can open:\n%2").arg(QFileInfo(path).fileName(), error);
        QMessageBox::warning(this, tr("Session plan"), error);
        return false;
    }
    setPlan(p, path, lengths);
    return true;
}

void PlanWindow::showHead()
{
    const plan::Plan& p = doc_.Current();
    // The old value is put back rather than false, because the show methods can run inside one
    // another: clearing the list in showEntries can fire the row signal and run showEntry, which
    // must not end the outer guard.
    const bool was = loading_;
    loading_ = true;
    // Only what differs: setting a box's text moves its cursor.
    for (const auto& [edit, text] : {std::pair{Edit_Title, &p.Title}, std::pair{Edit_Date, &p.Date},
                                     std::pair{Edit_Team, &p.Team}})
        if (edit->text() != *text) edit->setText(*text);
    if (Edit_Notes->toPlainText() != p.Notes) Edit_Notes->setPlainText(p.Notes);
    loading_ = was;
    showState();
}

// Builds the whole list anew, then selects row `select`. Pictures are looked up by entry id, not
// by row, so they follow their entries through a move.
void PlanWindow::showEntries(int select)
{
    const bool was = loading_;
    loading_ = true;
    List_Entries->clear();
    for (int i = 0; i < doc_.Count(); ++i) {
        // Added empty, because refreshItem fills in a row that is already there.
        List_Entries->addItem(QString());
        // An entry seen before (moved, or back by an undo) keeps its picture; one whose
        // new picture was wanted but never sent (it went first) is drawn now.
        const auto t = thumbs_.find(doc_.IdAt(i));
        // Say a moved slider set wanted to 7 while sent is still 6, and the entry was removed
        // before the timer fired. When an undo brings it back, the two numbers differ and the
        // picture is asked for.
        if (t == thumbs_.end() || t->second.sent != t->second.wanted) requestThumb(i);
        refreshItem(i);
    }
    loading_ = was;
    Select(select);
    showState();
}

void PlanWindow::showChangedEntry(int i)
{
    const plan::Entry& e = doc_.Current().Entries[size_t(i)];
    Thumb& thumb = thumbs_[doc_.IdAt(i)];
    // Compares with the moment the picture was last wanted for, so a new title or new minutes draw
    // nothing.
    if (thumb.moment != e.Moment) {
        // The picture is out of date now; the new one is drawn once the moment rests.
        thumb.moment = e.Moment;
        // The new number alone makes any picture still on its way out of date. `sent` stays behind
        // until requestThumb runs, which marks the picture as owed.
        thumb.wanted = nextRequest_++;
        if (thumb.stop) *thumb.stop = true;
        // Ids and not rows, since rows can shift before the timer fires. An id put in twice is
        // still drawn once, as requestMoved goes through the document's entries.
        moved_.push_back(doc_.IdAt(i));
        momentTimer_->start();
    }
    refreshItem(i);
    // An undone edit shows on its entry.
    if (i != Selected()) Select(i);
    else showEntry();
    showState();
}

// The window's title and the total both come from the document, so this runs after edits, undo,
// saving and a change of plan alike.
void PlanWindow::showState()
{
    const QString& path = doc_.Path();
    const QString name = path.isEmpty() ? tr("New plan") : QFileInfo(path).fileName();
    setWindowTitle(tr("Session plan: %1%2").arg(name, doc_.IsModified() ? QStringLiteral(" *") : QString()));
    const int n = doc_.Count();
    Lbl_Total->setText((n == 1 ? tr("1 entry") : tr("%1 entries").arg(n)) +
                       tr(", total %1 min").arg(doc_.Current().TotalMinutes()));
}

QString PlanWindow::momentText(int i) const
{
    const plan::Entry& e = doc_.Current().Entries[size_t(i)];
    const std::int64_t d = doc_.Length(i);
    // Tenths, to place a moment; rounded down as the timeline's lengths are.
    return e.Moment == plan::kAtEnd ? tr("the end (%1)").arg(ClockText(d, true))
                                    : tr("%1 of %2").arg(ClockText(e.MomentIn(d), true), ClockText(d, true));
}

void PlanWindow::refreshItem(int i)
{
    QListWidgetItem* item = List_Entries->item(i);
    if (!item) return;
    const plan::Entry& e = doc_.Current().Entries[size_t(i)];
    QString title = e.Title;
    // The item's text uses a line break to set the minutes below the title, so one inside the
    // title becomes a space.
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    item->setText(tr("%1. %2\n%3 min").arg(i + 1).arg(title.left(200)).arg(e.Minutes));
    const auto t = thumbs_.find(doc_.IdAt(i));
    // An earlier picture stays as the icon while a new one is drawn; the icon is empty only until
    // the first has come.
    if (t != thumbs_.end() && !t->second.image.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(
            t->second.image.scaled(kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    else item->setIcon(QIcon());
}

// The row, or -1 for none. The check against the document's count covers the time when entries
// have gone from the document but the list is not rebuilt yet.
int PlanWindow::Selected() const
{
    const int r = List_Entries->currentRow();
    return r >= 0 && r < doc_.Count() ? r : -1;
}

void PlanWindow::Select(int entry)
{
    // Selecting the row that is already current fires no signal, so the entry is shown by an
    // explicit call as well.
    List_Entries->setCurrentRow(entry);
    showEntry();
}

void PlanWindow::showEntry()
{
    const int i = Selected();
    entryBox_->setEnabled(i >= 0);
    const bool was = loading_;
    loading_ = true;
    // Filling the fields with nothing fires their change signals too, which is why this branch
    // also runs with loading_ set.
    if (i < 0) {
        Edit_EntryTitle->clear();
        Spin_Minutes->setValue(0);
        Edit_Points->clear();
        Lbl_Moment->clear();
        Lbl_Present->clear();
        Lbl_Preview->clear();
    } else {
        const plan::Entry& e = doc_.Current().Entries[size_t(i)];
        // Only what differs: setting a box's text moves its cursor.
        if (Edit_EntryTitle->text() != e.Title) Edit_EntryTitle->setText(e.Title);
        Spin_Minutes->setValue(e.Minutes);
        if (Edit_Points->toPlainText() != e.Points) Edit_Points->setPlainText(e.Points);
        const std::int64_t d = doc_.Length(i);
        // The range goes before the value, because a slider clamps. Going from a story of 5000 ms
        // to one of 20000, a moment of 12000 set first would end up at 5000.
        Slider_Moment->setRange(0, int(d));
        Slider_Moment->setValue(int(e.MomentIn(d)));
        Lbl_Moment->setText(momentText(i));
        showPresent(i);
        // This may still be the picture of an earlier moment; it stays until the new one comes,
        // and the text shows only when there is none at all.
        const QImage t = Thumbnail(i);
        if (t.isNull()) Lbl_Preview->setText(tr("Drawing…"));
        else Lbl_Preview->setPixmap(QPixmap::fromImage(t));
    }
    loading_ = was;
}

void PlanWindow::requestMoved()
{
    // Going through the document gives the row requestThumb needs and passes over ids removed
    // meanwhile. Those keep `sent` behind `wanted`, and showEntries asks for them if they return.
    for (int i = 0; i < doc_.Count(); ++i)
        if (std::find(moved_.begin(), moved_.end(), doc_.IdAt(i)) != moved_.end()) requestThumb(i);
    moved_.clear();
}

void PlanWindow::requestThumb(int i)
{
    const plan::EntryId id = doc_.IdAt(i);
    // A copy, because the worker draws while the document may already be changing.
    const plan::Entry entry = doc_.Current().Entries[size_t(i)];
    Thumb& thumb = thumbs_[id];
    thumb.moment = entry.Moment;
    thumb.wanted = thumb.sent = nextRequest_++;
    const std::uint64_t request = thumb.wanted;
    // The picture asked for before is never shown now.
    if (thumb.stop) *thumb.stop = true;
    // A fresh flag for each request, shared with the worker, so that it lives on when this Thumb
    // gets another flag or thumbs_ is cleared under a running picture.
    thumb.stop = std::make_shared<std::atomic<bool>>(false);
    pool_.start([this, id, request, entry, stop = thumb.stop] {
        QString error;
        const QImage image = pictures_.Of(entry, kThumbScale, &error, stop.get());
        // Saves posting a picture already given up. A stop that comes just after this check is
        // caught by the request number in thumbDone.
        if (stop->load()) return;
        // Queued to the window's thread, which keeps thumbs_ and the widgets out of the worker's
        // hands and in need of no lock.
        QMetaObject::invokeMethod(this, [this, id, request, image] { thumbDone(id, request, image); },
                                  Qt::QueuedConnection);
    });
}

// Only raises the flags and returns at once; whoever needs the workers to have ended waits on
// pool_, as the destructor does.
void PlanWindow::stopThumbs()
{
    for (auto& [id, thumb] : thumbs_)
        if (thumb.stop) *thumb.stop = true;
}

void PlanWindow::thumbDone(plan::EntryId id, std::uint64_t request, const QImage& image)
{
    const auto it = thumbs_.find(id);
    // An older request for a moment since moved (or of a plan since replaced) is dropped.
    if (it == thumbs_.end() || it->second.wanted != request) return;
    Thumb& thumb = it->second;
    thumb.image = image;
    thumb.shown = request;
    // The entry may have been removed while its picture was drawn. The picture is kept under its
    // id all the same, ready for an undo.
    const int i = doc_.IndexOf(id);
    if (i >= 0) {
        refreshItem(i);
        if (i == Selected()) Lbl_Preview->setPixmap(QPixmap::fromImage(image));
    }
    if (ThumbnailsReady()) Q_EMIT ThumbnailsDone();
}

// A null image for a row out of range or an entry without a picture so far. Otherwise the last
// picture drawn, which may be older than the entry's moment.
QImage PlanWindow::Thumbnail(int entry) const
{
    if (entry < 0 || entry >= doc_.Count()) return QImage();
    const auto t = thumbs_.find(doc_.IdAt(entry));
    return t == thumbs_.end() ? QImage() : t->second.image;
}

// True once each entry has a picture and it is the one wanted last. With shown at 6 and wanted at
// 7 a redraw is still due. An empty plan counts as ready.
bool PlanWindow::ThumbnailsReady() const
{
    for (int i = 0; i < doc_.Count(); ++i) {
        const auto t = thumbs_.find(doc_.IdAt(i));
        if (t == thumbs_.end() || t->second.image.isNull() || t->second.shown != t->second.wanted) return false;
    }
    return true;
}

bool PlanWindow::AddBoard(const QString& storyText, const QString& title)
{
    plan::Entry e;
    e.Title = title;
    return AddEntry(storyText, e);
}

// The way into the plan for each board, whether new, from a file or from the library. It fills in
// the entry's board from the text, then checks the limits; the document is touched only after all
// checks pass, so a refusal changes nothing.
bool PlanWindow::AddEntry(const QString& storyText, plan::Entry e)
{
    std::int64_t length = 0;
    QString error;
    if (!plan::BoardOf(storyText, e.Board, &error, &length)) {
        QMessageBox::warning(this, tr("Session plan"), tr("This is not a board Kelvaro can open:\n%1").arg(error));
        return false;
    }
    if (doc_.Count() >= plan::kMaxEntries) {
        QMessageBox::warning(this, tr("Session plan"), tr("A plan holds at most %1 entries.").arg(plan::kMaxEntries));
        return false;
    }
    // A plan the reader would refuse is never made: it could be saved but not opened again.
    std::int64_t total = length;
    for (int i = 0; i < doc_.Count(); ++i) total += doc_.Length(i);
    // A total exactly at the limit is still taken. The lengths are milliseconds, so the message
    // divides by 3,600,000: a total of 90,000,000 reads as 25.0 hours.
    if (total > plan::kMaxPlanMs) {
        QMessageBox::warning(this, tr("Session plan"),
                             tr("The boards of a plan play at most a day in all; with this one they would play "
                                "%1 hours.")
                                 .arg(double(total) / 3600000.0, 0, 'f', 1));
        return false;
    }
    doc_.Add(e, length);
    return true;
}

bool PlanWindow::AddBoardFile(const QString& path)
{
    QString text, error;
    if (!story::ReadFile(path, text, &error)) {
        QMessageBox::warning(this, tr("Session plan"), error);
        return false;
    }
    // The fallback name drops just the last suffix: "press.high.txt" becomes "press.high".
    return AddEntry(text, entrySeed(text, QFileInfo(path).completeBaseName()));
}

void PlanWindow::KeepBoardsIn(story::RecentBoards* keeper)
{
    // Kept as a plain pointer and not owned: the keeper has to live as long as this window can
    // open boards.
    keeper_ = keeper;
}

void PlanWindow::NewBoard(int mode)
{
    if (!main_.Anim) return;
    // The board opens as the main menu opens one; what is done on it becomes the entry.
    MainState own = main_;
    // The mode is set on the copy, so the main window's own mode stays what it was.
    own.GameMode = mode;
    QString text;
    {
        BoardWindow board(own, scheduler_, driver_, this);
        // Kept like every closed board: a plan closed unsaved does not lose it.
        board.KeepOnClose(keeper_);
        // Runs until the board is closed. How it was closed is not looked at: what stands on it
        // then becomes the entry, even if nothing was done. The text is taken while the board
        // still exists, and the board is gone before AddEntry can show a warning.
        board.exec();
        text = board.Board().StoryText();
    }
    AddEntry(text, entrySeed(text, BoardName(mode)));
}

void PlanWindow::MoveSelected(int by)
{
    doc_.Move(Selected(), by);
}

void PlanWindow::RemoveSelected()
{
    doc_.Remove(Selected());
}

bool PlanWindow::Save()
{
    return doc_.Path().isEmpty() ? SaveAs() : SaveAs(doc_.Path());
}

// With a path it writes there without asking; with none it asks for one. False means the plan was
// not saved, whether the dialog was left or the write failed, and confirmDiscard relies on that.
bool PlanWindow::SaveAs(const QString& given)
{
    QString path = given;
    if (path.isEmpty()) {
        const QString& title = doc_.Current().Title;
        QString proposed = title.isEmpty() ? tr("session") : title.left(60);
        // Characters a file name cannot hold on Windows, and line breaks and tabs, become
        // underscores: "Tue: press/win" is proposed as "Tue_ press_win".
        proposed.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\n\\r\\t]")), QStringLiteral("_"));
        path = AskSaveDocumentName(this, main_.LastFolder(), proposed + QLatin1Char('.') + QLatin1String(plan::kExtension),
                                   plan::FileFilter());
        if (path.isEmpty()) return false;
    }
    QString error;
    if (!plan::WriteFile(path, doc_.Current(), &error)) {
        QMessageBox::warning(this, tr("Session plan"), error);
        return false;
    }
    // Only after the write has succeeded: a failed one leaves the plan marked as changed and under
    // its old path.
    doc_.MarkSaved(path);
    return true;
}

// Writes the PDF on a worker while a local event loop keeps this window alive, and returns once
// the worker has ended. With a path given it asks neither for a file nor about ghosts.
bool PlanWindow::ExportHandout(const QString& given)
{
    QString path = given;
    if (path.isEmpty()) {
        const QString base = doc_.Path().isEmpty() ? tr("handout") : QFileInfo(doc_.Path()).completeBaseName();
        path = AskSaveDocumentName(this, main_.LastFolder(), base + QStringLiteral(".pdf"),
                                   tr("PDF files (*.pdf);;All files (*)"));
        if (path.isEmpty()) return false;
    }
    // The plan's own file chosen as its handout would be lost under it.
    if (!doc_.Path().isEmpty() && SameFile(path, doc_.Path())) {
        QMessageBox::warning(this, tr("Handout"), CannotWriteMessage(path, tr("it is the plan itself")));
        return false;
    }
    // The worker reads this copy, not the document, because events go on being handled on the
    // window's thread meanwhile.
    const plan::Plan copy = doc_.Current();
    // Asked of a coach, not of a given file's caller: those get the plan's pictures.
    const std::optional<plan::PictureSource> pictures =
        given.isEmpty() ? handoutPictures(this, copy, pictures_, tr("Handout")) : pictures_;
    if (!pictures) return false;
    const QPageSize size = plan::HandoutPageSize(QLocale());
    QProgressDialog progress(tr("Writing the handout…"), tr("Cancel"), 0, int(copy.Entries.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    // The two threads meet in these: the worker sets `done` and reads `cancel`, the timer on the
    // window's thread does the reverse. The progress dialog is thus touched on the window's thread
    // alone.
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
    std::atomic<bool> finished{false};
    // The job takes the locals by reference, so this method must not return before waitForDone()
    // has.
    writer.start([&] {
        ok = plan::WriteHandout(copy, path, size, *pictures, [&](int d, int) {
            done = d;
            return !cancel.load();
        }, &error);
        finished = true;
        // Queued, because the worker may finish before loop.exec() has begun. A direct quit would
        // then be lost and the loop would never end; a posted one waits for the loop to run.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop ends early only when the program quits: the handout is given up then.
    if (!finished.load()) cancel = true;
    // Only after this wait may `ok` and `error` be read: they are plain variables the worker
    // writes.
    writer.waitForDone();
    progress.reset();
    // A cancelled handout ends without a message, as the coach asked for that.
    if (!ok && !cancel.load()) QMessageBox::warning(this, tr("Handout"), error);
    return ok;
}

// Paints on the window's thread, unlike the PDF, with a wait cursor in place of a progress dialog.
// Leaving either the ghosts question or the print dialog prints nothing.
void PlanWindow::Print()
{
    const std::optional<plan::PictureSource> pictures = handoutPictures(this, doc_.Current(), pictures_, tr("Print"));
    if (!pictures) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(plan::HandoutPageSize(QLocale()));
    // Puts the origin at the corner of the paper rather than of the printer's printable area.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = plan::PaintHandout(doc_.Current(), printer, *pictures, {}, &error);
    // Override cursors stack, so each one set needs its restore; done before the warning, so that
    // the message does not come up under a wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!ok) QMessageBox::warning(this, tr("Print"), error);
}

void PlanWindow::Present()
{
    if (doc_.Count() == 0) {
        QMessageBox::information(this, tr("Present"), tr("Add a board to the plan first."));
        return;
    }
    if (!main_.Anim) return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The list of screens was filled when the window was made, and a screen may have been
    // unplugged since. An index past the end falls back to the screen this window is on.
    QScreen* target = screens.value(Combo_Screen->currentIndex(), screen());
    PresentWindow w(doc_.Current(), main_, scheduler_, driver_, this);
    w.Start(target);
    w.exec();
}

// True when the plan may be let go. Choosing to save gives the result of Save(), so a failed write
// or a cancelled file dialog keeps the plan, and the window, open.
bool PlanWindow::confirmDiscard()
{
    if (!doc_.IsModified()) return true;
    const auto answer = QMessageBox::question(this, tr("Session plan"),
                                              tr("The plan has changes that are not saved. Save them?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Save) return Save();
    return true;
}

// QDialog sends the Escape key and the title bar's close button here as well, so this one question
// covers them together with the Close button.
void PlanWindow::reject()
{
    if (confirmDiscard()) QDialog::reject();
}

} // namespace kel
