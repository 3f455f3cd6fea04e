// Session plans: the file (written, read back field for field, damaged files refused
// with their line), and the handout (its pictures are the boards' pictures at their
// moments, its text holds every title and coaching point in order, no entry splits), and
// the plan's document (every edit undone and redone exactly, typing one step a field,
// entries known by id with their pictures and lengths, each story read once).
#include "MessageBoxCatcher.h"
#include "ScriptRun.h"
#include "TestFiles.h"
#include "TestFrames.h"
#include "actors/Unit_Anim.h"
#include "app/Unit_Main.h"
#include "window/BoardWindow.h"
#include "driver/ScriptRunner.h"
#include "plan/Handout.h"
#include "plan/Plan.h"
#include "plan/PlanDocument.h"
#include "plan/PlanFile.h"
#include "plan/PlanWindow.h"
#include "plan/Presenter.h"
#include "replay/PictureAt.h"
#include "ui/LiveDriver.h"
#include "story/Story.h"
#include "story/StoryText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractButton>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <atomic>

#include <cmath>

using namespace kel;

namespace {

// Keeps stop messages instead of showing them, so a test can demand at the end that none came. The
// number passed along is ignored.
struct RecordingReporterForPlan : Reporter {
    QStringList messages;
    void AplStop(const QString& message, int) override { messages << message; }
};

// Runs a script in the driver of this process; its error output, empty on success.
QString run(const QString& script)
{
    const ScriptRun r = RunScript(script);
    return r.exit == 0 ? QString() : (r.err.isEmpty() ? QStringLiteral("exit %1").arg(r.exit) : r.err);
}

// The pictures as the program draws them: each board played to its moment.
plan::PictureSource played(const TFrm_Anim* frames = TestFrames())
{
    return plan::PlayedPictures(frames);
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Three boards, each with the board's picture saved at a moment of its story.
struct Board {
    const char* name;
    QString script; // up to the moment
    // Must equal the sum of the `advance` lines in `script`, since the picture is saved right
    // after them.
    int moment;     // ms
    QString after;  // what follows the moment
};

// The sums are 400 + 700 = 1100, 300 + 1200 = 1500 and 200 + 20 + 20 + 600 = 840. Each `after`
// runs the story on, to 2300, 3500 and 1240 ms, so the moment lies before the end and a picture
// taken at the end would not be the one expected.
const Board kBoards[] = {
    {"warm-up", "nosettings\nopen 0\nadvance 400\nkey 32\nadvance 700\n", 1100, "advance 900\nkey 13\nadvance 300\n"},
    {"drill", "nosettings\ncoat white\nopen 2\nadvance 300\ndown right 420 330\nup right 420 330\nadvance 1200\n", 1500,
     "advance 2000\n"},
    {"game",
     "nosettings\nsystem 3 5\nteam my \"佐藤 FC\"\nopen 6\nadvance 200\nkey 80\ndown left 200 200\nadvance 20\n"
     "move 260 240\nadvance 20\nmove 320 260\nup left 320 260\nkey 80\nadvance 600\n",
     840, "advance 400\n"},
};

// The saved board of each, and its savepicture at the moment (BMP, 719 x 640).
struct Made {
    QString board;
    QImage picture;
};

// One script run yields both results: the picture saved at the moment, then, after the remaining
// steps, the story file. The picture thus comes from the driver and serves as a reference for what
// the plan code draws from the story.
Made make(const Board& b, const QString& dir)
{
    const QString bmp = dir + "/" + b.name + ".bmp", file = dir + "/" + b.name + ".kelvaro";
    const QString error = run(b.script + "savepicture bmp " + bmp + "\n" + b.after + "story " + file + "\n");
    // The QtTest checks return from a void test function, which this is not; a failure here ends
    // the program with the script's error instead.
    if (!error.isEmpty()) qFatal("%s", qPrintable(error));
    Made m;
    QString why;
    if (!plan::BoardOf(readText(file), m.board, &why)) qFatal("%s", qPrintable(why));
    m.picture = QImage(bmp).convertToFormat(QImage::Format_RGB32);
    return m;
}

// Peak signal-to-noise ratio in decibels over red, green and blue; higher means more alike. Every
// channel off by 1 gives about 48 dB, and 35 dB corresponds to an error of roughly 4.5 levels.
double psnr(const QImage& a, const QImage& b)
{
    // Pictures of different sizes, or none at all, score 0: as unlike as can be, and without
    // reading pixels outside either image.
    if (a.size() != b.size() || a.isNull()) return 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const double r = qRed(p) - qRed(q), g = qGreen(p) - qGreen(q), bl = qBlue(p) - qBlue(q);
            sum += r * r + g * g + bl * bl;
        }
    const double mse = sum / (3.0 * a.width() * a.height());
    // Identical pictures would divide by zero, so they get a fixed 99, above the thresholds used
    // here.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// The picture's rectangle in a page image of `dpi`, a few pixels inside its edge.
QRect inside(const QRectF& points, double dpi)
{
    // Layout rectangles are in points, 72 to the inch: at 100 dpi, 72 points become 100 pixels.
    // `toAlignedRect` rounds outwards, and the 3 pixels cut from each side drop the border where
    // picture and paper blend.
    const double s = dpi / 72;
    return QRectF(points.topLeft() * s, points.size() * s).toAlignedRect().adjusted(3, 3, -3, -3);
}

// `picture` as the page shows it in `rect` of a page at `dpi`: scaled to the whole
// picture rectangle, then cut as `inside` cuts the page.
QImage scaledAlike(const QImage& picture, const QRectF& points, double dpi)
{
    const double s = dpi / 72;
    // The same rounding as in `inside`, and the same 3-pixel cut below. The two must change
    // together, or the cut pictures differ in size and `psnr` gives 0.
    const QRect full = QRectF(points.topLeft() * s, points.size() * s).toAlignedRect();
    const QImage scaled = picture.scaled(full.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.copy(QRect(3, 3, full.width() - 6, full.height() - 6));
}

// Empty if the program is not on the search path; `initTestCase` checks that for the tools used
// here.
QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// Pages count from 1 as pdftotext counts them; 0 takes the whole document. The last argument "-"
// sends the text to standard output, where it is read once the tool has finished.
QString pdfText(const QString& pdf, int page = 0)
{
    QProcess p;
    QStringList args;
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    p.start(tool("pdftotext"), args << "-enc" << "UTF-8" << pdf << "-");
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Texts that must come through unchanged and never be read as markup or lines of the file.
const QStringList kHostile = {
    QStringLiteral("<b>not bold</b> &amp; <img src=x onerror=alert(1)>"),
    QStringLiteral("two\nlines\r\nand a tab\there"),
    QStringLiteral("مرحبا بالفريق — שלום"),
    QStringLiteral("佐藤の練習：パス＆ムーブ"),
    QStringLiteral("# end"),
    QStringLiteral("| # kelvaro story 1"),
    QStringLiteral("\"quoted\" \\back\\slash\\n \u0001\u007f\u2028"),
    QString(QChar(0xD800)) + QStringLiteral("lone surrogate"),
    QString(),
};

} // namespace

class TestPlan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void roundTripKeepsEveryField();
    void damagedPlansAreRefused_data();
    void damagedPlansAreRefused();
    void hostileCorpusIsRefusedOrRoundTrips();
    void hostileCorpusSaysWhichLine_data();
    void hostileCorpusSaysWhichLine();
    void pageSizeFollowsTheLocale_data();
    void pageSizeFollowsTheLocale();
    void handoutPicturesAreTheBoardsAtTheirMoments();
    void handoutTextHoldsTitlesAndPointsInOrder();
    void noEntrySplitsAcrossPages();
    void failedHandoutLeavesNoFile();
    void scriptDriverWritesAHandout();
    void windowEditsSavesAndReopensAPlan();
    void windowAsksBeforeDroppingChanges();
    void savedBoardsAreNamedByTheirDrillsTitle();
    void presentingStepsThroughThePlan();
    void presentStretchRoundTrips_data();
    void presentStretchRoundTrips();
    void windowSetsTheStretchToPresent();
    void presentingPlaysTheStretchAndHoldsOnTheMoment();
    void presentingShowsTheBoardOnBlackWithoutControls();
    void presentingKeepsThePitchWholeAboveTheTimeline();
    void menuOpensPlansByKeyAndByFile();
    void everyEditUndoesAndRedoes_data();
    void everyEditUndoesAndRedoes();
    void typingIsOneStepPerField();
    void entriesKeepTheirPicturesByIdentity();
    void eachStoryIsReadOnce();
    void readingTakesAtMostThreeTimesItsSize_data();
    void readingTakesAtMostThreeTimesItsSize();
    void boundsAreTakenUpToTheirEnd();
    void handoutTargetsThatAreNoPdf_data();
    void handoutTargetsThatAreNoPdf();

private:
    QTemporaryDir dir_;
    // In the order of `kBoards`; the same index gives a board's story, its picture and its moment.
    std::vector<Made> made_;
    plan::Plan three() const;
};

void TestPlan::initTestCase()
{
    // A failure here makes QtTest skip the other tests, so a missing tool is reported once by name
    // and not as a string of empty results.
    QVERIFY2(!tool("pdftotext").isEmpty() && !tool("pdftoppm").isEmpty() && !tool("pdfimages").isEmpty(),
             "pdftotext, pdftoppm and pdfimages (package poppler-utils) are needed");
    for (const Board& b : kBoards) made_.push_back(make(b, dir_.path()));
    for (const Made& m : made_) QCOMPARE(m.picture.size(), QSize(719, 640));
}

// The sample plan: three entries of 10, 15 and 20 minutes, 45 in all, each with two coaching
// points and its board at the moment of the reference picture. Needs `made_` filled.
plan::Plan TestPlan::three() const
{
    plan::Plan p;
    p.Title = QStringLiteral("Tuesday: pressing");
    p.Date = QStringLiteral("2026-12-15");
    p.Team = QStringLiteral("U12 佐藤");
    p.Notes = QStringLiteral("Bring bibs.\nTwo goals.");
    const char* titles[] = {"Rondo warm-up", "Third-man drill", "Small-sided game"};
    const char* points[] = {"Open body shape\nScan before receiving", "Play way round\nTiming of the run",
                            "Press as a unit\nWin it back in 5 s"};
    for (int i = 0; i < 3; ++i) {
        plan::Entry e;
        e.Title = QLatin1String(titles[i]);
        e.Minutes = 10 + 5 * i;
        e.Points = QLatin1String(points[i]);
        e.Board = made_[size_t(i)].board;
        e.Moment = kBoards[i].moment;
        p.Entries.push_back(e);
    }
    return p;
}

void TestPlan::roundTripKeepsEveryField()
{
    plan::Plan p = three();
    // 8533 repeats of a 14-character line: 187726 bytes in UTF-8, but 119462 characters, well
    // below the million at which a plan's notes are refused.
    const QString notes = QString(QStringLiteral("長いメモ <i>x</i>\n")).repeated(100 * 1024 / 12);
    QVERIFY(notes.toUtf8().size() > 100 * 1024);
    p.Notes = notes;
    p.Title = kHostile.join(QStringLiteral(" / "));
    // Each hostile text becomes a title once and takes part in the points of two entries, making
    // 12 entries with the three there already. The lone surrogate has no UTF-8 form, so it comes
    // back only if the file holds it in some other way.
    for (int i = 0; i < int(kHostile.size()); ++i) {
        // A copy, not a reference: `push_back` below may move the vector's storage.
        plan::Entry e = p.Entries[size_t(i % 3)];
        e.Title = kHostile[i];
        e.Points = kHostile[(i + 1) % kHostile.size()] + "\n" + kHostile[i];
        // Odd entries stand at the story's end, even ones at 0 to 80 ms, which lies inside even
        // the shortest story of 1240 ms.
        e.Moment = i % 2 ? plan::kAtEnd : i * 10;
        e.Minutes = i * 7;
        p.Entries.push_back(e);
    }
    p.Team = kHostile[2];
    p.Date = kHostile[1];
    const QString path = dir_.filePath("hostile.kelvaroplan");
    QString error;
    QVERIFY2(plan::WriteFile(path, p, &error), qPrintable(error));
    const QString text = readText(path);
    QVERIFY(text.startsWith("# kelvaro plan 1 (Kelvaro "));
    // The end mark must be the last line although titles and points contain "# end" themselves.
    QVERIFY(text.endsWith("\n# end\n"));
    plan::Plan back;
    QVERIFY2(plan::ReadFile(path, back, &error), qPrintable(error));
    // The fields are compared one by one first, so that a failure names the field; the comparison
    // of the whole plans below covers what is not listed.
    QCOMPARE(back.Title, p.Title);
    QCOMPARE(back.Date, p.Date);
    QCOMPARE(back.Team, p.Team);
    QCOMPARE(back.Notes, p.Notes);
    QCOMPARE(back.Entries.size(), p.Entries.size());
    for (size_t i = 0; i < p.Entries.size(); ++i) {
        QCOMPARE(back.Entries[i].Title, p.Entries[i].Title);
        QCOMPARE(back.Entries[i].Minutes, p.Entries[i].Minutes);
        QCOMPARE(back.Entries[i].Points, p.Entries[i].Points);
        QCOMPARE(back.Entries[i].Moment, p.Entries[i].Moment);
        QCOMPARE(back.Entries[i].Board, p.Entries[i].Board);
    }
    QVERIFY(back == p);
    // Written again, the very same bytes.
    QCOMPARE(back.Text(), text);
}

void TestPlan::damagedPlansAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString head = "# kelvaro plan 1 (Kelvaro 1.2)\ntitle \"T\"\n";
    const QString board = "| # kelvaro story 1 (Kelvaro 1.2)\n| nosettings\n| open 5\n| advance 3000\n| # end\n";
    const QString entry = "entry \"A\"\nminutes 10\n";
    QTest::newRow("empty") << QString() << "line 1: this is not a Kelvaro session plan";
    QTest::newRow("a saved board") << "# kelvaro story 1\nnosettings\nopen 5\n# end\n" << "line 1: this is not";
    QTest::newRow("newer format") << "# kelvaro plan 3 (Kelvaro 9.0)\n# end\n"
                                  << "line 1: the plan was saved by a newer Kelvaro (plan format 3, Kelvaro 9.0)";
    QTest::newRow("bad version") << "# kelvaro plan one\n# end\n" << "line 1: the format version is not a number";
    QTest::newRow("cut short") << head + entry + board << "line 9: the file is cut short";
    QTest::newRow("cut inside the board") << head + entry + "| # kelvaro story 1\n| nosettings\n| open 5\n"
                                          << "line 7: the file is cut short";
    QTest::newRow("board cut short") << head + entry + "| # kelvaro story 1\n| nosettings\n| open 5\n# end\n"
                                     << "line 7: the board of entry 1: the file is cut short";
    QTest::newRow("board reads a file") << head + entry + "| # kelvaro story 1\n| nosettings\n| open 5\n"
                                           "| savepicture bmp /tmp/x.bmp\n| # end\n# end\n"
                                        << "line 8: the board of entry 1: \"savepicture\" is not a command";
    QTest::newRow("board of the second entry") << head + entry + board + "entry \"B\"\n| # kelvaro story 1\n"
                                                  "| nosettings\n| open 4\n| # end\n# end\n"
                                               << "line 13: the board of entry 2: open takes a board mode";
    QTest::newRow("no board") << head + entry + "entry \"B\"\n" + board + "# end\n" << "line 3: entry 1 has no board";
    QTest::newRow("last entry has no board") << head + entry + board + "entry \"B\"\n# end\n"
                                             << "line 10: entry 2 has no board";
    QTest::newRow("two boards") << head + entry + board + "points \"x\"\n" + board + "# end\n"
                                << "line 10: points belongs before the entry's board";
    QTest::newRow("board split") << head + entry + board + "\n" + board + "# end\n"
                                 << "line 11: entry 1 has a second board";
    QTest::newRow("board before an entry") << head + board + "# end\n" << "line 3: a board's line before the first entry";
    QTest::newRow("board line without its blank") << head + entry + "|nosettings\n# end\n"
                                                   << "line 5: a board's line begins with \"| \"";
    QTest::newRow("minutes too many") << head + "entry \"A\"\nminutes 1441\n" + board + "# end\n"
                                      << "line 4: minutes must be 0..1440";
    QTest::newRow("minutes negative") << head + "entry \"A\"\nminutes -1\n" + board + "# end\n"
                                      << "line 4: minutes must be 0..1440";
    QTest::newRow("minutes twice") << head + entry + "minutes 5\n" + board + "# end\n"
                                   << "line 5: minutes is given twice in entry 1";
    QTest::newRow("minutes not a number") << head + "entry \"A\"\nminutes ten\n" + board + "# end\n"
                                          << "line 4: \"ten\" is not a number";
    QTest::newRow("moment after the end") << head + entry + "moment 3001\n" + board + "# end\n"
                                          << "line 5: the moment 3001 ms is after the end of the board's story (3000 ms)";
    QTest::newRow("moment negative") << head + entry + "moment -5\n" + board + "# end\n" << "line 5: the moment must be";
    QTest::newRow("moment a word") << head + entry + "moment start\n" + board + "# end\n"
                                   << "line 5: \"start\" is not a number";
    // The stretch to present, its line before the board of a 3 s story.
    const char* const kPresent[][3] = {
        {"present after the end", "present 0 3001",
         "line 5: the stretch to present goes past the end of the board's story (3000 ms)"},
        {"present starting after the end", "present 3001 end", "line 5: the stretch to present goes past the end"},
        {"present the wrong way round", "present 2000 1000", "line 5: the stretch to present ends before it starts"},
        {"present negative", "present -1 end", "line 5: the stretch to present must be 0..86400000"},
        {"present beyond a day", "present first 86400001", "line 5: the stretch to present must be 0..86400000"},
        {"present a word", "present start end", "line 5: \"start\" is not a number"},
        {"present of one word", "present 100", "line 5: present takes 2 argument"},
        {"present twice", "present first end\npresent 0 end", "line 6: present is given twice in entry 1"},
    };
    for (const auto& [name, line, error] : kPresent)
        QTest::newRow(name) << head + entry + line + "\n" + board + "# end\n" << QString(error);
    QTest::newRow("present after the board") << head + entry + board + "present first end\n# end\n"
                                             << "line 10: present belongs before the entry's board";
    QTest::newRow("title twice") << head + "title \"U\"\n# end\n" << "line 3: title is given twice";
    QTest::newRow("notes after an entry") << head + entry + "notes \"x\"\n" + board + "# end\n"
                                          << "line 5: notes belongs before the first entry";
    QTest::newRow("unknown line in the head") << head + "play /tmp/x.kelvaro\n# end\n"
                                              << "line 3: \"play\" is not a line of a plan's head";
    QTest::newRow("unknown line in an entry") << head + entry + "open 5\n" + board + "# end\n"
                                              << "line 5: \"open\" is not a line of a plan";
    QTest::newRow("unclosed quote") << head + "team \"abc\n# end\n" << "line 3: a quoted name is not closed";
    QTest::newRow("bad escape") << head + "notes \"a\\qb\"\n# end\n" << "line 3: unknown escape";
    QTest::newRow("title of two words") << "# kelvaro plan 1\ntitle two words\n# end\n" << "line 2: title takes 1 argument";
    QTest::newRow("text after the end") << head + "# end\nentry \"x\"\n" << "line 4: nothing may follow";
    QTest::newRow("notes too long") << head + "notes \"" + QString(1000001, 'x') + "\"\n# end\n"
                                    << "line 3: notes is longer than 1000000 characters";
    QTest::newRow("points too long") << head + entry + "points \"" + QString(20001, 'x') + "\"\n" + board + "# end\n"
                                     << "line 5: points is longer than 20000 characters";
    const QString halfDay = "| # kelvaro story 1\n| nosettings\n| open 5\n| advance 43200000\n| # end\n";
    QTest::newRow("boards longer than a day in all")
        << head + entry + halfDay + "entry \"B\"\n" + halfDay + "entry \"C\"\n" + board + "# end\n"
        << "line 16: the boards of the plan play longer than a day in all (86403000 ms up to entry 3)";
    const QString nul(QChar(0));
    QTest::newRow("a NUL inside the minutes") << head + "entry \"A\"\nminutes 1" + nul + "0\n" + board + "# end\n"
                                             << "line 4: \"1\\u{0}0\" is not a number";
    QTest::newRow("a NUL after the moment") << head + entry + "moment 30" + nul + "\n" + board + "# end\n"
                                           << "line 5: \"30\\u{0}\" is not a number";
    QTest::newRow("a NUL inside a board's number")
        << head + entry + "| # kelvaro story 1\n| nosettings\n| open 5\n| key 32" + nul + "\n| # end\n# end\n"
        << "line 8: the board of entry 1: \"32\\u{0}\" is not a number";
    QTest::newRow("a blank inside a board's number")
        << head + entry + "| # kelvaro story 1\n| nosettings\n| open 5\n| advance \f5\n| # end\n# end\n"
        << "line 8: the board of entry 1: \"\\u{c}5\" is not a number";
    QString many = head;
    for (int i = 0; i <= plan::kMaxEntries; ++i) many += "entry \"e\"\n" + board;
    QTest::newRow("too many entries") << many + "# end\n"
                                      << QStringLiteral("line %1: a plan holds at most 500 entries").arg(3 + 500 * 6);
}

// Both ways in, the text and the file, must give the same error. Only its beginning is compared,
// so a row may stop before the wording that does not matter to it.
void TestPlan::damagedPlansAreRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    plan::Plan p;
    // Filled beforehand, so the check below shows that a refused plan clears the target and does
    // not just leave it alone.
    p.Title = "left over";
    QString why;
    QVERIFY(!plan::Parse(text, p, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why.left(300)));
    // Nothing of it is opened.
    QVERIFY(p == plan::Plan());
    // From a file, the same.
    const QString path = dir_.filePath("damaged.kelvaroplan");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    QVERIFY(!plan::ReadFile(path, p, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why.left(300)));
}

