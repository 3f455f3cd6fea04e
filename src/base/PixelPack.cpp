/*
 * Writes pictures into one file and later maps that file, so a picture handed out points straight
 * at the mapped bytes. header() sets the field order that Open() reads back, and both must change
 * together. Open() checks the entries before it keeps them; Image() relies on that and tests just
 * the index and whether a pack is open. Its pictures borrow the mapping: they must not be used
 * once the pack is destroyed or Open() is called again.
 */
#include "base/PixelPack.h"

#include "base/SafeSave.h"

#include <QDataStream>
#include <QFileInfo>
#include <QStringList>

namespace kel {

namespace {

constexpr qint64 kAlign = 64;

qint64 aligned(qint64 n)
{
    // Rounds up to the next multiple of 64: 100 gives 163 / 64 * 64 = 128, and 128 stays 128.
    return (n + kAlign - 1) / kAlign * kAlign;
}

QByteArray header(const PixelPackKind& kind, const std::vector<PixelPackEntry>& entries)
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setByteOrder(QDataStream::LittleEndian);
    // Eight bytes are taken whatever the array holds, so the magic must be exactly that long for
    // Open() to match it.
    ds.writeRawData(kind.magic.constData(), 8);
    ds << qint32(entries.size());
    for (const PixelPackEntry& e : entries) {
        const QByteArray n = e.name.toUtf8();
        ds << qint32(n.size());
        ds.writeRawData(n.constData(), int(n.size()));
        ds << e.width << e.height << e.format << e.bytesPerLine;
        if (kind.sharesPixels) ds << e.sameAs;
        ds << e.offset;
    }
    return out;
}

bool knownFormat(QImage::Format f)
{
    // These formats take four bytes a pixel, which the smallest row length in Open() counts on.
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_ARGB32;
}

} // namespace

bool WritePixelPack(const QString& path, const PixelPackKind& kind, const QStringList& names,
                    const std::vector<QImage>& images, const std::vector<int>& sameAs, QString* error)
{
    std::vector<PixelPackEntry> entries;
    for (size_t i = 0; i < images.size(); ++i) {
        const QImage& img = images[i];
        PixelPackEntry e;
        e.name = names.at(qsizetype(i));
        e.width = img.width();
        e.height = img.height();
        e.format = int(img.format());
        e.bytesPerLine = int(img.bytesPerLine());
        e.sameAs = i < sameAs.size() ? sameAs[i] : -1;
        entries.push_back(e);
    }
    // Offsets are fixed-width numbers: the header's size is known before they are.
    qint64 at = aligned(header(kind, entries).size());
    for (PixelPackEntry& e : entries) {
        // The picture shared must come earlier in the list, as its offset has to be set by now.
        if (e.sameAs >= 0) {
            e.offset = entries[size_t(e.sameAs)].offset;
            continue;
        }
        // With a 100-byte header the first block starts at 128; if it holds 400 bytes, the next
        // starts at 128 + 448 = 576.
        e.offset = at;
        at += aligned(qint64(e.bytesPerLine) * e.height);
    }
    QByteArray bytes = header(kind, entries);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].sameAs >= 0) continue;
        // Zeros fill the gap up to the offset promised in the header.
        bytes.append(QByteArray(qsizetype(entries[i].offset - bytes.size()), '\0'));
        bytes.append(reinterpret_cast<const char*>(images[i].constBits()), images[i].sizeInBytes());
    }
    return SaveBytes(path, bytes, error);
}

bool PixelPack::fail(const QString& why, QString* error)
{
    entries_.clear();
    data_ = nullptr;
    file_.close();
    if (error) *error = why;
    return false;
}

bool PixelPack::Open(const QString& path, const PixelPackKind& kind, QString* error)
{
    // Drops whatever an earlier call opened, so a failure below leaves no old entries.
    fail(QString(), nullptr);
    file_.setFileName(path);
    if (!QFileInfo(path).isFile() || !file_.open(QIODevice::ReadOnly)) return fail(file_.errorString(), error);
    const qint64 size = file_.size();
    // Twelve bytes are the magic and the count, the least a pack can have.
    const uchar* data = size >= 12 ? file_.map(0, size) : nullptr;
    if (!data) return fail(QStringLiteral("cannot map %1").arg(path), error);
    // Wraps the mapping without copying; the header has to fit in the first 1 MiB, else the stream
    // runs out and the pack is refused.
    const QByteArray view =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(std::min<qint64>(size, 1 << 20)));
    QDataStream ds(view);
    ds.setByteOrder(QDataStream::LittleEndian);
    char magic[8];
    if (ds.readRawData(magic, 8) != 8 || QByteArray(magic, 8) != kind.magic)
        return fail("not a pack of its kind", error);
    qint32 count = 0;
    ds >> count;
    if (count < 0 || count > kind.maxCount) return fail("a pack of another catalogue", error);
    const QString broken = QStringLiteral("broken pack");
    std::vector<PixelPackEntry> entries;
    for (qint32 i = 0; i < count; ++i) {
        qint32 len = 0;
        ds >> len;
        if (len <= 0 || len > 256) return fail(broken, error);
        QByteArray n(len, '\0');
        if (ds.readRawData(n.data(), len) != len) return fail(broken, error);
        PixelPackEntry e;
        e.name = QString::fromUtf8(n);
        ds >> e.width >> e.height >> e.format >> e.bytesPerLine;
        if (kind.sharesPixels) ds >> e.sameAs;
        ds >> e.offset;
        if (ds.status() != QDataStream::Ok) return fail(broken, error);
        if (e.sameAs >= 0) {
            // Links point only backwards, so the loop in Image() comes to an end.
            if (e.sameAs >= i) return fail(broken, error);
        } else if (e.width <= 0 || e.height <= 0 || e.width > 8192 || e.height > 8192 ||
                   !knownFormat(QImage::Format(e.format)) || e.bytesPerLine < e.width * 4 || e.offset < 0 ||
                   e.offset % 4 != 0 || e.offset + qint64(e.bytesPerLine) * e.height > size) {
            return fail(broken, error);
        }
        entries.push_back(e);
    }
    entries_ = std::move(entries);
    data_ = data;
    return true;
}

QImage PixelPack::Image(size_t i) const
{
    if (!data_ || i >= entries_.size()) return QImage();
    while (entries_[i].sameAs >= 0) i = size_t(entries_[i].sameAs);
    const PixelPackEntry& e = entries_[i];
    return QImage(data_ + e.offset, e.width, e.height, e.bytesPerLine, QImage::Format(e.format));
}

} // namespace kel
