#include "story/StoryFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace kel::story {

namespace {

QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, reason);
}

QString filter()
{
    return QObject::tr("Saved boards (*.%1);;All files (*)").arg(QLatin1String(kExtension));
}

} // namespace

bool WriteFile(const QString& path, const QByteArray& data, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error) *error = cannotWrite(path, QStringLiteral("it is not a regular file"));
        return false;
    }
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (f.write(data) == data.size() && f.commit()) return true;
        f.cancelWriting();
        if (error) *error = cannotWrite(path, f.errorString());
        return false;
    }
    // A folder that forbids new files still lets an existing one be rewritten in place.
    if (info.exists() && info.isWritable()) {
        QFile direct(path);
        if (direct.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
            direct.write(data) == data.size() && direct.flush()) {
            return true;
        }
        if (error) *error = cannotWrite(path, direct.errorString());
        return false;
    }
    if (error) *error = cannotWrite(path, f.errorString());
    return false;
}

bool ReadFile(const QString& path, QString& text, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Cannot open \"%1\": %2").arg(path, why);
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("there is no such file"));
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
    // The dialog asks before replacing a file.
    return QFileDialog::getSaveFileName(parent, QString(), proposed, filter(), nullptr,
                                        QFileDialog::DontResolveSymlinks);
}

QString AskOpenName(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter());
}

} // namespace kel::story
