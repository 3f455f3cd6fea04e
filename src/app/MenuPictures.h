#pragma once
// The main menu's two pictures, ready to show: decoded at build time at the size the
// menu shows them on a 1:1 screen and mapped at start, so the menu's first paint waits
// for no decoder. Any other size (a high-density screen) or a missing or stale file
// falls back to decoding the picture itself.
#include "base/PixelPack.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

namespace kel {

// The photo's and the title's files, and the sizes the menu shows them at.
inline const QString kMenuPhoto = QStringLiteral("Img_Main.jpg");
inline const QString kMenuTitle = QStringLiteral("Img_Title.png");
inline constexpr QSize kMenuPhotoSize{630, 421};

// The file beside the pictures that holds them decoded.
QString MenuPicturesFileName();

// `path` decoded at `size` device pixels: a JPEG larger than that is decoded straight
// at that size (the decoder scales while it decodes), anything else as it is.
QImage DecodeAtSize(const QString& path, const QSize& size);

// Writes the photo at kMenuPhotoSize and the title, decoded, from `assetDir` to `path`.
bool SaveMenuPictures(const QString& assetDir, const QString& path, QString* error);

// A file of decoded pictures, mapped.
class MenuPictureFile {
public:
    // False for a missing, unreadable, foreign or damaged file (nothing is then found).
    bool Open(const QString& path);
    // The picture `name` at `size` (an invalid size: any), sharing the mapped pixels;
    // null when absent or when the picture file changed after this file was written.
    QImage Find(const QString& name, const QSize& size, const QDateTime& pictureChanged) const;

private:
    PixelPack pack_;
    QDateTime made_;
};

// `fileName` of the pictures folder at `size` device pixels (an invalid size: as it
// is): from the decoded file when it holds that picture at that size, else decoded.
QImage MenuPicture(const QString& fileName, const QSize& size);

} // namespace kel
