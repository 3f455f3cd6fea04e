// The settings file: reading and writing by the profile rules, the two writing
// sequences, encodings, line ends, failing writes and hostile files.
#include "TestFiles.h"
#include "base/ProfileFile.h"
#include "base/Settings.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace kel;

namespace {

// Bytes of a literal that may hold NULs.
template <qsizetype N>
QByteArray raw(const char (&s)[N])
{
    // N counts the literal's closing NUL, so N - 1 is the number of bytes written in the source.
    // Passing the length keeps embedded NULs; the QByteArray constructor without a length would
    // stop at the first one and give an empty array for a literal that starts with \x00.
    return QByteArray(s, N - 1);
}

// Gives bytes as spaced hex pairs for failure messages, where CP932 text would not print readably.
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Builds the list shape WriteIni takes: row 0 is the team name and row i is the name for key
// number i, so names[0] ends up as Mem1 or Ene1.
QStringList rows(const QString& team, const QStringList& names)
{
    return QStringList{team} + names;
}

// The file text the member editor and then the formation chooser leave on a new file.
QByteArray editorLayout(const QString& own, const QStringList& ownNames, const QString& ene,
                        const QStringList& eneNames, int my, int en)
{
    // The sections stand in the order that shippedFile() also checks. value(i - 1) gives an empty
    // string past the end of the list, so with four names Mem5 to Mem40 still appear, as "Mem5="
    // and so on. The expected text therefore has 40 lines per team however few names are passed
    // in.
    QString t;
    t += "[TeamName]\nName=" + own + "\n[TeamMember]\n";
    for (int i = 1; i <= 40; ++i) t += QString("Mem%1=%2\n").arg(i).arg(ownNames.value(i - 1));
    t += "[TeamMemCnt]\nMemCnt=40\n[EneName]\nName=" + ene + "\n[TeamEne]\n";
    for (int i = 1; i <= 40; ++i) t += QString("Ene%1=%2\n").arg(i).arg(eneNames.value(i - 1));
    t += QString("[TeamEneCnt]\nEneCnt=40\n[System]\nMySystemFlg=%1\nEneSystemFlg=%2\n").arg(my).arg(en);
    return t.toUtf8();
}

} // namespace

// Tests ProfileFile directly and, through GetIni, WriteIni and WriteSystemIni, the MainState that
// is filled from it. Qt Test runs the private slots as tests and calls each one once per row of
// its _data twin. Tests put their bytes on disk first, run the code, then compare values, the
// state or the raw file bytes. They share one temporary folder, so a test that needs a new file
// removes its path first.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void getIni_data();
    void getIni();
    void shippedFile();
    void write_data();
    void write();
    void editorThenChooserOnNewFile();
    void editorCutsOlderFileTo40();
    void writeIniFailure_data();
    void writeIniFailure();
    void writeSystemIniFailure();
    void cp932RoundTrip();
    void utf8JapaneseRoundTrip();
    void hugeCountIsFast();
    void farNumberedKey();
    void hostileFiles_data();
    void hostileFiles();

private:
    // Lives as long as the test object and is deleted with its contents afterwards. Deleting needs
    // write permission inside the folder, which is one reason writeIniFailure() restores the
    // permissions it takes away.
    QTemporaryDir dir_;
    // The default name is shared by readString, readInteger and getIni, where each row writes its
    // own text to the same path before loading.
    QString file(const QString& name = QStringLiteral("Kelvaro.ini")) const { return dir_.filePath(name); }
};

// ---------------------------------------------------------------- reading

