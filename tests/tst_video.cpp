// Videos of a board: the clip command of the script driver, the files decoded back with
// the same libraries (frames, size, rate, duration, pictures against the exported ones),
// the story renderer used by F7, and what a cancel or a failure leaves behind.
#include "BoardFixture.h"
#include "base/ClockText.h"
#include "WindowFixture.h"
#include "ScriptRun.h"
#include "driver/BoardDump.h"
#include "window/BoardWindow.h"
#include "driver/ScriptRunner.h"
#include "story/StoryFile.h"
#include "ui/LiveDriver.h"
#include "video/BoardClip.h"
#include "video/StoryVideo.h"
#include "video/VideoEncoder.h"
#include "video/VideoMaker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

using namespace kel;

namespace {

// A video file read back: its stream's figures and the frames asked for, as RGB.
struct Decoded {
    // Set on the last step of decode, so it stays false when the file cannot be opened or holds no
    // video stream; the other figures mean something only when it is true.
    bool ok = false;
    QString codec;
    int frames = 0;
    QSize size;
    double fps = 0;      // the stream's average frame rate
    double seconds = 0;  // from the container
    // Filled from the packets, before decoding, so its size can be checked against the number of
    // decoded frames. It stays empty for any other codec.
    QList<qint64> delays; // GIF: each frame's delay in 1/100 s
    // Keyed by frame number, counted from 0. A wanted number beyond the last frame gets no entry.
    QMap<int, QImage> pictures;
};

// Reads the whole file once: the stream's figures come first, then every packet goes through the
// decoder, and each frame that comes out is counted. Only the frames in `wanted` are converted and
// kept, so a long clip does not fill memory with pictures.
Decoded decode(const QString& path, const QList<int>& wanted = {})
{
    Decoded r;
    AVFormatContext* fmt = nullptr;
    // On failure avformat_open_input leaves the pointer null, so this early return has nothing to
    // release; the next one has to close the file.
    if (avformat_open_input(&fmt, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) return r;
    avformat_find_stream_info(fmt, nullptr);
    const int si = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (si < 0) {
        avformat_close_input(&fmt);
        return r;
    }
    AVStream* st = fmt->streams[si];
    const AVCodec* dec = avcodec_find_decoder(st->codecpar->codec_id);
    AVCodecContext* ctx = avcodec_alloc_context3(dec);
    // The parameters must be copied before the decoder is opened: in an MP4 the H.264 headers are
    // kept in the container rather than in the packets, and the decoder gets them this way.
    avcodec_parameters_to_context(ctx, st->codecpar);
    avcodec_open2(ctx, dec, nullptr);
    r.codec = QString::fromLatin1(dec->name);
    r.size = QSize(st->codecpar->width, st->codecpar->height);
    r.fps = av_q2d(st->avg_frame_rate);
    // The container counts in units of 1/AV_TIME_BASE s, so 2000000 gives 2.0 s. An unknown
    // duration is negative, and then the stream's own duration is used, in ticks of its time base.
    r.seconds = fmt->duration > 0 ? fmt->duration / double(AV_TIME_BASE) : st->duration * av_q2d(st->time_base);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* sws = nullptr;
    // Empties the decoder after each packet. A packet may yield no frame yet or several at once,
    // so this loops until the decoder asks for more input. `r.frames` is both the running count
    // and the number of the frame in hand, which is why it goes up only after the picture is
    // stored.
    auto take = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            if (wanted.contains(r.frames)) {
                QImage img(frame->width, frame->height, QImage::Format_RGB32);
                // Source and target have the same size, so this only converts the pixel format.
                // The context is reused from one wanted frame to the next as long as size and
                // format stay the same. AV_PIX_FMT_RGB32 has the same layout in memory as QImage's
                // Format_RGB32, so the result is written straight into the image.
                sws = sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                           frame->height, AV_PIX_FMT_RGB32,
                                           SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
                uint8_t* dst[1] = {img.bits()};
                const int stride[1] = {int(img.bytesPerLine())};
                sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
                r.pictures[r.frames] = img;
            }
            ++r.frames;
        }
    };
    while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == si) {
            // FFmpeg's GIF reader counts time in 1/100 s, so the packet's duration is the frame's
            // delay without conversion.
            if (st->codecpar->codec_id == AV_CODEC_ID_GIF) r.delays << pkt->duration;
            avcodec_send_packet(ctx, pkt);
            take();
        }
        av_packet_unref(pkt);
    }
    // A null packet tells the decoder that the stream has ended. H.264 decoders may hold back
    // frames for reordering; without this and the last take() they would be missing from the
    // count.
    avcodec_send_packet(ctx, nullptr);
    take();
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    r.ok = true;
    return r;
}

