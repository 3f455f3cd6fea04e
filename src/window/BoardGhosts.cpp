#include "window/BoardGhosts.h"

#include "board/Unit_Kelvaro.h"
#include "replay/Playback.h"
#include "ui/Device.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// Half seen and paler: the live figure over a ghost stays the one to read.
constexpr double kFill = 0.62;
constexpr int kPale = 140;
constexpr double kRimOpacity = 0.85;
// Past this many the sprites are made again (a zoom makes every size once).
constexpr std::size_t kSprites = 400;

bool sameInputs(const story::Story& a, const story::Story& b)
{
    const auto& x = a.Events();
    const auto& y = b.Events();
    return a.End == b.End && x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](const story::Event& e, const story::Event& f) {
               return e.t == f.t && e.a == f.a && e.b == f.b && e.kind == f.kind && e.button == f.button;
           });
}

} // namespace

BoardGhosts::BoardGhosts(TFrm_Kelvaro& board) : board_(board), ghosts_(board.Main.Anim) {}

void BoardGhosts::Playing(const story::Story& played)
{
    if (!played.Ghost) {
        ghosts_.Stop();
        return;
    }
    story::Story original = played.Original();
    // F9 live replays the branch the ghosts already play: they go on as they are.
    if (!ghosts_.Active() || !sameInputs(ghosts_.Original(), original)) ghosts_.Start(std::move(original), played.Ghost->At);
    ghosts_.PartAt(played.Ghost->At);
}

void BoardGhosts::CarryingOn(story::Playback& playback)
{
    pending_.reset();
    const story::Story& played = playback.Played();
    const std::int64_t at = playback.Position();
    const std::size_t shared = board_.Story.Events().size();
    if (played.Ghost && at >= played.Ghost->At) {
        // Parted already: what really happened stays the original.
        pending_ = played.Ghost;
        return;
    }
    const bool branch = played.Ghost.has_value();
    if (!branch && !on_) return;
    story::Story original = branch ? played.Original() : played;
    story::GhostBranch g{at, shared, {}, original.End};
    const auto& events = original.Events();
    if (shared < events.size()) g.Events.assign(events.begin() + std::ptrdiff_t(shared), events.end());
    pending_ = std::move(g);
    if (branch) {
        ghosts_.PartAt(at);
        return;
    }
    // The review's moments are the original's: the ghosts start there at once.
    ghosts_.Start(std::move(original), at, playback.TakeCheckpoints());
}

void BoardGhosts::CarriedOn()
{
    if (pending_) board_.Story.Ghost = std::move(pending_);
    pending_.reset();
}

std::vector<BoardGhosts::Drawn> BoardGhosts::figuresOf(const TFrm_Kelvaro& b)
{
    std::vector<Drawn> all;
    const auto add = [&all](const ui::Image* c) {
        if (c && c->Visible && c->Picture && !c->Picture->IsNull() && c->Width > 0 && c->Height > 0)
            all.push_back({QRect(c->Left, c->Top, c->Width, c->Height), c->Picture});
        else all.push_back({});
    };
    // Cones stand where they were put, the same on both boards.
    for (const TPlayer* p : TFrm_Kelvaro::Filled(b.Player)) add(p);
    add(b.Keeper);
    add(b.Keeper2);
    for (const TEnemy* e : TFrm_Kelvaro::Filled(b.Enemy)) add(e);
    add(b.Ball);
    return all;
}

std::vector<BoardGhosts::Drawn> BoardGhosts::figures() const
{
    if (!Showing()) return {};
    std::vector<Drawn> ghosts = figuresOf(ghosts_.Board());
    const std::vector<Drawn> live = figuresOf(board_);
    // A ghost just where its live figure stands says nothing: only a ring round it.
    for (std::size_t i = 0; i < ghosts.size() && i < live.size(); ++i)
        if (ghosts[i] == live[i]) ghosts[i] = {};
    std::erase_if(ghosts, [](const Drawn& d) { return !d.picture; });
    return ghosts;
}

QRegion BoardGhosts::Follow()
{
    if (ghosts_.Active() && board_.IsOpen()) ghosts_.Follow(board_.StoryTime());
    std::vector<Drawn> now = figures();
    if (now == drawn_) return {};
    QRegion damage;
    const std::size_t n = std::max(now.size(), drawn_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Drawn* a = i < drawn_.size() ? &drawn_[i] : nullptr;
        const Drawn* b = i < now.size() ? &now[i] : nullptr;
        if (a && b && *a == *b) continue;
        if (a) damage += a->place.adjusted(-kRim, -kRim, kRim, kRim);
        if (b) damage += b->place.adjusted(-kRim, -kRim, kRim, kRim);
    }
    drawn_ = std::move(now);
    return damage;
}

const QImage& BoardGhosts::sprite(const ui::Picture& picture, int w, int h, int rim, bool green) const
{
    const auto key = std::make_tuple(&picture, w, h, rim * 2 + int(green));
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    if (sprites_.size() >= kSprites) sprites_.clear();
    const QImage figure = picture.Scaled(w, h);
    // Paler than the live figure, and ringed in what stands out on the pitch: white on the
    // green one, a dark blue on the white one.
    QImage pale = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shape = pale;
    {
        QPainter s(&pale);
        s.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        s.fillRect(pale.rect(), QColor(255, 255, 255, kPale));
        QPainter o(&shape);
        o.setCompositionMode(QPainter::CompositionMode_SourceIn);
        o.fillRect(shape.rect(), green ? QColor(255, 255, 255) : QColor(28, 36, 72));
    }
    QImage out(w + 2 * rim, h + 2 * rim, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setOpacity(kRimOpacity);
    for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx)
            if (dx * dx + dy * dy <= rim * rim + rim) p.drawImage(rim + dx, rim + dy, shape);
    p.setOpacity(1);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawImage(rim, rim, figure);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setOpacity(kFill);
    p.drawImage(rim, rim, pale);
    p.end();
    return sprites_.emplace(key, std::move(out)).first->second;
}

void BoardGhosts::Paint(QPainter& p) const
{
    if (!Showing()) return;
    const int rim = std::clamp(int(std::lround(1.5 * ui::DeviceScale(p))), 1, 6);
    std::vector<std::pair<QPoint, const QImage*>> draws;
    for (const Drawn& d : drawn_) {
        const QRect dev = ui::DeviceRect(p, QRectF(d.place));
        if (dev.isEmpty()) continue;
        draws.emplace_back(dev.topLeft() - QPoint(rim, rim),
                           &sprite(*d.picture, dev.width(), dev.height(), rim, board_.Main.CoatGreen));
    }
    ui::DevicePixels px(p);
    for (const auto& [at, img] : draws) p.drawImage(at, *img);
}

} // namespace kel
