/*
 * Stores two per-user choices in one INI file through QSettings and keeps nothing in memory. Each
 * getter and setter asks File() for the path and opens the file afresh; with an empty path getters
 * return their defaults and setters do nothing.
 */
#include "base/Preferences.h"

#include "base/Places.h"

#include <QSettings>

namespace kel {

namespace {
constexpr const char* kToolbar = "BoardWindow/ToolbarShown";
constexpr const char* kLibraryFolders = "Library/Folders";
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
    // An unchanged choice is not written. With no key stored ToolbarShown() gives true, so setting
    // true leaves the file alone.
    if (file.isEmpty() || ToolbarShown() == shown) return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(kToolbar, shown);
    settings.sync();
}

QStringList Preferences::LibraryFolders()
{
    const QString file = File();
    if (file.isEmpty()) return {};
    return QSettings(file, QSettings::IniFormat).value(kLibraryFolders).toStringList();
}

void Preferences::SetLibraryFolders(const QStringList& folders)
{
    const QString file = File();
    if (file.isEmpty()) return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(kLibraryFolders, folders);
    settings.sync();
}

} // namespace kel
