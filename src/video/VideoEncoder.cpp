/*
 * Passes a video's frames on to a backend object that Open gets from the separately loaded encoder
 * module. Until Open has made a backend, Frames gives 0, EncodedSize an invalid QSize, and
 * AddFrame and Finish fail with a message. The order of calls is Open, AddFrame for each picture,
 * then Finish.
 */
#include "video/VideoEncoder.h"

#include "video/EncoderModule.h"

#include <QCoreApplication>

namespace kel::video {

namespace {
// The texts this file shows, for the translator.
struct EncoderTr {
    Q_DECLARE_TR_FUNCTIONS(kel::video::VideoEncoder)
};
} // namespace

std::optional<Format> FormatNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("mp4")) return Format::Mp4;
    if (n == QLatin1String("gif")) return Format::Gif;
    return std::nullopt;
}

QString Extension(Format format)
{
    return format == Format::Gif ? QStringLiteral(".gif") : QStringLiteral(".mp4");
}

// The encoding itself is the module's (FFmpeg); this side only finds it.
struct VideoEncoder::Impl {
    std::unique_ptr<EncoderBackend> backend;
};

VideoEncoder::VideoEncoder() : d(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is complete: unique_ptr needs the full type to delete it.
VideoEncoder::~VideoEncoder() = default;

int VideoEncoder::Frames() const
{
    return d->backend ? d->backend->Frames() : 0;
}

QSize VideoEncoder::EncodedSize() const
{
    return d->backend ? d->backend->EncodedSize() : QSize();
}

QString FrameRateProblem(Format format, int fps)
{
    if (fps < 1 || fps > 100) return EncoderTr::tr("the frame rate is 1 to 100 per second");
    if (format == Format::Gif && fps > kMaxGifFps)
        return EncoderTr::tr("a GIF plays at most %1 frames per second").arg(kMaxGifFps);
    return QString();
}

bool VideoEncoder::Open(const Options& options, QIODevice* out, QString* error)
{
    QString dummy;
    if (!error) error = &dummy;
    // Checked before the old backend is dropped and the module loaded, so a bad rate costs no
    // load: a GIF at 60 stops here, an MP4 at 60 goes on.
    if (const QString why = FrameRateProblem(options.format, options.fps); !why.isEmpty()) {
        *error = why;
        return false;
    }
    d->backend.reset();
    const KelvaroVideoFactory factory = EncoderModuleFactory(error);
    if (!factory) return false;
    int version = 0;
    // The factory gives null when the versions differ but still fills in its own, which the
    // message then shows. The backend made belongs to d.
    d->backend.reset(factory(kEncoderModuleVersion, &version));
    if (!d->backend) {
        *error = EncoderTr::tr("the video encoder module cannot start (version %1)").arg(version);
        return false;
    }
    return d->backend->Open(options, out, error);
}

bool VideoEncoder::AddFrame(const QImage& frame, QString* error)
{
    if (d->backend) return d->backend->AddFrame(frame, error);
    if (error) *error = EncoderTr::tr("the video is not open");
    return false;
}

bool VideoEncoder::Finish(QString* error)
{
    if (d->backend) return d->backend->Finish(error);
    if (error) *error = EncoderTr::tr("the video is not open");
    return false;
}

} // namespace kel::video
