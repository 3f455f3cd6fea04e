// The video encoder as a module loaded on first use: the program and the script driver
// start without FFmpeg's libraries, a missing, foreign or stale module is reported as the
// reason a video cannot be made (and nothing else breaks), and loading it from several
// threads at once is safe.
#include "BoardFixture.h"
#include "driver/ScriptRunner.h"
#include "video/EncoderModule.h"
#include "video/StoryVideo.h"
#include "video/VideoEncoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <elf.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace kel;

namespace {

// The DT_NEEDED entries of an ELF file (the libraries it names itself), read from its
// section table; an empty list with a reason where the file cannot be read that way.
QStringList neededLibraries(const QString& path, QString* why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = f.errorString();
        return {};
    }
    const QByteArray b = f.readAll();
    // Checks a range without adding the two numbers, since offsets and lengths from the file are
    // 64-bit and a sum could wrap. With a size of 100, offset 90 and length 20, it compares 20
    // with the 10 bytes left and refuses.
    const auto fits = [&](quint64 off, quint64 len) { return off <= quint64(b.size()) && len <= quint64(b.size()) - off; };
    Elf64_Ehdr eh;
    // The size test has to come first, because the magic and class bytes are read straight from
    // the buffer after it.
    if (!fits(0, sizeof eh) || std::memcmp(b.constData(), ELFMAG, SELFMAG) != 0 || b[EI_CLASS] != ELFCLASS64) {
        *why = QStringLiteral("not a 64-bit ELF file");
        return {};
    }
    std::memcpy(&eh, b.constData(), sizeof eh);
    // Copies header i out of the section table, stepping by the entry size the file states, which
    // may exceed the struct but not fall short of it. False means the entry is unusable and sh
    // must not be read.
    auto section = [&](int i, Elf64_Shdr* sh) {
        const quint64 off = eh.e_shoff + quint64(i) * eh.e_shentsize;
        if (eh.e_shentsize < sizeof *sh || !fits(off, sizeof *sh)) return false;
        std::memcpy(sh, b.constData() + off, sizeof *sh);
        return true;
    };
    QStringList needed;
    for (int i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr dyn, str;
        if (!section(i, &dyn) || dyn.sh_type != SHT_DYNAMIC) continue;
        // The sh_link of a dynamic section is the index of the string table that its name offsets
        // point into. Both ranges are checked here once, so the loop below can read inside them
        // without further tests of the file's size.
        if (!section(int(dyn.sh_link), &str) || !fits(dyn.sh_offset, dyn.sh_size) || !fits(str.sh_offset, str.sh_size)) {
            *why = QStringLiteral("a broken dynamic section");
            return {};
        }
        // Steps through whole entries; a partial one at the end is left out. DT_NULL ends the
        // array even where the section has room for more.
        for (quint64 o = 0; o + sizeof(Elf64_Dyn) <= dyn.sh_size; o += sizeof(Elf64_Dyn)) {
            Elf64_Dyn d;
            std::memcpy(&d, b.constData() + dyn.sh_offset + o, sizeof d);
            if (d.d_tag == DT_NULL) break;
            if (d.d_tag != DT_NEEDED || d.d_un.d_val >= str.sh_size) continue;
            const char* name = b.constData() + str.sh_offset + d.d_un.d_val;
            // The length is capped at what remains of the string table, so a name without its
            // closing zero cannot run past it. With a table of 50 bytes and an offset of 45, at
            // most 5 characters are taken.
            needed << QString::fromLatin1(name, int(qstrnlen(name, uint(str.sh_size - d.d_un.d_val))));
        }
    }
    // The reason is written only when the list is empty, so callers test the list and then read
    // the reason.
    if (needed.isEmpty()) *why = QStringLiteral("no libraries named");
    return needed;
}

// Matches by the start of the name, so it takes both a bare entry such as libavcodec.so.61 and a
// trimmed ldd line, which begins with the library's name.
bool isFfmpeg(const QString& library)
{
    return library.startsWith(QLatin1String("libav")) || library.startsWith(QLatin1String("libsw")) ||
           library.startsWith(QLatin1String("libpostproc"));
}

