#include "story/StoryFile.h"

#include "app/FileDialogs.h"
#include "app/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringDecoder>

namespace kel::story {

namespace {

QString filter()
{
    return QObject::tr("Saved boards (*.%1);;All files (*)").arg(QLatin1String(kExtension));
}

} // namespace

bool WriteFile(const QString& path, const QByteArray& data, QString* error)
{
    return SaveBytes(path, data, error);
}

bool ReadFile(const QString& path, QString& text, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Cannot open \"%1\": %2").arg(path, why);
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("there is no such file"));
    // A pipe or a device could block the program or never end.
    if (!info.isFile()) return fail(QStringLiteral("it is not a regular file"));
    if (info.size() > kMaxFileBytes) return fail(QStringLiteral("it is too large to be a saved board"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(f.errorString());
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) return fail(QStringLiteral("it is too large to be a saved board"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError()) return fail(QStringLiteral("it is not UTF-8 text"));
    return true;
}

QString AskSaveName(QWidget* parent, const QString& proposed)
{
    return AskSaveFileName(parent, proposed, filter());
}

QString AskOpenName(QWidget* parent, const QString& recent)
{
    const QDir folder(recent);
    if (recent.isEmpty() || !folder.exists()) return AskOpenFileName(parent, filter());
    const bool boards = !folder.entryList({QStringLiteral("*.") + QLatin1String(kExtension)}, QDir::Files).isEmpty();
    return AskOpenFileName(parent, filter(), boards ? folder.absolutePath() : QString(), {folder.absolutePath()});
}

} // namespace kel::story