void TestSettings::readString_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Has to be the same text as the default passed in readString(). It differs from an empty
    // string, so the rows can tell a key with an empty value from a key that was not found.
    const QString def = QStringLiteral("<def>");
    QTest::newRow("names in other case") << QByteArray("[teamname]\nNAME=Blue\n") << "TeamName" << "Name" << "Blue";
    QTest::newRow("value after the first =") << QByteArray("[S]\nK=a=b=c\n") << "S" << "K" << "a=b=c";
    QTest::newRow("blanks around key and value") << QByteArray("[S]\n  K \t=   x  y \t \n") << "S" << "K" << "x  y";
    // The name is trimmed inside the brackets, and text after the closing bracket is ignored.
    QTest::newRow("blanks around section name") << QByteArray("  [ S ]  ; note\nK=v\n") << "S" << "K" << "v";
    // Order matters here: blanks outside the quotes go first, then the pair of quotes, and the
    // blanks inside stay. The value ` "  q "  ` becomes `  q `.
    QTest::newRow("double quotes removed") << QByteArray("[S]\nK= \"  q \"  \n") << "S" << "K" << "  q ";
    QTest::newRow("single quotes removed") << QByteArray("[S]\nK='v'\n") << "S" << "K" << "v";
    QTest::newRow("mismatched quotes kept") << QByteArray("[S]\nK=\"v'\n") << "S" << "K" << "\"v'";
    // The single character is both first and last in the value, so a check that compares only
    // those two would take it for a pair. Two characters are the least that can be unquoted.
    QTest::newRow("a lone quote kept") << QByteArray("[S]\nK=\"\n") << "S" << "K" << "\"";
    QTest::newRow("quotes inside kept") << QByteArray("[S]\nK=a\"b\"\n") << "S" << "K" << "a\"b\"";
    QTest::newRow("empty value is no default") << QByteArray("[S]\nK=\n") << "S" << "K" << "";
    QTest::newRow("missing key") << QByteArray("[S]\nL=1\n") << "S" << "K" << def;
    QTest::newRow("missing section") << QByteArray("[T]\nK=1\n") << "S" << "K" << def;
    QTest::newRow("key of the next section") << QByteArray("[S]\n[T]\nK=1\n") << "S" << "K" << def;
    QTest::newRow("key before any section") << QByteArray("K=1\n[S]\n") << "S" << "K" << def;
    QTest::newRow("commented key") << QByteArray("[S]\n;K=1\n") << "S" << "K" << def;
    QTest::newRow("duplicate key: first wins") << QByteArray("[S]\nK=first\nk=second\n") << "S" << "K" << "first";
    QTest::newRow("duplicate section: first wins")
        << QByteArray("[S]\nK=first\n[T]\n[s]\nK=second\n") << "S" << "K" << "first";
    // Sections of the same name are not merged: the search ends with the first [S], even when the
    // key is found only in a later one.
    QTest::newRow("key only in the duplicate section")
        << QByteArray("[S]\nA=1\n[s]\nK=second\n") << "S" << "K" << def;
    QTest::newRow("no trailing newline") << QByteArray("[S]\nK=last") << "S" << "K" << "last";
    QTest::newRow("CRLF") << QByteArray("[S]\r\nK=v\r\nL=w\r\n") << "S" << "L" << "w";
    QTest::newRow("CR only") << QByteArray("[S]\rK=v\rL=w\r") << "S" << "L" << "w";
    QTest::newRow("mixed line ends") << QByteArray("[A]\r\nX=1\n[S]\rK=v") << "S" << "K" << "v";
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF[S]\nK=v\n") << "S" << "K" << "v";
    QTest::newRow("UTF-8 Japanese") << QString("[S]\nK=佐藤 一郎\n").toUtf8() << "S" << "K" << "佐藤 一郎";
    // U+3000 counts as white space for QString::trimmed(), which would strip it from the value.
    // The trimming under test has to leave it in place.
    QTest::newRow("full-width space is no blank") << QString("[S]\nK=\u3000佐藤\u3000\n").toUtf8() << "S" << "K"
                                                  << "\u3000佐藤\u3000";
    QTest::newRow("binary garbage around") << raw("\x00\xff\xfe\x80zz\n[S]\nK=v\n\x01\x02") << "S" << "K"
                                           << "v";
    // This row and the next stand on the two sides of the length limit: 2047 characters come back
    // whole, and 2048 lose the last one. This one also ends without a newline.
    QTest::newRow("2047 characters kept") << "[S]\nK=" + QByteArray(2047, 'x') << "S" << "K" << QString(2047, 'x');
    QTest::newRow("2048 characters cut") << "[S]\nK=" + QByteArray(2048, 'x') + "\n" << "S" << "K"
                                         << QString(2047, 'x');
    QTest::newRow("megabyte value cut") << "[S]\nK=" + QByteArray(1 << 20, 'y') + "\n" << "S" << "K"
                                        << QString(2047, 'y');
    // The value is 2050 characters with its quotes. Unquoting first leaves 2048, cut to 2047 q's.
    // Cutting first would drop the closing quote and return a quote followed by 2046 q's.
    QTest::newRow("quotes go before the cut") << "[S]\nK=\"" + QByteArray(2048, 'q') + "\"\n" << "S" << "K"
                                              << QString(2047, 'q');
}

void TestSettings::readString()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QVERIFY(writeBytes(file(), text));
    ProfileFile ini;
    QString error;
    QVERIFY2(ini.load(file(), &error), qPrintable(error));
    QCOMPARE(ini.readString(section, key, QStringLiteral("<def>")), expected);
}

void TestSettings::readInteger_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << QByteArray("K=42") << 42;
    QTest::newRow("plus sign") << QByteArray("K=+7") << 7;
    QTest::newRow("minus sign") << QByteArray("K=-13") << -13;
    QTest::newRow("leading zeros") << QByteArray("K=007") << 7;
    QTest::newRow("blanks trimmed") << QByteArray("K=  8  ") << 8;
    QTest::newRow("quoted") << QByteArray("K=\"5\"") << 5;
    QTest::newRow("0x") << QByteArray("K=0x1F") << 31;
    QTest::newRow("0X") << QByteArray("K=0X1f") << 31;
    // A dollar sign is a hex prefix like 0x, so $ff is 15 * 16 + 15 = 255.
    QTest::newRow("dollar") << QByteArray("K=$ff") << 255;
    QTest::newRow("largest") << QByteArray("K=2147483647") << INT_MAX;
    QTest::newRow("smallest") << QByteArray("K=-2147483648") << INT_MIN;
    QTest::newRow("largest hex") << QByteArray("K=0x7FFFFFFF") << INT_MAX;
    // One above INT_MAX. The result is the default, neither wrapped to a negative number nor
    // clamped to the largest one.
    QTest::newRow("too large") << QByteArray("K=2147483648") << 99;
    // Hex gets the same range check as decimal; the bit pattern is not reinterpreted as INT_MIN.
    QTest::newRow("too large hex") << QByteArray("K=0x80000000") << 99;
    QTest::newRow("many digits") << QByteArray("K=99999999999999999999999") << 99;
    QTest::newRow("0x alone") << QByteArray("K=0x") << 99;
    QTest::newRow("dollar alone") << QByteArray("K=$") << 99;
    QTest::newRow("sign alone") << QByteArray("K=-") << 99;
    // Only the outer blanks are trimmed, so a blank between sign and digits makes the whole value
    // invalid.
    QTest::newRow("blank after sign") << QByteArray("K=- 5") << 99;
    // The whole value has to be a number. There is no partial result such as 12.
    QTest::newRow("trailing letters") << QByteArray("K=12abc") << 99;
    QTest::newRow("hex digits without prefix") << QByteArray("K=1F") << 99;
    QTest::newRow("decimal point") << QByteArray("K=1.5") << 99;
    QTest::newRow("word") << QByteArray("K=seven") << 99;
    QTest::newRow("empty") << QByteArray("K=") << 99;
    QTest::newRow("missing") << QByteArray("L=1") << 99;
    // QChar::isDigit() is true for a full-width 7, so this row fails if digits are recognised by
    // their Unicode class instead of by '0' to '9'.
    QTest::newRow("full-width digits") << QString("K=７").toUtf8() << 99;
}

