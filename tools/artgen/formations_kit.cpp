// Drawing kit shared by the formation diagrams and the manual pictures.
#include "formations_kit.h"

#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QFontMetricsF>
#include <QTransform>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace artkit {

namespace {

// Folder the sprites and the board picture are read from and the finished pictures are written to.
// Change it through setOutDir(), which also empties the sprite cache; a bare assignment would
// leave sprites of the previous folder in use.
QString g_outDir = QStringLiteral(".");
// Steers three things: the typeface in font(), whether words are measured and boxes widened, and
// the subfolder save() writes to. "en" is the special value that turns the last two off.
QString g_language = QStringLiteral("en");

// True means the layout is taken as given: fitted() hands back the asked size unmeasured,
// roomFor() leaves the box alone, and save() writes straight into the output folder.
bool english()
{
    return g_language == QLatin1String("en");
}

// Colours of the callouts.
const QColor kRedTop(255, 86, 66), kRedBottom(200, 18, 12), kRedEdge(110, 8, 4);
const QColor kPaleTop(255, 251, 222), kPaleBottom(246, 226, 140), kPaleEdge(150, 116, 34);
const QColor kPaleText(86, 54, 0);

// ---- Stand-in figures ------------------------------------------------------
// Used only while the sprite pictures have not been written yet, so that the
// pictures can be drawn in any order.
struct Family {
    QColor head, body;
    // How many consecutive picture numbers share one facing. With 12, numbers 1 to 12 are block 0
    // and 13 to 24 are block 1.
    int perBlock;
};

// Splits a name into a known prefix and a number. No prefix in the table is the beginning of
// another, so the order of the entries doesn't matter. Once a prefix matches, f and index are
// written even if the result is false, so use them only after a true result.
bool familyOf(const QString& name, Family& f, int& index)
{
    struct Entry { const char* prefix; Family fam; };
    static const Entry entries[] = {
        {"Img_Player_", {QColor(24, 40, 110), QColor(120, 196, 240), 12}},
        {"Img_Enemy_", {QColor(200, 20, 20), QColor(250, 150, 40), 12}},
        {"Img_EKeeper_", {QColor(236, 190, 150), QColor(50, 50, 60), 10}},
        {"Img_Keeper_", {QColor(20, 20, 20), QColor(176, 192, 208), 10}},
    };
    for (const Entry& e : entries) {
        const QString prefix = QString::fromLatin1(e.prefix);
        if (name.startsWith(prefix)) {
            bool ok = false;
            index = name.mid(prefix.size()).toInt(&ok);
            f = e.fam;
            // Numbers count from 1. A name such as "Img_Player_0" or "Img_Player_x" fails here,
            // and standInSprite() then draws its plain grey disc.
            return ok && index >= 1;
        }
    }
    return false;
}

// Draws one of three things on a transparent 128 x 128 square: a ball, a turned figure for the
// names familyOf() knows, or a grey disc for the rest, so that a caller gets a picture for
// whatever name it asks for.
QImage standInSprite(const QString& name)
{
    QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin in the middle, the shapes are placed by their distance from the centre and
    // the rotation below turns the figure on the spot.
    p.translate(64, 64);
    Family f{};
    int index = 0;
    if (name.startsWith(QLatin1String("Img_Ball_"))) {
        p.setPen(QPen(QColor(170, 130, 0), 6));
        p.setBrush(QColor(255, 214, 40));
        p.drawEllipse(QPointF(0, 0), 56, 56);
        return img;
    }
    if (!familyOf(name, f, index)) {
        p.setPen(QPen(Qt::black, 4));
        p.setBrush(Qt::gray);
        p.drawEllipse(QPointF(0, 0), 50, 50);
        return img;
    }
    // Block 0 faces up, then clockwise in steps of 45 degrees.
    const int block = (index - 1) / f.perBlock;
    // Example: "Img_Player_25" gives (25 - 1) / 12 = 2, so 90 degrees and a figure facing right;
    // "Img_Keeper_11" gives (11 - 1) / 10 = 1, so 45 degrees.
    p.rotate(45.0 * block);
    p.setPen(QPen(Qt::black, 5));
    p.setBrush(f.body);
    p.drawEllipse(QPointF(0, 4), 50, 30);
    p.setBrush(f.head);
    p.drawEllipse(QPointF(0, 2), 24, 24);
    // A small nose ahead of the head. It is what shows the facing, since body and head alone look
    // the same turned by 180 degrees or nearly so.
    p.drawEllipse(QPointF(0, -24), 7, 7);
    return img;
}

QImage loadSprite(const QString& name)
{
    QImage img(QDir(g_outDir).filePath(name + QStringLiteral(".png")));
    if (img.isNull())
        return standInSprite(name);
    // The key test compares raw 32-bit pixels with what pixel() returns, so the colours must not
    // be premultiplied, and the cast of scanLine() below relies on four bytes per pixel.
    img = img.convertToFormat(QImage::Format_ARGB32);
    // The board keys out the colour of the bottom-left pixel; do the same, so
    // a picture on an opaque ground still shows as a figure.
    const QRgb key = img.pixel(0, img.height() - 1);
    // A corner that is already fully transparent means the picture brings its own alpha, so
    // nothing is keyed out.
    if (qAlpha(key) != 0) {
        // Only exact matches are cleared. Blended edge pixels of a slightly different shade stay,
        // and pixels of the key colour inside the figure go as well.
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// ---- Stand-in pitch --------------------------------------------------------
QImage standInPitch()
{
    // Lines are placed with the same fractions that views and sprites use, so a figure mapped
    // through PitchView lands correctly on this pitch too.
    const double W = kPitchW, H = kPitchH;
    QImage img(kPitchW, kPitchH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int stripes = 22;
    for (int i = 0; i < stripes; ++i) {
        const QColor c = (i % 2) ? QColor(58, 150, 58) : QColor(68, 164, 66);
        // Each stripe is one pixel taller than its share, so that rounding leaves no gap; the next
        // stripe paints over the surplus.
        p.fillRect(QRectF(0, H * i / stripes, W, H / stripes + 1), c);
    }
    const double l = W * kTouchLeft, r = W * kTouchRight;
    const double t = H * kGoalLineTop, b = H * kGoalLineBottom;
    const double unit = (b - t) / 105.0;   // one metre along the pitch
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(l, t, r - l, b - t));
    p.drawLine(QPointF(l, H / 2), QPointF(r, H / 2));
    p.drawEllipse(QPointF(W / 2, H / 2), 9.15 * unit, 9.15 * unit);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(W / 2, H / 2), 6, 6);
    // Side 0 is the goal at the top, side 1 the one at the bottom. The factor `into` points from
    // the goal line into the field.
    for (int side = 0; side < 2; ++side) {
        const double line = side ? b : t;
        const double into = side ? -1 : 1;
        const double pw = 40.3 * unit, pd = 16.5 * unit, gw = 18.3 * unit, gd = 5.5 * unit;
        p.setBrush(Qt::NoBrush);
        // Rectangles grow downwards, so at the bottom goal they have to start one box depth above
        // the line.
        p.drawRect(QRectF(W / 2 - pw / 2, side ? line - pd : line, pw, pd));
        p.drawRect(QRectF(W / 2 - gw / 2, side ? line - gd : line, gw, gd));
        const QPointF spot(W / 2, line + into * 11 * unit);
        p.setBrush(Qt::white);
        p.drawEllipse(spot, 6, 6);
        p.setBrush(Qt::NoBrush);
        const QRectF arc(spot.x() - 9.15 * unit, spot.y() - 9.15 * unit, 18.3 * unit, 18.3 * unit);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // spot is 11 m out and the box 16.5 m deep, so its edge is 5.5 m beyond the spot; acos(5.5
        // / 9.15) is about 53 degrees. That gives an arc of 2 x 53 = 106 degrees, starting at 90 -
        // 53 = 37 for the bottom goal and mirrored for the top one.
        p.drawArc(arc, side ? 37 * 16 : -143 * 16, 106 * 16);
        // Goal box with a net behind the line.
        const double gx0 = W * kPostLeft, gx1 = W * kPostRight, depth = H * 0.023;
        // The net lies outside the field: above the line at the top goal, below it at the bottom
        // goal.
        const QRectF net(gx0, side ? line : line - depth, gx1 - gx0, depth);
        p.fillRect(net, QColor(225, 230, 225, 120));
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
        for (double x = gx0; x <= gx1; x += 12)
            p.drawLine(QPointF(x, net.top()), QPointF(x, net.bottom()));
        for (double y = net.top(); y <= net.bottom(); y += 12)
            p.drawLine(QPointF(gx0, y), QPointF(gx1, y));
        p.setPen(QPen(Qt::white, 7));
        p.drawRect(net);
        // Back to the line width of the markings, since the net changed the pen and both the
        // second goal and the corner marks still need it.
        p.setPen(QPen(Qt::white, 5));
    }
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the touchline and i / 2 the goal line: 0 is top left, 1 top
        // right, 2 bottom left, 3 bottom right.
        const double cx = (i % 2) ? r : l, cy = (i / 2) ? b : t;
        const double rad = 1.5 * unit;
        p.drawEllipse(QPointF(cx, cy), rad, rad);
    }
    return img;
}

// Holds scaled sprites as "name@size" and their shadows as "name@shadowsize". The keys don't name
// the folder, which is why setOutDir() has to clear the cache.
QHash<QString, QImage>& spriteCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

} // namespace

