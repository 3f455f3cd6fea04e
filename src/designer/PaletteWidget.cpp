/*
 * Lays the palette out as checkable buttons in two columns and offers two ways to use them. A
 * click goes through Choose(), which keeps the checked buttons and chosen_ in step and emits
 * ChosenChanged. A drag starts in the event filter and carries the item's picture name under a
 * format of its own, which Dropped() turns back into the item; it leaves the choice alone.
 * buttons_ is indexed by the item's enum value throughout.
 */
#include "designer/PaletteWidget.h"

#include "base/Assets.h"

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

namespace kel::designer {

namespace {
// Dropped() takes nothing but this format, so text or files dragged in from elsewhere don't count
// as items.
const QString kMime = QStringLiteral("application/x-kelvaro-drill-item");
constexpr int kIcon = 32;

QIcon PictureOf(PaletteItem item)
{
    QIcon icon;
    // Drawn at 48 and 96 pixels: shown smaller, each screen takes the one nearest its pixels.
    icon.addFile(AssetPath(PalettePicture(item, 1.0)));
    icon.addFile(AssetPath(PalettePicture(item, 2.0)));
    return icon;
}
} // namespace

PaletteWidget::PaletteWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrillPalette"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (const PaletteRow& row : PaletteRows()) {
        auto* b = new QToolButton(this);
        const int i = int(row.Item);
        b->setObjectName(QStringLiteral("Pal_%1").arg(QLatin1String(row.Picture)));
        b->setText(PaletteName(row.Item));
        b->setToolTip(PaletteName(row.Item));
        b->setIcon(PictureOf(row.Item));
        b->setIconSize(QSize(kIcon, kIcon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus); // the board window keeps the keys
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Mouse events over a button go to the button and not to this widget, so a drag can only
        // be noticed by watching each of them.
        b->installEventFilter(this);
        // `on` is the state after the click, so a click on the chosen button arrives as false and
        // clears the choice.
        connect(b, &QToolButton::clicked, this, [this, item = row.Item](bool on) {
            Choose(on ? std::optional<PaletteItem>(item) : std::nullopt);
        });
        buttons_[std::size_t(i)] = b;
        // Filled row by row: item 5 lands in row 2, column 1.
        grid->addWidget(b, i / 2, i % 2);
    }
}

// The checks are set even when the choice stays the same, as a click has already toggled its own
// button. setChecked() doesn't emit clicked, so this can't call itself. chosen_ changes before the
// signal, so a listener asking Chosen() gets the new item.
void PaletteWidget::Choose(std::optional<PaletteItem> item)
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(item && std::size_t(*item) == i);
    if (chosen_ == item) return;
    chosen_ = item;
    Q_EMIT ChosenChanged(item);
}

// The picture name identifies the item, so no two rows may share one.
QMimeData* PaletteWidget::DragData(PaletteItem item)
{
    auto* data = new QMimeData;
    data->setData(kMime, QByteArray(RowOf(item).Picture));
    return data;
}

std::optional<PaletteItem> PaletteWidget::Dropped(const QMimeData* data)
{
    if (!data || !data->hasFormat(kMime)) return std::nullopt;
    const QByteArray name = data->data(kMime);
    for (const PaletteRow& row : PaletteRows())
        if (name == row.Picture) return row.Item;
    return std::nullopt;
}

// Returning false passes the event on, so presses and short moves still work as a click. The press
// and the moves are both in the button's coordinates and can be compared directly.
bool PaletteWidget::eventFilter(QObject* watched, QEvent* e)
{
    auto* b = qobject_cast<QToolButton*>(watched);
    if (!b) return false;
    if (e->type() == QEvent::MouseButtonPress) pressAt_ = static_cast<QMouseEvent*>(e)->position().toPoint();
    if (e->type() != QEvent::MouseMove) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (!(m->buttons() & Qt::LeftButton) || (m->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
        return false;
    const auto at = std::find(buttons_.begin(), buttons_.end(), b);
    if (at == buttons_.end()) return false;
    const PaletteItem item = PaletteItem(at - buttons_.begin());
    // The drag takes the mouse release, so the button is let up by hand or it would stay pressed.
    b->setDown(false);
    auto* drag = new QDrag(b);
    // The drag owns the data from here on.
    drag->setMimeData(DragData(item));
    drag->setPixmap(b->icon().pixmap(QSize(kIcon, kIcon), devicePixelRatioF()));
    drag->setHotSpot(QPoint(kIcon / 2, kIcon / 2));
    // Runs until the drop or its cancelling; the move is then reported as handled, so the button
    // doesn't act on it.
    drag->exec(Qt::CopyAction);
    return true;
}

} // namespace kel::designer