void TestPlan::hostileCorpusIsRefusedOrRoundTrips()
{
    const QDir corpus(QStringLiteral(KELVARO_TEST_DATA "/hostile-plan"));
    const QStringList files = corpus.entryList(QDir::Files);
    // A folder that is missing or empty lists no files, and the loop would then pass without
    // testing anything.
    QVERIFY(files.size() >= 5);
    int read = 0;
    for (const QString& name : files) {
        plan::Plan p;
        QString why;
        if (!plan::ReadFile(corpus.filePath(name), p, &why)) {
            // A refusal has to say where: a line number, or that the file could not be opened.
            QVERIFY2(why.contains(QRegularExpression("^line \\d+: |^Cannot open")), qPrintable(name + ": " + why));
            QVERIFY(p == plan::Plan());
            continue;
        }
        ++read;
        plan::Plan again;
        // What was accepted must survive being written and read again, so a strange file cannot
        // become a plan that the program then refuses itself.
        QVERIFY2(plan::Parse(p.Text(), again, &why), qPrintable(name + ": " + why));
        QVERIFY2(again == p, qPrintable(name));
    }
    // At least one file must be accepted, or the rewriting half of the loop would not have run.
    QVERIFY(read >= 1);
}

// Files of the corpus refused for a bound or a damaged number, each with its line.
void TestPlan::hostileCorpusSaysWhichLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("a NUL in the minutes") << "nul-in-minutes.kelvaroplan" << "line 7: \"1\\u{0}5\" is not a number";
    QTest::newRow("a NUL in a board's number") << "nul-in-board-number.kelvaroplan"
                                               << "line 21: the board of entry 1: \"5\\u{0}500\" is not a number";
    QTest::newRow("points longer than a page") << "long-points.kelvaroplan"
                                               << "line 8: points is longer than 20000 characters";
    QTest::newRow("boards of two days") << "boards-of-two-days.kelvaroplan"
                                        << "line 25: the boards of the plan play longer than a day in all "
                                           "(172800000 ms up to entry 2)";
}