// Peak signal-to-noise ratio over the picture `a` covers (RGB, 8 bits).
double psnr(const QImage& a, const QImage& b)
{
    // `b` must be at least as large as `a`, since it is read at the same coordinates; callers
    // therefore cut off the extra column of a video frame first.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) sum += double(d) * d;
        }
    // The mean runs over three channels per pixel. A difference of 1 everywhere gives 1 and so
    // about 48 dB; 35 dB is a mean square error of about 20.6, or some 4.5 levels per channel.
    const double mse = sum / (3.0 * a.width() * a.height());
    // Equal pictures would divide by zero, so 99 stands for a perfect match and passes every lower
    // limit.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Share of the pixels of `a` whose largest channel difference to `b` exceeds `limit`.
double shareBeyond(const QImage& a, const QImage& b, int limit)
{
    qint64 beyond = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The largest of the three differences counts, so a pixel that is wrong in one channel
            // only is not averaged away.
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > limit) ++beyond;
        }
    return double(beyond) / (double(a.width()) * a.height());
}

using Run = ScriptRun;

// With the shipped settings file.
Run runScript(const QString& script)
{
    return RunScript(script, QStringLiteral(KELVARO_SOURCE_ASSETS "/../data/Kelvaro.ini"));
}

// "3 : 3": a pass, a run, the defenders on their way, a lob, a shot; the ball in the
// air and the keeper moving, so that consecutive frames differ.
const char* kDrill = "open 3\n"
                     "advance 40\n"
                     "key 57\n"
                     "down left 300 300\nup left 300 300\n"
                     "advance 400\n"
                     "down right 420 260\nup right 420 260\n"
                     "advance 300\n"
                     "key 32\n"
                     "advance 500\n"
                     "down left 360 60\nup left 360 60\n";

// What the driver's `story` command writes at the end of `script`: a saved board.
QString savedStory(const QString& script)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("story.kelvaro");
    const Run r = runScript(script + "story " + path + "\n");
    QString text, error;
    if (r.exit != 0 || !story::ReadFile(path, text, &error)) qWarning("no story: %s%s", qPrintable(r.err), qPrintable(error));
    return text;
}

// A saved board's opening lines, up to and with its open: as a script, they open a board
// with that state in place of a settings file.
QString openingScript(const MainState& main, int mode)
{
    story::Story s;
    s.Open = story::Opening::Of(main, mode);
    QString text = s.Text(0);
    text.chop(int(std::strlen(story::kTrailer)) + 1);
    return text;
}

// Hidden files are listed as well, so a temporary file left under a dotted name would be noticed.
// Folders are not listed.
QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A device that takes `room` bytes and then fails, as a full disk does.
class FullDisk : public QIODevice {
public:
    // Opened here already, so the encoder is handed a device that is ready for writing.
    explicit FullDisk(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return written_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        // A block is taken whole or not at all: with room for 20000 bytes and 19000 written, a
        // block of 2000 is refused and the count stays at 19000. Every accepted byte counts,
        // including one that overwrites an earlier one after a seek.
        if (written_ + len > room_) {
            setErrorString("No space left on device");
            return -1;
        }
        written_ += len;
        return len;
    }

private:
    qint64 room_;
    qint64 written_ = 0;
};

// F7's two dialogs answered as a coach would: an MP4 at 25 frames a second, 1:1, the
// range that starts with `range` (the whole story), saved as `path`. What the range
// choices said is kept.
struct F7Answers {
    QString path;
    QString range = QStringLiteral("The whole");
    QStringList ranges;
    bool answered = false;

    void arm()
    {
        WhenModal<video::VideoOptionsDialog>([this](video::VideoOptionsDialog* options) {
            for (QRadioButton* b : options->findChildren<QRadioButton*>()) {
                const QString t = b->text();
                if (t.startsWith("The whole") || t.startsWith("From the last Enter")) ranges << t;
                if (t == "MP4 video" || t == "25" || t.startsWith("719") || t.startsWith(range)) b->setChecked(true);
            }
            options->accept();
            AnswerFileDialog(path, [this](QFileDialog*) { answered = true; });
        });
    }
};

// A saved board the driver made of kDrill and `more`, playing in a window (null when
// it could not be made).
struct PlayingDrill {
    QTemporaryDir dir;
    BoardWindowFixture fixture{0};
    std::unique_ptr<BoardWindow> window;
    std::int64_t end = -1;
    std::int64_t lastEnter = -1;

