// The FFmpeg side of VideoEncoder, built as libkelvaro-video.so and loaded by the
// program when the first video is made (see video/EncoderModule.cpp).
#include "video/EncoderBackend.h"

#include <QColor>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace kel::video {
namespace {

using Options = VideoEncoder::Options;

QString avError(int code)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromLocal8Bit(buf);
}

// Owners for FFmpeg's objects, so every path out frees them.
struct FrameDel {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDel {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct CodecDel {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct GraphDel {
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};
struct SwsDel {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDel>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDel>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDel>;
using GraphPtr = std::unique_ptr<AVFilterGraph, GraphDel>;
using SwsPtr = std::unique_ptr<SwsContext, SwsDel>;

// A QImage's pixels as an FFmpeg frame of the platform's 32-bit ARGB (no copy).
FramePtr wrap(const QImage& img)
{
    // The frame only borrows the pixels: it has no buffer reference, so freeing it leaves them
    // alone, and the image must outlive it. The const_cast below is for FFmpeg's field type; the
    // pixels are only read.
    FramePtr f(av_frame_alloc());
    f->format = AV_PIX_FMT_RGB32;
    f->width = img.width();
    f->height = img.height();
    f->data[0] = const_cast<uint8_t*>(img.constBits());
    f->linesize[0] = int(img.bytesPerLine());
    return f;
}

// The device behind the muxer's output.
struct Sink {
    QIODevice* device = nullptr;
    // Stays set once a write or seek has failed: fail then quotes the device's own message, and
    // Finish tests it after the last flush.
    bool failed = false;
    // Set while an abandoned video is closed: what the muxer still writes goes nowhere.
    bool discard = false;
};

int writeDevice(void* opaque, uint8_t* buf, int size)
{
    auto* s = static_cast<Sink*>(opaque);
    if (s->discard) return size;
    // A short write counts as a failure, since the muxer takes the whole block as written.
    if (s->device->write(reinterpret_cast<const char*>(buf), size) != size) {
        s->failed = true;
        return AVERROR(EIO);
    }
    return size;
}

int64_t seekDevice(void* opaque, int64_t offset, int whence)
{
    auto* s = static_cast<Sink*>(opaque);
    QIODevice* d = s->device;
    // AVSEEK_FORCE is only a hint added to whence and would upset the comparisons. AVSEEK_SIZE
    // asks for the length and must not move the device.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE) return d->size();
    qint64 to = offset;
    if (whence == SEEK_CUR) to = d->pos() + offset;
    else if (whence == SEEK_END) to = d->size() + offset;
    else if (whence != SEEK_SET) return AVERROR(EINVAL);
    if (!d->seek(to)) {
        s->failed = true;
        return AVERROR(EIO);
    }
    return to;
}

// One picture holding every sample, one under another, for the palette step
// (which takes frames of a single size). Spare room shows the background colour,
// which is on every board anyway.
QImage sampleSheet(const std::vector<QImage>& samples)
{
    // The sheet is as wide as the widest sample and as high as all together: 719 by 640 and 100 by
    // 40 give 719 by 680, the second starting at row 640. With no samples it is still 1 by 1, as a
    // QImage without area has no pixels to fill.
    int w = 1, h = 0;
    for (const QImage& s : samples) {
        w = std::max(w, s.width());
        h += s.height();
    }
    QImage sheet(w, std::max(h, 1), QImage::Format_RGB32);
    sheet.fill(QColor::fromRgb(BackgroundRgb));
    int y = 0;
    for (const QImage& s : samples) {
        const QImage rgb = s.convertToFormat(QImage::Format_RGB32);
        for (int r = 0; r < rgb.height(); ++r)
            std::memcpy(sheet.scanLine(y + r), rgb.constScanLine(r), size_t(rgb.width()) * 4);
        y += rgb.height();
    }
    return sheet;
}

bool addBufferSource(AVFilterGraph* g, AVFilterContext** ctx, const char* name, QSize size, QString* error)
{
    // The time base of 1/100 is the unit of gifPts and of the GIF encoder, so times pass through
    // the graph unconverted. The pixel format is the one wrap gives its frames.
    const QByteArray args = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=1/100:pixel_aspect=1/1")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(AV_PIX_FMT_RGB32))
                                .toLatin1();
    const int r = avfilter_graph_create_filter(ctx, avfilter_get_by_name("buffer"), name, args.constData(), nullptr, g);
    if (r < 0) *error = QStringLiteral("the picture filter cannot start: %1").arg(avError(r));
    return r >= 0;
}

// One video's whole state, made anew by each Open. io keeps the address of sink, so an Impl must
// stay where it was made; FfmpegEncoder holds it by pointer. fmt and io have no owner type and are
// freed by the destructor; the filter contexts belong to graph and the stream to fmt.
struct Impl {
    Options opt;
    Sink sink;
    AVFormatContext* fmt = nullptr;
    AVIOContext* io = nullptr;
    AVStream* stream = nullptr;
    CodecPtr codec;
    SwsPtr toBgr; // the board's 32-bit pixels to packed BGR, at the frame's own width
    SwsPtr sws;   // packed BGR to the encoder's YUV, at the encoded size
    FramePtr yuv;
    PacketPtr packet;
    std::vector<uint8_t> bgr; // the frame as packed BGR, one background column added where needed
    QSize encoded;
    int frames = 0;
    bool headerWritten = false;
    bool trailerWritten = false;
    bool finished = false;
    // GIF: board pictures through the palette to 8-bit frames.
    GraphPtr graph;
    AVFilterContext* src = nullptr;
    AVFilterContext* out = nullptr;