// A two-frame GIF into memory.
bool encodeSmallGif(QString* error)
{
    // Encoder, buffer and frame are local to the call, so several threads can run this at once as
    // long as each passes its own error string.
    video::VideoEncoder e;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImage frame(16, 12, QImage::Format_RGB32);
    frame.fill(Qt::green);
    if (!e.Open({video::Format::Gif, frame.size(), 25, {frame}}, &buffer, error)) return false;
    for (int i = 0; i < 2; ++i)
        if (!e.AddFrame(frame, error)) return false;
    // Finish has to run before the buffer is judged, and && keeps that order. A wrong frame count
    // or an empty buffer also gives false, possibly with no error text.
    return e.Finish(error) && e.Frames() == 2 && buffer.size() > 0;
}

} // namespace

class TestVideoModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a check has ended
    // the test early. The folder list outlives a single test, so without the reset a later one
    // would search a temporary folder that is gone.
    void cleanup() { video::SetEncoderModuleDirsForTesting({}); }
    void programsStartWithoutFfmpeg_data();
    void programsStartWithoutFfmpeg();
    void unusableModuleIsTheReason_data();
    void unusableModuleIsTheReason();
    void installedProgramNeverLooksInTheBuildFolder_data();
    void installedProgramNeverLooksInTheBuildFolder();
    void failureIsTriedAgainAtTheNextVideo();
    void firstVideosFromManyThreads();
};

void TestVideoModule::programsStartWithoutFfmpeg_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ffmpeg");
    QTest::newRow("the program") << "kelvaro" << false;
    QTest::newRow("the script driver") << "kelvaro-script" << false;
    // The reader sees FFmpeg where it is named.
    QTest::newRow("the video module") << "libkelvaro-video.so" << true;
}

void TestVideoModule::programsStartWithoutFfmpeg()
{
    QFETCH(QString, file);
    QFETCH(bool, ffmpeg);
    const QString path = QStringLiteral(KELVARO_BUILD_DIR "/") + file;
    QString why;
    const QStringList needed = neededLibraries(path, &why);
    // An unreadable file must fail here; otherwise its empty list would pass as a program without
    // FFmpeg.
    QVERIFY2(!needed.isEmpty(), qPrintable(path + ": " + why));
    QVERIFY2(needed.contains(QLatin1String("libQt6Core.so.6")), qPrintable(needed.join(' ')));
    QStringList av;
    for (const QString& library : needed)
        if (isFfmpeg(library)) av << library;
    QCOMPARE(!av.isEmpty(), ffmpeg);
    if (ffmpeg) {
        QVERIFY2(!av.filter(QRegularExpression(QStringLiteral("^libavcodec\\.so"))).isEmpty(), qPrintable(av.join(' ')));
        return;
    }
    // Nor through any library they load at start, where ldd is there to tell.
    const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
    if (ldd.isEmpty()) return;
    QProcess p;
    p.start(ldd, {path});
    QVERIFY(p.waitForFinished(30000));
    const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // If ldd failed and printed little or nothing, the loop below would find nothing to object to
    // and pass.
    QVERIFY2(lines.size() > 5, qPrintable(lines.join('\n')));
    for (const QString& line : lines) QVERIFY2(!isFfmpeg(line.trimmed()), qPrintable(line));
}

void TestVideoModule::unusableModuleIsTheReason_data()
{
    QTest::addColumn<QString>("folder"); // "empty", "not a library", "stale"
    QTest::addColumn<QString>("reason");
    QTest::newRow("no module") << "empty" << "libkelvaro-video.so is in none of";
    QTest::newRow("not a library") << "not a library" << "libkelvaro-video.so";
    QTest::newRow("another build's module") << "stale" << "belongs to another build of the program (version 1001";
}

