#pragma once
// The things a drill holds, addressed one by one: which list and where in it. Every
// edit of the designer reads, replaces, inserts or takes out items through these few
// functions, so an edit and its undo touch the layout in exactly the same way.
#include "story/DrillLayout.h"

#include <QRectF>

#include <compare>
#include <variant>
#include <vector>

namespace kel::designer {

enum class ItemKind : std::uint8_t { Zone, Line, Text, Piece, Person, Ball };

// Lists in drawing order: marks lie under the equipment, the people over it, the ball on top.
struct ItemRef {
    ItemKind Kind = ItemKind::Person;
    int Index = 0; // in its list (the ball: 0)
    auto operator<=>(const ItemRef&) const = default;
};

struct DrillBall {
    double X = 0.5, Y = 0.5;
    bool operator==(const DrillBall&) const = default;
};

using ItemValue = std::variant<story::DrillZone, story::DrillLine, story::DrillText, story::DrillPiece,
                               story::DrillPerson, DrillBall>;

ItemKind KindOf(const ItemValue& v);
int CountOf(const story::DrillLayout& d, ItemKind k);
bool Exists(const story::DrillLayout& d, ItemRef r);
ItemValue Get(const story::DrillLayout& d, ItemRef r);
// Replaces the item at r.
void Put(story::DrillLayout& d, ItemRef r, const ItemValue& v);
// Puts v in at r.Index of its list, the items from there on one further (the ball: there is one).
void Insert(story::DrillLayout& d, ItemRef r, const ItemValue& v);
void Erase(story::DrillLayout& d, ItemRef r);
// Every item of the layout, in drawing order.
std::vector<ItemRef> AllItems(const story::DrillLayout& d);

// The pitch's size on the board at a drill's start zoom, where nothing is known of it.
inline const QSizeF kStartPitch{742, 677};
// Where an item lies on the pitch, in shares of the pitch: a figure or a piece from its
// position (its top-left corner, as every actor is placed) at its size on the board; a
// zone between its corners, a line between its ends. `pitch`: the pitch's size on the
// board at the drill's start zoom, which a label's size is measured at.
QRectF Footprint(const story::DrillLayout& d, const ItemValue& v, QSizeF pitch = kStartPitch);
// The item moved by (dx, dy) (every point of it).
ItemValue Moved(const ItemValue& v, double dx, double dy);
// The item mirrored left and right across the middle of the pitch, its footprint too.
ItemValue Mirrored(const story::DrillLayout& d, const ItemValue& v, QSizeF pitch = kStartPitch);
// The first point of the item (what snaps to the grid).
QPointF Anchor(const ItemValue& v);
// The distance from a point to a line item in pitch shares (for hitting thin lines).
double DistanceToLine(const story::DrillLine& l, QPointF at);

} // namespace kel::designer
