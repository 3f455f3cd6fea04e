#include "window/BoardWindow.h"

#include "designer/DesignerPanel.h"
#include "widgets/FileDialogs.h"
#include "base/Fonts.h"
#include "widgets/HelpOverlay.h"
#include "base/TimeStamp.h"
#include "window/BoardCommands.h"
#include "window/BoardGhosts.h"
#include "window/BoardStories.h"
#include "window/BoardToolbar.h"
#include "window/ClockPause.h"
#include "window/KeyLayout.h"
#include "window/PenOverlay.h"
#include "window/RepaintPacer.h"
#include "window/SeekProgress.h"
#include "window/SelectionMarks.h"
#include "window/TimelineButtons.h"
#include "board/PictureWriter.h"
#include "board/Unit_PictureSave.h"
#include "window/WindowDamage.h"
#include "ui/Digest.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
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

// How long a note on the timeline stays.
constexpr int kNoteMs = 1800;
// What a key, a click or the wheel over a playing board says.
const char* const kWatchingNote =
    QT_TRANSLATE_NOOP("kel::BoardWindow", "Playing is for watching: F9 carries on live from here");
} // namespace

BoardWindow::BoardWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      driver_(driver), board_(main, scheduler, this), transport_(board_, driver_),
      stories_(std::make_unique<BoardStories>(*this, board_, driver_, transport_)),
      ghosts_(std::make_unique<BoardGhosts>(board_))
{
    setWindowTitle(board_.Caption);
    setFont(SansSerifFont(8));
    toolbar_ = new BoardToolbar(*this);
    chromeTop_ = toolbar_->Chrome();
    connect(toolbar_, &BoardToolbar::ChromeChanged, this, &BoardWindow::chromeChanged);
    // Opens at the board's size between the toolbar and the timeline's strip; dragging
    // the frame makes it any size from half up.
    resize(TFrm_Kelvaro::ClientWidth, chromeTop_ + TFrm_Kelvaro::ClientHeight + chromeBottom_);
    setMinimumSize(TFrm_Kelvaro::ClientWidth / 2, TFrm_Kelvaro::ClientHeight / 2 + chromeBottom_);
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
    // Its timer runs only while a sent mark fades.
    marks_ = new SelectionMarks([this] { return view_.Scale(); }, this);
    connect(marks_, &SelectionMarks::Faded, this, [this](const QRegion& board) { update(toWindow(board)); });
    pacer_ = new RepaintPacer(this);
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(kNoteMs);
    connect(noteTimer_, &QTimer::timeout, this, [this] { transport_.SetNote({}); });
    keptTimer_ = new QTimer(this);
    keptTimer_->setSingleShot(true);
    keptTimer_->setInterval(kNoteMs);
    connect(keptTimer_, &QTimer::timeout, this, &BoardWindow::Refresh);
    connectTransport();
    strip_ = new TimelineButtons(*this);
    connect(strip_, &TimelineButtons::Touched, this, &BoardWindow::showControls);
}

void BoardWindow::connectTransport()
{
    using replay::Transport;
    transport_.SeekProgress = [this](std::int64_t target) { return SeekProgressOver(this, target); };
    connect(&transport_, &Transport::LookChanged, this, [this] { update(TimelinePictures::Area(rect())); });
    connect(&transport_, &Transport::HoldChanged, this, [this](bool held) {
        // The strokes belong to the frozen moment.
        if (!held) tele_.Clear();
        update();
    });
    connect(&transport_, &Transport::SeekStarted, this, [this] { tele_.Clear(); });
    connect(&transport_, &Transport::SeekEnded, this, [this] {
        update();
        Refresh();
    });
    connect(&transport_, &Transport::PlayingChanged, this, [this](bool playing) {
        fitView();
        // A story that keeps ghosts plays with them (F9 live replays a branch).
        if (playing) ghosts_->Playing(transport_.Player()->Played());
        if (playing) return;
        tele_.Clear();
        Refresh();
    });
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
    stories_->Keep();
    stories_.reset();
    transport_.disconnect(this);
    board_.FormClose();
}

void BoardWindow::Play(std::unique_ptr<story::Story> story)
{
    // A saved branch opens with both again.
    if (story->Ghost) ghosts_->SetOn(true);
    transport_.Play(std::move(story));
    stories_->Watching(true);
}