void TestVideoModule::unusableModuleIsTheReason()
{
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    // The folder value "empty" matches neither branch below, so this new folder is searched as it
    // is.
    QTemporaryDir dir;
    QString where = dir.path();
    if (folder == "not a library") {
        // The file is closed and its text flushed when f leaves this block, before the encoder
        // looks at it.
        QFile f(dir.filePath(video::EncoderModuleFileName()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is no shared object\n");
    } else if (folder == "stale") {
        where = QStringLiteral(KELVARO_STALE_MODULE_DIR);
    }
    video::SetEncoderModuleDirsForTesting({where});
    const QString prefix = QStringLiteral("the video encoder module cannot be loaded: ");

    video::VideoEncoder e;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    QVERIFY(!e.Open({video::Format::Gif, QSize(16, 16), 25, {}}, &buffer, &error));
    QVERIFY2(error.startsWith(prefix) && error.contains(reason), qPrintable(error));
    // After a failed Open the encoder reports no frames and an invalid size, and nothing has
    // reached the device.
    QCOMPARE(e.Frames(), 0);
    QCOMPARE(e.EncodedSize(), QSize());
    QCOMPARE(buffer.size(), 0);
    QImage frame(16, 16, QImage::Format_RGB32);
    // The refused call replaces the error text, so the reason for a failed Open has to be read
    // before anything else is called.
    QVERIFY(!e.AddFrame(frame, &error));
    QCOMPARE(error, QStringLiteral("the video is not open"));
    QVERIFY(!e.Finish(&error));

    // F7's renderer: the same reason, and no file.
    QTemporaryDir out;
    video::StoryVideo job;
    job.frames = TestFrames();
    job.story = QStringLiteral("# kelvaro story 1\nnosettings\nopen 3\nadvance 200\n# end\n");
    job.to = 200;
    job.options = {video::Format::Mp4, 25, 1};
    job.path = out.filePath("drill.mp4");
    // Cleared so that the prefix check below can be met only by text from this render.
    error.clear();
    QVERIFY(!video::RenderStoryVideo(job, [](int) { return true; }, &error));
    QVERIFY2(error.startsWith(prefix), qPrintable(error));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());

    // The script driver's clip: a message, and the board goes on.
    ScriptRunner runner(QStringLiteral(KELVARO_SOURCE_ASSETS "/../data/Kelvaro.ini"));
    QString outText, errText;
    QTextStream os(&outText), es(&errText);
    const int exit = runner.Run(QStringLiteral("open 3\nclip gif %1 25\nadvance 100\ndump\n").arg(out.filePath("c.gif")), os, es);
    // The stream buffers its output, so outText may be incomplete until this flush.
    os.flush();
    QCOMPARE(exit, 0);
    QVERIFY2(outText.startsWith("{\"MessageBox\":\"The video cannot be made: " + prefix), qPrintable(outText));
    // A time of 100 in the dump shows that the script ran on past the failed clip command.
    QVERIFY(outText.contains("\"t\":100"));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());

    // With the module found again, videos are made.
    video::SetEncoderModuleDirsForTesting({});
    // Also shows that the failed loads above do not stick within the same process.
    QVERIFY2(encodeSmallGif(&error), qPrintable(error));
}

void TestVideoModule::installedProgramNeverLooksInTheBuildFolder_data()
{
    // A copy of the script driver laid out as a build folder or as an installed program
    // (PREFIX/bin, PREFIX/share/kelvaro, PREFIX/lib/kelvaro), with or without the module.
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("module");
    // The %1 is replaced by the folder that should hold the module in the row's layout. The
    // closing quote in the installed row's text pins the end of the message, so no build advice
    // may follow the package name.
    QTest::addColumn<QString>("message"); // empty: the video is made
    QTest::newRow("beside, no module") << false << false
        << "libkelvaro-video.so is in none of %1; build the program with FFmpeg's libraries installed";
    QTest::newRow("beside, with the module") << false << true << QString();
    QTest::newRow("installed, no module") << true << false
        << "libkelvaro-video.so is in none of %1; install the package kelvaro-video\"";
    QTest::newRow("installed, with the module") << true << true << QString();
}

