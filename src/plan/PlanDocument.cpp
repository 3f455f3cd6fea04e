/*
 * Applies each edit to the plan as a command on stack_, and keeps an id beside each entry so that
 * commands and worked-out lengths find it wherever it stands. A setter that finds a real change
 * pushes a command; the push runs redo, which changes plan_ and then emits the signal the views
 * follow. Undo runs the same apply with the old value or the reverse step. Commands for one field
 * merge while session_ stays the same, and undo, a repeated redo, saving, Reset and EndTyping all
 * advance it.
 */
#include "plan/PlanDocument.h"

#include "story/Story.h"

#include <QUndoCommand>

#include <algorithm>

namespace kel::plan {

namespace {

// The default LengthOf: it reads the whole board, and a board that does not parse counts as 0 ms
// long.
std::int64_t readLength(const QString& board)
{
    story::Story s;
    return story::Parse(board, s, nullptr) ? s.End : 0;
}

// Command ids for merging: one per field.
enum MergeId { kHeadTitle = 1, kEntryTitle = 10, kMinutes, kPoints, kMoment, kPresent };

// The table's order must match Head's, since the enum's value is the index.
QString Plan::*headMember(PlanDocument::Head f)
{
    static QString Plan::* const kMembers[] = {&Plan::Title, &Plan::Date, &Plan::Team, &Plan::Notes};
    return kMembers[int(f)];
}

} // namespace

// Every edit: applied on redo, taken back on undo. Typing stops merging into a step
// that was undone or redone.
class PlanDocument::Command : public QUndoCommand {
public:
    Command(PlanDocument& doc, const QString& text) : QUndoCommand(text), doc_(doc), session_(doc.session_) {}
    void redo() final
    {
        // The first redo comes from the push itself and must leave the session alone, or each
        // keystroke would end its own merging. Only a later redo, after an undo, ends the typing.
        if (done_) doc_.EndTyping();
        done_ = true;
        apply(true);
    }
    void undo() final
    {
        doc_.EndTyping();
        apply(false);
    }

protected:
    virtual void apply(bool forward) = 0;
    bool sameSession(const QUndoCommand* other) const
    {
        // The cast holds only for commands of this document's stack, so callers compare ids first.
        // session_ was copied when each command was made.
        return static_cast<const Command*>(other)->session_ == session_;
    }
    PlanDocument& doc_;

private:
    int session_;
    bool done_ = false;
};

class PlanDocument::SetText : public Command {
public:
    SetText(PlanDocument& doc, Head field, const QString& text)
        : Command(doc, label(field)), field_(field), before_(doc.plan_.*headMember(field)), after_(text)
    {
    }
    // Head ids run from 1 to 4, clear of the entry fields' ids, which start at 10.
    int id() const override { return kHeadTitle + int(field_); }
    bool mergeWith(const QUndoCommand* other) override
    {
        if (other->id() != id() || !sameSession(other)) return false;
        // The newer command has already been applied by the push, so taking over its final value
        // is enough; before_ stays the value from before the first keystroke.
        after_ = static_cast<const SetText*>(other)->after_;
        // Typing "A" to "AB" and back to "A" leaves nothing to undo, so the stack drops the step.
        setObsolete(after_ == before_);
        return true;
    }

private:
    static QString label(Head f)
    {
        switch (f) {
        case Head::Title: return PlanDocument::tr("Edit title");
        case Head::Date: return PlanDocument::tr("Edit date");
        case Head::Team: return PlanDocument::tr("Edit team");
        case Head::Notes: break;
        }
        return PlanDocument::tr("Edit notes");
    }
    void apply(bool forward) override
    {
        doc_.plan_.*headMember(field_) = forward ? after_ : before_;
        Q_EMIT doc_.HeadChanged();
    }
    Head field_;
    QString before_, after_;
};

// One field of one entry, the entry found by its id whatever moved since.
template <class T>
class PlanDocument::SetEntryValue : public Command {
public:
    SetEntryValue(PlanDocument& doc, int entry, T Entry::*member, int mergeId, const QString& text, const T& value)
        : Command(doc, text), entry_(doc.IdAt(entry)), member_(member), mergeId_(mergeId),
          before_(doc.plan_.Entries[size_t(entry)].*member), after_(value)
    {
    }
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* o = static_cast<const SetEntryValue*>(other);
        // Equal ids also mean an equal T, as each merge id is used with one field only; o's
        // members are read only after that test.
        if (other->id() != id() || o->entry_ != entry_ || !sameSession(other)) return false;
        after_ = o->after_;
        setObsolete(after_ == before_);
        return true;
    }

private:
    void apply(bool forward) override
    {
        // Undo and redo run in stack order, so the entry is in the plan whenever this runs, though
        // perhaps at another index than when the command was made.
        const int i = doc_.IndexOf(entry_);
        doc_.plan_.Entries[size_t(i)].*member_ = forward ? after_ : before_;
        Q_EMIT doc_.EntryChanged(i);
    }
    EntryId entry_;
    T Entry::*member_;
    int mergeId_;
    T before_, after_;
};