void BoardWindow::CarryOn()
{
    if (!transport_.Playing()) return;
    // Carrying on cuts the story here: the whole of it goes first, as if the board closed.
    const bool kept = stories_->KeepWhole();
    ghosts_->CarryingOn(*transport_.Player());
    transport_.CarryOn();
    Refresh();
    if (!kept) return;
    keptTimer_->start();
    Refresh();
}

void BoardWindow::ToggleGhosts()
{
    ghosts_->SetOn(!ghosts_->On());
    flash(ghosts_->On() ? tr("Ghosts on: F9 carries on live beside what really happened") : tr("Ghosts off"));
    strip_->Follow();
    Refresh();
}

bool BoardWindow::GhostsOn() const
{
    return ghosts_->On();
}

bool BoardWindow::SaysKept() const
{
    return keptTimer_->isActive() && !transport_.Playing();
}

void BoardWindow::TogglePause()
{
    transport_.TogglePause();
    Refresh();
}

void BoardWindow::flash(const QString& note)
{
    transport_.SetNote(note);
    noteTimer_->start();
}

bool BoardWindow::SaveStory()
{
    return stories_->Save();
}

bool BoardWindow::SaveToLibrary()
{
    return stories_->SaveToLibrary();
}

void BoardWindow::MakeVideo()
{
    stories_->MakeVideo();
}

void BoardWindow::KeepOnClose(story::RecentBoards* keeper)
{
    stories_->KeepOnClose(keeper);
}

bool BoardWindow::Marking() const
{
    return marks_->Fading();
}

void BoardWindow::live(story::Kind kind, int a, int b, int button)
{
    stories_->Watching(false);
    const QColor colour = board_.PenColour();
    const PenKind pen = board_.PenStrokeKind();
    driver_.Handle([&] { board_.Input(kind, a, b, button); });
    // The pen over a later pause starts as the coach last set the live one (F5, F6, C).
    if (board_.PenColour() != colour || board_.PenStrokeKind() != pen) {
        tele_.Colour = board_.PenColour();
        tele_.Kind = board_.PenStrokeKind();
    }
    Refresh();
}

void BoardWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    driver_.Sync();
    if (!transport_.Start()) board_.FormShow();
    // A new drill opens in Edit, beside the designer; a saved one plays.
    if (board_.IsDrill() && !transport_.Playing()) Design(board_.DrillLayout());
    setWindowTitle(board_.Caption);
    Refresh();
}

void BoardWindow::closeEvent(QCloseEvent* e)
{
    stories_->Keep();
    board_.FormClose();
    e->accept();
    QDialog::closeEvent(e);
}

void BoardWindow::Refresh()
{
    const story::Playback* playback = transport_.Player();
    const bool branch = (playback ? playback->Played() : board_.Story).Ghost.has_value();
    const QRegion damage = board_.TakeDamage() + marks_->Damage(board_) + ghosts_->Follow(branch);
    // What the window draws over the board is not in the board's damage: while it is
    // open or may have changed, the whole window.
    const std::uint64_t overlay = overlayLook();
    const bool arrow = board_.ArrowInHand() != nullptr;
    const bool playing = transport_.Playing();
    // The timeline moves with the playback: its strip only, when the knob moves a pixel
    // or the clock shows another second, four times a second at most.
    if (playing) {
        const TimelineLook& look = transport_.Look();
        const std::int64_t at = look.position;
        const std::uint64_t bar = (ui::Digest() << TimelineKnobX(rect(), at, look.length) << at / 1000).h;
        const std::int64_t real = at * 4 / (SpeedQuarters() * 250);
        if (bar != barLook_ && real != barAt_) {
            barLook_ = bar;
            barAt_ = real;
            pacer_->Soon(TimelineMovingRect(rect()), playing);
        }
    }
    if (overlay != overlay_ || arrow || arrowShown_ || help_->IsOpen()) {
        if (overlay != overlay_) toolbar_->Follow();
        overlay_ = overlay;
        arrowShown_ = arrow;
        // The whole board's room; the toolbar above it repaints itself when it changes.
        pacer_->Soon(rect().adjusted(0, chromeTop_, 0, 0), playing);
        return;
    }
    if (!damage.isEmpty()) pacer_->Soon(toWindow(damage), playing);
}

