#pragma once
// Drawing kit shared by the formation diagrams and the manual pictures: the
// pitch, the sprites (read back from the generator's own output), arrows,
// key caps, the mouse pointer and text.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace artkit {

// Folder the generator writes into; the sprites and the pitch are read from
// there, so the diagrams show exactly the figures the board shows.
void setOutDir(const QString& outDir);
QString outDir();

// The language the pictures are drawn in: "en", the default, or a translation's suffix
// ("ja", "de", "pt_BR", ...). Pictures of another language are written into
// outDir/<language>/, and Japanese asks for a Japanese font first.
void setLanguage(const QString& language);
QString language();

// "DejaVu Sans" at a pixel size (for Japanese, a Japanese font before it).
QFont font(double pixelSize, bool bold = false, bool italic = false);
// font(), a little smaller where a translated `text` would be wider than `room`; English
// keeps its size, so that its pictures stay as they were.
QFont fitted(double pixelSize, bool bold, const QString& text, double room);
// `box` made wide enough for a translated `text` in `f` with `pad` on either side, about
// its centre (or away from `fixed`, the edge that must not move), and kept within
// `bounds`. English and words that fit keep the box as it is.
QRectF roomFor(QRectF box, const QString& text, const QFont& f, double pad, const QRectF& bounds,
               Qt::Edges fixed = {});

// ---- Pitch ---------------------------------------------------------------
// Places on the pitch as fractions of the pitch picture (1509 x 1381).
constexpr int kPitchW = 1509;
constexpr int kPitchH = 1381;
constexpr double kTouchLeft = 0.20, kTouchRight = 0.80;
constexpr double kGoalLineTop = 0.103, kGoalLineBottom = 0.897;
constexpr double kPostLeft = 0.452, kPostRight = 0.558;

// The green pitch picture; drawn here when the generator has not written it.
const QImage& pitch();

// A window onto the pitch: `zoom` picture pixels per pitch-picture pixel,
// `centre` the pitch point (fractions) shown in the middle of `dst`.
struct PitchView {
    QRectF dst;
    QPointF centre;
    double zoom = 1.0;
    QPointF map(QPointF frac) const;   // pitch fraction -> picture point
    double len(double pitchPx) const { return pitchPx * zoom; }
};
void drawPitch(QPainter& p, const PitchView& v);

// Board window coordinates of a tactics board as it opens (Left -317,
// Top -520, 1359 x 1221) as pitch fractions: the centre of a sprite of
// `size` px placed at Left/Top `x`, `y`.
QPointF boardToPitch(double x, double y, double size);

// ---- Sprites -------------------------------------------------------------
// A sprite frame by image name ("Img_Player_25"), smoothly scaled to `size`.
QImage sprite(const QString& name, int size);
// Draw centred on `c`, with a soft shadow on the grass; `opacity` < 1 for
// ghost figures.
void drawSprite(QPainter& p, const QString& name, QPointF c, int size, double opacity = 1.0,
                bool shadow = true);

// ---- Callouts ------------------------------------------------------------
enum class ArrowStyle { Instruction, Result };

// A block arrow from `tail` to `tip` carrying `text` inside its body (drawn
// along the arrow, upright). Red for the instruction, pale for the result.
void textArrow(QPainter& p, QPointF tail, QPointF tip, const QString& text, ArrowStyle style,
               double bodyHeight = 30, double fontPx = 0);
// The length of arrow that just holds `text` at that body height.
double textArrowLength(const QString& text, double bodyHeight, double fontPx = 0);
// A plain block arrow (no text).
void plainArrow(QPainter& p, QPointF tail, QPointF tip, ArrowStyle style, double bodyHeight = 14);
// Dashed path line (a run, a pass, a drag).
void dashedTrail(QPainter& p, const QPainterPath& path, QColor c = QColor(255, 255, 255, 220),
                 double width = 3);

// A keyboard key seen from above; `label` in bold on the cap, `hint` (an
// arrow, say) small below it.
void keyCap(QPainter& p, QRectF r, const QString& label, bool pressed = false, double fontPx = 0,
            const QString& hint = QString());
// The mouse pointer with its hot spot at `hot`; `scale` 1 is 20 px tall.
void mousePointer(QPainter& p, QPointF hot, double scale = 1.0);
// A computer mouse seen from above in `r`, one part lit red.
enum class MousePart { None, Left, Right, Wheel };
void mouseGlyph(QPainter& p, QRectF r, MousePart lit);
// A label box with a pointer on one side (Qt::LeftEdge .. BottomEdge):
// the pale form names a result, the red one gives an instruction.
void tag(QPainter& p, QRectF box, Qt::Edge pointing, const QString& text, ArrowStyle style,
         double fontPx = 0);
// A label box with a plain arrow from it to `tip`, for targets no straight
// text arrow can reach.
void callout(QPainter& p, QRectF box, const QString& text, QPointF tip, ArrowStyle style, double fontPx = 0);
// Short rays around a clicked point.
void clickBurst(QPainter& p, QPointF c, double radius, int clicks = 1);
// The kick / run target marker.
void targetMark(QPainter& p, QPointF c, double radius);

// Text with a dark halo so it reads on grass.
void haloText(QPainter& p, QRectF r, int flags, const QString& text, const QFont& f,
              QColor fill = Qt::white, QColor halo = QColor(0, 40, 0, 200), double haloWidth = 3);

// Write `img` as outDir/<name>.png; the size is checked against the page
// layout so a slip shows at once.
void save(const QImage& img, const QString& name, int w, int h);

// A new transparent-free canvas of that size, ready to paint.
QImage canvas(int w, int h);

// ---- Formations ----------------------------------------------------------
struct Formation {
    const char* image;      // picture name, e.g. "Img_442_Itly"
    const char* shape;      // "4-4-2"
    const char* variant;    // "Diamond" or ""
    int place[10][2];       // Left, Top of Player1..Player10 on the first tactics board
};
// Formation n (1..10).
const Formation& formation(int n);
// The diagram of formation n at its native 418 x 313.
QImage formationDiagram(int n);

} // namespace artkit
