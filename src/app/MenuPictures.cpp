#include "app/MenuPictures.h"

#include "base/Assets.h"

#include <QFileInfo>
#include <QImageReader>

namespace kel {

namespace {

// The menu's pack: a few pictures, none sharing another's pixels.
const PixelPackKind& menuKind()
{
    static const PixelPackKind kind{QByteArrayLiteral("KVMENU01"), false, 8};
    return kind;
}

} // namespace

bool MenuPictureFile::Open(const QString& path)
{
    made_ = QDateTime();
    if (!pack_.Open(path, menuKind())) return false;
    made_ = QFileInfo(path).lastModified();
    return true;
}

QImage MenuPictureFile::Find(const QString& name, const QSize& size, const QDateTime& pictureChanged) const
{
    const std::vector<PixelPackEntry>& entries = pack_.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const PixelPackEntry& e = entries[i];
        if (e.name != name || (size.isValid() && size != QSize(e.width, e.height))) continue;
        // A picture changed since it was decoded must be decoded again.
        if (pictureChanged.isValid() && pictureChanged > made_) return QImage();
        // The pixels stay in the mapped file, which stays open as long as this does.
        return pack_.Image(i);
    }
    return QImage();
}

QString MenuPicturesFileName()
{
    return QStringLiteral("menu.pack");
}

// Only ever shrinks, and only when both sides are larger: for 630 x 421, a 1260 x 842 picture is
// scaled, but a 630 x 900 one comes back at its full size. The scaled size must be set before
// read(). A failed decode gives a null image.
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
    QStringList names;
    std::vector<QImage> images;
    for (const auto& [name, size] : {std::pair{kMenuPhoto, kMenuPhotoSize}, std::pair{kMenuTitle, QSize()}}) {
        QImage img = DecodeAtSize(dir + name, size);
        if (img.isNull()) {
            if (error) *error = QStringLiteral("cannot decode %1").arg(dir + name);
            return false;
        }
        if (img.depth() != 32) img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                : QImage::Format_RGB32);
        names << name;
        images.push_back(img);
    }
    return WritePixelPack(path, menuKind(), names, images, {}, error);
}

// The result of Open is kept too: if it fails on the first call, later calls decode without trying
// the file again.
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
