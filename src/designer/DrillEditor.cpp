/*
 * Carries out the edits of one drill layout as undoable commands, together with the selection they
 * work on. An edit collects the items it touches with their new values, may test them on a copy of
 * the layout, and pushes a command; QUndoStack calls redo() during the push, and that is what
 * changes the layout. A drag instead writes into the layout while it lasts, then puts the old
 * values back and becomes one command. Items are addressed by kind and index, so commands depend
 * on being undone and redone strictly in stack order.
 */
#include "designer/DrillEditor.h"

#include <QUndoCommand>

#include <algorithm>
#include <cmath>

namespace kel::designer {

using namespace story;

using Items = std::vector<std::pair<ItemRef, ItemValue>>;

namespace {

std::vector<ItemRef> RefsOf(const Items& items)
{
    std::vector<ItemRef> refs;
    for (const auto& [r, v] : items) refs.push_back(r);
    return refs;
}

// The points of an item that must stay on the pitch.
void Points(const ItemValue& v, std::vector<QPointF>& out)
{
    // A zone or a line counts by both its points, anything else by its corner X, Y alone and not
    // by its footprint.
    std::visit(
        [&](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillZone> || std::is_same_v<T, DrillLine>) {
                out.emplace_back(item.X1, item.Y1);
                out.emplace_back(item.X2, item.Y2);
            } else {
                out.emplace_back(item.X, item.Y);
            }
        },
        v);
}

// How far a block of items may go, so that every point of it stays on the pitch.
void HoldOnPitch(const Items& items, double& dx, double& dy)
{
    std::vector<QPointF> pts;
    for (const auto& [r, v] : items) Points(v, pts);
    if (pts.empty()) return;
    double x0 = 1, x1 = 0, y0 = 1, y1 = 0;
    for (const QPointF& p : pts) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    // With points from 0.2 to 0.9 across, dx may run from -0.2 to 0.1, so a move of 0.3 is cut to
    // 0.1 for the whole block. A block wider than the pitch would put the upper bound below the
    // lower one, which std::clamp does not allow; the max makes the two equal.
    dx = std::clamp(dx, -x0, std::max(-x0, 1 - x1));
    dy = std::clamp(dy, -y0, std::max(-y0, 1 - y1));
}

} // namespace

// One edit of the layout with the selection before and after it.
class EditCommand : public QUndoCommand {
public:
    // The selection before the edit is read here, so a command must be built before its edit
    // changes anything.
    EditCommand(DrillEditor& e, const QString& text, std::vector<ItemRef> selAfter)
        : QUndoCommand(text), editor_(e), selBefore_(e.selection_), selAfter_(std::move(selAfter))
    {
    }
    void redo() override
    {
        apply(true);
        done(selAfter_);
    }
    void undo() override
    {
        apply(false);
        done(selBefore_);
    }

protected:
    virtual void apply(bool forward) = 0;
    DrillLayout& layout() { return editor_.layout_; }
    DrillEditor& editor_;
    std::vector<ItemRef> selBefore_, selAfter_;

private:
    // Sets the selection directly rather than through Select(), so that layout and selection
    // change under one Changed signal.
    void done(const std::vector<ItemRef>& sel)
    {
        editor_.selection_ = sel;
        Q_EMIT editor_.Changed();
    }
};

namespace {

// Items put in at their places (ascending), taken out again on undo.
class InsertCommand : public EditCommand {
public:
    // The base is initialised first, so RefsOf still sees the items before they are moved into
    // items_.
    InsertCommand(DrillEditor& e, const QString& text, Items items)
        : EditCommand(e, text, RefsOf(items)), items_(std::move(items)), ball_{e.Layout().BallX, e.Layout().BallY}
    {
    }

protected:
    void apply(bool forward) override
    {
        if (forward) {
            // Ascending order matters: each index counts on the items before it being in place
            // already.
            for (const auto& [r, v] : items_) Insert(layout(), r, v);
            return;
        }
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) Erase(layout(), it->first);
        // Erase only switches the ball off and keeps its coordinates, so the earlier ones have to
        // be written back here.
        layout().BallX = ball_.X, layout().BallY = ball_.Y;
    }

private:
    Items items_;
    DrillBall ball_; // where a ball put down from the palette was before (kept while it is off)
};

class AddCommand : public InsertCommand {
    using InsertCommand::InsertCommand;
};
class DuplicateCommand : public InsertCommand {
    using InsertCommand::InsertCommand;
};

