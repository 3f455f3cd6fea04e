#pragma once
// A file of decoded pictures, written at build time and mapped at start, so that no
// picture is decoded while the program starts: the frame store's sprites and the main
// menu's pictures are each one such file.
//
// Layout (little-endian): an 8-byte magic, the picture count, then per picture its
// name length and UTF-8 name, width, height, QImage format, bytes per line, (in a pack
// that shares pixels) the index of an earlier picture with the same pixels or -1, and
// the offset of its pixels. The pixel blocks follow, each 64-byte aligned; a picture
// that shares another's pixels has no block of its own.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <vector>

namespace kel {

struct PixelPackKind {
    QByteArray magic;       // 8 bytes
    bool sharesPixels = false; // the entries carry the index of the picture they share
    int maxCount = 0;          // more pictures than this: not a pack of this kind
};

struct PixelPackEntry {
    QString name;
    qint32 width = 0, height = 0, format = 0, bytesPerLine = 0;
    qint32 sameAs = -1;
    qint64 offset = 0;
};

// Writes `images` (32-bit pictures; `sameAs[i]` >= 0: picture i has the pixels of that
// earlier one, which are then stored once; empty: none shared) under `names`.
bool WritePixelPack(const QString& path, const PixelPackKind& kind, const QStringList& names,
                    const std::vector<QImage>& images, const std::vector<int>& sameAs, QString* error);

// A pack opened and mapped for as long as the object lives.
class PixelPack {
public:
    // False (with the reason) for a missing, unreadable, foreign or damaged file;
    // nothing is held then.
    bool Open(const QString& path, const PixelPackKind& kind, QString* error = nullptr);
    const std::vector<PixelPackEntry>& Entries() const { return entries_; }
    // Entry i's picture, sharing the mapped pixels (a write detaches a private copy).
    QImage Image(size_t i) const;
    QString Path() const { return file_.fileName(); }

private:
    bool fail(const QString& why, QString* error);

    QFile file_;
    const uchar* data_ = nullptr;
    std::vector<PixelPackEntry> entries_;
};

} // namespace kel
