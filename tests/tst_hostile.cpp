// Hostile settings files (tests/data/hostile): binary garbage, broken UTF-8 and CP932,
// lines of a megabyte, values past the length read, absurd counts, duplicated
// sections and keys, every kind of line end. Reading never crashes or hangs, and
// writing then reading gives back what was written.
#include "TestFiles.h"
#include "base/ProfileFile.h"
#include "base/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using namespace kel;

namespace {

// The macro must expand to a string literal, since it is joined to "/hostile" at compile time.
const QString kHostile = QStringLiteral(KELVARO_TEST_DATA "/hostile");

// Every key the program reads, and a few it does not.
const QList<QPair<QString, QString>> kKeys{
    {"TeamName", "Name"},   {"TeamMemCnt", "MemCnt"}, {"TeamMember", "Mem1"},       {"TeamMember", "Mem2"},
    {"TeamMember", "Mem3"}, {"EneName", "Name"},      {"TeamEneCnt", "EneCnt"},     {"TeamEne", "Ene1"},
    {"TeamEne", "Ene2"},    {"System", "MySystemFlg"}, {"System", "EneSystemFlg"}, {"Other", "x"}};

// Names a member editor may hold: markup and entities, separators of the file's own
// syntax, Japanese, the longest value read, and empty rows.
QStringList editorRows(const QString& team, int seed)
{
    // Row 0 is the team name and rows 1 to 40 are members, so the row number is also the number in
    // the Mem and Ene keys.
    QStringList rows{team};
    // ソ and 表 both end in byte 0x5C in CP932, the ASCII backslash, so code that handles such text
    // byte by byte would break them.
    const QStringList names{"佐藤", "<b>x</b>", "&amp;", "a=b", "[TeamName]", ";no comment", "ソ表",
                            "ｶﾀｶﾅ", "x\"y'z", "", QString(ProfileFile::MaxValueLength, QChar('n'))};
    // The 11 names repeat over 40 rows and the seed shifts the start: row 1 is names[1] with seed
    // 0 and names[6] with seed 5. Each name, the empty one included, comes up at least three
    // times.
    for (int i = 1; i <= 40; ++i) rows << names.at((i + seed) % names.size());
    return rows;
}

} // namespace

