#pragma once
// A plan being edited: the plan, its file, whether it has changes not saved, and the
// only way to change it. Every edit is a command on an undo stack; the views read the
// plan and follow its notifications. Entries carry ids that stay with them through
// moves, removes and undos, so what is worked out for an entry (its story's length, its
// picture) is kept by id and worked out once.
#include "plan/Plan.h"

#include <QObject>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace kel::plan {

using EntryId = std::uint64_t;

class PlanDocument : public QObject {
    Q_OBJECT
public:
    // The length (ms) of a saved board's story; the default reads the board.
    using LengthOf = std::function<std::int64_t(const QString& board)>;
    explicit PlanDocument(LengthOf lengthOf = {}, QObject* parent = nullptr);
    ~PlanDocument() override;

    const Plan& Current() const { return plan_; }
    const QString& Path() const { return path_; }
    // Changed since it was opened or saved: the undo stack is off its clean state.
    bool IsModified() const { return !stack_.isClean(); }
    QUndoStack& UndoStack() { return stack_; }

    // Another plan (read from `path`, or a new one): no history, nothing modified.
    // `lengths`, one an entry when known, spare reading the boards again.
    void Reset(const Plan& plan, const QString& path, const std::vector<std::int64_t>& lengths = {});
    // The plan is saved at `path`: not modified from here.
    void MarkSaved(const QString& path);

    int Count() const { return int(plan_.Entries.size()); }
    EntryId IdAt(int entry) const { return ids_.at(size_t(entry)); }
    // The entry of `id` now; -1 when it is not in the plan.
    int IndexOf(EntryId id) const;
    // The entry's story length (ms), worked out once per entry.
    std::int64_t Length(int entry) const;
    // When the entry's story has its first input (ms), worked out once per entry.
    std::int64_t FirstInput(int entry) const;

    // The edits. Text and numbers typed into one field merge into one step until
    // EndTyping (the field is left, another entry is chosen).
    enum class Head { Title, Date, Team, Notes };
    void SetHead(Head field, const QString& text);
    void SetEntryTitle(int entry, const QString& title);
    void SetMinutes(int entry, int minutes);
    void SetPoints(int entry, const QString& points);
    void SetMoment(int entry, std::int64_t moment);
    // The stretch presenting plays.
    void SetPresent(int entry, const Stretch& stretch);
    // Appends an entry (a saved board already in the plan's form); `length` when known.
    void Add(const Entry& entry, std::int64_t length = -1);
    // Moves an entry `by` places (out of range: nothing).
    void Move(int entry, int by);
    void Remove(int entry);
    void EndTyping() { ++session_; }

Q_SIGNALS:
    // The head's fields changed.
    void HeadChanged();
    // One entry's fields changed (in place).
    void EntryChanged(int entry);
    // Entries came, went or moved (or another plan came): the list is to be drawn
    // again, with `select` (-1: none) chosen.
    void EntriesChanged(int select);
    // Saved, or edited since.
    void ModifiedChanged(bool modified);

private:
    class Command;
    class SetText;
    template <class T>
    class SetEntryValue;
    class Insert;
    class Shift;

    void insert(int at, const Entry& entry, EntryId id);
    Entry erase(int at);

    Plan plan_;
    std::vector<EntryId> ids_;
    QString path_;
    QUndoStack stack_;
    LengthOf lengthOf_;
    // Kept after an entry goes: an undo brings it back with its length.
    mutable std::unordered_map<EntryId, std::int64_t> lengths_;
    mutable std::unordered_map<EntryId, std::int64_t> firstInputs_;
    EntryId nextId_ = 1;
    int session_ = 0;
};

} // namespace kel::plan
