#include "board/BoardWindow.h"

#include "app/FileDialogs.h"
#include "app/Fonts.h"
#include "app/HelpOverlay.h"
#include "app/KeyHelp.h"
#include "board/KeyLayout.h"
#include "board/PenOverlay.h"
#include "board/SelectionOverlay.h"
#include "board/Unit_PictureSave.h"
#include "board/WindowDamage.h"
#include "ui/Digest.h"
#include "video/VideoMaker.h"
#include "story/RecentBoards.h"
#include "story/StoryFile.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWheelEvent>

#include <optional>

namespace kel {

namespace {
// The board's buttons (0 left, 1 right, 2 middle); the others (back, forward, ...)
// do nothing on the board.
std::optional<int> buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return std::nullopt;
    }
}

// Keys of the window, not of the board (help, save, jump, video, full screen): they
// never reach the board and are not in its story.
bool windowCode(int key)
{
    return key == vk::F1 || key == vk::F2 || key == vk::F4 || key == vk::F7 || key == vk::F11;
}

// The virtual clock stands still while a modal dialog is over the board.
class Paused {
public:
    explicit Paused(ui::LiveDriver& d) : d_(d) { d_.Pause(); }
    ~Paused() { d_.Resume(); }
    Paused(const Paused&) = delete;
    Paused& operator=(const Paused&) = delete;

private:
    ui::LiveDriver& d_;
};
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
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(DraftRestMs);
    connect(settle_, &QTimer::timeout, this, &BoardWindow::SettleZoom);
    // Runs only while a sent mark fades.
    fade_ = new QTimer(this);
    fade_->setInterval(40);
    connect(fade_, &QTimer::timeout, this, &BoardWindow::fadeTick);
}

void BoardWindow::SettleZoom()
{
    settle_->stop();
    board_.Img_Brd->SetDraft(false);
    Refresh();
}

BoardWindow::~BoardWindow()
{
    disconnect(batch_);
    keepStory();
    // A video still rendering works from its own copy of the story: it carries on
    // under the window that opened the board, its progress on screen until it is done.
    if (video_ && video_->Busy()) video_->Outlive(parentWidget());
    else delete video_;
    driver_.NextInput = nullptr;
    driver_.RunInputs = nullptr;
    board_.FormClose();
}

void BoardWindow::Play(std::unique_ptr<story::Story> story)
{
    playing_ = std::move(story);
    next_ = 0;
    watching_ = true;
}

std::int64_t BoardWindow::nextPlayed() const
{
    if (!playing_ || !board_.IsOpen()) return -1;
    const auto& events = playing_->Events();
    const std::int64_t t = next_ < events.size() ? events[next_].t : playing_->End;
    return board_.OpenedAt + t;
}

void BoardWindow::playDue()
{
    if (!playing_) return;
    const auto& events = playing_->Events();
    const std::int64_t now = board_.StoryTime();
    board_.Replaying = true;
    while (playing_ && next_ < events.size() && events[next_].t <= now) board_.Input(events[next_++]);
    board_.Replaying = false;
    if (playing_ && next_ >= events.size() && now >= playing_->End) stopPlaying();
}

void BoardWindow::stopPlaying()
{
    playing_.reset();
    next_ = 0;
    update();
}

void BoardWindow::JumpToEnd()
{
    if (!playing_) return;
    driver_.Jump([this] {
        ui::Scheduler& clock = board_.Scheduler;
        while (playing_) {
            clock.AdvanceBy(nextPlayed() - clock.Now());
            playDue();
        }
    });
    Refresh();
}

