#include "board/BoardWindow.h"

#include "app/FileDialogs.h"
#include "app/Fonts.h"
#include "board/KeyLayout.h"
#include "board/Unit_PictureSave.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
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
                          Qt::WindowCloseButtonHint),
      driver_(driver), board_(main, scheduler, this)
{
    setWindowTitle(board_.Caption);
    setFont(SansSerifFont(8));
    setFixedSize(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The window paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    batch_ = connect(&driver_, &ui::LiveDriver::BatchDone, this, &BoardWindow::Refresh);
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
    const QRegion damage = board_.TakeDamage();
    if (!damage.isEmpty()) update(toWindow(damage));
}

QRegion BoardWindow::toWindow(const QRegion& board) const
{
    // The board is shown at its own size in the window's top-left corner.
    return board;
}

void BoardWindow::Repaint()
{
    Refresh();
}

void BoardWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(240, 240, 240));
    board_.PaintClient(p);
    painted_ = board_.RenderSignature();
}

void BoardWindow::keyPressEvent(QKeyEvent* e)
{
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
    if (!button) return;
    driver_.Sync();
    const QPoint p = e->position().toPoint();
    board_.Surface.MouseDown(*button, p.x(), p.y());
    Refresh();
}

void BoardWindow::mouseMoveEvent(QMouseEvent* e)
{
    driver_.Sync();
    const QPoint p = e->position().toPoint();
    board_.Surface.MouseMove(p.x(), p.y());
    updateCursor(p.x(), p.y());
    Refresh();
}

void BoardWindow::mouseReleaseEvent(QMouseEvent* e)
{
    const auto button = buttonOf(e->button());
    if (!button) return;
    driver_.Sync();
    const QPoint p = e->position().toPoint();
    board_.Surface.MouseUp(*button, p.x(), p.y());
    updateCursor(p.x(), p.y());
    Refresh();
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    const auto button = buttonOf(e->button());
    if (!button) return;
    driver_.Sync();
    const QPoint p = e->position().toPoint();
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