void setOutDir(const QString& outDir)
{
    g_outDir = outDir;
    spriteCache().clear();
}

QString outDir()
{
    return g_outDir;
}

// No cache has to be cleared here, because nothing that is cached depends on the language. Set the
// language before measuring or drawing text, as font() looks it up at each call.
void setLanguage(const QString& language)
{
    g_language = language;
}

QString language()
{
    return g_language;
}

QFont font(double pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Kana and kanji from a Japanese face, not from whatever fall-back the system picks.
    if (g_language == QLatin1String("ja"))
        f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("DejaVu Sans")});
    // Qt accepts only pixel sizes above zero, hence the floor: 15.68 becomes 16 and 0.3 becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Looks for the largest whole pixel size, from the asked one downwards, at which the text is no
// wider than room. For 24 px it tries 24 down to 16. English and empty texts return at once
// without being measured, so an English word may be wider than room. If no size fits, the whole
// program ends with status 1.
QFont fitted(double pixelSize, bool bold, const QString& text, double room)
{
    QFont f = font(pixelSize, bold);
    if (english() || text.isEmpty())
        return f;
    // Below two thirds of its size a word no longer reads at picture size: such a word
    // is a slip in the table of words, and the run stops to say so.
    for (int px = qRound(pixelSize); px >= qRound(pixelSize * 2 / 3); --px) {
        f = font(px, bold);
        if (QFontMetricsF(f).horizontalAdvance(text) <= room)
            return f;
    }
    std::fprintf(stderr, "artgen: \"%s\" (%s) does not fit in %.0f px\n", qPrintable(text), qPrintable(g_language),
                 room);
    std::exit(1);
}