void TestPlan::hostileCorpusSaysWhichLine()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    plan::Plan p;
    QString why;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!plan::ReadFile(QStringLiteral(KELVARO_TEST_DATA "/hostile-plan/") + name, p, &why));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(why, error);
    QVERIFY(p == plan::Plan());
}

void TestPlan::pageSizeFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("size");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    // French with Letter here, and Spanish with Letter for Mexico but A4 for Spain: the country
    // decides, not the language.
    QTest::newRow("Canada") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
    QTest::newRow("Spain") << "es_ES" << int(QPageSize::A4);
}

void TestPlan::pageSizeFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, size);
    QCOMPARE(int(plan::HandoutPageSize(QLocale(locale)).id()), size);
}

void TestPlan::handoutPicturesAreTheBoardsAtTheirMoments()
{
    const plan::Plan p = three();
    const QString pdf = dir_.filePath("three.pdf");
    QString error;
    const QPageSize a4(QPageSize::A4);
    QVERIFY2(plan::WriteHandout(p, pdf, a4, played(), {}, &error), qPrintable(error));
    QVERIFY(readText(pdf).startsWith("%PDF"));
    const plan::Handout layout(p, a4, 1200, PictureAt::Size());
    constexpr double dpi = 100;
    const plan::Handout imageLayout(p, a4, dpi, PictureAt::Size());
    // The pictures the PDF holds, in the order they are drawn: each the board at its
    // moment, at print resolution and without loss.
    QProcess extract;
    extract.start(tool("pdfimages"), {"-png", pdf, dir_.filePath("held")});
    QVERIFY(extract.waitForFinished(60000));
    for (int i = 0; i < 3; ++i) {
        const QImage held = QImage(dir_.filePath(QStringLiteral("held-%1.png").arg(i, 3, 10, QLatin1Char('0'))))
                                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(held.size(), QSize(1438, 1280));
        const double db = psnr(held.scaled(719, 640, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), made_[size_t(i)].picture);
        qInfo("entry %d held in the PDF: %.1f dB", i + 1, db);
        QVERIFY2(db >= 35, qPrintable(QStringLiteral("entry %1 held in the PDF: %2 dB").arg(i + 1).arg(db)));
    }
    for (int i = 0; i < 3; ++i) {
        // The page as the painting code draws it into an image.
        QImage image(a4.sizePoints() * (dpi / 72), QImage::Format_RGB32);
        image.setDotsPerMeterX(int(dpi / 0.0254));
        image.setDotsPerMeterY(int(dpi / 0.0254));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            imageLayout.PaintPage(painter, imageLayout.PictureRectPage(i), [&](int entry) {
                return played().Of(p.Entries[size_t(entry)], plan::kPrintScale, &error);
            });
        }
        const QRectF r = imageLayout.PictureRect(i);
        const double painted = psnr(image.copy(inside(r, dpi)), scaledAlike(made_[size_t(i)].picture, r, dpi));
        QVERIFY2(painted >= 35, qPrintable(QStringLiteral("entry %1 painted: %2 dB").arg(i + 1).arg(painted)));

        // The page as a reader shows it: the picture is where the layout put it. (The
        // reader lays it to a fraction of a pixel, a little off the grid the reference
        // is scaled to; a picture missing or out of place scores far below 25 dB.)
        const int page = layout.PictureRectPage(i);
        const QRectF rect = layout.PictureRect(i);
        QProcess pp;
        const QString prefix = dir_.filePath(QStringLiteral("page%1").arg(i));
        pp.start(tool("pdftoppm"), {"-r", QString::number(dpi), "-png", "-singlefile", "-f", QString::number(page + 1),
                                    "-l", QString::number(page + 1), pdf, prefix});
        QVERIFY(pp.waitForFinished(60000));
        const QImage shown = QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shown.isNull());
        const double placed = psnr(shown.copy(inside(rect, dpi)), scaledAlike(made_[size_t(i)].picture, rect, dpi));
        qInfo("entry %d: painted %.1f dB, on its PDF page %.1f dB, out of place %.1f dB", i + 1, painted, placed,
              psnr(shown.copy(inside(rect.translated(0, 40), dpi)), scaledAlike(made_[size_t(i)].picture, rect, dpi)));
        QVERIFY2(placed >= 30, qPrintable(QStringLiteral("entry %1 on its PDF page: %2 dB").arg(i + 1).arg(placed)));
        const double elsewhere = psnr(shown.copy(inside(rect.translated(0, 40), dpi)),
                                      scaledAlike(made_[size_t(i)].picture, rect, dpi));
        QVERIFY2(elsewhere < 25, qPrintable(QString::number(elsewhere)));
    }
    // Another board's picture does not pass for this one: the comparison can fail.
    const QImage other = played().Of(p.Entries[1], 1, &error);
    QVERIFY(psnr(other, made_[0].picture) < 35);
}

void TestPlan::handoutTextHoldsTitlesAndPointsInOrder()
{
    plan::Plan p = three();
    p.Entries[0].Points = kHostile[0] + "\n" + kHostile[3];
    p.Entries[1].Title = QStringLiteral("<i>Pass</i> & move 佐藤");
    const QString pdf = dir_.filePath("order.pdf");
    QString error;
    QVERIFY2(plan::WriteHandout(p, pdf, QPageSize(QPageSize::A4), played(), {}, &error), qPrintable(error));
    // Lines wrap where the page is full: words and their order count, not the breaks.
    const QString text = pdfText(pdf).simplified();
    QStringList expected{p.Title, "Team: " + p.Team, QStringLiteral("Total: 45 min"), "Bring bibs.", "Two goals."};
    for (int i = 0; i < 3; ++i) {
        const plan::Entry& e = p.Entries[size_t(i)];
        expected << QStringLiteral("%1. %2").arg(i + 1).arg(e.Title) << QStringLiteral("%1 min").arg(e.Minutes);
        expected += e.Points.split('\n');
    }
    qsizetype at = 0;
    for (const QString& line : expected) {
        const QString s = line.simplified();
        const qsizetype found = text.indexOf(s, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" missing or out of order in:\n%2").arg(s, text)));
        at = found + s.size();
    }
    QVERIFY(text.contains(
        QStringLiteral("Page 1 of %1").arg(plan::Handout(p, QPageSize(QPageSize::A4), 1200, PictureAt::Size()).PageCount())));
}