// Items taken out (ascending, with what they were), put back on undo.
class DeleteCommand : public EditCommand {
public:
    DeleteCommand(DrillEditor& e, const QString& text, Items items)
        : EditCommand(e, text, {}), items_(std::move(items))
    {
    }

protected:
    void apply(bool forward) override
    {
        if (!forward) {
            for (const auto& [r, v] : items_) Insert(layout(), r, v);
            return;
        }
        // From the back, so that no erase shifts an item still to go: of people 1 and 3, 3 goes
        // first. Were 1 erased first, the old 3 would already stand at 2.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) Erase(layout(), it->first);
    }

private:
    Items items_;
};

// Items replaced (their places or their settings), the old ones back on undo.
class PutCommand : public EditCommand {
public:
    PutCommand(DrillEditor& e, const QString& text, Items before, Items after, std::vector<ItemRef> selAfter, int id)
        : EditCommand(e, text, std::move(selAfter)), before_(std::move(before)), after_(std::move(after)), id_(id)
    {
    }
    // QUndoStack merges only commands with the same id, and -1 rules merging out. Of the commands
    // built on this class just the nudges carry another id.
    int id() const override { return id_; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* o = static_cast<const PutCommand*>(other);
        if (RefsOf(o->after_) != RefsOf(after_)) return false;
        // The first command's before_ stays: a nudge from 0.5 to 0.525 and one on to 0.55 become a
        // single step from 0.5 to 0.55. The newer command has already run by then, so only the
        // record changes here.
        after_ = o->after_;
        return true;
    }

protected:
    void apply(bool forward) override
    {
        for (const auto& [r, v] : forward ? after_ : before_) Put(layout(), r, v);
    }

private:
    Items before_, after_;
    int id_;
};

class MoveCommand : public PutCommand {
    using PutCommand::PutCommand;
};
class NudgeCommand : public PutCommand {
    using PutCommand::PutCommand;
};
class MirrorCommand : public PutCommand {
    using PutCommand::PutCommand;
};
class ItemEditCommand : public PutCommand {
    using PutCommand::PutCommand;
};
class ReshapeCommand : public PutCommand {
    using PutCommand::PutCommand;
};

// These ids must differ: mergeWith casts the other command on the strength of its id alone.
constexpr int kNudgeId = 1;
constexpr int kTitleId = 2;

class TitleCommand : public EditCommand {
public:
    TitleCommand(DrillEditor& e, QString before, QString after)
        : EditCommand(e, DrillEditor::tr("Title"), e.Selection()), before_(std::move(before)), after_(std::move(after))
    {
    }
    int id() const override { return kTitleId; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // before_ is left alone, so undo goes back to the title that stood before the whole run of
        // typing.
        after_ = static_cast<const TitleCommand*>(other)->after_;
        return true;
    }

protected:
    void apply(bool forward) override { layout().Title = forward ? after_ : before_; }

private:
    QString before_, after_;
};

} // namespace

DrillEditor::DrillEditor(QObject* parent) : QObject(parent) {}

void DrillEditor::SetLayout(const DrillLayout& layout)
{
    // The preview is dropped, not cancelled: its saved items belong to the old layout and must not
    // be written into the new one. The commands go for the same reason, as their indexes point
    // into the old lists.
    previewFrom_.clear();
    stack_.clear();
    layout_ = layout;
    selection_.clear();
    Q_EMIT Changed();
}

// The binary search needs selection_ sorted, which is why Toggle goes through Select instead of
// changing the selection itself.
bool DrillEditor::Selected(ItemRef r) const { return std::binary_search(selection_.begin(), selection_.end(), r); }

void DrillEditor::Select(std::vector<ItemRef> refs)
{
    // Refs to items that are gone, and duplicates below, are dropped before the comparison, so a
    // request that comes to the same selection emits nothing.
    std::erase_if(refs, [&](ItemRef r) { return !Exists(layout_, r); });
    std::sort(refs.begin(), refs.end());
    refs.erase(std::unique(refs.begin(), refs.end()), refs.end());
    if (refs == selection_) return;
    selection_ = std::move(refs);
    Q_EMIT Changed();
}

void DrillEditor::Toggle(ItemRef r)
{
    std::vector<ItemRef> sel = selection_;
    if (Selected(r))
        std::erase(sel, r);
    else
        sel.push_back(r);
    Select(std::move(sel));
}

