// Contact sheets of the designer's pictures: the equipment among the figures on
// each ground at the board's start zoom (and at twice that, as a 2x screen shows
// it), and the palette on a light and a dark desktop.
#include "drill_art.h"
#include "paint_util.h"

#include <iterator>

namespace artgen {

namespace {

QImage read(const QString& dir, const QString& name)
{
    QImage img(dir + '/' + name + ".png");
    if (img.isNull()) std::fprintf(stderr, "kelvaro-artgen: sheet cannot read %s\n", qPrintable(name));
    return img;
}

struct Placed {
    QString picture;
    QSize board;   // window pixels at the start zoom
    QPoint at;     // top left, window pixels
};

QSize figureSize() { return drillBoardSize(17, 17); }
QSize ballSize() { return drillBoardSize(7, 7); }

QSize pieceSize(const char* name)
{
    for (const EquipmentPiece& e : equipmentPieces())
        if (QLatin1String(e.name) == QLatin1String(name)) return drillBoardSize(e.refWidth, e.refHeight);
    return {};
}

// A row of every picture, then a small drill laid out as a coach might: a ladder
// into a slalom, hurdles, a wall of mannequins before a mini-goal, a marked square.
std::vector<Placed> layout()
{
    std::vector<Placed> out;
    int x = 8;
    auto row = [&](const QString& picture, QSize s) {
        out.push_back({picture, s, QPoint(x, 46 - s.height())});
        x += s.width() + 9;
    };
    row("Img_Player_1", figureSize());
    row("Img_Neutral_1", figureSize());
    row("Img_Enemy_49", figureSize());
    row("Img_Ball_1", ballSize());
    row("Img_Corn", drillBoardSize(7, 7));
    for (const EquipmentPiece& e : equipmentPieces()) row(QString::fromLatin1(e.name), pieceSize(e.name));

    auto put = [&](const char* picture, int px, int py) {
        const QString name = QString::fromLatin1(picture);
        const QSize s = name.startsWith("Img_Eq_") ? pieceSize(picture) : name.startsWith("Img_Ball") ? ballSize() : figureSize();
        out.push_back({name, s, QPoint(px, py)});
    };
    put("Img_Eq_Ladder", 14, 74);
    for (int i = 0; i < 4; ++i) put("Img_Eq_Pole", 104 + 24 * i, 60 + (i % 2) * 22);
    for (int i = 0; i < 3; ++i) put("Img_Eq_Hurdle", 22 + 36 * i, 116);
    for (int i = 0; i < 3; ++i) put("Img_Eq_Ring", 24 + 30 * i, 150);
    put("Img_Player_37", 60, 168);
    put("Img_Eq_MiniGoal", 302, 62);
    for (int i = 0; i < 3; ++i) put("Img_Eq_Mannequin", 290 + 20 * i, 100);
    put("Img_Ball_1", 315, 156);
    put("Img_Neutral_13", 300, 160);
    put("Img_Enemy_49", 360, 140);
    put("Img_Eq_Flag", 396, 52);
    for (QPoint c : {QPoint(200, 120), QPoint(270, 120), QPoint(200, 190), QPoint(270, 190)}) put("Img_Eq_Cone", c.x(), c.y());
    put("Img_Player_25", 220, 140);
    put("Img_Neutral_61", 244, 158);
    return out;
}

void equipmentSheet(const QString& assetDir, const QString& sheetDir, const char* ground, const char* label, int zoom)
{
    const QSize size(476, 214);
    const QImage pitch = read(assetDir, QString::fromLatin1(ground));
    // The pitch as a drill board shows it, the middle of it under the sheet.
    const QImage shown = pitch.scaled(1359 * zoom, 1221 * zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage sheet = shown.copy(QRect(QPoint(shown.width() / 2 - size.width() * zoom / 2, shown.height() / 2 - size.height() * zoom / 3),
                                    size * zoom))
                       .convertToFormat(QImage::Format_RGB32);
    QPainter p(&sheet);
    for (const Placed& pl : layout()) {
        const QImage img = read(assetDir, pl.picture);
        if (img.isNull()) continue;
        // Scaled once to its size, as the board scales a sprite.
        p.drawImage(pl.at * zoom, img.scaled(pl.board * zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_equipment_%1_%2x").arg(QLatin1String(label)).arg(zoom));
}

const char* const kPalette[] = {"Own", "Opponent", "Neutral", "DefenderWin", "DefenderBlock", "Keeper", "RivalKeeper",
                                "Ball", "Cone", "Pole", "MiniGoal", "Flag", "Mannequin", "Ladder",
                                "Hurdle", "Ring", "ZoneRect", "ZoneEllipse", "Line", "LineDashed", "Text"};

// The palette as the designer lists it (picture and name), at 48 and at 96 pixels.
void paletteSheet(const QString& assetDir, const QString& sheetDir, bool dark)
{
    constexpr int perRow = 7, cellW = 120;
    const int rows = (int(std::size(kPalette)) + perRow - 1) / perRow;
    const int small = 48 + 22, large = 96 + 22;
    QImage sheet = opaqueCanvas(perRow * cellW + 16, rows * (small + large) + 24, dark ? QColor(42, 42, 46) : QColor(239, 239, 239));
    QPainter p(&sheet);
    smooth(p);
    p.setFont(letteringFont(11, false));
    p.setPen(dark ? QColor(230, 230, 230) : QColor(30, 30, 30));
    for (int i = 0; i < int(std::size(kPalette)); ++i) {
        const QString name = QStringLiteral("Img_Pal_") + QLatin1String(kPalette[i]);
        const int x = 8 + (i % perRow) * cellW, y = 8 + (i / perRow) * small;
        p.drawImage(x + (cellW - 48) / 2, y, read(assetDir, name));
        p.drawText(QRect(x, y + 48, cellW, 20), Qt::AlignCenter, QLatin1String(kPalette[i]));
        const int y2 = 16 + rows * small + (i / perRow) * large;
        QImage twice = read(assetDir, name + "@2x");
        twice.setDevicePixelRatio(1); // shown at its own pixels, not as Qt would show it on a 2x screen
        p.drawImage(x + (cellW - 96) / 2, y2, twice);
        p.drawText(QRect(x, y2 + 96, cellW, 20), Qt::AlignCenter, QLatin1String(kPalette[i]));
    }
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_palette_%1").arg(dark ? "dark" : "light"));
}

} // namespace

void writeDrillSheets(const QString& assetDir, const QString& sheetDir)
{
    const struct {
        const char* ground;
        const char* label;
    } grounds[] = {{"Img_Brd1", "green"}, {"Img_Brd2", "white"}, {"Img_BrdGrass", "grass"}, {"Img_BrdGrass2", "grass2"}};
    for (const auto& g : grounds)
        for (int zoom : {1, 2}) equipmentSheet(assetDir, sheetDir, g.ground, g.label, zoom);
    paletteSheet(assetDir, sheetDir, false);
    paletteSheet(assetDir, sheetDir, true);
}

} // namespace artgen
