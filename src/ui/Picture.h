#pragma once
// A picture shown by sprites: premultiplied ARGB with the transparent colour already
// keyed out. Sprites refer to pictures, never copy them; each picture keeps a few
// scaled versions so a sprite is scaled once per size, not on every paint.
#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <mutex>

namespace kel::ui {

class Picture {
public:
    Picture() = default;
    Picture(QString name, QImage image);
    // Another name for the same pixels (a repeated frame): pixels and scaled
    // versions are shared, the name is its own.
    Picture(QString name, const Picture& same);

    const QString& Name() const { return name_; }
    const QImage& Image() const;
    bool IsNull() const { return !data_ || data_->image.isNull(); }
    int Width() const { return Image().width(); }
    int Height() const { return Image().height(); }
    bool SharesPixelsWith(const Picture& o) const { return data_ && data_ == o.data_; }

    // The picture scaled to w x h device pixels (smoothly, from the full-resolution
    // pixels), from a small cache. Safe to call from several threads at once: the
    // pictures are shared by every board, a renderer on a worker thread included.
    QImage Scaled(int w, int h) const;

    // The cache keeps at most this many sizes, and drops the least recently used
    // ones beyond this many bytes (the newest is always kept): zooming in on a big
    // screen makes large versions that must not pile up.
    static constexpr int CacheSlots = 4;
    static constexpr qint64 CacheBytes = 512 * 1024;

private:
    struct Entry {
        int w = 0, h = 0;
        unsigned stamp = 0;
        QImage img;
    };
    struct Data {
        QImage image;
        std::mutex lock; // guards cache and clock
        std::array<Entry, CacheSlots> cache{};
        unsigned clock = 0;
    };
    QString name_;
    std::shared_ptr<Data> data_;
};

// Makes every pixel of the colour of the bottom-left pixel fully transparent and
// returns the image as premultiplied ARGB (the platform's transparent-sprite rule).
QImage KeyOutBottomLeft(const QImage& source);

} // namespace kel::ui
