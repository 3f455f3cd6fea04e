#pragma once
// The board on screen: hosts TFrm_Kelvaro, maps keys to virtual-key codes, forwards
// the mouse and the wheel, paints the surface, and repaints only after a batch of
// timer ticks or input that changed something.
#include "board/Unit_Kelvaro.h"
#include "ui/LiveDriver.h"

#include <QDialog>

namespace kel {

class BoardWindow : public QDialog, public BoardHost {
    Q_OBJECT
public:
    BoardWindow(MainState& main, ui::Scheduler& scheduler, ui::LiveDriver& driver, QWidget* parent = nullptr);
    ~BoardWindow() override;

    TFrm_Kelvaro& Board() { return board_; }

    // BoardHost
    void ChoosePictureFormat(int& tag) override;
    QString AskSaveFileName(const QString& proposed) override;
    void ShowError(const QString& message) override;
    void Repaint() override;

    // Repaints when what the board shows has changed since the last paint.
    void Refresh();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void updateCursor(int x, int y);
    // Board units to window pixels.
    QRegion toWindow(const QRegion& board) const;

    ui::LiveDriver& driver_;
    TFrm_Kelvaro board_;
    bool shown_ = false;
    std::uint64_t painted_ = 0;
    QMetaObject::Connection batch_;
};

} // namespace kel