// Widens a box until the text at font f fits with pad on both sides; the height never changes and
// a box that is wide enough comes back as it was. If bounds stops the growth short, fitted()
// shrinks the words afterwards. Callers must give it the same pad as they subtract for fitted(),
// or the two disagree about the room.
QRectF roomFor(QRectF box, const QString& text, const QFont& f, double pad, const QRectF& bounds, Qt::Edges fixed)
{
    if (english())
        return box;
    const double need = QFontMetricsF(f).horizontalAdvance(text) + 2 * pad;
    if (need <= box.width())
        return box;
    // No more than the width of bounds is asked for. A box of 100 whose text needs 160 grows by
    // 60, but in bounds of 130 only by 30.
    const double grow = qMin(need, bounds.width()) - box.width();
    // A fixed edge stays where it is, and the whole growth goes to the opposite side as far as
    // bounds allows.
    if (fixed & Qt::LeftEdge) {
        box.setRight(qMin(box.right() + grow, bounds.right()));
    } else if (fixed & Qt::RightEdge) {
        box.setLeft(qMax(box.left() - grow, bounds.left()));
    } else {
        // Example: a box from 20 to 120 that grows by 60 spans -10 to 150; with bounds starting at
        // 2 it is moved to 2 to 162. Since the grown box is no wider than bounds, a push from one
        // side can't drive it out at the other.
        box.adjust(-grow / 2, 0, grow / 2, 0);
        if (box.left() < bounds.left())
            box.moveLeft(bounds.left());
        if (box.right() > bounds.right())
            box.moveRight(bounds.right());
    }
    return box;
}

// ---- Pitch ---------------------------------------------------------------
const QImage& pitch()
{
    // Loaded on first use and kept until the output folder changes. Unlike the sprites it isn't
    // reloaded by setOutDir() with the same folder, so a board picture written after the first
    // call isn't picked up. The next call after a change of folder replaces what an earlier
    // returned reference shows.
    static QImage img;
    static QString from;
    if (img.isNull() || from != g_outDir) {
        from = g_outDir;
        img = QImage(QDir(g_outDir).filePath(QStringLiteral("Img_Brd1.png")));
        if (img.isNull())
            img = standInPitch();
        img = img.convertToFormat(QImage::Format_RGB32);
    }
    return img;
}

// Turns a point given as fractions of the pitch picture into painter coordinates. The point equal
// to centre lands in the middle of dst, and zoom is the number of painter pixels per picture
// pixel. The result isn't clipped and may lie outside dst.
QPointF PitchView::map(QPointF frac) const
{
    return dst.center() + QPointF((frac.x() - centre.x()) * kPitchW * zoom,
                                  (frac.y() - centre.y()) * kPitchH * zoom);
}

