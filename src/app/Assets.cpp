#include "app/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kel {

QString AssetDir()
{
    static const QString dir = [] {
        if (QCoreApplication::instance()) {
            const QString beside = QCoreApplication::applicationDirPath() + "/assets/";
            if (QFileInfo(beside + "Img_Brd1.png").exists()) return beside;
        }
        // Tests and tools run from the build tree: its copy carries the frame pack.
        const QString built = QStringLiteral(KELVARO_BUILD_ASSETS "/");
        if (QFileInfo(built + "Img_Brd1.png").exists()) return built;
        return QStringLiteral(KELVARO_SOURCE_ASSETS "/");
    }();
    return dir;
}

QString AssetPath(const QString& fileName)
{
    return AssetDir() + fileName;
}

} // namespace kel
