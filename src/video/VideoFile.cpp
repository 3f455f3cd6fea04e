/*
 * Wraps one QSaveFile at a time: Open creates it, Device lends it out, and Commit or Cancel ends
 * it. After either of those Device returns null, so a borrowed pointer must not be kept.
 */
#include "video/VideoFile.h"

#include <QFileInfo>

namespace kel::video {

bool VideoFile::Open(const QString& path, QString* error)
{
    Cancel();
    const QFileInfo info(path);
    // A path that does not exist yet passes; only an existing non-file is refused.
    if (path.isEmpty() || (info.exists() && !info.isFile())) {
        *error = QStringLiteral("\"%1\" is not a file that can be written").arg(path);
        return false;
    }
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write \"%1\": %2").arg(path, file_->errorString());
        file_.reset();
        return false;
    }
    return true;
}

bool VideoFile::Commit(QString* error)
{
    if (!file_) return false;
    const bool ok = file_->commit();
    if (!ok) *error = QStringLiteral("cannot write \"%1\": %2").arg(file_->fileName(), file_->errorString());
    // Released on failure too, but only after its error text was read.
    file_.reset();
    return ok;
}

void VideoFile::Cancel()
{
    if (!file_) return;
    file_->cancelWriting();
    file_.reset();
}

} // namespace kel::video