QString DrillEditor::refuse(const QString& what, const DrillLayout& candidate)
{
    // An empty text means that the candidate keeps the limits; callers take it as leave to push
    // their command.
    const QString e = DrillLayoutError(candidate);
    if (e.isEmpty()) return e;
    const QString why = tr("%1: %2.").arg(what, e);
    Q_EMIT Refused(why);
    return why;
}

QString DrillEditor::Add(PaletteItem item, QPointF at)
{
    ItemValue v = NewItem(item, layout_, at);
    const ItemKind kind = KindOf(v);
    if (kind != ItemKind::Zone && kind != ItemKind::Line) {
        // A figure or a piece is put down with its middle where the coach points.
        const QSizeF size = FootprintOf(v).size();
        v = Moved(v, -size.width() / 2, -size.height() / 2);
    }
    // The shift to the middle is done by now, so for a figure it is the corner that lands on the
    // grid, not its middle. The blank ItemRef below is a filler, since HoldOnPitch looks only at
    // the value.
    const QPointF a = Anchor(v), s = Snapped(a);
    double dx = s.x() - a.x(), dy = s.y() - a.y();
    HoldOnPitch({{ItemRef{}, v}}, dx, dy);
    v = Moved(v, dx, dy);
    if (kind == ItemKind::Ball && layout_.HasBall) {
        // A drill has one ball: putting it down again moves it there.
        const ItemRef ball{ItemKind::Ball, 0};
        stack_.push(new MoveCommand(*this, tr("Move the ball"), {{ball, Get(layout_, ball)}}, {{ball, v}}, {ball}, -1));
        return {};
    }
    // An index equal to the count appends the item, so it becomes the last of its kind.
    const ItemRef r{kind, kind == ItemKind::Ball ? 0 : CountOf(layout_, kind)};
    DrillLayout candidate = layout_;
    Insert(candidate, r, v);
    if (QString why = refuse(tr("Not added"), candidate); !why.isEmpty()) return why;
    stack_.push(new AddCommand(*this, tr("Add %1").arg(PaletteName(item)), {{r, v}}));
    return {};
}

Items DrillEditor::movedSelection(double dx, double dy) const
{
    Items from;
    for (ItemRef r : selection_) from.emplace_back(r, Get(layout_, r));
    if (from.empty()) return from;
    if (snap_) {
        // Only the first item's anchor is snapped, and the rest follow by the same distance, which
        // keeps their spacing. An anchor at 0.31 moved by 0.1 aims at 0.41, snaps to 0.4, and so
        // every item moves by 0.09.
        const QPointF a = Anchor(from.front().second);
        const QPointF s = Snapped(a + QPointF(dx, dy));
        dx = s.x() - a.x(), dy = s.y() - a.y();
    }
    // Holding comes after snapping, so at the edge the pitch wins over the grid.
    HoldOnPitch(from, dx, dy);
    for (auto& [r, v] : from) v = Moved(v, dx, dy);
    return from;
}

void DrillEditor::pushPut(PutKind kind, Items after)
{
    // The old values are read from the layout itself, so it must not hold the new ones yet.
    Items before;
    for (const auto& [r, v] : after) before.emplace_back(r, Get(layout_, r));
    // A drag let go where it began, or a nudge against the edge, leaves no undo step.
    if (before == after) return;
    std::vector<ItemRef> sel = selection_;
    switch (kind) {
    case PutKind::Move: stack_.push(new MoveCommand(*this, tr("Move"), std::move(before), std::move(after), sel, -1)); break;
    case PutKind::Nudge:
        stack_.push(new NudgeCommand(*this, tr("Nudge"), std::move(before), std::move(after), sel, kNudgeId));
        break;
    case PutKind::Mirror: stack_.push(new MirrorCommand(*this, tr("Mirror"), std::move(before), std::move(after), sel, -1)); break;
    case PutKind::Edit: stack_.push(new ItemEditCommand(*this, tr("Edit"), std::move(before), std::move(after), sel, -1)); break;
    case PutKind::Reshape:
        stack_.push(new ReshapeCommand(*this, tr("Reshape"), std::move(before), std::move(after), sel, -1));
        break;
    }
}

QString DrillEditor::MoveSelection(double dx, double dy)
{
    if (selection_.empty()) return {};
    pushPut(PutKind::Move, movedSelection(dx, dy));
    return {};
}