void TestPlan::noEntrySplitsAcrossPages()
{
    // Entries of very different lengths, so that some would straddle a page break.
    plan::Plan p = three();
    for (int i = 0; i < 7; ++i) {
        plan::Entry e = p.Entries[size_t(i % 3)];
        e.Title = QStringLiteral("Entry %1").arg(i + 4);
        QStringList lines;
        for (int k = 0; k < (i * 5) % 17 + 1; ++k) lines << QStringLiteral("Point %1.%2 of this entry").arg(i + 4).arg(k + 1);
        e.Points = lines.join('\n');
        p.Entries.push_back(e);
    }
    const QPageSize a4(QPageSize::A4);
    const plan::Handout layout(p, a4, 1200, PictureAt::Size());
    QVERIFY(layout.PageCount() >= 4);
    const QString pdf = dir_.filePath("long.pdf");
    QString error;
    QVERIFY2(plan::WriteHandout(p, pdf, a4, played(), {}, &error), qPrintable(error));
    std::vector<QString> pages;
    for (int page = 1; page <= layout.PageCount(); ++page) {
        pages.push_back(pdfText(pdf, page));
        QVERIFY2(pages.back().contains(QStringLiteral("Page %1 of %2").arg(page).arg(layout.PageCount())),
                 qPrintable(pages.back()));
    }
    QVERIFY(pdfText(pdf, layout.PageCount() + 1).trimmed().isEmpty());
    for (int i = 0; i < int(p.Entries.size()); ++i) {
        const auto [first, last] = layout.EntryPages(i);
        QCOMPARE(first, last);
        QCOMPARE(layout.PictureRectPage(i), first);
        // Its heading and its last point are on that page of the PDF.
        const plan::Entry& e = p.Entries[size_t(i)];
        const QString& page = pages[size_t(first)];
        QVERIFY2(page.contains(QStringLiteral("%1. %2").arg(i + 1).arg(e.Title)), qPrintable(page));
        QVERIFY2(page.contains(e.Points.split('\n').last()), qPrintable(e.Title + "\n" + page));
        // and the picture inside the page's margins.
        const QRectF r = layout.PictureRect(i);
        QVERIFY(r.top() >= 40 && r.bottom() <= a4.sizePoints().height() - 40);
    }
}

void TestPlan::failedHandoutLeavesNoFile()
{
    const plan::Plan p = three();
    QString error;
    // A folder that does not exist.
    QVERIFY(!plan::WriteHandout(p, dir_.filePath("no/such/folder/x.pdf"), QPageSize(QPageSize::A4), played(), {},
                                &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(dir_.filePath("no/such/folder/x.pdf")));
    // Cancelled half way: an old file stays as it was, a new one never appears.
    const QString old = dir_.filePath("old.pdf");
    QFile f(old);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    int calls = 0;
    const auto cancelSecond = [&calls](int, int) { return ++calls < 2; };
    plan::Plan longer = p;
    for (int i = 0; i < 4; ++i) longer.Entries.push_back(p.Entries[size_t(i % 3)]);
    QVERIFY(!plan::WriteHandout(longer, old, QPageSize(QPageSize::A4), played(), cancelSecond, &error));
    QCOMPARE(readText(old), QString("old"));
    calls = 0;
    QVERIFY(!plan::WriteHandout(longer, dir_.filePath("new.pdf"), QPageSize(QPageSize::A4), played(), cancelSecond,
                                &error));
    QVERIFY(!QFile::exists(dir_.filePath("new.pdf")));
    QCOMPARE(QDir(dir_.path()).entryList({"*.pdf*", ".*pdf*"}, QDir::Files | QDir::Hidden).filter("new"), QStringList());
}

void TestPlan::scriptDriverWritesAHandout()
{
    const QString planPath = dir_.filePath("my plan.kelvaroplan");
    QString error;
    QVERIFY(plan::WriteFile(planPath, three(), &error));
    const QString pdf = dir_.filePath("hand out.pdf");
    // Both paths contain a blank, so the script splits them into the right two arguments only when
    // they are quoted.
    QCOMPARE(run("handout " + story::Quote(planPath) + " " + story::Quote(pdf) + "\n"), QString());
    QVERIFY(readText(pdf).startsWith("%PDF"));
    QVERIFY(pdfText(pdf).contains("Third-man drill"));
    // A damaged plan: the script stops with the plan's line, and no PDF.
    const QString bad = dir_.filePath("bad.kelvaroplan");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Turns the second entry's 15 minutes into 15000, far beyond the 1440 allowed.
    f.write(three().Text().toUtf8().replace("minutes 15", "minutes 15000"));
    f.close();
    const QString refused = run("handout " + bad + " " + dir_.filePath("bad.pdf") + "\n");
    QVERIFY2(refused.startsWith("line 1: ") && refused.contains("no session plan: line "), qPrintable(refused));
    QVERIFY(!QFile::exists(dir_.filePath("bad.pdf")));
    QVERIFY(run("handout " + bad + "\n").contains("handout takes a plan and a PDF path"));
}

namespace {

// The program's state and clocks as the main menu holds them.
struct Program {
    MainState main;
    ui::Scheduler clock;
    ui::LiveDriver driver{clock};
    plan::PictureSource pictures;
    Program()
    {
        main.Anim = TestFrames();
        main.TeamName = "Menu FC";
        pictures = played(main.Anim);
    }
};

// Starts presenting on the window's own screen and steps to the first entry's board.
BoardWindow* firstBoardPresented(PresentWindow& w)
{
    w.Start(nullptr);
    if (!QTest::qWaitForWindowExposed(&w)) return nullptr;
    QTest::keyClick(&w, Qt::Key_PageDown);
    QTest::qWait(50);
    return w.Board();
}

bool waitForThumbnails(PlanWindow& w)
{
    // Handles events while it waits, up to 20 seconds, so a window still preparing its thumbnails
    // can get on with them.
    return QTest::qWaitFor([&w] { return w.ThumbnailsReady(); }, 20000);
}

// Answers the next modal dialog: a message box with `button`, else closes what it is.
// What it saw is kept in `seen` (the dialog's class, its text).
void answerNextDialog(QMessageBox::StandardButton button, QString* seen, int delay = 300)
{
    // Must be called before the step that opens the dialog: that step blocks, and the timer fires
    // in the dialog's own event loop. `seen` is kept as a pointer and has to live until then. If
    // no dialog is up when the timer fires, `seen` stays as it was.
    QTimer::singleShot(delay, [button, seen] {
        QWidget* top = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            if (seen) *seen = "QMessageBox: " + box->text();
            // A box without the wanted button is closed instead, so the test goes on and does not
            // hang.
            if (QAbstractButton* b = box->button(button)) b->click();
            else box->close();
        } else if (top) {
            if (seen) *seen = QString::fromLatin1(top->metaObject()->className()) + ": " + top->windowTitle();
            top->close();
        }
    });
}

} // namespace

// "Add saved board…": a drill comes in by the title its coach gave it; an untitled drill
// and any other board by the file's name.
void TestPlan::savedBoardsAreNamedByTheirDrillsTitle()
{
    const QString titled = dir_.filePath("rondo-file.kelvaro"), untitled = dir_.filePath("plain-drill.kelvaro");
    const QString drill = "nosettings\nopen drill\npitch half\n%1place own 0.5 0.5 7\nplay\nadvance 300\nstory %2\n";
    QCOMPARE(run(QString(drill).arg("title \"Rondo 4 v 2\"\n", titled)), QString());
    QCOMPARE(run(QString(drill).arg(QString(), untitled)), QString());
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, prog.pictures);
    QVERIFY(w.AddBoardFile(titled));
    QVERIFY(w.AddBoardFile(untitled));
    QVERIFY(w.AddBoardFile(dir_.filePath("warm-up.kelvaro")));
    QCOMPARE(int(w.Current().Entries.size()), 3);
    QCOMPARE(w.Current().Entries[0].Title, QStringLiteral("Rondo 4 v 2"));
    QCOMPARE(w.Current().Entries[1].Title, QStringLiteral("plain-drill"));
    QCOMPARE(w.Current().Entries[2].Title, QStringLiteral("warm-up"));
    // Unfiled boards start with the plan's own ten minutes and no points.
    QCOMPARE(w.Current().Entries[0].Minutes, 10);
    QCOMPARE(w.Current().Entries[0].Points, QString());

    // A drill filed in the library brings its minutes and coaching points along.
    const QString filed = dir_.filePath("filed.kelvaro");
    QCOMPARE(run("nosettings\ncategory rondo\nminutes 15\npoint \"Scan before the ball comes\"\n"
                 "point \"Split the two defenders\"\nopen drill\npitch half\ntitle \"Filed rondo\"\n"
                 "place own 0.5 0.5 7\nplay\nadvance 300\nstory " + filed + "\n"),
             QString());
    QVERIFY(w.AddBoardFile(filed));
    const plan::Entry& e = w.Current().Entries.back();
    QCOMPARE(e.Title, QStringLiteral("Filed rondo"));
    QCOMPARE(e.Minutes, 15);
    QCOMPARE(e.Points, QStringLiteral("Scan before the ball comes\nSplit the two defenders"));
}

