#include "board/BoardWindow.h"

#include "app/FileDialogs.h"
#include "app/Fonts.h"
#include "app/HelpOverlay.h"
#include "app/KeyHelp.h"
#include "board/KeyLayout.h"
#include "board/Unit_PictureSave.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWheelEvent>

#include <optional>

namespace kel {

namespace {
// The board's buttons; the others (back, forward, ...) do nothing on the board.
std::optional<ui::MouseButton> buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return ui::MouseButton::Left;
    case Qt::RightButton: return ui::MouseButton::Right;
    case Qt::MiddleButton: return ui::MouseButton::Middle;
    default: return std::nullopt;
    }
}
} // namespace

BoardWindow::BoardWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      driver_(driver), board_(main, scheduler, this)
{
    setWindowTitle(board_.Caption);
    setFont(SansSerifFont(8));
    // Opens at the board's size; dragging the frame makes it any size from half up.
    resize(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight);
    setMinimumSize(TFrm_Kelvaro::ClientWidth / 2, TFrm_Kelvaro::ClientHeight / 2);
    setSizeGripEnabled(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The window paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    batch_ = connect(&driver_, &ui::LiveDriver::BatchDone, this, &BoardWindow::Refresh);
    help_ = new HelpOverlay(this);
}

BoardWindow::~BoardWindow()
{
    disconnect(batch_);
    board_.FormClose();
}

void BoardWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    driver_.Sync();
    board_.FormShow();
    setWindowTitle(board_.Caption);
    Refresh();
}

void BoardWindow::closeEvent(QCloseEvent* e)
{
    board_.FormClose();
    e->accept();
    QDialog::closeEvent(e);
}

void BoardWindow::Refresh()
{
    const std::uint64_t sig = board_.RenderSignature();
    if (sig != painted_) update();
}

void BoardWindow::Repaint()
{
    Refresh();
}

void BoardWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    view_ = BoardView::Fit(size(), devicePixelRatioF());
    update();
}

void BoardWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintBoardView(p, board_, view_, rect());
    painted_ = board_.RenderSignature();
}

bool BoardWindow::windowKey(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F11:
        if (!e->isAutoRepeat()) ToggleFullScreen();
        return true;
    case Qt::Key_F1:
        if (!e->isAutoRepeat()) ShowKeyHelp();
        return true;
    default:
        return false;
    }
}

void BoardWindow::ToggleFullScreen()
{
    if (isFullScreen()) showNormal();
    else showFullScreen();
}

void BoardWindow::ShowKeyHelp()
{
    const QString name = BoardName(board_.GameMode());
    help_->Open(name.isEmpty() ? tr("Keys and mouse") : tr("%1: keys and mouse").arg(name),
                BoardKeyRows(board_.GameMode()));
}

void BoardWindow::keyPressEvent(QKeyEvent* e)
{
    if (windowKey(e)) return;
    const int key = VirtualKeyForEvent(*e);
    if (key == 0) return;
    driver_.Sync();
    board_.FormKeyDown(key);
    Refresh();
}

void BoardWindow::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat repeats key-downs only; the key comes up once, when released.
    if (e->isAutoRepeat()) return;
    const int key = VirtualKeyForEvent(*e);
    if (key == 0) return;
    driver_.Sync();
    board_.FormKeyUp(key);
    Refresh();
}

void BoardWindow::updateCursor(int x, int y)
{
    const ui::Control* c = board_.Surface.Captured();
    if (!c) c = board_.Surface.ControlAt(x, y);
    const Qt::CursorShape shape = c ? c->Cursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) setCursor(shape);
}

void BoardWindow::mousePressEvent(QMouseEvent* e)
{
    const auto button = buttonOf(e->button());
    // The bars beside an enlarged board are not the board.
    if (!button || !view_.Contains(e->position())) return;
    driver_.Sync();
    const QPoint p = toBoard(e->position());
    board_.Surface.MouseDown(*button, p.x(), p.y());
    Refresh();
}

void BoardWindow::mouseMoveEvent(QMouseEvent* e)
{
    driver_.Sync();
    const QPoint p = toBoard(e->position());
    board_.Surface.MouseMove(p.x(), p.y());
    updateCursor(p.x(), p.y());
    Refresh();
}

void BoardWindow::mouseReleaseEvent(QMouseEvent* e)
{
    const auto button = buttonOf(e->button());
    if (!button) return;
    driver_.Sync();
    const QPoint p = toBoard(e->position());
    board_.Surface.MouseUp(*button, p.x(), p.y());
    updateCursor(p.x(), p.y());
    Refresh();
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    const auto button = buttonOf(e->button());
    if (!button || !view_.Contains(e->position())) return;
    driver_.Sync();
    const QPoint p = toBoard(e->position());
    // The second press of a double click is a press too.
    board_.Surface.MouseDown(*button, p.x(), p.y());
    if (e->button() == Qt::LeftButton) board_.Surface.DblClick(p.x(), p.y());
    Refresh();
}

void BoardWindow::wheelEvent(QWheelEvent* e)
{
    const int dy = e->angleDelta().y();
    if (dy == 0) return;
    driver_.Sync();
    // The wheel zooms wherever the pointer is, an open name chooser included.
    if (dy > 0) board_.FormMouseWheelUp();
    else board_.FormMouseWheelDown();
    Refresh();
}

void BoardWindow::ChoosePictureFormat(int& tag)
{
    auto* chooser = new TFrm_PictureSave(tag, this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->exec();
}

QString BoardWindow::AskSaveFileName(const QString& proposed)
{
    return kel::AskSaveFileName(this, proposed, tr("Pictures (*.bmp *.jpg *.jpeg);;All files (*)"));
}

void BoardWindow::ShowError(const QString& message)
{
    QMessageBox::warning(this, windowTitle(), message);
}

} // namespace kel
