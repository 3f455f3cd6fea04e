#pragma once
// The library's thumbnails: each file's board drawn small (a drill at its layout, a board
// at its end, a plan by its first entry), on worker threads, the newest asked for first
// (what the coach looks at now), and kept on disk by path, size and modification time so
// a second opening shows them at once. A few hundred stay in memory; the rest are read
// back from the disk (in a worker) when they are shown again.
#include "library/LibraryItem.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace kel {
class TFrm_Anim;
}

namespace kel::library {

class Thumbnails : public QObject {
    Q_OBJECT
public:
    // Draws the picture of a file `width` pixels wide, giving up (a null image) once `stop` is set.
    using Drawer = std::function<QImage(const QString& path, int width, const std::atomic<bool>& stop)>;

    // The board's pictures from `frames` (loaded), cached in `cacheDir` (empty: the default).
    Thumbnails(const TFrm_Anim* frames, QString cacheDir = QString(), QObject* parent = nullptr);
    Thumbnails(Drawer drawer, QString cacheDir, QObject* parent = nullptr);
    ~Thumbnails() override; // stops the drawing and waits for it

    // The size a thumbnail is shown at (in the window's pixels).
    static QSize Size();
    // The screen's pixels to one of the window's: thumbnails are drawn that much finer.
    void SetPixelRatio(qreal ratio);
    // The user's cache folder of them (beside the program's data in a build folder).
    static QString DefaultCacheDir();
    QString CacheDir() const { return cacheDir_; }
    // The file a thumbnail of `item` is kept in.
    QString CacheFile(const Item& item) const;

    // The thumbnail of `item` when it is ready; else a null image, and it is asked for
    // (once): Ready tells when it is.
    QImage Get(const Item& item);
    // Whether `item` has no picture to wait for (unreadable, or its drawing failed).
    bool Failed(const Item& item) const { return failed_.contains(keyOf(item)); }
    // Drops every request not yet started (the view scrolled, the filter changed).
    void DropPending();

Q_SIGNALS:
    void Ready(const QString& path);

private:
    QString keyOf(const Item& item) const;
    void done(const QString& key, const QString& path, const QImage& image);

    Drawer drawer_;
    QString cacheDir_;
    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> stop_;
    QCache<QString, QImage> memory_;
    QSet<QString> asked_, failed_;
    int sequence_ = 0;
    qreal ratio_ = 1;
};

} // namespace kel::library
