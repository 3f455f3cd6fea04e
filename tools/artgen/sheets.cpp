// Contact sheets: every frame of a family in one picture, a row per direction,
// small (as on the board) and large (to check the drawing), on grass.
#include "art_parts.h"
#include "paint_util.h"

#include <cstdio>
#include <iterator>

namespace artgen {

namespace {

struct Family {
    const char* name;   // file prefix, e.g. "Img_Player_"
    const char* sheet;  // sheet name
    int count;
    int perRow;
};

const Family kFamilies[] = {
    {"Img_Player_", "players", 96, 12},
    {"Img_Enemy_", "enemies", 96, 12},
    {"Img_Neutral_", "neutrals", 96, 12},
    {"Img_Keeper_", "keepers", 80, 10},
    {"Img_EKeeper_", "ekeepers", 80, 10},
    {"Img_Ball_", "ball", 32, 8},
};

QImage load(const QString& dir, const QString& file)
{
    QImage img(dir + '/' + file);
    if (img.isNull()) std::fprintf(stderr, "kelvaro-artgen: sheet cannot read %s\n", qPrintable(file));
    return img;
}

// Scaled as the board scales a sprite (area-averaged), so the sheets show the
// pixels a coach will see, not those of a cheaper scaler.
QImage boardScaled(const QImage& img, int w, int h)
{
    return img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void grassBackground(QPainter& p, const QRect& r, int band)
{
    p.fillRect(r, QColor(74, 160, 68));
    for (int y = r.top(); y < r.bottom(); y += 2 * band)
        p.fillRect(QRect(r.left(), y + band, r.width(), band), QColor(62, 144, 58));
}

void familySheet(const QString& assetDir, const QString& sheetDir, const Family& fam, int cell)
{
    const int gap = cell / 4 + 2;
    const int label = cell >= 100 ? 22 : 0;
    const int rows = (fam.count + fam.perRow - 1) / fam.perRow;
    const int w = fam.perRow * (cell + gap) + gap;
    const int h = rows * (cell + gap + label) + gap;
    QImage sheet = opaqueCanvas(w, h, Qt::black);
    QPainter p(&sheet);
    smooth(p);
    grassBackground(p, sheet.rect(), qMax(8, cell / 2));
    p.setFont(letteringFont(14, false));
    for (int i = 0; i < fam.count; ++i) {
        const int col = i % fam.perRow, row = i / fam.perRow;
        const QRect r(gap + col * (cell + gap), gap + row * (cell + gap + label) + label, cell, cell);
        const QImage img = load(assetDir, QString::fromLatin1(fam.name) + QString::number(i + 1) + ".png");
        p.drawImage(r.topLeft(), boardScaled(img, cell, cell));
        if (label) {
            p.setPen(Qt::white);
            p.drawText(QRect(r.left(), r.top() - label, cell, label), Qt::AlignCenter, QString::number(i + 1));
        }
    }
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_%1_%2").arg(QLatin1String(fam.sheet)).arg(cell));
}

struct Runner {
    const char* prefix;
    int perBlock;
};

const Runner kRunners[] = {{"Img_Player_", 12}, {"Img_Enemy_", 12}, {"Img_Neutral_", 12}, {"Img_Keeper_", 10}, {"Img_EKeeper_", 10}};

// Every runner at one sprite size on one pitch: per family the eight facings
// standing, then the whole stride facing right; below them the ball rolling and
// the cone, at the size they have beside a figure of that size on a drill board.
// The pitch is scaled as on a drill board whose figures have that size.
void boardSheet(const QString& assetDir, const QString& sheetDir, const QString& pitchName, const char* pitchLabel,
                int size)
{
    constexpr int kDrillPitchWidth = 1359, kDrillPitchHeight = 1221, kDrillFigure = 31, kDrillBall = 12;
    const int gap = qMax(3, size / 4);
    const int columns = 8 + 1 + 12;
    const int small = qMax(3, qRound(double(size) * kDrillBall / kDrillFigure));
    const int w = gap + columns * (size + gap);
    const int h = gap + int(std::size(kRunners)) * (size + gap) + small + gap;

    const QImage pitch = load(assetDir, pitchName + ".png");
    const QImage ground = pitch.scaled(qMax(w, size * kDrillPitchWidth / kDrillFigure),
                                       qMax(h, size * kDrillPitchHeight / kDrillFigure), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    // The middle of the pitch, where the halfway line and the centre circle cross the rows.
    QImage sheet = ground.copy(QRect((ground.width() - w) / 2, (ground.height() - h) / 2, w, h))
                       .convertToFormat(QImage::Format_RGB32);
    QPainter p(&sheet);
    int y = gap;
    for (const Runner& r : kRunners) {
        auto sprite = [&](int n) { return boardScaled(load(assetDir, QString::fromLatin1(r.prefix) + QString::number(n) + ".png"), size, size); };
        for (int b = 0; b < 8; ++b) p.drawImage(gap + b * (size + gap), y, sprite(b * r.perBlock + 1));
        for (int f = 0; f < r.perBlock; ++f) p.drawImage(gap + (9 + f) * (size + gap), y, sprite(2 * r.perBlock + f + 1));
        y += size + gap;
    }
    for (int g = 0; g < 8; ++g)
        p.drawImage(gap + g * (small + gap), y, boardScaled(load(assetDir, QStringLiteral("Img_Ball_%1.png").arg(17 + g)), small, small));
    for (int c = 0; c < 3; ++c)
        p.drawImage(gap + 9 * (size + gap) + c * (small + gap), y, boardScaled(load(assetDir, QStringLiteral("Img_Corn.png")), small, small));
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_board_%1_%2").arg(QLatin1String(pitchLabel)).arg(size));
}

// The ball and the cone at the sizes the boards give them.
void smallThingsSheet(const QString& assetDir, const QString& sheetDir, const QString& pitchName, const char* pitchLabel)
{
    const int sizes[] = {7, 9, 10, 12, 16, 20, 24};
    const QImage pitch = load(assetDir, pitchName + ".png");
    QImage sheet = pitch.copy(QRect(pitch.width() / 2 - 160, pitch.height() / 2 - 40, 320, 80)).convertToFormat(QImage::Format_RGB32);
    QPainter p(&sheet);
    int x = 6;
    for (int s : sizes) {
        p.drawImage(x, 10, boardScaled(load(assetDir, QStringLiteral("Img_Ball_1.png")), s, s));
        p.drawImage(x, 44, boardScaled(load(assetDir, QStringLiteral("Img_Corn.png")), s, s));
        x += s + 14;
    }
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_small_%1").arg(QLatin1String(pitchLabel)));
}

// The menu's photograph with the title where the menu puts it.
void menuSheet(const QString& assetDir, const QString& sheetDir)
{
    QImage sheet = opaqueCanvas(749, 436, QColor(135, 206, 235));
    QPainter p(&sheet);
    smooth(p);
    p.drawImage(QRect(110, 7, 630, 421), load(assetDir, QStringLiteral("Img_Main.jpg")));
    p.drawImage(QRect(262, 168, 337, 95), load(assetDir, QStringLiteral("Img_Title.png")));
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_menu"));
}

} // namespace

void writeSheets(const QString& assetDir, const QString& sheetDir)
{
    for (const Family& fam : kFamilies) {
        familySheet(assetDir, sheetDir, fam, 32);
        familySheet(assetDir, sheetDir, fam, 200);
    }
    const struct {
        const char* picture;
        const char* label;
    } pitches[] = {{"Img_Brd1", "green"}, {"Img_Brd2", "white"}};
    for (const auto& pitch : pitches) {
        for (int size : {15, 17, 24, 31, 96})
            boardSheet(assetDir, sheetDir, QString::fromLatin1(pitch.picture), pitch.label, size);
        smallThingsSheet(assetDir, sheetDir, QString::fromLatin1(pitch.picture), pitch.label);
    }
    menuSheet(assetDir, sheetDir);
}

} // namespace artgen
