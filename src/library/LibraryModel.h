#pragma once
// The library's items for a view: a list model of every item found, and a proxy that
// shows those the search and filters pass, sorted by date or title.
#include "library/LibrarySearch.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>

#include <vector>

namespace kel::library {

class LibraryModel : public QAbstractListModel {
    Q_OBJECT
public:
    // An item's data: ItemRole gives a pointer to the Item (valid until the model changes).
    enum Role { ItemRole = Qt::UserRole + 1, SearchRole, SortTitleRole };

    explicit LibraryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Puts in every item anew, or adds some (a scan's batch; one already there by its
    // path is replaced).
    void SetItems(std::vector<Item> items);
    void AddItems(std::vector<Item> items);
    // Takes out every item whose path is not in `paths` (files gone since).
    void KeepOnly(const QSet<QString>& paths);
    const Item& At(int row) const { return rows_[std::size_t(row)].item; }
    int RowOf(const QString& path) const;

private:
    struct Row {
        Item item;
        QString search;
        QString title; // folded, for sorting
    };
    static Row rowOf(Item item);
    std::vector<Row> rows_;
    QHash<QString, int> rowByPath_;
};

class LibraryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit LibraryFilter(QObject* parent = nullptr);

    void SetFilter(const Filter& filter);
    const Filter& Current() const { return filter_; }
    void SetSortBy(SortBy by);
    SortBy SortedBy() const { return by_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    Filter filter_;
    QStringList words_;
    SortBy by_ = SortBy::Date;
};

} // namespace kel::library
