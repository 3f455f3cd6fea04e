#pragma once
// The timeline strip's buttons: to the start, play / pause, to the end, the speed, the
// in and out marks and the loop. Each is a row of the board's command table and does what
// its key does: a button with a key sends the window that key (so whatever watches the
// window's keys, a presentation's stretch, sees no difference), the others run their
// command. Their looks follow the transport: enabled where the command applies, pressed
// while paused, looping or marked, the speed's words.
#include "window/TimelineBar.h"

#include <QIcon>
#include <QObject>
#include <QPalette>

#include <array>

class QAction;
class QToolButton;

namespace kel {

class BoardWindow;

class TimelineButtons : public QObject {
    Q_OBJECT
public:
    explicit TimelineButtons(BoardWindow& window);

    // Puts the buttons in the strip of the window's rect, shown or not (presenting hides
    // the controls until the mouse moves).
    void Place(bool shown);
    // Enabled, pressed, icons and the speed's words as the transport stands now.
    void Follow();
    // Presenting, the strip is dark on the dark room's black; else the desktop's palette.
    void SetPresenting(bool on);
    // The palette the strip is drawn in, its bar and its buttons alike.
    const QPalette& Palette() const { return palette_; }
    QToolButton* Button(TimelineButton which) const { return buttons_[size_t(which)]; }
    // The speed menu's entries, slowest first.
    QList<QAction*> SpeedChoices() const;

Q_SIGNALS:
    // The mouse is on a button (presenting keeps the controls shown meanwhile).
    void Touched();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QToolButton* make(TimelineButton which, const char* command);
    void sendKey(int key, int times = 1);
    void chooseSpeed(int quarters);
    void loadIcons();

    BoardWindow& window_;
    std::array<QToolButton*, TimelineButtonCount> buttons_{};
    std::array<const char*, TimelineButtonCount> commands_{};
    QIcon play_, pause_;
    QPalette palette_;
    bool presenting_ = false;
    int shownHeld_ = -1; // which of the two the play button shows (-1: none yet)
};

} // namespace kel
