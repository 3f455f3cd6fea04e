/*
 * Puts buttons and menus over the board window's keys: a click on a command goes through press,
 * which sends the key to the window and then calls Follow to read the window's state back into the
 * buttons. Pen, speed and pause are always asked of the window, not kept here. The buttons are
 * made late, after the window's first paint or when an accessor asks, and a foreseen height keeps
 * their room until then. The coach's wish, presenting and full screen together decide in apply
 * whether the toolbar is shown.
 */
#include "window/BoardToolbar.h"

#include "base/Assets.h"
#include "base/Preferences.h"
#include "board/PenStrokes.h"
#include "window/BoardCommands.h"
#include "window/BoardWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <array>

namespace kel {

namespace {
// The buttons in their groups: the pen, what the board makes, the clock, the window.
// 0 parts the groups; kSpeed is the speed's own button, between slower and faster.
constexpr int kSpeed = -1;
// choiceMenu needs a button for F5 and for F6, so both keys must stay in this list. Qt's key
// values are neither 0 nor -1, which leaves those two free as marks.
constexpr int kLayout[] = {
    Qt::Key_P,  Qt::Key_F5, Qt::Key_F6, Qt::Key_Backspace, Qt::Key_C,   0, Qt::Key_S,  Qt::Key_F2,
    Qt::Key_F7, 0,          Qt::Key_F8, Qt::Key_F9,        Qt::Key_F10, kSpeed, Qt::Key_F12, 0,
    Qt::Key_F11, Qt::Key_F1,
};

// The playback's speeds in quarters of real time, as F10 and F12 step through them.
constexpr std::array<int, 5> kQuarters{1, 2, 4, 8, 16};
// Runs parallel to kQuarters: index 2 is 4 quarters, shown as 1×. Add or move a speed in both
// lists together.
const char* const kSpeedNames[] = {"¼×", "½×", "1×", "2×", "4×"};

// Shares its index with kKinds below. The menu counts F6 presses by that index, so the order must
// be the one F6 steps through.
const char* const kKindIcons[] = {"tool-kind-freehand", "tool-kind-arrow", "tool-kind-dashed"};
constexpr std::array<PenKind, 3> kKinds{PenKind::Freehand, PenKind::Arrow, PenKind::DashedArrow};

// A value not found gives 0, the same as the first entry, so callers get a usable index for a list
// that isn't empty.
int indexOf(const auto& list, const auto& value)
{
    for (std::size_t i = 0; i < std::size(list); ++i)
        if (list[i] == value) return int(i);
    return 0;
}

// A square of the pen's colour, drawn at both sizes.
QIcon swatch(const QColor& colour, const QColor& rim)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(24 * scale, 24 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(rim, 1));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(4.5, 4.5, 15, 15), 2, 2);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A toolbar picture of assets/: NAME.png at 24 px and NAME@2x.png at 48 px, each read
// the first time it is drawn at its size, so opening a board reads none of them and a
// 1x screen never reads the big ones.
class AssetIconEngine : public QIconEngine {
public:
    explicit AssetIconEngine(QString base) : base_(std::move(base)) {}
    QIconEngine* clone() const override { return new AssetIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(24, 24), QSize(48, 48)}; }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Anything wider than 24 px takes the big picture: 24 px at a screen ratio of 1.5 asks for
        // 36 and gets the 48 px one scaled down.
        const int at = size.width() > 24 ? 1 : 0;
        QPixmap& drawn = pictures_[at][mode == QIcon::Disabled];
        if (drawn.isNull()) {
            QPixmap& normal = pictures_[at][0];
            if (normal.isNull()) normal.load(AssetPath(base_ + (at ? QStringLiteral("@2x.png") : QStringLiteral(".png"))));
            // The style makes the disabled look from the normal picture, so that one is loaded
            // first even if it was never drawn. If the file can't be read, both stay null and the
            // next call tries again.
            if (mode == QIcon::Disabled && !normal.isNull()) {
                QStyleOption option;
                option.palette = QApplication::palette();
                drawn = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
            }
        }
        if (drawn.isNull() || drawn.size() == size) return drawn;
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // rect is in logical units; multiplied by the device ratio it asks for as many pixels as
        // the screen really shows.
        const qreal dpr = p->device() ? p->device()->devicePixelRatio() : 1.0;
        p->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }

private:
    QString base_;
    QPixmap pictures_[2][2]; // [24 px, 48 px][normal, disabled]
};

QString capitalised(QString text)
{
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

void setWords(QWidget* w, const QString& name, const QString& tip)
{
    if (!w) return;
    w->setAccessibleName(name);
    w->setAccessibleDescription(tip);
}
} // namespace

