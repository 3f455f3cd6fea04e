// Bad files around the program: a settings file that is a folder, unreadable or
// read-only, a full disk, a picture saved into a missing folder. Each failure is
// told to the user and the program goes on; only a settings file missing at start
// ends it.
#include "TestFiles.h"
#include "BoardFixture.h"
#include "MessageBoxCatcher.h"

#include "base/MainStart.h"
#include "base/SafeSave.h"
#include "base/Settings.h"
#include "board/PictureWriter.h"
#include "driver/ScriptRunner.h"
#include "story/StoryFile.h"
#include "setup/Unit_Member.h"
#include "setup/Unit_System.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

using namespace kel;

namespace {

// A file nobody may change while this lives, root included (the immutable flag).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : path_(path) { ok_ = set(true); }
    ~ReadOnlyFile()
    {
        if (ok_) set(false);
    }
    bool ok() const { return ok_; }

private:
    bool set(bool on)
    {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QString path_;
    bool ok_ = false;
};

// A small disk of its own (a tmpfs, 64 kB unless told), mounted while this lives; needs root.
class SmallDisk {
public:
    explicit SmallDisk(const QString& dir, const QString& size = QStringLiteral("64k")) : dir_(dir)
    {
        QDir().mkpath(dir_);
        ok_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", dir_}) == 0;
    }
    ~SmallDisk()
    {
        if (ok_) QProcess::execute("umount", {dir_});
    }
    bool ok() const { return ok_; }
    // Fills what is left with one file, so the next write finds the disk full.
    void fill() const
    {
        QFile f(dir_ + "/filler");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {
        }
    }

private:
    QString dir_;
    bool ok_ = false;
};

// True when this process may read and write files whatever their permission bits say.
bool ignoresPermissions()
{
    return geteuid() == 0;
}

const QByteArray kOldSettings = "[TeamName]\nName=Old\n[TeamMemCnt]\nMemCnt=1\n[TeamMember]\nMem1=Kept\n"
                                "[System]\nMySystemFlg=2\nEneSystemFlg=3\n";

} // namespace

class TestBadFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The settings path for a case: a folder, an unreadable file, a read-only file
    // or a file on a full disk. Skips what this machine cannot set up.
    QString prepare(const QString& how, std::unique_ptr<ReadOnlyFile>& readOnly, std::unique_ptr<SmallDisk>& disk)
    {
        const QString sub = dir_.filePath(how + QString::number(++serial_));
        QDir().mkpath(sub);
        const QString path = sub + "/Kelvaro.ini";
        if (how == "folder") {
            QDir().mkpath(path);
            return path;
        }
        if (how == "fifo") return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
        if (how == "loop") {
            const bool made = QFile::link(sub + "/b.ini", path) && QFile::link(path, sub + "/b.ini");
            return made ? path : QString();
        }
        if (how == "dangling") return QFile::link(sub + "/nothing.ini", path) ? path : QString();
        if (how == "huge") {
            // Settings first, then a hole up to just past 16 MB (no disk space used).
            if (!writeBytes(path, kOldSettings)) return QString();
            return ::truncate(QFile::encodeName(path).constData(), (16 << 20) + 1) == 0 ? path : QString();
        }
        if (how == "full") {
            disk = std::make_unique<SmallDisk>(sub + "/disk");
            if (!disk->ok()) return QString();
            const QString onDisk = sub + "/disk/Kelvaro.ini";
            writeBytes(onDisk, kOldSettings);
            disk->fill();
            return onDisk;
        }
        writeBytes(path, kOldSettings);
        if (how == "unreadable") {
            if (ignoresPermissions()) return QString();
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        } else if (how == "readonly") {
            readOnly = std::make_unique<ReadOnlyFile>(path);
            if (!readOnly->ok()) {
                if (ignoresPermissions()) return QString();
                QFile::setPermissions(path, QFileDevice::ReadOwner);
            }
        }
        return path;
    }

    int serial_ = 0;

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // At start: a missing file ends the program, and so does a file that cannot be the
    // settings file, saying what it is; one that can be read, read-only or not, is read.
    void settingsAtStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message"); // "PATH" stands for the file's path; empty: it is read
        QTest::newRow("missing") << "missing" << "Not Found \"Kelvaro.ini\"";
        QTest::newRow("a link to nothing") << "dangling" << "Not Found \"Kelvaro.ini\"";
        QTest::newRow("a folder, no file") << "folder" << "Cannot read \"PATH\": it is a folder, not a regular file";
        QTest::newRow("a pipe") << "fifo" << "Cannot read \"PATH\": \"Kelvaro.ini\" is not a regular file";
        QTest::newRow("a loop of links") << "loop" << "Cannot read \"PATH\": the symbolic links loop";
        QTest::newRow("over 16 MB") << "huge" << "Cannot read \"PATH\": it is larger than 16 MB";
        QTest::newRow("read-only") << "readonly" << "";
    }

    void settingsAtStart()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        std::unique_ptr<ReadOnlyFile> readOnly;
        std::unique_ptr<SmallDisk> disk;
        QString path = how == "missing" ? dir_.filePath("none/Kelvaro.ini") : prepare(how, readOnly, disk);
        if (path.isEmpty()) QSKIP("this machine cannot make such a file");
        const QByteArray before = how == "huge" ? readBytes(path) : QByteArray();

        RecordingReporter reporter;
        MainState s;
        s.Report = &reporter;
        QElapsedTimer clock;
        clock.start();
        const bool started = MainMenuShow(s, path);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        const bool ends = !message.isEmpty();
        QCOMPARE(!started, ends);
        if (ends) {
            QCOMPARE(reporter.messages.size(), 1);
            message.replace("PATH", path);
            QVERIFY2(reporter.messages.at(0).startsWith(message), qPrintable(reporter.messages.at(0)));
            QCOMPARE(reporter.kinds, QList<int>{2});
            // Nothing of the refused file is used, and nothing is written.
            QCOMPARE(s.TeamName, QString());
            QCOMPARE(s.MemberNames.Count(), 0);
            if (how == "huge") QVERIFY(readBytes(path) == before);
        } else {
            QVERIFY(reporter.messages.isEmpty());
            QCOMPARE(s.TeamName, QStringLiteral("Old"));
            QCOMPARE(s.MemberNames.at(0), QStringLiteral("Kept"));
        }
    }

    void cannotWrite_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("read-only") << "readonly";
        QTest::newRow("full disk") << "full";
        QTest::newRow("over 16 MB") << "huge";
    }

    // What a failed write's message must say besides the path.
    static QString reasonFor(const QString& how)
    {
        if (how == "full") return "the disk is full";
        if (how == "huge") return "larger than 16 MB";
        // In the program's words (Qt's would be "Existing file ... is not writable").
        if (how == "readonly") return "\"Kelvaro.ini\" is read-only";
        return QString();
    }

    // The member editor: the user is told (naming the file), the typed names stay in
    // use, the old file stays as it was, and nothing ends.
    void memberEditorCannotWrite_data() { cannotWrite_data(); }
    void memberEditorCannotWrite()
    {
        QFETCH(QString, how);
        std::unique_ptr<ReadOnlyFile> readOnly;
        std::unique_ptr<SmallDisk> disk;
        const QString path = prepare(how, readOnly, disk);
        if (path.isEmpty()) QSKIP("this machine cannot make such a file");
        const QByteArray before = readBytes(path);

        RecordingReporter reporter;
        MainState s;
        s.Report = &reporter;
        s.IniPath = path;
        QPointer<TFrm_Member> editor = new TFrm_Member(s);
        editor->show();
        auto* own = editor->findChild<QTableWidget*>("StrGrd_Player");
        QVERIFY(own);
        own->item(0, 0)->setText("Reds");
        own->item(1, 0)->setText("Aoki");
        MessageBoxCatcher boxes;
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(editor.isNull());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).contains(path), qPrintable(boxes.texts.at(0)));
        QVERIFY2(boxes.texts.at(0).contains(reasonFor(how)), qPrintable(boxes.texts.at(0)));
        QVERIFY(reporter.kinds.isEmpty());
        QCOMPARE(s.TeamName, QStringLiteral("Reds"));
        QCOMPARE(s.MemberNames.at(0), QStringLiteral("Aoki"));
        QCOMPARE(readBytes(path), before);
        if (how == "full") QVERIFY(!QDir(QFileInfo(path).path()).entryList(QDir::Files).join(' ').contains("Kelvaro.ini."));
    }

    // The formation chooser: reported with the going-on kind; the numbers stay in use.
    void chooserCannotWrite_data() { cannotWrite_data(); }
    void chooserCannotWrite()
    {
        QFETCH(QString, how);
        std::unique_ptr<ReadOnlyFile> readOnly;
        std::unique_ptr<SmallDisk> disk;
        const QString path = prepare(how, readOnly, disk);
        if (path.isEmpty()) QSKIP("this machine cannot make such a file");
        const QByteArray before = readBytes(path);

        RecordingReporter reporter;
        MainState s;
        s.Report = &reporter;
        s.IniPath = path;
        s.MySystemFlg = 7;
        s.EneSystemFlg = 9;
        QPointer<TFrm_System> chooser = new TFrm_System(s);
        chooser->show();
        chooser->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(chooser.isNull());
        QCOMPARE(reporter.kinds, QList<int>{1});
        QVERIFY2(reporter.messages.at(0).contains(path), qPrintable(reporter.messages.at(0)));
        QVERIFY2(reporter.messages.at(0).contains(reasonFor(how)), qPrintable(reporter.messages.at(0)));
        QCOMPARE(s.MySystemFlg, 7);
        QCOMPARE(s.EneSystemFlg, 9);
        QCOMPARE(readBytes(path), before);
    }

    // Saving the board's picture where it cannot go: a message, the board plays on.
    void exportCannotWrite_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("tag");
        QTest::newRow("BMP into a missing folder") << "missing" << 1;
        QTest::newRow("JPG into a missing folder") << "missing" << 2;
        QTest::newRow("BMP as a folder's name") << "folder" << 1;
        QTest::newRow("BMP on a full disk") << "full" << 1;
        QTest::newRow("JPG on a full disk") << "full" << 2;
    }

    void exportCannotWrite()
    {
        QFETCH(QString, where);
        QFETCH(int, tag);
        const QString sub = dir_.filePath("export" + QString::number(++serial_));
        QDir().mkpath(sub);
        QString path = sub + "/no such folder/board.pic";
        std::unique_ptr<SmallDisk> disk;
        if (where == "folder") {
            path = sub + "/board.pic";
            QDir().mkpath(path);
        } else if (where == "full") {
            disk = std::make_unique<SmallDisk>(sub + "/disk");
            if (!disk->ok()) QSKIP("mounting a small disk is not permitted here");
            disk->fill();
            path = sub + "/disk/board.pic";
        }

        BoardFixture f;
        TFrm_Kelvaro& b = f.open(gmTactics2);
        f.advance(200);
        f.host.answerTag = tag;
        f.host.answerPath = path;
        b.FormKeyDown('S');

        QCOMPARE(f.host.errors.size(), 1);
        QVERIFY2(f.host.errors.at(0).contains(path), qPrintable(f.host.errors.at(0)));
        QVERIFY(f.reporter.kinds.isEmpty());
        QVERIFY(b.IsOpen());
        if (where != "folder") QVERIFY(!QFileInfo(path).isFile());
        if (where == "full") QCOMPARE(QDir(sub + "/disk").entryList(QDir::Files), QStringList{"filler"});
        if (where == "full") QVERIFY2(f.host.errors.at(0).contains("the disk is full"), qPrintable(f.host.errors.at(0)));
        // The board goes on: the players still tick, a second save to a good place works.
        const std::uint64_t fired = f.scheduler.Fired();
        f.advance(500);
        QVERIFY(f.scheduler.Fired() > fired);
        f.host.answerPath = sub + "/good.pic";
        f.host.errors.clear();
        b.FormKeyDown('S');
        QVERIFY2(f.host.errors.isEmpty(), qPrintable(f.host.errors.join("; ")));
        QVERIFY(QFileInfo(sub + "/good.pic").size() > 0);
    }

    // Written in place (the folder forbids new files, root included) on a disk too full
    // for the new content: the write fails saying so and the old content stays byte for
    // byte; a video cut by a script error leaves it too; with room again the same write
    // succeeds, into the same file.
    // The same where new files may be made (the file replaced in one step) checks the
    // message and the old file on that path too.
    void inPlaceOnAFullDisk_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("inPlace");
        for (const bool inPlace : {true, false}) {
            const QString how = inPlace ? ", in place" : ", replaced";
            QTest::newRow(qPrintable("settings by the formation chooser" + how)) << "system" << inPlace;
            QTest::newRow(qPrintable("settings by the member editor" + how)) << "members" << inPlace;
            QTest::newRow(qPrintable("saved board" + how)) << "story" << inPlace;
            QTest::newRow(qPrintable("BMP picture" + how)) << "bmp" << inPlace;
            QTest::newRow(qPrintable("JPG picture" + how)) << "jpg" << inPlace;
            QTest::newRow(qPrintable("video" + how)) << "video" << inPlace;
        }
    }

    void inPlaceOnAFullDisk()
    {
        QFETCH(QString, writer);
        QFETCH(bool, inPlace);
        const QString sub = dir_.filePath("inplace" + QString::number(++serial_));
        SmallDisk disk(sub, "1m");
        if (!disk.ok()) QSKIP("mounting a small disk is not permitted here (it needs root)");
        const QString folder = sub + "/locked";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/target";
        // The old file fills most of a page: anything longer needs room the disk lacks.
        QByteArray old = kOldSettings + "[Other]\n";
        while (old.size() < 4080) old += "Pad=xxxxxxxxxxxxxxxxxxxxxxxxxx\n";
        old = old.left(4080) + "\n";
        QVERIFY(writeBytes(path, old));
        std::unique_ptr<ReadOnlyFile> lock;
        if (inPlace) {
            lock = std::make_unique<ReadOnlyFile>(folder);
            if (!lock->ok()) QSKIP("this file system cannot forbid new files in a folder");
            if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly)) QSKIP("new files are still allowed here");
        }
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);

        // Noise, so even a JPEG of it is larger than the old file.
        QImage picture(90, 60, QImage::Format_RGB32);
        quint32 noise = 1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, noise = noise * 1103515245u + 12345u);
        // One write of the writer's own; false with its message on failure.
        auto write = [&](const QString& extraScript, QString* error) -> bool {
            error->clear();
            if (writer == "system") return WriteSystemIni(path, INT_MIN, INT_MIN, error);
            if (writer == "members") {
                MainState s;
                QStringList own{"Team"}, ene{"Others"};
                for (int i = 1; i <= 40; ++i) own << QString("Member %1 ").arg(i).repeated(8), ene << QString("E%1").arg(i);
                return WriteIni(s, path, own, ene, error);
            }
            if (writer == "story") return story::WriteFile(path, QByteArray("# kelvaro story 1\n").repeated(600), error);
            if (writer == "bmp") return WriteBmp(picture, path, error);
            if (writer == "jpg") return WriteJpeg(picture, path, 100, error);
            ScriptRunner runner(QStringLiteral("/nonexistent/Kelvaro.ini"));
            QString out, err;
            QTextStream o(&out), e(&err);
            const int status = runner.Run("nosettings\nopen 5\nclip mp4 " + path + " 25\nadvance 1000\n" + extraScript, o, e);
            o.flush();
            e.flush();
            *error = err + out.section("{\"MessageBox\":", 1);
            return status == ScriptRunner::Ok && !out.contains("MessageBox");
        };

        QString error;
        if (writer == "video") {
            // Cut by a script error: no video, the old file as it was.
            QVERIFY(!write("fly\n", &error));
            QVERIFY2(error.startsWith("line 5: unknown command"), qPrintable(error));
            QCOMPARE(readBytes(path), old);
        }
        disk.fill();
        QVERIFY(!write(QString(), &error));
        // (The video's encoder tells a failed write of the frames without the file's name.)
        QVERIFY2(error.contains("the disk is full"), qPrintable(error));
        if (writer != "video" || inPlace) QVERIFY2(error.contains(path), qPrintable(error));
        QCOMPARE(readBytes(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"target"});

        // Room again: written in place, in full.
        QVERIFY(QFile::remove(sub + "/filler"));
        QVERIFY2(write(QString(), &error), qPrintable(error));
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0);
        if (inPlace) QCOMPARE(after.st_ino, before.st_ino);
        const QByteArray now = readBytes(path);
        QVERIFY(now.size() > 4096);
        if (writer == "system") {
            QVERIFY2(now.contains("MySystemFlg=-2147483648\nEneSystemFlg=-2147483648"), now.right(200).constData());
            QVERIFY(now.contains("Mem1=Kept"));
        } else if (writer == "members") {
            QVERIFY(now.contains("Mem40=" + QString("Member 40 ").repeated(8).toUtf8()));
        } else if (writer == "story") {
            QCOMPARE(now, QByteArray("# kelvaro story 1\n").repeated(600));
        } else if (writer == "video") {
            QVERIFY(now.mid(4, 4) == "ftyp");
        } else {
            QImage back;
            QVERIFY(back.loadFromData(now));
            QCOMPARE(back.size(), picture.size());
        }
        lock.reset();
    }
};

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