void drawPitch(QPainter& p, const PitchView& v)
{
    const QImage& src = pitch();
    p.save();
    // Without the clip a pitch larger than dst would spill over its surroundings. It replaces a
    // clip the caller had set, and restore() brings that one back.
    p.setClipRect(v.dst);
    // Grass beyond the picture's edge, should a view reach past it.
    p.fillRect(v.dst, QColor(src.pixel(2, src.height() / 2)));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Top left corner of the whole picture, often far outside dst. The picture is laid out by its
    // own size but map() by kPitchW and kPitchH, so a board picture from the folder must have that
    // size for sprites to meet the lines.
    const QPointF origin = v.map(QPointF(0, 0));
    if (v.zoom < 1.0) {
        // Shrink once with an area filter; painting a large picture shrunk
        // with bilinear sampling would leave the lines ragged.
        static QHash<QString, QImage> shrunk;
        const int w = qRound(src.width() * v.zoom), h = qRound(src.height() * v.zoom);
        // The folder is part of the key because pitch() changes with it. Entries are kept for the
        // whole run, one for each size and folder drawn.
        const QString key = QStringLiteral("%1x%2@%3").arg(w).arg(h).arg(g_outDir);
        auto it = shrunk.find(key);
        if (it == shrunk.end())
            it = shrunk.insert(key, src.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The target keeps the unrounded size, although the cached copy has whole pixels, so the
        // lines stay where map() puts the sprites.
        p.drawImage(QRectF(origin, QSizeF(src.width() * v.zoom, src.height() * v.zoom)), *it);
    } else {
        p.drawImage(QRectF(origin, QSizeF(src.width() * v.zoom, src.height() * v.zoom)), src);
    }
    p.restore();
}

QPointF boardToPitch(double x, double y, double size)
{
    return QPointF((x + size / 2 + 317) / 1359.0, (y + size / 2 + 520) / 1221.0);
}

// ---- Sprites -------------------------------------------------------------
QImage sprite(const QString& name, int size)
{
    const QString key = name + QLatin1Char('@') + QString::number(size);
    auto& cache = spriteCache();
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    // Each size is scaled from the full picture, not from another cached size, so quality isn't
    // lost twice. The result is forced to a square, whatever the proportions of the file.
    const QImage full = loadSprite(name);
    QImage scaled = full.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache.insert(key, scaled);
    return scaled;
}

namespace {

// The figure's own outline, dark and softened, to lie under it as a shadow.
QImage shadowOf(const QString& name, int size, int pad)
{
    // The pad isn't part of the key. That works because drawSprite() derives it from the size; a
    // caller with another pad for the same size would get a picture of the wrong dimensions.
    const QString key = name + QStringLiteral("@shadow") + QString::number(size);
    auto& cache = spriteCache();
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QImage img(size + 2 * pad, size + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image it paints on is scaled and replaced.
        QPainter p(&img);
        p.drawImage(pad, pad, sprite(name, size));
        // SourceIn keeps the alpha of the sprite just drawn and replaces its colours, which turns
        // the figure into a flat dark silhouette.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), QColor(0, 30, 0));
    }
    // Shrinking to a third and enlarging again is the blur. A size of 40 with pad 5 goes from 50
    // to 16 and back to 50; img.size() is still the old size there, as the assignment comes last.
    const int small = qMax(4, img.width() / 3);
    img = img.scaled(small, small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache.insert(key, img);
    return img;
}

} // namespace

// Draws the sprite centred on c. The opacity multiplies the painter's own, and the shadow gets
// half of the product, so a faded figure has a faded shadow.
void drawSprite(QPainter& p, const QString& name, QPointF c, int size, double opacity, bool shadow)
{
    p.save();
    p.setOpacity(p.opacity() * opacity);
    if (shadow) {
        // Margin for the blurred edge to spread into, 5 px for a sprite of 40. It is subtracted
        // again when the shadow is placed, so the silhouette would lie exactly under the figure
        // but for the offset.
        const int pad = qMax(2, size / 8);
        const QPointF offset(size * 0.06, size * 0.09);
        p.save();
        p.setOpacity(p.opacity() * 0.5);
        p.drawImage(QPointF(c.x() - size / 2.0 - pad, c.y() - size / 2.0 - pad) + offset,
                    shadowOf(name, size, pad));
        p.restore();
    }
    p.drawImage(QPointF(c.x() - size / 2.0, c.y() - size / 2.0), sprite(name, size));
    p.restore();
}

// ---- Callouts ------------------------------------------------------------
namespace {

double defaultFontPx(double bodyHeight)
{
    return bodyHeight * 0.56;
}

// Arrow outline along +x from 0 to `len`, centred on y = 0.
QPainterPath arrowShape(double len, double bodyHeight)
{
    // The cap at 60 percent leaves a short arrow some body. With a body height of 20 the head is
    // 19 long, but on an arrow of 25 only 15. paintArrow() repeats this formula for gloss and
    // text, so change both together.
    const double headLen = qMin(bodyHeight * 0.95, len * 0.6);
    const double headHalf = bodyHeight * 0.95;
    const double half = bodyHeight / 2;
    const double neck = len - headLen;
    QPainterPath path;
    path.moveTo(half * 0.6, -half);
    path.lineTo(neck, -half);
    path.lineTo(neck, -headHalf);
    path.lineTo(len, 0);
    path.lineTo(neck, headHalf);
    path.lineTo(neck, half);
    path.lineTo(half * 0.6, half);
    // Rounded tail.
    path.quadTo(0, half, 0, 0);
    path.quadTo(0, -half, half * 0.6, -half);
    path.closeSubpath();
    return path;
}

} // namespace

// Length at which textArrow() shows the text at full size, for the same body height and font size.
// Of the sum, 0.95 body heights go to the head; paintArrow() keeps 0.4 of the other 0.9 as margin,
// which leaves half a body height to spare.
double textArrowLength(const QString& text, double bodyHeight, double fontPx)
{
    const QFont f = font(fontPx > 0 ? fontPx : defaultFontPx(bodyHeight), true);
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    return w + bodyHeight * 0.9 + bodyHeight * 0.95;
}

// Works in the arrow's own axes, with the tail at the origin and the tip along +x, and turns the
// painter to match. Arrows shorter than one pixel have no usable direction and are skipped, text
// included.
static void paintArrow(QPainter& p, QPointF tail, QPointF tip, ArrowStyle style, double bodyHeight,
                       const QString& text, double fontPx)
{
    const QPointF d = tip - tail;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1)
        return;
    const double angle = qRadiansToDegrees(std::atan2(d.y(), d.x()));
    const QPainterPath shape = arrowShape(len, bodyHeight);
    const bool red = style == ArrowStyle::Instruction;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Shadow first, a little down and right on the ground.
    {
        // The shadow path is turned by hand while the painter is still unturned. Drawn after the
        // rotation below, its offset would turn with the arrow instead of staying down and right.
        QTransform t;
        t.translate(tail.x() + 2.5, tail.y() + 3.5);
        t.rotate(angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(t.map(shape));
    }
    p.translate(tail);
    p.rotate(angle);
    QLinearGradient g(0, -bodyHeight / 2, 0, bodyHeight / 2);
    g.setColorAt(0, red ? kRedTop : kPaleTop);
    g.setColorAt(1, red ? kRedBottom : kPaleBottom);
    p.setBrush(g);
    p.setPen(QPen(red ? kRedEdge : kPaleEdge, qMax(1.2, bodyHeight / 18.0), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    // A thin gloss along the top of the body.
    p.setPen(QPen(QColor(255, 255, 255, red ? 90 : 160), qMax(1.0, bodyHeight / 16.0)));
    const double headLen = qMin(bodyHeight * 0.95, len * 0.6);
    // Starts beyond the rounded tail and stops 2 px before the head, so the gloss stays on the
    // straight part of the body.
    p.drawLine(QPointF(bodyHeight * 0.4, -bodyHeight / 2 + bodyHeight * 0.16),
               QPointF(len - headLen - 2, -bodyHeight / 2 + bodyHeight * 0.16));

    if (!text.isEmpty()) {
        const double bodyLen = len - headLen;
        const QFont f = fitted(fontPx > 0 ? fontPx : defaultFontPx(bodyHeight), true, text,
                               bodyLen - bodyHeight * 0.4);
        QPointF centre(bodyHeight * 0.12 + bodyLen / 2, 0);
        // Keep the words upright whichever way the arrow points.
        const bool flip = angle > 90.0 || angle < -90.0;
        // An arrow pointing left has an angle of 180 degrees; another half turn about the text's
        // centre sets the words upright. At exactly 90 or -90 degrees they aren't turned.
        p.translate(centre);
        if (flip)
            p.rotate(180);
        // The 40 px added at each end keep the centre in place and give room to English words
        // longer than the body, which fitted() doesn't shrink.
        const QRectF box(-bodyLen / 2 - 40, -bodyHeight / 2, bodyLen + 80, bodyHeight);
        p.setFont(f);
        if (red) {
            // A dark copy slightly below and to the right goes first, so the white words stand out
            // from the red.
            p.setPen(QColor(90, 0, 0, 150));
            p.drawText(box.translated(0.8, 1.2), Qt::AlignCenter, text);
            p.setPen(Qt::white);
        } else {
            p.setPen(kPaleText);
        }
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.restore();
}

void textArrow(QPainter& p, QPointF tail, QPointF tip, const QString& text, ArrowStyle style,
               double bodyHeight, double fontPx)
{
    paintArrow(p, tail, tip, style, bodyHeight, text, fontPx);
}

// Without text the font size is never looked at, so 0 will do.
void plainArrow(QPainter& p, QPointF tail, QPointF tip, ArrowStyle style, double bodyHeight)
{
    paintArrow(p, tail, tip, style, bodyHeight, QString(), 0);
}

void dashedTrail(QPainter& p, const QPainterPath& path, QColor c, double width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    QPen shadow(QColor(0, 40, 0, 90), width + 2, Qt::CustomDashLine, Qt::RoundCap);
    // Dash lengths count in pen widths: a trail 4 px wide has dashes and gaps of 8 px, and the
    // round caps then lengthen each dash by 2 px at both ends.
    shadow.setDashPattern({2.0, 2.0});
    p.setPen(shadow);
    p.drawPath(path.translated(1, 1.5));
    QPen pen(c, width, Qt::CustomDashLine, Qt::RoundCap);
    pen.setDashPattern({2.0, 2.0});
    p.setPen(pen);
    p.drawPath(path);
    p.restore();
}

void keyCap(QPainter& p, QRectF r, const QString& label, bool pressed, double fontPx, const QString& hint)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // All measures of the key are given for a height of 40 and scaled by u; at a height of 60 u is
    // 1.5 and the corner radius 9.
    const double u = r.height() / 40.0;
    const double radius = 6 * u;
    // Shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(r.translated(2 * u, 3 * u), radius, radius);
    // Body (the sides of the key).
    QLinearGradient side(r.topLeft(), r.bottomLeft());
    side.setColorAt(0, QColor(150, 156, 164));
    side.setColorAt(1, QColor(92, 98, 106));
    p.setBrush(side);
    p.setPen(QPen(QColor(40, 44, 50), 1.3 * u));
    p.drawRoundedRect(r, radius, radius);
    // Top face, lower and lit when pressed.
    const double drop = pressed ? 3 * u : 0;
    // On a key 40 high the face runs from 3 to 32, and when pressed from 6 to 35. It keeps its
    // size and only slides down, so less of the front side shows below it.
    const QRectF face = r.adjusted(4 * u, 3 * u + drop, -4 * u, -8 * u + drop);
    QLinearGradient top(face.topLeft(), face.bottomLeft());
    if (pressed) {
        top.setColorAt(0, QColor(255, 246, 196));
        top.setColorAt(1, QColor(238, 214, 120));
    } else {
        top.setColorAt(0, QColor(255, 255, 255));
        top.setColorAt(1, QColor(214, 220, 226));
    }
    p.setBrush(top);
    p.setPen(QPen(QColor(120, 126, 134), 0.8 * u));
    p.drawRoundedRect(face, radius * 0.8, radius * 0.8);
    p.setPen(QColor(24, 24, 28));
    if (hint.isEmpty()) {
        p.setFont(fitted(fontPx > 0 ? fontPx : face.height() * 0.62, true, label, face.width() - 4 * u));
        p.drawText(face, Qt::AlignCenter, label);
    } else {
        p.setFont(fitted(fontPx > 0 ? fontPx : face.height() * 0.46, true, label, face.width() - 4 * u));
        // With a hint the label is centred in the upper 60 percent of the face and the hint starts
        // at 46 percent. The hint's font doesn't pass through fitted(), so a hint that is too long
        // isn't shrunk.
        p.drawText(face.adjusted(0, 0, 0, -face.height() * 0.40), Qt::AlignCenter, label);
        p.setFont(font(face.height() * 0.42, true));
        p.setPen(QColor(190, 20, 10));
        p.drawText(face.adjusted(0, face.height() * 0.46, 0, 0), Qt::AlignHCenter | Qt::AlignTop, hint);
    }
    p.restore();
}

void mouseGlyph(QPainter& p, QRectF r, MousePart lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    QPainterPath body;
    body.addRoundedRect(r, w * 0.48, w * 0.48);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(body.translated(2, 3));
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(196, 202, 210));
    p.setBrush(g);
    p.setPen(QPen(QColor(40, 44, 50), 1.6));
    p.drawPath(body);
    // Buttons: the upper part split in two.
    const double split = r.top() + h * 0.42;
    const QColor red(230, 40, 30);
    // Clips to the outline so that the square part follows the rounded corners. The inner save and
    // restore lift the clip again before the lines and the wheel are drawn.
    auto fillPart = [&](const QRectF& part) {
        p.save();
        p.setClipPath(body);
        p.fillRect(part, red);
        p.restore();
    };
    if (lit == MousePart::Left)
        fillPart(QRectF(r.left(), r.top(), w / 2, split - r.top()));
    if (lit == MousePart::Right)
        fillPart(QRectF(r.center().x(), r.top(), w / 2, split - r.top()));
    // Drawn after the red fill, which would otherwise cover the dividing lines.
    p.setPen(QPen(QColor(40, 44, 50), 1.4));
    p.drawLine(QPointF(r.left() + 1, split), QPointF(r.right() - 1, split));
    p.drawLine(QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), split));
    // Wheel.
    const QRectF wheel(r.center().x() - w * 0.09, r.top() + h * 0.10, w * 0.18, h * 0.22);
    p.setBrush(lit == MousePart::Wheel ? red : QColor(90, 96, 104));
    p.drawRoundedRect(wheel, wheel.width() / 2, wheel.width() / 2);
    if (lit == MousePart::Wheel) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        for (int i = 1; i <= 3; ++i) {
            const double y = wheel.top() + wheel.height() * i / 4.0;
            p.drawLine(QPointF(wheel.left() + 2, y), QPointF(wheel.right() - 2, y));
        }
    }
    p.restore();
}

