// The library's lines of a saved board (category, age group, minutes, tags, coaching
// points, notes): written and read back exactly, refused when damaged or out of bounds,
// absent from a board that has none, and given to a board by a script.
#include "ScriptRun.h"
#include "base/MainState.h"
#include "story/Story.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kel;

namespace {

const QString kHead = QStringLiteral("# kelvaro story 2 (Kelvaro 1.2)\nnosettings\n"
                                     "members my 0 0\nmembers enemy 0 0\n");

// Fills the fields at or near their limits. The minutes stand at 240, which must pass here while
// 241 is refused in damagedLinesAreRefused, so the two tests hold the bound from both sides.
story::LibraryInfo fullInfo()
{
    story::LibraryInfo lib;
    lib.Category = story::DrillCategory::SmallSided;
    lib.AgeGroup = 12;
    lib.Minutes = 240;
    // The quote and the backslash must be escaped inside the quoted text, or the tag would end
    // early when read back. The last tag is then replaced by one of full length in a character
    // outside Latin-1, so a limit counted in UTF-8 bytes would refuse it.
    for (int i = 0; i < story::kMaxLibraryTags; ++i) lib.Tags.push_back(QStringLiteral("tag %1 \"q\" \\").arg(i));
    lib.Tags.back() = QString(story::kMaxLibraryTagText, QChar(0x4f50));
    for (int i = 0; i < story::kMaxLibraryPoints; ++i) lib.Points.push_back(QStringLiteral("Point %1: open up").arg(i));
    // A character beyond the BMP counts as one.
    lib.Points.back() = QString::fromUcs4(U"\U0001F600").repeated(story::kMaxLibraryPointText);
    // Line feed, tab, carriage return and quotes each need an escape. The opening part is 35
    // characters, so the notes come to 1935, under the limit of 2000.
    lib.Notes = QStringLiteral("First line\nsecond \"quoted\"\ttabbed\r\n") + QString(1900, QLatin1Char('n'));
    return lib;
}

} // namespace

class TestLibraryLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullInfoRoundTrips_data();
    void fullInfoRoundTrips();
    void boardWithoutThemIsWrittenAsBefore();
    void damagedLinesAreRefused_data();
    void damagedLinesAreRefused();
    void scriptGivesThemToTheBoard();
};

void TestLibraryLines::fullInfoRoundTrips_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("a board") << 5;
    QTest::newRow("a drill") << int(gmDrill);
}

void TestLibraryLines::fullInfoRoundTrips()
{
    QFETCH(int, mode);
    story::Story s;
    s.Open.Mode = mode;
    s.Open.Version = QStringLiteral("1.2");
    s.Open.Library = fullInfo();
    if (mode == gmDrill) s.Open.Drill.Title = QStringLiteral("Rondo");
    const QString text = s.Text(100);
    QVERIFY(text.startsWith("# kelvaro story 2 "));
    // The notes stay on their one line: the line feed is written as \n.
    QVERIFY(text.contains("\nnotes \"First line\\nsecond \\\"quoted\\\"\\ttabbed\\r\\n"));
    // Category, age, minutes and the first tag are searched as one string, so they must follow
    // each other directly. Their place matters as well, since the parser refuses members after
    // them and a category after the seed.
    QVERIFY(text.indexOf("\nmembers enemy") < text.indexOf("\ncategory small-sided\nage U12\nminutes 240\ntag "));
    QVERIFY(text.indexOf("\nnotes ") < text.indexOf("\nseed "));
    story::Story back;
    QString why;
    QVERIFY2(story::Parse(text, back, &why), qPrintable(why));
    QCOMPARE(back.Open.Library, s.Open.Library);
    // Writing the parsed story again also covers what lies outside Library, such as the drill's
    // title, which is not compared by itself here.
    QCOMPARE(back.Text(100), text);
    // As a plan holds it, too.
    QString marked = text;
    marked.replace(QLatin1String("\n"), QLatin1String("\n| ")).prepend(QLatin1String("| "));
    QString again;
    std::int64_t end = 0;
    int line = 0;
    QVERIFY2(story::ParseMarked(marked.toUtf8(), again, end, line, why), qPrintable(why));
    QCOMPARE(again, text);
    // Adults are an age group of their own.
    s.Open.Library.AgeGroup = story::kAgeAdults;
    QVERIFY(s.Text(0).contains("\nage adults\n"));
    QVERIFY(story::Parse(s.Text(0), back, &why));
    QCOMPARE(back.Open.Library.AgeGroup, story::kAgeAdults);
}

void TestLibraryLines::boardWithoutThemIsWrittenAsBefore()
{
    // There is no library line, hence format 1, and the same bytes must come back. The advance
    // that closes the text depends on the end asked for, so Text is given the End that Parse
    // found.
    const QByteArray old = "# kelvaro story 1 (Kelvaro 1.2)\nnosettings\ncoat green\nflags 1 1\nsystem 0 0\n"
                           "team my \"A\"\nteam enemy \"B\"\nmembers my 0 0\nmembers enemy 0 0\nseed 7\nopen 5\n"
                           "advance 10\nkey 32\nadvance 5\n# end\n";
    story::Story s;
    QString why;
    QVERIFY2(story::Parse(QByteArrayView(old), s, &why), qPrintable(why));
    QVERIFY(s.Open.Library.Empty());
    QCOMPARE(s.Text(s.End).toUtf8(), old);
    // One library line makes it format 2, and only that line is added.
    s.Open.Library.Minutes = 15;
    // The expected text is the old one edited in two places: the format number in the heading, and
    // minutes 15 just before the seed. Comparing whole texts shows that the empty fields write no
    // line.
    QByteArray withMinutes = old;
    withMinutes.replace("story 1", "story 2").replace("seed 7\n", "minutes 15\nseed 7\n");
    QCOMPARE(s.Text(s.End).toUtf8(), withMinutes);
}

