#pragma once
// Encodes board pictures, fed one at a time, into an MP4 (H.264) or an animated GIF
// written to a QIODevice. Only the frame being encoded is held: memory stays flat
// however long the video. The work is FFmpeg's; this class only feeds it.
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace kel::video {

enum class Format { Mp4, Gif };

// "mp4" / "gif" (any case), else nothing.
std::optional<Format> FormatNamed(const QString& name);
// The file name extension with its dot: ".mp4" / ".gif".
QString Extension(Format format);

// A GIF's frame delays count hundredths of a second and players stretch delays under
// 2/100 s to 1/10 s: faster GIFs would play slower, not smoother.
constexpr int kMaxGifFps = 50;
// The frame rate `fps` allowed for `format`, or an empty string when it is.
QString FrameRateProblem(Format format, int fps);

// The colour behind the pitch, used where H.264 needs the picture a column wider.
constexpr unsigned BackgroundRgb = 0xfff0f0f0;

class VideoEncoder {
public:
    struct Options {
        Format format = Format::Mp4;
        QSize size;      // of every frame fed
        int fps = 25;    // 1..100, a GIF 1..50
        // GIF only: pictures whose colours the palette must hold (the first frame, the
        // sprites, the pen). One palette serves the whole GIF, so the pitch stripes
        // never flicker between frames.
        std::vector<QImage> paletteSamples;
    };

    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Starts a file on `out` (open for writing; seekable for MP4). False with a reason.
    bool Open(const Options& options, QIODevice* out, QString* error);
    // Frame k (k = frames so far) shows the board at k / fps seconds.
    bool AddFrame(const QImage& frame, QString* error);
    // Flushes the encoder and writes the container's end. The device stays open.
    bool Finish(QString* error);

    int Frames() const;
    // The size of the encoded picture (the frame size, widened to even for H.264).
    QSize EncodedSize() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kel::video
