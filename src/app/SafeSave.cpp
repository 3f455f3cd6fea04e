#include "app/SafeSave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace kel {

QString CannotWriteMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, reason);
}

QString RefusalReason(const QString& path)
{
    // stat() follows symbolic links, as the write will; a dangling link is a new file.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QString();
    if (S_ISREG(st.st_mode)) return QString();
    if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder, not a regular file");
    return QStringLiteral("\"%1\" is not a regular file").arg(QFileInfo(path).fileName());
}

SafeSave::SafeSave(QString path) : path_(std::move(path)) {}

// A save that was not committed is dropped; after commit() nothing is left to cancel.
SafeSave::~SafeSave()
{
    cancel();
}

QIODevice* SafeSave::device() const
{
    return file_ && file_->isOpen() ? file_.get() : nullptr;
}

bool SafeSave::open(QString* error)
{
    cancel();
    inPlace_ = false;
    auto fail = [&](const QString& reason) {
        if (error) *error = CannotWriteMessage(path_, reason);
        file_.reset();
        return false;
    };
    if (path_.isEmpty()) return fail(QStringLiteral("no file name"));
    if (const QString why = RefusalReason(path_); !why.isEmpty()) return fail(why);

    // Unbuffered: a buffered write failing only when flushed at commit() goes unnoticed by
    // QSaveFile, which would then put the cut-off file in place of the old one.
    constexpr auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(mode)) {
        // The temporary file may not be made beside the target: write the target itself
        // where that is allowed.
        const QFileInfo target(path_);
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        if (!target.exists() || ::access(folder.constData(), W_OK) == 0) return fail(file_->errorString());
        file_ = std::make_unique<QSaveFile>(path_);
        file_->setDirectWriteFallback(true);
        if (!file_->open(mode)) return fail(file_->errorString());
        inPlace_ = true;
    }
    return true;
}

bool SafeSave::commit(QString* error)
{
    if (!device()) {
        if (error) *error = CannotWriteMessage(path_, QStringLiteral("the file is not open"));
        return false;
    }
    // A write that failed, even one the writer did not check, fails the save; QSaveFile
    // itself only checks that when it renames, not when it writes in place.
    if (file_->error() != QFileDevice::NoError) {
        const QString reason = file_->errorString();
        cancel();
        if (error) *error = CannotWriteMessage(path_, reason);
        return false;
    }
    // The target may have become something else since open(): never rename over it.
    if (const QString why = RefusalReason(path_); !why.isEmpty()) {
        cancel();
        if (error) *error = CannotWriteMessage(path_, why);
        return false;
    }
    const bool ok = file_->commit();
    const QString reason = file_->errorString();
    file_.reset();
    if (!ok && error) *error = CannotWriteMessage(path_, reason);
    return ok;
}

void SafeSave::cancel()
{
    if (!file_) return;
    if (file_->isOpen()) {
        file_->cancelWriting();
        file_->commit();  // with writing cancelled this removes the temporary file
    }
    file_.reset();
}

bool SaveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    SafeSave save(path);
    if (!save.open(error)) return false;
    // A short count is a failure too. Empty `bytes` are a valid save and leave an empty file.
    if (save.device()->write(bytes) != bytes.size()) {
        const QString reason = save.device()->errorString();
        save.cancel();
        if (error) *error = CannotWriteMessage(path, reason);
        return false;
    }
    return save.commit(error);
}

} // namespace kel
