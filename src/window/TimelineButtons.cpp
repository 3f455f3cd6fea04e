/*
 * Turns clicks on the strip into the commands the keys give, and shows the outcome back on the
 * buttons. The constructor makes the buttons, adds the speed menu, ties the transport's signals to
 * Follow() and loads palette and icons. A click or a menu choice goes to the window through
 * sendKey() or a command's run() and ends in Follow(), which reads the window's state again
 * instead of keeping the button's own toggle. loadIcons() resets the play button's picture, so
 * Follow() has to come after it.
 */
#include "window/TimelineButtons.h"

#include "base/Assets.h"
#include "window/BoardCommands.h"
#include "window/BoardWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace kel {

namespace {

constexpr int kIcon = 20;

// A picture of the icon generator, its dark glyph on a light palette and the other way.
QIcon transportIcon(const char* name, const QPalette& palette)
{
    // lightness() runs from 0 to 255. The presenting ground of 34 counts as dark, so "pause" then
    // loads Tl_pause_light.png and its @2x twin of 40 pixels.
    const bool darkGround = palette.color(QPalette::Window).lightness() < 128;
    const QString base =
        QStringLiteral("Tl_%1_%2").arg(QLatin1String(name), darkGround ? QStringLiteral("light") : QStringLiteral("dark"));
    QIcon icon;
    icon.addFile(AssetPath(base + QStringLiteral(".png")), QSize(kIcon, kIcon));
    icon.addFile(AssetPath(base + QStringLiteral("@2x.png")), QSize(2 * kIcon, 2 * kIcon));
    return icon;
}

const char* iconOf(TimelineButton which)
{
    switch (which) {
    case TimelineButton::Start: return "start";
    case TimelineButton::Play: return "pause";
    case TimelineButton::End: return "end";
    case TimelineButton::Speed: return "speed";
    case TimelineButton::In: return "in";
    case TimelineButton::Out: return "out";
    case TimelineButton::Loop: return "loop";
    case TimelineButton::Ghosts: return "ghosts";
    }
    return "";
}

int speedIndex(int quarters)
{
    // A speed that is not in the list gives the list's size, one past the last index; the click
    // handler's `at >= last` then treats it like the fastest.
    const auto& speeds = replay::Transport::kSpeeds;
    return int(std::find(std::begin(speeds), std::end(speeds), quarters) - std::begin(speeds));
}

} // namespace

TimelineButtons::TimelineButtons(BoardWindow& window) : QObject(&window), window_(window)
{
    make(TimelineButton::Start, "to-start");
    make(TimelineButton::Play, "pause");
    make(TimelineButton::End, "to-end-key");
    // The speed is two commands, F10 and F12: a click goes one faster, round to the slowest.
    make(TimelineButton::Speed, "faster");
    make(TimelineButton::In, "mark-in");
    make(TimelineButton::Out, "mark-out");
    make(TimelineButton::Loop, "loop");
    make(TimelineButton::Ghosts, "ghosts");
    QToolButton* speed = Button(TimelineButton::Speed);
    const BoardCommand* slower = BoardCommandById("slower");
    // make() described the button by "faster" alone; these words replace that, as the button and
    // its menu reach the slower speeds too.
    speed->setToolTip(tr("Speed (%1)").arg(BoardCommandTr(slower->input)));
    speed->setAccessibleName(tr("Speed"));
    speed->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    speed->setPopupMode(QToolButton::MenuButtonPopup);
    // setMenu() does not take ownership, so the menu hangs on the button and the group on the
    // menu, and both go when the button goes.
    auto* menu = new QMenu(speed);
    auto* group = new QActionGroup(menu);
    for (int quarters : replay::Transport::kSpeeds) {
        QAction* a = menu->addAction(SpeedText(quarters));
        a->setCheckable(true);
        a->setData(quarters);
        group->addAction(a);
        // triggered comes from a choice in the menu and not from setChecked(), so the ticks
        // Follow() sets start no speed change.
        connect(a, &QAction::triggered, this, [this, quarters] { chooseSpeed(quarters); });
    }
    speed->setMenu(menu);
    Button(TimelineButton::Loop)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (TimelineButton which :
         {TimelineButton::Play, TimelineButton::In, TimelineButton::Out, TimelineButton::Loop, TimelineButton::Ghosts})
        Button(which)->setCheckable(true);
    using replay::Transport;
    // The braced list needs both signals to have the same signature; one with other arguments
    // takes a connect of its own.
    for (auto signal : {&Transport::LookChanged, &Transport::SeekEnded})
        connect(&window_.Transport(), signal, this, &TimelineButtons::Follow);
    connect(&window_.Transport(), &Transport::HoldChanged, this, &TimelineButtons::Follow);
    connect(&window_.Transport(), &Transport::PlayingChanged, this, &TimelineButtons::Follow);
    // Installed after the buttons are made: a palette change runs loadIcons(), which goes through
    // the whole of buttons_.
    window_.installEventFilter(this);
    loadIcons();
    Follow();
}

