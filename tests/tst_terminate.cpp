// A SIGTERM (the desktop's logout) ends the program as its Quit does: a closed board
// still being written to the recent boards is written whole. Checked on real processes:
// this test started again as a child that keeps a long board and waits, and the program.
#include "app/QuitOnSignal.h"
#include "story/RecentBoards.h"
#include "story/Story.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace kel;

namespace {

const char kChild[] = "--keep-and-wait";

// A board long enough that writing it takes a good part of a second.
QString longStory()
{
    QString text = QStringLiteral("# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen 5\n");
    for (int i = 0; i < 400000; ++i) text += QStringLiteral("advance 10\nkey 32\n");
    return text + QStringLiteral("# end\n");
}

// The child: the program's handler, a board closed (its write queued), then the event loop.
int keepAndWait(int argc, char** argv)
{
    QApplication app(argc, argv);
    QuitOnTerminate(app);
    story::Story story;
    QString error;
    if (!story::Parse(longStory(), story, &error)) qFatal("%s", qPrintable(error));
    story::RecentBoards recent(QString::fromLocal8Bit(argv[2]));
    const std::int64_t end = story.End;
    recent.Keep(std::move(story), end, 5);
    // Told once the write is under way.
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write("queued\n");
    out.flush();
    return app.exec();
}

} // namespace

class TestTerminate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boardBeingWrittenIsWrittenWhole();
    void theProgramEndsNormallyOnTerm();
};

void TestTerminate::boardBeingWrittenIsWrittenWhole()
{
    QTemporaryDir dir;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kChild, dir.path()});
    QVERIFY(child.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return child.canReadLine() || child.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(child.readLine(), QByteArray("queued\n"));
    QElapsedTimer t;
    t.start();
    child.terminate(); // SIGTERM
    QVERIFY(child.waitForFinished(60000));
    qInfo("the child ended %lld ms after SIGTERM", t.elapsed());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList files = QDir(dir.path()).entryList({"*.kelvaro"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile f(dir.filePath(files.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    story::Story back;
    QString error;
    const QByteArray bytes = f.readAll();
    QVERIFY2(story::Parse(QByteArrayView(bytes), back, &error), qPrintable(error));
    story::Story whole;
    QVERIFY(story::Parse(longStory(), whole, &error));
    QCOMPARE(back.End, whole.End);
    QCOMPARE(back.Events().size(), whole.Events().size());
}

void TestTerminate::theProgramEndsNormallyOnTerm()
{
    const QString program = QCoreApplication::applicationDirPath() + "/../kelvaro";
    if (!QFile::exists(program)) QSKIP("the program is not built");
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(program, {});
    QVERIFY(p.waitForStarted());
    // Up and in its event loop (the menu on screen, the pictures loading).
    QTest::qWait(1500);
    QCOMPARE(p.state(), QProcess::Running);
    p.terminate();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], kChild) == 0) return keepAndWait(argc, argv);
    QApplication app(argc, argv);
    TestTerminate t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_terminate.moc"