// The picture under the painter, less room for a box's shadow.
static QRectF pictureBounds(const QPainter& p)
{
    // Measured in pixels of the device, without regard to a transform on the painter, so tag() and
    // callout() expect an unmoved, unscaled painter. A picture of 418 x 313 gives 2 to 414 across
    // and 2 to 308 down.
    const QPaintDevice* d = p.device();
    return QRectF(2, 2, d->width() - 6, d->height() - 7);
}

void tag(QPainter& p, QRectF box, Qt::Edge pointing, const QString& text, ArrowStyle style, double fontPx)
{
    // A longer word widens the box; the side with the pointer stays where it points.
    const double px = fontPx > 0 ? fontPx : box.height() * 0.56;
    const double pad = box.height() * 0.3;
    // Only a pointer at the left or right pins its edge. One at the top or bottom sits at the
    // centre of the box, which stays put while the box grows to both sides, unless the picture's
    // border pushes the box along.
    const Qt::Edges fixed = pointing == Qt::LeftEdge || pointing == Qt::RightEdge ? Qt::Edges(pointing) : Qt::Edges();
    box = roomFor(box, text, font(px, true), pad, pictureBounds(p), fixed);
    const bool red = style == ArrowStyle::Instruction;
    const double point = qMin(box.width(), box.height()) * 0.55;
    const double half = qMin(box.width(), box.height()) * 0.42;
    const QPointF c = box.center();
    QPainterPath path;
    path.addRoundedRect(box, box.height() * 0.25, box.height() * 0.25);
    QPolygonF head;
    switch (pointing) {
    case Qt::TopEdge:
        // The base of the pointer lies one pixel inside the box, so the two shapes overlap and can
        // be joined.
        head << QPointF(c.x() - half, box.top() + 1) << QPointF(c.x(), box.top() - point)
             << QPointF(c.x() + half, box.top() + 1);
        break;
    case Qt::BottomEdge:
        head << QPointF(c.x() - half, box.bottom() - 1) << QPointF(c.x(), box.bottom() + point)
             << QPointF(c.x() + half, box.bottom() - 1);
        break;
    case Qt::LeftEdge:
        head << QPointF(box.left() + 1, c.y() - half) << QPointF(box.left() - point, c.y())
             << QPointF(box.left() + 1, c.y() + half);
        break;
    case Qt::RightEdge:
        head << QPointF(box.right() - 1, c.y() - half) << QPointF(box.right() + point, c.y())
             << QPointF(box.right() - 1, c.y() + half);
        break;
    }
    QPainterPath headPath;
    headPath.addPolygon(head);
    headPath.closeSubpath();
    // Joined into one path, box and pointer share a single outline with no line between them, and
    // their translucent shadow isn't darker where they overlap.
    path = path.united(headPath);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(path.translated(2, 3));
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, red ? kRedTop : kPaleTop);
    g.setColorAt(1, red ? kRedBottom : kPaleBottom);
    p.setBrush(g);
    p.setPen(QPen(red ? kRedEdge : kPaleEdge, qMax(1.2, box.height() / 18.0), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(path);
    p.setFont(fitted(px, true, text, box.width() - 2 * pad));
    p.setPen(red ? QColor(Qt::white) : kPaleText);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void mousePointer(QPainter& p, QPointF hot, double scale)
{
    // Outline relative to the tip of the pointer, which lands exactly on hot. At scale 1 it is
    // 12.2 wide and 19.2 high.
    static const QPointF pts[] = {{0, 0},   {0, 16.5}, {4.1, 12.9}, {6.9, 19.2},
                                  {9.6, 18.0}, {6.9, 11.9}, {12.2, 11.9}};
    QPolygonF poly;
    for (const QPointF& q : pts)
        poly << hot + q * scale;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(poly.translated(1.5 * scale, 2 * scale));
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.1 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(poly);
    p.restore();
}

void callout(QPainter& p, QRectF box, const QString& text, QPointF tip, ArrowStyle style, double fontPx)
{
    const double px = fontPx > 0 ? fontPx : box.height() * 0.56;
    const double pad = box.height() * 0.3;
    box = roomFor(box, text, font(px, true), pad, pictureBounds(p));
    // The arrow starts at the centre of the box and is painted first, so the box hides its tail.
    // The box must have its final width by now, or the arrow would start off centre.
    plainArrow(p, box.center(), tip, style, qMax(8.0, box.height() * 0.45));
    const bool red = style == ArrowStyle::Instruction;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double radius = box.height() * 0.25;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(box.translated(2, 3), radius, radius);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, red ? kRedTop : kPaleTop);
    g.setColorAt(1, red ? kRedBottom : kPaleBottom);
    p.setBrush(g);
    p.setPen(QPen(red ? kRedEdge : kPaleEdge, qMax(1.2, box.height() / 18.0)));
    p.drawRoundedRect(box, radius, radius);
    p.setFont(fitted(px, true, text, box.width() - 2 * pad));
    p.setPen(red ? QColor(Qt::white) : kPaleText);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void clickBurst(QPainter& p, QPointF c, double radius, int clicks)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < clicks; ++k) {
        // One ring of eight rays per click, each ring further out: the first spans 1.0 to 1.45
        // times the radius, the second 1.55 to 2.0. With clicks at 0 nothing is drawn.
        const double r0 = radius * (1.0 + 0.55 * k), r1 = r0 + radius * 0.45;
        for (int i = 0; i < 8; ++i) {
            const double a = qDegreesToRadians(22.5 + 45.0 * i + 11.0 * k);
            const QPointF u(std::cos(a), std::sin(a));
            // The dark stroke is 1.6 px wider than the yellow one painted over it, which leaves a
            // rim of 0.8 px that shows on light ground.
            p.setPen(QPen(QColor(60, 40, 0, 200), radius * 0.22 + 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + u * r0, c + u * r1);
            p.setPen(QPen(QColor(255, 232, 70), radius * 0.22, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + u * r0, c + u * r1);
        }
    }
    p.restore();
}

void targetMark(QPainter& p, QPointF c, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The first pass lays a white mark 2.2 px wider, the second the red one on top, so a rim of
    // 1.1 px remains. The cross lines stop at 0.3 of the radius and leave the centre open.
    for (int pass = 0; pass < 2; ++pass) {
        const QColor col = pass ? QColor(230, 30, 30) : QColor(255, 255, 255, 230);
        const double w = pass ? radius * 0.16 : radius * 0.16 + 2.2;
        p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(c, radius * 0.62, radius * 0.62);
        p.drawLine(c + QPointF(-radius, 0), c + QPointF(-radius * 0.3, 0));
        p.drawLine(c + QPointF(radius * 0.3, 0), c + QPointF(radius, 0));
        p.drawLine(c + QPointF(0, -radius), c + QPointF(0, -radius * 0.3));
        p.drawLine(c + QPointF(0, radius * 0.3), c + QPointF(0, radius));
    }
    p.restore();
}

void haloText(QPainter& p, QRectF r, int flags, const QString& text, const QFont& f, QColor fill,
              QColor halo, double haloWidth)
{
    const QFontMetricsF fm(f);
    const QRectF b = fm.boundingRect(r, flags, text);
    double x = b.left();
    // A path is placed by its baseline, not by the top of the text, hence the ascent. addText()
    // lays out a single line, so text that flags would wrap isn't wrapped here.
    const double y = b.top() + fm.ascent();
    QPainterPath path;
    path.addText(QPointF(x, y), f, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pen runs centred on the outline, so twice the width gives haloWidth outside the letters;
    // the fill painted afterwards covers the inner half.
    p.setPen(QPen(halo, haloWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Writes name.png into the output folder, or for other languages into a subfolder named after the
// language, which is made when needed. For English the output folder must already exist. A wrong
// size, a folder that can't be made or a failed write ends the program with status 1.
void save(const QImage& img, const QString& name, int w, int h)
{
    if (img.width() != w || img.height() != h) {
        std::fprintf(stderr, "artgen: %s is %dx%d, expected %dx%d\n", qPrintable(name), img.width(),
                     img.height(), w, h);
        std::exit(1);
    }
    QDir dir(g_outDir);
    if (!english() && !(dir.mkpath(g_language) && dir.cd(g_language))) {
        std::fprintf(stderr, "artgen: cannot make the folder %s in %s\n", qPrintable(g_language), qPrintable(g_outDir));
        std::exit(1);
    }
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    // RGB32 has no alpha channel, so the file is opaque.
    if (!img.convertToFormat(QImage::Format_RGB32).save(path, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be filled before anything is painted with
    // partial cover.
    img.fill(QColor(52, 140, 52));
    return img;
}

} // namespace artkit
