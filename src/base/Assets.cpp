#include "base/Assets.h"

#include "base/Places.h"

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

} // namespace kel