    explicit PlayingDrill(const QString& more)
    {
        const QString saved = dir.filePath("drill.kelvaro");
        if (runScript(QString(kDrill) + more + "story " + saved + "\n").exit != 0) return;
        QString text, error;
        auto loaded = std::make_unique<story::Story>();
        if (!story::ReadFile(saved, text, &error) || !story::Parse(text, *loaded, &error)) {
            qWarning() << error;
            return;
        }
        end = loaded->End;
        lastEnter = loaded->LastEnter();
        loaded->Open.ApplyTo(fixture.main);
        window = std::make_unique<BoardWindow>(fixture.main, fixture.scheduler, fixture.driver);
        window->Play(std::move(loaded));
        window->show();
    }
};

// A dialog with a parent is still a window of its own, so it is found among the top-level widgets.
// An empty list is how the tests see that a video is finished.
QList<QProgressDialog*> progressShown()
{
    QList<QProgressDialog*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) shown << p;
    return shown;
}


} // namespace

class TestVideo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frameCount_data();
    void frameCount();
    void clipDecodesBack_data();
    void clipDecodesBack();
    void framesMatchSavedPictures_data();
    void framesMatchSavedPictures();
    void gifDelaysAndLoop_data();
    void gifDelaysAndLoop();
    void clipLeavesTheBoardAlone();
    void clipCommandErrors_data();
    void clipCommandErrors();
    void noFileAfterCancelOrFailure_data();
    void noFileAfterCancelOrFailure();
    void fullDiskIsReported_data();
    void fullDiskIsReported();
    void storyVideoOverARange();
    void renderingBesideALiveBoard();
    void closedBoardsVideoCompletes();
    void halfPlayedStoryRendersWhole();
    void f7LengthsFollowTheVideosRate_data();
    void f7LengthsFollowTheVideosRate();
    void f7LengthsAreTheTimelinesAndTheVideos();
};

// Frame k is shown at from + k * 1000 / fps, and the frames counted are those before `to`, with a
// minimum of one.
void TestVideo::frameCount_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("frames");
    QTest::newRow("a minute at 25") << qint64(0) << qint64(60000) << 25 << 1500;
    QTest::newRow("a second at 50") << qint64(2000) << qint64(3000) << 50 << 50;
    // At 25 per second the frames are 40 ms apart: 0, 40, ..., 1000. The last one lies before
    // 1001, which makes 26; with a range of 1000 ms it would fall outside and leave 25.
    QTest::newRow("one ms more takes one frame more") << qint64(0) << qint64(1001) << 25 << 26;
    QTest::newRow("30 per second, frames at 0 and 33") << qint64(0) << qint64(34) << 30 << 2;
    QTest::newRow("nothing yet is one frame") << qint64(500) << qint64(500) << 25 << 1;
}

void TestVideo::frameCount()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, fps);
    QFETCH(int, frames);
    QCOMPARE(video::FrameCount(from, to, fps), frames);
}

// The board is 719 pixels wide. The MP4 at 1:1 is 720 because H.264 with halved chroma needs an
// even width; at 2x the width is 1438, even already, so no column is added. A GIF has no such
// limit and keeps 719.
void TestVideo::clipDecodesBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QSize>("size");
    QTest::newRow("mp4 25") << "mp4" << 25 << 1 << 2000 << "h264" << QSize(720, 640);
    QTest::newRow("mp4 50") << "mp4" << 50 << 1 << 1000 << "h264" << QSize(720, 640);
    QTest::newRow("mp4 25 at 2x") << "mp4" << 25 << 2 << 400 << "h264" << QSize(1438, 1280);
    QTest::newRow("gif 25") << "gif" << 25 << 1 << 2000 << "gif" << QSize(719, 640);
    QTest::newRow("gif 50") << "gif" << 50 << 1 << 1000 << "gif" << QSize(719, 640);
    QTest::newRow("gif 25 at 2x") << "gif" << 25 << 2 << 200 << "gif" << QSize(1438, 1280);
}

