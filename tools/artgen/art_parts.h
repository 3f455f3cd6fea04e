#pragma once
// The pictures drawn by this part of the generator, one function per family.
#include <QString>

namespace artgen {

void drawFigures(const QString& outDir);      // players, enemies, neutrals, both keepers
void drawBall(const QString& outDir);
void drawCone(const QString& outDir);
void drawBanners(const QString& outDir);      // goal and miss banners
void drawTitle(const QString& outDir);        // the menu's title artwork
void drawPitches(const QString& outDir);
void drawMenuPhoto(const QString& outDir);
// The board window's toolbar icons, outDir/tool-NAME-{dark,light}[@2x].png.
void drawToolbarIcons(const QString& outDir);
// The program's icon at the desktop's sizes, as outDir/NxN/apps/kelvaro.png.
void drawIcons(const QString& outDir);
// The timeline's button icons, 1x and 2x, a dark and a light glyph each.
void drawTransportIcons(const QString& outDir);

// Contact sheets of the pictures already written to assetDir.
void writeSheets(const QString& assetDir, const QString& sheetDir);

} // namespace artgen
