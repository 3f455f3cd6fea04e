// Saving files: every writer refuses devices, pipes and sockets, follows links to
// regular files, replaces atomically, writes in place where the folder forbids new
// files (checked as an unprivileged user), and never reports a failed write as done.
// The file dialogs draw their lists without reading any file.
#include "TestFiles.h"
#include "widgets/FileDialogs.h"
#include "base/ProfileFile.h"
#include "base/SafeSave.h"
#include "base/Settings.h"
#include "board/PictureWriter.h"
#include "FileSizeLimit.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kel;

namespace {

// Set in a child started as another user: what to write, and where.
constexpr char kChildOp[] = "KELVARO_SAVE_CHILD_OP";
constexpr char kChildPath[] = "KELVARO_SAVE_CHILD_PATH";

QImage picture()
{
    QImage img(64, 48, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(30, 140, 50));
    p.fillRect(8, 8, 20, 20, QColor(220, 30, 40));
    return img;
}

// The writers a save can come from, by name.
bool writeWith(const QString& writer, const QString& path, QString* error)
{
    if (writer == "bytes") return SaveBytes(path, "new bytes\n", error);
    if (writer == "bmp") return WriteBmp(picture(), path, error);
    if (writer == "jpg") return WriteJpeg(picture(), path, 90, error);
    if (writer == "system") return WriteSystemIni(path, 4, 5, error);
    if (writer == "members") {
        MainState s;
        return WriteIni(s, path, {"Lions", "Keeper", "Back"}, {"Bears", "Goalie"}, error);
    }
    if (error) *error = "unknown writer " + writer;
    return false;
}

// The child's whole work: one write, its outcome on stdout, 0 when it succeeded.
int runChild()
{
    QString error;
    const bool ok = writeWith(qEnvironmentVariable(kChildOp), qEnvironmentVariable(kChildPath), &error);
    std::printf("%s\n", ok ? "saved" : qPrintable(error));
    return ok ? 0 : 1;
}

struct NodeId {
    dev_t dev = 0;
    ino_t ino = 0;
    mode_t mode = 0;
    bool operator==(const NodeId&) const = default;
};

NodeId nodeOf(const QString& path, bool follow = true)
{
    struct stat st{};
    const QByteArray p = QFile::encodeName(path);
    if ((follow ? ::stat(p.constData(), &st) : ::lstat(p.constData(), &st)) != 0) return {};
    return {st.st_dev, st.st_ino, st.st_mode};
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Makes a node of `kind` at path; an empty string when made, else why not.
QString makeNode(const QString& kind, const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    if (kind == "fifo") return ::mkfifo(p.constData(), 0666) == 0 ? QString() : qt_error_string(errno);
    if (kind == "device")
        return ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? QString() : qt_error_string(errno);
    if (kind == "folder") return QDir().mkpath(path) ? QString() : QStringLiteral("mkpath failed");
    if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (p.size() >= qsizetype(sizeof addr.sun_path)) return QStringLiteral("path too long for a socket");
        std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);  // the socket file stays
        return ok ? QString() : qt_error_string(errno);
    }
    return "unknown kind " + kind;
}

// How to start a child as another user for the cases where permissions matter: as
// "nobody" when we are root (root ignores permissions), else as ourselves. None when no
// such user can be had.
std::optional<QStringList> otherUserPrefix()
{
    if (::geteuid() != 0) return QStringList{};
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty() || !::getpwnam("nobody")) return std::nullopt;
    return QStringList{setpriv, "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
}

struct ChildResult {
    int exit = -1;
    QString out;
};

// Runs one write in a child process as the other user.
ChildResult writeAsOtherUser(const QStringList& prefix, const QString& op, const QString& path)
{
    QStringList cmd = prefix;
    cmd << QCoreApplication::applicationFilePath();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildOp, op);
    env.insert(kChildPath, path);
    p.setProcessEnvironment(env);
    p.start(cmd.takeFirst(), cmd);
    ChildResult r;
    if (!p.waitForFinished(30000)) return r;
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    return r;
}