void TestSettings::readInteger()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    QVERIFY(writeBytes(file(), "[S]\n" + line + "\n"));
    ProfileFile ini;
    QVERIFY(ini.load(file()));
    // No row has 99 as its written value, so 99 always means that the default was used. The
    // lower-case names also check that lookup ignores case, as the file has [S] and K.
    QCOMPARE(ini.readInteger("s", "k", 99), expected);
}

void TestSettings::getIni_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("memCount");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<int>("eneCount");
    QTest::addColumn<QStringList>("enemies");
    QTest::addColumn<QString>("teams");   // "own|enemy"
    QTest::addColumn<int>("mySystem");
    QTest::addColumn<int>("eneSystem");

    // The count sets the length of the list, not the keys present: Mem2 is missing and leaves an
    // empty name at index 1, so Mem3 keeps its place at index 2.
    QTest::newRow("count 3, keys 1 and 3")
        << QByteArray("[TeamMemCnt]\nMemCnt=3\n[TeamMember]\nMem1=a\nMem3=c\n") << 3 << QStringList{"a", "", "c"}
        << 0 << QStringList{} << "|" << 0 << 0;
    // Ene3 is in the file but lies past the count, so it is not part of the list.
    QTest::newRow("count below the keys")
        << QByteArray("[TeamEneCnt]\nEneCnt=2\n[TeamEne]\nEne1=x\nEne2=y\nEne3=z\n") << 0 << QStringList{} << 2
        << QStringList{"x", "y"} << "|" << 0 << 0;
    // The count is kept as written, -5, while the list itself is empty. Code that loops up to
    // MemCount gets a negative bound here, not 0.
    QTest::newRow("negative count") << QByteArray("[TeamMemCnt]\nMemCnt=-5\n[TeamMember]\nMem1=a\n") << -5
                                    << QStringList{} << 0 << QStringList{} << "|" << 0 << 0;
    QTest::newRow("count not a number") << QByteArray("[TeamMemCnt]\nMemCnt=many\n[TeamMember]\nMem1=a\n") << 0
                                        << QStringList{} << 0 << QStringList{} << "|" << 0 << 0;
    // Keys are looked up by the plain number: Mem01 does not stand in for Mem1, so the first name
    // is empty.
    QTest::newRow("padded key numbers are other keys")
        << QByteArray("[TeamMemCnt]\nMemCnt=2\n[TeamMember]\nMem01=a\nMem2=b\n") << 2 << QStringList{"", "b"} << 0
        << QStringList{} << "|" << 0 << 0;
    QTest::newRow("the two Name keys")
        << QByteArray("[EneName]\nName=Reds\n[TeamName]\nname=Blues\n") << 0 << QStringList{} << 0 << QStringList{}
        << "Blues|Reds" << 0 << 0;
    QTest::newRow("no System section") << QByteArray("[TeamName]\nName=A\n") << 0 << QStringList{} << 0
                                       << QStringList{} << "A|" << 0 << 0;
    // 0x0A is read as 10, and a word falls back to 0, by the same number rules as in
    // readInteger().
    QTest::newRow("formations hex and garbage")
        << QByteArray("[system]\nmysystemflg=0x0A\nEneSystemFlg=seven\n") << 0 << QStringList{} << 0
        << QStringList{} << "|" << 10 << 0;
    QTest::newRow("empty file") << QByteArray() << 0 << QStringList{} << 0 << QStringList{} << "|" << 0 << 0;
}

void TestSettings::getIni()
{
    QFETCH(QByteArray, text);
    QFETCH(int, memCount);
    QFETCH(QStringList, members);
    QFETCH(int, eneCount);
    QFETCH(QStringList, enemies);
    QFETCH(QString, teams);
    QFETCH(int, mySystem);
    QFETCH(int, eneSystem);

    QVERIFY(writeBytes(file(), text));
    MainState s;
    // Starting from 55 shows that GetIni assigns both flags even when the file has no such keys. A
    // flag left alone would still be 55 where the row expects 0.
    s.MySystemFlg = s.EneSystemFlg = 55;
    GetIni(s, file());
    QCOMPARE(s.MemCount, memCount);
    QCOMPARE(s.MemberNames.Count(), members.size());
    for (int i = 0; i < members.size(); ++i) QCOMPARE(s.MemberNames.at(i), members.at(i));
    QCOMPARE(s.EneCount, eneCount);
    QCOMPARE(s.EnemyNames.Count(), enemies.size());
    for (int i = 0; i < enemies.size(); ++i) QCOMPARE(s.EnemyNames.at(i), enemies.at(i));
    // Joining both names lets one column check them, and a swap of the two [..Name] sections shows
    // up as "Reds|Blues".
    QCOMPARE(s.TeamName + "|" + s.EneTeamName, teams);
    QCOMPARE(s.MySystemFlg, mySystem);
    QCOMPARE(s.EneSystemFlg, eneSystem);
}

