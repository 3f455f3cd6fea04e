// Bad files around the program: a settings file that is a folder, unreadable or
// read-only, a full disk, a picture saved into a missing folder. Each failure is
// told to the user and the program goes on; only a settings file missing at start
// ends it.
#include "BoardFixture.h"

#include "app/MainStart.h"
#include "app/Settings.h"
#include "setup/Unit_Member.h"
#include "setup/Unit_System.h"

#include <QApplication>
#include <QDir>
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
#include <unistd.h>

#include <memory>

using namespace kel;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Closes each message box as it opens and keeps its text.
class MessageBoxCatcher : public QObject {
public:
    MessageBoxCatcher()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(5);
    }
    QStringList texts;

private:
    QTimer timer_;
};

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

// A 64 kB disk of its own (a tmpfs), mounted while this lives; needs root.
class SmallDisk {
public:
    explicit SmallDisk(const QString& dir) : dir_(dir)
    {
        QDir().mkpath(dir_);
        ok_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir_}) == 0;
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

    // At start: a missing file ends the program; one that can be read, read-only or
    // not, is simply read.
    void settingsAtStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ends");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("a folder, no file") << "folder" << true;
        QTest::newRow("read-only") << "readonly" << false;
    }

    void settingsAtStart()
    {
        QFETCH(QString, how);
        QFETCH(bool, ends);
        std::unique_ptr<ReadOnlyFile> readOnly;
        std::unique_ptr<SmallDisk> disk;
        QString path = how == "missing" ? dir_.filePath("none/Kelvaro.ini") : prepare(how, readOnly, disk);
        if (path.isEmpty()) QSKIP("this machine cannot make such a file");

        RecordingReporter reporter;
        MainState s;
        s.Report = &reporter;
        const bool started = MainMenuShow(s, path);
        QCOMPARE(!started, ends);
        if (ends) {
            QCOMPARE(reporter.messages, QStringList{"Not Found \"Kelvaro.ini\""});
            QCOMPARE(reporter.kinds, QList<int>{2});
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
};

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
