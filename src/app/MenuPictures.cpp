#include "app/MenuPictures.h"

#include "base/Assets.h"
#include "base/SafeSave.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstring>

namespace kel {

namespace {

// Layout (little-endian): "KVMENU01", entry count, then per entry: name length + UTF-8
// name, width, height, QImage format, bytes per line, pixel offset; pixels follow.
constexpr char kMagic[8] = {'K', 'V', 'M', 'E', 'N', 'U', '0', '1'};

using Entry = MenuPictureFile::Entry;

QByteArray header(const std::vector<Entry>& entries)
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setByteOrder(QDataStream::LittleEndian);
    ds.writeRawData(kMagic, 8);
    ds << qint32(entries.size());
    for (const Entry& e : entries) {
        const QByteArray n = e.name.toUtf8();
        ds << qint32(n.size());
        ds.writeRawData(n.constData(), int(n.size()));
        ds << e.width << e.height << e.format << e.bytesPerLine << e.offset;
    }
    return out;
}

} // namespace

bool MenuPictureFile::Open(const QString& path)
{
    entries_.clear();
    data_ = nullptr;
    file_.close();
    file_.setFileName(path);
    if (!QFileInfo(path).isFile() || !file_.open(QIODevice::ReadOnly)) return false;
    size_ = file_.size();
    made_ = QFileInfo(file_).lastModified();
    const uchar* data = size_ >= 12 ? file_.map(0, size_) : nullptr;
    if (!data) return false;
    const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(std::min<qint64>(size_, 4096)));
    QDataStream ds(view);
    ds.setByteOrder(QDataStream::LittleEndian);
    char magic[8];
    qint32 count = 0;
    if (ds.readRawData(magic, 8) != 8 || std::memcmp(magic, kMagic, 8) != 0) return false;
    ds >> count;
    if (count < 0 || count > 8) return false;
    std::vector<Entry> entries;
    for (qint32 i = 0; i < count; ++i) {
        qint32 len = 0;
        ds >> len;
        if (len <= 0 || len > 256) return false;
        QByteArray n(len, '\0');
        if (ds.readRawData(n.data(), len) != len) return false;
        Entry e;
        e.name = QString::fromUtf8(n);
        ds >> e.width >> e.height >> e.format >> e.bytesPerLine >> e.offset;
        const QImage::Format fmt = QImage::Format(e.format);
        if (ds.status() != QDataStream::Ok || e.width <= 0 || e.height <= 0 || e.width > 8192 || e.height > 8192 ||
            (fmt != QImage::Format_RGB32 && fmt != QImage::Format_ARGB32_Premultiplied &&
             fmt != QImage::Format_ARGB32) ||
            e.bytesPerLine < e.width * 4 || e.offset < 0 || e.offset % 4 != 0 ||
            e.offset + qint64(e.bytesPerLine) * e.height > size_)
            return false;
        entries.push_back(e);
    }
    entries_ = std::move(entries);
    data_ = data;
    return true;
}

QImage MenuPictureFile::Find(const QString& name, const QSize& size, const QDateTime& pictureChanged) const
{
    if (!data_) return QImage();
    for (const Entry& e : entries_) {
        if (e.name != name || (size.isValid() && size != QSize(e.width, e.height))) continue;
        // A picture changed since it was decoded must be decoded again.
        if (pictureChanged.isValid() && pictureChanged > made_) return QImage();
        // The pixels stay in the mapped file, which stays open as long as this does.
        return QImage(data_ + e.offset, e.width, e.height, e.bytesPerLine, QImage::Format(e.format));
    }
    return QImage();
}

QString MenuPicturesFileName()
{
    return QStringLiteral("menu.pack");
}

QImage DecodeAtSize(const QString& path, const QSize& size)
{
    QImageReader reader(path);
    const QSize full = reader.size();
    if (full.isValid() && size.isValid() && full.width() > size.width() && full.height() > size.height())
        reader.setScaledSize(size);
    return reader.read();
}

bool SaveMenuPictures(const QString& assetDir, const QString& path, QString* error)
{
    const QString dir = assetDir.endsWith('/') ? assetDir : assetDir + '/';
    std::vector<Entry> entries;
    std::vector<QImage> images;
    for (const auto& [name, size] : {std::pair{kMenuPhoto, kMenuPhotoSize}, std::pair{kMenuTitle, QSize()}}) {
        QImage img = DecodeAtSize(dir + name, size);
        if (img.isNull()) {
            if (error) *error = QStringLiteral("cannot decode %1").arg(dir + name);
            return false;
        }
        if (img.depth() != 32) img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                : QImage::Format_RGB32);
        Entry e;
        e.name = name;
        e.width = img.width();
        e.height = img.height();
        e.format = int(img.format());
        e.bytesPerLine = int(img.bytesPerLine());
        entries.push_back(e);
        images.push_back(img);
    }
    qint64 at = (header(entries).size() + 63) / 64 * 64; // offsets are fixed-width
    for (Entry& e : entries) {
        e.offset = at;
        at += (qint64(e.bytesPerLine) * e.height + 63) / 64 * 64;
    }
    QByteArray bytes = header(entries);
    for (size_t i = 0; i < entries.size(); ++i) {
        bytes.append(QByteArray(int(entries[i].offset - bytes.size()), '\0'));
        bytes.append(reinterpret_cast<const char*>(images[i].constBits()), images[i].sizeInBytes());
    }
    return SaveBytes(path, bytes, error);
}

QImage MenuPicture(const QString& fileName, const QSize& size)
{
    // Mapped once, for the life of the program: the menu's pixmaps may share its pixels.
    static const MenuPictureFile* file = [] {
        static MenuPictureFile f;
        return f.Open(AssetPath(MenuPicturesFileName())) ? &f : nullptr;
    }();
    const QString path = AssetPath(fileName);
    if (file) {
        const QImage ready = file->Find(fileName, size, QFileInfo(path).lastModified());
        if (!ready.isNull()) return ready;
    }
    return DecodeAtSize(path, size);
}

} // namespace kel