// Each row gives the lines to put after kHead and the beginning of the error expected. A single
// bad line is reported at 5; where a good line comes first, the one that repeats it or breaks the
// order is at 6.
void TestLibraryLines::damagedLinesAreRefused_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown category") << "category juggling\n" << "line 5: category is one of warm-up, rondo,";
    QTest::newRow("empty category") << "category \"\"\n" << "line 5: category is one of";
    QTest::newRow("no category") << "category\n" << "line 5: category takes 1 argument(s)";
    QTest::newRow("age U7") << "age U7\n" << "line 5: age is U8 to U19 or adults";
    QTest::newRow("age U20") << "age U20\n" << "line 5: age is U8 to U19 or adults";
    QTest::newRow("age 12") << "age 12\n" << "line 5: age is U8";
    QTest::newRow("no minutes") << "minutes 0\n" << "line 5: the minutes must be";
    QTest::newRow("too many minutes") << "minutes 241\n" << "line 5: the minutes must be";
    QTest::newRow("minutes not a number") << "minutes ten\n" << "line 5: \"ten\" is not a number";
    QTest::newRow("two ages") << "age U9\nage U10\n" << "line 6: age is given twice";
    QTest::newRow("age before category") << "age U9\ncategory rondo\n" << "line 6: category is out of order";
    QTest::newRow("point before tag") << "point \"a\"\ntag \"b\"\n" << "line 6: tag is out of order";
    QTest::newRow("after the seed") << "seed 3\ncategory rondo\n" << "line 6: category is out of order";
    QTest::newRow("members after them") << "minutes 5\nmembers my 0 0\n"
                                        << "line 6: members comes before the library's lines";
    QTest::newRow("eleven tags") << QString("tag \"t\"\n").repeated(11) << "line 15: more than 10 tag lines";
    QTest::newRow("eleven points") << QString("point \"p\"\n").repeated(11) << "line 15: more than 10 point lines";
    QTest::newRow("long tag") << "tag \"" + QString(41, 'x') + "\"\n" << "line 5: tag is longer than 40 characters";
    QTest::newRow("long point") << "point \"" + QString(201, 'x') + "\"\n"
                                << "line 5: point is longer than 200 characters";
    QTest::newRow("long notes") << "notes \"" + QString(2001, 'x') + "\"\n"
                                << "line 5: notes is longer than 2000 characters";
    // In the text this is a backslash and an n, so the file still has one line; the line feed
    // appears once the escape is read. Notes may hold one, a point may not.
    QTest::newRow("point of two lines") << "point \"a\\nb\"\n" << "line 5: point is one line";
    QTest::newRow("empty tag") << "tag \"\"\n" << "line 5: tag is empty";
    QTest::newRow("unquoted notes") << "notes two words\n" << "line 5: notes takes 1 argument(s)";
    QTest::newRow("notes not closed") << "notes \"abc\n" << "line 5: a quoted name is not closed";
    // After open the text is read as commands, so category is an unknown word there, not a line
    // out of order.
    QTest::newRow("after open") << "open 5\ncategory rondo\n" << "line 6: \"category\" is not a command";
}

void TestLibraryLines::damagedLinesAreRefused()
{
    QFETCH(QString, lines);
    QFETCH(QString, error);
    // The open line is added unless the row has the word open anywhere in it, so a row using that
    // word must bring its own.
    const QString text = kHead + lines + (lines.contains("open") ? "" : "open 5\n") + "# end\n";
    story::Story s;
    QString why;
    QVERIFY(!story::Parse(text, s, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why));
    // In the row with two ages the first one is valid, yet nothing of it may be left in the story
    // when Parse fails.
    QVERIFY(s.Open.Library.Empty());
}

void TestLibraryLines::scriptGivesThemToTheBoard()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("filed.kelvaro");
    // The library lines stand before open, the drill's title after it. The notes reach the script
    // as a backslash and an n and must arrive in the file's story as a real line feed.
    const ScriptRun r = RunScript("nosettings\ncategory finishing\nage adults\nminutes 20\ntag \"shots\"\n"
                                  "point \"Head over the ball\"\npoint \"Low and hard\"\nnotes \"two\\nlines\"\n"
                                  "open drill\ntitle \"Shooting\"\nplay\nadvance 300\nstory " + path + "\n");
    QVERIFY2(r.exit == 0, qPrintable(r.err));
    story::Story s;
    QString text, why;
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(story::Parse(QString::fromUtf8(f.readAll()), s, &why), qPrintable(why));
    QCOMPARE(s.Open.Library.Category, story::DrillCategory::Finishing);
    QCOMPARE(s.Open.Library.AgeGroup, story::kAgeAdults);
    QCOMPARE(s.Open.Library.Minutes, 20);
    QCOMPARE(s.Open.Library.Tags, std::vector<QString>{"shots"});
    QCOMPARE(s.Open.Library.Points, (std::vector<QString>{"Head over the ball", "Low and hard"}));
    QCOMPARE(s.Open.Library.Notes, QString("two\nlines"));
    QCOMPARE(s.Open.Drill.Title, QString("Shooting"));
    // A wrong line is the script's error, naming its line.
    const ScriptRun bad = RunScript("nosettings\nage U30\nopen 5\n");
    QCOMPARE(bad.exit, int(ScriptRunner::ScriptError));
    QVERIFY2(bad.err.contains("line 2: age is U8 to U19 or adults"), qPrintable(bad.err));
}

QTEST_MAIN(TestLibraryLines)
#include "tst_librarylines.moc"
