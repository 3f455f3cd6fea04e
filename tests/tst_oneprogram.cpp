// One program per user and display: a second start hands its file to the running one and
// ends; the files the command line takes, renamed ones too; what --help says.
// The program runs as it is built (it finds Kelvaro.ini beside itself), in a home and a
// runtime folder of the test's own; what it opens is read from its developer log.
#include "app/CommandLine.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace kel;

namespace {

const QByteArray kBoard = "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen 5\nadvance 200\n# end\n";
const QByteArray kPlan = "# kelvaro plan 1 (Kelvaro 1.2)\ntitle \"T\"\n# end\n";

// A home, a private runtime folder, and the program started in them.
class Session {
public:
    Session()
    {
        QDir(dir_.path()).mkpath("home");
        QDir(dir_.path()).mkpath("run");
        ::chmod(QFile::encodeName(runtime()).constData(), 0700);
    }
    QString runtime() const { return dir_.filePath("run"); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Starts the program with `arguments` in `folder` (the test's own by default).
    std::unique_ptr<QProcess> start(const QStringList& arguments = {}, const QString& folder = QString()) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = dir_.filePath("home");
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", runtime());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "kelvaro.files.info=true");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setWorkingDirectory(folder.isEmpty() ? dir_.path() : folder);
        p->start(QStringLiteral(KELVARO_BUILD_DIR "/kelvaro"), arguments);
        return p;
    }

    // The socket the running program listens at: the one socket in the runtime folder.
    QString socket() const
    {
        const QFileInfoList entries = QDir(runtime()).entryInfoList(QDir::System | QDir::Files);
        for (const QFileInfo& e : entries)
            if (!e.fileName().endsWith(".lock")) return e.absoluteFilePath();
        return {};
    }

private:
    QTemporaryDir dir_;
};

// Reads the program's output until it holds `text` or `ms` have passed.
bool waitFor(QProcess& p, QByteArray& log, const QByteArray& text, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!log.contains(text) && clock.elapsed() < ms) {
        p.waitForReadyRead(100);
        log += p.readAll();
        if (p.state() == QProcess::NotRunning) {
            log += p.readAll();
            break;
        }
    }
    return log.contains(text);
}

// A running first program, listening.
std::unique_ptr<QProcess> startFirst(const Session& s, QByteArray& log)
{
    auto first = s.start();
    if (!waitFor(*first, log, "listening at")) {
        qWarning("%s", log.constData());
        return {};
    }
    return first;
}

void stop(QProcess& p)
{
    p.kill();
    p.waitForFinished(5000);
}

} // namespace