bool BoardWindow::SaveStory()
{
    driver_.Sync();
    // The story up to this moment; one still playing is saved whole.
    const QString text = playing_ ? playing_->Text(playing_->End) : board_.StoryText();
    Paused paused(driver_);
    const QString proposed = QDateTime::currentDateTime().toString("yyyyMMddHHmm") + "." + story::kExtension;
    const QString path = story::AskSaveName(this, proposed);
    if (path.isEmpty()) return false;
    QString error;
    if (!story::WriteFile(path, text.toUtf8(), &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        return false;
    }
    return true;
}

void BoardWindow::KeepOnClose(story::RecentBoards* keeper)
{
    keeper_ = keeper;
}

void BoardWindow::keepStory()
{
    if (kept_ || !keeper_ || !board_.IsOpen()) return;
    kept_ = true;
    // A saved board that was only watched is in its file already.
    if (watching_) return;
    driver_.Sync();
    // A copy (the story is turned into text and written on the keeper's thread): the
    // window closes at once whatever the story's length.
    keeper_->Keep(board_.Story, board_.StoryTime(), board_.GameMode());
}

void BoardWindow::live(story::Kind kind, int a, int b, int button)
{
    watching_ = false;
    driver_.Handle([&] {
        if (playing_) stopPlaying();
        board_.Input(kind, a, b, button);
    });
    Refresh();
}

void BoardWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    driver_.Sync();
    board_.FormShow();
    if (playing_) {
        driver_.NextInput = [this] { return nextPlayed(); };
        driver_.RunInputs = [this] { playDue(); };
        driver_.Sync();
    }
    setWindowTitle(board_.Caption);
    Refresh();
}

void BoardWindow::closeEvent(QCloseEvent* e)
{
    keepStory();
    board_.FormClose();
    e->accept();
    QDialog::closeEvent(e);
}

void BoardWindow::Refresh()
{
    const QRegion damage = board_.TakeDamage() + selectionDamage();
    // What the window draws over the board is not in the board's damage: while it is
    // open or may have changed, the whole window.
    const std::uint64_t overlay = overlayLook();
    const bool arrow = board_.ArrowInHand() != nullptr;
    if (overlay != overlay_ || arrow || arrowShown_ || help_->IsOpen()) {
        overlay_ = overlay;
        arrowShown_ = arrow;
        update();
        return;
    }
    if (!damage.isEmpty()) update(toWindow(damage));
}

std::uint64_t BoardWindow::overlayLook() const
{
    return (ui::Digest() << (playing_ != nullptr) << help_->IsOpen() << std::uint64_t(board_.PenMode)
                         << board_.PenColour().rgba() << std::uint64_t(board_.PenStrokeKind()))
        .h;
}

QRegion BoardWindow::selectionDamage()
{
    QRegion damage;
    const double margin = SelectionMargin(view_.Scale());
    auto touched = [margin](const QRectF& circle) {
        return circle.isEmpty() ? QRegion() : QRegion(circle.adjusted(-margin, -margin, margin, margin).toAlignedRect());
    };
    // The ring follows its actor: where it was and where it is now.
    const QRectF ring = board_.IsOpen() ? SelectionRingCircle(board_) : QRectF();
    if (ring != ring_) {
        damage += touched(ring_) + touched(ring);
        ring_ = ring;
    }
    // A new run or kick starts a mark that fades.
    const auto& sent = board_.LastSent();
    if (sent.Count != markCount_ && board_.IsOpen()) {
        markCount_ = sent.Count;
        markKick_ = sent.Kick;
        markClock_.start();
        fade_->start();
    }
    const QRectF mark = fade_->isActive() ? SentMarkCircle(board_) : QRectF();
    if (mark != mark_) {
        damage += touched(mark_) + touched(mark);
        mark_ = mark;
    }
    return damage;
}

void BoardWindow::fadeTick()
{
    const double margin = SelectionMargin(view_.Scale());
    if (!mark_.isEmpty()) update(toWindow(QRegion(mark_.adjusted(-margin, -margin, margin, margin).toAlignedRect())));
    if (markClock_.elapsed() >= SentMarkFadeMs) {
        fade_->stop();
        mark_ = QRectF();
    }
}

QRegion BoardWindow::toWindow(const QRegion& board) const
{
    return WindowDamage(view_, board, devicePixelRatioF());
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
    p.save();
    p.setTransform(view_.ToWindow(), true);
    PaintPenOverlay(p, board_);
    PaintSelectionRing(p, ring_, view_.Scale());
    if (!mark_.isEmpty())
        PaintSentMark(p, mark_, markKick_, 1.0 - double(markClock_.elapsed()) / SentMarkFadeMs, view_.Scale());
    p.restore();
    if (playing_) {
        // The window's own mark, never part of an exported picture.
        const QString mark = tr("\u25B6 Playing   F4: to the end");
        QFont f = font();
        f.setPointSize(9);
        p.setFont(f);
        const QRect text = p.fontMetrics().boundingRect(mark).adjusted(-8, -3, 8, 3);
        const QRect box(width() - text.width() - 8, 8, text.width(), text.height());
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(box, 6, 6);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, mark);
    }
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
    case Qt::Key_F7:
        if (!e->isAutoRepeat()) makeVideo();
        return true;
    case Qt::Key_F2:
        if (!e->isAutoRepeat()) SaveStory();
        return true;
    case Qt::Key_F4:
        JumpToEnd();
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
    // The window's own keys are no input to the board and are not in its story.
    if (windowKey(e)) return;
    const int key = VirtualKeyForEvent(*e);
    if (key == 0 || windowCode(key)) return;
    keysDown_.insert(key);
    live(story::Kind::KeyDown, key);
}

