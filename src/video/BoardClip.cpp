#include "video/BoardClip.h"

#include "board/PenStrokes.h"

#include "actors/Unit_Anim.h"
#include "board/Unit_Kelvaro.h"

#include <QCoreApplication>
#include <QPainter>

namespace kel::video {

namespace {
// The texts this file shows, for the translator.
struct ClipTr {
    Q_DECLARE_TR_FUNCTIONS(kel::video::BoardClip)
};
} // namespace

void PaintBoard(const TFrm_Kelvaro& board, int scale, QImage& target, const std::function<void(QPainter&)>& overPitch)
{
    const QSize size(TFrm_Kelvaro::ClientWidth * scale, TFrm_Kelvaro::ClientHeight * scale);
    if (target.size() != size || target.format() != QImage::Format_RGB32)
        target = QImage(size, QImage::Format_RGB32);
    board.RenderInto(target, scale, overPitch);
}

namespace {

// Colours the GIF palette must hold for this board: what it shows now, and every
// sprite it may show later, the banners and the pen.
std::vector<QImage> PaletteSamples(const TFrm_Kelvaro& board, const QImage& firstFrame)
{
    // Every sprite of the frame store (a few frames of each family, at about the size
    // the board shows them) and the banners, laid on the pitch's middle colour as they
    // will be seen, in a grid as wide as the frame; the pen's colours first, as a wide
    // stroke is.
    const TFrm_Anim& anim = board.Anim();
    std::vector<QImage> sprites;
    for (int n = 1; n <= 96; n += 3)
        for (const ui::Picture* p : {anim.Player(n), anim.Enemy(n), anim.Keeper(n), anim.EKeeper(n), anim.Ball(n)})
            if (p && !p->IsNull())
                sprites.push_back(p->Image().scaled(p->Width() / 2 + 1, p->Height() / 2 + 1, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
    for (const ui::Picture* p : {anim.Img_Corn, anim.Img_Msg_Goal, anim.Img_Msg_NoGood})
        if (p && !p->IsNull()) sprites.push_back(p->Image());
    const QRgb ground = firstFrame.pixel(firstFrame.width() / 2, firstFrame.height() / 2);
    const int width = firstFrame.width();
    constexpr int kPen = 32;
    std::vector<QPoint> at;
    int x = 0, y = kPen, rowHeight = 0;
    for (const QImage& img : sprites) {
        if (x + img.width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        at.emplace_back(x, y);
        x += img.width();
        rowHeight = std::max(rowHeight, img.height());
    }
    QImage sheet(width, y + rowHeight, QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter p(&sheet);
    // Every pen colour, in equal bands, so a stroke of any colour keeps its own.
    const auto& pens = PenColours();
    for (size_t i = 0; i < pens.size(); ++i)
        p.fillRect(int(i * width / pens.size()), 0, int((i + 1) * width / pens.size() - i * width / pens.size()), kPen,
                   pens[i]);
    for (size_t i = 0; i < sprites.size(); ++i) p.drawImage(at[i], sprites[i]);
    p.end();
    return {firstFrame, sheet};
}

} // namespace

BoardClip::BoardClip(const TFrm_Kelvaro& board, ui::Scheduler& scheduler) : board_(board), scheduler_(scheduler) {}

BoardClip::~BoardClip() = default;

bool BoardClip::Start(const ClipOptions& options, QIODevice* out, QString* error)
{
    options_ = options;
    frames_ = 0;
    t0_ = scheduler_.Now();
    PaintBoard(board_, options.scale, frame_, OverPitch);
    VideoEncoder::Options eo;
    eo.format = options.format;
    eo.fps = options.fps;
    eo.size = frame_.size();
    if (options.format == Format::Gif) {
        // The palette is chosen from material seen at 1x: scaling adds only blends.
        QImage one;
        PaintBoard(board_, 1, one);
        eo.paletteSamples = PaletteSamples(board_, options.scale == 1 ? frame_ : one);
    }
    active_ = encoder_.Open(eo, out, error);
    return active_;
}

std::int64_t BoardClip::NextFrameTime() const
{
    return t0_ + std::int64_t(frames_) * 1000 / options_.fps;
}

bool BoardClip::takeFrame(QString* error)
{
    PaintBoard(board_, options_.scale, frame_, OverPitch);
    if (!encoder_.AddFrame(frame_, error)) {
        active_ = false;
        return false;
    }
    ++frames_;
    if (OnFrame && !OnFrame(frames_)) {
        active_ = false;
        *error = ClipTr::tr("cancelled");
        return false;
    }
    return true;
}

bool BoardClip::AdvanceBy(std::int64_t ms, const std::function<bool()>& stop, QString* error)
{
    const std::int64_t end = scheduler_.Now() + std::max<std::int64_t>(ms, 0);
    bool ok = true;
    // A frame due at a moment the clock is about to leave shows everything of that
    // moment; one due at the end of this advance waits for what comes at that time.
    while (active_ && NextFrameTime() < end) {
        scheduler_.AdvanceBy(NextFrameTime() - scheduler_.Now(), stop);
        if (stop && stop()) return true;
        if (!takeFrame(error)) {
            ok = false;
            break;
        }
    }
    scheduler_.AdvanceBy(end - scheduler_.Now(), stop);
    return ok;
}

bool BoardClip::Finish(QString* error)
{
    if (!active_) return false;
    if (frames_ == 0 && !takeFrame(error)) return false;
    active_ = false;
    return encoder_.Finish(error);
}

void BoardClip::Abandon()
{
    active_ = false;
}

} // namespace kel::video
