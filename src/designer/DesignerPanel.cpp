/*
 * Builds the designer's column of widgets and sits in front of the board window as an event
 * filter, so mouse, keys and drops come here before the window's own handlers. Points go through
 * the hooks into board units and on to the tool, which works on the layout through the editor; the
 * editor's Changed signal comes back to changed(), which shows the layout and asks for a repaint.
 * SetEditing() is the one switch between Edit and Play and keeps widgets, driver and hooks in
 * step. Each hook is tested before it is called, so one may be left empty.
 */
#include "designer/DesignerPanel.h"

#include "designer/ItemDialog.h"
#include "designer/LibraryFields.h"
#include "designer/PaletteWidget.h"
#include "board/Unit_Kelvaro.h"
#include "ui/LiveDriver.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kel::designer {

DesignerPanel::DesignerPanel(QWidget* window, Hooks hooks, ui::LiveDriver* driver, QWidget* parent)
    : QWidget(parent), window_(window), hooks_(std::move(hooks)), driver_(driver)
{
    setObjectName(QStringLiteral("DrillDesigner"));
    setFixedWidth(PanelWidth);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    // The editing buttons, off while the drill plays (what plays is the layout as it was).
    tools_ = new QWidget(this);
    auto* buttons = new QGridLayout(tools_);
    buttons->setContentsMargins(0, 0, 0, 0);
    QToolButton* undo = button(tools_, "Undo", tr("Undo"), tr("Undo (Ctrl+Z)"));
    QToolButton* redo = button(tools_, "Redo", tr("Redo"), tr("Redo (Ctrl+Shift+Z)"));
    QToolButton* mirror = button(tools_, "Mirror", tr("Mirror"), tr("Mirror left and right: the selection, or all"));
    QToolButton* snap = button(tools_, "Snap", tr("Snap"), tr("Snap to a grid"));
    play_ = button(this, "Play", tr("Play"), tr("Play the drill from this layout (F3)"));
    snap->setCheckable(true);
    buttons->addWidget(undo, 0, 0);
    buttons->addWidget(redo, 0, 1);
    buttons->addWidget(mirror, 1, 0);
    buttons->addWidget(snap, 1, 1);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("DrillTitle"));
    title_->setPlaceholderText(tr("Title of the drill"));
    title_->setToolTip(tr("The drill's title: the window's caption and its name in a session plan"));
    title_->setMaxLength(story::kMaxDrillText);
    column->addWidget(title_);
    column->addWidget(tools_);
    column->addWidget(play_);
    palette_ = new PaletteWidget(this);
    column->addWidget(palette_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("DesignerNote"));
    note_->setWordWrap(true);
    column->addWidget(note_);
    column->addStretch(1);
    library_ = new LibraryFields(this);
    column->addWidget(library_);

    // canUndoChanged and canRedoChanged tell only of changes, so the state of the still empty
    // stack is set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(&editor_.Stack(), &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
    connect(&editor_.Stack(), &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);
    connect(undo, &QToolButton::clicked, &editor_.Stack(), &QUndoStack::undo);
    connect(redo, &QToolButton::clicked, &editor_.Stack(), &QUndoStack::redo);
    connect(mirror, &QToolButton::clicked, &editor_, &DrillEditor::Mirror);
    connect(snap, &QToolButton::toggled, &editor_, &DrillEditor::SetSnap);
    // Without a Live hook the window counts as live and the button switches.
    connect(play_, &QToolButton::clicked, this, [this] {
        if (!hooks_.Live || hooks_.Live()) SetEditing(!editing_);
    });
    connect(palette_, &PaletteWidget::ChosenChanged, this, [this](std::optional<PaletteItem> item) { tool_.Choose(item); });
    // textEdited comes only from the user's typing, so the setText() in changed() does not return
    // here as another edit of the title.
    connect(title_, &QLineEdit::textEdited, &editor_, &DrillEditor::SetTitle);
    // Done typing, the board has the keys again.
    connect(title_, &QLineEdit::returnPressed, window_, [this] { window_->setFocus(); });
    connect(&editor_, &DrillEditor::Changed, this, &DesignerPanel::changed);
    connect(&editor_, &DrillEditor::Refused, this, &DesignerPanel::note);
    // A refusal is told until the next edit.
    connect(&editor_.Stack(), &QUndoStack::indexChanged, this, [this] { note(QString()); });

    // The filter sees the window's events first. Accepting drops is needed as well, or Qt would
    // send the window no drag events to filter.
    window_->installEventFilter(this);
    window_->setAcceptDrops(true);
}

// A driver still paused by the designer is set going again, so it must outlive the panel, which
// does not own it.
DesignerPanel::~DesignerPanel()
{
    if (held_ && driver_) driver_->Resume();
}