    ~Impl()
    {
        // The GIF muxer holds the last packet until its trailer, and only the trailer frees
        // it: an abandoned GIF is closed into nothing.
        if (fmt && headerWritten && !trailerWritten && opt.format == Format::Gif) {
            sink.discard = true;
            av_write_trailer(fmt);
        }
        if (fmt) {
            // io was made in Open, not by the format context, so it is detached here and freed on
            // its own.
            fmt->pb = nullptr;
            avformat_free_context(fmt);
        }
        if (io) {
            // Freed through io because FFmpeg may have replaced the buffer passed in Open;
            // avio_context_free does not free it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Returns false in every case, so callers can return its result. A device failure goes before
    // FFmpeg's code, which would say only that input or output failed; code 0 means there is no
    // FFmpeg error to add. error must not be null here: the public calls put a dummy in its place.
    bool fail(QString* error, const QString& what, int code)
    {
        if (sink.failed && sink.device) *error = QStringLiteral("cannot write the video: %1").arg(sink.device->errorString());
        else *error = code ? QStringLiteral("%1: %2").arg(what, avError(code)) : what;
        return false;
    }

    bool openMp4(QString* error)
    {
        const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
        if (!h264) return fail(error, "this FFmpeg has no H.264 encoder (libx264)", 0);
        codec.reset(avcodec_alloc_context3(h264));
        // H.264 4:2:0 wants even sizes: one more column of background, never a rescale.
        encoded = QSize(opt.size.width() + (opt.size.width() & 1), opt.size.height() + (opt.size.height() & 1));
        codec->width = encoded.width();
        codec->height = encoded.height();
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is one frame, so AddFrame's frame number serves as the time stamp.
        codec->time_base = AVRational{1, opt.fps};
        codec->framerate = AVRational{opt.fps, 1};
        codec->sample_aspect_ratio = AVRational{1, 1};
        // The range and matrix tags describe what swscale makes by default, limited range with the
        // BT.601 matrix; with other tags players would show shifted colours.
        codec->color_range = AVCOL_RANGE_MPEG;
        codec->colorspace = AVCOL_SPC_SMPTE170M;
        codec->color_primaries = AVCOL_PRI_BT709;
        codec->color_trc = AVCOL_TRC_IEC61966_2_1;
        // A constant quality that keeps names readable. The board moves little between
        // frames: the quickest motion search loses almost nothing in size and saves a
        // quarter of the time.
        av_opt_set(codec->priv_data, "preset", "veryfast", 0);
        av_opt_set(codec->priv_data, "crf", "18", 0);
        av_opt_set(codec->priv_data, "profile", "high", 0);
        av_opt_set(codec->priv_data, "x264-params", "subme=1:me=dia", 0);
        // MP4 keeps the codec's parameter sets in its header, not in the stream. The flag has to
        // be set before avcodec_open2, so the container must exist before the codec is opened.
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int r = avcodec_open2(codec.get(), h264, nullptr);
        if (r < 0) return fail(error, "the H.264 encoder cannot start", r);
        // From packed 24-bit BGR at an even width, swscale takes its fast unscaled path
        // (three times quicker than from 32-bit pixels).
        sws.reset(sws_getContext(encoded.width(), encoded.height(), AV_PIX_FMT_BGR24, encoded.width(),
                                 encoded.height(), AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!sws) return fail(error, "the colour converter cannot start", 0);
        yuv.reset(av_frame_alloc());
        yuv->format = AV_PIX_FMT_YUV420P;
        yuv->width = encoded.width();
        yuv->height = encoded.height();
        yuv->color_range = AVCOL_RANGE_MPEG;
        yuv->colorspace = AVCOL_SPC_SMPTE170M;
        r = av_frame_get_buffer(yuv.get(), 0);
        if (r < 0) return fail(error, "out of memory", r);
        // Straight from the board's pixels to YUV takes twice as long as these two steps,
        // which give the same bytes as a copy by hand.
        toBgr.reset(sws_getContext(opt.size.width(), opt.size.height(), AV_PIX_FMT_RGB32, opt.size.width(),
                                   opt.size.height(), AV_PIX_FMT_BGR24, SWS_POINT, nullptr, nullptr, nullptr));
        if (!toBgr) return fail(error, "the colour converter cannot start", 0);
        // Rows are the encoded width times 3 bytes: a board 719 wide is encoded at 720, which
        // makes 2160. The loop fills only the columns past the board's width, here column 719; at
        // an even width it does nothing.
        bgr.resize(size_t(encoded.width()) * 3 * size_t(encoded.height()));
        const QRgb bg = BackgroundRgb;
        for (int y = 0; y < encoded.height(); ++y)
            for (int x = opt.size.width(); x < encoded.width(); ++x) {
                uint8_t* o = bgr.data() + (size_t(y) * size_t(encoded.width()) + size_t(x)) * 3;
                o[0] = uint8_t(bg);
                o[1] = uint8_t(bg >> 8);
                o[2] = uint8_t(bg >> 16);
            }
        return true;
    }

    // The palette of the whole GIF, from the samples.
    bool makePalette(FramePtr& palette, QString* error)
    {
        std::vector<QImage> samples = opt.paletteSamples;
        // Without samples a plain background tile stands in, since palettegen needs a picture to
        // work from.
        if (samples.empty()) {
            QImage bg(16, 16, QImage::Format_RGB32);
            bg.fill(QColor::fromRgb(BackgroundRgb));
            samples.push_back(bg);
        }
        const QImage sheet = sampleSheet(samples);
        GraphPtr g(avfilter_graph_alloc());
        AVFilterContext *in = nullptr, *gen = nullptr, *sinkCtx = nullptr;
        if (!addBufferSource(g.get(), &in, "in", sheet.size(), error)) return false;
        // Every colour counted, no dithering later: stripes and names stay clean.
        int r = avfilter_graph_create_filter(&gen, avfilter_get_by_name("palettegen"), "gen",
                                             "max_colors=256:reserve_transparent=1:stats_mode=full", nullptr, g.get());
        // From here each step runs only if the one before succeeded, so r keeps the first error
        // for the message.
        if (r >= 0) r = avfilter_graph_create_filter(&sinkCtx, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, g.get());
        if (r >= 0) r = avfilter_link(in, 0, gen, 0);
        if (r >= 0) r = avfilter_link(gen, 0, sinkCtx, 0);
        if (r >= 0) r = avfilter_graph_config(g.get(), nullptr);
        if (r < 0) return fail(error, "the palette step cannot start", r);
        FramePtr f = wrap(sheet);
        f->pts = 0;
        r = av_buffersrc_write_frame(in, f.get());
        // palettegen gives its palette only at the end of its input, so this null frame must come
        // before the sink is read.
        if (r >= 0) r = av_buffersrc_add_frame(in, nullptr);
        palette.reset(av_frame_alloc());
        if (r >= 0) r = av_buffersink_get_frame(sinkCtx, palette.get());
        if (r < 0) return fail(error, "no palette", r);
        return true;
    }

    bool openGif(QString* error)
    {
        const AVCodec* gif = avcodec_find_encoder(AV_CODEC_ID_GIF);
        if (!gif) return fail(error, "this FFmpeg has no GIF encoder", 0);
        encoded = opt.size;
        FramePtr palette;
        if (!makePalette(palette, error)) return false;

        graph.reset(avfilter_graph_alloc());
        AVFilterContext *pal = nullptr, *use = nullptr;
        if (!addBufferSource(graph.get(), &src, "in", opt.size, error)) return false;
        if (!addBufferSource(graph.get(), &pal, "pal", QSize(palette->width, palette->height), error)) return false;
        // paletteuse takes the pictures on input 0 and the palette on input 1, and new=0 keeps one
        // palette throughout. Unlike makePalette's graph, this one lives as long as the video.
        int r = avfilter_graph_create_filter(&use, avfilter_get_by_name("paletteuse"), "use", "dither=none:new=0",
                                             nullptr, graph.get());
        if (r >= 0) r = avfilter_graph_create_filter(&out, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph.get());
        if (r >= 0) r = avfilter_link(src, 0, use, 0);
        if (r >= 0) r = avfilter_link(pal, 0, use, 1);
        if (r >= 0) r = avfilter_link(use, 0, out, 0);
        if (r >= 0) r = avfilter_graph_config(graph.get(), nullptr);
        if (r < 0) return fail(error, "the palette step cannot start", r);
        palette->pts = 0;
        // av_buffersrc_add_frame takes over the palette's data and leaves the frame blank, so its
        // size had to be read above. The null frame then ends that input: the one palette holds
        // for every later picture instead of paletteuse waiting for another.
        r = av_buffersrc_add_frame(pal, palette.get());
        if (r >= 0) r = av_buffersrc_add_frame(pal, nullptr);
        if (r < 0) return fail(error, "the palette step cannot start", r);

        codec.reset(avcodec_alloc_context3(gif));
        codec->width = encoded.width();
        codec->height = encoded.height();
        codec->pix_fmt = AV_PIX_FMT_PAL8;
        // GIF delays count hundredths of a second.
        codec->time_base = AVRational{1, 100};
        codec->framerate = AVRational{opt.fps, 1};
        r = avcodec_open2(codec.get(), gif, nullptr);
        if (r < 0) return fail(error, "the GIF encoder cannot start", r);
        return true;
    }

    // Hands every packet the encoder has ready to the muxer.
    bool drain(QString* error)
    {
        for (;;) {
            // One frame sent may yield no packet or several, as encoders may hold frames back.
            // EAGAIN means that more input is needed and AVERROR_EOF that a flush is complete;
            // both end the loop well.
            int r = avcodec_receive_packet(codec.get(), packet.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return fail(error, "encoding failed", r);
            // A packet without a duration gets one frame's: 1 tick for MP4, gifPts(1) - gifPts(0)
            // for a GIF, which is 4 at 25 per second.
            if (packet->duration <= 0) packet->duration = opt.format == Format::Gif ? gifPts(1) - gifPts(0) : 1;
            // avformat_write_header may have given the stream another time base than the codec's,
            // so the times are converted to the one the stream has now.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            r = av_interleaved_write_frame(fmt, packet.get());
            if (r < 0) return fail(error, "writing the video failed", r);
        }
    }

    // Frame k's time in hundredths of a second: 25 per second gives 4 exactly.
    int64_t gifPts(int64_t k) const { return (k * 100 + opt.fps / 2) / opt.fps; }

    // Sends one frame, or null to flush the encoder at the end, and writes what comes out. drain
    // empties the encoder each time, so the next send is not refused for packets still waiting.
    bool encode(AVFrame* frame, QString* error)
    {
        const int r = avcodec_send_frame(codec.get(), frame);
        if (r < 0) return fail(error, "encoding failed", r);
        return drain(error);
    }

    // GIF: through the palette, then to the encoder.
    bool filter(AVFrame* frame, QString* error)
    {
        // av_buffersrc_write_frame leaves the caller's frame as it is and copies pixels that have
        // no buffer reference, such as those from wrap, so the image may go once this returns.
        int r = av_buffersrc_write_frame(src, frame);
        if (r < 0) return fail(error, "the palette step failed", r);
        // The graph may hold a picture back, so a call can bring out none; Finish collects the
        // rest.
        FramePtr mapped(av_frame_alloc());
        for (;;) {
            r = av_buffersink_get_frame(out, mapped.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return fail(error, "the palette step failed", r);
            mapped->pict_type = AV_PICTURE_TYPE_NONE;
            const bool ok = encode(mapped.get(), error);
            // Released before ok is tested and before the next picture is fetched, since the sink
            // fills the frame without freeing what it held.
            av_frame_unref(mapped.get());
            if (!ok) return false;
        }
    }
};

// Guards the order of calls around Impl: Open, then AddFrame for each picture, then Finish once. d
// is never null, so Frames and EncodedSize answer before Open too, with 0 and an invalid size.
class FfmpegEncoder final : public EncoderBackend {
public:
    bool Open(const Options& options, QIODevice* out, QString* error) override;
    bool AddFrame(const QImage& frame, QString* error) override;
    bool Finish(QString* error) override;
    int Frames() const override { return d->frames; }
    QSize EncodedSize() const override { return d->encoded; }

private:
    std::unique_ptr<Impl> d = std::make_unique<Impl>();
};

bool FfmpegEncoder::Open(const Options& options, QIODevice* out, QString* error)
{
    QString dummy;
    if (!error) error = &dummy;
    d = std::make_unique<Impl>();
    d->opt = options;
    // Failures come back as messages; the libraries' own chatter stays off the console.
    av_log_set_level(AV_LOG_ERROR);
    if (options.size.width() < 2 || options.size.height() < 2 || options.size.width() > 8192 ||
        options.size.height() > 8192)
        return d->fail(error, "the picture size is out of range", 0);
    if (options.fps < 1 || options.fps > 100) return d->fail(error, "the frame rate is 1 to 100 per second", 0);
    if (!out || !out->isWritable()) return d->fail(error, "the video has nowhere to go", 0);
    // The MP4 muxer goes back to fill in sizes when it closes the file; a GIF is written straight
    // through, so a sequential device will do.
    if (options.format == Format::Mp4 && out->isSequential())
        return d->fail(error, "an MP4 file needs a seekable output", 0);
    d->sink.device = out;

    const char* muxer = options.format == Format::Gif ? "gif" : "mp4";
    int r = avformat_alloc_output_context2(&d->fmt, nullptr, muxer, nullptr);
    if (r < 0 || !d->fmt) return d->fail(error, "the container cannot start", r);
    constexpr int kBuffer = 1 << 16;
    // The buffer must come from av_malloc, as FFmpeg may reallocate it. Once io exists the buffer
    // goes with it; only if that fails is it freed here.
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
    d->io = avio_alloc_context(buffer, kBuffer, 1, &d->sink, nullptr, writeDevice,
                               out->isSequential() ? nullptr : seekDevice);
    if (!d->io) {
        av_free(buffer);
        return d->fail(error, "out of memory", 0);
    }
    d->fmt->pb = d->io;

    // The codec is opened before the stream is made, for the stream's parameters are copied from
    // it. A failure from here on just returns: Impl's destructor frees what exists.
    if (!(options.format == Format::Gif ? d->openGif(error) : d->openMp4(error))) return false;

    d->stream = avformat_new_stream(d->fmt, nullptr);
    if (!d->stream) return d->fail(error, "out of memory", 0);
    d->stream->time_base = d->codec->time_base;
    d->stream->avg_frame_rate = AVRational{options.fps, 1};
    r = avcodec_parameters_from_context(d->stream->codecpar, d->codec.get());
    if (r < 0) return d->fail(error, "the container cannot start", r);
    AVDictionary* muxOpts = nullptr;
    if (options.format == Format::Gif) av_dict_set(&muxOpts, "loop", "0", 0); // for ever
    // Options the muxer did not use are left in the dictionary, so it is freed before the result
    // is looked at.
    r = avformat_write_header(d->fmt, &muxOpts);
    av_dict_free(&muxOpts);
    if (r < 0) return d->fail(error, "the container cannot start", r);
    d->headerWritten = true;
    d->packet.reset(av_packet_alloc());
    return true;
}

bool FfmpegEncoder::AddFrame(const QImage& frame, QString* error)
{
    QString dummy;
    if (!error) error = &dummy;
    if (!d->headerWritten || d->finished) return d->fail(error, "the video is not open", 0);
    if (frame.size() != d->opt.size) return d->fail(error, "a frame of the wrong size", 0);
    // Both formats hold 0xAARRGGBB in four bytes, the layout wrap and toBgr take, so such a frame
    // is passed on without a copy; others are converted.
    const QImage rgb = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
                           ? frame
                           : frame.convertToFormat(QImage::Format_RGB32);
    if (d->opt.format == Format::Gif) {
        FramePtr f = wrap(rgb);
        // Rounded from the frame number, not added up, so errors do not build: at 30 per second
        // frames 0 to 3 come at 0, 3, 7 and 10.
        f->pts = d->gifPts(d->frames);
        if (!d->filter(f.get(), error)) return false;
    } else {
        // swscale's packed-pixel copy (vectorised) into the padded BGR rows; their
        // background column, where there is one, was filled once at the start.
        const int w = d->encoded.width();
        const uint8_t* pixels[1] = {rgb.constBits()};
        const int pixelStride[1] = {int(rgb.bytesPerLine())};
        uint8_t* bgrRows[1] = {d->bgr.data()};
        const int bgrStride[1] = {w * 3};
        sws_scale(d->toBgr.get(), pixels, pixelStride, 0, rgb.height(), bgrRows, bgrStride);
        // The encoder may still hold the last picture's buffer for its look-ahead; if so, this
        // gives the frame a buffer of its own before it is overwritten.
        int r = av_frame_make_writable(d->yuv.get());
        if (r < 0) return d->fail(error, "out of memory", r);
        const uint8_t* srcData[1] = {d->bgr.data()};
        const int srcStride[1] = {w * 3};
        sws_scale(d->sws.get(), srcData, srcStride, 0, rgb.height(), d->yuv->data, d->yuv->linesize);
        d->yuv->pts = d->frames;
        if (!d->encode(d->yuv.get(), error)) return false;
    }
    // Counted only after success, as the count is also the next frame's time stamp.
    ++d->frames;
    return true;
}

bool FfmpegEncoder::Finish(QString* error)
{
    QString dummy;
    if (!error) error = &dummy;
    if (!d->headerWritten || d->finished) return d->fail(error, "the video is not open", 0);
    // Set before any work, so after a failure neither another Finish nor an AddFrame gets through.
    d->finished = true;
    if (d->frames == 0) return d->fail(error, "the video has no frames", 0);
    if (d->opt.format == Format::Gif) {
        // Ending the picture input makes paletteuse give out what it still held, which the loop
        // encodes as filter does.
        int r = av_buffersrc_add_frame(d->src, nullptr);
        if (r < 0) return d->fail(error, "the palette step failed", r);
        FramePtr mapped(av_frame_alloc());
        for (;;) {
            r = av_buffersink_get_frame(d->out, mapped.get());
            if (r == AVERROR_EOF || r == AVERROR(EAGAIN)) break;
            if (r < 0) return d->fail(error, "the palette step failed", r);
            const bool ok = d->encode(mapped.get(), error);
            av_frame_unref(mapped.get());
            if (!ok) return false;
        }
    }
    // The null frame flushes the encoder: x264 keeps frames for its look-ahead, and without this
    // the last ones would be lost. It must come before the trailer.
    if (!d->encode(nullptr, error)) return false;
    const int r = av_write_trailer(d->fmt);
    // Set whatever the result, so the destructor does not write a second trailer.
    d->trailerWritten = true;
    if (r < 0) return d->fail(error, "writing the video failed", r);
    // Pushes what is left in the 64 KiB buffer to the device. avio_flush returns nothing, so the
    // failure of a write here is seen through sink.failed.
    avio_flush(d->io);
    if (d->sink.failed) return d->fail(error, "writing the video failed", AVERROR(EIO));
    return true;
}

} // namespace
} // namespace kel::video

// The module's entry, exported under its plain C name. It reports its own version first, so the
// program can name it when refused; a different version gives null, because the two sides might
// not agree on EncoderBackend. The caller owns the object.
extern "C" __attribute__((visibility("default"))) kel::video::EncoderBackend*
kelvaro_video_new_encoder(int programVersion, int* moduleVersion)
{
    // The name must match KELVARO_VIDEO_FACTORY and the type KelvaroVideoFactory.
    static_assert(std::is_same_v<decltype(&kelvaro_video_new_encoder), KelvaroVideoFactory>);
    if (moduleVersion) *moduleVersion = kel::video::kEncoderModuleVersion;
    if (programVersion != kel::video::kEncoderModuleVersion) return nullptr;
    return new kel::video::FfmpegEncoder;
}
