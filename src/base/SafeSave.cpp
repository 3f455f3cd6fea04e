#include "base/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kel {

namespace {
// The context the messages of saving are translated in.
struct SafeSaveTr {
    Q_DECLARE_TR_FUNCTIONS(kel::SafeSave)
};
} // namespace

QString CannotWriteMessage(const QString& path, const QString& reason)
{
    return SafeSaveTr::tr("Cannot write \"%1\": %2").arg(path, reason);
}

QString ReasonOf(int e)
{
    switch (e) {
    case ENOSPC: return SafeSaveTr::tr("the disk is full");
    case EDQUOT: return SafeSaveTr::tr("the disk quota is used up");
    case EFBIG: return SafeSaveTr::tr("the file would be larger than this system allows");
    case EROFS: return SafeSaveTr::tr("the disk is read-only");
    case EACCES:
    case EPERM: return SafeSaveTr::tr("permission denied");
    case ELOOP: return SafeSaveTr::tr("the symbolic links loop (too many levels of symbolic links)");
    case ENOENT: return SafeSaveTr::tr("there is no such file or folder");
    case ENOTDIR: return SafeSaveTr::tr("a part of the path is not a folder");
    case ENAMETOOLONG: return SafeSaveTr::tr("the name is too long");
    case EIO: return SafeSaveTr::tr("the disk reported an input/output error");
    default: return qt_error_string(e);
    }
}

QString RefusalReason(const QString& path)
{
    // stat() follows symbolic links, as the write will; a dangling link is a new file.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return errno == ENOENT ? QString() : ReasonOf(errno);
    // The system's own files (/proc, /sys) say they are regular files; they are no file on
    // a disk, and writing one is never saving.
    struct statfs fs;
    const bool systemFile = ::statfs(QFile::encodeName(path).constData(), &fs) == 0 &&
                            (fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC || fs.f_type == DEBUGFS_MAGIC);
    if (S_ISREG(st.st_mode) && !systemFile) return QString();
    if (S_ISDIR(st.st_mode)) return SafeSaveTr::tr("it is a folder, not a regular file");
    return SafeSaveTr::tr("\"%1\" is not a regular file").arg(QFileInfo(path).fileName());
}

// Writes to a file descriptor without a buffer, keeping the system's reason for the first
// failure: the writers (FFmpeg, the picture writers) only say that a write failed.
class SafeSave::Sink : public QIODevice {
public:
    explicit Sink(int fd) : fd_(fd) { QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return false; }
    qint64 size() const override
    {
        struct stat st;
        return ::fstat(fd_, &st) == 0 ? qint64(st.st_size) : 0;
    }
    bool seek(qint64 pos) override
    {
        if (::lseek(fd_, off_t(pos), SEEK_SET) != off_t(pos)) {
            fault(errno);
            return false;
        }
        return QIODevice::seek(pos);
    }
    // The first failure's errno, or 0.
    int failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd_, data + done, size_t(size - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                fault(n < 0 ? errno : ENOSPC);
                return -1;
            }
            done += n;
        }
        return done;
    }

private:
    void fault(int e)
    {
        if (!failure_) failure_ = e;
        setErrorString(ReasonOf(failure_));
    }
    int fd_;
    int failure_ = 0;
};

namespace {

// Why neither the file nor a new file beside it can be opened for writing, in the
// program's words (Qt's would say "Existing file ... is not writable").
QString openFailure(const QString& path)
{
    const QFileInfo target(path);
    const QByteArray file = QFile::encodeName(path), folder = QFile::encodeName(target.absolutePath());
    if (target.exists() && ::access(file.constData(), W_OK) != 0)
        return errno == EACCES || errno == EPERM ? SafeSaveTr::tr("\"%1\" is read-only").arg(target.fileName()) : ReasonOf(errno);
    if (::access(folder.constData(), W_OK) != 0) return ReasonOf(errno);
    return SafeSaveTr::tr("no file can be made in its folder");
}

} // namespace

SafeSave::SafeSave(QString path) : path_(std::move(path)) {}

SafeSave::~SafeSave()
{
    cancel();
}

QIODevice* SafeSave::device() const
{
    return sink_.get();
}

bool SafeSave::open(QString* error)
{
    cancel();
    inPlace_ = false;
    auto fail = [&](const QString& reason) {
        if (error) *error = CannotWriteMessage(path_, reason);
        file_.reset();
        scratch_.reset();
        return false;
    };
    if (path_.isEmpty()) return fail(SafeSaveTr::tr("no file name"));
    if (const QString why = RefusalReason(path_); !why.isEmpty()) return fail(why);

    file_ = std::make_unique<QSaveFile>(path_);
    if (file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        sink_ = std::make_unique<Sink>(file_->handle());
        return true;
    }
    // The temporary file may not be made beside the target: write the target itself
    // where that is allowed.
    file_.reset();
    const QFileInfo target(path_);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QString why = openFailure(path_);
    if (!target.exists() || ::access(folder.constData(), W_OK) == 0) return fail(why);
    if (::access(QFile::encodeName(path_).constData(), W_OK) != 0) return fail(ReasonOf(errno));
    scratch_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/kelvaro-save-XXXXXX"));
    if (!scratch_->open())
        return fail(SafeSaveTr::tr("the folder forbids new files and no scratch file can be made in %1: %2")
                        .arg(QDir::tempPath(), scratch_->errorString()));
    sink_ = std::make_unique<Sink>(scratch_->handle());
    inPlace_ = true;
    return true;
}

