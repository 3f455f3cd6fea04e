#pragma once
// The designer's edits of one drill's layout. Every edit is one command on an undo
// stack, and each keeps the layout's limits: an edit that would make a drill the
// reader refuses changes nothing and says why (Refused). The selection is the
// editor's too, so that undo brings back what an edit worked on.
// Positions are shares of the pitch (0 ... 1), as in the layout.
#include "designer/DrillItems.h"
#include "designer/Palette.h"

#include <QObject>
#include <QUndoStack>

#include <optional>

namespace kel::designer {

class DrillEditor : public QObject {
    Q_OBJECT
public:
    explicit DrillEditor(QObject* parent = nullptr);

    const story::DrillLayout& Layout() const { return layout_; }
    // A layout to edit from scratch (a new drill, or one read back): no undo history.
    void SetLayout(const story::DrillLayout& layout);
    QUndoStack& Stack() { return stack_; }

    // The selection, sorted, every entry an item of the layout.
    const std::vector<ItemRef>& Selection() const { return selection_; }
    bool Selected(ItemRef r) const;
    void Select(std::vector<ItemRef> refs);
    void Toggle(ItemRef r);

    // The edits: each returns what kept it from being made, or an empty text when it
    // was made (one command on the stack). An edit of nothing (no selection) is no edit.
    QString Add(PaletteItem item, QPointF at);
    // Moves the selection so that the first selected item's anchor lands at `to` (snapped
    // when snapping is on); the whole selection stays on the pitch.
    QString MoveSelection(double dx, double dy);
    // Arrow keys: one grid step when snapping, else one share in a thousand; a run of
    // nudges of the same selection is one undo step.
    QString Nudge(int stepsX, int stepsY);
    QString DeleteSelection();
    // Copies beside the originals, selected in their place.
    QString DuplicateSelection();
    // The selection, or the whole drill when nothing is selected, left to right.
    QString Mirror();
    // Replaces one item (a number, a name, a role, a colour, a text).
    QString Edit(ItemRef r, const ItemValue& v);
    // The drill's title (the window's caption, the plan's entry): a run of typing is
    // one undo step.
    QString SetTitle(const QString& title);

    // Snapping: new and moved items land on a grid of `GridStep` shares.
    void SetSnap(bool on);
    bool Snap() const { return snap_; }
    static constexpr double GridStep = 1.0 / 40;
    QPointF Snapped(QPointF at) const;

    // The topmost item at a point (pitch shares), within `reach` shares of a thin line;
    // a zone anywhere inside, or with `insideZones` false only near its outline. And the
    // items a band encloses whole.
    std::optional<ItemRef> ItemAt(QPointF at, double reach, bool insideZones = true) const;
    std::vector<ItemRef> ItemsIn(const QRectF& band) const;
    // The pitch's size on the board at the start zoom (the sizes of pieces and labels).
    void SetPitchSize(QSizeF size) { pitchSize_ = size; }
    QRectF FootprintOf(const ItemValue& v) const { return Footprint(layout_, v, pitchSize_); }
    QRectF FootprintOf(ItemRef r) const { return FootprintOf(Get(layout_, r)); }

    // The move a drag makes so far, shown before it is one command on release.
    void Preview(double dx, double dy);
    // A drag of one corner of a zone or one end of a line (`which`: the first or the
    // second point) to `at`, shown until EndPreview makes it one command.
    void PreviewPoint(ItemRef r, int which, QPointF at);
    QString EndPreview();
    void CancelPreview();

Q_SIGNALS:
    // The layout or the selection changed.
    void Changed();
    void Refused(const QString& why);

private:
    friend class EditCommand;
    // Applies a candidate layout's limits; the reason it breaks one, shown, or empty.
    QString refuse(const QString& what, const story::DrillLayout& candidate);
    // The selection moved by (dx, dy), held on the pitch as one block.
    std::vector<std::pair<ItemRef, ItemValue>> movedSelection(double dx, double dy) const;
    enum class PutKind { Move, Nudge, Mirror, Edit, Reshape };
    void pushPut(PutKind kind, std::vector<std::pair<ItemRef, ItemValue>> after);

    story::DrillLayout layout_;
    QUndoStack stack_;
    std::vector<ItemRef> selection_;
    bool snap_ = false;
    QSizeF pitchSize_ = kStartPitch;
    // The selection's items before a drag's preview.
    std::vector<std::pair<ItemRef, ItemValue>> previewFrom_;
    PutKind previewKind_ = PutKind::Move;
};

} // namespace kel::designer