void TestPlan::windowEditsSavesAndReopensAPlan()
{
    Program prog;
    const QString path = dir_.filePath("window.kelvaroplan");
    plan::Plan saved;
    {
        PlanWindow w(prog.main, prog.clock, prog.driver, prog.pictures);
        w.show();
        QCOMPARE(w.Current().Team, QString("Menu FC"));
        QVERIFY(!w.IsModified());
        for (int i = 0; i < 3; ++i) QVERIFY(w.AddBoard(made_[size_t(i)].board, QString("Board %1").arg(i + 1)));
        QString refusal;
        answerNextDialog(QMessageBox::Ok, &refusal);
        QVERIFY(!w.AddBoard("# kelvaro story 1\nnosettings\n", "cut"));
        QVERIFY2(refusal.contains("line 2: the board is never opened"), qPrintable(refusal));
        QCOMPARE(int(w.Current().Entries.size()), 3);
        QVERIFY(w.IsModified());
        w.Edit_Title->setText(kHostile[0]);
        w.Edit_Notes->setPlainText(kHostile[1] + kHostile[2]);
        w.Select(1);
        w.Edit_EntryTitle->setText(kHostile[3]);
        w.Spin_Minutes->setValue(25);
        w.Edit_Points->setPlainText("Timing of the run\nPlay way round");
        // The moment: the slider, whose far end is the story's end.
        QCOMPARE(w.Slider_Moment->maximum(), int(kBoards[1].moment + 2000));
        w.Slider_Moment->setValue(kBoards[1].moment);
        QCOMPARE(w.Current().Entries[1].Moment, std::int64_t(kBoards[1].moment));
        w.Select(0);
        w.Slider_Moment->setValue(w.Slider_Moment->maximum());
        QCOMPARE(w.Current().Entries[0].Moment, plan::kAtEnd);
        // Reordered: the third first.
        w.Select(2);
        w.MoveSelected(-1);
        w.MoveSelected(-1);
        QCOMPARE(w.Current().Entries[0].Title, QString("Board 3"));
        QCOMPARE(w.Selected(), 0);
        w.RemoveSelected();
        QCOMPARE(int(w.Current().Entries.size()), 2);
        QCOMPARE(w.Current().TotalMinutes(), 35);
        QVERIFY(waitForThumbnails(w));
        // The thumbnail is the board at the entry's moment (entry 2: the drill at 1.5 s).
        QString error;
        const QImage expected = played(prog.main.Anim).Of(w.Current().Entries[1], 0.5, &error);
        QCOMPARE(w.Thumbnail(1), expected);
        QVERIFY(w.Thumbnail(0) != expected);
        QVERIFY(w.SaveAs(path));
        QVERIFY(!w.IsModified());
        QVERIFY(w.windowTitle().endsWith("window.kelvaroplan"));
        saved = w.Current();
    }
    QCOMPARE(saved.Title, kHostile[0]);
    QCOMPARE(saved.Entries[1].Title, kHostile[3]);
    // Opened again (as F3, a drop or the command line open it): every field.
    PlanWindow again(prog.main, prog.clock, prog.driver, prog.pictures);
    QVERIFY(again.OpenFile(path));
    QVERIFY(again.Current() == saved);
    QVERIFY(!again.IsModified());
    // (The notes box keeps a typed text's line breaks as "\n".)
    QCOMPARE(again.Edit_Notes->toPlainText(), saved.Notes);
    QVERIFY(saved.Notes.endsWith(kHostile[2]));
    again.Select(1);
    QCOMPARE(again.Slider_Moment->value(), kBoards[1].moment);
    QCOMPARE(again.Spin_Minutes->value(), 25);
    // The handout from the window, without its dialog.
    QVERIFY(again.ExportHandout(dir_.filePath("window.pdf")));
    QVERIFY(pdfText(dir_.filePath("window.pdf")).simplified().contains(QString(kHostile[3]).simplified()));
    // Never onto the plan itself: said, and the plan stays.
    {
        const QByteArray before = readBytes(path);
        MessageBoxCatcher boxes;
        QVERIFY(!again.ExportHandout(path));
        QCOMPARE(boxes.texts, QStringList{"Cannot write \"" + path + "\": it is the plan itself"});
        QCOMPARE(readBytes(path), before);
    }
    // A damaged file: said with its line, and the window keeps its plan.
    QString seen;
    answerNextDialog(QMessageBox::Ok, &seen);
    QVERIFY(!again.OpenFile(QStringLiteral(KELVARO_TEST_DATA "/hostile-plan/moment-after-end.kelvaroplan")));
    QVERIFY2(seen.contains("line 9: the moment 9999 ms is after the end"), qPrintable(seen));
    QVERIFY(again.Current() == saved);
}

void TestPlan::windowAsksBeforeDroppingChanges()
{
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, prog.pictures);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Unchanged: closes without a question.
    QString seen;
    answerNextDialog(QMessageBox::Cancel, &seen, 200);
    w.close();
    QTest::qWait(300);
    QVERIFY(!w.isVisible());
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    w.show();
    w.Edit_Title->setText("x");
    answerNextDialog(QMessageBox::Cancel, &seen);
    w.close();
    QVERIFY(w.isVisible());
    QVERIFY2(seen.contains("not saved"), qPrintable(seen));
    seen.clear();
    answerNextDialog(QMessageBox::Discard, &seen);
    w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(seen.contains("not saved"));
    // Saving from the question writes the file first.
    PlanWindow v(prog.main, prog.clock, prog.driver, prog.pictures);
    v.show();
    const QString path = dir_.filePath("asked.kelvaroplan");
    QVERIFY(v.SaveAs(path));
    v.Edit_Team->setText("Changed FC");
    answerNextDialog(QMessageBox::Save, &seen);
    v.close();
    QVERIFY(!v.isVisible());
    plan::Plan p;
    QVERIFY(plan::ReadFile(path, p, nullptr));
    QCOMPARE(p.Team, QString("Changed FC"));
}

void TestPlan::presentingStepsThroughThePlan()
{
    Program prog;
    const plan::Plan p = three();
    PresentWindow w(p, prog.main, prog.clock, prog.driver);
    w.Start(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.isFullScreen());
    // Two steps to an entry, a title card and then its board: even steps are cards, odd ones
    // boards.
    QCOMPARE(w.StepCount(), 6);
    auto key = [&w](Qt::Key k) {
        // keyClick delivers to the widget it is given, whatever has the focus. With a board up the
        // key has to go there first, as it would for a user, to show which keys the board keeps
        // for itself.
        QWidget* target = w.Board() ? static_cast<QWidget*>(w.Board()) : static_cast<QWidget*>(&w);
        QTest::keyClick(target, k);
        QTest::qWait(30);
    };
    QCOMPARE(w.Step(), 0);
    QVERIFY(!w.Board());
    QVERIFY(w.StripText().startsWith("1 / 3   Rondo warm-up   title card"));
    key(Qt::Key_Right); // on a title card: next
    QCOMPARE(w.Step(), 1);
    QVERIFY(w.Board());
    QVERIFY(w.Board()->Playing());
    QCOMPARE(w.Board()->Board().GameMode(), 0);
    QVERIFY(w.StripText().contains("board"));
    // On the board the arrows are the board's (they move the pitch), not steps.
    key(Qt::Key_Right);
    QCOMPARE(w.Step(), 1);
    // The key reached the board, which is for watching while it plays: it goes on playing.
    QVERIFY(w.Board()->Playing());
    key(Qt::Key_PageDown);
    QCOMPARE(w.Step(), 2);
    QVERIFY(!w.Board());
    key(Qt::Key_PageDown);
    QCOMPARE(w.Step(), 3);
    // The mode of the entry's own "open 2"; the first board above had 0 from "open 0".
    QCOMPARE(w.Board()->Board().GameMode(), 2);
    // The drill's own opening (a white pitch), not the program's.
    QVERIFY(!w.Board()->Board().Main.CoatGreen);
    // The program's own pitch colour is untouched: the board plays on a state of its own.
    QVERIFY(prog.main.CoatGreen);
    key(Qt::Key_PageUp);
    QCOMPARE(w.Step(), 2);
    // On a title card the left arrow steps back; on a board the arrows do not step.
    key(Qt::Key_Left);
    QCOMPARE(w.Step(), 1);
    // From step 1, four presses reach step 5 and the other four must change nothing.
    for (int i = 0; i < 8; ++i) key(Qt::Key_PageDown);
    QCOMPARE(w.Step(), 5);  // the last step stays
    key(Qt::Key_Escape);
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(!w.Board());
}

void TestPlan::presentStretchRoundTrips_data()
{
    QTest::addColumn<qint64>("in");
    QTest::addColumn<qint64>("out");
    QTest::addColumn<QString>("line"); // what the file says (empty: no line)
    QTest::newRow("the default") << qint64(plan::kFirstInput) << qint64(plan::kAtEnd) << QString();
    QTest::newRow("from a moment to the end") << qint64(500) << qint64(plan::kAtEnd) << "present 500 end";
    QTest::newRow("from the first input to a moment") << qint64(plan::kFirstInput) << qint64(2000)
                                                      << "present first 2000";
    QTest::newRow("both moments") << qint64(0) << qint64(1500) << "present 0 1500";
    QTest::newRow("nothing but the end") << qint64(3500) << qint64(3500) << "present 3500 3500";
}

void TestPlan::presentStretchRoundTrips()
{
    QFETCH(qint64, in);
    QFETCH(qint64, out);
    QFETCH(QString, line);
    plan::Plan p = three();
    const QString before = p.Text();
    p.Entries[1].Present = {in, out};
    const QString text = p.Text();
    // The line comes only when it says something; without it the file is as it always was.
    if (line.isEmpty()) QCOMPARE(text, before);
    else {
        QCOMPARE(text.count("\npresent "), 1);
        QVERIFY2(text.contains("moment 1500\n" + line + "\n| # kelvaro story"), qPrintable(text.left(2000)));
    }
    plan::Plan back;
    QString error;
    QVERIFY2(plan::Parse(text, back, &error), qPrintable(error));
    QVERIFY(back == p);
    QCOMPARE(back.Text(), text);
}

void TestPlan::windowSetsTheStretchToPresent()
{
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, prog.pictures);
    w.show();
    const QString path = dir_.filePath("stretch.kelvaroplan");
    QVERIFY(plan::WriteFile(path, three(), nullptr));
    QVERIFY(w.OpenFile(path));
    w.Select(1);
    const plan::Stretch& s = w.Current().Entries[1].Present;
    // By default from the drill's first input (a click at 0.3 s) to its end.
    QCOMPARE(w.Slider_PresentIn->value(), 300);
    QCOMPARE(w.Slider_PresentOut->value(), w.Slider_PresentOut->maximum());
    QCOMPARE(w.Slider_PresentOut->maximum(), 3500);
    // Each release of a slider ends its step.
    w.Slider_PresentIn->setValue(1000);
    Q_EMIT w.Slider_PresentIn->sliderReleased();
    QCOMPARE(s, (plan::Stretch{1000, plan::kAtEnd}));
    w.Slider_PresentOut->setValue(2500);
    Q_EMIT w.Slider_PresentOut->sliderReleased();
    QCOMPARE(s, (plan::Stretch{1000, 2500}));
    // The two never cross: the end pulled before the start takes the start with it.
    w.Slider_PresentOut->setValue(800);
    Q_EMIT w.Slider_PresentOut->sliderReleased();
    QCOMPARE(s, (plan::Stretch{800, 800}));
    QCOMPARE(w.Slider_PresentIn->value(), 800);
    // Back at the first input and the far end: the default, which the file does not name.
    w.Slider_PresentIn->setValue(300);
    Q_EMIT w.Slider_PresentIn->sliderReleased();
    w.Slider_PresentOut->setValue(3500);
    Q_EMIT w.Slider_PresentOut->sliderReleased();
    QVERIFY(s.IsDefault());
    QVERIFY(!w.Current().Text().contains("\npresent "));
    // Each a step of the plan's undo, which the sliders follow.
    QCOMPARE(w.Act_Undo->text(), QString("Undo Change the stretch to present"));
    w.Act_Undo->trigger();
    QCOMPARE(s, (plan::Stretch{plan::kFirstInput, 800}));
    QCOMPARE(w.Slider_PresentOut->value(), 800);
    w.Act_Undo->trigger();
    QCOMPARE(s, (plan::Stretch{800, 800}));
    QCOMPARE(w.Slider_PresentIn->value(), 800);
}

