#include "base/Preferences.h"

#include "base/Places.h"

#include <QSettings>

namespace kel {

namespace {
constexpr const char* kToolbar = "BoardWindow/ToolbarShown";
} // namespace

QString Preferences::File()
{
    const QString dir = places::UserConfigDir();
    return dir.isEmpty() ? dir : dir + QStringLiteral("/Preferences.ini");
}

bool Preferences::ToolbarShown()
{
    const QString file = File();
    if (file.isEmpty()) return true;
    return QSettings(file, QSettings::IniFormat).value(kToolbar, true).toBool();
}

void Preferences::SetToolbarShown(bool shown)
{
    const QString file = File();
    if (file.isEmpty() || ToolbarShown() == shown) return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(kToolbar, shown);
    settings.sync();
}

} // namespace kel