QToolButton* DesignerPanel::button(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus); // the board window keeps the keys
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

// The search goes down through the children, so it also finds the buttons inside tools_; an
// unknown name gives null.
QToolButton* DesignerPanel::Button(const char* name) const { return findChild<QToolButton*>(QLatin1String(name)); }

// The mode is forced off first because SetEditing(true) returns at once when already editing, and
// the new layout would then not be shown. held_ is left alone, so a clock already paused is not
// paused again.
void DesignerPanel::Open(const story::DrillLayout& layout)
{
    editor_.SetLayout(layout);
    editing_ = false;
    SetEditing(true);
}

void DesignerPanel::SetEditing(bool on)
{
    if (on == editing_) return;
    editing_ = on;
    // The tool and the palette each keep a choice; both are cleared so that no item waits to be
    // put down after the switch.
    tool_.Choose(std::nullopt);
    palette_->Choose(std::nullopt);
    palette_->setEnabled(on);
    tools_->setEnabled(on);
    title_->setEnabled(on);
    play_->setText(on ? tr("Play") : tr("Edit"));
    play_->setToolTip(on ? tr("Play the drill from this layout (F3)") : tr("Back to the layout to edit it (F3)"));
    note(QString());
    // Both ways go from the layout: Play starts there, Edit goes back to it.
    if (hooks_.Show) hooks_.Show(editor_.Layout());
    // held_ keeps Pause and Resume in pairs: opening a second layout while editing finds on and
    // held_ both true and calls neither. The layout has been shown by now, so the clock resumes on
    // it.
    if (driver_ && on != held_) {
        held_ = on;
        on ? driver_->Pause() : driver_->Resume();
    }
    if (hooks_.Switched) hooks_.Switched(on);
    if (hooks_.Update) hooks_.Update(QRectF());
}

void DesignerPanel::changed()
{
    // Typing leaves the field as it is; undo and a layout read back set it.
    if (title_->text() != editor_.Layout().Title) title_->setText(editor_.Layout().Title);
    // In Play the title's field still follows the editor, but the board is left to what is
    // playing.
    if (!editing_) return;
    if (hooks_.Show) hooks_.Show(editor_.Layout());
    if (!hooks_.Update) return;
    // The old and the new area are joined so that the old marks are wiped too: marks from x 100 to
    // 110 that move to 105 to 115 repaint 88 to 127, margin included.
    const QRectF now = tool_.MarksArea();
    if (tool_.Busy()) {
        // A drag's step changes only where the selection was and is now, with its marks
        // (a number or a label reaches a little past a figure): repainting the whole
        // board at every step would cost a 4K screen several frames.
        hooks_.Update((marks_ | now).adjusted(-12, -12, 12, 12));
    } else {
        hooks_.Update(QRectF());
    }
    marks_ = now;
}

void DesignerPanel::note(const QString& text) { note_->setText(text); }

void DesignerPanel::PaintOverlay(QPainter& p)
{
    if (!editing_) return;
    // The wheel may have zoomed or the board panned since the last press.
    if (hooks_.Pitch) tool_.SetPitch(hooks_.Pitch());
    tool_.Paint(p);
    // Kept as what is really on the screen, for the next changed() to wipe.
    marks_ = tool_.MarksArea();
}

// True means something lies there, even if it is of a kind the dialog cannot edit and nothing
// opens. The layout is changed only when the dialog is accepted.
bool DesignerPanel::EditAt(QPointF board)
{
    const auto hit = tool_.ItemAt(board);
    if (!hit) return false;
    const ItemValue v = Get(editor_.Layout(), *hit);
    if (!ItemDialog::Editable(v)) return true;
    editor_.Select({*hit});
    ItemDialog dialog(v, hooks_.Members ? hooks_.Members() : QStringList(), window_);
    if (dialog.exec() == QDialog::Accepted) editor_.Edit(*hit, dialog.Value());
    return true;
}

// A right press on an unselected item selects it alone, while one inside the selection keeps the
// group, so Duplicate and Delete act on all of it. On empty ground the selection stays and both
// still apply to it.
void DesignerPanel::contextMenu(QPointF board, QPoint global)
{
    const auto hit = tool_.ItemAt(board);
    if (hit && !editor_.Selected(*hit)) editor_.Select({*hit});
    QMenu menu(window_);
    QAction* edit = menu.addAction(tr("Edit…"));
    edit->setEnabled(hit && ItemDialog::Editable(Get(editor_.Layout(), *hit)));
    // The text after the tab is only shown as the shortcut; the key itself is handled by the tool.
    QAction* duplicate = menu.addAction(tr("Duplicate\tCtrl+D"));
    QAction* remove = menu.addAction(tr("Delete\tDel"));
    duplicate->setEnabled(!editor_.Selection().empty());
    remove->setEnabled(!editor_.Selection().empty());
    menu.addAction(tr("Mirror"), &editor_, &DrillEditor::Mirror);
    // Null when the menu is dismissed, which matches none of the three actions below. Mirror runs
    // through its own connection.
    QAction* chosen = menu.exec(global);
    if (chosen == edit) EditAt(board);
    if (chosen == duplicate) editor_.DuplicateSelection();
    if (chosen == remove) editor_.DeleteSelection();
}

