/*
 * Encodes an image as BMP or JPEG wholly in memory, then hands the finished bytes to SaveBytes, so
 * an encoding failure never touches the target file. Both encoders first bring the image to 32-bit
 * pixels through asRgb32. The BMP is laid out by hand; the JPEG goes through libjpeg, whose error
 * and destination callbacks share the JpegError and JpegSink set up for that one call.
 * SaveChosenPicture picks the encoder and passes a failure's text to the host.
 */
#include "board/PictureWriter.h"

#include "base/SafeSave.h"
#include "board/Unit_Kelvaro.h"

#include <QCoreApplication>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace kel {

namespace {

// Gives the free functions below a translation context, which tr() otherwise takes from a class.
struct PictureWriterTr {
    Q_DECLARE_TR_FUNCTIONS(kel::PictureWriter)
};

// The image as 32-bit pixels, read straight from its scan lines.
QImage asRgb32(const QImage& image)
{
    // Both formats hold a pixel as one 0xAARRGGBB word, and both writers ignore the top byte, so
    // neither needs converting.
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32) return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Low byte first whatever the host's byte order, as BMP fields need: 0x1234 is stored as 34 12.
void put16(unsigned char* p, std::uint16_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// --- libjpeg glue: errors come back through longjmp instead of ending the program, and
// the compressed data goes to a growing memory buffer that is saved in one step.

struct JpegError {
    // Must stay the first member: libjpeg keeps a pointer to pub, and jpegErrorExit casts it back
    // to the whole struct.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted before the jump, while
// cinfo still holds the error's details.
void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Replaces the default output_message, which prints to stderr.
void jpegSilent(j_common_ptr) {}

// pub comes first for the same cast as in JpegError. WriteJpeg owns data and frees it on success
// and failure alike, so the callbacks only allocate.
struct JpegSink {
    jpeg_destination_mgr pub;
    unsigned char* data = nullptr;
    size_t size = 0;  // allocated
    size_t used = 0;  // written, after term
};

void sinkInit(j_compress_ptr cinfo)
{
    auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
    sink->size = 256 * 1024;
    sink->data = static_cast<unsigned char*>(std::malloc(sink->size));
    if (!sink->data) {
        cinfo->err->msg_code = JERR_OUT_OF_MEMORY;
        (*cinfo->err->error_exit)(reinterpret_cast<j_common_ptr>(cinfo));
    }
    sink->pub.next_output_byte = sink->data;
    sink->pub.free_in_buffer = sink->size;
}

boolean sinkGrow(j_compress_ptr cinfo)
{
    // Called when the whole buffer is full.
    auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
    // The whole allocation counts as full here, whatever free_in_buffer says. With 262144 bytes
    // used the buffer becomes 524288, and writing goes on at offset 262144.
    const size_t old = sink->size;
    // Kept in its own pointer: when realloc fails the old block is still alive, and sink->data
    // must go on pointing at it to be freed.
    auto* grown = static_cast<unsigned char*>(std::realloc(sink->data, old * 2));
    if (!grown) {
        cinfo->err->msg_code = JERR_OUT_OF_MEMORY;
        (*cinfo->err->error_exit)(reinterpret_cast<j_common_ptr>(cinfo));
    }
    sink->data = grown;
    sink->size = old * 2;
    sink->pub.next_output_byte = sink->data + old;
    sink->pub.free_in_buffer = sink->size - old;
    return TRUE;
}

// Reached through jpeg_finish_compress only, so used stays 0 after an error. With 524288 allocated
// and 100000 free, used is 424288.
void sinkTerm(j_compress_ptr cinfo)
{
    auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
    sink->used = sink->size - sink->pub.free_in_buffer;
}

// Compresses rows of 32-bit pixels into sink. No C++ object lives in this frame, so the
// longjmp back from an error skips nothing that needs destroying.
bool compressJpeg(JSAMPARRAY rows, int width, int height, int quality, JpegSink* sink, char* message)
{
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegErrorExit;
    err.pub.output_message = jpegSilent;
    err.message[0] = '\0';
    // Returns 0 on the direct call and 1 when jpegErrorExit jumps back. The caller's message must
    // hold JMSG_LENGTH_MAX bytes, as the whole array is copied out of this frame.
    if (setjmp(err.jump)) {
        std::memcpy(message, err.message, sizeof err.message);
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    sink->pub.init_destination = sinkInit;
    sink->pub.empty_output_buffer = sinkGrow;
    sink->pub.term_destination = sinkTerm;
    cinfo.dest = &sink->pub;

    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo.in_color_space = JCS_EXT_BGRX;  // 0xAARRGGBB words as bytes
#else
    cinfo.in_color_space = JCS_EXT_XRGB;
#endif
    // Needs in_color_space set beforehand, since the defaults are chosen from it; the quality must
    // follow, or the defaults would replace it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);  // baseline tables
    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg may take fewer rows than offered, so each pass starts again from next_scanline.
    while (cinfo.next_scanline < cinfo.image_height)
        jpeg_write_scanlines(&cinfo, rows + cinfo.next_scanline, cinfo.image_height - cinfo.next_scanline);
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool WriteBmp(const QImage& image, const QString& path, QString* error)
{
    if (image.isNull()) {
        if (error) *error = CannotWriteMessage(path, PictureWriterTr::tr("the picture is empty"));
        return false;
    }
    const QImage img = asRgb32(image);
    const qint64 w = img.width();
    const qint64 h = img.height();
    // Rounds a row up to a multiple of 4: a width of 5 gives 15 bytes, stored as 16, while a width
    // of 4 gives 12 and stays 12.
    const qint64 rowBytes = (w * 3 + 3) & ~qint64(3);
    const qint64 dataSize = rowBytes * h;
    constexpr qint64 headerSize = 14 + 40;
    // The header's size fields have 32 bits; the sums are made in 64 so that this test sees the
    // true size.
    if (headerSize + dataSize > qint64(UINT32_MAX)) {
        if (error) *error = CannotWriteMessage(path, PictureWriterTr::tr("the picture is too large for a BMP file"));
        return false;
    }

    QByteArray out(headerSize + dataSize, Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    // The buffer starts uninitialized, so the header fields not set below get their zeros here.
    std::memset(p, 0, headerSize);
    p[0] = 'B';
    p[1] = 'M';
    put32(p + 2, std::uint32_t(headerSize + dataSize));
    put32(p + 10, std::uint32_t(headerSize));
    put32(p + 14, 40);
    put32(p + 18, std::uint32_t(w));
    put32(p + 22, std::uint32_t(h));  // positive: rows run bottom-up
    put16(p + 26, 1);
    put16(p + 28, 24);
    put32(p + 30, 0);  // BI_RGB
    put32(p + 34, std::uint32_t(dataSize));
    put32(p + 38, std::uint32_t(img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() : 3780));
    put32(p + 42, std::uint32_t(img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() : 3780));

    for (qint64 y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(int(y)));
        // Turns the rows over: with h = 3, source row 0 lands two rows after the header and row 2
        // directly after it.
        unsigned char* dst = p + headerSize + (h - 1 - y) * rowBytes;
        for (qint64 x = 0; x < w; ++x) {
            const QRgb c = src[x];
            // The low byte of a QRgb is blue, which gives the file's order of blue, green, red.
            dst[0] = static_cast<unsigned char>(c);
            dst[1] = static_cast<unsigned char>(c >> 8);
            dst[2] = static_cast<unsigned char>(c >> 16);
            dst += 3;
        }
        for (qint64 pad = w * 3; pad < rowBytes; ++pad) *dst++ = 0;
    }
    return SaveBytes(path, out, error);
}

bool WriteJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    if (image.isNull()) {
        if (error) *error = CannotWriteMessage(path, PictureWriterTr::tr("the picture is empty"));
        return false;
    }
    const QImage img = asRgb32(image);
    std::vector<JSAMPROW> rows(size_t(img.height()));
    // The const_cast only suits libjpeg's signature; compression reads the rows. They point into
    // img, which must outlive them.
    for (int y = 0; y < img.height(); ++y) rows[size_t(y)] = const_cast<JSAMPROW>(img.constScanLine(y));

    JpegSink sink{};
    char message[JMSG_LENGTH_MAX] = {};
    const bool ok = compressJpeg(rows.data(), img.width(), img.height(), quality, &sink, message);
    bool saved = false;
    if (!ok) {
        if (error) *error = CannotWriteMessage(path, QString::fromLocal8Bit(message));
    } else {
        // fromRawData makes no copy, so sink.data may be freed only after SaveBytes has returned.
        saved = SaveBytes(path, QByteArray::fromRawData(reinterpret_cast<const char*>(sink.data), qsizetype(sink.used)), error);
    }
    std::free(sink.data);
    return saved;
}

void SaveChosenPicture(BoardHost& host, const QString& stamp, int tag, const std::function<QImage()>& picture)
{
    QString name = stamp;
    if (tag == 1) name += ".bmp";
    else if (tag == 2) name += ".jpg";
    const QString path = host.AskSaveFileName(name);
    if (path.isEmpty()) return;
    // Taken only once a path is chosen; an empty path has already ended the save without an error.
    const QImage shot = picture();
    QString error;
    // A tag other than 1 is written as JPEG, though only tag 2 has .jpg added to the proposed
    // name.
    const bool ok = tag == 1 ? WriteBmp(shot, path, &error) : WriteJpeg(shot, path, 90, &error);
    if (!ok) host.ShowError(error);
}

} // namespace kel
