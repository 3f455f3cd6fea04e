/*
 * Shows a plan as a row of steps, two for each entry, on a full-screen window with a strip along
 * the bottom. Keys arrive either through the event filter on the embedded board or through the
 * window's own key handler; both turn them into an action, and the step then changes from a zero
 * timer. goTo is where a step takes effect: it drops the old board, sets step_, opens a new board
 * on odd steps and repaints. Opening a board sets in_, out_ and holdAt_, which the stretch keys
 * and the hold at the end rely on. The strip keeps no state and reads its owner at each paint.
 */
#include "plan/Presenter.h"

#include "base/Fonts.h"
#include "base/MainState.h"
#include "window/BoardWindow.h"
#include "window/OpenBoard.h"
#include "story/Story.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>

namespace kel {

namespace {

constexpr int kStripHeight = 30;
const QColor kCard(12, 52, 30);

// The strip: where in the plan the room is. Paints only; the mouse goes past it.
class Strip : public QWidget {
public:
    Strip(PresentWindow* owner) : QWidget(owner), owner_(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(20, 20, 20));
        const int steps = owner_->StepCount();
        // One segment per entry; the current one lit, half lit on its title card.
        const int entries = steps / 2;
        // A third of the width is shared out: at 1920 px with 5 entries each gets 128, of which
        // 125 is painted and 3 is gap. The floor of 4 keeps a 1 px bar visible in a very long
        // plan, and no entries must not divide by zero.
        const int w = entries ? std::max(4, (width() / 3) / entries) : 0;
        for (int i = 0; i < entries; ++i) {
            const QRect seg(8 + i * w, height() / 2 - 3, w - 3, 6);
            QColor c(90, 90, 90);
            if (i < owner_->Entry()) c = QColor(140, 170, 140);
            if (i == owner_->Entry()) c = owner_->OnBoard() ? QColor(120, 220, 120) : QColor(220, 220, 120);
            p.fillRect(seg, c);
        }
        QFont f = SansSerifFont(10);
        p.setFont(f);
        p.setPen(QColor(230, 230, 230));
        p.drawText(rect().adjusted(16 + entries * w, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   owner_->StripText());
    }

private:
    PresentWindow* owner_;
};

// The story as presenting plays it: cut at the stretch's end, where the board holds.
std::unique_ptr<story::Story> cutAt(const story::Story& whole, std::int64_t out)
{
    // Events have to be in time order, since the first one past `out` ends the copying. One
    // exactly at `out` is kept: with out 12000, an event at 12000 stays and one at 12001 does not.
    auto cut = std::make_unique<story::Story>();
    cut->Open = whole.Open;
    for (const story::Event& e : whole.Events()) {
        if (e.t > out) break;
        cut->Add(e);
    }
    cut->End = out;
    return cut;
}

} // namespace

// plan_ is a copy, so edits to the caller's plan do not reach a running presentation. The frame
// store, scheduler and driver are held by reference and must outlive this window.
PresentWindow::PresentWindow(const plan::Plan& plan, const MainState& main, ui::Scheduler& scheduler,
                             ui::LiveDriver& driver, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), plan_(plan), main_(main), scheduler_(scheduler),
      driver_(driver)
{
    setWindowTitle(plan_.Title.isEmpty() ? tr("Presenting") : plan_.Title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    strip_ = new Strip(this);
}

PresentWindow::~PresentWindow()
{
    // Done while this object is still whole, because the board has it as its event filter.
    dropBoard();
}

int PresentWindow::StepCount() const
{
    return 2 * int(plan_.Entries.size());
}

void PresentWindow::Start(QScreen* screen)
{
    if (!screen) screen = this->screen();
    // Placed on the screen first, so that full screen is taken there.
    if (screen) setGeometry(screen->geometry());
    showFullScreen();
    goTo(0);
}

QString PresentWindow::StripText() const
{
    // step_ is 0 with an empty plan too, so Entry() would index past the end.
    if (plan_.Entries.empty()) return tr("The plan has no entries   Esc: end");
    const plan::Entry& e = plan_.Entries[size_t(Entry())];
    QString title = e.Title;
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Title and kind go in through one arg() call, so a "%4" typed in a title is shown as it
    // stands and not filled in.
    return tr("%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end")
        .arg(Entry() + 1)
        .arg(plan_.Entries.size())
        .arg(title.left(80), OnBoard() ? tr("board") : tr("title card"));
}

QRect PresentWindow::boardArea() const
{
    return QRect(0, 0, width(), std::max(1, height() - kStripHeight));
}

QRect PresentWindow::stripArea() const
{
    return QRect(0, height() - kStripHeight, width(), kStripHeight);
}

void PresentWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    strip_->setGeometry(stripArea());
    if (board_.window) board_.window->setGeometry(boardArea());
}

void PresentWindow::dropBoard()
{
    if (board_.window) {
        // The filter comes off first, so no event of the closing window comes back here; the state
        // is let go only after the window.
        board_.window->removeEventFilter(this);
        board_.window.reset();
    }
    board_.state.reset();
}

void PresentWindow::goTo(int step)
{
    dropBoard();
    // An empty plan gives a StepCount() of 0, and the inner max then keeps the upper bound at 0
    // instead of -1.
    step_ = std::clamp(step, 0, std::max(0, StepCount() - 1));
    if (OnBoard() && !plan_.Entries.empty()) {
        openBoard(plan_.Entries[size_t(Entry())]);
    } else {
        setFocus();
    }
    // A board just opened is a newer child and lies above the strip until this.
    strip_->raise();
    strip_->update();
    update();
}

void PresentWindow::openBoard(const plan::Entry& entry)
{
    story::Story whole;
    QString error;
    // Without a readable story board_ stays empty, Board() is null and the step shows only the
    // plain ground.
    if (!story::Parse(entry.Board, whole, &error)) return;
    in_ = entry.Present.InOf(plan::FirstInputOf(whole), whole.End);
    out_ = entry.Present.OutOf(whole.End);
    // The played story is cut at out_, so a later moment cannot be reached: with out_ at 20000 and
    // a moment of 45000 the board holds at 20000.
    holdAt_ = std::min(entry.MomentIn(whole.End), out_);
    board_ = PlayStory(cutAt(whole, out_), main_, scheduler_, driver_, this);
    BoardWindow* w = board_.window.get();
    // Makes the board a plain child inside this window. Changing the flags hides a widget, so it
    // comes before show().
    w->setWindowFlags(Qt::Widget);
    w->setGeometry(boardArea());
    w->SetPresenting(true);
    w->installEventFilter(this);
    // The timeline marks the stretch (the loop switch can repeat it).
    if (out_ > in_) {
        w->SetMark(true, in_);
        w->SetMark(false, out_);
    }
    // `w` is the context of both the connection and the timer: if the step changes before the
    // timer fires, the call goes with the board.
    connect(&w->Transport(), &replay::Transport::HoldChanged, w, [this, w](bool held) {
        // Not inside the clock's batch or a seek: once they are over.
        if (held) QTimer::singleShot(0, w, [this] { holdOnMoment(); });
    });
    w->show();
    w->setFocus();
    if (w->isVisible() && in_ > 0) w->SeekTo(in_);
}

void PresentWindow::holdOnMoment()
{
    BoardWindow* w = Board();
    // A pause in mid-stretch is left where it is; only a board held at its end moves to the
    // moment.
    if (!w || !w->Player() || !w->HeldStill() || !w->Player()->AtEnd()) return;
    if (w->Player()->Position() != holdAt_) w->SeekTo(holdAt_);
}

bool PresentWindow::stretchKey(int key)
{
    BoardWindow* w = Board();
    if (!w || !w->Player()) return false;
    switch (key) {
    case Qt::Key_Home: w->SeekTo(in_); return true;
    case Qt::Key_End:
    case Qt::Key_F4:
        w->JumpToEnd();
        holdOnMoment();
        return true;
    case Qt::Key_F8:
        // Going on from the end (or the moment it holds on) is from the stretch's start.
        if (!w->HeldStill() || !w->Transport().EndHeld()) return false;
        // Seeking comes before the pause is released, so play goes on from in_. In other cases F8
        // is not taken and reaches the board itself.
        w->SeekTo(in_);
        w->TogglePause();
        return true;
    default: return false;
    }
}

PresentWindow::Action PresentWindow::actionOf(int key, bool titleCard) const
{
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Forward:
        return Action::Next;
    case Qt::Key_PageUp:
    case Qt::Key_Back:
        return Action::Previous;
    case Qt::Key_Escape:
        return Action::End;
    // Arrows, Space and Backspace are the board's own keys; on a title card they step.
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return titleCard ? Action::Next : Action::None;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Backspace:
        return titleCard ? Action::Previous : Action::None;
    default:
        return Action::None;
    }
}