void TestSettings::shippedFile()
{
    // KELVARO_TEST_DATA has to be a string literal, since it is joined to the text after it at
    // compile time. cleanPath() then resolves the two ".." steps.
    const QString path = QDir::cleanPath(QStringLiteral(KELVARO_TEST_DATA "/../../data/Kelvaro.ini"));
    const QByteArray bytes = readBytes(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    // Invalid sequences decode to a replacement character that encodes to other bytes, so only
    // valid UTF-8 survives the round trip. A leading byte order mark would fail too, because
    // fromUtf8() drops it.
    QVERIFY(QString::fromUtf8(bytes).toUtf8() == bytes);  // UTF-8

    MainState s;
    GetIni(s, path);
    QVERIFY(!s.TeamName.isEmpty());
    QVERIFY(!s.EneTeamName.isEmpty());
    QCOMPARE(s.MemCount, 18);
    QCOMPARE(s.EneCount, 18);
    QCOMPARE(s.MySystemFlg, 1);
    QCOMPARE(s.EneSystemFlg, 7);
    bool japanese = false;
    for (int i = 0; i < 18; ++i) {
        QVERIFY2(!s.MemberNames.at(i).isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(!s.EnemyNames.at(i).isEmpty(), qPrintable(QString::number(i)));
        japanese = japanese || s.MemberNames.at(i) == QStringLiteral("佐藤");
    }
    QVERIFY(japanese);

    // The sections come in the order the program itself writes them.
    const QString text = QString::fromUtf8(bytes);
    const QStringList order{"[TeamName]", "[TeamMember]", "[TeamMemCnt]", "[EneName]",
                            "[TeamEne]",  "[TeamEneCnt]", "[System]"};
    // Starting at -1 accepts a section at offset 0. A missing section gives -1 from indexOf() and
    // so fails the same comparison, which makes one check cover both presence and order.
    qsizetype at = -1;
    for (const QString& section : order) {
        const qsizetype next = text.indexOf(section);
        QVERIFY2(next > at, qPrintable(section));
        at = next;
    }
}

// ---------------------------------------------------------------- writing

void TestSettings::write_data()
{
    // The before and after columns are whole files, so each row also checks that nothing else in
    // the file has moved. An empty before column means that no file exists.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("replace in place") << QByteArray("[S]\nA=1\nK=old\nB=2\n") << "S" << "K" << "new"
                                      << QByteArray("[S]\nA=1\nK=new\nB=2\n");
    // A rewritten line is "Key=Value", the key spelled as the file had it.
    QTest::newRow("replace keeps the key as written") << QByteArray("[s]\n  k = old  \n") << "S" << "K" << "new"
                                                      << QByteArray("[s]\nk=new\n");
    QTest::newRow("replace drops the blanks around the key")
        << QByteArray("[TeamMember]\nmem1 = N1\n\tMem2\t=\tN2\n") << "TeamMember" << "MEM1" << "Rossi"
        << QByteArray("[TeamMember]\nmem1=Rossi\n\tMem2\t=\tN2\n");
    // Blanks are removed only at the ends of the key; those inside belong to the name and stay.
    QTest::newRow("replace keeps a key with blanks inside") << QByteArray("[S]\n my key  =1\n") << "S" << "My Key"
                                                            << "2" << QByteArray("[S]\nmy key=2\n");
    QTest::newRow("replace the first of duplicates") << QByteArray("[S]\nK=1\nK=2\n") << "S" << "K" << "x"
                                                     << QByteArray("[S]\nK=x\nK=2\n");
    QTest::newRow("replace in the first of duplicate sections")
        << QByteArray("[S]\nK=1\n[S]\nK=2\n") << "s" << "k" << "x" << QByteArray("[S]\nK=x\n[S]\nK=2\n");
    // The new key goes straight after the last key of its section, so the blank line that parts it
    // from [T] stays where it was.
    QTest::newRow("append after the last key") << QByteArray("[S]\nA=1\n\n[T]\nB=2\n") << "S" << "K" << "v"
                                               << QByteArray("[S]\nA=1\nK=v\n\n[T]\nB=2\n");
    QTest::newRow("append before a trailing comment") << QByteArray("[S]\nA=1\n; the T part\n[T]\n") << "S" << "K"
                                                      << "v" << QByteArray("[S]\nA=1\nK=v\n; the T part\n[T]\n");
    QTest::newRow("append to an empty section") << QByteArray("[S]\n[T]\nB=2\n") << "S" << "K" << "v"
                                                << QByteArray("[S]\nK=v\n[T]\nB=2\n");
    // The unfinished line A=1 first gets a line end, otherwise the result would be "A=1K=v". The
    // added line is ended as well.
    QTest::newRow("append to the last section without newline") << QByteArray("[S]\nA=1") << "S" << "K" << "v"
                                                                 << QByteArray("[S]\nA=1\nK=v\n");
    // The section is added after everything else, trailing blank line included, and no further
    // blank line is put in.
    QTest::newRow("new section at the end") << QByteArray("; top\nX=0\n[T]\nB=2\n\n") << "S" << "K" << "v"
                                            << QByteArray("; top\nX=0\n[T]\nB=2\n\n[S]\nK=v\n");
    QTest::newRow("new section after a last line without newline") << QByteArray("[T]\nB=2") << "S" << "K" << "v"
                                                                    << QByteArray("[T]\nB=2\n[S]\nK=v\n");
    QTest::newRow("new file") << QByteArray() << "S" << "K" << "v" << QByteArray("[S]\nK=v\n");
    // Added lines take over the file's line end, here CRLF; in the next row both the new section
    // line and its key end in CR.
    QTest::newRow("CRLF kept") << QByteArray("[S]\r\nA=1\r\nK=old\r\n") << "S" << "B" << "2"
                               << QByteArray("[S]\r\nA=1\r\nK=old\r\nB=2\r\n");
    QTest::newRow("CR only kept") << QByteArray("[S]\rA=1\r") << "T" << "K" << "v"
                                  << QByteArray("[S]\rA=1\r[T]\rK=v\r");
    // The three lines end in CRLF, LF and CR. Replacing K keeps the CR of that very line and does
    // not unify the others.
    QTest::newRow("each line keeps its own end") << QByteArray("[S]\r\nA=1\nK=old\r") << "S" << "K" << "new"
                                                 << QByteArray("[S]\r\nA=1\nK=new\r");
    // A line without "=" is neither a key nor an error and is passed through. The quotes around
    // the old value go with it, and the K of [T] is not touched.
    QTest::newRow("other lines untouched")
        << QByteArray("junk line\n\n;c=1\n[S]\n  not a key\nK = \"old\"\n[T]\nK=t\n") << "S" << "K" << "new"
        << QByteArray("junk line\n\n;c=1\n[S]\n  not a key\nK=new\n[T]\nK=t\n");
    // Bytes that fit no encoding come back unchanged. Decoding and encoding the whole file again
    // would lose them.
    QTest::newRow("undecodable bytes survive")
        << raw("\xff\xfe\x00junk\x81\n[S]\nK=old\n") << "S" << "K" << "new"
        << raw("\xff\xfe\x00junk\x81\n[S]\nK=new\n");
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[S]\nK=old\n") << "S" << "K" << "new"
                                          << QByteArray("\xEF\xBB\xBF[S]\nK=new\n");
    // CR and LF each turn into one blank, so "a\r\n[T]\nX=1" becomes "a  [T] X=1" with two blanks
    // after the a. Written as it is, the value would open a section [T] and add a key X to it.
    QTest::newRow("line break in a value stays on its line") << QByteArray("[S]\nK=old\n") << "S" << "K"
                                                             << "a\r\n[T]\nX=1" << QByteArray("[S]\nK=a  [T] X=1\n");
    QTest::newRow("empty value") << QByteArray("[S]\nK=old\n") << "S" << "K" << "" << QByteArray("[S]\nK=\n");
}

void TestSettings::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QString path = file(QStringLiteral("write.ini"));
    // All rows use the same path, so the file of the row before has to go. For the "new file" row
    // nothing is written, and load() has to succeed on a path that does not exist.
    QFile::remove(path);
    if (!before.isEmpty()) QVERIFY(writeBytes(path, before));
    ProfileFile ini;
    QVERIFY(ini.load(path));
    ini.writeString(section, key, value);
    // Memory and file agree before and after the commit.
    QCOMPARE(ini.toBytes(), after);
    QString error;
    QVERIFY2(ini.commit(&error), qPrintable(error));
    QCOMPARE(readBytes(path), after);

    ProfileFile again;
    QVERIFY(again.load(path));
    // The two defaults differ on purpose. If neither object found the key, the results would be
    // "<def>" and "<x>" and the comparison would fail, so equality also proves that the key is
    // there.
    QCOMPARE(again.readString(section, key, "<def>"), ini.readString(section, key, "<x>"));
}

void TestSettings::editorThenChooserOnNewFile()
{
    const QString path = file(QStringLiteral("new.ini"));
    QFile::remove(path);
    const QStringList own{"佐藤", "Rossi", "", "鈴木"};
    const QStringList ene{"Smith", "高橋"};
    MainState s;
    QString error;
    QVERIFY2(WriteIni(s, path, rows("Kelvaro FC", own), rows("青葉", ene), &error), qPrintable(error));
    QVERIFY2(WriteSystemIni(path, 1, 7, &error), qPrintable(error));

    // Comparing decoded text instead of bytes makes a mismatch readable in the test output.
    QCOMPARE(QString::fromUtf8(readBytes(path)),
             QString::fromUtf8(editorLayout("Kelvaro FC", own, "青葉", ene, 1, 7)));

    // The editor's write re-read the file into the main state.
    QCOMPARE(s.TeamName, QStringLiteral("Kelvaro FC"));
    QCOMPARE(s.EneTeamName, QStringLiteral("青葉"));
    QCOMPARE(s.MemCount, 40);
    QCOMPARE(s.EneCount, 40);
    QCOMPARE(s.MemberNames.Count(), 40);
    QCOMPARE(s.EnemyNames.Count(), 40);
    QCOMPARE(s.MemberNames.at(0), QStringLiteral("佐藤"));
    // The empty third name is written as "Mem3=" and read back as an empty name, so the fourth
    // does not move up. QString compares null and empty as equal.
    QCOMPARE(s.MemberNames.at(2), QString());
    QCOMPARE(s.MemberNames.at(3), QStringLiteral("鈴木"));
    QCOMPARE(s.EnemyNames.at(1), QStringLiteral("高橋"));
    QCOMPARE(s.EnemyNames.at(39), QString());

    // Writing again changes values in place: the same layout, no key twice.
    QVERIFY(WriteIni(s, path, rows("Kelvaro FC", own), rows("青葉", ene), &error));
    QVERIFY(WriteSystemIni(path, 10, 0, &error));
    QCOMPARE(QString::fromUtf8(readBytes(path)),
             QString::fromUtf8(editorLayout("Kelvaro FC", own, "青葉", ene, 10, 0)));
}

void TestSettings::editorCutsOlderFileTo40()
{
    const QString path = file(QStringLiteral("old.ini"));
    QByteArray text = "[TeamMemCnt]\nMemCnt=60\n[TeamMember]\n";
    for (int i = 1; i <= 60; ++i) text += "Mem" + QByteArray::number(i) + "=old" + QByteArray::number(i) + "\n";
    QVERIFY(writeBytes(path, text));

    MainState s;
    GetIni(s, path);
    // Reading has no limit of 40: a file with MemCnt=60 gives all 60 names. Only the write below
    // cuts the list.
    QCOMPARE(s.MemberNames.Count(), 60);
    QCOMPARE(s.MemberNames.at(59), QStringLiteral("old60"));

    QStringList own;
    // 45 names are passed in, five more than are written: Mem40 becomes new40, while new41 to
    // new45 are dropped.
    for (int i = 1; i <= 45; ++i) own << QString("new%1").arg(i);
    QString error;
    QVERIFY(WriteIni(s, path, rows("T", own), rows("E", {}), &error));
    QCOMPARE(s.MemCount, 40);
    QCOMPARE(s.MemberNames.Count(), 40);
    QCOMPARE(s.MemberNames.at(39), QStringLiteral("new40"));
    // Index 40 is one past the end of the list, and at() answers with an empty string there.
    QCOMPARE(s.MemberNames.at(40), QString());
    // The older names past the 40th stay in the file but are no longer read.
    ProfileFile ini;
    QVERIFY(ini.load(path));
    // Neither deleted nor overwritten with new41; MemCnt=40 is what hides it from GetIni.
    QCOMPARE(ini.readString("TeamMember", "Mem41"), QStringLiteral("old41"));
    QCOMPARE(ini.readString("TeamMember", "Mem40"), QStringLiteral("new40"));
}

void TestSettings::writeIniFailure_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a folder where the file should be") << "folder";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("disk full") << "full";
    // A writable file in a read-only folder is written in place (tst_savefiles); with the
    // file read-only too there is no way to write it.
    QTest::newRow("read-only file in a read-only folder") << "readonly";
}

