#include "window/BoardWindow.h"

#include "widgets/FileDialogs.h"
#include "base/Fonts.h"
#include "widgets/HelpOverlay.h"
#include "base/KeyHelp.h"
#include "base/TimeStamp.h"
#include "window/KeyLayout.h"
#include "window/PenOverlay.h"
#include "window/SelectionOverlay.h"
#include "board/PictureWriter.h"
#include "board/Unit_PictureSave.h"
#include "window/WindowDamage.h"
#include "ui/Digest.h"
#include "video/VideoMaker.h"
#include "story/RecentBoards.h"
#include "replay/Playback.h"
#include "story/StoryFile.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPointer>
#include <QProgressDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWheelEvent>

#include <optional>
#include <tuple>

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

// Keys of the window, not of the board (help, save, jump, video, full screen, pause,
// carry on, speed): they never reach the board and are not in its story.
bool windowCode(int key)
{
    return key == vk::F1 || key == vk::F2 || key == vk::F4 || (key >= vk::F7 && key <= vk::F12);
}

// The playback's speeds in quarters of real time: F10 and F12 step through them.
constexpr int kSpeeds[] = {1, 2, 4, 8, 16};
constexpr int kRealTime = 2;
// A seek that takes longer than this shows its progress (and a Cancel button).
constexpr int kProgressAfterMs = 250;
// A playback's pictures come no faster than this (ms).
constexpr int kFrameMs = 16;
// How long a note on the timeline stays.
constexpr int kNoteMs = 1800;
// The room above the timeline a note takes.
constexpr int kNoteRoom = 40;
// What a key, a click or the wheel over a playing board says.
const char* const kWatchingNote =
    QT_TRANSLATE_NOOP("kel::BoardWindow", "Playing is for watching: F9 carries on live from here");