BoardToolbar::BoardToolbar(BoardWindow& window) : QToolBar(&window), window_(window)
{
    setObjectName(QStringLiteral("boardToolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The keys stay the board window's: a button never takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    // The pointer over the toolbar is the toolbar's, never the board's cursor.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // A dark window colour needs light pictures, so light_ tells of the icons and not of the
    // window.
    light_ = palette().color(QPalette::Window).lightness() < 128;
    show_ = new QAction(BoardCommandTr(BoardCommandById("toolbar")->text), this);
    show_->setCheckable(true);
    connect(show_, &QAction::triggered, this, &BoardToolbar::SetWanted);
    height_ = expectedHeight();
    window.installEventFilter(this);
    replay::Transport& transport = window.Transport();
    connect(&transport, &replay::Transport::PlayingChanged, this, &BoardToolbar::Follow);
    connect(&transport, &replay::Transport::HoldChanged, this, &BoardToolbar::Follow);
    connect(&transport, &replay::Transport::LookChanged, this, &BoardToolbar::Follow);
    wanted_ = Preferences::ToolbarShown();
    apply(false);
    Follow();
}

int BoardToolbar::expectedHeight() const
{
    // A tool button of our icon size within the toolbar's margins, as its layout makes it.
    QStyleOptionToolButton button;
    button.initFrom(this);
    button.iconSize = iconSize();
    button.toolButtonStyle = Qt::ToolButtonIconOnly;
    const int inner = style()->sizeFromContents(QStyle::CT_ToolButton, &button, iconSize(), nullptr).height();
    const int margin = style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this) +
                       style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    const QMargins m = contentsMargins();
    // With a button of 30, an item margin of 2, a frame of 1 and no contents margins this gives 30
    // + 2 * 3 = 36.
    return inner + 2 * margin + m.top() + m.bottom();
}

void BoardToolbar::ensureBuilt()
{
    if (built_) return;
    // Set before build, not after: build reaches ActionFor, which calls ensureBuilt again and
    // would otherwise build without end.
    built_ = true;
    build();
    Follow();
    const int height = sizeHint().height();
    if (height == height_) return;
    // The style made it another height than foreseen: the window follows, the board stays.
    height_ = height;
    if (!isHidden()) Q_EMIT ChromeChanged(true);
}

void BoardToolbar::build()
{
    for (const int key : kLayout) {
        if (key == 0) addSeparator();
        else if (key == kSpeed) addSpeed();
        else addButton(key);
    }
    colours_ = choiceMenu(Qt::Key_F5);
    kinds_ = choiceMenu(Qt::Key_F6);
    saveMenu();
}

void BoardToolbar::saveMenu()
{
    // The save button's arrow also files the board in the coach's library.
    auto* button = qobject_cast<QToolButton*>(widgetForAction(ActionFor(Qt::Key_F2)));
    if (!button) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("saveMenu"));
    connect(menu->addAction(BoardCommandTr(BoardCommandById("save-story")->text)), &QAction::triggered, this,
            [this] { press(Qt::Key_F2); });
    QAction* library = menu->addAction(tr("Save to library…"));
    library->setObjectName(QStringLiteral("saveToLibrary"));
    connect(library, &QAction::triggered, this, [this] { window_.SaveToLibrary(); });
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

void BoardToolbar::addButton(int key)
{
    QAction* action = addAction(QString());
    connect(action, &QAction::triggered, this, [this, key] { press(key); });
    if (QWidget* w = widgetForAction(action)) w->setFocusPolicy(Qt::NoFocus);
    // Qt flips a checkable action on its own at a click; Follow, called by press, then sets it to
    // what the window really did.
    action->setCheckable(key == Qt::Key_P || key == Qt::Key_F8 || key == Qt::Key_F11);
    buttons_.push_back({key, action});
}

QMenu* BoardToolbar::choiceMenu(int key)
{
    // Its entries are made when it first opens: opening a board draws no swatches.
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu, key] {
        fillChoices(menu, key);
        followMenus();
    });
    auto* button = qobject_cast<QToolButton*>(widgetForAction(ActionFor(key)));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

void BoardToolbar::fillChoices(QMenu* menu, int key)
{
    if (!menu->isEmpty()) return;
    std::vector<std::pair<QIcon, QString>> entries;
    if (key == Qt::Key_F5) {
        for (const QColor& c : PenColours())
            entries.emplace_back(swatch(c, palette().color(QPalette::WindowText)), capitalised(PenColourName(c)));
    } else {
        for (std::size_t i = 0; i < kKinds.size(); ++i)
            entries.emplace_back(icon(QString::fromLatin1(kKindIcons[i])),
                                 capitalised(QCoreApplication::translate("kel::PenStrokes", PenKindName(kKinds[i]))));
    }
    const int count = int(entries.size());
    auto* group = new QActionGroup(menu);
    for (int i = 0; i < count; ++i) {
        QAction* a = menu->addAction(entries[std::size_t(i)].first, entries[std::size_t(i)].second);
        a->setCheckable(true);
        group->addAction(a);
        // Choosing is pressing the key as often as it takes to get there.
        connect(a, &QAction::triggered, this, [this, key, i, count] {
            const int now = key == Qt::Key_F5 ? indexOf(PenColours(), window_.PenColourNow())
                                              : indexOf(kKinds, window_.PenKindNow());
            // Relies on the key stepping forward through the list and wrapping; adding count keeps
            // the number from going negative. From the dashed arrow (2) to freehand (0) is (0 - 2
            // + 3) % 3 = 1 press. Choosing the current entry gives 0.
            press(key, (i - now + count) % count);
        });
    }
}

