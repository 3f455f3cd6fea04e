// Training equipment for drills, in the figures' manner: seen from above, lit
// from the upper left, a dark rim round every silhouette and the figures' soft
// shadow. Tall things (pole, flag, mannequin, hurdle) are seen from slightly in
// front, so they rise towards the top of their picture from a base at the bottom;
// that is what makes them read as standing up at 12 to 40 pixels.
//
// Each piece is drawn in window pixels of a drill board at its start zoom, the
// painter scaled by kEquipmentScale.
#include "drill_art.h"
#include "paint_util.h"

#include <vector>

namespace artgen {

namespace {

// The dark edge, in window pixels on each side: a little under the figures' rim,
// since the pieces are thinner than a body.
constexpr qreal kRim = 0.55;
constexpr qreal kInner = 0.3;

struct Shape {
    QPainterPath path;
    QBrush fill;
};

// Shapes painted in order over one rim that surrounds all of them, so the rim
// never cuts across the piece.
class Piece {
public:
    explicit Piece(const QColor& outline) : outline_(outline) {}
    void add(const QPainterPath& path, const QBrush& fill) { shapes_.push_back({path, fill}); }
    void band(QPointF a, QPointF b, qreal width, const QBrush& fill, Qt::PenCapStyle cap = Qt::RoundCap)
    {
        QPainterPath line;
        line.moveTo(a);
        line.lineTo(b);
        QPainterPathStroker s;
        s.setWidth(width);
        s.setCapStyle(cap);
        add(s.createStroke(line).simplified(), fill);
    }
    void ellipse(QPointF c, qreal rx, qreal ry, const QBrush& fill)
    {
        QPainterPath e;
        e.addEllipse(c, rx, ry);
        add(e, fill);
    }
    // A round band from radius `inner` to `outer`: the ground shows through the middle.
    void annulus(QPointF c, qreal outer, qreal inner, const QBrush& fill)
    {
        QPainterPath band;
        band.addEllipse(c, outer, outer);
        band.addEllipse(c, inner, inner);
        add(band, fill);
    }
    void paint(QPainter& p) const
    {
        p.setPen(QPen(outline_, 2 * kRim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(outline_);
        for (const Shape& s : shapes_) p.drawPath(s.path);
        p.setPen(QPen(outline_, kInner, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Shape& s : shapes_) {
            p.setBrush(s.fill);
            p.drawPath(s.path);
        }
    }

private:
    QColor outline_;
    std::vector<Shape> shapes_;
};

// A rounded surface lit from the upper left: the middle tone over most of it, so it
// reads as one strong colour when small.
QBrush lit(QPointF centre, qreal radius, const QColor& hi, const QColor& mid, const QColor& lo)
{
    QRadialGradient g(centre, radius * 1.3, centre + QPointF(-0.35, -0.45) * radius);
    g.setColorAt(0.0, hi);
    g.setColorAt(0.4, mid);
    g.setColorAt(0.8, mid);
    g.setColorAt(1.0, lo);
    return g;
}

// A tube or strap lit from the left (upright) or from above (lying across).
QBrush litAcross(QPointF a, QPointF b, const QColor& hi, const QColor& mid, const QColor& lo)
{
    QLinearGradient g(a, b);
    g.setColorAt(0.0, hi);
    g.setColorAt(0.35, mid);
    g.setColorAt(0.75, mid);
    g.setColorAt(1.0, lo);
    return g;
}

const QColor kTyre(46, 48, 54), kTyreLight(104, 108, 118), kTyreShade(24, 26, 30);

// A weighted rubber foot, seen from slightly in front.
void base(Piece& piece, QPointF c, qreal rx, qreal ry)
{
    piece.ellipse(c, rx, ry, lit(c, rx, kTyreLight, kTyre, kTyreShade));
}

// A saucer marker: a low dome with the ground showing through its top.
void markerCone(QPainter& p, QSizeF s)
{
    const QPointF c(s.width() / 2 - 0.3, s.height() / 2 - 0.3);
    const qreal r = s.width() / 2 - 1.8;
    Piece piece(QColor(92, 38, 0));
    piece.annulus(c, r, r * 0.25, lit(c, r, QColor(255, 204, 120), QColor(255, 128, 14), QColor(200, 74, 0)));
    piece.annulus(c, r * 0.62, r * 0.25, lit(c, r * 0.62, QColor(255, 226, 170), QColor(255, 158, 44), QColor(226, 96, 4)));
    piece.paint(p);
}

// A slalom pole in red and white bands on its rubber foot.
void pole(QPainter& p, QSizeF s)
{
    const qreal x = s.width() / 2 - 0.4, foot = s.height() - 4.2, top = 2.4;
    Piece piece(QColor(56, 10, 8));
    base(piece, QPointF(x, foot), s.width() / 2 - 1.6, 2.4);
    // Nearer the eye at the top: a touch wider there.
    constexpr int bands = 5;
    for (int i = 0; i < bands; ++i) {
        const qreal y0 = foot - (foot - top) * i / bands, y1 = foot - (foot - top) * (i + 1) / bands;
        const qreal w0 = 2.3 + 0.5 * i / bands, w1 = 2.3 + 0.5 * (i + 1) / bands;
        QPainterPath seg;
        seg.moveTo(x - w0 / 2, y0);
        seg.lineTo(x - w1 / 2, y1);
        seg.lineTo(x + w1 / 2, y1);
        seg.lineTo(x + w0 / 2, y0);
        seg.closeSubpath();
        const bool red = i % 2 == 0;
        piece.add(seg, litAcross(QPointF(x - 1.5, 0), QPointF(x + 1.5, 0), red ? QColor(255, 120, 100) : Qt::white,
                                 red ? QColor(226, 30, 24) : QColor(244, 244, 246), red ? QColor(150, 12, 8) : QColor(176, 176, 184)));
    }
    piece.ellipse(QPointF(x, top), 1.5, 0.9, lit(QPointF(x, top), 1.5, QColor(255, 150, 130), QColor(226, 30, 24), QColor(150, 12, 8)));
    piece.paint(p);
}

// A pop-up goal from above, its crossbar along the bottom: the net runs back
// from it and narrows towards the back, as seen from a little in front.
void miniGoal(QPainter& p, QSizeF s)
{
    const qreal l = 3.2, r = s.width() - 3.8, front = s.height() - 4.0, back = 3.0, inset = 2.4;
    QPainterPath net;
    net.moveTo(l, front);
    net.lineTo(l + inset, back);
    net.lineTo(r - inset, back);
    net.lineTo(r, front);
    net.closeSubpath();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(net);
    p.setClipPath(net);
    p.setPen(QPen(QColor(250, 250, 250, 220), 0.32));
    const qreal cell = 2.3, hgt = front - back;
    for (qreal x0 = l - hgt; x0 < r + hgt; x0 += cell) {
        p.drawLine(QPointF(x0, back), QPointF(x0 + hgt, front));
        p.drawLine(QPointF(x0 + hgt, back), QPointF(x0, front));
    }
    p.restore();

    const QColor white(250, 250, 252), pale(214, 218, 226);
    Piece frame(QColor(22, 26, 36));
    const QBrush side = litAcross(QPointF(0, back), QPointF(0, front), white, white, pale);
    frame.band(QPointF(l + inset, back), QPointF(r - inset, back), 0.9, white);
    frame.band(QPointF(l, front), QPointF(l + inset, back), 0.9, side);
    frame.band(QPointF(r, front), QPointF(r - inset, back), 0.9, side);
    frame.band(QPointF(l, front), QPointF(r, front), 1.7, litAcross(QPointF(0, front - 1), QPointF(0, front + 1), Qt::white, white, pale));
    for (qreal x : {l, r}) frame.ellipse(QPointF(x, front), 1.35, 1.35, lit(QPointF(x, front), 1.35, Qt::white, white, pale));
    frame.paint(p);
}

// A corner flag: a thin pole on a spike and a red cloth blowing to the right.
void flag(QPainter& p, QSizeF s)
{
    const qreal x = 4.4, foot = s.height() - 3.6, top = 2.2;
    Piece piece(QColor(40, 12, 8));
    base(piece, QPointF(x, foot), 2.4, 1.3);
    piece.band(QPointF(x, foot), QPointF(x, top + 0.6), 1.3,
               litAcross(QPointF(x - 0.7, 0), QPointF(x + 0.7, 0), Qt::white, QColor(250, 236, 160), QColor(196, 170, 60)));
    const qreal r = s.width() - 1.8;
    QPainterPath cloth;
    cloth.moveTo(x + 0.4, top + 0.9);
    cloth.cubicTo(x + 4.0, top - 0.6, r - 4.0, top + 2.6, r, top + 1.4);
    cloth.cubicTo(r - 0.8, top + 4.0, r - 0.6, top + 6.0, r - 0.4, top + 8.2);
    cloth.cubicTo(r - 4.0, top + 9.4, x + 4.0, top + 6.4, x + 0.4, top + 8.4);
    cloth.closeSubpath();
    // Folds across the cloth: light and shade alternating as it ripples.
    QLinearGradient folds(QPointF(x, 0), QPointF(r, 0));
    folds.setColorAt(0.0, QColor(200, 20, 16));
    folds.setColorAt(0.3, QColor(255, 70, 52));
    folds.setColorAt(0.55, QColor(214, 26, 20));
    folds.setColorAt(0.8, QColor(255, 84, 64));
    folds.setColorAt(1.0, QColor(186, 16, 12));
    piece.add(cloth, folds);
    piece.ellipse(QPointF(x, top), 1.1, 1.1, lit(QPointF(x, top), 1.1, Qt::white, QColor(255, 214, 40), QColor(196, 140, 0)));
    piece.paint(p);
}

// A free-kick mannequin: a flat figure standing on its spike bar, seen from in
// front and above, so it is shortened and its head points up the picture.
void mannequin(QPainter& p, QSizeF s)
{
    const qreal c = s.width() / 2 - 0.3, foot = s.height() - 3.4;
    Piece piece(QColor(10, 12, 20));
    piece.band(QPointF(c - 5.2, foot), QPointF(c + 5.2, foot), 2.0, litAcross(QPointF(0, foot - 1), QPointF(0, foot + 1), kTyreLight, kTyre, kTyreShade));
    QPainterPath body;
    const qreal sh = 10.2, neck = 9.6, waist = 21.0, hem = foot - 0.6;
    body.moveTo(c - 2.2, neck);
    body.cubicTo(c - 5.5, neck + 0.2, c - 7.6, sh - 0.2, c - 8.0, sh + 2.6);
    body.lineTo(c - 6.2, waist - 3.0);
    body.lineTo(c - 5.4, waist);
    body.lineTo(c - 5.0, hem);
    body.lineTo(c + 5.0, hem);
    body.lineTo(c + 5.4, waist);
    body.lineTo(c + 6.2, waist - 3.0);
    body.lineTo(c + 8.0, sh + 2.6);
    body.cubicTo(c + 7.6, sh - 0.2, c + 5.5, neck + 0.2, c + 2.2, neck);
    body.closeSubpath();
    const QColor hi(112, 124, 176), mid(44, 56, 112), lo(22, 28, 64);
    piece.band(QPointF(c, 6.0), QPointF(c, neck + 1.0), 3.0, mid);
    piece.add(body, lit(QPointF(c, waist - 4), 12, hi, mid, lo));
    piece.ellipse(QPointF(c, 5.6), 3.5, 3.5, lit(QPointF(c, 5.6), 3.5, hi, mid, lo));
    piece.paint(p);
    // A white stripe across the chest: the wall's mark, and light against the rim.
    p.setPen(QPen(QColor(240, 242, 248), 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c - 6.9, 14.4), QPointF(c + 6.9, 14.4));
}

// An agility ladder lying flat: two dark straps and yellow rungs.
void ladder(QPainter& p, QSizeF s)
{
    const qreal l = 1.8, r = s.width() - 2.4, t = 2.4, b = s.height() - 3.0;
    constexpr int rungs = 9;
    Piece piece(QColor(20, 18, 10));
    const QBrush strap = QColor(40, 42, 48);
    piece.band(QPointF(l, t), QPointF(r, t), 1.2, strap, Qt::FlatCap);
    piece.band(QPointF(l, b), QPointF(r, b), 1.2, strap, Qt::FlatCap);
    for (int i = 0; i < rungs; ++i) {
        const qreal x = l + 1.1 + (r - l - 2.2) * i / (rungs - 1);
        QPainterPath rung;
        rung.addRoundedRect(QRectF(x - 1.1, t - 1.0, 2.2, b - t + 2.0), 0.6, 0.6);
        piece.add(rung, litAcross(QPointF(x - 1.1, t), QPointF(x + 1.1, b), QColor(255, 246, 160), QColor(255, 210, 0), QColor(206, 150, 0)));
    }
    piece.paint(p);
}

// A low hurdle seen from in front and above: the bar up the picture, the legs
// down to their feet on the ground.
void hurdle(QPainter& p, QSizeF s)
{
    const qreal l = 4.0, r = s.width() - 4.6, bar = 3.0, feet = s.height() - 3.2;
    const QColor hi(150, 200, 255), mid(34, 120, 232), lo(16, 70, 160);
    Piece piece(QColor(8, 20, 52));
    for (qreal x : {l, r}) {
        piece.band(QPointF(x - 1.7, feet), QPointF(x + 1.7, feet), 1.5, litAcross(QPointF(0, feet - 1), QPointF(0, feet + 1), kTyreLight, kTyre, kTyreShade));
        piece.band(QPointF(x, feet), QPointF(x, bar), 1.3, litAcross(QPointF(x - 0.7, 0), QPointF(x + 0.7, 0), hi, mid, lo));
    }
    piece.band(QPointF(l, bar), QPointF(r, bar), 2.0, litAcross(QPointF(0, bar - 1), QPointF(0, bar + 1), hi, mid, lo));
    piece.paint(p);
}

// A flat agility ring: a red band with the grass inside.
void ring(QPainter& p, QSizeF s)
{
    const QPointF c(s.width() / 2 - 0.3, s.height() / 2 - 0.3);
    const qreal r = s.width() / 2 - 2.0;
    Piece piece(QColor(70, 4, 10));
    piece.annulus(c, r, r - 1.9, lit(c, r, QColor(255, 150, 150), QColor(228, 34, 48), QColor(150, 10, 22)));
    piece.paint(p);
}

using Painter = void (*)(QPainter&, QSizeF);

const Painter kPainters[] = {markerCone, pole, miniGoal, flag, mannequin, ladder, hurdle, ring};

} // namespace

const std::vector<EquipmentPiece>& equipmentPieces()
{
    static const std::vector<EquipmentPiece> pieces{
        {"Img_Eq_Cone", 7, 7},       {"Img_Eq_Pole", 7, 17},   {"Img_Eq_MiniGoal", 24, 13},
        {"Img_Eq_Flag", 9, 17},      {"Img_Eq_Mannequin", 12, 20}, {"Img_Eq_Ladder", 40, 9},
        {"Img_Eq_Hurdle", 14, 7},    {"Img_Eq_Ring", 9, 9},
    };
    return pieces;
}

QSize drillBoardSize(int refWidth, int refHeight)
{
    // As the board's Fit does it: truncated, for a pitch shown 1359 x 1221.
    return {refWidth * 1359 / 742, refHeight * 1221 / 677};
}

void drawEquipment(const QString& outDir)
{
    const std::vector<EquipmentPiece>& pieces = equipmentPieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const QSize board = drillBoardSize(pieces[i].refWidth, pieces[i].refHeight);
        QImage layer = transparentCanvas(board.width() * kEquipmentScale, board.height() * kEquipmentScale);
        {
            QPainter p(&layer);
            smooth(p);
            p.scale(kEquipmentScale, kEquipmentScale);
            kPainters[i](p, QSizeF(board));
        }
        // The figures' shadow, at the figures' offset and softness.
        QImage out = softShadow(layer, QColor(0, 24, 0, 90), 2.0, 3.0, 2);
        QPainter p(&out);
        p.drawImage(0, 0, layer);
        p.end();
        const QString name = QString::fromLatin1(pieces[i].name);
        requireClearEdges(out, name);
        savePng(out, outDir, name);
    }
}

} // namespace artgen
