/*
 * Copies the changing state of a board into a plain value and puts it back later, on that board or
 * on another one of the same make. Of() walks the surface's controls, then the players, ball and
 * nets, then the board's own fields; ApplyTo() walks the same lists in the same order, because
 * entries are matched by position and carry no name. Pointers are kept as indexes and timer
 * deadlines as offsets from the board's opening, so neither is tied to the board it came from. A
 * digest of the make is compared before anything is written.
 */
#include "board/BoardSnapshot.h"

#include "board/Unit_Kelvaro.h"
#include "story/DrillText.h"
#include "ui/Digest.h"

#include <algorithm>
#include <typeinfo>

namespace kel {

namespace {

BoardSnapshot::Box BoxOf(const ui::Control& c)
{
    return {c.Left, c.Top, c.Width, c.Height, c.Visible};
}

void Put(ui::Control& c, const BoardSnapshot::Box& b)
{
    c.Left = b.Left;
    c.Top = b.Top;
    c.Width = b.Width;
    c.Height = b.Height;
    c.Visible = b.Visible;
}

// The deadline is kept relative to the board's opening: due at 5000 on a board opened at 2000 is
// stored as 3000, and on a board opened at 9000 it is restored as 12000.
BoardSnapshot::TimerState TimerOf(const ui::Timer& t, std::int64_t openedAt)
{
    return {t.Interval(), t.Enabled(), t.Due() - openedAt};
}

void Put(ui::Timer& t, const BoardSnapshot::TimerState& s, std::int64_t openedAt)
{
    t.Restore(s.Interval, s.Enabled, s.Due + openedAt);
}

// Turns a pointer into a position that means the same on another board; -1 stands for null and for
// a pointer that is not in the list.
template <typename T>
int IndexOf(const std::vector<T*>& all, const void* p)
{
    if (!p) return -1;
    const auto it = std::find(all.begin(), all.end(), p);
    return it == all.end() ? -1 : int(it - all.begin());
}

// Each control gets one entry in Controls, so entry i belongs to control i. Labels and list boxes
// add a second entry to lists of their own, which hold no index back to the control: their order
// is the only link.
void CaptureSurface(const ui::Surface& surface, BoardSnapshot& s)
{
    const auto& controls = surface.Controls();
    s.Controls.reserve(controls.size());
    for (const ui::Control* c : controls) {
        const auto* image = dynamic_cast<const ui::Image*>(c);
        s.Controls.push_back({BoxOf(*c), c->Cursor, image ? image->Picture : nullptr});
        if (const auto* l = dynamic_cast<const ui::Label*>(c)) s.Labels.push_back({l->Caption(), l->Font()});
        if (const auto* l = dynamic_cast<const ui::ListBox*>(c))
            s.Lists.push_back({l->Items, l->ItemIndex, l->TopIndex, l->ThumbHold()});
    }
    s.Captured = IndexOf(controls, surface.Captured());
}

void RestoreSurface(ui::Surface& surface, const BoardSnapshot& s)
{
    const auto& controls = surface.Controls();
    // These count the labels and list boxes met so far. With controls image, label, list, label,
    // the last one takes Controls[3] but Labels[1].
    std::size_t label = 0, list = 0;
    for (std::size_t i = 0; i < controls.size() && i < s.Controls.size(); ++i) {
        ui::Control* c = controls[i];
        const BoardSnapshot::ControlState& k = s.Controls[i];
        if (auto* image = dynamic_cast<ui::Image*>(c)) image->Picture = k.Picture;
        if (auto* l = dynamic_cast<ui::Label*>(c); l && label < s.Labels.size()) {
            const BoardSnapshot::LabelState& from = s.Labels[label++];
            if (l->Font() != from.Font) l->SetFont(from.Font);
            if (l->Caption() != from.Caption) l->SetCaption(from.Caption);
        }
        if (auto* l = dynamic_cast<ui::ListBox*>(c); l && list < s.Lists.size()) {
            const BoardSnapshot::ListState& from = s.Lists[list++];
            l->Items = from.Items;
            l->ItemIndex = from.ItemIndex;
            l->TopIndex = from.TopIndex;
            l->SetThumbHold(from.ThumbHold);
        }
        // After the caption: a label sizes itself to its text.
        Put(*c, k.Place);
        c->Cursor = k.Cursor;
    }
    // An index of -1, or one beyond the controls, releases the capture.
    surface.SetCaptured(s.Captured >= 0 && std::size_t(s.Captured) < controls.size() ? controls[std::size_t(s.Captured)]
                                                                                        : nullptr);
}

void CaptureActors(const TFrm_Kelvaro& b, BoardSnapshot& s)
{
    const std::int64_t at = b.OpenedAt;
    const std::vector<TPlayer*> all = b.AllPlayerLike();
    s.Players.reserve(all.size());
    for (const TPlayer* p : all) {
        BoardSnapshot::PlayerState& o = s.Players.emplace_back();
// The field list is expanded into one assignment per field. RestoreActors expands the same list
// the other way, so a field added to it is both saved and restored.
#define KEL_COPY_OUT(name) o.name = p->name;
        KEL_PLAYER_FIELDS(KEL_COPY_OUT)
#undef KEL_COPY_OUT
        if (const auto* corn = dynamic_cast<const TCorn*>(p)) {
            o.CornRatioX = corn->CornRatioX;
            o.CornRatioY = corn->CornRatioY;
        }
        // A player without a shape or timer still has its entry, with those parts left at their
        // defaults, so that the later players keep their positions.
        if (p->Shape_Player) o.Target = BoxOf(*p->Shape_Player);
        if (p->Timer_Player_Run) o.Run = TimerOf(*p->Timer_Player_Run, at);
    }
    if (const TBall* ball = b.Ball) {
        BoardSnapshot::BallState& o = s.Ball.emplace();
#define KEL_COPY_OUT(name) o.name = ball->name;
        KEL_BALL_FIELDS(KEL_COPY_OUT)
#undef KEL_COPY_OUT
        if (ball->Timer_Ball) o.Timer = TimerOf(*ball->Timer_Ball, at);
    }
    // The three kinds of net share one list, in the order of the loops below; RestoreActors must
    // read them in that same order. Net_P has no segment ratios and stores zeros.
    auto net = [&s](const TNet_P* n, double sx, double sy) {
        s.Nets.push_back({n->NetRatioX, n->NetRatioY, sx, sy});
    };
    for (const TNet_P* n : TFrm_Kelvaro::Filled(b.Net_P)) net(n, 0, 0);
    for (const TNet_L* n : TFrm_Kelvaro::Filled(b.Net_L)) net(n, n->SegRatioX, n->SegRatioY);
    for (const TNet_Bar* n : TFrm_Kelvaro::Filled(b.Net_Bar)) net(n, n->SegRatioX, n->SegRatioY);
}

void RestoreActors(TFrm_Kelvaro& b, const BoardSnapshot& s)
{
    const std::int64_t at = b.OpenedAt;
    const std::vector<TPlayer*> all = b.AllPlayerLike();
    for (std::size_t i = 0; i < all.size() && i < s.Players.size(); ++i) {
        TPlayer* p = all[i];
        const BoardSnapshot::PlayerState& o = s.Players[i];
#define KEL_COPY_IN(name) p->name = o.name;
        KEL_PLAYER_FIELDS(KEL_COPY_IN)
#undef KEL_COPY_IN
        if (auto* corn = dynamic_cast<TCorn*>(p)) {
            corn->CornRatioX = o.CornRatioX;
            corn->CornRatioY = o.CornRatioY;
        }
        if (p->Shape_Player) Put(*p->Shape_Player, o.Target);
        if (p->Timer_Player_Run) Put(*p->Timer_Player_Run, o.Run, at);
    }
    if (TBall* ball = b.Ball; ball && s.Ball) {
        const BoardSnapshot::BallState& o = *s.Ball;
#define KEL_COPY_IN(name) ball->name = o.name;
        KEL_BALL_FIELDS(KEL_COPY_IN)
#undef KEL_COPY_IN
        if (ball->Timer_Ball) Put(*ball->Timer_Ball, o.Timer, at);
    }
    std::size_t k = 0;
    // Takes the next stored net and sets the ratios common to all three kinds. k runs on across
    // the three loops; once the list is used up the result is null and the remaining nets stay as
    // they are.
    auto net = [&](TNet_P* n) -> const BoardSnapshot::NetState* {
        if (k >= s.Nets.size()) return nullptr;
        const BoardSnapshot::NetState& o = s.Nets[k++];
        n->NetRatioX = o.NetRatioX;
        n->NetRatioY = o.NetRatioY;
        return &o;
    };
    for (TNet_P* n : TFrm_Kelvaro::Filled(b.Net_P)) net(n);
    for (TNet_L* n : TFrm_Kelvaro::Filled(b.Net_L))
        if (const auto* o = net(n)) n->SegRatioX = o->SegRatioX, n->SegRatioY = o->SegRatioY;
    for (TNet_Bar* n : TFrm_Kelvaro::Filled(b.Net_Bar))
        if (const auto* o = net(n)) n->SegRatioX = o->SegRatioX, n->SegRatioY = o->SegRatioY;
}

} // namespace

// Digests what must agree before entries can be matched by position. The type hashes may differ
// from one run of the program to the next, so a make can be compared only within the run that
// computed it.
std::uint64_t BoardSnapshot::MakeOf(const TFrm_Kelvaro& b)
{
    ui::Digest d;
    d << std::uint64_t(b.GameMode()) << std::uint64_t(b.Main.CoatGreen);
    if (b.IsDrill()) d << qHash(story::DrillLines(b.drill_));
    // The actors are controls too: their kinds and order are in the surface's.
    for (const ui::Control* c : b.Surface.Controls()) d << typeid(*c).hash_code();
    d << b.AllPlayerLike().size() << std::uint64_t(b.Ball != nullptr);
    return d.h;
}

bool BoardSnapshot::Fits(const TFrm_Kelvaro& b) const
{
    return b.IsOpen() && MakeOf(b) == Make;
}

BoardSnapshot BoardSnapshot::Of(const TFrm_Kelvaro& b)
{
    BoardSnapshot s;
    s.Make = MakeOf(b);
    CaptureSurface(b.Surface, s);
    CaptureActors(b, s);
#define KEL_COPY_OUT(name) s.name = b.name;
    KEL_BOARD_FIELDS(KEL_COPY_OUT)
#undef KEL_COPY_OUT
    const std::vector<TPlayer*> all = b.AllPlayerLike();
    s.CurPlayer = IndexOf(all, b.CurPlayer);
    s.CurEnemy = IndexOf(all, b.CurEnemy);
    s.CurKeeper = IndexOf(all, b.CurKeeper);
    s.PenColour = b.penColour_;
    s.PenStrokeKind = b.penKind_;
    s.FreehandOpen = b.freehandOpen_;
    s.Arrow = b.arrow_;
    s.SentCount = b.sent_.Count;
    s.SentKick = b.sent_.Kick;
    s.SentRatioX = b.sent_.RatioX;
    s.SentRatioY = b.sent_.RatioY;
    s.PlyLblFlg = b.Main.PlyLblFlg;
    s.EneLblFlg = b.Main.EneLblFlg;
    s.Seed = b.Main.Rand.Seed;
    return s;
}

// The check comes before the first write, so a board that does not fit is left untouched.
bool BoardSnapshot::ApplyTo(TFrm_Kelvaro& b) const
{
    if (!Fits(b)) return false;
    RestoreSurface(b.Surface, *this);
    RestoreActors(b, *this);
#define KEL_COPY_IN(name) b.name = name;
    KEL_BOARD_FIELDS(KEL_COPY_IN)
#undef KEL_COPY_IN
    const std::vector<TPlayer*> all = b.AllPlayerLike();
    // An index of -1 or out of range becomes null, the reverse of IndexOf.
    auto at = [&all](int i) { return i >= 0 && std::size_t(i) < all.size() ? all[std::size_t(i)] : nullptr; };
    b.CurPlayer = at(CurPlayer);
    // This cast and the next are unchecked: they rely on the index naming the same kind of actor
    // here as on the captured board.
    b.CurEnemy = static_cast<TEnemy*>(at(CurEnemy));
    b.CurKeeper = static_cast<TKeeper*>(at(CurKeeper));
    b.penColour_ = PenColour;
    b.penKind_ = PenStrokeKind;
    b.freehandOpen_ = FreehandOpen;
    b.arrow_ = Arrow;
    b.sent_ = {SentCount, SentKick, SentRatioX, SentRatioY};
    b.Main.PlyLblFlg = PlyLblFlg;
    b.Main.EneLblFlg = EneLblFlg;
    b.Main.Rand.Seed = Seed;
    return true;
}

// An estimate of the memory held, by capacity rather than size, since reserved room counts too.
// Text counts two bytes a character: a caption of 10 adds 20.
std::size_t BoardSnapshot::Bytes() const
{
    std::size_t n = sizeof(BoardSnapshot) + Controls.capacity() * sizeof(ControlState) +
                    Labels.capacity() * sizeof(LabelState) + Lists.capacity() * sizeof(ListState) +
                    Players.capacity() * sizeof(PlayerState) + Nets.capacity() * sizeof(NetState);
    // Captions and lists share their text with the board until either changes; counted
    // as if each state held its own.
    for (const LabelState& l : Labels) n += std::size_t(l.Caption.size()) * 2;
    for (const ListState& l : Lists)
        for (const QString& item : l.Items) n += sizeof(QString) + std::size_t(item.size()) * 2;
    if (Arrow) n += sizeof(PenStroke) + Arrow->Points.capacity() * sizeof(QPoint);
    return n;
}

} // namespace kel
