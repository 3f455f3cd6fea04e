#pragma once
// The manual: one long illustrated page in a window of its own that scrolls one
// line per wheel notch. Several may be open at once beside the main menu.
#include <QWidget>

class QScrollArea;

namespace kel {

struct MainState;

class TFrm_Manual : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Manual(MainState& main, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    MainState& main_;
    QScrollArea* scroll_;
    // Wheel movement not yet amounting to a whole notch (fine-grained wheels and touchpads).
    int wheelRest_ = 0;
};

} // namespace kel
