#include "base/Assets.h"

#include "base/Places.h"

#include <QFileInfo>

namespace kel {

QString AssetDir()
{
    // Decided once: the program does not move while it runs.
    static const QString dir = places::AssetDir();
    return dir;
}

QString AssetPath(const QString& fileName)
{
    return AssetDir() + fileName;
}

QString LanguageAssetPath(const QString& fileName, const QString& language)
{
    if (language != QLatin1String("en")) {
        const QString translated = AssetPath(language + QLatin1Char('/') + fileName);
        if (QFileInfo::exists(translated)) return translated;
    }
    return AssetPath(fileName);
}

} // namespace kel