QString DrillEditor::Nudge(int stepsX, int stepsY)
{
    if (selection_.empty()) return {};
    const double step = snap_ ? GridStep : 0.001;
    const bool was = snap_;
    snap_ = false; // a nudge goes one step from where the item is, on the grid or not
    Items after = movedSelection(stepsX * step, stepsY * step);
    // Restored before the push, because the push emits Changed and a listener may ask for Snap().
    snap_ = was;
    pushPut(PutKind::Nudge, std::move(after));
    return {};
}

QString DrillEditor::DeleteSelection()
{
    if (selection_.empty()) return {};
    Items items;
    // The selection is sorted, which gives DeleteCommand the ascending order it needs.
    for (ItemRef r : selection_) items.emplace_back(r, Get(layout_, r));
    stack_.push(new DeleteCommand(*this, tr("Delete"), std::move(items)));
    return {};
}

QString DrillEditor::DuplicateSelection()
{
    if (selection_.empty()) return {};
    // The copies are held on the pitch like any move, so at an edge they may lie less than a grid
    // step away, or right on the originals.
    Items copies = movedSelection(GridStep, GridStep);
    DrillLayout candidate = layout_;
    for (auto& [r, v] : copies) {
        if (r.Kind == ItemKind::Ball) {
            // A drill has one ball; the others copy without it.
            r.Index = -1;
            continue;
        }
        // A copy wears a number of its own, the lowest still free on its side.
        if (auto* p = std::get_if<DrillPerson>(&v); p && p->Number > 0) p->Number = FreeNumber(candidate, p->Role);
        // Each copy goes into the candidate before the next is handled, so both the index and the
        // free number take the earlier copies into account. With five people, two copies get
        // indexes 5 and 6.
        r.Index = CountOf(candidate, r.Kind);
        Insert(candidate, r, v);
    }
    // Takes out the ball marked with -1 above; if it was the whole selection, nothing is left to
    // do.
    std::erase_if(copies, [](const auto& c) { return c.first.Index < 0; });
    if (copies.empty()) return {};
    if (QString why = refuse(tr("Not duplicated"), candidate); !why.isEmpty()) return why;
    stack_.push(new DuplicateCommand(*this, tr("Duplicate"), std::move(copies)));
    return {};
}

QString DrillEditor::Mirror()
{
    std::vector<ItemRef> refs = selection_.empty() ? AllItems(layout_) : selection_;
    Items after;
    // Each item is mirrored about the middle of the pitch, not of the selection, so a selected
    // group changes sides.
    for (ItemRef r : refs) after.emplace_back(r, Mirrored(layout_, Get(layout_, r), pitchSize_));
    pushPut(PutKind::Mirror, std::move(after));
    return {};
}

QString DrillEditor::Edit(ItemRef r, const ItemValue& v)
{
    // A value of another kind must stop here: Put picks the list by the value's type and would
    // write into the wrong one.
    if (!Exists(layout_, r) || KindOf(v) != r.Kind) return {};
    DrillLayout candidate = layout_;
    Put(candidate, r, v);
    if (QString why = refuse(tr("Not changed"), candidate); !why.isEmpty()) return why;
    pushPut(PutKind::Edit, {{r, v}});
    return {};
}

QString DrillEditor::SetTitle(const QString& title)
{
    if (title == layout_.Title) return {};
    DrillLayout candidate = layout_;
    candidate.Title = title;
    if (QString why = refuse(tr("Not changed"), candidate); !why.isEmpty()) return why;
    stack_.push(new TitleCommand(*this, layout_.Title, title));
    return {};
}

void DrillEditor::SetSnap(bool on)
{
    if (snap_ == on) return;
    snap_ = on;
    // No item moves when snapping changes; the signal lets listeners show the new setting.
    Q_EMIT Changed();
}

QPointF DrillEditor::Snapped(QPointF at) const
{
    if (!snap_) return at;
    // With a step of 0.025, 0.31 is 12.4 steps, rounds to 12 and gives 0.3.
    const auto grid = [](double v) { return std::clamp(std::round(v / GridStep) * GridStep, 0.0, 1.0); };
    return QPointF(grid(at.x()), grid(at.y()));
}