void TestVideo::clipDecodesBack()
{
    QFETCH(QString, format);
    QFETCH(int, fps);
    QFETCH(int, scale);
    QFETCH(int, ms);
    QFETCH(QString, codec);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("clip." + format);
    // The script ends the clip by ending.
    const Run r = runScript(QString(kDrill) + QStringLiteral("clip %1 %2 %3 %4\nadvance %5\n")
                                                  .arg(format, path)
                                                  .arg(fps)
                                                  .arg(scale)
                                                  .arg(ms));
    QCOMPARE(r.exit, 0);
    // A clip that cannot be made is reported as a message while the script still ends with 0, so
    // the exit code alone would not show it.
    QVERIFY2(!r.out.contains("MessageBox"), qPrintable(r.out));
    const Decoded v = decode(path, {0});
    QVERIFY(v.ok);
    QCOMPARE(v.codec, codec);
    QCOMPARE(v.size, size);
    // All rows divide evenly, so no rounding is involved: 2000 ms at 25 give 50 frames, 200 ms at
    // 25 give 5.
    QCOMPARE(v.frames, ms * fps / 1000);
    QCOMPARE(v.fps, double(fps));
    QVERIFY2(std::abs(v.seconds - ms / 1000.0) < 0.001, qPrintable(QString::number(v.seconds)));
    if (format == "mp4" && scale == 1) {
        // The added column is the background, not a stretched picture: its brightness
        // is the background's (its colour shares chroma samples with the pitch's edge).
        const QImage& f = v.pictures[0];
        // Column 719 is the 720th, the first one right of the board. Every 37th row is enough to
        // tell a plain column from a copy of the pitch's edge.
        for (int y = 0; y < 640; y += 37) {
            const QRgb p = f.pixel(719, y);
            const double luma = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
            QVERIFY2(std::abs(luma - 240) <= 16, qPrintable(QString::number(luma))); // the pitch is near 125
        }
    }
}

void TestVideo::framesMatchSavedPictures_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("fps");
    QTest::newRow("mp4 25") << "mp4" << 25;
    QTest::newRow("mp4 50") << "mp4" << 50;
    QTest::newRow("gif 25") << "gif" << 25;
}

// The pictures are saved by the same script that takes the clip, so both show the same play and
// any difference comes from the video.
void TestVideo::framesMatchSavedPictures()
{
    QFETCH(QString, format);
    QFETCH(int, fps);
    QTemporaryDir dir;
    const QString path = dir.filePath("clip." + format);
    // Pictures saved at frame times, some right after an input of that very moment
    // (the frame shows everything of its millisecond); a pen stroke in purple.
    const int period = 1000 / fps;
    // Frame numbers, not times: at 25 per second frame 7 is 280 ms after the clip began, at 50 it
    // is 140 ms. They must ascend, because the script can only move forward from one to the next.
    const QList<int> ks{0, 7, 13, 30, 44};
    QString script = QString(kDrill) + QStringLiteral("clip %1 %2 %3\n").arg(format, path).arg(fps);
    int t = 0;
    for (int k : ks) {
        // Advances by the difference to the last stop: at 25 per second frame 13 lies at 520 ms,
        // so from 280 the step is 240.
        script += QStringLiteral("advance %1\n").arg(k * period - t);
        t = k * period;
        // The stroke comes before the savepicture of the same millisecond, so frame 13 has to show
        // it already.
        if (k == 13) script += "key 80\ndown left 200 400\nmove 260 420\nmove 330 380\nup left 330 380\nkey 80\n";
        if (k == 30) script += "down left 360 60\nup left 360 60\n";
        script += QStringLiteral("savepicture bmp %1\n").arg(dir.filePath(QStringLiteral("f%1.bmp").arg(k)));
    }
    // The extra 100 ms put frame 44 well inside the clip; its own moment is not part of a range
    // that ends there.
    script += "advance 100\nclip end\n";
    const Run r = runScript(script);
    QCOMPARE(r.exit, 0);
    const Decoded v = decode(path, ks);
    QVERIFY(v.ok);
    for (int k : ks) {
        const QImage board(dir.filePath(QStringLiteral("f%1.bmp").arg(k)));
        QVERIFY(!board.isNull());
        // Cuts the added column off an MP4 frame. A frame that was never decoded gives a null
        // image here, and the size check below then fails instead of the comparison reading
        // nothing.
        const QImage frame = v.pictures.value(k).copy(0, 0, 719, 640).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), board.size());
        if (format == "mp4") {
            const double db = psnr(board, frame);
            QVERIFY2(db >= 35, qPrintable(QStringLiteral("frame %1: %2 dB").arg(k).arg(db)));
        } else {
            // One palette without dithering: nearly every pixel keeps its colour closely,
            // the pen's purple stroke included.
            const double far = shareBeyond(board, frame, 24);
            // The board has 719 * 640 = 460160 pixels, so at most 230 of them may be off by more
            // than 24.
            QVERIFY2(far < 0.0005, qPrintable(QStringLiteral("frame %1: %2 of the pixels differ by more than 24").arg(k).arg(far)));
            QVERIFY2(psnr(board, frame) >= 42, qPrintable(QStringLiteral("frame %1").arg(k)));
        }
    }
    // The frames differ over time: the drill is moving.
    QVERIFY(shareBeyond(v.pictures[0], v.pictures[44], 48) > 0.0005);
}