// `command` must be an id of the command table, as the row found is used at once. The pointer
// itself is kept in commands_ for Follow(), so the text has to outlive the buttons, as the
// constructor's literals do.
QToolButton* TimelineButtons::make(TimelineButton which, const char* command)
{
    const BoardCommand* c = BoardCommandById(command);
    auto* b = new QToolButton(&window_);
    b->setObjectName(QStringLiteral("timeline-%1").arg(QLatin1String(command)));
    b->setAutoRaise(true);
    // On the strip's own ground: a button's repaint never repaints the window under it.
    b->setAutoFillBackground(true);
    // The keys stay the window's.
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(kIcon, kIcon));
    b->installEventFilter(this);
    const QString name = BoardCommandTr(c->text);
    // Named and described as the toolbar's buttons are: "Name (Key)", and the command's
    // help as the F1 panel says it.
    b->setToolTip(BoardCommandTip(c->text, c->key));
    b->setAccessibleName(name);
    b->setAccessibleDescription(BoardCommandTr(c->help));
    connect(b, &QToolButton::clicked, this, [this, which, c] {
        if (which == TimelineButton::Speed) {
            const int at = speedIndex(window_.SpeedQuarters());
            const int last = int(std::size(replay::Transport::kSpeeds)) - 1;
            // From the fastest speed, as many slower presses as there are steps below it lead
            // round to the slowest: with five speeds that would be four presses.
            if (at >= last) sendKey(BoardCommandById("slower")->key, last);
            else sendKey(c->key);
        } else if (c->key) {
            sendKey(c->key);
        } else {
            c->run(window_);
        }
        // A checkable button's own toggle gives way to what the command did.
        Follow();
    });
    buttons_[size_t(which)] = b;
    commands_[size_t(which)] = command;
    return b;
}

void TimelineButtons::sendKey(int key, int times)
{
    for (int i = 0; i < times; ++i) {
        // sendEvent() delivers before it returns, so each press and release is handled before the
        // next one and before the caller's Follow().
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window_, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&window_, &up);
    }
}

void TimelineButtons::chooseSpeed(int quarters)
{
    // Steps are places in kSpeeds, not quarters: from index 4 to index 1 gives -3, so three
    // presses of slower. Choosing the current speed gives 0 and sends nothing.
    const int steps = speedIndex(quarters) - speedIndex(window_.SpeedQuarters());
    sendKey(BoardCommandById(steps > 0 ? "faster" : "slower")->key, std::abs(steps));
    Follow();
}

QList<QAction*> TimelineButtons::SpeedChoices() const
{
    return Button(TimelineButton::Speed)->menu()->actions();
}

void TimelineButtons::SetPresenting(bool on)
{
    presenting_ = on;
    loadIcons();
    Follow();
}

