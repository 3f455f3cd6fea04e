/*
 * Turns presses, moves, releases and keys into calls on the editor. Points arrive in board units
 * and are handed on as ratios of the pitch, 0 to 1 along each side. Press() picks a mode (reshape,
 * drag or band), Move() carries it on, and Release() or Escape ends it; dragging and reshaping run
 * as an editor preview that is then ended or cancelled. Every conversion rests on pitch_, so it
 * has to be current before a press or a paint.
 */
#include "designer/DesignerTool.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kel::designer {

namespace {
// How near a press must come to a thin line or a small figure (board units).
constexpr double kReach = 4;
} // namespace

// With the pitch's left edge at 100 and a width of 400, x 300 gives 0.5 and x 80 gives -0.05:
// points off the pitch are not clamped, so callers test the range. An empty pitch gives (0, 0)
// instead of a division by zero.
QPointF DesignerTool::ToRatio(QPointF board) const
{
    if (pitch_.width() <= 0 || pitch_.height() <= 0) return {};
    return QPointF((board.x() - pitch_.left()) / pitch_.width(), (board.y() - pitch_.top()) / pitch_.height());
}

QPointF DesignerTool::ToBoard(QPointF ratio) const
{
    return QPointF(pitch_.left() + ratio.x() * pitch_.width(), pitch_.top() + ratio.y() * pitch_.height());
}

QRectF DesignerTool::ToBoard(const QRectF& ratio) const
{
    return QRectF(ToBoard(ratio.topLeft()), ToBoard(ratio.bottomRight()));
}

std::optional<ItemRef> DesignerTool::ItemAt(QPointF board) const
{
    // The reach becomes a ratio as well: 4 units on a pitch 400 wide are 0.01. The lower bound of
    // 1 keeps an empty pitch from dividing by zero.
    return editor_.ItemAt(ToRatio(board), kReach / std::max(1.0, pitch_.width()));
}

void DesignerTool::Press(QPointF board, bool shift)
{
    from_ = to_ = board;
    shift_ = shift;
    zoneUnder_.reset();
    const QPointF at = ToRatio(board);
    // chosen_ is not cleared here, so the next press puts down another.
    if (chosen_) {
        if (at.x() >= 0 && at.x() <= 1 && at.y() >= 0 && at.y() <= 1) editor_.Add(*chosen_, at);
        return;
    }
    // The ends of a selected line or zone come before the items, or one lying over an end would
    // take the press. With Shift the press is left for toggling.
    if (!shift && pressOnPoint(board)) return;
    const double reach = kReach / std::max(1.0, pitch_.width());
    auto hit = editor_.ItemAt(at, reach, false);
    if (!hit) {
        zoneUnder_ = editor_.ItemAt(at, reach, true);
        // A selected zone is dragged from anywhere inside it.
        if (zoneUnder_ && editor_.Selected(*zoneUnder_) && !shift) hit = zoneUnder_;
    }
    if (hit) {
        zoneUnder_.reset();
        if (shift) {
            editor_.Toggle(*hit);
            return;
        }
        // Pressing an item already selected keeps the whole group, so all of it is dragged.
        if (!editor_.Selected(*hit)) editor_.Select({*hit});
        mode_ = Mode::Drag;
        return;
    }
    // With Shift the band adds to what was selected; without it the selection starts empty.
    bandBase_ = shift ? editor_.Selection() : std::vector<ItemRef>{};
    editor_.Select(bandBase_);
    mode_ = Mode::Band;
}

void DesignerTool::Move(QPointF board)
{
    if (mode_ == Mode::None) return;
    to_ = board;
    if (mode_ == Mode::Reshape) {
        // front() is there because Reshape begins only with exactly one item selected.
        editor_.PreviewPoint(editor_.Selection().front(), point_, ToRatio(to_));
        return;
    }
    if (mode_ == Mode::Drag) {
        // The whole way from the press, not the step since the last move.
        const QPointF d = ToRatio(to_) - ToRatio(from_);
        editor_.Preview(d.x(), d.y());
        return;
    }
    // Built anew from the base at each move, so items the band no longer covers drop out again.
    std::vector<ItemRef> sel = bandBase_;
    for (ItemRef r : editor_.ItemsIn(QRectF(ToRatio(from_), ToRatio(to_)))) sel.push_back(r);
    editor_.Select(std::move(sel));
    // The band itself moved even where the selection did not.
    Q_EMIT editor_.Changed();
}

