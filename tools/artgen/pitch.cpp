// The two pitches: striped green grass with white lines, and white with black lines;
// and the same two grounds without any lines or goals.
//
// The board places its players, keepers and goal net by fractions of the pitch
// picture, so the landmarks here are fractions too: goal lines at 10.3 % and
// 89.7 % of the height, goal posts at 45.2 % and 55.8 % of the width, the goal
// boxes reaching back to 8 % and 92 %. The touchlines (20.5 % and 80.5 %) are
// centred on the goals, so the centre circle lines up with the penalty areas.
#include "art_parts.h"
#include "paint_util.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <vector>

namespace artgen {

namespace {

struct PitchStyle {
    QColor grassA, grassB;   // the two mowing stripes (equal for a plain ground)
    QColor line;
    QColor netShade;         // the ground under the net
    QColor mesh;
    QColor postEdge;
    qreal lineWidth;
    int grain;               // amplitude of the grass grain, 0 for none
};

struct Geometry {
    qreal w, h;
    qreal left, right, top, bottom;   // touchlines and goal lines
    qreal postL, postR;                // goal mouth
    qreal goalDepth;                   // goal line to back of the net
    qreal sx, sy;                      // pixels per metre across and along the pitch
    qreal sc;                          // pixels per metre for circles
};

Geometry geometryFor(int w, int h)
{
    Geometry g;
    g.w = w;
    g.h = h;
    g.left = 0.205 * w;
    g.right = 0.805 * w;
    g.top = 0.103 * h;
    g.bottom = 0.897 * h;
    g.postL = 0.452 * w;
    g.postR = 0.558 * w;
    g.goalDepth = g.top - 0.080 * h;
    g.sx = (g.right - g.left) / 68.0;
    g.sy = (g.bottom - g.top) / 105.0;
    g.sc = (g.sx + g.sy) / 2.0;
    return g;
}

void grass(QPainter& p, const Geometry& g, const PitchStyle& st)
{
    p.fillRect(QRectF(0, 0, g.w, g.h), st.grassA);
    if (st.grassA == st.grassB) return;
    // Fourteen stripes along the pitch, the halfway line on a stripe edge,
    // carried on into the surround.
    const qreal band = (g.bottom - g.top) / 14.0;
    const qreal mid = (g.top + g.bottom) / 2.0;
    for (int i = -20; i < 20; ++i) {
        if (i % 2 == 0) continue;
        const qreal y0 = mid + i * band;
        p.fillRect(QRectF(0, y0, g.w, band), st.grassB);
    }
}

// A goal seen from above, its mouth on the line at `lineY`, the net reaching
// `dir` (-1 up, +1 down) for the goal's depth.
void goal(QPainter& p, const Geometry& g, const PitchStyle& st, qreal lineY, int dir)
{
    const qreal backY = lineY + dir * g.goalDepth;
    const QRectF box(QPointF(g.postL, qMin(lineY, backY)), QPointF(g.postR, qMax(lineY, backY)));

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(st.netShade);
    p.drawRect(box);

    // Net mesh, clipped to the goal.
    p.setClipRect(box.adjusted(1, 1, -1, -1));
    p.setPen(QPen(st.mesh, 1.6));
    const qreal cell = 9.0;
    for (qreal x = box.left() - box.height(); x < box.right() + box.height(); x += cell) {
        p.drawLine(QPointF(x, box.top()), QPointF(x + box.height(), box.bottom()));
        p.drawLine(QPointF(x + box.height(), box.top()), QPointF(x, box.bottom()));
    }
    p.setClipping(false);

    // Frame: back bar and side stays, then the crossbar over the line and the posts.
    p.setPen(QPen(st.line, st.lineWidth * 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(g.postL, backY), QPointF(g.postR, backY));
    p.drawLine(QPointF(g.postL, lineY), QPointF(g.postL, backY));
    p.drawLine(QPointF(g.postR, lineY), QPointF(g.postR, backY));
    p.setPen(QPen(st.line, st.lineWidth * 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(g.postL, lineY), QPointF(g.postR, lineY));
    p.setPen(QPen(st.postEdge, 2.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(g.postL, lineY), st.lineWidth * 1.5, st.lineWidth * 1.5);
    p.drawEllipse(QPointF(g.postR, lineY), st.lineWidth * 1.5, st.lineWidth * 1.5);
    p.restore();
}

// One half's markings, the goal line at `lineY`, play running `dir` into the pitch.
void penaltyEnd(QPainter& p, const Geometry& g, qreal lineY, int dir)
{
    const qreal cx = (g.postL + g.postR) / 2.0;
    const qreal halfGoal = (g.postR - g.postL) / 2.0;
    auto boxAt = [&](qreal halfWidth, qreal depth) {
        const qreal y1 = lineY + dir * depth;
        return QRectF(QPointF(cx - halfWidth, qMin(lineY, y1)), QPointF(cx + halfWidth, qMax(lineY, y1)));
    };
    const QRectF goalArea = boxAt(halfGoal + 5.5 * g.sx, 5.5 * g.sy);
    const QRectF penaltyArea = boxAt(halfGoal + 16.5 * g.sx, 16.5 * g.sy);
    p.drawRect(goalArea);
    p.drawRect(penaltyArea);

    const QPointF spot(cx, lineY + dir * 11.0 * g.sy);
    const qreal r = 9.15 * g.sc;
    // The arc outside the penalty area: clip away everything inside it.
    p.save();
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, g.w, g.h));
    QPainterPath inside;
    inside.addRect(penaltyArea);
    p.setClipPath(outside.subtracted(inside));
    p.drawEllipse(spot, r, r);
    p.restore();

    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(spot, 6.0, 6.0);
    p.restore();
}

// A fine grain over the grass so that it does not look like flat paint when
// zoomed in: short vertical streaks two pixels wide read like blades. Sparse
// changes keep the picture's file small.
void grain(QImage& img, int amplitude)
{
    Rng rng(1381u);
    std::vector<int> column(size_t(img.width() / 2 + 1), 0);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (auto& c : column)
            if (rng.below(5) == 0) c = rng.below(2 * amplitude + 1) - amplitude;
        for (int x = 0; x < img.width(); ++x) {
            const int n = column[size_t(x / 2)];
            line[x] = qRgb(qBound(0, qRed(line[x]) + n, 255), qBound(0, qGreen(line[x]) + n, 255),
                           qBound(0, qBlue(line[x]) + n, 255));
        }
    }
}

// Without markings: the plain ground of a drill laid out anywhere.
QImage pitch(int w, int h, const PitchStyle& st, bool markings = true)
{
    const Geometry g = geometryFor(w, h);
    QImage img = opaqueCanvas(w, h, st.grassA);
    QPainter p(&img);
    smooth(p);
    grass(p, g, st);
    if (st.grain > 0) {
        p.end();
        grain(img, st.grain);
        p.begin(&img);
        smooth(p);
    }
    if (!markings) {
        p.end();
        return img;
    }

    goal(p, g, st, g.top, -1);
    goal(p, g, st, g.bottom, +1);

    QPen pen(st.line, st.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(g.left, g.top), QPointF(g.right, g.bottom)));