// Adding an entry, and (the other way round) removing one.
class PlanDocument::Insert : public Command {
public:
    Insert(PlanDocument& doc, const QString& text, int at, const Entry& entry, EntryId id, bool adds)
        : Command(doc, text), at_(at), entry_(entry), id_(id), adds_(adds)
    {
    }

private:
    void apply(bool forward) override
    {
        // Adding done and removing undone both insert; the other two cases erase. The id goes back
        // with the entry, so its kept length is found again.
        if (forward == adds_) {
            doc_.insert(at_, entry_, id_);
            Q_EMIT doc_.EntriesChanged(at_);
        } else {
            doc_.erase(at_);
            // Selects the entry that moved into the gap, or the new last one: removing index 2 of
            // 3 selects 1, and removing the only entry gives -1, none.
            Q_EMIT doc_.EntriesChanged(std::min(at_, doc_.Count() - 1));
        }
    }
    int at_;
    Entry entry_;
    EntryId id_;
    bool adds_;
};

class PlanDocument::Shift : public Command {
public:
    Shift(PlanDocument& doc, int from, int to) : Command(doc, PlanDocument::tr("Move entry")), from_(from), to_(to) {}

private:
    void apply(bool forward) override
    {
        const int from = forward ? from_ : to_, to = forward ? to_ : from_;
        // Read before erase, which drops the id along with the entry.
        const EntryId id = doc_.IdAt(from);
        // `to` counts in the list without the entry: moving 0 to 2 in A B C leaves B C, then gives
        // B C A. Undo swaps the two indexes.
        doc_.insert(to, doc_.erase(from), id);
        Q_EMIT doc_.EntriesChanged(to);
    }
    int from_, to_;
};

PlanDocument::PlanDocument(LengthOf lengthOf, QObject* parent)
    : QObject(parent), lengthOf_(lengthOf ? std::move(lengthOf) : LengthOf(readLength))
{
    connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { Q_EMIT ModifiedChanged(!clean); });
}

PlanDocument::~PlanDocument()
{
    // The commands' last words go nowhere.
    blockSignals(true);
    stack_.clear();
}

void PlanDocument::Reset(const Plan& plan, const QString& path, const std::vector<std::int64_t>& lengths)
{
    // The old commands hold ids and positions of the old plan, so they go before it is replaced.
    stack_.clear();
    plan_ = plan;
    path_ = path;
    ids_.clear();
    lengths_.clear();
    firstInputs_.clear();
    for (size_t i = 0; i < plan_.Entries.size(); ++i) {
        // nextId_ is not restarted, so an id from the former plan never names an entry of this
        // one.
        ids_.push_back(nextId_++);
        // Entries beyond the end of `lengths` get theirs on the first call of Length.
        if (i < lengths.size()) lengths_[ids_.back()] = lengths[i];
    }
    ++session_;
    Q_EMIT HeadChanged();
    Q_EMIT EntriesChanged(plan_.Entries.empty() ? -1 : 0);
    Q_EMIT ModifiedChanged(false);
}

void PlanDocument::MarkSaved(const QString& path)
{
    path_ = path;
    // Typing after a save starts a step of its own, so undoing it returns to the saved state.
    ++session_;
    // Read before setClean, which reports through cleanChanged only when the state really changes;
    // the other case is reported below.
    const bool was = IsModified();
    stack_.setClean();
    // The name may have changed even when nothing else did.
    if (!was) Q_EMIT ModifiedChanged(false);
}

int PlanDocument::IndexOf(EntryId id) const
{
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    return it == ids_.end() ? -1 : int(it - ids_.begin());
}

