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
        return QStringLiteral(KELVARO_SOURCE_ASSETS "/");
    }();
    return dir;
}

QString AssetPath(const QString& fileName)
{
    return AssetDir() + fileName;
}

} // namespace kel