void TestVideo::gifDelaysAndLoop_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("delay");
    QTest::newRow("25 per second: 4/100 s") << 25 << 4;
    QTest::newRow("50 per second: 2/100 s") << 50 << 2;
}

void TestVideo::gifDelaysAndLoop()
{
    QFETCH(int, fps);
    QFETCH(int, delay);
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.gif");
    const Run r = runScript(QString(kDrill) + QStringLiteral("clip gif %1 %2\nadvance 600\nclip end\n").arg(path).arg(fps));
    QCOMPARE(r.exit, 0);
    const Decoded v = decode(path);
    // 600 ms give 15 frames at 25 per second and 30 at 50.
    QCOMPARE(v.frames, 600 * fps / 1000);
    QCOMPARE(v.delays.size(), v.frames);
    for (qint64 d : v.delays) QCOMPARE(d, qint64(delay));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The application extension that makes a GIF loop for ever (count 0).
    const int at = int(bytes.indexOf("NETSCAPE2.0"));
    QVERIFY(at > 0);
    // The name is 11 bytes long. After it come the block's length 3, the id 1 and the count in two
    // bytes. The length 4 is passed explicitly because the text contains zero bytes and would
    // otherwise end at the first.
    QCOMPARE(bytes.mid(at + 11, 4), QByteArray("\x03\x01\x00\x00", 4));
}

// Plays one script with and without a clip and compares the dumps. Filming cuts the time into
// frame steps of 40 ms, and 1234 is no multiple of that, so the board must come out the same
// whichever way its time is divided.
void TestVideo::clipLeavesTheBoardAlone()
{
    QTemporaryDir dir;
    const QString tail = "advance 1500\ndown left 500 300\nup left 500 300\nadvance 1234\ndump\n";
    const Run plain = runScript(QString(kDrill) + tail);
    const Run filmed = runScript(QString(kDrill) + QStringLiteral("clip mp4 %1 25\n").arg(dir.filePath("a.mp4")) + tail);
    QCOMPARE(plain.exit, 0);
    QCOMPARE(filmed.exit, 0);
    // Two empty outputs would be equal too, so the dump must have been printed.
    QVERIFY(!plain.out.isEmpty());
    QCOMPARE(filmed.out, plain.out);
}

// The expected texts give the line number counted from 1, and only the beginning of the message
// where the rest does not matter. %1 becomes the test's own folder.
void TestVideo::clipCommandErrors_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("err");
    QTest::newRow("unknown format") << "open 3\nclip mov x.mov 25\n" << "line 2: clip takes mp4 or gif";
    QTest::newRow("no frame rate") << "open 3\nclip mp4 x.mp4\n" << "line 2: clip takes mp4 or gif, a path";
    QTest::newRow("zero frames per second") << "open 3\nclip mp4 x.mp4 0\n" << "line 2: clip takes 1 to 100 frames";
    QTest::newRow("scale 3") << "open 3\nclip gif x.gif 25 3\n" << "line 2: clip takes a scale of 1 or 2";
    QTest::newRow("no board") << "clip mp4 x.mp4 25\n" << "line 1: no board is open";
    QTest::newRow("end without clip") << "open 3\nclip end\n" << "line 2: no clip is being taken";
    QTest::newRow("two at once") << "open 3\nclip mp4 %1/a.mp4 25\nclip mp4 %1/b.mp4 25\n"
                                 << "line 3: a clip is being taken already";
}

void TestVideo::clipCommandErrors()
{
    QFETCH(QString, script);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString cwd = QDir::currentPath();
    // The scripts name files without a folder, so a stray video would land in the current one.
    // That is made the temporary folder for the run, and set back before the first check, since a
    // failed check leaves the function at once.
    QDir::setCurrent(dir.path());
    const Run r = runScript(script.contains("%1") ? script.arg(dir.path()) : script);
    QDir::setCurrent(cwd);
    QCOMPARE(r.exit, int(ScriptRunner::ScriptError));
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    // A wrong script leaves no video behind.
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestVideo::noFileAfterCancelOrFailure_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("where"); // "cancel", "no folder", "a folder"
    for (const char* f : {"mp4", "gif"})
        for (const char* w : {"cancel", "no folder", "a folder"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(f, w))) << QString(f) << QString(w);
}