// Returning true keeps the event from the window, false lets it through.
bool DesignerPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != window_) return false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return key(e);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return editing_ && mouse(e);
    // Swallowed while editing, since the right button's press has already opened the designer's
    // own menu.
    case QEvent::ContextMenu: return editing_;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return drop(e);
    default: return false;
    }
}

bool DesignerPanel::key(QEvent* e)
{
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F3) {
        // Over a playback the window says what F3 does not do there.
        if (hooks_.Live && !hooks_.Live()) return false;
        // Only the first press switches, or holding F3 down would flip between the modes. Repeats
        // and the release are swallowed all the same.
        if (e->type() == QEvent::KeyPress && !k->isAutoRepeat()) SetEditing(!editing_);
        return true;
    }
    if (!editing_) return false;
    // The window's own keys (help, save, full screen: the function keys) keep working;
    // the board's keys do nothing while its clock stands still.
    if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35) return false;
    // The tool's answer is not needed: a key it does not know is swallowed too, and so is each
    // release.
    if (e->type() == QEvent::KeyPress) tool_.Key(k->key(), k->modifiers());
    return true;
}

bool DesignerPanel::mouse(QEvent* e)
{
    auto* m = static_cast<QMouseEvent*>(e);
    // Refreshed before the point is used, because the tool turns board units into pitch ratios
    // with it.
    if (hooks_.Pitch) tool_.SetPitch(hooks_.Pitch());
    const QPointF at = hooks_.ToBoard ? hooks_.ToBoard(m->position()) : m->position();
    const bool shift = m->modifiers() & Qt::ShiftModifier;
    // The bars beside an enlarged board, and the pitch beyond what the board shows, are
    // no place to put anything.
    const bool onBoard = at.x() >= 0 && at.y() >= 0 && at.x() < TFrm_Kelvaro::ClientWidth && at.y() < TFrm_Kelvaro::ClientHeight;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // A click on the board takes the keys back from the title's field.
        if (title_->hasFocus()) window_->setFocus();
        if (!onBoard) break;
        if (m->button() == Qt::LeftButton) tool_.Press(at, shift);
        if (m->button() == Qt::RightButton) contextMenu(at, m->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends a double click in place of the second press, so the tool gets no Press here and
        // the release that follows finds it idle. With an item chosen in the palette, clicks put
        // things down and the editor stays shut.
        if (onBoard && m->button() == Qt::LeftButton && !tool_.Chosen()) EditAt(at);
        break;
    // Moves and releases are passed on from outside the board as well, so a drag that leaves it
    // goes on and can end there.
    case QEvent::MouseMove: tool_.Move(at); break;
    case QEvent::MouseButtonRelease:
        if (m->button() == Qt::LeftButton) tool_.Release(at);
        break;
    default: break;
    }
    return true;
}

bool DesignerPanel::drop(QEvent* e)
{
    // The enter and move events derive from QDropEvent, so the cast holds for all three types sent
    // here.
    auto* d = static_cast<QDropEvent*>(e);
    const auto item = PaletteWidget::Dropped(d->mimeData());
    // Any other drag, or one during Play, is left to the window.
    if (!editing_ || !item) return false;
    // Accepted on enter and move too, as Qt delivers no drop otherwise.
    d->acceptProposedAction();
    if (e->type() != QEvent::Drop) return true;
    if (hooks_.Pitch) tool_.SetPitch(hooks_.Pitch());
    const QPointF board = hooks_.ToBoard ? hooks_.ToBoard(d->position()) : d->position();
    const QPointF at = tool_.ToRatio(board);
    // A drop beside the board or off the pitch is taken but adds nothing.
    if (board.x() < 0 || board.y() < 0 || board.x() >= TFrm_Kelvaro::ClientWidth || board.y() >= TFrm_Kelvaro::ClientHeight)
        return true;
    if (at.x() >= 0 && at.x() <= 1 && at.y() >= 0 && at.y() <= 1) editor_.Add(*item, at);
    return true;
}

} // namespace kel::designer
