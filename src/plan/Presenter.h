#pragma once
// Presenting a plan on a projector: full screen on a chosen screen, one entry at a time,
// first its title card (title, minutes, coaching points in large type), then its board
// playing the entry's stretch and holding at its end on the entry's picture moment; Home /
// End and the review keys stay inside the stretch. PageDown / PageUp (what projector clickers send)
// step forward / back; on a title card Right / Left and Down / Up do too; Escape ends.
// A strip at the bottom says where in the plan you are; it is the window's, never the
// board's, so it is in no exported picture.
#include "plan/Plan.h"
#include "window/OpenBoard.h"

#include <QDialog>

#include <memory>

class QScreen;

namespace kel {

namespace ui {
class Scheduler;
class LiveDriver;
}

class PresentWindow : public QDialog {
    Q_OBJECT
public:
    PresentWindow(const plan::Plan& plan, const MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver,
                  QWidget* parent = nullptr);
    ~PresentWindow() override;

    // Shows the first title card full screen on `screen` (null: the window's own).
    void Start(QScreen* screen);
    // Steps: 2 per entry, the title card then the board.
    int Step() const { return step_; }
    int StepCount() const;
    bool OnBoard() const { return step_ % 2 == 1; }
    int Entry() const { return step_ / 2; }
    // The board shown, or null on a title card.
    BoardWindow* Board() const { return board_.window.get(); }
    // The strip's text ("2 / 5  Rondo  · board").
    QString StripText() const;
    // The board's stretch (ms) and where it holds at its end.
    std::int64_t StretchIn() const { return in_; }
    std::int64_t StretchOut() const { return out_; }
    std::int64_t HoldAt() const { return holdAt_; }

    void Next();
    void Previous();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // What a key does in the presentation: +1, -1, 0 (end), or nothing.
    enum class Action { None, Next, Previous, End };
    Action actionOf(int key, bool titleCard) const;
    void act(Action a);
    void goTo(int step);
    void dropBoard();
    void openBoard(const plan::Entry& entry);
    // At the stretch's end the board goes to the entry's moment (and stays held).
    void holdOnMoment();
    // Home, End / F4 and going on from the end, inside the stretch; true when taken.
    bool stretchKey(int key);
    QRect boardArea() const;
    QRect stripArea() const;

    plan::Plan plan_;
    const MainState& main_;
    ui::Scheduler& scheduler_;
    ui::LiveDriver& driver_;
    int step_ = 0;
    PlayingBoard board_;
    QWidget* strip_ = nullptr;
    std::int64_t in_ = 0, out_ = 0, holdAt_ = 0;
};

} // namespace kel