    const qreal midY = (g.top + g.bottom) / 2.0;
    const qreal cx = (g.left + g.right) / 2.0;
    p.drawLine(QPointF(g.left, midY), QPointF(g.right, midY));
    const qreal r = 9.15 * g.sc;
    p.drawEllipse(QPointF(cx, midY), r, r);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(st.line);
    p.drawEllipse(QPointF(cx, midY), 6.5, 6.5);
    p.restore();

    penaltyEnd(p, g, g.top, +1);
    penaltyEnd(p, g, g.bottom, -1);

    // Corner arcs (quarter circles inside the pitch).
    const qreal cr = 1.6 * g.sc;
    p.drawArc(QRectF(g.left - cr, g.top - cr, 2 * cr, 2 * cr), 270 * 16, 90 * 16);
    p.drawArc(QRectF(g.right - cr, g.top - cr, 2 * cr, 2 * cr), 180 * 16, 90 * 16);
    p.drawArc(QRectF(g.left - cr, g.bottom - cr, 2 * cr, 2 * cr), 0 * 16, 90 * 16);
    p.drawArc(QRectF(g.right - cr, g.bottom - cr, 2 * cr, 2 * cr), 90 * 16, 90 * 16);
    p.end();
    return img;
}

// The pitch as an 8-bit palette picture, which keeps the file small: the 256
// most frequent colours form the palette (the grass and line colours, nearly
// all of the picture) and the rare anti-aliasing shades take their nearest entry.
QImage toPalette(const QImage& src)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) ++counts[line[x] | 0xff000000u];
    }
    std::vector<std::pair<qint64, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) byCount.emplace_back(-it.value(), it.key());
    std::sort(byCount.begin(), byCount.end());
    QList<QRgb> palette;
    for (size_t i = 0; i < byCount.size() && i < 256; ++i) palette.append(byCount[i].second);

    QHash<QRgb, uchar> index;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        int best = 0, bestD = INT_MAX;
        for (int i = 0; i < palette.size(); ++i) {
            const QRgb c = it.key(), q = palette[i];
            const int dr = qRed(c) - qRed(q), dg = qGreen(c) - qGreen(q), db = qBlue(c) - qBlue(q);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestD) best = i, bestD = d;
        }
        index.insert(it.key(), uchar(best));
    }
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x) dst[x] = index.value(line[x] | 0xff000000u);
    }
    return out;
}

} // namespace

void drawPitches(const QString& outDir)
{
    const PitchStyle green{
        QColor(74, 160, 68), QColor(62, 144, 58), QColor(250, 252, 248),
        QColor(44, 108, 42), QColor(232, 240, 232), QColor(70, 90, 70), 5.0, 3,
    };
    savePng(toPalette(pitch(1509, 1381, green)), outDir, QStringLiteral("Img_Brd1"));
    savePng(toPalette(pitch(1509, 1381, green, false)), outDir, QStringLiteral("Img_BrdGrass"));

    const PitchStyle white{
        QColor(255, 255, 255), QColor(255, 255, 255), QColor(16, 16, 16),
        QColor(236, 236, 236), QColor(140, 140, 140), QColor(16, 16, 16), 5.0, 0,
    };
    savePng(toPalette(pitch(1505, 1376, white)), outDir, QStringLiteral("Img_Brd2"));
    savePng(toPalette(pitch(1505, 1376, white, false)), outDir, QStringLiteral("Img_BrdGrass2"));
}

} // namespace artgen
