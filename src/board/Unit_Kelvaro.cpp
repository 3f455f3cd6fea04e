// The board window's lifecycle: building the roster, painting, closing.
#include "board/Unit_Kelvaro.h"

#include "actors/Unit_Anim.h"
#include "base/BoardKinds.h"
#include "base/Numbers.h"
#include "board/DrillMarks.h"
#include "ui/Device.h"
#include "ui/Digest.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kel {

// ---- the pitch ----

namespace {

// `source` (in `image`'s pixels) sampled at each target pixel's centre into `target`:
// no filtering, each row of the source read once however often it repeats.
void SampleNearest(const QImage& image, const QRectF& source, QImage& target)
{
    const int w = target.width();
    const int h = target.height();
    const double sx = source.width() / w;
    const double sy = source.height() / h;
    std::vector<int> column(size_t(std::max(w, 0)));
    for (int x = 0; x < w; ++x)
        column[size_t(x)] = std::clamp(int(std::floor(source.left() + (x + 0.5) * sx)), 0, image.width() - 1);
    int previous = -1;
    for (int y = 0; y < h; ++y) {
        const int row = std::clamp(int(std::floor(source.top() + (y + 0.5) * sy)), 0, image.height() - 1);
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        if (row == previous) {
            std::memcpy(out, target.constScanLine(y - 1), size_t(w) * sizeof(QRgb));
            continue;
        }
        previous = row;
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int x = 0; x < w; ++x) out[x] = in[column[size_t(x)]] | 0xff000000u;
    }
}

