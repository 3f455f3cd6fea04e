#pragma once
// Writing the board's picture to a file. Both writers save through SafeSave (one-step
// replacement, no device or pipe overwritten) and write under exactly the name given,
// whatever its extension.
#include <QImage>
#include <QString>

#include <functional>

namespace kel {

// 24-bit Windows BMP (BITMAPINFOHEADER, bottom-up rows, padded to 4 bytes).
bool WriteBmp(const QImage& image, const QString& path, QString* error);
// Colour baseline JPEG at the given quality through libjpeg (jpeglib.h, already linked as JPEG::JPEG).
bool WriteJpeg(const QImage& image, const QString& path, int quality, QString* error);

class BoardHost;

// The S key's save once the format `tag` is chosen (1 BMP, 2 JPEG): the name proposed
// from `stamp` with the format's extension, the host's save dialog, then `picture`
// taken and written; a failure is shown through the host.
void SaveChosenPicture(BoardHost& host, const QString& stamp, int tag, const std::function<QImage()>& picture);

} // namespace kel