void TestVideoModule::installedProgramNeverLooksInTheBuildFolder()
{
    QFETCH(bool, installed);
    QFETCH(bool, module);
    QFETCH(QString, message);
    // The tests themselves look where the build folder's programs look.
    QCOMPARE(video::EncoderModuleDirs(), QStringList{QFileInfo(QStringLiteral(KELVARO_BUILD_DIR)).canonicalFilePath()});

    QTemporaryDir dir;
    // The program's message is compared as text with paths built from this root, so links in the
    // temporary path are resolved first.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    // In the build layout all three folders are the root itself; mkpath also succeeds for a folder
    // that already exists.
    const QString bin = installed ? root + "/usr/bin" : root;
    const QString share = installed ? root + "/usr/share/kelvaro" : root;
    const QString lib = installed ? root + "/usr/lib/kelvaro" : root;
    for (const QString& d : {bin, share, lib}) QVERIFY(QDir().mkpath(d));
    const QString program = bin + "/kelvaro-script";
    // A copy and not a link: on Linux a running program's own path is resolved through links,
    // which would lead back to the build folder. QFile::copy keeps the permissions, so the copy
    // can be executed.
    QVERIFY(QFile::copy(QStringLiteral(KELVARO_BUILD_DIR "/kelvaro-script"), program));
    QVERIFY(QFile::link(QStringLiteral(KELVARO_BUILD_DIR "/assets"), share + "/assets"));
    QVERIFY(QFile::copy(QStringLiteral(KELVARO_SOURCE_DIR "/data/Kelvaro.ini"), share + "/Kelvaro.ini"));
    if (module) QVERIFY(QFile::copy(QStringLiteral(KELVARO_BUILD_DIR "/libkelvaro-video.so"), lib + "/libkelvaro-video.so"));

    const QString clip = root + "/c.gif";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", root + "/config"); // the installed one's settings
    p.setProcessEnvironment(env);
    p.start(program, {});
    p.write(QStringLiteral("open 3\nclip gif %1 25\nadvance 200\n").arg(clip).toUtf8()); // the end finishes the file
    // Closing the channel gives the script its end of input; without it the program could go on
    // waiting for commands until the timeout.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    const QString output = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromLocal8Bit(p.readAllStandardError());
    // The exit code is 0 in the rows without the module too: a clip that cannot be made is a
    // message, not a failed script.
    QCOMPARE(p.exitCode(), 0);
    if (message.isEmpty()) {
        QVERIFY2(!output.contains("cannot"), qPrintable(output));
        // The size of a missing file is 0, so this covers both a clip that was not written and an
        // empty one.
        QVERIFY2(QFileInfo(clip).size() > 0, qPrintable(output));
    } else {
        QVERIFY2(output.contains("The video cannot be made: the video encoder module cannot be loaded: " + message.arg(lib)),
                 qPrintable(output));
        QVERIFY(!QFileInfo::exists(clip));
    }
}

void TestVideoModule::failureIsTriedAgainAtTheNextVideo()
{
    // A module installed while the program runs is used by the next video.
    QTemporaryDir dir;
    // The folder is set once for both attempts, so the second one succeeds because the file has
    // arrived, not because the search was reset.
    video::SetEncoderModuleDirsForTesting({dir.path()});
    QString error;
    QVERIFY(!encodeSmallGif(&error));
    QVERIFY2(error.contains("libkelvaro-video.so is in none of " + dir.path()), qPrintable(error));
    QVERIFY(QFile::copy(QStringLiteral(KELVARO_BUILD_DIR "/libkelvaro-video.so"), dir.filePath("libkelvaro-video.so")));
    error.clear();
    QVERIFY2(encodeSmallGif(&error), qPrintable(error));
}

void TestVideoModule::firstVideosFromManyThreads()
{
    std::atomic<int> made{0};
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one writes to its own element and the list is not
    // resized meanwhile.
    QStringList errors(4);
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            // The index is captured by value, as the loop variable changes while the threads run.
            // Failures are counted here and checked on the main thread, because a QVERIFY would
            // return only from the lambda.
            if (encodeSmallGif(&errors[i])) ++made;
        });
    // Joining comes before the results are read, and destroying a thread that is still joinable
    // would end the process.
    for (std::thread& t : threads) t.join();
    QVERIFY2(made == 4, qPrintable(errors.join(" | ")));
}

QTEST_MAIN(TestVideoModule)
#include "tst_videomodule.moc"