void TimelineButtons::loadIcons()
{
    // Taken afresh from the window each time, so the dark colours below are gone once presenting
    // ends.
    palette_ = window_.palette();
    if (presenting_) {
        // A video player's controls in a dark room: light on dark, never a glare.
        const QColor ground(34, 34, 34), text(232, 232, 232);
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) palette_.setColor(role, ground);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) palette_.setColor(role, text);
        palette_.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        palette_.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
        palette_.setColor(QPalette::Mid, QColor(70, 70, 70));
        palette_.setColor(QPalette::Light, QColor(80, 80, 80));
        palette_.setColor(QPalette::Midlight, QColor(60, 60, 60));
        palette_.setColor(QPalette::Dark, QColor(20, 20, 20));
    }
    const QPalette& palette = palette_;
    for (QToolButton* b : buttons_) b->setPalette(palette);
    for (int i = 0; i < TimelineButtonCount; ++i) buttons_[size_t(i)]->setIcon(transportIcon(iconOf(TimelineButton(i)), palette));
    play_ = transportIcon("play", palette);
    pause_ = transportIcon("pause", palette);
    // The loop above gave the play button its pause picture whatever the state. -1 matches neither
    // held (1) nor going (0), so the next Follow() sets the picture that fits.
    shownHeld_ = -1;
}

bool TimelineButtons::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == &window_) {
        // The buttons have palettes set on them, so a change of the window's is handed on here.
        // setPalette() on a button notifies that button, not the window, so this does not set
        // itself off again.
        if (e->type() == QEvent::PaletteChange) {
            loadIcons();
            Follow();
        }
    } else if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
        Q_EMIT Touched();
    }
    return QObject::eventFilter(watched, e);
}

void TimelineButtons::Place(bool shown)
{
    const QRect window = window_.rect();
    for (int i = 0; i < TimelineButtonCount; ++i) {
        QToolButton* b = buttons_[size_t(i)];
        // The geometry has to be set before the narrow test below, which compares the widths given
        // here.
        b->setGeometry(TimelineButtonRect(window, TimelineButton(i)));
        b->setVisible(shown);
    }
    // Narrow, the strip keeps room for its track: the speed in words, the loop as its icon.
    const bool narrow = Button(TimelineButton::Loop)->width() <= Button(TimelineButton::Start)->width();
    Button(TimelineButton::Speed)->setToolButtonStyle(narrow ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    Button(TimelineButton::Loop)->setToolButtonStyle(narrow ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TimelineButtons::Follow()
{
    const bool playing = window_.Playing(), held = window_.HeldStill();
    const unsigned state = window_.CommandState();
    for (int i = 0; i < TimelineButtonCount; ++i)
        buttons_[size_t(i)]->setEnabled(BoardCommandApplies(*BoardCommandById(commands_[size_t(i)]), state));
    QToolButton* play = Button(TimelineButton::Play);
    // setChecked() emits toggled but not clicked, so following the state sends no command back to
    // the window.
    play->setChecked(held);
    // Held, the button goes on; going, it pauses: it shows what a click does.
    if (shownHeld_ != int(held)) {
        play->setIcon(held ? play_ : pause_);
        shownHeld_ = int(held);
    }
    const TimelineLook& look = window_.Timeline();
    // A mark counts from 0 up, so one at the very start shows as set and a negative value as none.
    Button(TimelineButton::In)->setChecked(playing && look.markIn >= 0);
    Button(TimelineButton::Out)->setChecked(playing && look.markOut >= 0);
    QToolButton* loop = Button(TimelineButton::Loop);
    loop->setChecked(playing && look.loop != LoopKind::Off);
    switch (playing ? look.loop : LoopKind::Off) {
    case LoopKind::Drill: loop->setText(tr("drill")); break;
    case LoopKind::Whole: loop->setText(tr("whole")); break;
    case LoopKind::Marked: loop->setText(tr("in–out")); break;
    case LoopKind::Off: loop->setText(tr("off")); break;
    }
    Button(TimelineButton::Ghosts)->setChecked(window_.GhostsOn());
    const int quarters = window_.SpeedQuarters();
    Button(TimelineButton::Speed)->setText(SpeedText(quarters));
    for (QAction* a : SpeedChoices()) a->setChecked(a->data().toInt() == quarters);
}

} // namespace kel
