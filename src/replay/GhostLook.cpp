#include "replay/GhostLook.h"

#include "board/Unit_Kelvaro.h"
#include "ui/Device.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kel::replay {

namespace {

// Half seen and paler: the live figure over a ghost stays the one to read.
constexpr double kFill = 0.62;
constexpr int kPale = 140;
constexpr double kRimOpacity = 0.85;
// Past this many the sprites are made again (a zoom makes every size once).
constexpr std::size_t kSprites = 400;

std::vector<GhostLook::Figure> figuresOf(const TFrm_Kelvaro& b)
{
    std::vector<GhostLook::Figure> all;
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

} // namespace

std::vector<GhostLook::Figure> GhostLook::Figures(const TFrm_Kelvaro& ghosts, const TFrm_Kelvaro& live)
{
    std::vector<Figure> all = figuresOf(ghosts);
    const std::vector<Figure> seen = figuresOf(live);
    for (std::size_t i = 0; i < all.size() && i < seen.size(); ++i)
        if (all[i] == seen[i]) all[i] = {};
    std::erase_if(all, [](const Figure& f) { return !f.picture; });
    return all;
}

const QImage& GhostLook::sprite(const ui::Picture& picture, int w, int h, int rim, bool green) const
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

void GhostLook::Paint(QPainter& p, const std::vector<Figure>& figures, bool green) const
{
    const int rim = std::clamp(int(std::lround(1.5 * ui::DeviceScale(p))), 1, 6);
    std::vector<std::pair<QPoint, const QImage*>> draws;
    for (const Figure& f : figures) {
        const QRect dev = ui::DeviceRect(p, QRectF(f.place));
        if (dev.isEmpty()) continue;
        draws.emplace_back(dev.topLeft() - QPoint(rim, rim), &sprite(*f.picture, dev.width(), dev.height(), rim, green));
    }
    ui::DevicePixels px(p);
    for (const auto& [at, img] : draws) p.drawImage(at, *img);
}

} // namespace kel::replay