void TestPlan::presentingPlaysTheStretchAndHoldsOnTheMoment()
{
    Program prog;
    plan::Plan p = three();
    p.Entries.resize(2);
    // The warm-up as it comes (its first input, a Space, at 0.4 s); the drill from 1.0 s to
    // 2.5 s of its 3.5 s, holding on its picture at 1.5 s.
    p.Entries[1].Present = {1000, 2500};
    PresentWindow w(p, prog.main, prog.clock, prog.driver);
    w.Start(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto key = [&w](Qt::Key k) {
        QTest::keyClick(w.Board() ? static_cast<QWidget*>(w.Board()) : static_cast<QWidget*>(&w), k);
        QTest::qWait(30);
    };
    key(Qt::Key_PageDown);
    QVERIFY(w.Board() && w.Board()->Playing());
    // The default stretch: from the first input, not from the idle start.
    QCOMPARE(w.StretchIn(), std::int64_t(400));
    QVERIFY(w.Board()->Player()->Position() >= 400);
    QVERIFY(w.Board()->Player()->Position() < 1000);
    QCOMPARE(w.Board()->Player()->Length(), std::int64_t(2300));
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    BoardWindow* b = w.Board();
    QVERIFY(b && b->Playing());
    story::Playback* play = b->Player();
    QVERIFY(play->Position() >= 1000 && play->Position() < 1400);
    // The timeline marks the stretch; the story ends with it.
    QCOMPARE(b->Timeline().markIn, std::int64_t(1000));
    QCOMPARE(b->Timeline().markOut, std::int64_t(2500));
    QCOMPARE(play->Length(), std::int64_t(2500));
    QVERIFY(!b->HeldStill());
    // Played to its end, it holds on the entry's moment.
    QTRY_VERIFY_WITH_TIMEOUT(b->HeldStill() && play->Position() == 1500, 6000);
    QTest::qWait(300);
    QCOMPARE(play->Position(), std::int64_t(1500));
    QVERIFY(b->HeldStill());
    // Home goes to the stretch's start, End back to the hold on the moment.
    key(Qt::Key_Home);
    QCOMPARE(play->Position(), std::int64_t(1000));
    key(Qt::Key_End);
    QTRY_COMPARE(play->Position(), std::int64_t(1500));
    QVERIFY(b->HeldStill());
    // Going on from the hold plays the stretch again from its start.
    key(Qt::Key_F8);
    QVERIFY(!b->HeldStill());
    QVERIFY(play->Position() >= 1000 && play->Position() < 1400);
    QTRY_VERIFY_WITH_TIMEOUT(b->HeldStill() && play->Position() == 1500, 6000);
    // F4 is End.
    key(Qt::Key_Home);
    key(Qt::Key_F4);
    QTRY_COMPARE(play->Position(), std::int64_t(1500));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!w.isVisible());
}

void TestPlan::presentingShowsTheBoardOnBlackWithoutControls()
{
    Program prog;
    PresentWindow w(three(), prog.main, prog.clock, prog.driver);
    BoardWindow* b = firstBoardPresented(w);
    QVERIFY(b && b->Playing());
    QVERIFY(b->width() != b->height() * 719 / 640); // bars beside or above the board
    const QRectF board = b->View().BoardArea();
    const QPoint beyond = board.left() > 4 ? QPoint(2, b->height() / 2) : QPoint(b->width() / 2, 2);
    const QRect bar = TimelineRect(b->rect());
    QImage hidden = b->grab().toImage();
    QCOMPARE(QColor(hidden.pixel(beyond)), QColor(Qt::black));
    // No timeline and no playing mark until the mouse moves.
    QVERIFY(!b->ControlsShown());
    QTest::mouseMove(b, b->rect().center());
    QTRY_VERIFY(b->ControlsShown());
    const QImage shown = b->grab().toImage();
    QVERIFY(shown.copy(bar) != hidden.copy(bar));
    QCOMPARE(QColor(shown.pixel(beyond)), QColor(Qt::black));
    // A few seconds later they go again.
    QTRY_VERIFY_WITH_TIMEOUT(!b->ControlsShown(), BoardWindow::ControlsShowMs + 2000);
    // The strip stays: where in the plan the room is.
    QVERIFY(w.StripText().startsWith("1 / 3   Rondo warm-up   board"));
    // A board on its own keeps its grey bars and its controls.
    BoardWindow own(prog.main, prog.clock, prog.driver);
    QVERIFY(own.ControlsShown());
}

void TestPlan::presentingKeepsThePitchWholeAboveTheTimeline()
{
    Program prog;
    PresentWindow w(three(), prog.main, prog.clock, prog.driver);
    BoardWindow* b = firstBoardPresented(w);
    QVERIFY(b && b->Playing());
    // Held still, so that the two pictures show one moment.
    QTest::keyClick(b, Qt::Key_F8);
    QVERIFY(b->HeldStill());
    const QRect strip = TimelineRect(b->rect());
    const QRect board = b->View().BoardArea().toAlignedRect();
    QVERIFY(!board.intersects(strip));
    // The strip's buttons (the toolbar's are hidden while presenting).
    QList<QToolButton*> buttons;
    for (QToolButton* t : b->findChildren<QToolButton*>())
        if (t->objectName().startsWith("timeline-")) buttons << t;
    QVERIFY(buttons.size() >= 7);
    for (const QToolButton* t : buttons) QVERIFY(!t->isVisible());
    QCoreApplication::processEvents();
    const QImage hidden = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The mouse moves (elsewhere than the other tests leave it): the strip shows under the
    // board, the board stays where it was.
    QTest::mouseMove(b, b->rect().center() + QPoint(31, 17));
    QTRY_VERIFY(b->ControlsShown());
    QCOMPARE(b->View().BoardArea().toAlignedRect(), board);
    for (const QToolButton* t : buttons) {
        QVERIFY(t->isVisible());
        QVERIFY(strip.contains(t->geometry()));
        // Light on the dark strip a dark room wants.
        QVERIFY(t->palette().color(QPalette::Window).lightness() < 80);
    }
    const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown.copy(strip) != hidden.copy(strip));
    // The pitch's bottom half is the same pixels with the timeline shown (the playing mark
    // stands in its top right corner).
    const QRect lower(board.left(), board.center().y(), board.width(), board.bottom() - board.center().y() + 1);
    QVERIFY(shown.copy(lower) == hidden.copy(lower));
    // The mouse resting on a button keeps them shown past the few seconds.
    QTest::qWait(BoardWindow::ControlsShowMs - 600);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(buttons.front(), &enter);
    QTest::qWait(1200);
    QVERIFY(b->ControlsShown());
    QTRY_VERIFY_WITH_TIMEOUT(!b->ControlsShown(), BoardWindow::ControlsShowMs + 2000);
    for (const QToolButton* t : buttons) QVERIFY(!t->isVisible());
}