std::uint64_t BoardWindow::overlayLook() const
{
    return (ui::Digest() << state() << transport_.HeldStill() << SaysKept() << help_->IsOpen()
                         << std::uint64_t(board_.PenMode) << board_.PenColour().rgba()
                         << std::uint64_t(board_.PenStrokeKind()) << tele_.On << tele_.Colour.rgba()
                         << std::uint64_t(tele_.Kind))
        .h;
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
    fitView();
}

void BoardWindow::fitView()
{
    // The board fits the room between the toolbar and the timeline's strip, live and
    // playing alike: it keeps its place and size when a playback starts, 1:1 at the
    // window's opening size (scaled drawing costs several times as much), and neither
    // hides the pitch. A drill's designer stands to the right of the board, never over it.
    const QRect room = BoardRoom();
    if (designer_) designer_->setGeometry(room.right() + 1, room.top(), designer_->width(), room.height());
    view_ = BoardView::Fit(room, devicePixelRatioF());
    toolbar_->setGeometry(0, 0, width(), chromeTop_);
    if (strip_) strip_->Place(ControlsShown());
    update();
}

QRect BoardWindow::BoardRoom() const
{
    const int side = designer_ ? designer_->width() : 0;
    return QRect(0, chromeTop_, std::max(1, width() - side), std::max(1, height() - chromeTop_ - chromeBottom_));
}

void BoardWindow::chromeChanged(bool byCoach)
{
    const int before = chromeTop_;
    chromeTop_ = toolbar_->Chrome();
    // Shown or hidden by the coach, the window grows or shrinks with it: the board keeps
    // its size and place.
    if (byCoach && !isFullScreen() && !isMaximized()) resize(width(), height() + chromeTop_ - before);
    fitView();
}

void BoardWindow::ToggleToolbar()
{
    toolbar_->SetWanted(!toolbar_->ShowAction()->isChecked());
}

void BoardWindow::PressKey(int key)
{
    const auto modifiers = Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask));
    const int bare = key & ~int(Qt::KeyboardModifierMask);
    // Through the event's own path, so what watches the window's keys (the F1 panel
    // closing on any key) sees it too.
    QKeyEvent down(QEvent::KeyPress, bare, modifiers);
    QCoreApplication::sendEvent(this, &down);
    QKeyEvent up(QEvent::KeyRelease, bare, modifiers);
    QCoreApplication::sendEvent(this, &up);
}

QString BoardWindow::markText() const
{
    const bool held = transport_.HeldStill();
    if (transport_.Playing()) {
        QString mark =
            held ? tr("❚❚ Paused   F8: go on   F9: carry on live") : tr("▶ Playing   F8: pause   F9: carry on live");
        if (held && tele_.On) mark += tr("   pen (P)");
        return mark;
    }
    const QString paused = held ? tr("❚❚ Paused   F8: go on") : QString();
    if (!SaysKept()) return paused;
    const QString kept = tr("Carried on live: the whole story is kept in recent boards");
    return held ? paused + QStringLiteral("   ") + kept : kept;
}

void BoardWindow::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const BoardGhosts& ghosts = *ghosts_;
    PaintBoardView(p, board_, view_, rect(), presenting_ ? QColor(Qt::black) : QColor(),
                   ghosts.Showing() ? std::function<void(QPainter&)>([&ghosts](QPainter& q) { ghosts.Paint(q); })
                                    : std::function<void(QPainter&)>());
    p.save();
    p.setTransform(view_.ToWindow(), true);
    if (penOverPause()) {
        // The pen that draws now is the window's: its chip, not the board's.
        PaintArrowInHand(p, board_);
        PaintPenChip(p, PausedPenChip(), tele_.Colour, tele_.Kind);
    } else {
        PaintPenOverlay(p, board_);
    }
    // Stroking a ring costs as much as a good part of the board: only where the paint
    // reaches it (a paint for a player far off, or for the timeline, leaves it be).
    marks_->Paint(p, board_,
                  [&](const QRectF& circle) { return e->region().intersects(toWindow(marks_->Touched(circle))); });
    if (designer_) designer_->PaintOverlay(p);
    p.restore();
    if (!tele_.Empty()) {
        p.save();
        p.setTransform(view_.ToWindow(), true);
        tele_.Paint(p);
        p.restore();
    }
    // The window's own marks, never part of an exported picture; text costs: the
    // marks are drawn only where the paint reaches them.
    if (!ControlsShown()) return;
    mark_.Paint(p, *this, e->region(), markText(), chromeTop_);
    if (!transport_.Playing()) {
        // Live, the strip stands idle (F8 still pauses the board's clock).
        if (e->region().intersects(TimelineRect(rect())))
            PaintIdleTimeline(p, rect(), strip_->Palette(), state() & OnDesigning ? tr("Edit: F3 plays the drill") : QString());
        return;
    }
    // The note's room above the bar is the board's while no note shows.
    const TimelineLook& look = transport_.Look();
    if (e->region().intersects(look.note.isEmpty() ? TimelineRect(rect()) : TimelinePictures::Area(rect())))
        bar_.Paint(p, rect(), devicePixelRatioF(), look, strip_->Palette());
}

