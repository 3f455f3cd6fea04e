#include "base/Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kel::places {

namespace {

const QString kSettingsName = QStringLiteral("Kelvaro.ini");

struct ForTesting {
    QString programDir;
    QString settings;
};

ForTesting& forTesting()
{
    static ForTesting t;
    return t;
}

// The folder the program's own files are looked up from.
QString programDir()
{
    if (!forTesting().programDir.isEmpty()) return forTesting().programDir;
    return QCoreApplication::applicationDirPath(); // absolute, links resolved
}

QString prefixDir(const QString& sub)
{
    return QDir::cleanPath(programDir() + QStringLiteral("/../") + sub);
}

// `Kelvaro.ini` beside the program (a dangling link counts: reading it reports it).
QString besideSettings()
{
    const QString path = programDir() + QLatin1Char('/') + kSettingsName;
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? path : QString();
}

QString shareDir()
{
    return Installed() ? prefixDir(QStringLiteral("share/kelvaro")) : programDir();
}

// The user's copy of the settings; made from `templ` when missing. The copy is written
// under a temporary name and renamed into place, so a copy cut short is never read as
// the settings; it is the user's own file (the template may be read-only and root's).
QString userSettings(const QString& templ)
{
    const QString dir = UserConfigDir();
    if (dir.isEmpty()) return templ;
    const QString path = dir + QLatin1Char('/') + kSettingsName;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) return path;
    QFile in(templ);
    if (!in.open(QIODevice::ReadOnly)) return path; // neither exists: the caller says Not Found
    const QByteArray bytes = in.readAll();
    QSaveFile out(path);
    if (QDir().mkpath(QFileInfo(path).absolutePath()) && out.open(QIODevice::WriteOnly) &&
        out.write(bytes) == bytes.size() && out.commit())
        return path;
    // No copy can be made (a home the user may not write): run on the template itself;
    // closing Member then says the names cannot be written there.
    return templ;
}

} // namespace

QString UserConfigDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return dir.isEmpty() ? dir : dir + QStringLiteral("/kelvaro");
}

bool Installed()
{
    const QString dir = programDir();
    return !QFileInfo(dir + QStringLiteral("/assets")).isDir() &&
           QFileInfo(prefixDir(QStringLiteral("share/kelvaro"))).isDir();
}

QString SettingsFile()
{
    if (!forTesting().settings.isEmpty()) return forTesting().settings;
    if (const QString beside = besideSettings(); !beside.isEmpty()) return beside;
    if (!Installed()) return programDir() + QLatin1Char('/') + kSettingsName;
    return userSettings(shareDir() + QLatin1Char('/') + kSettingsName);
}

QString DataDir()
{
    if (!besideSettings().isEmpty() || !Installed()) return programDir();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dir + QStringLiteral("/kelvaro");
}

QString LibraryDir()
{
    return DataDir() + QStringLiteral("/library");
}

QString StarterDir()
{
    return shareDir() + QStringLiteral("/starter");
}

QString AssetDir()
{
    return shareDir() + QStringLiteral("/assets/");
}

QString ModuleDir()
{
    return Installed() ? prefixDir(QStringLiteral("lib/kelvaro")) : programDir();
}

QString IconFile()
{
    const QString path = Installed() ? prefixDir(QStringLiteral("share/icons/hicolor/256x256/apps/kelvaro.png"))
                                     : programDir() + QStringLiteral("/kelvaro.png");
    return QFileInfo::exists(path) ? path : QString();
}

void SetProgramDirForTesting(const QString& programDir, const QString& settings)
{
    forTesting() = {programDir.isEmpty() ? QString() : QFileInfo(programDir).canonicalFilePath(), settings};
}

} // namespace kel::places