// One layer of the timeline, as a picture of the window's `area`.
QPixmap layerPicture(const QRect& window, const QRect& area, double dpr, const TimelineLook& look, TimelineLayer layer)
{
    QPixmap picture(area.size() * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.translate(-area.topLeft());
    PaintTimelineLayer(p, window, look, layer);
    return picture;
}

// The part `part` (window pixels) of a picture of `area`, moved right by `dx`.
void drawPart(QPainter& p, const QPixmap& picture, const QRect& area, const QRect& part, int dx)
{
    const double dpr = picture.devicePixelRatio();
    const QRectF source(QPointF(part.topLeft() - area.topLeft()) * dpr, QSizeF(part.size()) * dpr);
    p.drawPixmap(QRectF(part.translated(dx, 0)), picture, source);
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
    pace_ = new QTimer(this);
    pace_->setSingleShot(true);
    pace_->setInterval(kFrameMs);
    connect(pace_, &QTimer::timeout, this, &BoardWindow::paintPending);
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(kNoteMs);
    connect(noteTimer_, &QTimer::timeout, this, [this] {
        note_.clear();
        update(barArea());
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
    keepStory();
    // A video still rendering works from its own copy of the story: it carries on
    // under the window that opened the board, its progress on screen until it is done.
    if (video_ && video_->Busy()) video_->Outlive(parentWidget());
    else delete video_;
    driver_.NextInput = nullptr;
    driver_.RunInputs = nullptr;
    // The clock is the program's: it goes on at its own speed after this window.
    if (held_) driver_.Resume();
    if (wrapPending_) driver_.Resume();
    driver_.SetQuarters(kSpeeds[kRealTime]);
    board_.FormClose();
}

void BoardWindow::Play(std::unique_ptr<story::Story> story)
{
    playback_ = std::make_unique<story::Playback>(board_, std::move(*story));
    loop_ = LoopKind::Off;
    markIn_ = markOut_ = -1;
    fitView();
    watching_ = true;
}

void BoardWindow::hookPlayback()
{
    driver_.NextInput = [this]() -> std::int64_t {
        if (!playback_ || wrapPending_) return -1;
        const std::int64_t input = playback_->NextDue(), loop = playback_->LoopDue();
        return input < 0 || (loop >= 0 && loop < input) ? loop : input;
    };
    driver_.RunInputs = [this] { playDue(); };
}

void BoardWindow::playDue()
{
    if (!playback_ || wrapPending_) return;
    playback_->PlayDue();
    if (playback_->Looping() && playback_->Position() >= playback_->LoopTo()) {
        // Going back re-opens the board: not inside the clock's batch. The clock
        // stands at the loop's end until then.
        wrapPending_ = true;
        driver_.Pause();
        QTimer::singleShot(0, this, [this] {
            wrapPending_ = false;
            if (playback_) SeekTo(playback_->LoopFrom());
            driver_.Resume();
        });
    } else if (playback_->AtEnd() && !held_) {
        // The end of the story: the board stands there, still playing, until F9 or a seek.
        hold(true);
        endHeld_ = true;
    }
}

void BoardWindow::hold(bool on)
{
    if (on == held_) return;
    held_ = on;
    endHeld_ = false;
    if (on) {
        driver_.Pause();
    } else {
        driver_.Resume();
        // The strokes belong to the frozen moment.
        tele_.Clear();
    }
    update();
}

void BoardWindow::TogglePause()
{
    driver_.Sync();
    // At the end, going on means from the start again.
    if (held_ && playback_ && playback_->AtEnd() && !playback_->Looping()) SeekTo(0);
    hold(!held_);
    Refresh();
}

bool BoardWindow::SeekTo(std::int64_t ms)
{
    if (!playback_ || seeking_) return false;
    seeking_ = true;
    tele_.Clear();
    QElapsedTimer wall;
    wall.start();
    QPointer<QProgressDialog> dialog;
    // The window answers all along: a long way shows its progress and can be cancelled.
    const auto progress = [&](std::int64_t done, std::int64_t total) {
        if (!dialog && wall.elapsed() >= kProgressAfterMs) {
            dialog = new QProgressDialog(tr("Going to %1…").arg(ClockText(ms)), tr("Cancel"), 0, 1000, this);
            dialog->setWindowTitle(windowTitle());
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setMinimumDuration(0);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            dialog->show();
        }
        if (dialog) dialog->setValue(int(total > 0 ? done * 1000 / total : 1000));
        QCoreApplication::processEvents(dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        return !(dialog && dialog->wasCanceled());
    };
    bool done = true;
    driver_.Jump([&] { done = playback_ && playback_->Seek(ms, progress); });
    delete dialog;
    seeking_ = false;
    if (playback_ && playback_->AtEnd() && !playback_->Looping() && !held_) {
        hold(true);
        endHeld_ = true;
    }
    update();
    Refresh();
    return done;
}

void BoardWindow::JumpToEnd()
{
    if (playback_) SeekTo(playback_->Length());
}

void BoardWindow::CarryOn()
{
    if (!playback_) return;
    driver_.Sync();
    // The board's own story holds exactly what was played, up to this moment.
    driver_.NextInput = nullptr;
    driver_.RunInputs = nullptr;
    playback_.reset();
    tele_.Clear();
    // Stopped by the story's end, not by the coach: the board goes on.
    if (endHeld_) hold(false);
    loop_ = LoopKind::Off;
    markIn_ = markOut_ = -1;
    speed_ = kRealTime;
    driver_.SetQuarters(kSpeeds[speed_]);
    fitView();
    Refresh();
}

void BoardWindow::Replay()
{
    if (playback_ || !board_.IsOpen()) return;
    driver_.Sync();
    auto own = std::make_unique<story::Story>(board_.Story);
    own->End = board_.StoryTime();
    // The coach's own play, replayed: still theirs to keep when the board closes.
    const bool watching = watching_;
    Play(std::move(own));
    watching_ = watching;
    hookPlayback();
    SeekTo(0);
    hold(false);
}

void BoardWindow::ChangeSpeed(int steps)
{
    if (!playback_) return;
    speed_ = std::clamp(speed_ + steps, 0, int(std::size(kSpeeds)) - 1);
    driver_.SetQuarters(kSpeeds[speed_]);
    update(barArea());
}

int BoardWindow::SpeedQuarters() const
{
    return kSpeeds[speed_];
}

void BoardWindow::SetLoop(LoopKind kind)
{
    if (!playback_) return;
    std::int64_t from = 0, to = 0;
    switch (kind) {
    case LoopKind::Drill: std::tie(from, to) = playback_->DrillAround(playback_->Position()); break;
    case LoopKind::Whole: to = playback_->Length(); break;
    case LoopKind::Marked:
        if (markIn_ >= 0 && markOut_ > markIn_) {
            from = markIn_;
            to = markOut_;
        }
        break;
    case LoopKind::Off: break;
    }
    loop_ = to > from ? kind : LoopKind::Off;
    playback_->SetLoop(from, to);
    update(barArea());
}

void BoardWindow::SetMark(bool in, std::int64_t at)
{
    if (!playback_) return;
    (in ? markIn_ : markOut_) = at;
    // Marks the wrong way round swap, as a coach means them.
    if (markIn_ >= 0 && markOut_ >= 0 && markOut_ < markIn_) std::swap(markIn_, markOut_);
    if (loop_ == LoopKind::Marked) SetLoop(LoopKind::Marked);
    update(barArea());
}

TimelineLook BoardWindow::Timeline() const
{
    TimelineLook look;
    if (!playback_) return look;
    look.position = playback_->Position();
    look.length = playback_->Length();
    look.quarters = kSpeeds[speed_];
    look.paused = held_;
    look.ticks = playback_->Ticks();
    look.loop = loop_;
    look.loopFrom = playback_->LoopFrom();
    look.loopTo = playback_->LoopTo();
    look.markIn = markIn_;
    look.markOut = markOut_;
    look.note = note_;
    return look;
}

void BoardWindow::flash(const QString& note)
{
    note_ = note;
    noteTimer_->start();
    update(barArea());
}

bool BoardWindow::SaveStory()
{
    driver_.Sync();
    // The story up to this moment; one still playing is saved whole.
    const QString text = playback_ ? playback_->Played().Text(playback_->Length()) : board_.StoryText();
    Paused paused(driver_);
    const QString proposed = FileStamp() + "." + story::kExtension;
    const QString path = story::AskSaveName(this, board_.Main.LastFolder(), proposed);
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
    // window closes at once whatever the story's length. A replay keeps the whole
    // story it plays, as F2 would save it.
    if (playback_) keeper_->Keep(playback_->Played(), playback_->Length(), board_.GameMode());
    else keeper_->Keep(board_.Story, board_.StoryTime(), board_.GameMode());
}

void BoardWindow::live(story::Kind kind, int a, int b, int button)
{
    watching_ = false;
    driver_.Handle([&] { board_.Input(kind, a, b, button); });
    Refresh();
}

void BoardWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    driver_.Sync();
    if (playback_) {
        playback_->Restart();
        hookPlayback();
        driver_.Sync();
    } else {
        board_.FormShow();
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
    // The timeline moves with the playback: its strip only, when the knob moves a pixel
    // or the clock shows another second, four times a second at most.
    if (playback_) {
        const std::int64_t at = playback_->Position();
        const std::uint64_t bar = (ui::Digest() << TimelineKnobX(rect(), at, playback_->Length()) << at / 1000).h;
        const std::int64_t real = at * 4 / (SpeedQuarters() * 250);
        if (bar != barLook_ && real != barAt_) {
            barLook_ = bar;
            barAt_ = real;
            repaintSoon(TimelineRect(rect()));
        }
    }
    if (overlay != overlay_ || arrow || arrowShown_ || help_->IsOpen()) {
        overlay_ = overlay;
        arrowShown_ = arrow;
        repaintSoon(rect());
        return;
    }
    if (!damage.isEmpty()) repaintSoon(toWindow(damage));
}

void BoardWindow::repaintSoon(const QRegion& region)
{
    if (!playback_) {
        update(region);
        return;
    }
    // A playback (at 4x a batch comes every few ms) paints at most once a frame: at
    // once when the last frame is that long ago, else when it will be. A timer of its
    // own for every frame would wake the program twice a picture.
    pending_ += region;
    if (pace_->isActive()) return;
    const std::int64_t since = frameClock_.isValid() ? frameClock_.elapsed() : kFrameMs;
    if (since >= kFrameMs) paintPending();
    else pace_->start(int(kFrameMs - since));
}

void BoardWindow::paintPending()
{
    update(pending_);
    pending_ = QRegion();
    frameClock_.start();
}

std::uint64_t BoardWindow::overlayLook() const
{
    return (ui::Digest() << (playback_ != nullptr) << held_ << help_->IsOpen() << std::uint64_t(board_.PenMode)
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
    fitView();
}

void BoardWindow::fitView()
{
    // The timeline lies over the board's bottom, as a video player's: the board keeps
    // its place and size while playing, so it is drawn 1:1 at the window's own size
    // (scaled drawing costs several times as much).
    view_ = BoardView::Fit(size(), devicePixelRatioF());
    update();
}

QRect BoardWindow::barArea() const
{
    // The bar and the note that shows above it for a moment.
    return TimelineRect(rect()).adjusted(0, -kNoteRoom, 0, 0);
}

void BoardWindow::paintBar(QPainter& p)
{
    // Text and rounded shapes cost far more than copying pictures: the bar is kept in
    // layers drawn again only when what they show changes (the label once a second,
    // the rest when the coach changes it), and laid over the board at every paint that
    // reaches it. The played part and the knob move: a slice and a copy of their own.
    const QRect window = rect(), area = barArea();
    const double dpr = devicePixelRatioF();
    const std::int64_t at = playback_->Position(), length = playback_->Length();
    ui::Digest still;
    still << std::uint64_t(area.width()) << std::uint64_t(area.height()) << std::uint64_t(dpr * 1000)
          << std::uint64_t(length) << std::uint64_t(loop_) << std::uint64_t(playback_->LoopFrom())
          << std::uint64_t(playback_->LoopTo()) << std::uint64_t(markIn_) << std::uint64_t(markOut_)
          << std::uint64_t(qHash(note_));
    for (std::int64_t tick : playback_->Ticks()) still << std::uint64_t(tick);
    if (barUnder_.isNull() || still.h != barStill_) {
        TimelineLook look = Timeline();
        barUnder_ = layerPicture(window, area, dpr, look, TimelineLayer::Under);
        barOver_ = layerPicture(window, area, dpr, look, TimelineLayer::Over);
        look.position = length;
        barPlayed_ = layerPicture(window, area, dpr, look, TimelineLayer::Played);
        look.position = 0;
        barKnob_ = layerPicture(window, area, dpr, look, TimelineLayer::Knob);
        barStill_ = still.h;
    }
    ui::Digest label;
    label << std::uint64_t(area.width()) << std::uint64_t(area.height()) << std::uint64_t(dpr * 1000)
          << std::uint64_t(at / 1000) << std::uint64_t(length / 1000) << std::uint64_t(speed_) << held_;
    if (barLabel_.isNull() || label.h != barLabelLook_) {
        barLabel_ = layerPicture(window, area, dpr, Timeline(), TimelineLayer::Label);
        barLabelLook_ = label.h;
    }
    const int start = TimelineKnobX(window, 0, length), knob = TimelineKnobX(window, at, length);
    const int mid = TimelineRect(window).center().y(), r = TimelineKnobRadius + 2;
    const QRect bar = TimelineRect(window);
    drawPart(p, barUnder_, area, bar, 0);
    drawPart(p, barLabel_, area, TimelineLabelRect(window), 0);
    drawPart(p, barPlayed_, area, QRect(start - 2, mid - r, knob + 3 - start, 2 * r + 1), 0);
    drawPart(p, barOver_, area, note_.isEmpty() ? bar : area, 0);
    drawPart(p, barKnob_, area, QRect(start - r, mid - r, 2 * r + 1, 2 * r + 1), knob - start);
}

void BoardWindow::paintMark(QPainter& p, const QRegion& region, const QString& mark)
{
    // The playing mark changes only with the pause and the pen: drawn once as well.
    if (markPicture_.isNull() || mark != markText_ || markPicture_.devicePixelRatio() != devicePixelRatioF()) {
        QFont f = font();
        f.setPointSize(9);
        const QRect text = QFontMetrics(f, this).boundingRect(mark).adjusted(-8, -3, 8, 3);
        QPixmap picture(text.size() * devicePixelRatioF());
        picture.setDevicePixelRatio(devicePixelRatioF());
        picture.fill(Qt::transparent);
        QPainter q(&picture);
        q.setFont(f);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(0, 0, 0, 150));
        const QRect box(QPoint(0, 0), text.size());
        q.drawRoundedRect(box, 6, 6);
        q.setPen(Qt::white);
        q.drawText(box, Qt::AlignCenter, mark);
        q.end();
        markPicture_ = picture;
        markText_ = mark;
    }
    const QSize size = markPicture_.deviceIndependentSize().toSize();
    const QRect box(width() - size.width() - 8, 8, size.width(), size.height());
    if (region.intersects(box)) p.drawPixmap(box.topLeft(), markPicture_);
}

void BoardWindow::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    PaintBoardView(p, board_, view_, rect());
    p.save();
    p.setTransform(view_.ToWindow(), true);
    PaintPenOverlay(p, board_);
    // Stroking a ring costs as much as a good part of the board: only where the paint
    // reaches it (a paint for a player far off, or for the timeline, leaves it be).
    const double margin = SelectionMargin(view_.Scale());
    const auto reached = [&](const QRectF& circle) {
        return !circle.isEmpty() &&
               e->region().intersects(toWindow(QRegion(circle.adjusted(-margin, -margin, margin, margin).toAlignedRect())));
    };
    if (reached(ring_)) PaintSelectionRing(p, ring_, view_.Scale());
    if (reached(mark_))
        PaintSentMark(p, mark_, markKick_, 1.0 - double(markClock_.elapsed()) / SentMarkFadeMs, view_.Scale());
    p.restore();
    if (!tele_.Empty()) {
        p.save();
        p.setTransform(view_.ToWindow(), true);
        tele_.Paint(p);
        p.restore();
    }
    // The window's own marks, never part of an exported picture.
    QString mark;
    if (playback_) {
        mark = held_ ? tr("❚❚ Paused   F8: go on   F9: carry on live") : tr("▶ Playing   F8: pause   F9: carry on live");
        if (held_ && tele_.On) mark += tr("   pen (P)");
    } else if (held_) {
        mark = tr("❚❚ Paused   F8: go on");
    }
    // Text costs: the marks are drawn only where the paint reaches them.
    if (!mark.isEmpty()) paintMark(p, e->region(), mark);
    // The note's room above the bar is the board's while no note shows.
    if (playback_ && e->region().intersects(note_.isEmpty() ? TimelineRect(rect()) : barArea())) paintBar(p);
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
    case Qt::Key_F8:
        if (!e->isAutoRepeat()) TogglePause();
        return true;
    case Qt::Key_F9:
        if (e->isAutoRepeat()) return true;
        if (playback_) CarryOn();
        else Replay();
        return true;
    case Qt::Key_F10:
    case Qt::Key_F12:
        if (!e->isAutoRepeat()) ChangeSpeed(e->key() == Qt::Key_F12 ? 1 : -1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // On a live board they stay the board's keys, as they always were.
        if (!playback_) return false;
        if (e->key() == Qt::Key_Home) SeekTo(0);
        else JumpToEnd();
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
    if (seeking_ || windowKey(e)) return;
    const int key = VirtualKeyForEvent(*e);
    if (key == 0 || windowCode(key)) return;
    if (playback_) {
        playingKey(key);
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
    if (key == 0 || windowCode(key) || playback_ || seeking_) return;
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
    if (seeking_) return;
    if (playback_) {
        playingPress(e);
        return;
    }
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
    if (playback_ && dragging_) {
        // The board follows the pointer along the timeline.
        SeekTo(TimelineTimeAt(rect(), int(e->position().x()), playback_->Length()));
        return;
    }
    if (playback_ && tele_.Drawing()) {
        tele_.Move(p);
        update();
        return;
    }
    // Only a move with a button held (or a control still holding the mouse) can change
    // the board; the others just set the pointer and stay out of the story.
    if (!playback_ && !seeking_ && (buttonsDown_ != 0 || board_.Surface.Captured()))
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
    if (playback_ && tele_.Drawing()) {
        tele_.Release(p);
        update();
    }
    if (!playback_ && !seeking_ && wasDown) live(story::Kind::MouseUp, p.x(), p.y(), *button);
    updateCursor(p.x(), p.y());
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (seeking_) return;
    if (playback_) {
        playingPress(e);
        return;
    }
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
    if (dy == 0 || seeking_) return;
    if (playback_) {
        flash(tr(kWatchingNote));
        return;
    }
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
    // The dialogs stand over a still board, as every modal dialog does.
    Paused paused(driver_);
    // The board's own story is what the video plays, up to this moment; a playing
    // story, the whole of it.
    const story::Story& story = playback_ ? playback_->Played() : board_.Story;
    const std::int64_t now = playback_ ? playback_->Length() : board_.Scheduler.Now() - board_.OpenedAt;
    const std::int64_t lastEnter = story.LastEnter();
    // Deleted by the window, after its thread.
    if (!video_) video_ = new video::VideoMaker(this, &board_.Anim(), board_.Main.Run);
    video_->Start(story.Text(now), now, std::max<std::int64_t>(lastEnter, 0), lastEnter >= 0, playback_ != nullptr,
                  markIn_, markOut_);
}

void BoardWindow::playingKey(int key)
{
    // Over a paused playback the pen draws on the window (P on and off, F5 colour,
    // F6 kind, Backspace takes back) and S saves the picture with the strokes.
    if (held_) {
        switch (key) {
        case 'P':
            tele_.On = !tele_.On;
            update();
            return;
        case vk::F5:
            if (tele_.On) tele_.Colour = NextPenColour(tele_.Colour);
            update();
            return;
        case vk::F6:
            if (tele_.On) tele_.Kind = NextPenKind(tele_.Kind);
            update();
            return;
        case vk::Back:
            tele_.Undo();
            update();
            return;
        case 'S': saveTelestrated(); return;
        default: break;
        }
    }
    flash(tr(kWatchingNote));
}

void BoardWindow::playingPress(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    switch (TimelinePartAt(rect(), at)) {
    case TimelinePart::Track:
        if (e->button() != Qt::LeftButton) return;
        dragging_ = true;
        SeekTo(TimelineTimeAt(rect(), at.x(), playback_->Length()));
        return;
    case TimelinePart::In:
    case TimelinePart::Out:
        SetMark(TimelinePartAt(rect(), at) == TimelinePart::In, playback_->Position());
        return;
    case TimelinePart::Loop: {
        // Off, one repetition of the drill, the whole story, the marked stretch.
        LoopKind next = LoopKind::Off;
        switch (loop_) {
        case LoopKind::Off: next = LoopKind::Drill; break;
        case LoopKind::Drill: next = LoopKind::Whole; break;
        case LoopKind::Whole: next = markIn_ >= 0 && markOut_ > markIn_ ? LoopKind::Marked : LoopKind::Off; break;
        case LoopKind::Marked: next = LoopKind::Off; break;
        }
        SetLoop(next);
        return;
    }
    case TimelinePart::None: break;
    }
    // The bar lies over the board: a press on it is never the pen's.
    if (held_ && tele_.On && e->button() == Qt::LeftButton && view_.Contains(e->position()) &&
        !TimelineRect(rect()).contains(at)) {
        tele_.Press(toBoard(e->position()));
        update();
        return;
    }
    flash(held_ ? tr("Paused: P turns the pen on, F9 carries on live")
                : tr(kWatchingNote));
}

void BoardWindow::saveTelestrated()
{
    int tag = board_.Tag;
    ChoosePictureFormat(tag);
    if (tag != 1 && tag != 2) return;
    const QString name = FileStamp() + (tag == 1 ? ".bmp" : ".jpg");
    const QString path = AskSaveFileName(name);
    if (path.isEmpty()) return;
    const QImage shot = tele_.Over(board_.GrabClient());
    QString error;
    const bool ok = tag == 1 ? WriteBmp(shot, path, &error) : WriteJpeg(shot, path, 90, &error);
    if (!ok) ShowError(error);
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