void TestPlan::menuOpensPlansByKeyAndByFile()
{
    Program prog;
    RecordingReporterForPlan reporter;
    prog.main.Report = &reporter;
    TFrm_Anim frames; // the menu's own; the state already has the tests'
    // The menu, its drop handler within reach.
    struct Menu : TFrm_Main {
        using TFrm_Main::TFrm_Main;
        using TFrm_Main::dropEvent;
    } menu(prog.main, prog.clock, prog.driver, frames);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QString seen;
    answerNextDialog(QMessageBox::Ok, &seen);
    QTest::keyClick(&menu, Qt::Key_F5);
    QVERIFY2(seen.startsWith("kel::PlanWindow"), qPrintable(seen));
    const QString path = dir_.filePath("menu.kelvaroplan");
    QVERIFY(plan::WriteFile(path, three(), nullptr));
    QString title;
    QTimer::singleShot(400, [&title] {
        if (auto* w = qobject_cast<PlanWindow*>(QApplication::activeModalWidget())) {
            title = w->Current().Title + " / " + QString::number(w->Current().Entries.size());
            w->close();
        }
    });
    menu.OpenFile(path);
    QCOMPARE(title, QString("Tuesday: pressing / 3"));
    // Dropped on the menu, the same.
    title.clear();
    QTimer::singleShot(400, [&title] {
        if (auto* w = qobject_cast<PlanWindow*>(QApplication::activeModalWidget())) {
            title = w->Current().Title;
            w->close();
        }
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    menu.dropEvent(&drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(title, QString("Tuesday: pressing"));
    // A damaged plan is refused with its line; no window opens.
    seen.clear();
    answerNextDialog(QMessageBox::Ok, &seen);
    menu.OpenFile(QStringLiteral(KELVARO_TEST_DATA "/hostile-plan/cut-short.kelvaroplan"));
    QVERIFY2(seen.contains("is not a session plan Kelvaro can open") && seen.contains("the file is cut short"),
             qPrintable(seen));
    // A saved board still opens as a board.
    const QString board = dir_.filePath("menu.kelvaro");
    QFile f(board);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(made_[0].board.toUtf8());
    f.close();
    seen.clear();
    answerNextDialog(QMessageBox::Ok, &seen);
    menu.OpenFile(board);
    QVERIFY2(seen.startsWith("kel::BoardWindow"), qPrintable(seen));
    QVERIFY(reporter.messages.isEmpty());
}

namespace {

using Head = plan::PlanDocument::Head;

// Every kind of edit of a plan of three entries, with the step's name.
struct Edit {
    const char* name;
    const char* text;
    std::function<void(plan::PlanDocument&)> apply;
};

const Edit kEdits[] = {
    {"title", "Edit title", [](plan::PlanDocument& d) { d.SetHead(Head::Title, "Thursday"); }},
    {"date", "Edit date", [](plan::PlanDocument& d) { d.SetHead(Head::Date, "2027-01-07"); }},
    {"team", "Edit team", [](plan::PlanDocument& d) { d.SetHead(Head::Team, "U14"); }},
    {"notes", "Edit notes", [](plan::PlanDocument& d) { d.SetHead(Head::Notes, "Cones.\\nWater."); }},
    {"entry title", "Edit entry title", [](plan::PlanDocument& d) { d.SetEntryTitle(1, "Renamed 佐藤"); }},
    {"minutes", "Edit minutes", [](plan::PlanDocument& d) { d.SetMinutes(2, 45); }},
    {"points", "Edit coaching points", [](plan::PlanDocument& d) { d.SetPoints(0, "Low\\nand fast"); }},
    {"moment", "Move the picture's moment", [](plan::PlanDocument& d) { d.SetMoment(1, 700); }},
    {"moment to the end", "Move the picture's moment", [](plan::PlanDocument& d) { d.SetMoment(0, plan::kAtEnd); }},
    {"stretch to present", "Change the stretch to present",
     [](plan::PlanDocument& d) { d.SetPresent(1, plan::Stretch{500, 1200}); }},
    {"add", "Add entry",
     [](plan::PlanDocument& d) {
         plan::Entry e = d.Current().Entries[0];
         e.Title = "Added";
         d.Add(e);
     }},
    {"move up", "Move entry", [](plan::PlanDocument& d) { d.Move(2, -1); }},
    {"move down", "Move entry", [](plan::PlanDocument& d) { d.Move(0, 1); }},
    {"move two places", "Move entry", [](plan::PlanDocument& d) { d.Move(0, 2); }},
    {"remove the first", "Remove entry", [](plan::PlanDocument& d) { d.Remove(0); }},
    {"remove the last", "Remove entry", [](plan::PlanDocument& d) { d.Remove(2); }},
};

std::vector<plan::EntryId> idsOf(const plan::PlanDocument& d)
{
    std::vector<plan::EntryId> ids;
    for (int i = 0; i < d.Count(); ++i) ids.push_back(d.IdAt(i));
    return ids;
}

// Each entry's board is the board its id had before: ids go with their entries.
bool idsFollowBoards(const plan::Plan& before, const std::vector<plan::EntryId>& idsBefore,
                     const plan::PlanDocument& d)
{
    for (int i = 0; i < d.Count(); ++i) {
        const auto at = std::find(idsBefore.begin(), idsBefore.end(), d.IdAt(i));
        if (at == idsBefore.end()) continue;
        if (before.Entries[size_t(at - idsBefore.begin())].Board != d.Current().Entries[size_t(i)].Board) return false;
    }
    return true;
}

std::int64_t storyEnd(const QString& board)
{
    story::Story s;
    return story::Parse(board, s, nullptr) ? s.End : -1;
}

} // namespace

void TestPlan::everyEditUndoesAndRedoes_data()
{
    QTest::addColumn<int>("edit");
    for (int i = 0; i < int(std::size(kEdits)); ++i) QTest::newRow(kEdits[i].name) << i;
}

void TestPlan::everyEditUndoesAndRedoes()
{
    QFETCH(int, edit);
    const Edit& e = kEdits[edit];
    plan::PlanDocument doc;
    // Distinct boards, so that a mix-up of entries shows.
    plan::Plan p = three();
    p.Entries[2].Board = made_[2].board;
    doc.Reset(p, dir_.filePath("undo.kelvaroplan"));
    QSignalSpy modified(&doc, &plan::PlanDocument::ModifiedChanged);
    const plan::Plan before = doc.Current();
    const std::vector<plan::EntryId> ids = idsOf(doc);
    QVERIFY(!doc.IsModified());

    e.apply(doc);
    const plan::Plan after = doc.Current();
    const std::vector<plan::EntryId> idsAfter = idsOf(doc);
    QVERIFY(!(after == before));
    QVERIFY(doc.IsModified());
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.last().at(0).toBool(), true);
    QCOMPARE(doc.UndoStack().count(), 1);
    QCOMPARE(doc.UndoStack().undoText(), QString(e.text));
    QVERIFY(idsFollowBoards(before, ids, doc));

    // Undone: the plan exactly as it was, its entries with their ids, not modified.
    doc.UndoStack().undo();
    QVERIFY(doc.Current() == before);
    QVERIFY(idsOf(doc) == ids);
    QVERIFY(!doc.IsModified());
    QCOMPARE(modified.last().at(0).toBool(), false);
    QCOMPARE(doc.Current().Text(), p.Text());

    // Redone: the edit again.
    doc.UndoStack().redo();
    QVERIFY(doc.Current() == after);
    QVERIFY(idsOf(doc) == idsAfter);
    QVERIFY(doc.IsModified());

    // Saved there, it is the clean state: undo leaves it modified, redo back is not.
    doc.MarkSaved(dir_.filePath("undo.kelvaroplan"));
    QVERIFY(!doc.IsModified());
    doc.UndoStack().undo();
    QVERIFY(doc.IsModified());
    QVERIFY(doc.Current() == before);
    doc.UndoStack().redo();
    QVERIFY(!doc.IsModified());
    // The same edit once more is no step (nothing changes) or a new one, never a lost one.
    const int steps = doc.UndoStack().count();
    e.apply(doc);
    QVERIFY(doc.UndoStack().count() == steps || doc.UndoStack().count() == steps + 1);
}

void TestPlan::typingIsOneStepPerField()
{
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, prog.pictures);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.AddBoard(made_[0].board, "A"));
    QVERIFY(w.AddBoard(made_[1].board, "B"));
    QUndoStack& stack = w.Document().UndoStack();
    QCOMPARE(stack.count(), 2);
    QCOMPARE(w.Act_Undo->text(), QString("Undo Add entry"));
    // The buttons carry the actions, their texts with them.
    bool shown = false;
    for (QToolButton* b : w.findChildren<QToolButton*>()) shown = shown || b->defaultAction() == w.Act_Undo;
    QVERIFY(shown);

    w.Edit_Title->setFocus();
    QTest::keyClicks(w.Edit_Title, "Pressing");
    QCOMPARE(w.Current().Title, QString("Pressing"));
    QCOMPARE(stack.count(), 3);
    QCOMPARE(w.Act_Undo->text(), QString("Undo Edit title"));
    // Another field is a step of its own (the selected entry's points).
    w.Edit_Points->setFocus();
    QTest::keyClicks(w.Edit_Points, "Scan");
    QCOMPARE(w.Current().Entries[1].Points, QString("Scan"));
    QCOMPARE(stack.count(), 4);
    // Back in the title: a new session of typing, a new step.
    w.Edit_Title->setFocus();
    QTest::keyClicks(w.Edit_Title, " high");
    QCOMPARE(stack.count(), 5);
    // A letter typed and taken back is no step at all.
    QTest::keyClicks(w.Edit_EntryTitle, "x");
    QTest::keyClick(w.Edit_EntryTitle, Qt::Key_Backspace);
    QCOMPARE(w.Current().Entries[1].Title, QString("B"));
    QCOMPARE(stack.count(), 5);

    // Ctrl+Z in a text box is the plan's undo, step by step; the boxes follow.
    w.Edit_Title->setFocus();
    QTest::keyClick(w.Edit_Title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Current().Title, QString("Pressing"));
    QCOMPARE(w.Edit_Title->text(), QString("Pressing"));
    QTest::keyClick(w.Edit_Title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Current().Entries[1].Points, QString());
    QCOMPARE(w.Edit_Points->toPlainText(), QString());
    QTest::keyClick(w.Edit_Title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Current().Title, QString());
    QCOMPARE(w.Edit_Title->text(), QString());
    QTest::keyClick(w.Edit_Title, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.Current().Title, QString("Pressing"));
    QCOMPARE(w.Edit_Title->text(), QString("Pressing"));
    // Typing after an undo does not melt into the step before it.
    QTest::keyClicks(w.Edit_Title, "!");
    QCOMPARE(w.Current().Title, QString("Pressing!"));
    stack.undo();
    QCOMPARE(w.Current().Title, QString("Pressing"));

    // Saved, typed, undone: back at the saved plan, not modified, the title says so.
    QVERIFY(w.SaveAs(dir_.filePath("typed.kelvaroplan")));
    QTest::keyClicks(w.Edit_Team, " II");
    QVERIFY(w.IsModified());
    QVERIFY(w.windowTitle().endsWith(" *"));
    QTest::keyClick(w.Edit_Team, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Current().Team, QString("Menu FC"));
    QVERIFY(!w.IsModified());
    QVERIFY(w.windowTitle().endsWith("typed.kelvaroplan"));
    // Undone past the save: modified again, and closing asks.
    stack.undo();
    QVERIFY(w.IsModified());
    QString seen;
    answerNextDialog(QMessageBox::Discard, &seen);
    w.close();
    QVERIFY2(seen.contains("not saved"), qPrintable(seen));
}

void TestPlan::entriesKeepTheirPicturesByIdentity()
{
    Program prog;
    std::atomic<int> drawn{0};
    const plan::PictureSource real = prog.pictures;
    plan::PictureSource counting{real.Size, [&drawn, real](const QString& b, std::int64_t m, double s, QString* e) {
                                     ++drawn;
                                     return real.Picture(b, m, s, e);
                                 },
                                 {}};
    PlanWindow w(prog.main, prog.clock, prog.driver, counting);
    for (int i = 0; i < 3; ++i) QVERIFY(w.AddBoard(made_[size_t(i)].board, QString(QChar('A' + i))));
    QVERIFY(waitForThumbnails(w));
    QCOMPARE(drawn.load(), 3);
    std::map<QString, QImage> picture;
    std::map<QString, std::int64_t> length;
    for (int i = 0; i < 3; ++i) {
        picture[w.Current().Entries[size_t(i)].Title] = w.Thumbnail(i);
        length[w.Current().Entries[size_t(i)].Title] = w.Document().Length(i);
    }
    QCOMPARE(length["B"], std::int64_t(kBoards[1].moment + 2000));
    auto keepsItsOwn = [&] {
        for (int i = 0; i < w.Document().Count(); ++i) {
            const QString& t = w.Current().Entries[size_t(i)].Title;
            if (w.Thumbnail(i).cacheKey() != picture[t].cacheKey() || w.Document().Length(i) != length[t]) return false;
        }
        return w.ThumbnailsReady();
    };
    // Reordered: C A B, each with its own picture and length, nothing drawn again.
    w.Select(2);
    w.MoveSelected(-1);
    w.MoveSelected(-1);
    QCOMPARE(w.Current().Entries[0].Title, QString("C"));
    QVERIFY(keepsItsOwn());
    // Removed and brought back by undo: its picture comes back with it.
    w.RemoveSelected();
    QCOMPARE(w.Current().Entries[0].Title, QString("A"));
    QVERIFY(keepsItsOwn());
    w.Act_Undo->trigger();
    QCOMPARE(w.Current().Entries[0].Title, QString("C"));
    QVERIFY(keepsItsOwn());
    w.Act_Undo->trigger();
    w.Act_Undo->trigger();
    QCOMPARE(w.Current().Entries[2].Title, QString("C"));
    QVERIFY(keepsItsOwn());
    QTest::qWait(300);
    QCOMPARE(drawn.load(), 3);
    // A moment moved: that entry's picture alone is drawn again, at the new moment.
    w.Select(1);
    w.Slider_Moment->setValue(300);
    QVERIFY(!w.ThumbnailsReady());
    QVERIFY(waitForThumbnails(w));
    QCOMPARE(drawn.load(), 4);
    QString error;
    QCOMPARE(w.Thumbnail(1), real.Of(w.Current().Entries[1], 0.5, &error));
    QVERIFY(w.Thumbnail(1) != picture["B"]);
    // Undone: the picture at the moment before.
    w.Act_Undo->trigger();
    QVERIFY(waitForThumbnails(w));
    QCOMPARE(w.Thumbnail(1), picture["B"]);
    // A moment moved and its entry removed before the new picture was drawn: back by an
    // undo, it is drawn at that moment.
    w.Select(0);
    w.Slider_Moment->setValue(200);
    w.RemoveSelected();
    QTest::qWait(400); // past the pause after which a moved moment is drawn
    w.Act_Undo->trigger();
    QCOMPARE(w.Current().Entries[0].Moment, std::int64_t(200));
    QVERIFY(waitForThumbnails(w));
    QCOMPARE(w.Thumbnail(0), real.Of(w.Current().Entries[0], 0.5, &error));
}