void DesignerTool::Release(QPointF board)
{
    Move(board);
    const Mode was = mode_;
    // Cleared before the editor is told, so whatever answers its signals finds no mode running.
    mode_ = Mode::None;
    if (was == Mode::Drag || was == Mode::Reshape) editor_.EndPreview();
    if (was != Mode::Band) return;
    const QPointF moved = to_ - from_;
    // A band this short was a click on the zone: a move of (1, 2) sums to 3 and selects it, (3, 2)
    // sums to 5 and leaves the band's selection.
    if (zoneUnder_ && std::abs(moved.x()) + std::abs(moved.y()) < kReach) {
        if (shift_)
            editor_.Toggle(*zoneUnder_);
        else
            editor_.Select({*zoneUnder_});
    }
    zoneUnder_.reset();
    Q_EMIT editor_.Changed();
}

bool DesignerTool::pressOnPoint(QPointF board)
{
    if (editor_.Selection().size() != 1) return false;
    const ItemValue v = Get(editor_.Layout(), editor_.Selection().front());
    const auto ends = std::visit(
        [](const auto& item) -> std::optional<std::pair<QPointF, QPointF>> {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, story::DrillZone> || std::is_same_v<T, story::DrillLine>)
                return std::pair(QPointF(item.X1, item.Y1), QPointF(item.X2, item.Y2));
            else
                return std::nullopt;
        },
        v);
    if (!ends) return false;
    // The second end is tried first, so where both are in reach that is the one that moves. Reach
    // is a square of 5 units each way: (5, 5) off still counts.
    for (int which : {1, 0}) {
        const QPointF d = ToBoard(which == 0 ? ends->first : ends->second) - board;
        if (std::abs(d.x()) > kReach + 1 || std::abs(d.y()) > kReach + 1) continue;
        point_ = which;
        mode_ = Mode::Reshape;
        return true;
    }
    return false;
}

// Normalized because dragging up or left gives a negative size.
QRectF DesignerTool::Band() const { return mode_ == Mode::Band ? QRectF(from_, to_).normalized() : QRectF(); }

bool DesignerTool::Key(int qtKey, Qt::KeyboardModifiers mods)
{
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier;
    const int steps = shift ? 10 : 1;
    switch (qtKey) {
    case Qt::Key_Delete: editor_.DeleteSelection(); return true;
    case Qt::Key_Z:
        if (!ctrl) return false;
        if (Busy()) return true; // not in the middle of a drag
        shift ? editor_.Stack().redo() : editor_.Stack().undo();
        return true;
    case Qt::Key_Y:
        if (!ctrl) return false;
        if (!Busy()) editor_.Stack().redo();
        return true;
    case Qt::Key_D:
        if (!ctrl) return false;
        if (!Busy()) editor_.DuplicateSelection();
        return true;
    case Qt::Key_Left: editor_.Nudge(-steps, 0); return true;
    case Qt::Key_Right: editor_.Nudge(steps, 0); return true;
    case Qt::Key_Up: editor_.Nudge(0, -steps); return true;
    case Qt::Key_Down: editor_.Nudge(0, steps); return true;
    case Qt::Key_Escape:
        // Cancelled before the mode is reset, since the mode tells whether a preview is running.
        if (mode_ == Mode::Drag || mode_ == Mode::Reshape) editor_.CancelPreview();
        mode_ = Mode::None;
        chosen_.reset();
        editor_.Select({});
        return true;
    default: return false;
    }
}

void DesignerTool::Paint(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(255, 255, 255), edge(20, 60, 160);
    for (ItemRef r : editor_.Selection()) {
        const QRectF f = ToBoard(editor_.FootprintOf(r)).adjusted(-2, -2, 2, 2);
        // Width 0 is a cosmetic pen, one pixel wide at any zoom.
        p.setPen(QPen(edge, 0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(f);
        // Handles at the corners, so a selected cone is told from one that is not at a glance.
        p.setPen(QPen(edge, 0));
        p.setBrush(ink);
        for (const QPointF& c : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()})
            p.drawRect(QRectF(c - QPointF(1.5, 1.5), QSizeF(3, 3)));
    }
    if (const QRectF band = Band(); !band.isEmpty()) {
        p.setPen(QPen(edge, 0));
        p.setBrush(QColor(60, 120, 220, 50));
        p.drawRect(band);
    }
    p.restore();
}

// The margin of 4 covers what Paint() draws: a frame 2 units out and handles reaching 1.5 further
// make 3.5.
QRectF DesignerTool::MarksArea() const
{
    QRectF area = Band();
    for (ItemRef r : editor_.Selection())
        area |= ToBoard(editor_.FootprintOf(r)).adjusted(-4, -4, 4, 4);
    return area;
}

} // namespace kel::designer
