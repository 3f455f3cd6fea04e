#include "replay/Checkpoints.h"

#include "board/Unit_Kelvaro.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <set>

namespace kel::story {

namespace {

constexpr int kTile = 128;
// What a map node and a shared pointer's block cost besides what they hold.
constexpr std::size_t kNodeBytes = 64;

bool Same(const PenStroke& a, const PenStroke& b)
{
    return a.Kind == b.Kind && a.Width == b.Width && a.Colour == b.Colour && a.Points.size() == b.Points.size() &&
           (a.Points.empty() || std::memcmp(a.Points.data(), b.Points.data(), a.Points.size() * sizeof(QPoint)) == 0);
}

std::size_t StrokeBytes(const PenStroke& s)
{
    return sizeof(PenStroke) + s.Points.capacity() * sizeof(QPoint);
}

std::size_t Segments(const PenStroke& s)
{
    return s.Points.size() < 2 ? 0 : s.Kind == PenKind::Freehand ? s.Points.size() - 1 : 1;
}

// The tiles of an image `size` that a stroke may touch.
void TilesOf(const PenStroke& s, const QSize& size, std::set<int>& tiles)
{
    const QRect r = PenStrokeBounds(s).intersected(QRect(QPoint(0, 0), size));
    if (r.isEmpty()) return;
    const int across = (size.width() + kTile - 1) / kTile;
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty)
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx) tiles.insert(ty * across + tx);
}

QRect TileRect(int tile, const QSize& size)
{
    const int across = (size.width() + kTile - 1) / kTile;
    return QRect((tile % across) * kTile, (tile / across) * kTile, kTile, kTile).intersected(QRect(QPoint(0, 0), size));
}

// One painter a stroke, as the pen draws them.
void DrawOn(QImage& bitmap, const PenStroke& s)
{
    QPainter p(&bitmap);
    DrawPenStroke(p, s);
}

} // namespace

Checkpoints::Checkpoints(std::size_t capBytes, std::int64_t spacingMs)
    : cap_(capBytes), spacing_(std::max<std::int64_t>(spacingMs, 1))
{
}

void Checkpoints::keepStrokes(const TFrm_Kelvaro& board, Moment& m)
{
    const std::vector<PenStroke>& strokes = board.Img_Brd->Strokes;
    // A freehand stroke still being drawn grows: it joins the log once finished.
    const std::size_t done = strokes.size() - (m.State.FreehandOpen && !strokes.empty() ? 1 : 0);
    const std::size_t common = std::min(done, log_->size());
    std::size_t k = 0;
    // The pitch unchanged since the last moment kept (its version says so): its strokes
    // are the log's as far as they were then.
    if (seen_.Board == &board && seen_.Version == board.Img_Brd->Version && seen_.Log == log_.get())
        k = std::min(seen_.Same, common);
    while (k < common && Same((*log_)[k], strokes[k])) ++k;
    if (k < common) {
        // Taken back and drawn anew: a log of its own from here, the old one stays with
        // the moments that hold it.
        log_ = std::make_shared<StrokeLog>(log_->begin(), log_->begin() + std::ptrdiff_t(k));
        for (const PenStroke& s : *log_) bytes_ += StrokeBytes(s);
    }
    for (std::size_t i = log_->size(); i < done; ++i) {
        log_->push_back(strokes[i]);
        bytes_ += StrokeBytes(strokes[i]);
    }
    seen_ = {&board, board.Img_Brd->Version, log_.get(), done};
    m.Log = log_;
    m.LogCount = done;
    m.Tail.assign(strokes.begin() + std::ptrdiff_t(done), strokes.end());
}

const Checkpoints::Picture* Checkpoints::pictureFor(const Moment& m) const
{
    const Picture* best = nullptr;
    for (const auto& [at, p] : pictures_)
        if (p.Log == m.Log && p.Count <= m.LogCount && (!best || p.Count > best->Count)) best = &p;
    return best;
}

