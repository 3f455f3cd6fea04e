/*
 * Writes the state of a board as one JSON object with its fields in a fixed order. DumpJson()
 * first maps the actors' addresses to names, then writes the board's own values, the actors, the
 * drill when there is one, and the pen. The helpers append to a shared Json writer, which places
 * the commas; a helper that opens an object either closes it or leaves that to its caller. Arrays
 * are put together as bytes and handed over whole, since the writer itself knows only objects.
 * References between objects appear as names, never as addresses.
 */
#include "driver/BoardDump.h"

#include "board/Unit_Kelvaro.h"
#include "story/DrillText.h"

#include <QHash>

#include <charconv>
#include <cmath>

namespace kel {

// Returns the text with its quotes. It works on the UTF-8 bytes, and those of characters beyond
// ASCII pass through unchanged.
QByteArray JsonString(const QString& s)
{
    QByteArray out = "\"";
    for (const char c : s.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) out += QByteArray("\\u00") + QByteArray::number(int(c), 16).rightJustified(2, '0');
            else out += c;
        }
    }
    out += '"';
    return out;
}

namespace {

// A small writer that keeps the fields in the order they are written.
class Json {
public:
    // Complete JSON only once every open() has had its close().
    QByteArray out;
    void open() { out += '{'; first_ = true; }
    // The object just closed is itself a member of the one around it, so the next key there needs
    // a comma. That is why a single flag serves any depth: after an empty "a":{} the key "b" gets
    // its comma.
    void close() { out += '}'; first_ = false; }
    // The key is written without escaping, so it must hold no quotes, backslashes or control
    // characters.
    void key(const char* k)
    {
        if (!first_) out += ',';
        first_ = false;
        out += '"';
        out += k;
        out += "\":";
    }
    void num(const char* k, long long v) { key(k); out += QByteArray::number(v); }
    void dbl(const char* k, double v)
    {
        key(k);
        // JSON has no way to write an infinity or NaN, so they become null.
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char buf[64];
        // Gives the shortest digits that read back as the same double, whatever the locale: 0.1
        // stays 0.1. It adds no terminating zero, so the length comes from the returned pointer.
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, int(r.ptr - buf));
    }
    void boolean(const char* k, bool v) { key(k); out += v ? "true" : "false"; }
    void str(const char* k, const QString& v) { key(k); out += JsonString(v); }
    // Empty means there is none and gives null, where str() would write "".
    void nameOrNull(const char* k, const QString& v)
    {
        key(k);
        out += v.isEmpty() ? QByteArray("null") : JsonString(v);
    }
    void obj(const char* k) { key(k); open(); }
    // `v` goes in as it is and must already be valid JSON.
    void raw(const char* k, const QByteArray& v) { key(k); out += v; }

private:
    // True while the object being written has no member yet.
    bool first_ = true;
};

// Adds to the object that is open; it opens none of its own.
void rect(Json& j, const ui::Control& c)
{
    j.num("Left", c.Left);
    j.num("Top", c.Top);
    j.num("Width", c.Width);
    j.num("Height", c.Height);
}

QString pictureName(const ui::Picture* p)
{
    // No picture gives an empty name, which nameOrNull() turns into null.
    return p ? p->Name() : QString();
}

} // namespace