void TestVideo::noFileAfterCancelOrFailure()
{
    QFETCH(QString, format);
    QFETCH(QString, where);
    QTemporaryDir dir;
    // A file of that name is there already: a cancel leaves it as it was.
    const QString existing = dir.filePath("drill." + format);
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("an older video");
    }
    QDir(dir.path()).mkdir("sub");
    video::StoryVideo job;
    job.frames = TestFrames();
    job.story = savedStory(QString(kDrill) + "advance 2000\n");
    QVERIFY(job.story.startsWith(story::kHeader));
    job.to = 2000;
    job.options = {*video::FormatNamed(format), 25, 1};
    job.path = where == "cancel" ? existing : where == "no folder" ? dir.filePath("missing/drill." + format) : dir.filePath("sub");
    int seen = 0;
    QString error;
    const bool ok = video::RenderStoryVideo(job, [&](int frames) {
        seen = frames;
        return frames < 10;
    }, &error);
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    if (where == "cancel") QCOMPARE(seen, 10);
    else QCOMPARE(seen, 0);
    QCOMPARE(filesIn(dir.path()), QStringList{"drill." + format});
    QFile f(existing);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("an older video"));
    QCOMPARE(filesIn(dir.filePath("sub")), QStringList());
    // The script driver reports the same failure as a message and goes on.
    const Run r = runScript(QStringLiteral("open 3\nclip %1 %2 25\nadvance 100\ndump\n").arg(format, dir.filePath("missing/x." + format)));
    QCOMPARE(r.exit, 0);
    QVERIFY2(r.out.startsWith("{\"MessageBox\":\"The video cannot be made: "), qPrintable(r.out));
    QVERIFY(r.out.contains("\"t\":100"));
}

void TestVideo::fullDiskIsReported_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("mp4") << "mp4";
    QTest::newRow("gif") << "gif";
}

void TestVideo::fullDiskIsReported()
{
    QFETCH(QString, format);
    BoardFixture f;
    f.open(gmThreeOnThree);
    FullDisk disk(20000);
    video::BoardClip clip(*f.board, f.scheduler);
    QString error;
    bool ok = clip.Start({*video::FormatNamed(format), 25, 1}, &disk, &error);
    // At most 40 steps of 200 ms, 200 frames in all. The loop stops at the first failure, which
    // keeps the error text of that moment. The encoder may hold data back, so the disk's refusal
    // can also surface in Finish alone.
    for (int i = 0; ok && i < 40; ++i) {
        f.board->FormKeyDown(vk::Return);
        ok = clip.AdvanceBy(200, {}, &error);
    }
    if (ok) ok = clip.Finish(&error);
    QVERIFY(!ok);
    // The device's own text has to reach the user, not just the fact that something failed.
    QVERIFY2(error.contains("No space left on device"), qPrintable(error));
}

void TestVideo::storyVideoOverARange()
{
    // From the last Enter to now: the frames of [from, to) only, and the story's board
    // plays with the opening state it carries (its names and random sequence).
    QTemporaryDir dir;
    BoardFixture f;
    f.main.Rand.Seed = 12345;
    const QString drill = openingScript(f.main, gmThreeOnThree) + QString(kDrill).mid(int(std::strlen("open 3\n")));
    video::StoryVideo job;
    job.frames = TestFrames();
    job.story = savedStory(drill + "advance 700\nkey 13\nadvance 1000\n");
    QVERIFY(job.story.startsWith(story::kHeader) && job.story.contains("\nseed 12345\n"));
    job.from = 1940;
    job.to = 2940;
    job.options = {video::Format::Mp4, 50, 1};
    job.path = dir.filePath("range.mp4");
    QString error;
    QVERIFY2(video::RenderStoryVideo(job, {}, &error), qPrintable(error));
    const Decoded v = decode(job.path, {0, 49});
    QCOMPARE(v.frames, 50);
    // Frame 0 is the board right after the Enter, the last one a second later.
    const QString a = dir.filePath("a.bmp"), b = dir.filePath("b.bmp");
    QCOMPARE(runScript(drill + "advance 700\nkey 13\nsavepicture bmp " + a + "\nadvance 980\nsavepicture bmp " + b + "\n").exit, 0);
    QVERIFY(psnr(QImage(a), v.pictures[0].copy(0, 0, 719, 640)) >= 35);
    QVERIFY(psnr(QImage(b), v.pictures[49].copy(0, 0, 719, 640)) >= 35);
}