void Checkpoints::keepPicture(const TFrm_Kelvaro& board, const Moment& m)
{
    const QImage& bitmap = board.Img_Brd->Bitmap;
    if (bitmap.isNull() || !m.Tail.empty()) return;
    const Picture* base = pictureFor(m);
    const std::size_t from = base ? base->Count : 0;
    std::size_t segments = 0;
    for (std::size_t i = from; i < m.LogCount; ++i) segments += Segments((*m.Log)[i]);
    if (segments < pictureSegments_) return;
    Picture p{m.Log, m.LogCount, base ? base->Tiles : std::map<int, Tile>{}, (base ? base->Segments : 0) + segments};
    std::set<int> touched;
    for (std::size_t i = from; i < m.LogCount; ++i) TilesOf((*m.Log)[i], bitmap.size(), touched);
    for (int t : touched) {
        auto tile = std::make_shared<const QImage>(bitmap.copy(TileRect(t, bitmap.size())));
        bytes_ += std::size_t(tile->sizeInBytes()) + kNodeBytes;
        p.Tiles[t] = std::move(tile);
    }
    bytes_ += sizeof(Picture) + p.Tiles.size() * kNodeBytes;
    pictures_[m.At] = std::move(p);
}

void Checkpoints::Keep(const TFrm_Kelvaro& board, std::int64_t at, std::size_t next)
{
    if (!Wanted(at)) return;
    Moment m{at, next, BoardSnapshot::Of(board), {}, 0, {}, 0};
    keepStrokes(board, m);
    m.Own = m.State.Bytes() + sizeof(Moment) + kNodeBytes;
    for (const PenStroke& s : m.Tail) m.Own += StrokeBytes(s);
    bytes_ += m.Own;
    keepPicture(board, m);
    moments_.emplace(at, std::move(m));
    if (bytes_ > cap_) thin();
}

const Checkpoints::Moment* Checkpoints::Before(std::int64_t at) const
{
    auto it = moments_.upper_bound(at);
    if (it == moments_.begin()) return nullptr;
    return &std::prev(it)->second;
}

bool Checkpoints::Restore(TFrm_Kelvaro& board, const Moment& m) const
{
    if (!m.State.ApplyTo(board)) return false;
    PitchImage& pitch = *board.Img_Brd;
    std::vector<PenStroke> target(m.Log->begin(), m.Log->begin() + std::ptrdiff_t(m.LogCount));
    target.insert(target.end(), m.Tail.begin(), m.Tail.end());
    const std::vector<PenStroke>& now = pitch.Strokes;
    std::size_t k = 0;
    while (k < now.size() && k < target.size() && Same(now[k], target[k])) ++k;
    if (k == now.size() && k == target.size()) return true;
    // The pitch is its clean picture with the strokes drawn on it in order, as the pen
    // drew them: on the nearest picture kept, or on what it shows when that is where the
    // moment's strokes begin and no picture is nearer.
    const Picture* p = pitch.Bitmap.isNull() ? nullptr : pictureFor(m);
    std::size_t from = k;
    if (p && (k < now.size() || p->Count > k)) {
        pitch.Bitmap = pitch.Clean;
        QPainter painter(&pitch.Bitmap);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const auto& [t, tile] : p->Tiles) painter.drawImage(TileRect(t, pitch.Bitmap.size()).topLeft(), *tile);
        from = p->Count;
    } else if (k < now.size()) {
        pitch.Bitmap = pitch.Clean;
        from = 0;
    }
    if (!pitch.Bitmap.isNull())
        for (std::size_t i = from; i < target.size(); ++i) DrawOn(pitch.Bitmap, target[i]);
    pitch.Strokes = std::move(target);
    // Not a drawing in one place: the whole shown pitch is repainted.
    ++pitch.Version;
    return true;
}

void Checkpoints::dropPicture(std::map<std::int64_t, Picture>::iterator it)
{
    for (const auto& [t, tile] : it->second.Tiles)
        if (tile.use_count() == 1) bytes_ -= std::size_t(tile->sizeInBytes()) + kNodeBytes;
    bytes_ -= sizeof(Picture) + it->second.Tiles.size() * kNodeBytes;
    pictures_.erase(it);
}

void Checkpoints::thin()
{
    // Every other moment goes, over and over if need be; the one at 0 always stays.
    // Pictures go the same way once the moments are few.
    while (bytes_ > cap_) {
        if (moments_.size() > 64 || pictures_.size() <= 1) {
            if (moments_.size() <= 1) break;
            spacing_ *= 2;
            for (auto it = moments_.begin(); it != moments_.end();) {
                if (it->first % spacing_ == 0) {
                    ++it;
                    continue;
                }
                bytes_ -= it->second.Own;
                it = moments_.erase(it);
            }
            continue;
        }
        pictureSegments_ *= 2;
        bool odd = false;
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            auto here = it++;
            if (odd) dropPicture(here);
            odd = !odd;
        }
    }
}

} // namespace kel::story