namespace {

// Opens an actor's object with what every picture on the board has.
void openImage(Json& j, const char* name, const ui::Image& c)
{
    // The object stays open for the fields that differ by actor, so each caller ends it with
    // close().
    j.obj(name);
    rect(j, c);
    j.boolean("Visible", c.Visible);
    j.nameOrNull("Picture", pictureName(c.Picture));
}

// What a moving actor (a player-like one or the ball) carries from its ratios on: its
// run timer and the Left, Top of the shape it heads for.
template <class Actor>
void motion(Json& j, const Actor& a, const ui::Timer& timer, const ui::Control& target)
{
    // Both kinds of actor have these members under the same names, so one template serves them.
    // The timer and the shape are named differently in each and are passed in.
    j.dbl("RatioX", a.RatioX);
    j.dbl("RatioY", a.RatioY);
    j.num("BaseWidth", a.BaseWidth);
    j.num("BaseHeight", a.BaseHeight);
    j.num("Interval", timer.Interval());
    j.boolean("Enabled", timer.Enabled());
    j.raw("Target", "[" + QByteArray::number(target.Left) + "," + QByteArray::number(target.Top) + "]");
    j.num("Dragging", a.Dragging);
}

void labelObject(Json& j, const ui::Label& l)
{
    j.obj("Label");
    j.str("Caption", l.Caption());
    j.num("Left", l.Left);
    j.num("Top", l.Top);
    j.num("Width", l.Width);
    j.num("Height", l.Height);
    j.boolean("Visible", l.Visible);
    j.num("FontSize", l.FontSize());
    j.str("Color", l.FontColor.name());
    j.close();
}

void listObject(Json& j, const ui::ListBox& l)
{
    j.obj("List");
    rect(j, l);
    j.boolean("Visible", l.Visible);
    j.num("ItemIndex", l.ItemIndex);
    // Joined by hand, a comma before every item but the first; an empty list gives [].
    QByteArray items = "[";
    for (int i = 0; i < l.Items.size(); ++i) items += (i ? "," : "") + JsonString(l.Items.at(i));
    j.raw("Items", items + "]");
    j.close();
}

// A player-like actor; `corn` the same actor when it is a cone.
void playerObject(Json& j, const char* name, const TPlayer* p, const TCorn* corn)
{
    // Needs an actor with its run timer and shape in place; actorObjects() leaves out the missing
    // actors. The label and the list may be absent, and their keys are then left out.
    openImage(j, name, *p);
    j.num("RunState", p->RunState);
    j.num("Direction", p->Direction);
    j.num("AnimFrame", p->AnimFrame);
    j.num("HasBall", p->HasBall);
    j.num("Selected", p->Selected);
    j.num("TeamKind", p->TeamKind);
    j.num("IsCorn", p->IsCorn);
    motion(j, *p, *p->Timer_Player_Run, *p->Shape_Player);
    j.dbl("StepX", p->StepX);
    j.dbl("StepY", p->StepY);
    if (p->Label_Prayer) labelObject(j, *p->Label_Prayer);
    if (p->List_Player) listObject(j, *p->List_Player);
    // The cone's own ratios aren't reached through the TPlayer pointer, so a cone is passed twice,
    // once under each type; the others pass null here.
    if (corn) {
        j.dbl("CornRatioX", corn->CornRatioX);
        j.dbl("CornRatioY", corn->CornRatioY);
    }
    j.close();
}

void ballObject(Json& j, const TBall* ball)
{
    openImage(j, "Ball", *ball);
    j.num("Direction", ball->Direction);
    j.num("BallFrame", ball->BallFrame);
    j.num("Moving", ball->Moving);
    j.num("LobState", ball->LobState);
    j.num("PassPhase", ball->PassPhase);
    j.num("OriginX", ball->OriginX);
    j.num("OriginY", ball->OriginY);
    j.num("MidX", ball->MidX);
    j.num("MidY", ball->MidY);
    j.dbl("StepX", ball->StepX);
    j.dbl("StepY", ball->StepY);
    j.num("SpeedLevel", ball->SpeedLevel);
    j.num("GoalBlocked", ball->GoalBlocked);
    // The shared motion fields come last, after those only the ball has.
    motion(j, *ball, *ball->Timer_Ball, *ball->Shape_Ball);
    j.close();
}

// A net segment, when the board has it.
void segmentObject(Json& j, const QString& name, const ui::Control* c)
{
    if (!c) return;
    // Held in a local, because the pointer handed to obj() is valid only as long as these bytes
    // live.
    const QByteArray n = name.toUtf8();
    j.obj(n.constData());
    rect(j, *c);
    j.boolean("Visible", c->Visible);
    j.close();
}

void actorObjects(Json& j, const TFrm_Kelvaro& b)
{
    // Slots are named by their index and slot 0 is passed over, here and in the name table of
    // DumpJson(), so Player3 means the same actor in both. An empty slot writes no key at all, not
    // a null.
    for (int i = 1; i < int(b.Player.size()); ++i)
        if (b.Player[size_t(i)]) playerObject(j, QStringLiteral("Player%1").arg(i).toUtf8().constData(), b.Player[size_t(i)], nullptr);
    if (b.Keeper) playerObject(j, "Keeper", b.Keeper, nullptr);
    if (b.Keeper2) playerObject(j, "Keeper2", b.Keeper2, nullptr);
    for (int i = 1; i <= 10; ++i)
        if (b.Enemy[size_t(i)]) playerObject(j, QStringLiteral("Enemy%1").arg(i).toUtf8().constData(), b.Enemy[size_t(i)], nullptr);
    for (int i = 1; i <= 5; ++i)
        if (b.Corn[size_t(i)]) playerObject(j, QStringLiteral("Corn%1").arg(i).toUtf8().constData(), b.Corn[size_t(i)], b.Corn[size_t(i)]);
    if (b.Ball) ballObject(j, b.Ball);
    // Has nothing beyond the common picture fields, so the object is closed straight away.
    if (b.BigMsg) {
        openImage(j, "BigMsg", *b.BigMsg);
        j.close();
    }
    for (int i = 1; i <= 18; ++i) segmentObject(j, QStringLiteral("Net_P%1").arg(i), b.Net_P[size_t(i)]);
    for (int i = 1; i <= 6; ++i) segmentObject(j, QStringLiteral("Net_L%1").arg(i), b.Net_L[size_t(i)]);
    for (int i = 1; i <= 2; ++i) segmentObject(j, QStringLiteral("Net_Bar%1").arg(i), b.Net_Bar[size_t(i)]);
}

// A drill's layout beside its actors: each object's kind, number, role and share of the
// pitch, and the actor each person became.
QByteArray shortest(double v)
{
    // The number form of Json::dbl(), for values that go into an array and have no key.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, int(r.ptr - buf));
}

// The items must be finished JSON; they are only joined. None gives [].
QByteArray drillArray(const std::vector<QByteArray>& items)
{
    QByteArray out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out + "]";
}

// `names` is the table DumpJson() built, so a person's Actor matches the key of that actor under
// "actors".
void drillObject(Json& j, const TFrm_Kelvaro& b, const QHash<const void*, QString>& names)
{
    using namespace story;
    const DrillLayout& d = b.DrillLayout();
    j.obj("drill");
    j.str("Title", d.Title);
    j.str("Pitch", QLatin1String(DrillPitchWords(d.Pitch)));
    j.num("Rules", b.Rules());
    std::vector<QByteArray> items;
    for (std::size_t i = 0; i < d.People.size(); ++i) {
        const DrillPerson& p = d.People[i];
        // Every element gets a writer of its own, with its own comma state, and its finished bytes
        // are collected for the array.
        Json o;
        o.open();
        o.str("Kind", QLatin1String(DrillRoleWord(p.Role)));
        o.num("Number", p.Number);
        // Filled for the two defender roles only; for everyone else it is null, while Kind names
        // the role in each case.
        o.nameOrNull("Role", p.Role == DrillRole::DefenderWin ? QStringLiteral("win")
                             : p.Role == DrillRole::DefenderBlock ? QStringLiteral("block") : QString());
        o.dbl("X", p.X);
        o.dbl("Y", p.Y);
        o.nameOrNull("Member", p.Member);
        // Person i became actor i. A list of actors shorter than the people, an empty entry or an
        // actor without a name all give null.
        const TPlayer* actor = i < b.DrillActors().size() ? b.DrillActors()[i] : nullptr;
        o.nameOrNull("Actor", actor ? names.value(actor) : QString());
        o.close();
        items.push_back(o.out);
    }
    j.raw("People", drillArray(items));
    j.raw("Ball", "[" + shortest(d.BallX) + "," + shortest(d.BallY) + "]");
    // One list serves all the arrays in turn, so it has to be emptied after each has been written
    // or its elements would turn up in the next.
    items.clear();
    for (const DrillPiece& e : d.Equipment) {
        Json o;
        o.open();
        // The remainder keeps the index inside the table: a kind one past the last reads as the
        // first word.
        o.str("Kind", QLatin1String(kDrillEquipmentWords[int(e.Kind) % kDrillEquipmentKinds]));
        o.dbl("X", e.X);
        o.dbl("Y", e.Y);
        o.close();
        items.push_back(o.out);
    }
    j.raw("Equipment", drillArray(items));
    items.clear();
    // Zones and lines share one array and one form: At holds two corners or two ends as
    // [x1,y1,x2,y2], and Kind tells them apart.
    auto mark = [&items](const char* kind, double x1, double y1, double x2, double y2, int colour) {
        Json o;
        o.open();
        o.str("Kind", QLatin1String(kind));
        o.raw("At", "[" + shortest(x1) + "," + shortest(y1) + "," +
                        shortest(x2) + "," + shortest(y2) + "]");
        o.str("Colour", DrillColourWord(colour));
        o.close();
        items.push_back(o.out);
    };
    // Zones before lines, the order they are drawn in.
    for (const DrillZone& z : d.Zones) mark(z.Shape == ZoneShape::Rect ? "rect" : "ellipse", z.X1, z.Y1, z.X2, z.Y2, z.Colour);
    for (const DrillLine& l : d.Lines) mark(l.Dashed ? "dashed line" : "line", l.X1, l.Y1, l.X2, l.Y2, l.Colour);
    j.raw("Marks", drillArray(items));
    items.clear();
    for (const DrillText& t : d.Texts) {
        Json o;
        o.open();
        o.str("Text", t.Text);
        o.num("Size", t.Size);
        o.str("Colour", DrillColourWord(t.Colour));
        o.dbl("X", t.X);
        o.dbl("Y", t.Y);
        o.close();
        items.push_back(o.out);
    }
    j.raw("Texts", drillArray(items));
    j.close();
}

} // namespace