void TestVideo::renderingBesideALiveBoard()
{
    // A live board plays and paints while a video of another story renders in a worker
    // thread: the live board ends exactly as it does alone, its random sequence included.
    auto play = [](BoardFixture& f, const std::function<void()>& during) {
        f.open(gmThreeOnThree);
        QImage target(719, 640, QImage::Format_RGB32);
        for (int s = 0; s < 40; ++s) {
            if (s % 4 == 0) f.board->FormKeyDown(vk::Return);
            f.board->Surface.MouseDown(ui::MouseButton::Left, 200 + s * 7, 300);
            f.board->Surface.MouseUp(ui::MouseButton::Left, 200 + s * 7, 300);
            f.board->Surface.MouseDown(ui::MouseButton::Right, 420 - s * 3, 260);
            f.board->Surface.MouseUp(ui::MouseButton::Right, 420 - s * 3, 260);
            if (during) during();
            f.advance(100);
            video::PaintBoard(*f.board, 1, target);
        }
        return std::make_pair(DumpJson(*f.board, f.scheduler.Now()), f.main.Rand.Seed);
    };
    BoardFixture alone;
    const auto expected = play(alone, {});

    QTemporaryDir dir;
    video::StoryVideo job;
    job.frames = TestFrames();
    job.story = savedStory(QString(kDrill) + "wheel up\nwheel up\nadvance 3000\n");
    QVERIFY(job.story.startsWith(story::kHeader));
    job.to = 3000;
    job.options = {video::Format::Gif, 25, 2};
    job.path = dir.filePath("beside.gif");
    std::atomic<int> frames{0};
    QString error;
    bool ok = false;
    std::thread worker([&] { ok = video::RenderStoryVideo(job, [&](int n) { frames = n; return true; }, &error); });
    BoardFixture live;
    const auto got = play(live, [] { QThread::yieldCurrentThread(); });
    worker.join();
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(frames.load(), 75);
    QCOMPARE(got.first, expected.first);
    QCOMPARE(got.second, expected.second);
}

void TestVideo::closedBoardsVideoCompletes()
{
    // F7, then the board closes at once: the video is made all the same, its progress a
    // tool window of the board, then of the window the board belonged to, until done.
    QTemporaryDir dir;
    BoardWindowFixture l(12);
    QWidget menu;
    menu.show();
    l.main.GameMode = gmThreeOnThree;
    auto* w = new BoardWindow(l.main, l.scheduler, l.driver, &menu);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w, Qt::Key_9);
    QTest::mouseClick(w, Qt::LeftButton, {}, OnBoard(*w, QPoint(300, 300)));
    QTest::qWait(1500);
    // The video's length is the story's at F7.
    l.driver.Sync();
    l.driver.Pause();
    const std::int64_t end = w->Board().StoryTime();
    F7Answers answers;
    answers.path = dir.filePath("closed.mp4");
    answers.arm();
    QTest::keyClick(w, Qt::Key_F7);
    l.driver.Resume();
    QVERIFY(answers.answered);
    QList<QProgressDialog*> shown = progressShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0]->parentWidget(), w);
    QCOMPARE(shown[0]->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    delete w; // as the menu's board goes when it closes
    shown = progressShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0]->parentWidget(), &menu);
    QTRY_VERIFY_WITH_TIMEOUT(progressShown().isEmpty(), 120000);
    QTRY_VERIFY(menu.findChildren<video::VideoMaker*>().isEmpty());
    const Decoded v = decode(answers.path);
    QVERIFY(v.ok);
    QCOMPARE(v.frames, video::FrameCount(0, end, 25));
    QCOMPARE(filesIn(dir.path()), QStringList{"closed.mp4"});
}

void TestVideo::halfPlayedStoryRendersWhole()
{
    // F7 while a saved board is still playing: the whole file is rendered, and the
    // dialog says how long each choice is.
    PlayingDrill p("advance 700\nkey 13\nadvance 2300\n");
    QVERIFY(p.window);
    BoardWindow& w = *p.window;
    const std::int64_t end = p.end;
    const std::int64_t lastEnter = p.lastEnter;
    QVERIFY(end > 4000 && lastEnter > 1000);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(800);
    QVERIFY(w.Playing());
    F7Answers answers;
    answers.path = p.dir.filePath("whole.mp4");
    answers.arm();
    QTest::keyClick(&w, Qt::Key_F7);
    QVERIFY(answers.answered);
    // Each says how long its video lasts (its frames at 25 a second), in whole seconds.
    auto mss = [](std::int64_t ms) {
        const std::int64_t s = video::FrameCount(0, ms, 25) * 40 / 1000;
        return QStringLiteral("(%1:%2)").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    };
    QCOMPARE(answers.ranges.size(), 2);
    QVERIFY2(answers.ranges[0].endsWith(mss(end)), qPrintable(answers.ranges.join('|')));
    QVERIFY2(answers.ranges[1].endsWith(mss(end - lastEnter)), qPrintable(answers.ranges.join('|')));
    QVERIFY(answers.ranges[1].contains("to the end"));
    QTRY_VERIFY_WITH_TIMEOUT(progressShown().isEmpty(), 120000);
    const Decoded v = decode(answers.path);
    QVERIFY(v.ok);
    QCOMPARE(v.frames, video::FrameCount(0, end, 25));
}

