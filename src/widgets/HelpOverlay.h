#pragma once
// The F1 panel: over a window, the keys and mouse actions it answers. It is the
// window's own drawing, never the board's (no exported picture shows it). Any key,
// click or wheel step closes it; that input goes nowhere else, and nothing after it
// is held back.
#include "base/KeyHelp.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace kel {

class HelpOverlay : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of window, above its other children.
    explicit HelpOverlay(QWidget* window);
    ~HelpOverlay() override;

    void Open(const QString& title, std::vector<KeyHelpRow> rows);
    void Close();
    bool IsOpen() const { return isVisible(); }
    const QString& Title() const { return title_; }
    const std::vector<KeyHelpRow>& Rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool inWindow(QObject* o) const;
    void stopFiltering();
    QImage drawPanel(QSize size, double dpr) const;

    QWidget* window_;
    QString title_;
    std::vector<KeyHelpRow> rows_;
    bool filtering_ = false;
    int closingKey_ = 0;          // the key that closed the panel, held back until released
    bool closingClick_ = false;   // the click that closed it, held back until released
    mutable QImage panel_;        // drawn once per size
};

} // namespace kel
