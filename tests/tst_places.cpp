// Where the program keeps its files, for each way it can be laid out: a build folder or
// an unpacked copy (everything beside the program) and an installed program (read-only
// files under its prefix, the user's settings and data in the user's own folders).
#include "ScriptRun.h"
#include "base/MainStart.h"
#include "base/MainState.h"
#include "base/Places.h"
#include "base/Settings.h"
#include "driver/ScriptRunner.h"
#include "setup/Unit_Member.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace kel;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QByteArray shippedSettings()
{
    return readFile(QStringLiteral(KELVARO_SOURCE_DIR "/data/Kelvaro.ini"));
}

} // namespace

class TestPlaces : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString root_;

private Q_SLOTS:
    void init()
    {
        QVERIFY(dir_.isValid());
        root_ = QFileInfo(dir_.path()).canonicalFilePath() + "/" + QTest::currentDataTag();
        qputenv("XDG_CONFIG_HOME", (root_ + "/home/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (root_ + "/home/.local/share").toUtf8());
    }
    void cleanupTestCase() { places::SetProgramDirForTesting(QStringLiteral(KELVARO_BUILD_DIR), {}); }

    void layouts_data()
    {
        // What lies where (relative to a root): "P" the program's folder, "S" PREFIX/share/kelvaro,
        // "C" the user's configuration folder for the program; then what each lookup answers.
        QTest::addColumn<QStringList>("files");        // files made before the program starts
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("settings");         // the settings file of the run
        QTest::addColumn<bool>("settingsExist");
        QTest::addColumn<QString>("assets");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("data");
        QTest::newRow("build folder") << QStringList{"build/Kelvaro.ini", "build/assets/Img_Brd1.png"} << "build"
                                      << "build/Kelvaro.ini" << true << "build/assets/" << "build" << "build";
        QTest::newRow("installed, first start")
            << QStringList{"usr/share/kelvaro/Kelvaro.ini", "usr/share/kelvaro/assets/Img_Brd1.png"} << "usr/bin"
            << "home/.config/kelvaro/Kelvaro.ini" << true << "usr/share/kelvaro/assets/" << "usr/lib/kelvaro"
            << "home/.local/share/kelvaro";
        QTest::newRow("installed, the user's copy kept")
            << QStringList{"usr/share/kelvaro/Kelvaro.ini", "home/.config/kelvaro/Kelvaro.ini=[TeamName]\nName=Mine\n"}
            << "usr/bin" << "home/.config/kelvaro/Kelvaro.ini" << true << "usr/share/kelvaro/assets/"
            << "usr/lib/kelvaro" << "home/.local/share/kelvaro";
        QTest::newRow("installed, a settings file beside the program")
            << QStringList{"usr/bin/Kelvaro.ini", "usr/share/kelvaro/Kelvaro.ini"} << "usr/bin" << "usr/bin/Kelvaro.ini"
            << true << "usr/share/kelvaro/assets/" << "usr/lib/kelvaro" << "usr/bin";
        QTest::newRow("installed, no template") << QStringList{"usr/share/kelvaro/assets/Img_Brd1.png"} << "usr/bin"
                                                << "home/.config/kelvaro/Kelvaro.ini" << false
                                                << "usr/share/kelvaro/assets/" << "usr/lib/kelvaro"
                                                << "home/.local/share/kelvaro";
        // A configuration folder that cannot be made: the shipped settings are read, never
        // half a copy; closing Member then reports that the template cannot be written.
        QTest::newRow("installed, no configuration folder")
            << QStringList{"usr/share/kelvaro/Kelvaro.ini", "home/.config/kelvaro=not a folder"} << "usr/bin"
            << "usr/share/kelvaro/Kelvaro.ini" << true << "usr/share/kelvaro/assets/" << "usr/lib/kelvaro"
            << "home/.local/share/kelvaro";
        QTest::newRow("nothing anywhere") << QStringList{"lonely/readme"} << "lonely" << "lonely/Kelvaro.ini" << false
                                          << "lonely/assets/" << "lonely" << "lonely";
    }

    void layouts()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, programDir);
        QFETCH(QString, settings);
        QFETCH(bool, settingsExist);
        QFETCH(QString, assets);
        QFETCH(QString, module);
        QFETCH(QString, data);
        for (const QString& f : files) {
            const QString name = f.section('=', 0, 0);
            const QByteArray bytes = f.contains('=') ? f.section('=', 1).toUtf8()
                                     : name.endsWith(".ini")                ? shippedSettings()
                                                                            : QByteArray("x");
            QVERIFY(writeFile(root_ + "/" + name, bytes));
        }
        QVERIFY(QDir().mkpath(root_ + "/" + programDir));
        places::SetProgramDirForTesting(root_ + "/" + programDir, {});
        const QString templ = root_ + "/usr/share/kelvaro/Kelvaro.ini";
        const QByteArray templBefore = readFile(templ);
        const QByteArray userBefore = readFile(root_ + "/home/.config/kelvaro/Kelvaro.ini");

        QCOMPARE(places::SettingsFile(), root_ + "/" + settings);
        QCOMPARE(QFileInfo::exists(places::SettingsFile()), settingsExist);
        QCOMPARE(places::AssetDir(), root_ + "/" + assets);
        QCOMPARE(places::ModuleDir(), root_ + "/" + module);
        QCOMPARE(places::DataDir(), root_ + "/" + data);
        QCOMPARE(readFile(templ), templBefore);
        // A second start reads the same file and copies nothing again.
        QCOMPARE(places::SettingsFile(), root_ + "/" + settings);

        if (settings.startsWith("home/")) {
            const QString user = root_ + "/" + settings;
            if (!userBefore.startsWith("(unreadable)")) QCOMPARE(readFile(user), userBefore);
            else if (settingsExist) QCOMPARE(readFile(user), templBefore);
            // Nothing but the copy in the user's folder (no temporary file left behind).
            if (settingsExist) QCOMPARE(QDir(QFileInfo(user).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kelvaro.ini"});
        }
    }

    // The template is read-only and someone else's; the user's copy is the user's own and
    // takes the Member window's names; the template stays as shipped.
    void userCopyTakesTheNames()
    {
        QVERIFY(writeFile(root_ + "/usr/share/kelvaro/Kelvaro.ini", shippedSettings()));
        QVERIFY(QFile::setPermissions(root_ + "/usr/share/kelvaro/Kelvaro.ini", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QDir().mkpath(root_ + "/usr/bin"));
        places::SetProgramDirForTesting(root_ + "/usr/bin", {});

        const QString path = places::SettingsFile();
        QCOMPARE(path, root_ + "/home/.config/kelvaro/Kelvaro.ini");
        QVERIFY(QFileInfo(path).permissions() & QFile::WriteOwner);
        QCOMPARE(QFileInfo(path).ownerId(), QFileInfo(root_).ownerId());

        MainState s;
        QVERIFY(MainMenuShow(s, path));
        QStringList own = MemberRows(s.TeamName, s.MemberNames, s.MemCount);
        const QStringList ene = MemberRows(s.EneTeamName, s.EnemyNames, s.EneCount);
        own[1] = QStringLiteral("Coach's pick");
        QString error;
        QVERIFY2(WriteIni(s, path, own, ene, &error), qPrintable(error));

        MainState again;
        QVERIFY(MainMenuShow(again, places::SettingsFile()));
        QCOMPARE(again.MemberNames.at(0), QStringLiteral("Coach's pick"));
        QCOMPARE(readFile(root_ + "/usr/share/kelvaro/Kelvaro.ini"), shippedSettings());
    }

    // The installed driver looks for the settings only when a script's first open reads them:
    // a saved board, a handout or a script with `nosettings` makes no copy of the template.
    void driverMakesNoSettingsItDoesNotRead_data()
    {
        QTest::addColumn<QString>("script"); // empty: a saved board given in place of a script
        QTest::addColumn<bool>("copied");
        QTest::newRow("a saved board") << "" << false;
        QTest::newRow("a board played") << "play BOARD\ndump\n" << false;
        QTest::newRow("a handout") << "handout PLAN OUT.pdf\n" << false;
        QTest::newRow("nosettings") << "nosettings\nopen 5\nadvance 100\ndump\n" << false;
        QTest::newRow("an open that reads them") << "open 5\nadvance 100\ndump\n" << true;
    }

    void driverMakesNoSettingsItDoesNotRead()
    {
        QFETCH(QString, script);
        QFETCH(bool, copied);
        QVERIFY(writeFile(root_ + "/usr/share/kelvaro/Kelvaro.ini", shippedSettings()));
        QVERIFY(QFile::link(QStringLiteral(KELVARO_BUILD_DIR "/assets"), root_ + "/usr/share/kelvaro/assets"));
        QVERIFY(QDir().mkpath(root_ + "/usr/bin"));
        const QByteArray board = "# kelvaro story 1\nnosettings\nopen 5\nadvance 300\nkey 69\nadvance 200\n# end\n";
        QVERIFY(writeFile(root_ + "/board.kelvaro", board));
        QVERIFY(writeFile(root_ + "/plan.kelvaroplan", "# kelvaro plan 1\ntitle \"T\"\nentry \"A\"\n| " +
                                                           QByteArray(board).replace("\n", "\n| ").chopped(2) + "# end\n"));
        // (The folders' names hold blanks: the paths are quoted.)
        script.replace("BOARD", '"' + root_ + "/board.kelvaro\"")
            .replace("PLAN", '"' + root_ + "/plan.kelvaroplan\"")
            .replace("OUT.pdf", '"' + root_ + "/out.pdf\"");
        places::SetProgramDirForTesting(root_ + "/usr/bin", {});
        QVERIFY(places::Installed());
        int exit = -1;
        QString out, err;
        {
            ScriptRunner runner;
            QTextStream o(&out), e(&err);
            exit = script.isEmpty() ? runner.PlaySaved(board, o, e) : runner.Run(script, o, e);
        }
        places::SetProgramDirForTesting(QStringLiteral(KELVARO_BUILD_DIR), {});
        QVERIFY2(exit == 0, qPrintable(err));
        QVERIFY2(!out.contains("AplStop") && !out.contains("MessageBox"), qPrintable(out));
        QCOMPARE(QFileInfo::exists(root_ + "/home/.config/kelvaro/Kelvaro.ini"), copied);
        if (!copied) QVERIFY(!QFileInfo::exists(root_ + "/home/.config/kelvaro"));
        if (script.startsWith("handout")) QVERIFY(QFileInfo(root_ + "/out.pdf").size() > 0);
    }

    // The script driver's `member` writes, as the Member window does, the settings file the
    // first open read (the user's copy when installed); it is refused where no file was read.
    void memberCommand_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("line"); // expected in the file afterwards
        QTest::newRow("a member") << "open 5\nmember 3 \"Neu Name\"\n" << 0 << "Mem3=Neu Name";
        QTest::newRow("the team name") << "open 5\nmember 0 Eleven\n" << 0 << "Name=Eleven";
        QTest::newRow("before the first open") << "member 1 x\n" << int(ScriptRunner::ScriptError) << "Mem1=佐藤";
        QTest::newRow("no settings read") << "nosettings\nopen 5\nmember 1 x\n" << int(ScriptRunner::ScriptError)
                                          << "Mem1=佐藤";
        QTest::newRow("row out of range") << "open 5\nmember 41 x\n" << int(ScriptRunner::ScriptError) << "Mem1=佐藤";
    }

    void memberCommand()
    {
        QFETCH(QString, script);
        QFETCH(int, exit);
        QFETCH(QString, line);
        const QString ini = root_ + "/Kelvaro.ini";
        QVERIFY(writeFile(ini, shippedSettings()));
        // The board's pictures are the build folder's.
        places::SetProgramDirForTesting(QStringLiteral(KELVARO_BUILD_DIR), {});
        const ScriptRun run = RunScript(script, ini);
        QVERIFY2(run.exit == exit, qPrintable(run.err));
        QVERIFY2(!run.out.contains("MessageBox"), qPrintable(run.out));
        const QStringList lines = QString::fromUtf8(readFile(ini)).split('\n');
        QVERIFY2(lines.contains(line), qPrintable(lines.join(" | ")));
    }
};

QTEST_MAIN(TestPlaces)
#include "tst_places.moc"
