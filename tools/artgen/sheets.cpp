// Contact sheets: every frame of a family in one picture, a row per direction,
// small (as on the board) and large (to check the drawing), on grass.
#include "art_parts.h"
#include "paint_util.h"

#include <cstdio>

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
        p.drawImage(r, img);
        if (label) {
            p.setPen(Qt::white);
            p.drawText(QRect(r.left(), r.top() - label, cell, label), Qt::AlignCenter, QString::number(i + 1));
        }
    }
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_%1_%2").arg(QLatin1String(fam.sheet)).arg(cell));
}

// The small pictures at the sizes the board shows them, on a piece of the pitch.
void boardSheet(const QString& assetDir, const QString& sheetDir)
{
    const QImage pitch = load(assetDir, QStringLiteral("Img_Brd1.png"));
    QImage sheet = pitch.copy(QRect(180, 60, 900, 520)).convertToFormat(QImage::Format_RGB32);
    QPainter p(&sheet);
    smooth(p);
    const int sizes[] = {17, 24, 32, 45};
    const char* fams[] = {"Img_Player_", "Img_Enemy_", "Img_Keeper_", "Img_EKeeper_"};
    const int per[] = {12, 12, 10, 10};
    int y = 20;
    for (int s : sizes) {
        int x = 20;
        for (int f = 0; f < 4; ++f) {
            for (int b = 0; b < 8; ++b) {
                const QImage img = load(assetDir, QString::fromLatin1(fams[f]) + QString::number(b * per[f] + 1 + (b % 3)) + ".png");
                p.drawImage(QRect(x, y, s, s), img);
                x += s + 3;
            }
            x += 10;
        }
        y += s + 14;
    }
    int x = 20;
    for (int s : {7, 10, 14, 20}) {
        p.drawImage(QRect(x, y, s, s), load(assetDir, QStringLiteral("Img_Ball_1.png")));
        p.drawImage(QRect(x + 30, y, s, s), load(assetDir, QStringLiteral("Img_Corn.png")));
        x += 70;
    }
    p.drawImage(QRect(320, y, 240, 64), load(assetDir, QStringLiteral("Img_Msg_Goal.png")));
    p.drawImage(QRect(580, y, 240, 63), load(assetDir, QStringLiteral("Img_Msg_NoGood.png")));
    p.end();
    savePng(sheet, sheetDir, QStringLiteral("sheet_board"));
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
    boardSheet(assetDir, sheetDir);
    menuSheet(assetDir, sheetDir);
}

} // namespace artgen
