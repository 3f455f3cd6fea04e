#pragma once
// The designer's palette: every item a drill can hold as its picture and name. Click
// one to choose it (each click on the pitch then puts one down; click it again to stop),
// or drag it onto the pitch.
#include "designer/Palette.h"

#include <QWidget>

#include <array>
#include <optional>

class QMimeData;
class QToolButton;

namespace kel::designer {

class PaletteWidget : public QWidget {
    Q_OBJECT
public:
    explicit PaletteWidget(QWidget* parent = nullptr);

    std::optional<PaletteItem> Chosen() const { return chosen_; }
    void Choose(std::optional<PaletteItem> item);
    QToolButton* Button(PaletteItem item) const { return buttons_.at(std::size_t(item)); }

    // What a drag from the palette carries, and reading it back at the drop.
    static QMimeData* DragData(PaletteItem item);
    static std::optional<PaletteItem> Dropped(const QMimeData* data);

Q_SIGNALS:
    void ChosenChanged(std::optional<PaletteItem> item);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::array<QToolButton*, kPaletteItems> buttons_{};
    std::optional<PaletteItem> chosen_;
    QPoint pressAt_;
};

} // namespace kel::designer
