#pragma once
// Small drawing helpers shared by every picture of the generator.
#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSaveFile>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace artgen {

// A fully transparent canvas: every pixel starts as alpha 0, so anti-aliased
// edges fade into nothing instead of into a white fringe.
inline QImage transparentCanvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

inline QImage opaqueCanvas(int w, int h, const QColor& fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Writes `img` as outDir/fileName, replacing any older file in one step so that
// the program or a test reading the folder never sees half a picture. A picture
// that cannot be written would leave the program with a missing asset, so the
// generator stops with an error.
inline void saveImage(const QImage& img, const QString& outDir, const QString& fileName, int quality = -1)
{
    const QString path = outDir + '/' + fileName;
    const QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32) : img;
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !out.save(&file, format.constData(), quality) || !file.commit()) {
        std::fprintf(stderr, "kelvaro-artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Writes `img` as outDir/<name>.png, compressed as tightly as PNG allows.
inline void savePng(const QImage& img, const QString& outDir, const QString& name)
{
    saveImage(img, outDir, name + ".png", 0);
}

// The program treats the colour of a sprite's bottom-left pixel as transparent;
// a drawing that reaches that corner would punch holes into itself.
inline void requireClearCorner(const QImage& img, const QString& name)
{
    if (qAlpha(img.pixel(0, img.height() - 1)) != 0) {
        std::fprintf(stderr, "kelvaro-artgen: %s reaches its bottom-left corner\n", qPrintable(name));
        std::exit(1);
    }
}

// A sprite whose drawing reaches the edge of its square would show cut off;
// only the faint end of a soft shadow may touch the border.
inline void requireClearEdges(const QImage& img, const QString& name)
{
    requireClearCorner(img, name);
    const int w = img.width(), h = img.height();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if ((i == 0 || j == 0 || i == w - 1 || j == h - 1) && qAlpha(img.pixel(i, j)) > 24) {
                std::fprintf(stderr, "kelvaro-artgen: %s reaches its edge at %d,%d\n", qPrintable(name), i, j);
                std::exit(1);
            }
}

inline QPainter& smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    return p;
}

// The lettering face: DejaVu Sans is installed with the project's packages.
inline QFont letteringFont(qreal pixelSize, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Outline of `text` with its bounding box centred on `centre`; `slant` leans
// it to the right (0.2 is a sporty italic).
inline QPainterPath textPath(const QString& text, const QFont& font, QPointF centre, qreal slant = 0)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    if (slant != 0) path = QTransform(1, 0, -slant, 1, 0, 0).map(path);
    const QRectF r = path.boundingRect();
    return path.translated(centre - r.center());
}

// `path` scaled uniformly and centred so that it fits `box`.
inline QPainterPath fitPath(const QPainterPath& path, const QRectF& box)
{
    const QRectF r = path.boundingRect();
    if (r.isEmpty()) return path;
    const qreal k = qMin(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

// Text with a solid outline around it: the outline is stroked first and the
// fill laid over it, so the letters keep their full shape.
inline void drawOutlinedText(QPainter& p, const QPainterPath& text, const QBrush& fill,
                             const QColor& outline, qreal outlineWidth)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(text);
    p.restore();
}

inline void drawOutlinedText(QPainter& p, const QString& text, const QFont& font, QPointF centre,
                             const QColor& fill, const QColor& outline, qreal outlineWidth)
{
    drawOutlinedText(p, textPath(text, font, centre), QBrush(fill), outline, outlineWidth);
}

// A fat arrow from `from` to `to` (the tip), as a closed outline.
inline QPainterPath arrowPath(QPointF from, QPointF to, qreal shaftWidth, qreal headLength, qreal headWidth)
{
    const QLineF line(from, to);
    const qreal len = line.length();
    QPainterPath path;
    if (len <= 0) return path;
    const qreal head = qMin(headLength, len);
    const qreal hs = shaftWidth / 2, hh = headWidth / 2;
    path.moveTo(0, -hs);
    path.lineTo(len - head, -hs);
    path.lineTo(len - head, -hh);
    path.lineTo(len, 0);
    path.lineTo(len - head, hh);
    path.lineTo(len - head, hs);
    path.lineTo(0, hs);
    path.closeSubpath();
    QTransform t;
    t.translate(from.x(), from.y());
    t.rotate(-line.angle());
    return t.map(path);
}

inline void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& fill, const QColor& outline,
                      qreal shaftWidth = 10, qreal headLength = 24, qreal headWidth = 28, qreal outlineWidth = 2)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(outlineWidth > 0 ? QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                              : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(arrowPath(from, to, shaftWidth, headLength, headWidth));
    p.restore();
}

// A soft shadow of everything drawn on `layer`: its alpha, blurred, tinted and
// shifted by (dx, dy).
QImage softShadow(const QImage& layer, const QColor& tint, qreal dx, qreal dy, int blurRadius);

// Deterministic pseudo-random numbers, so every run writes the same pictures.
class Rng {
public:
    explicit Rng(quint32 seed) : s_(seed) {}
    quint32 next() { s_ = s_ * 1664525u + 1013904223u; return s_; }
    double real() { return (next() >> 8) / double(1u << 24); }        // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * real(); }
    int below(int n) { return int((quint64(next()) * quint64(n)) >> 32); }
private:
    quint32 s_;
};

} // namespace artgen