std::int64_t PlanDocument::Length(int entry) const
{
    const EntryId id = IdAt(entry);
    auto it = lengths_.find(id);
    // No edit here changes an entry's Board, so a kept length never goes stale. IdAt throws on a
    // bad index, before the unchecked access.
    if (it == lengths_.end()) it = lengths_.emplace(id, lengthOf_(plan_.Entries[size_t(entry)].Board)).first;
    return it->second;
}

std::int64_t PlanDocument::FirstInput(int entry) const
{
    const EntryId id = IdAt(entry);
    auto it = firstInputs_.find(id);
    if (it == firstInputs_.end()) it = firstInputs_.emplace(id, FirstInputIn(plan_.Entries[size_t(entry)].Board)).first;
    return it->second;
}

void PlanDocument::SetHead(Head field, const QString& text)
{
    // An unchanged text pushes nothing, so it neither marks the plan modified nor adds an empty
    // step.
    if (plan_.*headMember(field) == text) return;
    stack_.push(new SetText(*this, field, text));
}

void PlanDocument::SetEntryTitle(int entry, const QString& title)
{
    // at() throws on a bad index before a command is made; the other entry setters rely on the
    // same check.
    if (plan_.Entries.at(size_t(entry)).Title == title) return;
    stack_.push(new SetEntryValue<QString>(*this, entry, &Entry::Title, kEntryTitle, tr("Edit entry title"), title));
}

void PlanDocument::SetMinutes(int entry, int minutes)
{
    if (plan_.Entries.at(size_t(entry)).Minutes == minutes) return;
    stack_.push(new SetEntryValue<int>(*this, entry, &Entry::Minutes, kMinutes, tr("Edit minutes"), minutes));
}

void PlanDocument::SetPoints(int entry, const QString& typed)
{
    // Held to what the reader takes: a plan saved with more could not be opened again.
    const QString points = typed.left(kMaxPointsLength);
    if (plan_.Entries.at(size_t(entry)).Points == points) return;
    stack_.push(
        new SetEntryValue<QString>(*this, entry, &Entry::Points, kPoints, tr("Edit coaching points"), points));
}

void PlanDocument::SetMoment(int entry, std::int64_t moment)
{
    // The moment is stored as given, kAtEnd included; Entry::MomentIn limits it to the story's
    // length when it is read.
    if (plan_.Entries.at(size_t(entry)).Moment == moment) return;
    stack_.push(
        new SetEntryValue<std::int64_t>(*this, entry, &Entry::Moment, kMoment, tr("Move the picture's moment"), moment));
}

void PlanDocument::SetPresent(int entry, const Stretch& stretch)
{
    if (plan_.Entries.at(size_t(entry)).Present == stretch) return;
    stack_.push(new SetEntryValue<Stretch>(*this, entry, &Entry::Present, kPresent, tr("Change the stretch to present"),
                                           stretch));
}

void PlanDocument::Add(const Entry& entry, std::int64_t length)
{
    const EntryId id = nextId_++;
    // Stored before the push, because the push emits EntriesChanged and a view may ask for the
    // length at once. A negative length means unknown.
    if (length >= 0) lengths_[id] = length;
    stack_.push(new Insert(*this, tr("Add entry"), Count(), entry, id, true));
}

void PlanDocument::Move(int entry, int by)
{
    const int to = entry + by;
    if (entry < 0 || entry >= Count() || to < 0 || to >= Count() || by == 0) return;
    stack_.push(new Shift(*this, entry, to));
}

void PlanDocument::Remove(int entry)
{
    if (entry < 0 || entry >= Count()) return;
    // The command keeps its own copy of the entry and its id, which undo puts back at the same
    // index.
    stack_.push(new Insert(*this, tr("Remove entry"), entry, plan_.Entries[size_t(entry)], IdAt(entry), false));
}

// Entries and ids_ must change together, index for index. Neither insert nor erase emits anything;
// the calling command does so once both lists agree.
void PlanDocument::insert(int at, const Entry& entry, EntryId id)
{
    plan_.Entries.insert(plan_.Entries.begin() + at, entry);
    ids_.insert(ids_.begin() + at, id);
}

Entry PlanDocument::erase(int at)
{
    Entry e = plan_.Entries[size_t(at)];
    plan_.Entries.erase(plan_.Entries.begin() + at);
    ids_.erase(ids_.begin() + at);
    return e;
}

} // namespace kel::plan
