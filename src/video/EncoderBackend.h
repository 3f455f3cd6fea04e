#pragma once
// The seam between VideoEncoder (in the program) and the FFmpeg code that does the work
// (in libkelvaro-video.so, loaded when the first video is made, so that starting the
// program never loads FFmpeg's hundred-odd libraries). Both sides are always built
// together; the version still keeps a module left over from another build from being used.
#include "video/VideoEncoder.h"

namespace kel::video {

// Raise it whenever this class, VideoEncoder::Options or the factory's meaning changes.
constexpr int kEncoderModuleVersion = 1;

// One video being encoded; VideoEncoder's calls, forwarded.
class EncoderBackend {
public:
    virtual ~EncoderBackend() = default;
    virtual bool Open(const VideoEncoder::Options& options, QIODevice* out, QString* error) = 0;
    virtual bool AddFrame(const QImage& frame, QString* error) = 0;
    virtual bool Finish(QString* error) = 0;
    virtual int Frames() const = 0;
    virtual QSize EncodedSize() const = 0;
};

} // namespace kel::video

// The module's only entry point. It sets *moduleVersion to its own kEncoderModuleVersion
// and returns a new encoder (the caller owns it) only when programVersion equals it; the
// program calls it with 0 once to learn the version. Its name and signature never change,
// so a module of any build can at least say which version it is.
#define KELVARO_VIDEO_FACTORY "kelvaro_video_new_encoder"
extern "C" {
using KelvaroVideoFactory = kel::video::EncoderBackend* (*)(int programVersion, int* moduleVersion);
}
