/*
 * Gives the different kinds of drill item one set of operations: count, read, replace, insert,
 * erase, measure, move and mirror. An ItemRef says where an item is, and an ItemValue carries a
 * copy of it. The ball is the odd one, kept as a flag and two coordinates in the layout instead of
 * in a list, so it has a branch of its own wherever items are stored. Nothing here checks a
 * drill's limits or records undo; that is left to the caller.
 */
#include "designer/DrillItems.h"

#include "board/DrillMarks.h"

#include <algorithm>
#include <cmath>

namespace kel::designer {

using namespace story;

namespace {

// Board sizes are given for the reference board of 742 x 677, as the actors' are.
constexpr double kRefW = 742, kRefH = 677;

// Maps an item's type to its list. The ball has no list and no specialization, so generic code
// must branch it off before calling this.
template <class T> std::vector<T>& ListOf(DrillLayout& d);
template <> std::vector<DrillZone>& ListOf(DrillLayout& d) { return d.Zones; }
template <> std::vector<DrillLine>& ListOf(DrillLayout& d) { return d.Lines; }
template <> std::vector<DrillText>& ListOf(DrillLayout& d) { return d.Texts; }
template <> std::vector<DrillPiece>& ListOf(DrillLayout& d) { return d.Equipment; }
template <> std::vector<DrillPerson>& ListOf(DrillLayout& d) { return d.People; }

// Turns board sizes into shares: 17 units become about 0.023 of the width and 0.025 of the height.
QRectF Sized(double x, double y, double w, double h) { return QRectF(x, y, w / kRefW, h / kRefH); }

} // namespace

// The cast holds only while ItemKind lists its values in the same order as the alternatives of
// ItemValue; a new kind has to go into both at the same place.
ItemKind KindOf(const ItemValue& v) { return ItemKind(v.index()); }

int CountOf(const DrillLayout& d, ItemKind k)
{
    switch (k) {
    case ItemKind::Zone: return int(d.Zones.size());
    case ItemKind::Line: return int(d.Lines.size());
    case ItemKind::Text: return int(d.Texts.size());
    case ItemKind::Piece: return int(d.Equipment.size());
    case ItemKind::Person: return int(d.People.size());
    case ItemKind::Ball: return d.HasBall ? 1 : 0;
    }
    return 0;
}

// The ball counts as one item or none, so its only valid index is 0. A negative index never
// exists.
bool Exists(const DrillLayout& d, ItemRef r) { return r.Index >= 0 && r.Index < CountOf(d, r.Kind); }

ItemValue Get(const DrillLayout& d, ItemRef r)
{
    switch (r.Kind) {
    case ItemKind::Zone: return d.Zones.at(r.Index);
    case ItemKind::Line: return d.Lines.at(r.Index);
    case ItemKind::Text: return d.Texts.at(r.Index);
    case ItemKind::Piece: return d.Equipment.at(r.Index);
    case ItemKind::Person: return d.People.at(r.Index);
    case ItemKind::Ball: break;
    }
    // The ball's place is returned even while it is off; ask Exists first if that matters. For the
    // lists, at() throws on a bad index.
    return DrillBall{d.BallX, d.BallY};
}

void Put(DrillLayout& d, ItemRef r, const ItemValue& v)
{
    std::visit(
        [&](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillBall>) {
                // HasBall is left alone: replacing a ball does not put one on the pitch, as Insert
                // does.
                d.BallX = item.X;
                d.BallY = item.Y;
            } else {
                ListOf<T>(d).at(r.Index) = item;
            }
        },
        v);
}

void Insert(DrillLayout& d, ItemRef r, const ItemValue& v)
{
    std::visit(
        [&](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillBall>) {
                d.HasBall = true;
                d.BallX = item.X;
                d.BallY = item.Y;
            } else {
                auto& list = ListOf<T>(d);
                // An index past the end appends. Items from this place on move up by one, so refs
                // to them held elsewhere then name their neighbours.
                list.insert(list.begin() + std::clamp(r.Index, 0, int(list.size())), item);
            }
        },
        v);
}

// The ref must exist, since the lists are erased without a range check. The ball keeps its
// coordinates and only its flag goes.
void Erase(DrillLayout& d, ItemRef r)
{
    switch (r.Kind) {
    case ItemKind::Zone: d.Zones.erase(d.Zones.begin() + r.Index); break;
    case ItemKind::Line: d.Lines.erase(d.Lines.begin() + r.Index); break;
    case ItemKind::Text: d.Texts.erase(d.Texts.begin() + r.Index); break;
    case ItemKind::Piece: d.Equipment.erase(d.Equipment.begin() + r.Index); break;
    case ItemKind::Person: d.People.erase(d.People.begin() + r.Index); break;
    case ItemKind::Ball: d.HasBall = false; break;
    }
}