// Only reads the board, and writes `t` as given. The board picture and the goal shape are used
// without a check, so the board must have both.
QByteArray DumpJson(const TFrm_Kelvaro& b, std::int64_t t)
{
    // Keyed by plain address, so players, enemies and keepers can be looked up in one table.
    QHash<const void*, QString> names;
    for (int i = 1; i < int(b.Player.size()); ++i) names.insert(b.Player[size_t(i)], QStringLiteral("Player%1").arg(i));
    for (int i = 1; i <= 10; ++i) names.insert(b.Enemy[size_t(i)], QStringLiteral("Enemy%1").arg(i));
    names.insert(b.Keeper, "Keeper");
    names.insert(b.Keeper2, "Keeper2");
    // Every empty slot was entered under null, the last one overwriting the others; without this,
    // null would carry some actor's name.
    names.remove(nullptr);
    // No actor, or one without a name, gives an empty text: null in the single fields below, ""
    // inside the Players and Enemies lists.
    auto nameOf = [&names](const void* p) { return p ? names.value(p) : QString(); };

    Json j;
    j.open();
    j.num("t", t);
    j.num("GameMode", b.Main.GameMode);
    j.str("Caption", b.Caption);
    j.num("Tag", b.Tag);
    j.obj("Img_Brd");
    rect(j, *b.Img_Brd);
    j.close();
    j.obj("Sh_Goal");
    rect(j, *b.Sh_Goal);
    j.close();
    j.dbl("GoalRatioX", b.GoalRatioX);
    j.dbl("GoalRatioY", b.GoalRatioY);
    j.num("ClickX", b.ClickX);
    j.num("ClickY", b.ClickY);
    j.dbl("ClickRatioX", b.ClickRatioX);
    j.dbl("ClickRatioY", b.ClickRatioY);
    j.num("PenMode", b.PenMode);
    j.num("MouseIsDown", b.MouseIsDown);
    j.num("PenX", b.PenX);
    j.num("PenY", b.PenY);
    j.nameOrNull("CurPlayer", nameOf(b.CurPlayer));
    j.nameOrNull("CurEnemy", nameOf(b.CurEnemy));
    j.nameOrNull("CurKeeper", nameOf(b.CurKeeper));
    QByteArray list = "[";
    // Keeps the order of the board's own list, which needn't be that of the slot numbers.
    for (size_t i = 0; i < b.Players.size(); ++i) list += (i ? "," : "") + JsonString(nameOf(b.Players[i]));
    j.raw("Players", list + "]");
    list = "[";
    for (size_t i = 0; i < b.Enemies.size(); ++i) list += (i ? "," : "") + JsonString(nameOf(b.Enemies[i]));
    j.raw("Enemies", list + "]");
    j.num("PlyLblFlg", b.Main.PlyLblFlg);
    j.num("EneLblFlg", b.Main.EneLblFlg);
    j.num("MySystemFlg", b.Main.MySystemFlg);
    j.num("EneSystemFlg", b.Main.EneSystemFlg);
    // Wrapped in an object of their own, so the actors' names can't clash with the board's fields.
    j.obj("actors");
    actorObjects(j, b);
    j.close();
    // A board without a drill has no "drill" key at all.
    if (b.IsDrill()) drillObject(j, b, names);
    // Only the number of strokes is written, not their points.
    j.num("PenStrokes", qsizetype(b.Img_Brd->Strokes.size()));
    j.str("PenColor", b.PenColour().name());
    j.str("PenKind", PenKindName(b.PenStrokeKind()));
    j.close();
    return j.out;
}

} // namespace kel