// Gives the file (or folder) to the other user when we are root.
void giveToOtherUser(const QString& path)
{
    if (::geteuid() != 0) return;
    if (const passwd* pw = ::getpwnam("nobody")) QVERIFY(::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) == 0);
}

} // namespace

class TestSaveFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    int serial_ = 0;

    QString freshFolder()
    {
        const QString sub = dir_.filePath(QString::number(++serial_));
        QDir().mkpath(sub);
        return sub;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The other user must reach the folders made below.
        QFile(dir_.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    }

    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("writer");
        for (const char* kind : {"fifo", "device", "socket", "folder"})
            for (const char* writer : {"bytes", "bmp", "jpg", "system"})
                QTest::addRow("%s by %s", kind, writer) << kind << writer;
    }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, writer);
        const QString sub = freshFolder();
        const QString path = sub + "/target";
        if (const QString why = makeNode(kind, path); !why.isEmpty())
            QSKIP(qPrintable("cannot make a " + kind + " here: " + why));
        const NodeId before = nodeOf(path);
        const QStringList listed = entries(sub);

        QString error;
        QVERIFY(!writeWith(writer, path, &error));
        QVERIFY2(error.contains('"' + path + '"'), qPrintable(error));
        QVERIFY2(error.contains("not a regular file"), qPrintable(error));
        if (kind != "folder") QVERIFY2(error.contains("is not a regular file"), qPrintable(error));
        QVERIFY(nodeOf(path) == before);  // the very node, untouched
        QCOMPARE(entries(sub), listed);   // and nothing left beside it
    }

    // A settings file that is a pipe nobody writes to reads as an empty one, at once.
    void settingsPipeReadsAsEmpty()
    {
        const QString sub = freshFolder();
        QVERIFY(makeNode("fifo", sub + "/Kelvaro.ini").isEmpty());
        QElapsedTimer clock;
        clock.start();
        MainState s;
        GetIni(s, sub + "/Kelvaro.ini");
        QCOMPARE(s.MemCount, 0);
        QCOMPARE(s.MySystemFlg, 0);
        QVERIFY(clock.elapsed() < 1000);
    }

    // Through a link the link's target is written; the link stays a link.
    void followsLinksToRegularFiles_data()
    {
        QTest::addColumn<QString>("writer");
        for (const char* writer : {"bytes", "bmp", "system"}) QTest::newRow(writer) << writer;
    }

    void followsLinksToRegularFiles()
    {
        QFETCH(QString, writer);
        const QString sub = freshFolder();
        QDir().mkpath(sub + "/real");
        const QString target = sub + "/real/file", link = sub + "/link";
        QVERIFY(writeBytes(target, "[System]\nMySystemFlg=1\n"));
        QVERIFY(QFile::link("real/file", link));

        QString error;
        QVERIFY2(writeWith(writer, link, &error), qPrintable(error));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        const QByteArray now = readBytes(target);
        if (writer == "bytes") QCOMPARE(now, QByteArray("new bytes\n"));
        if (writer == "bmp") QVERIFY(now.startsWith("BM"));
        if (writer == "system") QVERIFY2(now.contains("MySystemFlg=4"), now.constData());
        QCOMPARE(entries(sub + "/real"), QStringList{"file"});
    }

    // A link to a pipe is refused like the pipe.
    void refusesLinksToSpecialFiles()
    {
        const QString sub = freshFolder();
        QVERIFY(makeNode("fifo", sub + "/pipe").isEmpty());
        QVERIFY(QFile::link("pipe", sub + "/link"));
        QString error;
        QVERIFY(!SaveBytes(sub + "/link", "x", &error));
        QVERIFY2(error.contains("is not a regular file"), qPrintable(error));
        QVERIFY(S_ISFIFO(nodeOf(sub + "/pipe").mode));
        QVERIFY(S_ISLNK(nodeOf(sub + "/link", false).mode));
    }

    // The streaming form: written piece by piece, committed or cancelled.
    void streamingCommitAndCancel_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("commit");
        QTest::newRow("new file, committed") << false << true;
        QTest::newRow("new file, cancelled") << false << false;
        QTest::newRow("old file, committed") << true << true;
        QTest::newRow("old file, cancelled") << true << false;
    }

    void streamingCommitAndCancel()
    {
        QFETCH(bool, existing);
        QFETCH(bool, commit);
        const QString sub = freshFolder();
        const QString path = sub + "/video.bin";
        if (existing) QVERIFY(writeBytes(path, "old"));
        QByteArray expected;
        {
            SafeSave save(path);
            QString error;
            QVERIFY2(save.open(&error), qPrintable(error));
            QVERIFY(!save.inPlace());
            for (int i = 0; i < 100; ++i) {
                const QByteArray piece = QByteArray::number(i).repeated(50);
                QCOMPARE(save.device()->write(piece), piece.size());
                expected += piece;
            }
            // Nothing shows under the target's name before the commit.
            QCOMPARE(readBytes(path), existing ? QByteArray("old") : QByteArray());
            if (commit) QVERIFY2(save.commit(&error), qPrintable(error));
            else save.cancel();
            QVERIFY(!save.device());
        }
        if (commit) QCOMPARE(readBytes(path), expected);
        else if (existing) QCOMPARE(readBytes(path), QByteArray("old"));
        else QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(entries(sub), (commit || existing) ? QStringList{"video.bin"} : QStringList{});
    }

    // A writer that ignores a failed write still cannot get a success from commit().
    void uncheckedFailedWriteFailsCommit()
    {
        const QString sub = freshFolder();
        const QString path = sub + "/video.bin";
        QVERIFY(writeBytes(path, "old"));
        SafeSave save(path);
        QString error;
        QVERIFY2(save.open(&error), qPrintable(error));
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            for (int i = 0; i < 10; ++i) save.device()->write(QByteArray(1000, 'x'));
        }
        QVERIFY(!save.commit(&error));
        QVERIFY2(error.startsWith("Cannot write \"" + path + "\": "), qPrintable(error));
        QCOMPARE(readBytes(path), QByteArray("old"));
        QCOMPARE(entries(sub), QStringList{"video.bin"});
    }

    // The normal path replaces the file by a rename: a new node under the old name.
    void replacesAtomicallyWhereItCan()
    {
        const QString sub = freshFolder();
        const QString path = sub + "/Kelvaro.ini";
        QVERIFY(writeBytes(path, "[System]\nMySystemFlg=1\n"));
        const NodeId before = nodeOf(path);
        QString error;
        QVERIFY2(WriteSystemIni(path, 4, 5, &error), qPrintable(error));
        QVERIFY(nodeOf(path).ino != before.ino);
        QVERIFY(readBytes(path).contains("MySystemFlg=4"));
    }

    // As an unprivileged user, in a folder that forbids new files.
    void unprivilegedReadOnlyFolder_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");  // writable, readonly, missing, fifo
        QTest::addColumn<bool>("saved");
        QTest::newRow("settings by the formation chooser, in place") << "system" << "writable" << true;
        QTest::newRow("settings by the member editor, in place") << "members" << "writable" << true;
        QTest::newRow("BMP over a writable picture, in place") << "bmp" << "writable" << true;
        QTest::newRow("JPG over a writable picture, in place") << "jpg" << "writable" << true;
        QTest::newRow("settings file read-only too") << "system" << "readonly" << false;
        QTest::newRow("new picture") << "bmp" << "missing" << false;
        QTest::newRow("pipe") << "bmp" << "fifo" << false;
    }

    void unprivilegedReadOnlyFolder()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        QFETCH(bool, saved);
        const std::optional<QStringList> prefix = otherUserPrefix();
        if (!prefix) QSKIP("root here, and setpriv or the user nobody is missing: no unprivileged user to test as");

        const QString sub = freshFolder();
        const QString path = sub + "/target";
        const QByteArray old = "[TeamMember]\nMem3=Rossi\n[System]\nMySystemFlg=1\n";
        if (file == "fifo") {
            QVERIFY(makeNode("fifo", path).isEmpty());
        } else if (file != "missing") {
            QVERIFY(writeBytes(path, old));
            QFile(path).setPermissions(file == "writable" ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          : QFileDevice::ReadOwner);
        }
        if (file != "missing") giveToOtherUser(path);
        // The folder: nobody's to read, no one's to write (ours, when we are not root).
        QFile(sub).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
        const NodeId before = nodeOf(path);

        const ChildResult r = writeAsOtherUser(*prefix, writer, path);
        QFile(sub).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(r.exit, saved ? 0 : 1);
        QCOMPARE(entries(sub), file == "missing" ? QStringList{} : QStringList{"target"});
        if (!saved) {
            QVERIFY2(r.out.startsWith("Cannot write \"" + path + "\": "), qPrintable(r.out));
            if (file == "fifo") QVERIFY2(r.out.contains("is not a regular file"), qPrintable(r.out));
            QVERIFY(nodeOf(path) == before);
            if (file == "readonly") QCOMPARE(readBytes(path), old);
            return;
        }
        QCOMPARE(nodeOf(path), before);  // written in place: the same file
        const QByteArray now = readBytes(path);
        if (writer == "system") {
            QVERIFY2(now.contains("MySystemFlg=4") && now.contains("EneSystemFlg=5"), now.constData());
            QVERIFY2(now.contains("Mem3=Rossi"), now.constData());
        } else if (writer == "members") {
            QVERIFY2(now.contains("Mem1=Keeper") && now.contains("Mem3=\n"), now.constData());
            QVERIFY2(now.contains("MySystemFlg=1"), now.constData());
        } else {
            QImage img;
            QVERIFY(img.loadFromData(now));
            QCOMPARE(img.size(), picture().size());
        }
    }

    // The dialogs' type names come from the name alone: a PNG's bytes under a text name
    // read as text, and a name without a known ending never as PNG.
    void dialogTypesByNameOnly()
    {
        const QString sub = freshFolder();
        QByteArray png;
        {
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            QVERIFY(picture().save(&buf, "PNG"));
        }
        QVERIFY(writeBytes(sub + "/notes.txt", png));
        QVERIFY(writeBytes(sub + "/empty.txt", QByteArray()));
        QVERIFY(writeBytes(sub + "/board", png));
        // The contents do decide Qt's own answer: what this test guards against.
        QAbstractFileIconProvider sniffing;
        QVERIFY2(sniffing.type(QFileInfo(sub + "/board")).contains("PNG"), qPrintable(sniffing.type(QFileInfo(sub + "/board"))));

        NameOnlyIconProvider provider;
        QCOMPARE(provider.type(QFileInfo(sub + "/notes.txt")), provider.type(QFileInfo(sub + "/empty.txt")));
        QVERIFY(!provider.type(QFileInfo(sub + "/board")).contains("PNG"));
        QVERIFY(makeNode("fifo", sub + "/pipe").isEmpty());
        QCOMPARE(provider.type(QFileInfo(sub + "/pipe")), QStringLiteral("Special file"));
        QCOMPARE(provider.type(QFileInfo(sub)), QStringLiteral("Folder"));
    }

    // The dialogs of saved boards and videos (F2, F3, F7) start in the user's home, then
    // in the folder chosen last in this run by any of them; never in the folder the
    // program was started from.
    void documentDialogsStartInTheLastFolderElseHome()
    {
        const QString home = QFileInfo(freshFolder()).canonicalFilePath();
        const QString started = freshFolder();
        const QString chosen = QFileInfo(freshFolder()).canonicalFilePath();
        QVERIFY(writeBytes(chosen + "/drill.kelvaro", "# kelvaro story 1\n"));
        const QByteArray oldHome = qgetenv("HOME");
        const QString oldCurrent = QDir::currentPath();
        qputenv("HOME", home.toUtf8());
        QDir::setCurrent(started);

        struct Step {
            bool save;
            QString proposed;
            QString startsIn;
            QString answer;  // chosen in the dialog; empty: cancelled
        };
        const Step steps[] = {
            {true, "202502010905.kelvaro", home, chosen + "/new.kelvaro"},    // F2
            {false, {}, chosen, {}},                                           // F3, cancelled
            {true, "202502010905.mp4", chosen, home + "/clip.mp4"},           // F7
            {false, {}, home, chosen + "/drill.kelvaro"},                      // F3
        };
        QString last; // the run's memory, as the menu keeps it
        for (const Step& step : steps) {
            QString seenFolder, seenName;
            QTimer answer;
            answer.setInterval(10);
            QObject::connect(&answer, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                answer.stop();
                seenFolder = dialog->directory().absolutePath();
                seenName = dialog->selectedFiles().value(0);
                if (step.answer.isEmpty()) {
                    dialog->reject();
                    return;
                }
                // Typed into the name box, as a user does.
                auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                if (edit) edit->setText(step.answer);
                QMetaObject::invokeMethod(dialog, "accept"); // as the Save or Open button does
            });
            answer.start();
            const QString got = step.save ? AskSaveDocumentName(nullptr, &last, step.proposed, "All files (*)")
                                          : AskOpenDocumentName(nullptr, &last, "All files (*)");
            QCOMPARE(seenFolder, step.startsIn);
            if (step.save) QCOMPARE(seenName, step.startsIn + "/" + step.proposed);
            QCOMPARE(got, step.answer);
        }
        qputenv("HOME", oldHome);
        QDir::setCurrent(oldCurrent);
    }

    // A folder holding a pipe no one writes to: the dialog lists the folder and closes at
    // once, also with the pipe's name typed in and selected.
    void dialogAnswersBesideAPipe_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("save") << int(QFileDialog::AcceptSave);
        QTest::newRow("open") << int(QFileDialog::AcceptOpen);
    }

    void dialogAnswersBesideAPipe()
    {
        QFETCH(int, mode);
        const QString sub = freshFolder();
        QVERIFY(makeNode("fifo", sub + "/kmsg").isEmpty());
        QVERIFY(writeBytes(sub + "/board.jpg", "not really a picture"));

        QElapsedTimer clock;
        clock.start();
        QPointer<QFileDialog> dialog =
            NewFileDialog(nullptr, QFileDialog::AcceptMode(mode), sub + "/proposed.jpg", "All files (*)");
        dialog->show();
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        // The list and every look-up the dialog makes go through the name-only provider.
        QVERIFY(dynamic_cast<const NameOnlyIconProvider*>(dialog->iconProvider()));
        QVERIFY(dynamic_cast<const NameOnlyIconProvider*>(model->iconProvider()));
        // Listed in the background (the pipe, no file to save into, stays hidden).
        QTRY_VERIFY_WITH_TIMEOUT(model->rowCount(model->index(sub)) >= 1, 1000);
        QVERIFY(model->index(sub + "/board.jpg").isValid());
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) {
            edit->setText(sub + "/");
            edit->setText(sub + "/km");
        }
        dialog->selectFile(sub + "/kmsg");
        QCoreApplication::processEvents();
        dialog->reject();
        delete dialog.data();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(S_ISFIFO(nodeOf(sub + "/kmsg").mode));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildOp)) return runChild();
    QApplication app(argc, argv);
    TestSaveFiles t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_savefiles.moc"