// The pitch is opaque: any 32-bit pixel is copied as it is, alpha forced to opaque.
bool SamplesDirectly(const QImage& image)
{
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void PitchImage::SetDraft(bool on)
{
    if (draft_ == on) return;
    draft_ = on;
    // Not a drawing, so no Drawn entry: the whole shown pitch is repainted.
    ++Version;
}

const QImage& PitchImage::VisiblePart(const QRect& pitch, const QRect& client, QRect* where) const
{
    const QRect target = pitch.intersected(client);
    if (where) *where = target;
    const bool draft = draft_ && !smoothOnly_;
    const std::array<std::int64_t, 8> key{pitch.left(), pitch.top(), pitch.width(), pitch.height(),
                                          std::int64_t(Version), (std::int64_t(client.left()) << 32) | std::uint32_t(client.top()),
                                          (std::int64_t(client.width()) << 32) | std::uint32_t(client.height()), draft};
    if (key == cacheKey_ && !cache_.isNull()) return cache_;
    cacheKey_ = key;
    if (target.isEmpty() || Bitmap.isNull() || pitch.width() <= 0 || pitch.height() <= 0) {
        cache_ = QImage();
        return cache_;
    }
    // Only the part of the stretched pitch inside the window is scaled, at the
    // device's size from the full-resolution pitch: memory and time stay those of
    // one window-sized image at any zoom.
    const double sx = double(Bitmap.width()) / pitch.width();
    const double sy = double(Bitmap.height()) / pitch.height();
    const QRectF source((target.left() - pitch.left()) * sx, (target.top() - pitch.top()) * sy, target.width() * sx,
                        target.height() * sy);
    if (cache_.size() != target.size()) cache_ = QImage(target.size(), QImage::Format_RGB32);
    if (draft && SamplesDirectly(Bitmap)) {
        SampleNearest(Bitmap, source, cache_);
        return cache_;
    }
    QPainter p(&cache_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, !draft);
    p.drawImage(QRectF(0, 0, target.width(), target.height()), Bitmap, source);
    return cache_;
}

const QImage& PitchImage::VisiblePart(QRect* where) const
{
    return VisiblePart(QRect(Left, Top, Width, Height), Client, where);
}

void PitchImage::LoadClean(const QImage& clean)
{
    Clean = clean;
    Bitmap = clean;
    Strokes.clear();
    ++Version;
}

void PitchImage::Begin(const PenStroke& s)
{
    Strokes.push_back(s);
    if (Bitmap.isNull() || s.Points.size() < 2) return;
    QPainter p(&Bitmap);
    DrawPenStroke(p, s);
    p.end();
    Drawn(PenStrokeBounds(s));
}

void PitchImage::Extend(QPoint to)
{
    if (Strokes.empty()) return;
    PenStroke& s = Strokes.back();
    const QPoint from = s.Points.empty() ? to : s.Points.back();
    s.Points.push_back(to);
    if (Bitmap.isNull()) return;
    QPainter p(&Bitmap);
    DrawPenSegment(p, s.Colour, s.Width, from, to);
    p.end();
    Drawn(PenStrokeBounds(PenStroke{s.Kind, s.Colour, s.Width, {from, to}}));
}

bool PitchImage::Undo()
{
    if (Strokes.empty()) return false;
    const QRect area = PenStrokeBounds(Strokes.back()).intersected(Bitmap.rect());
    Strokes.pop_back();
    // Only the undone stroke's pixels change.
    Drawn(area);
    if (Strokes.empty()) {
        // Back to the shared pixels: the private copy goes.
        Bitmap = Clean;
        return true;
    }
    if (area.isEmpty()) return true;
    // Only where the stroke lay: the clean pitch there, then every stroke that reaches
    // into it, in order, clipped to it. The rest of the picture is already right.
    QPainter p(&Bitmap);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(area.topLeft(), Clean, area);
    p.setClipRect(area);
    for (const PenStroke& s : Strokes)
        if (PenStrokeBounds(s).intersects(area)) DrawPenStroke(p, s);
    return true;
}

void PitchImage::Drawn(const QRect& rect)
{
    ++Version;
    // Enough for the strokes of several batches; older ones fall back to a whole repaint.
    constexpr size_t kKept = 256;
    if (drawn_.size() >= kKept) drawn_.erase(drawn_.begin(), drawn_.begin() + kKept / 2);
    drawn_.emplace_back(Version, rect);
}

QRegion PitchImage::ChangedSince(std::uint64_t before) const
{
    if (before >= Version || Bitmap.isNull() || Width <= 0 || Height <= 0) return PaintedRect();
    QRegion changed;
    std::uint64_t found = 0;
    const double sx = double(Width) / Bitmap.width();
    const double sy = double(Height) / Bitmap.height();
    for (const auto& [version, rect] : drawn_) {
        if (version <= before || version > Version) continue;
        ++found;
        // One more Bitmap pixel on every side for the smooth scaling's reach, one more
        // window pixel for rounding.
        const QRect r = rect.adjusted(-1, -1, 1, 1);
        const QRectF shown(Left + r.left() * sx, Top + r.top() * sy, r.width() * sx, r.height() * sy);
        changed += shown.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    // A change of Bitmap that did not say where (a new pitch, a cleared drawing).
    if (found != Version - before) return PaintedRect();
    return changed;
}

void PitchImage::Paint(QPainter& p) const
{
    const QRect pitch = ui::DeviceRect(p, QRectF(Left, Top, Width, Height));
    const QRect client = ui::DeviceRect(p, QRectF(Client)).intersected(ui::DeviceBounds(p));
    QRect where;
    const QImage& part = VisiblePart(pitch, client, &where);
    if (part.isNull()) return;
    ui::DevicePixels px(p);
    p.drawImage(where.topLeft(), part);
}

// ---- the board ----

namespace {
// Every kind's roster fits the registry: numbered parts up to their slots, the rest once.
template <typename Slots>
constexpr int kSlots = int(std::tuple_size_v<Slots>) - 1;

constexpr bool RostersFit()
{
    for (const BoardKind& k : kBoardKinds) {
        for (const RosterEntry& e : k.Parts()) {
            int most = 1;
            if (e.Part == RosterPart::Cones) most = kSlots<decltype(TFrm_Kelvaro::Corn)>;
            if (e.Part == RosterPart::Players) most = kSlots<decltype(TFrm_Kelvaro::Player)>;
            if (e.Part == RosterPart::Opponents) most = kSlots<decltype(TFrm_Kelvaro::Enemy)>;
            if (e.Count < 1 || e.Count > most) return false;
        }
    }
    return true;
}
static_assert(RostersFit(), "a board kind's roster must fit the board's registry");
} // namespace

TFrm_Kelvaro::TFrm_Kelvaro(MainState& main, ui::Scheduler& scheduler, BoardHost* host)
    : Main(main), Scheduler(scheduler), Host(host)
{
    Img_Brd = std::make_unique<PitchImage>(&Surface);
    Sh_Goal = std::make_unique<ui::Shape>(&Surface);
    resetPitchFrame();
    Img_Brd->Client = QRect(0, 0, ClientWidth, ClientHeight);
    Img_Brd->OnMouseDown = [this](ui::MouseButton b, int x, int y) { Guard([&] { Img_BrdMouseDown(b, x, y); }); };
    Img_Brd->OnMouseMove = [this](int x, int y) { Guard([&] { Img_BrdMouseMove(x, y); }); };
    Img_Brd->OnMouseUp = [this](ui::MouseButton b, int x, int y) { Img_BrdMouseUp(b, x, y); };

    Sh_Goal->PenColor = Qt::red;
    FormCreate();
}

TFrm_Kelvaro::~TFrm_Kelvaro()
{
    if (open_) FormClose();
    owned_.clear();
}

void TFrm_Kelvaro::loadPitch()
{
    const ui::Picture* src = Main.CoatGreen ? Anim().Img_Brd1 : Anim().Img_Brd2;
    if (IsDrill() && drill_.Pitch == story::DrillPitch::Grass)
        src = Anim().Get(QLatin1String(Main.CoatGreen ? "Img_BrdGrass" : "Img_BrdGrass2"));
    // A private copy: the pen draws into it, never into the stored pitch. The pixels
    // are shared until the first stroke, which makes the copy.
    Img_Brd->LoadClean(src ? src->Image() : QImage());
}

void TFrm_Kelvaro::pitchDrawingSetup()
{
    // Purple (128, 0, 128), width 6, solid, replacing the pixels, freehand.
    penColour_ = PenColours().front();
    penKind_ = PenKind::Freehand;
    penWidth_ = PenWidth;
    freehandOpen_ = false;
    arrow_.reset();
}

void TFrm_Kelvaro::FormShow()
{
    // Taken before anything of the opening draws from the random generator.
    Story = story::Story();
    Story.Open = story::Opening::Of(Main, GameMode());
    Story.Open.Library = library_;
    if (IsDrill()) {
        Story.Open.Drill = drill_;
        drillRules_ = DrillRules(drill_);
    }
    OpenedAt = Scheduler.Now();
    Guard([this] {
        loadPitch();
        Img_Brd->Top = 0;
        Img_Brd->Left = 0;
        NetPostOffset = NetLineOffset = NetBarOffset = CornOffset = 0;
        PenMode = 0;
        MouseIsDown = 0;
        PenX = PenY = 0;
        pitchDrawingSetup();
        createRoster();
        open_ = true;
        GoalRatioX = Dec4((long double)(std::abs(Img_Brd->Left) + Sh_Goal->Left) / Img_Brd->Width);
        GoalRatioY = Dec4((long double)(std::abs(Img_Brd->Top) + Sh_Goal->Top) / Img_Brd->Height);
        SetDefault();
        afterRoster();
    });
}

void TFrm_Kelvaro::afterRoster()
{
    CurPlayer = Player[1];
    CurKeeper = Keeper;
    if (Player[1]) {
        Player[1]->RunState = rsStand;
        Player[1]->Direction = 0;
    }
    Players.clear();
    Enemies.clear();
    if (const BoardKind* kind = FindAnyBoardKind(GameMode())) Caption = kind->CaptionText();
    if (IsDrill()) Caption = drill_.Title.isEmpty() ? Caption.trimmed() : Caption + drill_.Title;
    for (TPlayer* p : Filled(Player)) Players.push_back(p);
    for (TEnemy* e : Filled(Enemy)) Enemies.push_back(e);
    CurEnemy = Rules() == gmTactics2 ? Enemy[1] : nullptr;
}

void TFrm_Kelvaro::createRoster()
{
    if (IsDrill()) {
        createDrillRoster();
        return;
    }
    const BoardKind* kind = FindBoardKind(GameMode());
    if (!kind) return;
    // Made in the row's order: it is the stacking order and the order the timers start in.
    for (const RosterEntry& e : kind->Parts()) {
        const size_t n = size_t(e.Count);
        switch (e.Part) {
        case RosterPart::Cones: made(Corn, n); break;
        case RosterPart::Keeper: Keeper = own(std::make_unique<TKeeper>(*this)); break;
        case RosterPart::Players: made(Player, n); break;
        case RosterPart::Opponents: made(Enemy, n); break;
        case RosterPart::RivalKeeper: Keeper2 = own(std::make_unique<TKeeper2>(*this)); break;
        case RosterPart::Ball: Ball = own(std::make_unique<TBall>(*this)); break;
        case RosterPart::Nets:
            made(Net_P, Net_P.size() - 1);
            made(Net_L, Net_L.size() - 1);
            made(Net_Bar, Net_Bar.size() - 1);
            break;
        case RosterPart::Banner: BigMsg = own(std::make_unique<TBigMsg>(*this)); break;
        case RosterPart::None: break;
        }
    }
}

void TFrm_Kelvaro::FormClose()
{
    if (!open_) return;
    open_ = false;
    destroyActors();
    // A closed board is as it was made, so that opening it again (a playback going
    // back) opens the very board a fresh window would.
    Surface.ReleaseCapture();
    resetPitchFrame();
    ClickX = ClickY = 0;
    ClickRatioX = ClickRatioY = 0;
    Tag = 0;
}

void TFrm_Kelvaro::resetPitchFrame()
{
    Img_Brd->Left = 0;
    Img_Brd->Top = 0;
    Img_Brd->Width = 721;
    Img_Brd->Height = 641;
    Sh_Goal->Left = 328;
    Sh_Goal->Top = 65;
    Sh_Goal->Width = 67;
    Sh_Goal->Height = 3;
    Sh_Goal->Visible = false;
}

void TFrm_Kelvaro::destroyActors()
{
    auto destroy = [this](auto*& actor) {
        if (!actor) return;
        ui::Control* c = actor;
        actor = nullptr;
        for (auto it = owned_.begin(); it != owned_.end(); ++it) {
            if (it->get() == c) {
                owned_.erase(it);
                break;
            }
        }
    };
    CurPlayer = nullptr;
    CurEnemy = nullptr;
    CurKeeper = nullptr;
    Players.clear();
    Enemies.clear();
    destroy(Ball);
    for (TPlayer*& p : Player) destroy(p);
    for (TCorn*& c : Corn) destroy(c);
    for (TEnemy*& e : Enemy) destroy(e);
    destroy(Keeper);
    destroy(Keeper2);
    for (TNet_P*& n : Net_P) destroy(n);
    for (TNet_L*& n : Net_L) destroy(n);
    for (TNet_Bar*& n : Net_Bar) destroy(n);
    destroy(BigMsg);
    destroy(marks_);
    drillActors_.clear();
    owned_.clear();
}

std::vector<TPlayer*> TFrm_Kelvaro::AllPlayerLike() const
{
    std::vector<TPlayer*> all;
    for (TPlayer* p : Filled(Player)) all.push_back(p);
    if (Keeper) all.push_back(Keeper);
    if (Keeper2) all.push_back(Keeper2);
    for (TEnemy* e : Filled(Enemy)) all.push_back(e);
    for (TCorn* c : Filled(Corn)) all.push_back(c);
    return all;
}

void TFrm_Kelvaro::PaintClient(QPainter& p) const
{
    // One painter at a time: the controls keep what they drew for the next paint.
    const std::lock_guard<std::mutex> hold(paintLock_);
    Surface.Paint(p);
}

QRegion TFrm_Kelvaro::TakeDamage()
{
    return Surface.TakeDamage(QRect(0, 0, ClientWidth, ClientHeight));
}

QImage TFrm_Kelvaro::Render(double scale) const
{
    if (!(scale > 0)) scale = 1;
    QImage img(int(std::lround(ClientWidth * scale)), int(std::lround(ClientHeight * scale)), QImage::Format_RGB32);
    RenderInto(img, scale);
    return img;
}

void TFrm_Kelvaro::RenderInto(QImage& target, double scale) const
{
    target.fill(QColor(240, 240, 240)); // the button-face colour behind the pitch
    QPainter p(&target);
    if (scale != 1) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.scale(scale, scale);
    }
    const PitchImage::SmoothOnly smooth(*Img_Brd);
    PaintClient(p);
}

QImage TFrm_Kelvaro::GrabClient() const
{
    return Render(1.0);
}

std::uint64_t TFrm_Kelvaro::RenderSignature() const
{
    ui::Digest d;
    d << Img_Brd->Version;
    // The window shows the pen's state and the arrow in hand.
    d << std::uint32_t(PenMode) << penColour_.rgba() << std::uint32_t(penKind_);
    if (arrow_)
        for (const QPoint& q : arrow_->Points) d << ((std::uint64_t(std::uint32_t(q.x())) << 32) | std::uint32_t(q.y()));
    for (const ui::Control* c : Surface.Controls()) {
        d << std::uint64_t(std::uintptr_t(c)) << c->Visible;
        if (!c->Visible) continue;
        d << std::uint32_t(c->Left) << std::uint32_t(c->Top) << std::uint32_t(c->Width) << std::uint32_t(c->Height)
          << c->Look();
    }
    return d.h;
}

} // namespace kel