void TestPlan::eachStoryIsReadOnce()
{
    int reads = 0;
    plan::PlanDocument doc([&reads](const QString& board) {
        ++reads;
        return storyEnd(board);
    });
    const plan::Plan p = three();
    doc.Reset(p, QString());
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < doc.Count(); ++i) QCOMPARE(doc.Length(i), storyEnd(p.Entries[size_t(i)].Board));
    QCOMPARE(reads, 3);
    // Moved, removed, undone and redone: each entry keeps what was learnt of it.
    doc.Move(0, 2);
    doc.Remove(1);
    doc.UndoStack().undo();
    doc.UndoStack().undo();
    doc.UndoStack().redo();
    for (int i = 0; i < doc.Count(); ++i) QCOMPARE(doc.Length(i), storyEnd(doc.Current().Entries[size_t(i)].Board));
    QCOMPARE(reads, 3);

    // Read from its file, a plan brings its lengths: no board is read again for them.
    const QString path = dir_.filePath("lengths.kelvaroplan");
    QVERIFY(plan::WriteFile(path, p, nullptr));
    plan::Plan back;
    std::vector<std::int64_t> lengths;
    QString error;
    QVERIFY2(plan::ReadFile(path, back, &error, &lengths), qPrintable(error));
    QCOMPARE(int(lengths.size()), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(lengths[size_t(i)], storyEnd(p.Entries[size_t(i)].Board));
    reads = 0;
    doc.Reset(back, path, lengths);
    for (int i = 0; i < doc.Count(); ++i) QCOMPARE(doc.Length(i), lengths[size_t(i)]);
    QCOMPARE(reads, 0);
    // A board added as the window adds one (its length learnt as it was read), none either.
    plan::Entry e;
    std::int64_t length = -1;
    QVERIFY(plan::BoardOf(made_[1].board, e.Board, &error, &length));
    QCOMPARE(length, storyEnd(made_[1].board));
    doc.Add(e, length);
    QCOMPARE(doc.Length(3), length);
    QCOMPARE(reads, 0);
    // A damaged file gives no lengths.
    QVERIFY(!plan::ReadFile(QStringLiteral(KELVARO_TEST_DATA "/hostile-plan/cut-short.kelvaroplan"), back, &error,
                            &lengths));
    QVERIFY(lengths.empty());
}

// A plan read from its file, the plan it gives included: at most three times its size in
// memory at the peak, whatever its board's lines are.
void TestPlan::readingTakesAtMostThreeTimesItsSize_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty lines") << QByteArray("|\n");
    QTest::newRow("moves") << QByteArray("| advance 16\n| move 300 200\n");
    QTest::newRow("keys") << QByteArray("| key 0\n");
}

void TestPlan::readingTakesAtMostThreeTimesItsSize()
{
    QFETCH(QByteArray, line);
    const QString path = dir_.filePath("large.kelvaroplan");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("# kelvaro plan 1 (Kelvaro 1.2)\ntitle \"Large\"\nentry \"Bulk\"\npoints \"Scan\"\n"
                "| # kelvaro story 1 (Kelvaro 1.2)\n| nosettings\n| open 6\n| down left 300 200\n");
        const QByteArray chunk = line.repeated(4096);
        while (f.size() < (20 << 20)) f.write(chunk);
        f.write("| up left 300 200\n| # end\nentry \"Small\"\n" + made_[0].board.toUtf8().replace("\n", "\n| ").prepend("| ").chopped(2) +
                "# end\n");
    }
    const qint64 size = QFileInfo(path).size();
    const PeakMemory memory;
    if (!memory.ok()) QSKIP("this system cannot reset the peak memory figure (/proc/self/clear_refs)");
    QElapsedTimer clock;
    clock.start();
    plan::Plan p;
    QString error;
    QVERIFY2(plan::ReadFile(path, p, &error), qPrintable(error));
    const double peak = memory.Bytes();
    QCOMPARE(int(p.Entries.size()), 2);
    QCOMPARE(p.Entries[1].Board, made_[0].board);
    const double ratio = peak / double(size);
    qInfo("a %.0f MB plan read with a peak of %.0f MB more in %lld ms: %.2f times its size", size / 1048576.0,
          peak / 1048576.0, qint64(clock.elapsed()), ratio);
    QVERIFY2(ratio <= 3.0, qPrintable(QString::number(ratio)));
}

// Coaching points of what a page prints and boards of a day in all are read, and so is
// every number of their lines; one more is refused (damagedPlansAreRefused).
void TestPlan::boundsAreTakenUpToTheirEnd()
{
    const QString halfDay = "| # kelvaro story 1\n| nosettings\n| open 5\n| advance 43200000\n| # end\n";
    const QString text = "# kelvaro plan 1\nentry \"A\"\nminutes +7\npoints \"" + QString(20000, QChar(u'語')) + "\"\n" +
                         halfDay + "entry \"B\"\nmoment 43200000\n" + halfDay + "# end\n";
    plan::Plan p;
    QString why;
    std::vector<std::int64_t> lengths;
    QVERIFY2(plan::Parse(text, p, &why, &lengths), qPrintable(why));
    QCOMPARE(p.Entries[0].Points.size(), 20000);
    QCOMPARE(p.Entries[0].Minutes, 7);
    QCOMPARE(lengths, (std::vector<std::int64_t>{43200000, 43200000}));
    QCOMPARE(p.Entries[1].Moment, std::int64_t(43200000));
    // Typed in the window, the points are held to what the reader takes: the plan saved
    // opens again.
    plan::PlanDocument doc([](const QString&) { return std::int64_t(0); });
    doc.Reset(p, QString(), lengths);
    doc.SetPoints(0, QString(20001, QChar('x')));
    QCOMPARE(doc.Current().Entries[0].Points, QString(20000, QChar('x')));
    QVERIFY2(plan::Parse(doc.Current().Text(), p, &why), qPrintable(why));
    // Nor can the window put together boards that play over a day: that plan could be
    // saved but never opened again.
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, prog.pictures);
    const QString board = "# kelvaro story 1\nnosettings\nopen 5\nadvance 43200000\n# end\n";
    QVERIFY(w.AddBoard(board, "A"));
    QVERIFY(w.AddBoard(board, "B")); // a day, to the millisecond
    {
        MessageBoxCatcher boxes;
        QVERIFY(!w.AddBoard("# kelvaro story 1\nnosettings\nopen 5\nadvance 1\n# end\n", "C"));
        QCOMPARE(boxes.texts, QStringList{"The boards of a plan play at most a day in all; with this one they would "
                                          "play 24.0 hours."});
    }
    QCOMPARE(int(w.Current().Entries.size()), 2);
    QVERIFY2(plan::Parse(w.Current().Text(), p, &why), qPrintable(why));
    // The first input, read from the board's start only, is the whole reader's.
    const char* const boards[] = {
        "nosettings\nopen 3\nadvance 900\n",
        "nosettings\nopen 3\nkey 32\nadvance 50\n",
        "nosettings\nteam my \"key advance\"\nopen 5\nadvance 120\nadvance 30\ndown right 400 300\nup right 400 300\nadvance 10\n",
        "nosettings\nopen 6\nadvance 7\nwheel up\nadvance 5\nkey 13\n",
    };
    for (const char* b : boards) {
        QString board;
        QVERIFY2(plan::BoardOf(QStringLiteral("# kelvaro story 1\n") + b + "# end\n", board, &why), b);
        story::Story whole;
        QVERIFY(story::Parse(board, whole, &why));
        QCOMPARE(plan::FirstInputIn(board), plan::FirstInputOf(whole));
    }
}

// A PDF target that is the plan itself (by its path, another spelling of it or a link)
// or a file of the system is refused, saying why; the plan stays as it was.
void TestPlan::handoutTargetsThatAreNoPdf_data()
{
    QTest::addColumn<QString>("target"); // PLAN stands for the plan's path, DIR for its folder
    QTest::addColumn<QString>("err");
    const QString itself = "line 1: the PDF \"TARGET\" is the plan itself: its handout would replace it";
    QTest::newRow("the plan") << "PLAN" << itself;
    QTest::newRow("the plan, another spelling") << "DIR/./p l a n.kelvaroplan" << itself;
    QTest::newRow("a link to the plan") << "DIR/link.pdf" << itself;
    QTest::newRow("/proc/self/mem") << "/proc/self/mem" << "line 1: Cannot write \"/proc/self/mem\": \"mem\" is not a regular file";
}

void TestPlan::handoutTargetsThatAreNoPdf()
{
    QFETCH(QString, target);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString planPath = dir.filePath("p l a n.kelvaroplan");
    QVERIFY(plan::WriteFile(planPath, three(), nullptr));
    const QString before = readText(planPath);
    QVERIFY(QFile::link(planPath, dir.filePath("link.pdf")));
    target.replace("PLAN", planPath).replace("DIR", dir.path());
    const QString refused = run("handout " + story::Quote(planPath) + " " + story::Quote(target) + "\n");
    QCOMPARE(refused.trimmed(), err.replace("TARGET", target));
    QCOMPARE(readText(planPath), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"link.pdf", "p l a n.kelvaroplan"}));
}

QTEST_MAIN(TestPlan)
#include "tst_plan.moc"