namespace {

// Whether a point falls on a zone: inside it, or (a zone lies under everything, so a
// band can start inside it) only near its outline.
bool OnZone(const DrillZone& z, const QRectF& f, QPointF at, double reach, bool inside)
{
    // For a zone from 0.2 to 0.6 across, well away from its top and bottom, and a reach of 0.02,
    // 0.59 and 0.61 are near the outline; 0.5 counts only when `inside` is set.
    if (z.Shape == ZoneShape::Rect) {
        if (!f.adjusted(-reach, -reach, reach, reach).contains(at)) return false;
        return inside || !f.adjusted(reach, reach, -reach, -reach).contains(at);
    }
    // The ellipse's equation with both radii grown, or shrunk by a negative value. If nothing is
    // left after shrinking, no point is within, so all of a very narrow ellipse counts as outline.
    const auto within = [&](double grow) {
        const double rx = f.width() / 2 + grow, ry = f.height() / 2 + grow;
        if (rx <= 0 || ry <= 0) return false;
        const double ex = (at.x() - f.center().x()) / rx, ey = (at.y() - f.center().y()) / ry;
        return ex * ex + ey * ey <= 1;
    };
    return within(reach) && (inside || !within(-reach));
}

} // namespace

std::optional<ItemRef> DrillEditor::ItemAt(QPointF at, double reach, bool insideZones) const
{
    const std::vector<ItemRef> all = AllItems(layout_);
    // Walked backwards, because AllItems lists the zones first and the ball last: a figure
    // standing in a zone is found before the zone.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const ItemValue v = Get(layout_, *it);
        const QRectF f = FootprintOf(v);
        if (const auto* l = std::get_if<DrillLine>(&v)) {
            if (DistanceToLine(*l, at) <= reach) return *it;
        } else if (const auto* z = std::get_if<DrillZone>(&v)) {
            if (OnZone(*z, f, at, reach, insideZones)) return *it;
        } else if (f.adjusted(-reach / 2, -reach / 2, reach / 2, reach / 2).contains(at)) {
            return *it;
        }
    }
    return std::nullopt;
}

std::vector<ItemRef> DrillEditor::ItemsIn(const QRectF& band) const
{
    std::vector<ItemRef> in;
    // A band dragged up or to the left has negative sides, so it is turned upright first.
    const QRectF b = band.normalized();
    for (ItemRef r : AllItems(layout_))
        if (b.contains(FootprintOf(r))) in.push_back(r);
    return in;
}

void DrillEditor::Preview(double dx, double dy)
{
    if (selection_.empty()) return;
    if (previewFrom_.empty())
        for (ItemRef r : selection_) previewFrom_.emplace_back(r, Get(layout_, r));
    previewKind_ = PutKind::Move;
    // dx and dy count from the start of the drag, not from the last call. Without going back to
    // the saved items first, steps of 0.1 and 0.2 would add up to 0.3.
    for (const auto& [r, v] : previewFrom_) Put(layout_, r, v);
    for (const auto& [r, v] : movedSelection(dx, dy)) Put(layout_, r, v);
    Q_EMIT Changed();
}

QString DrillEditor::EndPreview()
{
    if (previewFrom_.empty()) return {};
    Items after;
    for (const auto& [r, v] : previewFrom_) after.emplace_back(r, Get(layout_, r));
    const PutKind kind = previewKind_;
    // The old values must be back before pushPut reads them; otherwise before and after would be
    // equal and no command would be made.
    CancelPreview();
    pushPut(kind, std::move(after));
    return {};
}

void DrillEditor::PreviewPoint(ItemRef r, int which, QPointF at)
{
    if (!Exists(layout_, r) || (r.Kind != ItemKind::Zone && r.Kind != ItemKind::Line)) return;
    if (previewFrom_.empty()) previewFrom_.emplace_back(r, Get(layout_, r));
    // While one item is being dragged, calls for another are ignored.
    if (previewFrom_.front().first != r) return;
    previewKind_ = PutKind::Reshape;
    at = Snapped(at);
    const double x = std::clamp(at.x(), 0.0, 1.0), y = std::clamp(at.y(), 0.0, 1.0);
    // Starts from the saved item each time and replaces one point, so the other point stays as it
    // was before the drag.
    ItemValue v = previewFrom_.front().second;
    std::visit(
        [&](auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillZone> || std::is_same_v<T, DrillLine>) {
                (which == 0 ? item.X1 : item.X2) = x;
                (which == 0 ? item.Y1 : item.Y2) = y;
            }
        },
        v);
    Put(layout_, r, v);
    Q_EMIT Changed();
}

void DrillEditor::CancelPreview()
{
    for (const auto& [r, v] : previewFrom_) Put(layout_, r, v);
    const bool was = !previewFrom_.empty();
    // Cleared before the signal, so a listener that calls back in finds no preview running.
    previewFrom_.clear();
    if (was) Q_EMIT Changed();
}

} // namespace kel::designer