bool SafeSave::commit(QString* error)
{
    if (!device()) {
        if (error) *error = CannotWriteMessage(path_, SafeSaveTr::tr("the file is not open"));
        return false;
    }
    // A write that failed, even one the writer did not check, fails the save.
    if (sink_->failure()) {
        const QString reason = ReasonOf(sink_->failure());
        cancel();
        if (error) *error = CannotWriteMessage(path_, reason);
        return false;
    }
    // The target may have become something else since open(): never write over it.
    if (const QString why = RefusalReason(path_); !why.isEmpty()) {
        cancel();
        if (error) *error = CannotWriteMessage(path_, why);
        return false;
    }
    if (inPlace_) return commitInPlace(error);
    errno = 0;
    const bool ok = file_->commit();
    const int e = errno;
    const QString reason = e ? ReasonOf(e) : file_->errorString();
    sink_.reset();
    file_.reset();
    if (!ok && error) *error = CannotWriteMessage(path_, reason);
    return ok;
}

namespace {

// Copies `size` bytes from the start of `from` to the start of `to`; 0, or the errno.
int copyFrom(int from, int to, off_t size)
{
    char buffer[1 << 16];
    off_t at = 0;
    while (at < size) {
        const ssize_t n = ::pread(from, buffer, size_t(std::min<off_t>(sizeof buffer, size - at)), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        ssize_t put = 0;
        while (put < n) {
            const ssize_t w = ::pwrite(to, buffer + put, size_t(n - put), at + put);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return w < 0 ? errno : ENOSPC;
            put += w;
        }
        at += n;
    }
    return 0;
}

} // namespace

bool SafeSave::commitInPlace(QString* error)
{
    const int scratch = scratch_->handle();
    const off_t newSize = ::lseek(scratch, 0, SEEK_END);
    auto fail = [&](const QString& reason) {
        cancel();
        if (error) *error = CannotWriteMessage(path_, reason);
        return false;
    };
    const int target = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (target < 0) return fail(ReasonOf(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{target};
    struct stat st;
    if (::fstat(target, &st) != 0) return fail(ReasonOf(errno));
    if (!S_ISREG(st.st_mode))
        return fail(SafeSaveTr::tr("\"%1\" is not a regular file").arg(QFileInfo(path_).fileName()));
    const off_t oldSize = st.st_size;

    // The room first: nothing of the old file is touched when the disk cannot hold the new.
    if (newSize > oldSize && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0) {
        const int e = errno;
        if (e != EOPNOTSUPP && e != ENOSYS) return fail(ReasonOf(e));
        struct statvfs fs;
        if (::fstatvfs(target, &fs) == 0 && off_t(fs.f_bavail) * off_t(fs.f_frsize) < newSize - oldSize)
            return fail(ReasonOf(ENOSPC));
    }
    // The old bytes, kept to be put back should the copy still fail halfway.
    QTemporaryFile backup(QDir::tempPath() + QStringLiteral("/kelvaro-old-XXXXXX"));
    if (!backup.open())
        return fail(SafeSaveTr::tr("no copy of the old file can be kept in %1: %2")
                        .arg(QDir::tempPath(), backup.errorString()));
    if (const int e = copyFrom(target, backup.handle(), oldSize))
        return fail(SafeSaveTr::tr("no copy of the old file can be kept in %1: %2").arg(QDir::tempPath(), ReasonOf(e)));

    int e = copyFrom(scratch, target, newSize);
    if (!e && ::ftruncate(target, newSize) != 0) e = errno;
    if (!e && ::fsync(target) != 0) e = errno;
    if (e) {
        const bool restored = copyFrom(backup.handle(), target, oldSize) == 0 && ::ftruncate(target, oldSize) == 0;
        return fail(ReasonOf(e) + (restored ? SafeSaveTr::tr("; the file was left as it was")
                                            : SafeSaveTr::tr("; the old file could not be put back either")));
    }
    sink_.reset();
    scratch_.reset();
    return true;
}

void SafeSave::cancel()
{
    sink_.reset();
    scratch_.reset();
    if (!file_) return;
    if (file_->isOpen()) {
        file_->cancelWriting();
        file_->commit();  // with writing cancelled this removes the temporary file
    }
    file_.reset();
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat x, y;
    return ::stat(QFile::encodeName(a).constData(), &x) == 0 && ::stat(QFile::encodeName(b).constData(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool SaveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    SafeSave save(path);
    if (!save.open(error)) return false;
    if (save.device()->write(bytes) != bytes.size()) {
        const QString reason = save.device()->errorString();
        save.cancel();
        if (error) *error = CannotWriteMessage(path, reason);
        return false;
    }
    return save.commit(error);
}

} // namespace kel