// Qt Test runs the private slots in order and calls each _data slot before its test. Tests that
// write work on copies in dir_; whatIsRead and counts only read, so they open the corpus directly.
class TestHostile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // QDir lists nothing for a missing directory, so without this count a wrong path would
        // leave everyFile with no files to try. A failure here stops the whole run.
        QVERIFY2(QDir(kHostile).entryList(QDir::Files).size() >= 20, qPrintable(kHostile));
    }

    // Every file: read in good time, then both of the program's writes read back.
    void everyFile_data()
    {
        QTest::addColumn<QString>("name");
        // The rows come from the directory itself, so a file added to the corpus is tested here
        // without a change to the code.
        for (const QString& name : QDir(kHostile).entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << name;
    }

    // The steps build on each other: both writes go to the same copy, and the last checks look for
    // what the first write left there.
    void everyFile()
    {
        QFETCH(QString, name);
        const QString path = copy(name);

        QElapsedTimer t;
        t.start();
        MainState s;
        GetIni(s, path);
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed()) + " ms"));
        // A negative count stays in MemCount as it was read, but the list clamps it: -1 gives a
        // list of 0 entries.
        QCOMPARE(s.MemberNames.Count(), std::max(0, s.MemCount));
        QCOMPARE(s.EnemyNames.Count(), std::max(0, s.EneCount));

        // The parsed values and the raw bytes must both be taken before the first write, as they
        // are what the file is compared with later.
        ProfileFile before;
        QVERIFY(before.load(path));
        const QByteArray original = readBytes(path);

        // The formation chooser's write: its two numbers back, every other key as it was.
        QString error;
        QVERIFY2(WriteSystemIni(path, 3, INT_MIN, &error), qPrintable(error));
        ProfileFile after;
        QVERIFY(after.load(path));
        QCOMPARE(after.readInteger("System", "MySystemFlg", 0), 3);
        QCOMPARE(after.readInteger("System", "EneSystemFlg", 0), INT_MIN);
        for (const auto& [section, key] : kKeys) {
            if (section == "System") continue;
            QCOMPARE(after.readString(section, key, "<none>"), before.readString(section, key, "<none>"));
        }
        // A file without the section keeps every byte it had; the new lines follow them.
        const bool hadSystem = before.readString("System", "MySystemFlg", "<none>") != "<none>" ||
                               before.readString("System", "EneSystemFlg", "<none>") != "<none>";
        if (!hadSystem) QVERIFY(readBytes(path).startsWith(original));

        // The member editor's write: all 41 rows of each grid back, as typed.
        const QStringList own = editorRows("東京 <i>FC</i>", 0);
        // Seeds 0 and 5 put different names in the two grids at every row, so a mix-up of own and
        // enemy rows would show. The entities in the team name must come back undecoded.
        const QStringList ene = editorRows("&lt;Blues&gt;", 5);
        QVERIFY2(WriteIni(s, path, own, ene, &error), qPrintable(error));
        // These checks look at s and not at the file: WriteIni must also bring the state in memory
        // into line with the rows, whatever GetIni had put there.
        QCOMPARE(s.TeamName, own.at(0));
        QCOMPARE(s.EneTeamName, ene.at(0));
        QCOMPARE(s.MemCount, 40);
        QCOMPARE(s.EneCount, 40);
        for (int i = 1; i <= 40; ++i) {
            // The lists count from 0 and the rows from 1 after the team name, so own.at(1) is
            // MemberNames.at(0).
            QCOMPARE(s.MemberNames.at(i - 1), own.at(i));
            QCOMPARE(s.EnemyNames.at(i - 1), ene.at(i));
        }
        // A fresh load shows what reached the disk: the 3 from WriteSystemIni has outlived
        // WriteIni, and a section neither of them owns is unchanged.
        ProfileFile last;
        QVERIFY(last.load(path));
        QCOMPARE(last.readInteger("System", "MySystemFlg", 0), 3);
        QCOMPARE(last.readString("Other", "x", "<none>"), before.readString("Other", "x", "<none>"));
    }

    // What particular files read as.
    void whatIsRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString cut(ProfileFile::MaxValueLength, QChar('x'));
        QTest::newRow("CP932 team") << "cp932-names.ini" << "TeamName" << "Name" << "鈴木FC";
        QTest::newRow("CP932 trail byte 0x5C") << "cp932-names.ini" << "TeamMember" << "Mem2" << "ソ表";
        QTest::newRow("CP932 half-width") << "cp932-names.ini" << "TeamMember" << "Mem4" << "ｶﾀ";
        QTest::newRow("after broken UTF-8") << "invalid-utf8.ini" << "TeamMember" << "Mem4" << "ok";
        QTest::newRow("after broken CP932") << "invalid-cp932.ini" << "TeamMember" << "Mem3" << "ok";
        QTest::newRow("garbage around a name") << "binary-with-sections.ini" << "TeamMember" << "Mem2" << "ok";
        QTest::newRow("megabyte value cut") << "megabyte-value.ini" << "TeamName" << "Name" << cut;
        QTest::newRow("after a megabyte value") << "megabyte-value.ini" << "TeamMember" << "Mem1" << "after";
        QTest::newRow("after a megabyte line") << "megabyte-line.ini" << "TeamMember" << "Mem1" << "after";
        QTest::newRow("2047 characters") << "long-values.ini" << "TeamMember" << "Mem1" << QString(2047, QChar('a'));
        QTest::newRow("2048 cut to 2047") << "long-values.ini" << "TeamMember" << "Mem2" << QString(2047, QChar('b'));
        QTest::newRow("5000 cut to 2047") << "long-values.ini" << "TeamMember" << "Mem4" << QString(2047, QChar('d'));
        QTest::newRow("quoted 2048") << "long-values.ini" << "TeamMember" << "Mem5" << QString(2047, QChar('e'));
        // One less than the limit: a character of two UTF-16 units starting at the last place is
        // dropped whole, as keeping its first unit would leave a lone surrogate.
        QTest::newRow("no half character") << "long-values.ini" << "TeamMember" << "Mem6" << QString(2046, QChar('f'));
        // The limit counts characters, not bytes; 2047 of these would take 6141 bytes in UTF-8.
        QTest::newRow("3000 kanji") << "long-values.ini" << "TeamName" << "Name" << QString(2047, QChar(u'名'));
        QTest::newRow("first of duplicated keys") << "duplicates.ini" << "TeamName" << "Name" << "First";
        QTest::newRow("first of keys in other case") << "duplicates.ini" << "TeamMember" << "Mem1" << "one";
        // Sections of the same name are not merged: a key found only in the second one reads as
        // missing.
        QTest::newRow("duplicated section unread") << "duplicates.ini" << "TeamMember" << "Mem2" << "";
        QTest::newRow("first count") << "duplicates.ini" << "TeamMemCnt" << "MemCnt" << "2";
        QTest::newRow("no trailing line end") << "no-trailing-newline.ini" << "TeamMember" << "Mem2" << "last";
        QTest::newRow("CR only") << "cr-only.ini" << "TeamMember" << "Mem2" << "second";
        QTest::newRow("CRLF") << "crlf.ini" << "TeamMember" << "Mem2" << "second";
        QTest::newRow("mixed line ends 1") << "mixed-line-ends.ini" << "TeamMember" << "Mem1" << "first";
        QTest::newRow("mixed line ends 2") << "mixed-line-ends.ini" << "TeamMember" << "Mem2" << "second";
        QTest::newRow("byte order mark") << "bom-utf8.ini" << "TeamName" << "Name" << "東京";
        QTest::newRow("after NULs") << "nul-bytes.ini" << "TeamMemCnt" << "MemCnt" << "2";
        QTest::newRow("header with junk") << "odd-lines.ini" << "TeamMember" << "Mem1" << "quoted";
        QTest::newRow("single quotes") << "odd-lines.ini" << "TeamMember" << "Mem2" << "single";
        QTest::newRow("unbalanced quote") << "odd-lines.ini" << "TeamMember" << "Mem3" << "\"unbalanced";
        QTest::newRow("commented key") << "odd-lines.ini" << "TeamMember" << "Mem4" << "";
        QTest::newRow("equals in value") << "odd-lines.ini" << "TeamMember" << "Mem6" << "a=b=c";
        QTest::newRow("tabs around") << "odd-lines.ini" << "TeamMemCnt" << "MemCnt" << "6";
        QTest::newRow("empty file") << "empty.ini" << "TeamName" << "Name" << "";
    }

    void whatIsRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        ProfileFile ini;
        QVERIFY(ini.load(kHostile + "/" + name));
        // With no default given a missing key reads as empty, so rows expecting "" do not tell it
        // from an empty value.
        const QString got = ini.readString(section, key);
        // The message shows 40 characters and the length, because some values run to 2047.
        QVERIFY2(got == expected, qPrintable(QStringLiteral("got \"%1\" (%2 characters)").arg(got.left(40)).arg(got.size())));
    }

    // Counts and formation numbers at and past the ends of an int.
    void counts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("memCount");
        QTest::addColumn<int>("eneCount");
        QTest::addColumn<int>("mySystem");
        QTest::addColumn<int>("eneSystem");
        QTest::addColumn<QString>("mem1");
        QTest::addColumn<QString>("mem3");
        QTest::newRow("2^31-1") << "count-max.ini" << INT_MAX << INT_MAX << 0 << 0 << "first" << "third";
        // Negative numbers are kept as read, down to INT_MIN, while the names read as empty
        // because the list has no entries.
        QTest::newRow("negative") << "count-negative.ini" << -1 << INT_MIN << -7 << INT_MIN << "" << "";
        // A number too large for an int reads as 0; it neither wraps round nor stops at INT_MAX.
        QTest::newRow("past an int") << "count-overflow.ini" << 0 << 0 << 0 << 0 << "" << "";
        QTest::newRow("far key") << "count-far-key.ini" << INT_MAX << 0 << 0 << 0 << "first" << "";
    }

    void counts()
    {
        QFETCH(QString, name);
        QFETCH(int, memCount);
        QFETCH(int, eneCount);
        QFETCH(int, mySystem);
        QFETCH(int, eneSystem);
        QFETCH(QString, mem1);
        QFETCH(QString, mem3);
        QElapsedTimer t;
        t.start();
        MainState s;
        GetIni(s, kHostile + "/" + name);
        // With a count of 2147483647, a reader that looked up every possible entry would run far
        // past this limit.
        QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed()) + " ms"));
        QCOMPARE(s.MemCount, memCount);
        QCOMPARE(s.EneCount, eneCount);
        QCOMPARE(s.MySystemFlg, mySystem);
        QCOMPARE(s.EneSystemFlg, eneSystem);
        QCOMPARE(s.MemberNames.Count(), std::max(0, memCount));
        // Indexes 0 and 2 are asked for even when the list is empty, so at() must accept an index
        // past the end.
        QCOMPARE(s.MemberNames.at(0), mem1);
        QCOMPARE(s.MemberNames.at(2), mem3);
        // Entries past the stored ones read as empty, however far.
        QCOMPARE(s.MemberNames.at(INT_MAX - 1), QString());
        // Count() may report 2147483647 while few entries are held, so memory follows the names
        // stored and not the count in the file.
        QVERIFY(s.MemberNames.Stored().size() <= 100000);
    }

    // Lines added to a file end as the file's own lines do.
    void lineEnds_data()
    {
        // Files named here must have no [System] section, since the test expects the whole section
        // to be added at the end.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("eol");
        QTest::newRow("LF, none at the end") << "no-trailing-newline.ini" << QByteArray("\n");
        QTest::newRow("CR only") << "cr-only.ini" << QByteArray("\r");
        QTest::newRow("CRLF") << "crlf.ini" << QByteArray("\r\n");
        // Where line ends differ, the first one in the file decides.
        QTest::newRow("mixed: the first") << "mixed-line-ends.ini" << QByteArray("\r\n");
        QTest::newRow("CP932 CRLF") << "cp932-names.ini" << QByteArray("\r\n");
    }

    void lineEnds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, eol);
        const QString path = copy(name);
        const QByteArray original = readBytes(path);
        QString error;
        QVERIFY2(WriteSystemIni(path, 4, 5, &error), qPrintable(error));
        const QByteArray after = readBytes(path);
        const QByteArray added = "[System]" + eol + "MySystemFlg=4" + eol + "EneSystemFlg=5" + eol;
        // Hex makes CR and LF visible. The added block is 41 bytes with CRLF, so 60 bytes also
        // show the end of the old text.
        QVERIFY2(after.endsWith(added), after.right(60).toHex(' ').constData());
        // The old text is kept byte for byte; a last line without an end gets the file's own.
        const QByteArray kept = after.left(after.size() - added.size());
        // A CRLF file passes the first test by its '\n'. Without a final line end, "last" must
        // become "last\n" before [System], or the header would join that line.
        if (original.endsWith('\n') || original.endsWith('\r')) QCOMPARE(kept, original);
        else QCOMPARE(kept, original + eol);
    }

private:
    // A writable copy of a corpus file.
    QString copy(const QString& name)
    {
        // QFile::copy does not overwrite, and lineEnds reuses names that everyFile has already
        // copied and changed, so the old copy must go first.
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        if (!QFile::copy(kHostile + "/" + name, path)) return QString();
        // QFile::copy carries the permissions over, so a read-only corpus would otherwise give
        // copies that cannot be written.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // One directory serves the whole run and is deleted with the test object.
    QTemporaryDir dir_;
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