bool BoardWindow::penOverPause() const
{
    return tele_.On && transport_.Playing() && transport_.HeldStill();
}

QRect BoardWindow::PausedPenChip() const
{
    const double top = view_.ToBoard(QPointF(0, TimelinePictures::Area(rect()).top())).y();
    return PenChipRect(tele_.Colour, tele_.Kind, std::min(TFrm_Kelvaro::ClientHeight, int(std::floor(top))));
}

unsigned BoardWindow::state() const
{
    if (!transport_.Playing()) return designer_ && designer_->Editing() ? OnLive | OnDesigning : OnLive;
    return transport_.HeldStill() ? OnPaused : OnPlaying;
}

void BoardWindow::SetPresenting(bool on)
{
    presenting_ = on;
    if (!controls_) {
        controls_ = new QTimer(this);
        controls_->setSingleShot(true);
        controls_->setInterval(ControlsShowMs);
        connect(controls_, &QTimer::timeout, this, [this] {
            strip_->Place(false);
            update();
        });
    }
    controls_->stop();
    // After the controls' timer exists: the toolbar's change of room fits the view again.
    toolbar_->SetPresenting(on);
    strip_->SetPresenting(on);
    strip_->Place(ControlsShown());
    update();
}

bool BoardWindow::ControlsShown() const
{
    return !presenting_ || controls_->isActive();
}

void BoardWindow::showControls()
{
    if (!presenting_) return;
    if (!controls_->isActive()) {
        strip_->Place(true);
        update();
    }
    controls_->start();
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
                BoardHelpRows(board_.GameMode()));
}

void BoardWindow::keyPressEvent(QKeyEvent* e)
{
    // The window's own keys are no input to the board and are not in its story.
    if (transport_.Seeking()) return;
    if (e->key() == Qt::Key_F3 && board_.IsDrill()) {
        // A live drill without its designer yet (a saved drill carried on live) opens it
        // at the drill's layout; a playing one is for watching.
        if (transport_.Playing()) flash(tr(kWatchingNote));
        else if (!designer_ && !e->isAutoRepeat()) Design(board_.DrillLayout());
        return;
    }
    if (const BoardCommand* c = BoardCommandFor(e->keyCombination().toCombined(), 0, state())) {
        if (c->repeats || !e->isAutoRepeat()) c->run(*this);
        return;
    }
    const int key = VirtualKeyForEvent(*e);
    if (key == 0 || IsWindowCode(key)) return;
    if (transport_.Playing()) {
        // Over a paused playback the pen draws on the window (P on and off, F5 colour,
        // F6 kind, Backspace takes back) and S saves the picture with the strokes.
        if (const BoardCommand* c = BoardCommandFor(0, key, state())) c->run(*this);
        else flash(tr(kWatchingNote));
        return;
    }
    keysDown_.insert(key);
    live(story::Kind::KeyDown, key);
}

void BoardWindow::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat repeats key-downs only; the key comes up once, when released.
    if (e->isAutoRepeat()) return;
    const int key = VirtualKeyForEvent(*e);
    if (key == 0 || IsWindowCode(key) || transport_.Playing() || transport_.Seeking()) return;
    if (keysDown_.erase(key) == 0) return;
    live(story::Kind::KeyUp, key);
}

void BoardWindow::updateCursor(int x, int y)
{
    const ui::Control* c = board_.Surface.Captured();
    // Where a left press would go: with the pen's arrows, the pitch under a figure too.
    if (!c) c = board_.PressTarget(ui::MouseButton::Left, x, y);
    const Qt::CursorShape shape = c ? c->Cursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) setCursor(shape);
}