QToolButton* BoardToolbar::SpeedButton()
{
    ensureBuilt();
    return speed_;
}

QMenu* BoardToolbar::ColourMenu()
{
    ensureBuilt();
    fillChoices(colours_, Qt::Key_F5);
    return colours_;
}

QMenu* BoardToolbar::KindMenu()
{
    ensureBuilt();
    fillChoices(kinds_, Qt::Key_F6);
    return kinds_;
}

void BoardToolbar::addSpeed()
{
    speed_ = new QToolButton(this);
    speed_->setFocusPolicy(Qt::NoFocus);
    speed_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    speed_->setPopupMode(QToolButton::InstantPopup);
    speeds_ = new QMenu(speed_);
    auto* group = new QActionGroup(speeds_);
    for (std::size_t i = 0; i < kQuarters.size(); ++i) {
        QAction* a = speeds_->addAction(QString::fromUtf8(kSpeedNames[i]));
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            // Unlike the pen menus this can go either way: from 1× (2) to 4× (4) is two presses of
            // F12, to ¼× (0) two of F10.
            const int steps = int(i) - indexOf(kQuarters, window_.SpeedQuarters());
            press(steps < 0 ? Qt::Key_F10 : Qt::Key_F12, std::abs(steps));
        });
    }
    connect(speeds_, &QMenu::aboutToShow, this, &BoardToolbar::followMenus);
    speed_->setMenu(speeds_);
    addWidget(speed_);
}

void BoardToolbar::press(int key, int times)
{
    for (int i = 0; i < times; ++i) window_.PressKey(key);
    // Called even when a press changed nothing, because Qt may already have flipped the button's
    // check.
    Follow();
}

QAction* BoardToolbar::ActionFor(int key)
{
    ensureBuilt();
    for (const Button& b : buttons_)
        if (b.key == key) return b.action;
    return nullptr;
}

bool BoardToolbar::penOn() const
{
    return window_.Playing() ? window_.Tele().On : window_.Board().PenMode == 1;
}

void BoardToolbar::Follow()
{
    // Signals and window changes can reach this before the buttons exist; ensureBuilt calls it
    // again once they do.
    if (!built_) return;
    const unsigned state = window_.CommandState();
    for (Button& b : buttons_) followButton(b, state);
    const int at = indexOf(kQuarters, window_.SpeedQuarters());
    const QString speed = QString::fromUtf8(kSpeedNames[at]);
    if (speed_->text() != speed) speed_->setText(speed);
    speed_->setEnabled(!(state & OnLive));
    const QString name = tr("Speed");
    const QString tip = tr("Speed (%1 / %2)").arg(BoardKeyText(Qt::Key_F10), BoardKeyText(Qt::Key_F12));
    if (speed_->toolTip() != tip) {
        speed_->setToolTip(tip);
        setWords(speed_, name, tip);
    }
}

void BoardToolbar::followButton(Button& b, unsigned state)
{
    // Several commands can share one key. first is the earliest of them in the table, now the
    // earliest that applies in this state. With none applying, the button is disabled and shows
    // the words and picture of first.
    const BoardCommand* first = nullptr;
    const BoardCommand* now = nullptr;
    for (const BoardCommand& c : BoardCommands()) {
        if (c.key != b.key) continue;
        if (!first) first = &c;
        if (!now && BoardCommandApplies(c, state)) now = &c;
    }
    // The colour and the kind change only with the pen on, live or paused.
    const bool needsPen = b.key == Qt::Key_F5 || b.key == Qt::Key_F6;
    b.action->setEnabled(now && (!needsPen || penOn()));
    if (b.key == Qt::Key_P) b.action->setChecked(penOn());
    if (b.key == Qt::Key_F8) b.action->setChecked(window_.HeldStill());
    if (b.key == Qt::Key_F11) b.action->setChecked(window_.isFullScreen());
    if (b.key == Qt::Key_F6) {
        const QIcon kind = icon(QString::fromLatin1(kKindIcons[indexOf(kKinds, window_.PenKindNow())]));
        // icon returns a cached QIcon, so equal keys mean the same picture, and setting it again
        // would make the action send a change signal for nothing. After reloadIcons the keys
        // differ and the new picture goes in.
        if (b.action->icon().cacheKey() != kind.cacheKey()) b.action->setIcon(kind);
    }
    const BoardCommand* shown = now ? now : first;
    // Follow runs at many changes, so words and icons are touched only when the command differs.
    // reloadIcons clears shown to get past this.
    if (shown == b.shown) return;
    b.shown = shown;
    const QString name = BoardCommandTr(shown->text);
    const QString tip = BoardCommandTip(shown->text, shown->key);
    b.action->setText(name);
    b.action->setToolTip(tip);
    if (b.key != Qt::Key_F6) b.action->setIcon(icon(shown->icon));
    setWords(widgetForAction(b.action), name, tip);
}

