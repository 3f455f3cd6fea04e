// kelvaro-artgen: draws every picture of the program from code.
//
//   kelvaro-artgen OUTDIR                 write all pictures into OUTDIR
//   kelvaro-artgen OUTDIR --sheets DIR    also write contact sheets into DIR
//   kelvaro-artgen --icons DIR            write the program's icon, DIR/NxN/apps/kelvaro.png
//
// Needs a GUI application object for the fonts; run with QT_QPA_PLATFORM=offscreen.
#include "art_parts.h"
#include "artgen.h"
#include "drill_art.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

// Stand-ins until the formation and manual drawings are linked in; their real
// definitions replace these.
__attribute__((weak)) void drawFormationPictures(const QString&) {}
__attribute__((weak)) void drawManualPictures(const QString&) {}

namespace {

int usage()
{
    std::fprintf(stderr, "usage: kelvaro-artgen OUTDIR [--sheets SHEETDIR] | --icons DIR\n");
    return 2;
}

bool makeDir(const QString& dir)
{
    if (QDir().mkpath(dir)) return true;
    std::fprintf(stderr, "kelvaro-artgen: cannot create folder %s\n", qPrintable(dir));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    QString outDir, sheetDir;
    if (args.size() == 2 && args[0] == QLatin1String("--icons")) {
        if (!makeDir(args[1])) return 1;
        artgen::drawIcons(args[1]);
        return 0;
    }
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sheets")) {
            if (i + 1 >= args.size()) return usage();
            sheetDir = args[++i];
        } else if (outDir.isEmpty() && !args[i].startsWith('-')) {
            outDir = args[i];
        } else {
            return usage();
        }
    }
    if (outDir.isEmpty()) return usage();
    if (!makeDir(outDir)) return 1;

    artgen::drawFigures(outDir);
    artgen::drawBall(outDir);
    artgen::drawCone(outDir);
    artgen::drawBanners(outDir);
    artgen::drawPitches(outDir);
    artgen::drawMenuPhoto(outDir);
    artgen::drawTitle(outDir);
    artgen::drawEquipment(outDir);
    artgen::drawPalette(outDir);   // reads the sprites written above
    artgen::drawTransportIcons(outDir);
    artgen::drawToolbarIcons(outDir);

    // These may read the sprites written above.
    drawFormationPictures(outDir);
    drawManualPictures(outDir);

    if (!sheetDir.isEmpty()) {
        if (!makeDir(sheetDir)) return 1;
        artgen::writeSheets(outDir, sheetDir);
        artgen::writeDrillSheets(outDir, sheetDir);
    }
    return 0;
}
