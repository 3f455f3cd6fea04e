#include "video/EncoderModule.h"

#include "base/Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <mutex>
#include <optional>

namespace kel::video {

namespace {
// The texts this file shows, for the translator.
struct ModuleTr {
    Q_DECLARE_TR_FUNCTIONS(kel::video::EncoderModule)
};

struct State {
    std::mutex mutex;
    KelvaroVideoFactory factory = nullptr;
    QString error;
    std::optional<QStringList> dirs; // set by tests
};

State& state()
{
    static State s;
    return s;
}

// Loads one file. Never unloaded: encoders made by it may outlive any owner we could name.
KelvaroVideoFactory loadFrom(const QString& path, QString* error)
{
    const QByteArray file = QFile::encodeName(path);
    void* handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        *error = why ? QString::fromLocal8Bit(why) : ModuleTr::tr("%1: cannot be loaded").arg(path);
        return nullptr;
    }
    auto factory = reinterpret_cast<KelvaroVideoFactory>(dlsym(handle, KELVARO_VIDEO_FACTORY));
    if (!factory) {
        *error = ModuleTr::tr("%1 is not this program's video module").arg(path);
        return nullptr;
    }
    int version = 0;
    factory(0, &version);
    if (version != kEncoderModuleVersion) {
        *error = ModuleTr::tr("%1 belongs to another build of the program (version %2, this one needs %3)")
                     .arg(path)
                     .arg(version)
                     .arg(kEncoderModuleVersion);
        return nullptr;
    }
    return factory;
}

// The folders looked in; the caller holds the lock (which also keeps Qt's first reading
// of the program's path to one thread at a time).
QStringList dirsLocked(const State& s)
{
    if (s.dirs && !s.dirs->isEmpty()) return *s.dirs;
    if (!QCoreApplication::instance()) return {};
    return {places::ModuleDir()};
}

// What to install so that the next video can be made.
QString remedy()
{
    return places::Installed()
        ? ModuleTr::tr("install the package kelvaro-video")
        : ModuleTr::tr("build the program with FFmpeg's libraries installed (libavcodec, libavformat, "
                  "libavfilter, libswscale, libavutil: see scripts/packages.txt)");
}

} // namespace

QString EncoderModuleFileName()
{
    return QStringLiteral("libkelvaro-video.so");
}

QStringList EncoderModuleDirs()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return dirsLocked(s);
}

KelvaroVideoFactory EncoderModuleFactory(QString* error)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // A failure is not final: the module (or a library it needs) may be installed while
    // the program runs, and the next video tries again.
    if (!s.factory) {
        const QStringList dirs = dirsLocked(s);
        QStringList reasons;
        for (const QString& dir : dirs) {
            const QString path = QDir(dir).absoluteFilePath(EncoderModuleFileName());
            if (!QDir::isAbsolutePath(dir) || !QFileInfo::exists(path)) continue;
            QString why;
            s.factory = loadFrom(path, &why);
            if (s.factory) break;
            reasons << why;
        }
        if (!s.factory) {
            QString why = reasons.join(QStringLiteral("; "));
            if (why.isEmpty() && dirs.isEmpty()) why = ModuleTr::tr("no folder to look in");
            else if (why.isEmpty())
                why = ModuleTr::tr("%1 is in none of %2").arg(EncoderModuleFileName(), dirs.join(QStringLiteral(", ")));
            s.error = ModuleTr::tr("the video encoder module cannot be loaded: %1; %2").arg(why, remedy());
        }
    }
    if (!s.factory && error) *error = s.error;
    return s.factory;
}

void SetEncoderModuleDirsForTesting(const QStringList& dirs)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.dirs = dirs;
    s.factory = nullptr;
    s.error.clear();
}

} // namespace kel::video
