/*
 * Keeps the found items in rows together with their folded search text and title, so that
 * filtering and sorting work on prepared strings. A hash from path to row lets a scan's batches
 * update rows in place, and it must agree with the row order after every change. The proxy below
 * asks this model for each row and leaves the decisions to Matches and Before.
 */
#include "library/LibraryModel.h"

#include <QSet>

namespace kel::library {

LibraryModel::LibraryModel(QObject* parent) : QAbstractListModel(parent) {}

int LibraryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& r = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: return r.item.Title;
    case Qt::ToolTipRole: return r.item.Unreadable ? r.item.Why : r.item.Path;
    case ItemRole: return QVariant::fromValue(static_cast<const void*>(&r.item));
    case SearchRole: return r.search;
    case SortTitleRole: return r.title;
    default: return {};
    }
}

// Both folded strings are taken before the item is moved into the row; moving first would fold an
// emptied item.
LibraryModel::Row LibraryModel::rowOf(Item item)
{
    Row r;
    r.search = SearchTextOf(item);
    r.title = Folded(item.Title);
    r.item = std::move(item);
    return r;
}

void LibraryModel::SetItems(std::vector<Item> items)
{
    beginResetModel();
    rows_.clear();
    rows_.reserve(items.size());
    rowByPath_.clear();
    for (Item& i : items) {
        rowByPath_.insert(i.Path, int(rows_.size()));
        rows_.push_back(rowOf(std::move(i)));
    }
    endResetModel();
}

// Known paths are replaced in place at once, while new ones are gathered and inserted as one block
// at the end. When a batch names a new path twice, the first wins.
void LibraryModel::AddItems(std::vector<Item> items)
{
    std::vector<Row> added;
    QSet<QString> adding;
    for (Item& i : items) {
        const auto it = rowByPath_.constFind(i.Path);
        if (it == rowByPath_.constEnd()) {
            if (adding.contains(i.Path)) continue;
            adding.insert(i.Path);
            added.push_back(rowOf(std::move(i)));
            continue;
        }
        // An unchanged item sends no dataChanged, so a rescan of the same files causes no new
        // filtering or drawing.
        if (rows_[std::size_t(*it)].item == i) continue;
        rows_[std::size_t(*it)] = rowOf(std::move(i));
        const QModelIndex at = index(*it);
        Q_EMIT dataChanged(at, at);
    }
    if (added.empty()) return;
    // The last row is inclusive: with 10 rows and 2 added, rows 10 to 11 are announced, before
    // rows_ grows.
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + added.size()) - 1);
    for (Row& r : added) {
        rowByPath_.insert(r.item.Path, int(rows_.size()));
        rows_.push_back(std::move(r));
    }
    endInsertRows();
}

void LibraryModel::KeepOnly(const QSet<QString>& paths)
{
    bool removed = false;
    // From the back, so an erased row never shifts one still to be looked at.
    for (int r = int(rows_.size()) - 1; r >= 0; --r) {
        if (paths.contains(rows_[std::size_t(r)].item.Path)) continue;
        beginRemoveRows(QModelIndex(), r, r);
        rows_.erase(rows_.begin() + r);
        endRemoveRows();
        removed = true;
    }
    if (!removed) return;
    // Each removal moved the rows behind it, so the hash is rebuilt once at the end.
    rowByPath_.clear();
    for (int r = 0; r < int(rows_.size()); ++r) rowByPath_.insert(rows_[std::size_t(r)].item.Path, r);
}

int LibraryModel::RowOf(const QString& path) const
{
    return rowByPath_.value(path, -1);
}

LibraryFilter::LibraryFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // The proxy keeps the source order until sort is called once; ascending is right because
    // Before already puts the newest first.
    sort(0);
}

void LibraryFilter::SetFilter(const Filter& filter)
{
    filter_ = filter;
    words_ = SearchWords(filter.Text);
    invalidateFilter();
}

void LibraryFilter::SetSortBy(SortBy by)
{
    by_ = by;
    invalidate();
}

bool LibraryFilter::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    const auto* model = static_cast<const LibraryModel*>(sourceModel());
    if (!model || parent.isValid()) return false;
    const QModelIndex at = model->index(row);
    return Matches(model->At(row), at.data(LibraryModel::SearchRole).toString(), filter_, words_);
}

bool LibraryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto* model = static_cast<const LibraryModel*>(sourceModel());
    return Before(model->At(left.row()), left.data(LibraryModel::SortTitleRole).toString(), model->At(right.row()),
                  right.data(LibraryModel::SortTitleRole).toString(), by_);
}

} // namespace kel::library