void TestSettings::writeIniFailure()
{
    QFETCH(QString, how);
    const QString sub = dir_.filePath("fail-" + how);
    QDir().mkpath(sub);
    QString path = sub + "/Kelvaro.ini";
    const QByteArray old = "[TeamName]\nName=Old\n[TeamMemCnt]\nMemCnt=1\n[TeamMember]\nMem1=keep\n";
    if (how == "folder") {
        QDir().mkpath(path);
    } else if (how == "missing") {
        // The parent folders do not exist, and the check at the end expects that the failed write
        // has not created the file either.
        path = sub + "/no/such/folder/Kelvaro.ini";
    } else {
        QVERIFY(writeBytes(path, old));
    }

    std::unique_ptr<FileSizeLimit> limit;
    if (how == "full") {
        // The old text is 65 bytes, so the limit is 75. It is set after the old file has been
        // written, and the new text with its 80 numbered lines is far above it.
        limit = std::make_unique<FileSizeLimit>(old.size() + 10);
        QVERIFY(limit->ok());
    }
    if (how == "readonly") {
        QFile(path).setPermissions(QFileDevice::ReadOwner);
        // Without write permission on the folder no temporary file can be created in it or renamed
        // over the old one. The execute bit stays, since without it the file could not be reached
        // at all.
        QFile(sub).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Root ignores these permissions, and the write would then succeed. Trying to create a
        // file finds this out. Permissions are put back before QSKIP, because QSKIP returns from
        // the function.
        QFile probe(sub + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile(sub).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user writes into read-only folders (root)");
        }
    }

    MainState s;
    // These values differ from both the old file and the new rows, so any re-read or partial
    // update after the failed write would show in the checks below.
    s.TeamName = "mine";
    s.MemberNames.Add("kept");
    s.MemCount = 1;
    QString error;
    const bool ok = WriteIni(s, path, rows("New", {"n1", "n2"}), rows("E", {"e1"}), &error);
    // The limit and the permissions are undone before the first check, because a failing QVERIFY
    // returns at once and would leave them in force.
    limit.reset();
    QFile(sub).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!ok);
    QVERIFY2(error.contains(path), qPrintable(error));
    // More than eight characters besides the path, so a message made of the path alone does not
    // pass.
    QVERIFY2(error.size() > path.size() + 8, qPrintable(error));  // and a reason
    QCOMPARE(s.TeamName, QStringLiteral("mine"));
    QCOMPARE(s.MemberNames.Count(), 1);
    QCOMPARE(s.MemberNames.at(0), QStringLiteral("kept"));
    QCOMPARE(s.MemCount, 1);
    if (how == "folder") {
        QVERIFY(QFileInfo(path).isDir());
    } else if (how == "missing") {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QCOMPARE(readBytes(path), old);
        // Hidden and system entries are listed too, so a temporary file left behind by the failed
        // write would be found.
        QCOMPARE(QDir(sub).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Kelvaro.ini"});
    }
}

