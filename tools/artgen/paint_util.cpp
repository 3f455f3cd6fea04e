/*
 * Turns a layer's alpha into a shadow: the alpha plane is box-blurred in place by rows and
 * columns, tinted into a mask, then painted shifted onto a clear canvas of the layer's size,
 * without the layer itself.
 */
#include "paint_util.h"

#include <vector>

namespace artgen {

namespace {

// One pass of a box blur along rows (horizontal) or columns of an alpha plane.
void boxBlur(std::vector<int>& a, int w, int h, int r, bool horizontal)
{
    if (r <= 0) return;
    std::vector<int> out(a.size());
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> int& { return horizontal ? a[size_t(l) * w + i] : a[size_t(i) * w + l]; };
        int sum = 0;
        // Cells beyond the ends count as 0 while the divisor stays 2r+1, so alpha fades at the
        // borders: with r = 1, the row 0, 255, 0 becomes 85, 85, 85.
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? at(i) : 0;
        for (int i = 0; i < n; ++i) {
            const size_t o = horizontal ? size_t(l) * w + i : size_t(i) * w + l;
            out[o] = sum / (2 * r + 1);
            const int add = i + r + 1, sub = i - r;
            if (add < n) sum += at(add);
            // Needs the unblurred value, hence the separate output buffer.
            if (sub >= 0) sum -= at(sub);
        }
    }
    a.swap(out);
}

} // namespace

QImage softShadow(const QImage& layer, const QColor& tint, qreal dx, qreal dy, int blurRadius)
{
    const QImage src = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width(), h = src.height();
    std::vector<int> a(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // Two box passes each way come close to a Gaussian.
    for (int pass = 0; pass < 2; ++pass) {
        boxBlur(a, w, h, blurRadius, true);
        boxBlur(a, w, h, blurRadius, false);
    }
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int al = a[size_t(y) * w + x] * tint.alpha() / 255;
            // Premultiplied pixels need colour scaled by alpha: red 200 at alpha 128 is stored as
            // 100.
            line[x] = qRgba(tint.red() * al / 255, tint.green() * al / 255, tint.blue() * al / 255, al);
        }
    }
    QImage out = transparentCanvas(w, h);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Whatever the shift pushes past the canvas is cut off.
    p.drawImage(QPointF(dx, dy), mask);
    return out;
}

} // namespace artgen
