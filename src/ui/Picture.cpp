/*
 * Pixels, scaled versions and their lock sit in one shared block, so copies and renamed pictures
 * fill and reuse the same cache. The image is set only during construction, which is why it is
 * read without the lock. Scaled looks in the cache, scales unlocked, then locks again to store.
 */
#include "ui/Picture.h"

#include <utility>

namespace kel::ui {

Picture::Picture(QString name, QImage image) : name_(std::move(name)), data_(std::make_shared<Data>())
{
    data_->image = std::move(image);
}

Picture::Picture(QString name, const Picture& same) : name_(std::move(name)), data_(same.data_) {}

const QImage& Picture::Image() const
{
    // Gives the returned reference something lasting to refer to when a default-made picture has
    // no data.
    static const QImage none;
    return data_ ? data_->image : none;
}

QImage Picture::Scaled(int w, int h) const
{
    const QImage& image = Image();
    if (!data_ || (w == image.width() && h == image.height())) return image;
    if (w <= 0 || h <= 0) return QImage();
    Data& d = *data_;
    {
        const std::lock_guard<std::mutex> hold(d.lock);
        for (Entry& e : d.cache) {
            if (e.w == w && e.h == h && !e.img.isNull()) {
                e.stamp = ++d.clock;
                return e.img;
            }
        }
    }
    // Scaled outside the lock: another thread may show the same picture meanwhile.
    QImage scaled = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::lock_guard<std::mutex> hold(d.lock);
    // An empty slot wins, else the lowest stamp: with 5, 3, 9, 4 the one stamped 3 is replaced.
    Entry* slot = &d.cache[0];
    for (Entry& e : d.cache) {
        if (e.w == w && e.h == h && !e.img.isNull()) return e.img; // made meanwhile
        if (e.img.isNull()) {
            slot = &e;
            break;
        }
        if (e.stamp < slot->stamp) slot = &e;
    }
    slot->w = w;
    slot->h = h;
    slot->stamp = ++d.clock;
    slot->img = scaled;
    // Over the byte budget: the least recently used others go.
    for (;;) {
        // At four bytes a pixel, two 300 x 300 versions take 720000 bytes, over 524288, so the
        // older goes; a lone 400 x 400 (640000) stays.
        qint64 bytes = 0;
        Entry* oldest = nullptr;
        for (Entry& e : d.cache) {
            bytes += e.img.sizeInBytes();
            if (&e != slot && !e.img.isNull() && (!oldest || e.stamp < oldest->stamp)) oldest = &e;
        }
        if (bytes <= CacheBytes || !oldest) break;
        *oldest = Entry();
    }
    return scaled;
}

QImage KeyOutBottomLeft(const QImage& source)
{
    if (source.isNull()) return source;
    QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, img.height() - 1);
    if (qAlpha(key) != 0) {
        for (int y = 0; y < img.height(); ++y) {
            // scanLine detaches shared pixels, so the source stays unchanged.
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // Alpha is compared too: the same colour at another opacity stays.
                if (line[x] == key) line[x] = 0;
            }
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace kel::ui
