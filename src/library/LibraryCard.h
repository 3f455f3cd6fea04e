#pragma once
// How the library's grid draws an item: its thumbnail, title, kind, players, minutes,
// category, age group and date on a card.
#include <QStyledItemDelegate>

namespace kel::library {

class Thumbnails;

class LibraryCard : public QStyledItemDelegate {
    Q_OBJECT
public:
    LibraryCard(Thumbnails& thumbnails, QObject* parent = nullptr);

    // A card's size: the thumbnail and four lines of text below it.
    static QSize CardSize(const QFont& font);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Thumbnails& thumbnails_;
};

} // namespace kel::library