void TestVideo::f7LengthsFollowTheVideosRate_data()
{
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<qint64>("sinceEnter");
    QTest::addColumn<qint64>("marked"); // -1: no marked stretch
    QTest::addColumn<int>("fps");       // chosen in the dialog
    QTest::addColumn<QStringList>("shown");
    // A video lasts its frames over its rate; every length reads in whole seconds, as
    // the timeline's and a player's do.
    QTest::newRow("a 3 : 3 of 16.4 s, 5.36 s since Enter")
        << qint64(16400) << qint64(5360) << qint64(-1) << 25 << QStringList{"0:16", "0:05"};
    QTest::newRow("the same at 50") << qint64(16400) << qint64(5360) << qint64(-1) << 50
                                    << QStringList{"0:16", "0:05"};
    // 15.99 s takes 400 frames at 25: a 16.00 s video.
    QTest::newRow("the last frame fills the second") << qint64(15990) << qint64(990) << qint64(2999) << 25
                                                     << QStringList{"0:16", "0:01", "0:03"};
    QTest::newRow("short of it at 25") << qint64(15970) << qint64(970) << qint64(2970) << 25
                                       << QStringList{"0:16", "0:01", "0:03"};
    // At 50 the same stretches are 799, 49 and 149 frames: 15.98, 0.98 and 2.98 s.
    QTest::newRow("short of it at 50") << qint64(15970) << qint64(970) << qint64(2970) << 50
                                       << QStringList{"0:15", "0:00", "0:02"};
    QTest::newRow("an hour") << qint64(3723400) << qint64(61000) << qint64(-1) << 25
                             << QStringList{"62:03", "1:01"};
}

void TestVideo::f7LengthsFollowTheVideosRate()
{
    QFETCH(qint64, whole);
    QFETCH(qint64, sinceEnter);
    QFETCH(qint64, marked);
    QFETCH(int, fps);
    QFETCH(QStringList, shown);
    // Opened at 25 a second, as the first F7 of a run is; the rate chosen in it relabels.
    video::VideoOptionsDialog options({}, true, whole, sinceEnter, true, nullptr, marked);
    for (QRadioButton* b : options.findChildren<QRadioButton*>())
        if (b->text() == QString::number(fps)) b->click();
    QCOMPARE(options.Chosen().fps, fps);
    QStringList lengths;
    for (QRadioButton* b : options.findChildren<QRadioButton*>())
        if (b->text().endsWith(')') && b->text().contains(':'))
            lengths << b->text().section('(', -1).chopped(1);
    QCOMPARE(lengths, shown);
}

void TestVideo::f7LengthsAreTheTimelinesAndTheVideos()
{
    // A saved board of 16.4 s whose last Enter is 5.36 s before its end: the timeline
    // says 0:16, F7 says 0:16 for the whole and 0:05 from the Enter, and that video is
    // 134 frames, 5.36 s.
    PlayingDrill p("advance 9800\nkey 13\nadvance 5360\n");
    QVERIFY(p.window);
    BoardWindow& w = *p.window;
    QCOMPARE(p.end, std::int64_t(16400));
    QCOMPARE(p.end - p.lastEnter, std::int64_t(5360));
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Timeline().length, std::int64_t(16400));
    QCOMPARE(ClockText(w.Timeline().length), QString("0:16"));
    F7Answers answers;
    answers.path = p.dir.filePath("since.mp4");
    answers.range = "From the last Enter";
    answers.arm();
    QTest::keyClick(&w, Qt::Key_F7);
    QVERIFY(answers.answered);
    QCOMPARE(answers.ranges, (QStringList{"The whole story (0:16)", "From the last Enter to the end (0:05)"}));
    QTRY_VERIFY_WITH_TIMEOUT(progressShown().isEmpty(), 120000);
    const Decoded v = decode(answers.path);
    QVERIFY(v.ok);
    QCOMPARE(v.frames, 134);
    QVERIFY2(std::abs(v.seconds - 5.36) < 0.05, qPrintable(QString::number(v.seconds)));
}

QTEST_MAIN(TestVideo)
#include "tst_video.moc"