void PresentWindow::act(Action a)
{
    // The step changes once the key's handling is over: the board that has the key
    // goes only then.
    switch (a) {
    case Action::Next:
        // goTo reads step_ when the timer fires, not now. Two presses queued before the last step
        // can therefore ask for one too many, which goTo clamps.
        if (step_ + 1 < StepCount()) QTimer::singleShot(0, this, [this] { goTo(step_ + 1); });
        break;
    case Action::Previous:
        if (step_ > 0) QTimer::singleShot(0, this, [this] { goTo(step_ - 1); });
        break;
    case Action::End:
        QTimer::singleShot(0, this, [this] {
            dropBoard();
            accept();
        });
        break;
    case Action::None:
        break;
    }
}

bool PresentWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (board_.window && watched == board_.window.get() && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The keypad flag is let through so that Home and End on the number pad count; with Ctrl,
        // Shift or Alt the key is not a stretch key.
        if (e->type() == QEvent::KeyPress && !k->isAutoRepeat() && !(k->modifiers() & ~Qt::KeypadModifier) &&
            stretchKey(k->key()))
            return true;
        const Action a = actionOf(k->key(), false);
        // F11 would take the board out of the presentation; the room is full screen already.
        if (a != Action::None || k->key() == Qt::Key_F11) {
            // Repeats and releases are swallowed without acting: a PageDown held down moves one
            // step, and the board sees no half of the key.
            if (e->type() == QEvent::KeyPress && !k->isAutoRepeat()) act(a);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void PresentWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys are not passed on to QDialog, whose own Escape would close the window without act(). A
    // key the board ignored can come up here too; titleCard is false then, so an arrow does not
    // step.
    const Action a = actionOf(e->key(), !OnBoard());
    if (a != Action::None && !e->isAutoRepeat()) act(a);
}

void PresentWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The window is marked as painting itself opaquely, so Qt clears nothing beforehand and the
    // whole area must be filled even when a board covers most of it.
    p.fillRect(rect(), kCard);
    if (OnBoard() || plan_.Entries.empty()) return;
    const plan::Entry& e = plan_.Entries[size_t(Entry())];
    const QRect area = boardArea().adjusted(width() / 14, height() / 12, -width() / 14, -height() / 16);
    // Type scales with the screen: a height of 1080 gives a unit of 36, so the title is 108 px,
    // the minutes 72 and the points 54.
    const int unit = std::max(8, height() / 30);
    p.setPen(QColor(200, 225, 205));
    QFont small = SansSerifFont(8);
    small.setPixelSize(unit);
    p.setFont(small);
    int y = area.top();
    p.drawText(QRect(area.left(), y, area.width(), unit * 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               tr("%1 / %2").arg(Entry() + 1).arg(plan_.Entries.size()));
    y += unit * 2;
    // Plain text in large type, wrapped; what does not fit the screen is left off.
    auto block = [&](const QString& text, int pixels, bool bold, const QColor& colour) {
        QFont f = SansSerifFont(8);
        f.setPixelSize(pixels);
        f.setBold(bold);
        p.setFont(f);
        p.setPen(colour);
        const QRect room(area.left(), y, area.width(), std::max(0, area.bottom() - y));
        const QRect used = p.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.left(4000));
        p.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.left(4000));
        // Moves down by what was really drawn plus half a line's size, so the next block starts
        // lower; a one-line title of 108 px leaves a gap of 54. Once the area is used up, `room`
        // has no height left.
        y += std::min(used.height(), room.height()) + pixels / 2;
    };
    block(e.Title.isEmpty() ? tr("(untitled)") : e.Title, unit * 3, true, Qt::white);
    block(tr("%1 min").arg(e.Minutes), unit * 2, false, QColor(255, 220, 120));
    if (!e.Points.isEmpty()) block(e.Points, unit * 3 / 2, false, Qt::white);
}

} // namespace kel