void BoardToolbar::followMenus()
{
    const auto check = [](QMenu* menu, int at) {
        // value gives null past the end, as with a pen menu not filled yet. setChecked doesn't
        // send triggered, so ticking an entry presses no key, and the action group unticks the
        // others.
        if (QAction* a = menu->actions().value(at)) a->setChecked(true);
    };
    check(colours_, indexOf(PenColours(), window_.PenColourNow()));
    check(kinds_, indexOf(kKinds, window_.PenKindNow()));
    check(speeds_, indexOf(kQuarters, window_.SpeedQuarters()));
}

QIcon BoardToolbar::icon(const QString& name) const
{
    // The cache is keyed by name without the light or dark ending, so it must be emptied whenever
    // light_ changes.
    auto it = icons_.find(name);
    if (it == icons_.end())
        it = icons_.insert(name, QIcon(new AssetIconEngine(name + (light_ ? QStringLiteral("-light") : QStringLiteral("-dark")))));
    return *it;
}

void BoardToolbar::reloadIcons()
{
    const bool light = palette().color(QPalette::Window).lightness() < 128;
    if (light == light_) return;
    light_ = light;
    icons_.clear();
    if (!built_) return;
    for (Button& b : buttons_) b.shown = nullptr;
    // Entries were added in the order of kKindIcons, so an entry's position picks its picture. A
    // menu not filled yet has none to change.
    for (QAction* a : kinds_->actions()) {
        const int i = int(kinds_->actions().indexOf(a));
        a->setIcon(icon(QString::fromLatin1(kKindIcons[i])));
    }
    Follow();
}

void BoardToolbar::SetWanted(bool wanted)
{
    if (wanted == wanted_) return;
    wanted_ = wanted;
    Preferences::SetToolbarShown(wanted);
    apply(true);
}

void BoardToolbar::SetPresenting(bool on)
{
    presenting_ = on;
    apply(false);
}

void BoardToolbar::apply(bool byCoach)
{
    // setChecked sends toggled, not triggered, so this doesn't come back into SetWanted.
    show_->setChecked(wanted_);
    const bool shown = wanted_ && !presenting_ && !window_.isFullScreen();
    // isHidden tells whether the toolbar itself was put away, even while the window isn't on
    // screen. When that doesn't change, as with a wish altered in full screen, listeners are told
    // only of the coach's own choice.
    if (shown == !isHidden()) {
        if (byCoach) Q_EMIT ChromeChanged(false);
        return;
    }
    setVisible(shown);
    Q_EMIT ChromeChanged(byCoach);
}

int BoardToolbar::Chrome() const
{
    return isHidden() ? 0 : height_;
}

void BoardToolbar::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    menu.addAction(show_);
    menu.exec(e->globalPos());
}

void BoardToolbar::changeEvent(QEvent* e)
{
    QToolBar::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) reloadIcons();
}

// Only watches: the base class's answer is returned, so the events go on to the window. Several
// paints before building queue several calls to ensureBuilt, and built_ ends all but the first.
bool BoardToolbar::eventFilter(QObject* watched, QEvent* e)
{
    // The board first: the buttons are made once it has been painted, the toolbar's
    // room kept for them meanwhile.
    if (watched == &window_ && e->type() == QEvent::Paint && !built_)
        QTimer::singleShot(0, this, &BoardToolbar::ensureBuilt);
    // Full screen is the board's alone.
    if (watched == &window_ && e->type() == QEvent::WindowStateChange) {
        apply(false);
        Follow();
    }
    return QToolBar::eventFilter(watched, e);
}

bool BoardToolbar::event(QEvent* e)
{
    // QToolBar handles the event first, so its own work isn't lost. Returning true afterwards
    // stops Qt from passing an unused press or wheel on to the parent window.
    const bool done = QToolBar::event(e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Kept here: the board beneath never gets it.
        e->accept();
        return true;
    default: return done;
    }
}

} // namespace kel
