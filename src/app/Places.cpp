/*
 * Anchors settings and data to the executable's folder.
 */
#include "app/Places.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kel::places {

QString SettingsFile()
{
    // Needs an existing QCoreApplication.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Kelvaro.ini");
}

QString DataDir()
{
    // Purely textual: the file need not exist.
    return QFileInfo(SettingsFile()).absolutePath();
}

} // namespace kel::places