class TestOneProgram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The kinds of file the command line takes: by the extension, else by the first line.
    void kindOfFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // "<fifo>", "<folder>", "<none>": not a file
        QTest::addColumn<int>("kind");
        QTest::newRow("board") << "drill.kelvaro" << kBoard << int(FileKind::Board);
        QTest::newRow("plan") << "session.kelvaroplan" << kPlan << int(FileKind::Plan);
        QTest::newRow("board renamed") << "drill" << kBoard << int(FileKind::Board);
        QTest::newRow("plan renamed") << "session.txt" << kPlan << int(FileKind::Plan);
        QTest::newRow("board after a byte-order mark") << "bom" << "\xEF\xBB\xBF" + kBoard << int(FileKind::Board);
        QTest::newRow("neither") << "notes" << QByteArray("shopping list\n# kelvaro story 1\n") << int(FileKind::None);
        QTest::newRow("header cut short") << "cut" << QByteArray("# kelvaro sto") << int(FileKind::None);
        QTest::newRow("empty") << "empty" << QByteArray() << int(FileKind::None);
        QTest::newRow("binary") << "binary" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(FileKind::None);
        QTest::newRow("a pipe is not waited on") << "pipe" << QByteArray("<fifo>") << int(FileKind::None);
        QTest::newRow("folder") << "folder" << QByteArray("<folder>") << int(FileKind::None);
        QTest::newRow("missing") << "missing" << QByteArray("<none>") << int(FileKind::None);
        // Named as a board: the reader says what is wrong with it, as before.
        QTest::newRow("extension wins") << "wrong.kelvaro" << QByteArray("not a board") << int(FileKind::Board);
    }
    void kindOfFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (bytes == "<fifo>") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (bytes == "<folder>") QVERIFY(QDir().mkpath(path));
        else if (bytes != "<none>") QVERIFY(writeBytes(path, bytes));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(KindOfFile(path)), kind);
        QVERIFY(clock.elapsed() < 1000);
        // The command line takes it (made absolute) or nothing.
        const QString argument = FileArgument({"kelvaro", path});
        QCOMPARE(argument, kind == int(FileKind::None) ? QString() : QFileInfo(path).absoluteFilePath());
    }

    // A second start hands its file (named relative to where it was started) to the running
    // program, which opens it as F3 would, and ends with 0; with nothing to open it only asks
    // for the menu.
    void secondStartHandsItsFileOver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("opens"); // "board", "plan", or "" for nothing
        QTest::newRow("board") << "drill.kelvaro" << kBoard << "board";
        QTest::newRow("renamed plan") << "session" << kPlan << "plan";
        QTest::newRow("neither") << "notes.txt" << QByteArray("notes\n") << "";
        QTest::newRow("no file") << "" << QByteArray() << "";
    }
    void secondStartHandsItsFileOver()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, opens);
        Session s;
        QVERIFY(QDir().mkpath(s.file("sub")));
        if (!name.isEmpty()) QVERIFY(writeBytes(s.file("sub/" + name), bytes));
        QByteArray log;
        auto first = startFirst(s, log);
        QVERIFY(first);

        auto second = s.start(name.isEmpty() ? QStringList() : QStringList{name}, s.file("sub"));
        QVERIFY(second->waitForFinished(10000));
        const QByteArray secondLog = second->readAll();
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QVERIFY2(second->exitCode() == 0, secondLog.constData());
        QVERIFY2(!secondLog.contains("listening"), secondLog.constData());

        QVERIFY2(waitFor(*first, log, "handed:"), log.constData());
        if (!opens.isEmpty()) {
            const QByteArray line = "opening " + opens.toUtf8() + " \"" + s.file("sub/" + name).toUtf8() + "\"";
            QVERIFY2(waitFor(*first, log, line), log.constData());
        } else {
            QVERIFY2(!waitFor(*first, log, "opening", 1000), log.constData());
        }
        QCOMPARE(first->state(), QProcess::Running);
        stop(*first);
    }

    // A program that crashed leaves its socket behind: the next start still runs, and is
    // then the one later starts hand their files to. One that ends as asked (a logout's
    // SIGTERM) takes its socket with it.
    void staleSocketDoesNotBlock_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::newRow("crashed") << true;
        QTest::newRow("ended as asked") << false;
    }
    void staleSocketDoesNotBlock()
    {
        QFETCH(bool, crash);
        Session s;
        QByteArray log;
        auto crashed = startFirst(s, log);
        QVERIFY(crashed);
        const QString socket = s.socket();
        QVERIFY(!socket.isEmpty());
        if (crash) {
            stop(*crashed);
        } else {
            crashed->terminate();
            QVERIFY(crashed->waitForFinished(10000));
            QCOMPARE(crashed->exitStatus(), QProcess::NormalExit);
        }
        QCOMPARE(QFileInfo::exists(socket), crash);

        QByteArray again;
        auto next = startFirst(s, again);
        QVERIFY2(next, again.constData());
        QVERIFY(QFileInfo::exists(socket));
        QVERIFY(writeBytes(s.file("drill.kelvaro"), kBoard));
        auto later = s.start({s.file("drill.kelvaro")});
        QVERIFY(later->waitForFinished(10000));
        QCOMPARE(later->exitCode(), 0);
        QVERIFY2(waitFor(*next, again, "opening board"), again.constData());
        stop(*next);
    }

    // Several files opened at once (the desktop starts the program for each): one program
    // runs and the others hand it their files.
    void startsAtOnceMakeOneProgram()
    {
        Session s;
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(writeBytes(s.file(QStringLiteral("drill%1.kelvaro").arg(i)), kBoard));
            starts.push_back(s.start({s.file(QStringLiteral("drill%1.kelvaro").arg(i))}));
        }
        QProcess* running = nullptr;
        int handedOver = 0;
        QElapsedTimer clock;
        clock.start();
        while (handedOver < 2 && clock.elapsed() < 15000) {
            handedOver = 0;
            for (auto& p : starts)
                if (p->state() == QProcess::NotRunning || p->waitForFinished(50))
                    handedOver += p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        }
        QCOMPARE(handedOver, 2);
        for (auto& p : starts)
            if (p->state() == QProcess::Running) {
                QVERIFY(!running);
                running = p.get();
            }
        QVERIFY(running);
        QByteArray log;
        for (int i = 0; i < 3; ++i) {
            const QString path = s.file(QStringLiteral("drill%1.kelvaro").arg(i));
            if (running->arguments().constFirst() == path) continue;
            QVERIFY2(waitFor(*running, log, "handed: \"" + path.toUtf8() + "\""), log.constData());
        }
        stop(*running);
    }

    // The socket is the user's alone, and the running program takes one short line naming
    // a file: anything longer, or any other word, is dropped unanswered.
    void socketIsPrivateAndTakesOnlyAFileName_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QByteArray>("handed"); // what the program's log says it was handed
        QTest::newRow("show") << QByteArray("show\n") << true << QByteArray("handed: \"\"");
        QTest::newRow("relative path") << QByteArray("open drill.kelvaro\n") << true << QByteArray("handed: \"\"");
        QTest::newRow("another word") << QByteArray("run /bin/sh\n") << false << QByteArray();
        QTest::newRow("a NUL in the path") << QByteArray("open /tmp/a") + '\0' + "b.kelvaro\n" << false << QByteArray();
        QTest::newRow("not UTF-8") << QByteArray("open /tmp/\xff.kelvaro\n") << false << QByteArray();
        QTest::newRow("too long") << "open /" + QByteArray(100000, 'a') + ".kelvaro\n" << false << QByteArray();
        QTest::newRow("no line end") << QByteArray("open /tmp/x.kelvaro") << false << QByteArray();
    }
    void socketIsPrivateAndTakesOnlyAFileName()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, answered);
        QFETCH(QByteArray, handed);
        Session s;
        QByteArray log;
        auto first = startFirst(s, log);
        QVERIFY(first);
        const QString path = s.socket();
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 077, 0u);

        QLocalSocket peer;
        peer.connectToServer(path);
        QVERIFY(peer.waitForConnected(2000));
        peer.write(message);
        peer.waitForBytesWritten(2000);
        QElapsedTimer clock;
        clock.start();
        QByteArray answer;
        while (peer.state() == QLocalSocket::ConnectedState && clock.elapsed() < 5000) {
            peer.waitForReadyRead(100);
            answer += peer.readAll();
        }
        answer += peer.readAll();
        // Every peer is let go within a few seconds, answered or not.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(answer, answered ? QByteArray("ok\n") : QByteArray());
        if (!handed.isEmpty()) QVERIFY2(waitFor(*first, log, handed), log.constData());
        else QVERIFY2(!waitFor(*first, log, "handed", 500), log.constData());
        QVERIFY2(!log.contains("opening"), log.constData());
        QCOMPARE(first->state(), QProcess::Running);
        stop(*first);
    }

    // --help names both kinds of file, what the program does with each and with a second start.
    void helpNamesBothFiles()
    {
        QProcess p;
        p.start(QStringLiteral(KELVARO_BUILD_DIR "/kelvaro"), {"--help"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QString help = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(help.startsWith("Usage: kelvaro [FILE.kelvaro | FILE.kelvaroplan]\n"), qPrintable(help));
        for (const char* words : {"a saved board: opens it and plays it", "a session plan: opens it in the plan window",
                                  "known by its first line", "Any other argument is ignored",
                                  "One Kelvaro runs for each user and display", "hands its file to the running one"})
            QVERIFY2(help.contains(QLatin1String(words)), words);
    }
};

QTEST_GUILESS_MAIN(TestOneProgram)
#include "tst_oneprogram.moc"