std::vector<ItemRef> AllItems(const DrillLayout& d)
{
    // The order carries meaning: hit testing walks it from the back, so later kinds win over
    // earlier ones.
    std::vector<ItemRef> all;
    for (ItemKind k : {ItemKind::Zone, ItemKind::Line, ItemKind::Text, ItemKind::Piece, ItemKind::Person, ItemKind::Ball})
        for (int i = 0; i < CountOf(d, k); ++i) all.push_back({k, i});
    return all;
}

QRectF Footprint(const DrillLayout& d, const ItemValue& v, QSizeF pitch)
{
    // Guards the divisions below against a pitch that has no size yet.
    if (pitch.width() <= 0 || pitch.height() <= 0) pitch = kStartPitch;
    // The tactics boards' full pitch shows smaller figures and a larger ball.
    const bool full = d.Pitch == DrillPitch::Full;
    return std::visit(
        [&](const auto& item) -> QRectF {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillZone> || std::is_same_v<T, DrillLine>) {
                return QRectF(QPointF(item.X1, item.Y1), QPointF(item.X2, item.Y2)).normalized();
            } else if constexpr (std::is_same_v<T, DrillText>) {
                // A bold label's letters are about six tenths of its size wide.
                const double chars = std::max<qsizetype>(1, item.Text.size());
                // A label of 10 letters at size 12 takes 78 by 14.4 units; on a pitch of 800 by
                // 600 that is 0.0975 by 0.024. An empty text is measured as one letter, so it can
                // still be clicked.
                return QRectF(item.X, item.Y, item.Size * 0.65 * chars / pitch.width(), item.Size * 1.2 / pitch.height());
            } else if constexpr (std::is_same_v<T, DrillPiece>) {
                // As the board draws it: sized as a figure is, from its point.
                return QRectF(QPointF(item.X, item.Y), DrillMarks::EquipmentShare(item.Kind));
            } else if constexpr (std::is_same_v<T, DrillPerson>) {
                const double s = full ? 15 : 17;
                return Sized(item.X, item.Y, s, s);
            } else {
                const double s = full ? 10 : 7;
                return Sized(item.X, item.Y, s, s);
            }
        },
        v);
}

ItemValue Moved(const ItemValue& v, double dx, double dy)
{
    ItemValue out = v;
    std::visit(
        [&](auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillZone> || std::is_same_v<T, DrillLine>) {
                // Both points move alike, so the shape is kept. Nothing is clamped here; keeping
                // items on the pitch is up to the caller.
                item.X1 += dx;
                item.X2 += dx;
                item.Y1 += dy;
                item.Y2 += dy;
            } else {
                item.X += dx;
                item.Y += dy;
            }
        },
        out);
    return out;
}

ItemValue Mirrored(const DrillLayout& d, const ItemValue& v, QSizeF pitch)
{
    ItemValue out = v;
    const double w = Footprint(d, v, pitch).width();
    std::visit(
        [&](auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillZone> || std::is_same_v<T, DrillLine>) {
                // Each point keeps its role, so a line still starts at its first point. A zone's
                // X1 may end up right of X2, which Footprint evens out.
                item.X1 = 1 - item.X1;
                item.X2 = 1 - item.X2;
            } else {
                // The corner moves so that the figure itself lands mirrored, inside the pitch.
                item.X = std::clamp(1 - item.X - w, 0.0, 1.0);
            }
        },
        out);
    return out;
}

QPointF Anchor(const ItemValue& v)
{
    // For a zone this is its first point, which can be any of its corners, not always the top
    // left.
    return std::visit(
        [](const auto& item) -> QPointF {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, DrillZone> || std::is_same_v<T, DrillLine>)
                return QPointF(item.X1, item.Y1);
            else
                return QPointF(item.X, item.Y);
        },
        v);
}

double DistanceToLine(const DrillLine& l, QPointF at)
{
    const QPointF a(l.X1, l.Y1), b(l.X2, l.Y2), ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // How far along the line the nearest point lies, held between its ends. For a line from (0, 0)
    // to (0.4, 0) and a point at (0.7, 0.4), 1.75 becomes 1 and the distance is 0.5. A line of no
    // length is measured as a point.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(at - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF off = at - (a + ab * t);
    return std::hypot(off.x(), off.y());
}

} // namespace kel::designer
