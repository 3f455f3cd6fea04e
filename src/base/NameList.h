#pragma once
// A list of member names as the settings file gives them: Count entries, of which
// only the first Stored.size() were present in the file. Entries past the stored
// ones read as empty, so a file claiming two billion names costs nothing.
#include <QString>
#include <QStringList>
#include <climits>

namespace kel {

class NameList {
public:
    int Count() const { return count_; }
    // Entry i (0-based); empty for an index past the names stored, and for one out of range.
    QString at(int i) const
    {
        return (i >= 0 && i < stored_.size()) ? stored_.at(i) : QString();
    }
    bool contains(int i) const { return i >= 0 && i < count_; }
    void Clear() { count_ = 0; stored_.clear(); }
    void Add(const QString& name)
    {
        if (count_ == stored_.size()) {
            stored_.append(name);
        }
        ++count_;
    }
    // Appends n empty names without storing them one by one.
    void AddEmpty(long long n)
    {
        if (n <= 0) return;
        const long long total = count_ + n;
        count_ = total > INT_MAX ? INT_MAX : int(total);
    }
    // The list of `count` entries whose first ones are `names` (the rest empty).
    void Assign(const QStringList& names, long long count)
    {
        Clear();
        for (const QString& n : names) Add(n);
        AddEmpty(count - names.size());
    }
    // The names actually held (a prefix of the list); what follows is empty.
    const QStringList& Stored() const { return stored_; }

private:
    int count_ = 0;
    QStringList stored_;
};

} // namespace kel