void BoardWindow::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat repeats key-downs only; the key comes up once, when released.
    if (e->isAutoRepeat()) return;
    const int key = VirtualKeyForEvent(*e);
    if (key == 0 || windowCode(key) || playing_) return;
    if (keysDown_.erase(key) == 0) return;
    live(story::Kind::KeyUp, key);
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
    const QPoint p = toBoard(e->position());
    buttonsDown_ |= 1u << *button;
    // A click on the board brings a video's progress back over it.
    if (video_) video_->Raise();
    live(story::Kind::MouseDown, p.x(), p.y(), *button);
}

void BoardWindow::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = toBoard(e->position());
    // Only a move with a button held (or a control still holding the mouse) can change
    // the board; the others just set the pointer and stay out of the story.
    if (!playing_ && (buttonsDown_ != 0 || board_.Surface.Captured()))
        live(story::Kind::MouseMove, p.x(), p.y());
    updateCursor(p.x(), p.y());
}

void BoardWindow::mouseReleaseEvent(QMouseEvent* e)
{
    const auto button = buttonOf(e->button());
    if (!button) return;
    const QPoint p = toBoard(e->position());
    const unsigned bit = 1u << *button;
    const bool wasDown = buttonsDown_ & bit;
    buttonsDown_ &= ~bit;
    if (!playing_ && wasDown) live(story::Kind::MouseUp, p.x(), p.y(), *button);
    updateCursor(p.x(), p.y());
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    const auto button = buttonOf(e->button());
    if (!button || !view_.Contains(e->position())) return;
    const QPoint p = toBoard(e->position());
    buttonsDown_ |= 1u << *button;
    // The second press of a double click is a press too; only the left button's
    // double click is one to the board.
    if (*button == 0) live(story::Kind::DblDown, p.x(), p.y());
    else live(story::Kind::MouseDown, p.x(), p.y(), *button);
}

void BoardWindow::wheelEvent(QWheelEvent* e)
{
    const int dy = e->angleDelta().y();
    if (dy == 0) return;
    // The wheel zooms wherever the pointer is, an open name chooser included. While it
    // turns, the pitch is a draft: each step costs about half on a big screen.
    board_.Img_Brd->SetDraft(true);
    settle_->start();
    live(story::Kind::Wheel, dy > 0 ? 0 : 1);
}

void BoardWindow::makeVideo()
{
    if (!board_.IsOpen()) return;
    driver_.Sync();
    // The board's own story is what the video plays, up to this moment; a saved board
    // still playing is played whole.
    const story::Story& story = playing_ ? *playing_ : board_.Story;
    const std::int64_t end = playing_ ? playing_->End : board_.StoryTime();
    const std::int64_t lastEnter = story.LastEnter();
    const QString text = story.Text(end);
    if (!video_) video_ = new video::VideoMaker(this); // deleted by the window, after its thread
    video_->Start(text, end, std::max<std::int64_t>(lastEnter, 0), lastEnter >= 0, playing_ != nullptr);
}

void BoardWindow::ChoosePictureFormat(int& tag)
{
    Paused paused(driver_);
    auto* chooser = new TFrm_PictureSave(tag, this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->exec();
}

QString BoardWindow::AskSaveFileName(const QString& proposed)
{
    Paused paused(driver_);
    return kel::AskSaveFileName(this, proposed, tr("Pictures (*.bmp *.jpg *.jpeg);;All files (*)"));
}

void BoardWindow::ShowError(const QString& message)
{
    Paused paused(driver_);
    QMessageBox::warning(this, windowTitle(), message);
}

} // namespace kel
