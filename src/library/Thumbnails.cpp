/*
 * Hands out small pictures of library files without holding up the caller: Get answers from memory
 * or queues a worker, which loads the PNG kept on disk or else draws the picture. The worker posts
 * its image back to the object's own thread, where done stores it and emits Ready, so that a
 * second Get finds it. Workers hold copies and the shared stop flag and never touch memory_,
 * asked_ or failed_, which therefore have no lock.
 */
#include "library/Thumbnails.h"

#include "base/Places.h"
#include "base/SafeSave.h"
#include "replay/PictureAt.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace kel::library {

namespace {

// What the memory holds of them, in KB: a few hundred thumbnails.
constexpr int kMemoryKB = 48 * 1024;
constexpr int kThumbWidth = 216;

QImage drawn(const TFrm_Anim* frames, const QString& path, int width, const std::atomic<bool>& stop)
{
    const PictureSource source = PictureSourceOf(path);
    if (!source.Valid() || stop.load()) return {};
    QString error;
    const double scale = double(width) / PictureAt::Size().width();
    return PictureAt(frames)(source.Story, source.Moment, scale, &error, stop);
}

} // namespace

Thumbnails::Thumbnails(const TFrm_Anim* frames, QString cacheDir, QObject* parent)
    : Thumbnails([frames](const QString& path, int width, const std::atomic<bool>& stop) {
          return drawn(frames, path, width, stop);
      },
                 std::move(cacheDir), parent)
{
}

Thumbnails::Thumbnails(Drawer drawer, QString cacheDir, QObject* parent)
    : QObject(parent), drawer_(std::move(drawer)), cacheDir_(cacheDir.isEmpty() ? DefaultCacheDir() : cacheDir),
      stop_(std::make_shared<std::atomic<bool>>(false)), memory_(kMemoryKB)
{
    // The window's thread mostly waits for them; a few at most, the desktop goes on too.
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 2, 4));
    // A board's drawing keeps memory in its thread: threads go soon after their work.
    pool_.setExpiryTimeout(2000);
}

Thumbnails::~Thumbnails()
{
    // The order matters: the flag ends running work early, clear drops what has not begun, and
    // only then is the wait short. Members must outlive the workers, which still use the object's
    // pointer to post.
    stop_->store(true);
    pool_.clear();
    pool_.waitForDone();
}

QSize Thumbnails::Size()
{
    const QSize board = PictureAt::Size();
    return QSize(kThumbWidth, kThumbWidth * board.height() / board.width());
}

QString Thumbnails::DefaultCacheDir()
{
    const QString cache = places::Installed() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                              : places::DataDir() + QStringLiteral("/cache");
    return cache + QStringLiteral("/library-thumbnails");
}

void Thumbnails::SetPixelRatio(qreal ratio)
{
    ratio_ = std::clamp(ratio, 1.0, 4.0);
}

QString Thumbnails::keyOf(const Item& item) const
{
    // A file that changes gets a new key, so an old picture or an old failure no longer applies to
    // it. The pixel width is part of it too: a ratio of 1.5 gives 324.
    const QByteArray key = item.Path.toUtf8() + '\n' + QByteArray::number(item.Size) + '\n' +
                           QByteArray::number(item.Modified) + '\n' + QByteArray::number(qRound(kThumbWidth * ratio_));
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
}

QString Thumbnails::CacheFile(const Item& item) const
{
    return cacheDir_ + QLatin1Char('/') + keyOf(item) + QStringLiteral(".png");
}

QImage Thumbnails::Get(const Item& item)
{
    const QString key = keyOf(item);
    if (const QImage* image = memory_.object(key)) return *image;
    if (item.Unreadable || failed_.contains(key) || asked_.contains(key)) return {};
    asked_.insert(key);
    const QString file = CacheFile(item), path = item.Path, dir = cacheDir_;
    QPointer<Thumbnails> self(this);
    auto stop = stop_;
    Drawer drawer = drawer_;
    const qreal ratio = ratio_;
    // The newest request first: it is what the coach looks at now.
    pool_.start(
        [self, stop, drawer, key, file, path, dir, ratio] {
            if (stop->load()) return;
            QImage image;
            // A cached file that does not load leaves the image null, and it is drawn again.
            if (QFileInfo(file).isFile()) image.load(file, "PNG");
            const bool drawnNow = image.isNull();
            if (drawnNow) image = drawer(path, qRound(kThumbWidth * ratio), *stop);
            // A drawing cut short by the flag is null as well; leaving here keeps it from being
            // recorded as failed.
            if (stop->load()) return;
            image.setDevicePixelRatio(ratio);
            QMetaObject::invokeMethod(
                self.data(), [self, key, path, image] {
                    if (self) self->done(key, path, image);
                },
                Qt::QueuedConnection);
            // Kept for the next opening once it is shown: the coach waits for no file.
            if (!drawnNow || image.isNull()) return;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            QDir().mkpath(dir);
            SaveBytes(file, png, nullptr);
        },
        ++sequence_);
    return {};
}

void Thumbnails::DropPending()
{
    pool_.clear();
    // Without this, a dropped request would count as asked for ever and Get would never queue it
    // again.
    asked_.clear();
}

void Thumbnails::done(const QString& key, const QString& path, const QImage& image)
{
    asked_.remove(key);
    if (image.isNull()) failed_.insert(key);
    else memory_.insert(key, new QImage(image), int(std::max<qsizetype>(1, image.sizeInBytes() / 1024)));
    Q_EMIT Ready(path);
}

} // namespace kel::library
