// The ten formation diagrams of the formation chooser. Each shows the own
// half of the pitch with the keeper at the bottom and the ten field players
// where the first tactics board puts them, so picture and board agree.
#include "artgen.h"
#include "formations_kit.h"
#include "manual_words.h"

#include <QLinearGradient>
#include <QPainter>

namespace artkit {

namespace {

// Left, Top of Player1..Player10 on the first tactics board (27 px sprites,
// board image at Left -317, Top -520, 1359 x 1221).
const Formation kFormations[10] = {
    {"Img_442_Itly", "4-4-2", "",
     {{100, 350}, {273, 350}, {432, 350}, {605, 350}, {100, 205}, {273, 205}, {432, 205}, {606, 205},
      {273, 80}, {432, 80}}},
    {"Img_442_Diamond", "4-4-2", "Diamond",
     {{100, 350}, {273, 350}, {432, 350}, {605, 350}, {100, 222}, {351, 260}, {351, 185}, {605, 222},
      {273, 80}, {432, 80}}},
    {"Img_442_JPN", "4-4-2", "Box",
     {{100, 350}, {273, 350}, {432, 350}, {605, 350}, {215, 168}, {273, 252}, {432, 252}, {483, 168},
      {273, 80}, {432, 80}}},
    {"Img_433", "4-3-3", "",
     {{100, 350}, {273, 350}, {432, 350}, {605, 350}, {203, 193}, {349, 255}, {470, 193}, {73, 117},
      {349, 80}, {612, 117}}},
    {"Img_352", "3-5-2", "",
     {{143, 362}, {357, 417}, {551, 362}, {44, 227}, {252, 270}, {348, 184}, {436, 272}, {651, 227},
      {273, 80}, {432, 80}}},
    {"Img_451_JPN", "4-5-1", "4-2-3-1",
     {{100, 350}, {273, 350}, {432, 350}, {605, 350}, {73, 145}, {228, 266}, {348, 179}, {466, 266},
      {607, 144}, {348, 80}}},
    {"Img_451", "4-5-1", "4-1-4-1",
     {{100, 350}, {273, 350}, {432, 350}, {605, 352}, {76, 206}, {245, 182}, {348, 269}, {435, 182},
      {618, 206}, {348, 80}}},
    {"Img_343", "3-4-3", "Diamond",
     {{111, 357}, {348, 393}, {589, 357}, {87, 224}, {348, 277}, {348, 177}, {613, 225}, {90, 80},
      {348, 80}, {612, 80}}},
    {"Img_451_3Bla", "4-5-1", "4-3-2-1",
     {{100, 350}, {273, 350}, {432, 350}, {605, 350}, {178, 256}, {266, 186}, {348, 260}, {439, 189},
      {514, 259}, {348, 80}}},
    {"Img_442_3Bla", "4-4-2", "4-3-1-2",
     {{100, 350}, {273, 350}, {432, 350}, {605, 350}, {178, 256}, {348, 256}, {348, 170}, {510, 256},
      {263, 80}, {432, 80}}},
};

constexpr int kW = 418, kH = 313;

// A shape named in words ("Diamond"), drawn in the coach's language; numbers ("4-2-3-1")
// read the same in every language.
bool namedVariant(const Formation& f)
{
    for (const char* c = f.variant; *c; ++c)
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z')) return true;
    return false;
}
constexpr int kBand = 40;              // caption band at the top
constexpr int kPlayerSize = 27;        // field player sprite on the first tactics board
constexpr int kKeeperSize = 43;        // keeper sprite there
constexpr int kKeeperLeft = 350, kKeeperTop = 520;

void drawCaption(QPainter& p, const Formation& f)
{
    const QRectF band(0, 0, kW, kBand);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, QColor(14, 70, 34));
    g.setColorAt(1, QColor(8, 46, 22));
    p.fillRect(band, g);
    p.fillRect(QRectF(0, kBand - 2, kW, 2), QColor(150, 220, 150));

    const QString shape = QString::fromLatin1(f.shape);
    const QString variant = namedVariant(f) ? manualart::say(f.variant) : QString::fromLatin1(f.variant);
    const QFont big = font(27, true);
    const QFont small = font(23, true);
    const double wBig = QFontMetricsF(big).horizontalAdvance(shape);
    const double gap = variant.isEmpty() ? 0 : 12;
    const double wSmall = variant.isEmpty() ? 0 : QFontMetricsF(small).horizontalAdvance(variant);
    const double x0 = (kW - wBig - gap - wSmall) / 2;
    const double baseline = kBand / 2.0 + QFontMetricsF(big).capHeight() / 2.0 - 1;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QPointF(x0, baseline), shape);
    if (!variant.isEmpty()) {
        p.setFont(small);
        p.setPen(QColor(190, 236, 190));
        p.drawText(QPointF(x0 + wBig + gap, baseline), variant);
    }
}

} // namespace

const Formation& formation(int n)
{
    return kFormations[qBound(1, n, 10) - 1];
}

QImage formationDiagram(int n)
{
    const Formation& f = formation(n);
    QImage img = canvas(kW, kH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The own half between the touchlines, from just beyond the halfway line
    // down to the net behind the own goal.
    PitchView v;
    v.dst = QRectF(0, kBand, kW, kH - kBand);
    v.zoom = (kW - 24.0) / ((kTouchRight - kTouchLeft) * kPitchW);
    const double shownH = v.dst.height() / (v.zoom * kPitchH);
    const double bottom = kGoalLineBottom + 0.022;
    v.centre = QPointF(0.5, bottom - shownH / 2);
    drawPitch(p, v);

    // Sprites a little larger than to scale, so the diagram still reads when
    // the chooser shrinks it to 177 x 129.
    const int playerPx = 40, keeperPx = 48;
    drawSprite(p, QStringLiteral("Img_Keeper_1"),
               v.map(boardToPitch(kKeeperLeft, kKeeperTop, kKeeperSize)), keeperPx);
    for (const auto& place : f.place)
        drawSprite(p, QStringLiteral("Img_Player_1"), v.map(boardToPitch(place[0], place[1], kPlayerSize)),
                   playerPx);

    drawCaption(p, f);
    p.setPen(QPen(QColor(8, 46, 22), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kW - 2, kH - 2));
    return img;
}

} // namespace artkit

void drawFormationPictures(const QString& outDir)
{
    artkit::setOutDir(outDir);
    artkit::setLanguage(QStringLiteral("en"));
    for (int n = 1; n <= 10; ++n)
        artkit::save(artkit::formationDiagram(n), QString::fromLatin1(artkit::formation(n).image), 418, 313);
    // The diagrams whose shape is named in words once more in each language that words it
    // differently, into outDir/<language>/.
    for (const QString& language : manualart::pictureLanguages()) {
        artkit::setLanguage(language);
        for (int n = 1; n <= 10; ++n)
            if (artkit::namedVariant(artkit::formation(n)) &&
                manualart::say(artkit::formation(n).variant) != QLatin1String(artkit::formation(n).variant))
                artkit::save(artkit::formationDiagram(n), QString::fromLatin1(artkit::formation(n).image), 418, 313);
    }
    artkit::setLanguage(QStringLiteral("en"));
}
