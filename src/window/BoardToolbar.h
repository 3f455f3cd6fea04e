#pragma once
// The toolbar above the board: one button for each key of the window's command table
// that a coach reaches for, made from the table's rows (words, picture, tooltip). A
// button is its key: pressing it sends the window that key, so the board, its story, a
// video and the script driver see exactly what the keyboard gives. It follows the
// window's state (live, playing, paused, the pen on) when that changes, never on a timer.
// The coach may hide it (its menu, or Ctrl+T); the choice is kept in the preferences.
#include <QHash>
#include <QIcon>
#include <QToolBar>

#include <vector>

class QActionGroup;
class QMenu;
class QToolButton;

namespace kel {

class BoardWindow;
struct BoardCommand;

class BoardToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit BoardToolbar(BoardWindow& window);

    // Brings every button up to the window's state now.
    void Follow();

    // The button of a key of the command table (F9 for Play again / Carry on), null when
    // the toolbar has none. Asking for a button makes them all, if not yet made.
    QAction* ActionFor(int key);
    // The speed's button (its menu chooses one of the five speeds).
    QToolButton* SpeedButton();
    // The pen colour's and stroke kind's menus: one entry a colour, a kind.
    QMenu* ColourMenu();
    QMenu* KindMenu();

    // "Show toolbar", in its menu: what the coach chose (full screen hides it anyway).
    QAction* ShowAction() const { return show_; }
    void SetWanted(bool wanted);
    // Presenting a plan shows the board alone, as full screen does.
    void SetPresenting(bool on);
    // The room the board leaves above itself: the toolbar's height, 0 while it is hidden.
    int Chrome() const;

Q_SIGNALS:
    // Shown or hidden: `byCoach` when the coach chose it (the window then grows or
    // shrinks by the toolbar so the board keeps its size), not by full screen.
    void ChromeChanged(bool byCoach);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The mouse over the toolbar is the toolbar's: never a press, move or wheel on the board.
    bool event(QEvent* e) override;

private:
    struct Button {
        int key;
        QAction* action;
        const BoardCommand* shown = nullptr;
    };
    // The buttons are made after the board's first paint (or when first asked for).
    void ensureBuilt();
    int expectedHeight() const;
    void build();
    void addButton(int key);
    QMenu* choiceMenu(int key);
    void saveMenu();
    void fillChoices(QMenu* menu, int key);
    void addSpeed();
    void press(int key, int times = 1);
    void apply(bool byCoach);
    void followButton(Button& b, unsigned state);
    void followMenus();
    bool penOn() const;
    QIcon icon(const QString& name) const;
    void reloadIcons();

    BoardWindow& window_;
    std::vector<Button> buttons_;
    QToolButton* speed_ = nullptr;
    QMenu* colours_ = nullptr;
    QMenu* kinds_ = nullptr;
    QMenu* speeds_ = nullptr;
    QAction* show_ = nullptr;
    bool wanted_ = true;
    bool presenting_ = false;
    bool built_ = false;
    int height_ = 0;
    bool light_ = false; // light pictures, for a dark window colour
    mutable QHash<QString, QIcon> icons_;
};

} // namespace kel