void TestSettings::writeSystemIniFailure()
{
    // A folder at the path makes the write fail. WriteSystemIni gets no MainState, so there is
    // only the result, the message and the folder itself to check.
    const QString path = file(QStringLiteral("system-folder"));
    QDir().mkpath(path);
    QString error;
    QVERIFY(!WriteSystemIni(path, 3, 4, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(QFileInfo(path).isDir());
}

// ---------------------------------------------------------------- encodings

void TestSettings::cp932RoundTrip()
{
    // 佐藤, 鈴木, "ソ表" (second bytes 0x5C, a backslash), "‐" (second byte 0x5D, a ']'),
    // and a half-width katakana ｶ, all in CP932.
    const QByteArray sato("\x8d\xb2\x93\xa1"), suzuki("\x97\xe9\x96\xd8"), soHyo("\x83\x5c\x95\x5c"),
        dash("\x81\x5d"), ka("\xb6");
    const QByteArray text = "[TeamName]\r\nName=" + suzuki + "FC\r\n[TeamMemCnt]\r\nMemCnt=4\r\n[TeamMember]\r\n"
                            "Mem1=" + sato + "\r\nMem2=" + soHyo + "\r\nMem3=" + dash + "\r\nMem4=" + ka + "\r\n"
                            "; " + sato + " comment\r\n";
    const QString path = file(QStringLiteral("cp932.ini"));
    QVERIFY(writeBytes(path, text));

    ProfileFile probe;
    QVERIFY(probe.load(path));
    // The first byte of a two-byte character here, such as 0x97, cannot start a UTF-8 sequence, so
    // the text is not valid UTF-8.
    QCOMPARE(probe.encoding(), ProfileFile::Encoding::Cp932);

    MainState s;
    GetIni(s, path);
    QCOMPARE(s.TeamName, QStringLiteral("鈴木FC"));
    const QStringList names{"佐藤", "ソ表", "‐", "ｶ"};
    QCOMPARE(s.MemberNames.Count(), 4);
    for (int i = 0; i < 4; ++i) QCOMPARE(s.MemberNames.at(i), names.at(i));

    // Written back: still CP932, the new name included; a character CP932 lacks becomes '?'.
    QStringList own = names;
    // Ω exists in CP932 and is kept. The emoji does not, and gives a single '?' although it takes
    // two UTF-16 units in a QString.
    own << "高橋" << "Ω😀";
    QString error;
    QVERIFY2(WriteIni(s, path, rows("鈴木FC", own), rows("", {}), &error), qPrintable(error));
    const QByteArray after = readBytes(path);
    QVERIFY2(after.startsWith("[TeamName]\r\nName=" + suzuki + "FC\r\n"), qPrintable(hex(after.left(40))));
    QVERIFY(after.contains("Mem1=" + sato + "\r\n"));
    QVERIFY(after.contains("Mem2=" + soHyo + "\r\n"));
    QVERIFY(after.contains("Mem5=\x8d\x82\x8b\xb4\r\n"));  // 高橋
    QVERIFY(after.contains("Mem6=\x83\xb6?\r\n"));         // Ω and the '?'
    QVERIFY(after.contains("; " + sato + " comment\r\n"));
    // The new names are written in the file's encoding; UTF-8 bytes among them would leave a file
    // with two encodings.
    QVERIFY(!after.contains(QStringLiteral("佐藤").toUtf8()));
    // Equal counts mean that each LF follows a CR, so the many lines added by the write are CRLF
    // like the old ones.
    QCOMPARE(after.count("\r\n"), after.count('\n'));

    ProfileFile reread;
    QVERIFY(reread.load(path));
    QCOMPARE(reread.encoding(), ProfileFile::Encoding::Cp932);
    QCOMPARE(s.MemberNames.Count(), 40);
    for (int i = 0; i < 4; ++i) QCOMPARE(s.MemberNames.at(i), names.at(i));
    QCOMPARE(s.MemberNames.at(4), QStringLiteral("高橋"));
    // The state holds what the file now says, "Ω?", and not the name that was passed in, because
    // WriteIni reads the file again after a successful write.
    QCOMPARE(s.MemberNames.at(5), QStringLiteral("Ω?"));
    QCOMPARE(s.TeamName, QStringLiteral("鈴木FC"));
}

void TestSettings::utf8JapaneseRoundTrip()
{
    const QString path = file(QStringLiteral("utf8.ini"));
    // With no old file there is no encoding to keep, and the new one is UTF-8. The emoji, which
    // CP932 lacks, therefore survives here.
    QFile::remove(path);
    const QStringList own{"佐藤", "ソ表", "ｶﾀｶﾅ", "Ünal", "😀"};
    MainState s;
    QString error;
    QVERIFY(WriteIni(s, path, rows("東京", own), rows("大阪", {"鈴木"}), &error));
    const QByteArray bytes = readBytes(path);
    QVERIFY(bytes.contains(QStringLiteral("Mem1=佐藤\n").toUtf8()));
    QVERIFY(bytes.contains(QStringLiteral("Mem5=😀\n").toUtf8()));

    // A second state makes sure that the names come from the file and not from the one WriteIni
    // filled.
    MainState again;
    GetIni(again, path);
    QCOMPARE(again.TeamName, QStringLiteral("東京"));
    QCOMPARE(again.EneTeamName, QStringLiteral("大阪"));
    for (int i = 0; i < own.size(); ++i) QCOMPARE(again.MemberNames.at(i), own.at(i));
    QCOMPARE(again.EnemyNames.at(0), QStringLiteral("鈴木"));
}

// ---------------------------------------------------------------- hostile files

void TestSettings::hugeCountIsFast()
{
    const QString path = file(QStringLiteral("huge.ini"));
    // Even at 8 bytes a name, two billion entries would take 16 GB, so the list has to report its
    // count without storing every name. EneCnt is INT_MAX, where an int loop with "i <= count"
    // would never end.
    QVERIFY(writeBytes(path, "[TeamMemCnt]\nMemCnt=2000000000\n[TeamMember]\nMem1=a\nMem3=c\n"
                             "[TeamEneCnt]\nEneCnt=2147483647\n[TeamEne]\nEne2=b\n"));
    QElapsedTimer t;
    t.start();
    MainState s;
    GetIni(s, path);
    const qint64 ms = t.elapsed();
    QVERIFY2(ms < 200, qPrintable(QString::number(ms) + " ms"));
    QCOMPARE(s.MemCount, 2000000000);
    QCOMPARE(s.MemberNames.Count(), 2000000000);
    QCOMPARE(s.MemberNames.at(0), QStringLiteral("a"));
    QCOMPARE(s.MemberNames.at(1), QString());
    QCOMPARE(s.MemberNames.at(2), QStringLiteral("c"));
    QCOMPARE(s.MemberNames.at(3), QString());
    QCOMPARE(s.MemberNames.at(1999999999), QString());
    // Index 2 is the last one with a name, so three stored entries are enough; at() answers for
    // the rest up to Count() with an empty string.
    QVERIFY(s.MemberNames.Stored().size() <= 3);
    QCOMPARE(s.EneCount, INT_MAX);
    QCOMPARE(s.EnemyNames.Count(), INT_MAX);
    QCOMPARE(s.EnemyNames.at(1), QStringLiteral("b"));
    QCOMPARE(s.EnemyNames.at(INT_MAX - 1), QString());
}

void TestSettings::farNumberedKey()
{
    // One key with a huge number must not make the names before it cost gigabytes.
    const QString path = file(QStringLiteral("far.ini"));
    // The far key lies within the count, so the count check alone does not rule it out. The test
    // limits stored entries to 100000 and leaves open what at() returns for that name.
    QVERIFY(writeBytes(path, "[TeamMemCnt]\nMemCnt=2000000000\n[TeamMember]\nMem1=a\nMem1999999999=far\n"));
    QElapsedTimer t;
    t.start();
    MainState s;
    GetIni(s, path);
    const qint64 ms = t.elapsed();
    QVERIFY2(ms < 3000, qPrintable(QString::number(ms) + " ms"));
    QCOMPARE(s.MemberNames.Count(), 2000000000);
    QCOMPARE(s.MemberNames.at(0), QStringLiteral("a"));
    QVERIFY(s.MemberNames.Stored().size() <= 100000);
}

void TestSettings::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("text");

    QByteArray random(1 << 20, Qt::Uninitialized);
    // A fixed seed gives the same megabyte on each run, so a failing row can be repeated.
    QRandomGenerator gen(7);
    for (char& c : random) c = char(gen.bounded(256));
    QTest::newRow("random bytes") << random;
    QTest::newRow("megabyte line") << QByteArray(1 << 20, 'k');
    QTest::newRow("megabyte of brackets") << QByteArray(1 << 20, '[');
    QTest::newRow("megabyte of equals") << "[TeamMember]\n" + QByteArray(1 << 20, '=');
    QTest::newRow("megabyte key") << "[TeamMember]\n" + QByteArray(1 << 20, 'M') + "=x";
    QTest::newRow("megabyte of line ends") << QByteArray(1 << 20, '\r');
    // One NUL sits inside a value, and the last line is 1000 NULs without a line end, so the
    // section added by the test has to start a line of its own.
    QTest::newRow("NULs") << raw("[TeamMember]\nMem1=a\0b\n") + QByteArray(1000, '\0');
    QByteArray sections;
    for (int i = 0; i < 100000; ++i) sections += "[TeamMember]\nMem" + QByteArray::number(i + 1) + "=x\n";
    QTest::newRow("100000 duplicate sections") << "[TeamMemCnt]\nMemCnt=100000\n" + sections;
    QByteArray keys = "[TeamMemCnt]\nMemCnt=100000\n[TeamMember]\n";
    for (int i = 0; i < 100000; ++i) keys += "Mem" + QByteArray::number(i + 1) + "=n" + QByteArray::number(i) + "\n";
    QTest::newRow("100000 names") << keys;
    QByteArray invalidCp932;
    // This adds 900000 bytes to a single value that has no line end.
    for (int i = 0; i < 300000; ++i) invalidCp932 += "\x81\xff\x85";
    QTest::newRow("invalid CP932 everywhere") << "[TeamMember]\nMem1=" + invalidCp932;
}

void TestSettings::hostileFiles()
{
    QFETCH(QByteArray, text);
    const QString path = file(QStringLiteral("hostile.ini"));
    QVERIFY(writeBytes(path, text));

    QElapsedTimer t;
    t.start();
    MainState s;
    GetIni(s, path);
    QString error;
    // GetIni runs first on the untouched text, then this writes to it, so the time limit covers
    // reading, loading and saving.
    QVERIFY2(WriteSystemIni(path, 3, 4, &error), qPrintable(error));
    const qint64 ms = t.elapsed();
    QVERIFY2(ms < 15000, qPrintable(QString::number(ms) + " ms"));  // seconds, not the minutes of a quadratic pass

    // The file's own bytes are all still there, the new section behind them.
    const QByteArray after = readBytes(path);
    // Holds because none of the texts has a [System] section: the write can only add behind them.
    // A row with such a section would need another check.
    QVERIFY(after.startsWith(text));
    ProfileFile ini;
    QVERIFY(ini.load(path));
    // The default -1 differs from both written values, so a section swallowed by the garbage
    // before it would be noticed.
    QCOMPARE(ini.readInteger("System", "MySystemFlg", -1), 3);
    QCOMPARE(ini.readInteger("System", "EneSystemFlg", -1), 4);
    // Applies to the rows that set MemCnt; the other texts leave the count at 0.
    if (s.MemCount > 0) QCOMPARE(s.MemberNames.Count(), s.MemCount);
}

// Supplies main() with an application object and runs the slots. As the class is defined in this
// .cpp file, the moc output has to be included after it.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