std::optional<BoardWindow::BoardPress> BoardWindow::pressOnBoard(QMouseEvent* e)
{
    if (transport_.Seeking()) return std::nullopt;
    if (transport_.Playing()) {
        playingPress(e);
        return std::nullopt;
    }
    const auto button = buttonOf(e->button());
    // The bars beside an enlarged board are not the board.
    if (!button || !view_.Contains(e->position())) return std::nullopt;
    buttonsDown_ |= 1u << *button;
    return BoardPress{toBoard(e->position()), *button};
}

void BoardWindow::mousePressEvent(QMouseEvent* e)
{
    showControls();
    const auto press = pressOnBoard(e);
    if (!press) return;
    // A click on the board brings a video's progress back over it.
    stories_->RaiseVideo();
    live(story::Kind::MouseDown, press->at.x(), press->at.y(), press->button);
}

void BoardWindow::mouseMoveEvent(QMouseEvent* e)
{
    showControls();
    const QPoint p = toBoard(e->position());
    const bool playing = transport_.Playing();
    if (playing && dragging_) {
        // The board follows the pointer along the timeline.
        SeekTo(TimelineTimeAt(rect(), int(e->position().x()), Player()->Length()));
        return;
    }
    if (playing && tele_.Drawing()) {
        tele_.Move(p);
        update();
        return;
    }
    // Only a move with a button held (or a control still holding the mouse) can change
    // the board; the others just set the pointer and stay out of the story.
    if (!playing && !transport_.Seeking() && (buttonsDown_ != 0 || board_.Surface.Captured()))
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
    dragging_ = false;
    const bool playing = transport_.Playing();
    if (playing && tele_.Drawing()) {
        tele_.Release(p);
        update();
    }
    if (!playing && !transport_.Seeking() && wasDown) live(story::Kind::MouseUp, p.x(), p.y(), *button);
    updateCursor(p.x(), p.y());
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    const auto press = pressOnBoard(e);
    if (!press) return;
    // The second press of a double click is a press too; only the left button's
    // double click is one to the board.
    if (press->button == 0) live(story::Kind::DblDown, press->at.x(), press->at.y());
    else live(story::Kind::MouseDown, press->at.x(), press->at.y(), press->button);
}

void BoardWindow::wheelEvent(QWheelEvent* e)
{
    const int dy = e->angleDelta().y();
    if (dy == 0 || transport_.Seeking()) return;
    if (transport_.Playing()) {
        flash(tr(kWatchingNote));
        return;
    }
    // The wheel zooms wherever the pointer is, an open name chooser included. While it
    // turns, the pitch is a draft: each step costs about half on a big screen.
    board_.Img_Brd->SetDraft(true);
    settle_->start();
    live(story::Kind::Wheel, dy > 0 ? 0 : 1);
}

void BoardWindow::playingPress(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    switch (TimelinePartAt(rect(), at)) {
    case TimelinePart::Track:
        if (e->button() != Qt::LeftButton) return;
        dragging_ = true;
        SeekTo(TimelineTimeAt(rect(), at.x(), Player()->Length()));
        return;
    case TimelinePart::None: break;
    }
    const bool held = transport_.HeldStill();
    if (held && tele_.On && e->button() == Qt::LeftButton && view_.Contains(e->position())) {
        tele_.Press(toBoard(e->position()));
        update();
        return;
    }
    flash(held ? tr("Paused: P turns the pen on, F9 carries on live")
               : tr(kWatchingNote));
}

void BoardWindow::SavePenPicture()
{
    int tag = board_.Tag;
    ChoosePictureFormat(tag);
    if (tag != 1 && tag != 2) return;
    const QString name = FileStamp();
    SaveChosenPicture(*this, name, tag, [this] { return tele_.Over(board_.GrabClient()); });
}

void BoardWindow::ChoosePictureFormat(int& tag)
{
    ClockPause paused(driver_);
    auto* chooser = new TFrm_PictureSave(tag, this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->exec();
}

QString BoardWindow::AskSaveFileName(const QString& proposed)
{
    ClockPause paused(driver_);
    return kel::AskSaveFileName(this, proposed, tr("Pictures (*.bmp *.jpg *.jpeg);;All files (*)"));
}

void BoardWindow::ShowError(const QString& message)
{
    ClockPause paused(driver_);
    QMessageBox::warning(this, windowTitle(), message);
}

} // namespace kel
