// The plan window and the handout answer in time whatever the plan holds: a render of a
// day-long board stops soon after Cancel or the window's close; long coaching points
// select quickly; a handout of many long entries lays out in time linear in its pages.
#include "TestFrames.h"
#include "base/MainState.h"
#include "plan/Handout.h"
#include "plan/Plan.h"
#include "plan/PlanFile.h"
#include "plan/PlanWindow.h"
#include "ui/LiveDriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace kel;

namespace {

// What the program's menu hands the plan window.
struct Program {
    MainState main;
    ui::Scheduler clock;
    ui::LiveDriver driver{clock};
    Program() { main.Anim = TestFrames(); }
};

// A saved board whose story runs a whole day (or `ms`): seconds of playing to its end.
QString dayLongBoard(std::int64_t ms = 86400000, int mode = 5)
{
    QString board, why;
    const QString story =
        QStringLiteral("# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen %1\nadvance %2\n# end\n").arg(mode).arg(ms);
    if (!plan::BoardOf(story, board, &why)) qFatal("%s", qPrintable(why));
    return board;
}

plan::Plan longPlan(int entries, const QString& board)
{
    plan::Plan p;
    p.Title = QStringLiteral("A long day");
    for (int i = 0; i < entries; ++i) {
        plan::Entry e;
        e.Title = QStringLiteral("Day %1").arg(i + 1);
        e.Minutes = 10;
        e.Board = board;
        p.Entries.push_back(e);
    }
    return p;
}

plan::Plan dayLongPlan(int entries)
{
    return longPlan(entries, dayLongBoard());
}

// A plan of `entries` boards that play a day in all, the most a plan file may hold: each
// a tactics board of both teams, seconds of playing however many share the day.
plan::Plan dayInAllPlan(int entries)
{
    return longPlan(entries, dayLongBoard(86400000 / entries, 6));
}

// Pictures that take no time: only the layout is measured.
plan::PictureSource blankPictures()
{
    return {QSize(719, 640), [](const QString&, std::int64_t, double scale, QString*) {
                QImage img(QSize(719, 640) * scale, QImage::Format_RGB32);
                img.fill(Qt::white);
                return img;
            },
            {}};
}

// `n` letters without a blank: one word a line can hold only in pieces.
QString noBlank(int n)
{
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i) s += QChar('a' + i % 26);
    return s;
}

} // namespace

class TestPlanResponsive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cancelStopsTheHandoutSoon();
    void cancelInTheWindowStopsTheHandoutSoon();
    void closingTheWindowStopsItsThumbnails();
    void aMovedMomentStopsTheOldThumbnail();
    void longPointsSelectQuickly();
    void handoutLayoutGrowsWithItsPages();
    void readingAPlanKeepsTheWindowAnswering();

private:
    QTemporaryDir dir_;
};

void TestPlanResponsive::cancelStopsTheHandoutSoon()
{
    if (!TestFrames()) QSKIP("no pictures");
    const plan::Plan p = dayLongPlan(8);
    const QString path = dir_.filePath("day.pdf");
    std::atomic<bool> cancel{false};
    std::atomic<bool> returned{false};
    bool ok = true;
    QString error;
    QElapsedTimer sinceCancel;
    std::thread writer([&] {
        ok = plan::WriteHandout(p, path, QPageSize(QPageSize::A4), plan::PlayedPictures(TestFrames()),
                                [&](int, int) { return !cancel.load(); }, &error);
        returned = true;
    });
    // The renders are well under way (each takes seconds) when Cancel comes.
    QTest::qWait(700);
    QVERIFY(!returned.load());
    sinceCancel.start();
    cancel = true;
    writer.join();
    const qint64 ms = sinceCancel.elapsed();
    qInfo("handout of 8 day-long boards returned %lld ms after Cancel", ms);
    QVERIFY(!ok);
    QVERIFY2(error.contains("cancelled"), qPrintable(error));
    QVERIFY(!QFile::exists(path));
    QVERIFY2(ms < 500, qPrintable(QString::number(ms))); // 100 ms on a quiet machine; room for a loaded one
}

void TestPlanResponsive::cancelInTheWindowStopsTheHandoutSoon()
{
    if (!TestFrames()) QSKIP("no pictures");
    const QString planPath = dir_.filePath("day4.kelvaroplan");
    QString error;
    QVERIFY2(plan::WriteFile(planPath, dayInAllPlan(4), &error), qPrintable(error));
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, plan::PlayedPictures(prog.main.Anim));
    QVERIFY(w.OpenFile(planPath));
    w.show();
    // The progress dialog's Cancel, pressed once the pictures are well under way.
    QElapsedTimer sinceCancel;
    bool pressed = false;
    QTimer::singleShot(900, &w, [&] {
        auto* progress = w.findChild<QProgressDialog*>();
        if (!progress) return;
        pressed = true;
        sinceCancel.start();
        progress->cancel();
    });
    const QString pdf = dir_.filePath("day4.pdf");
    QVERIFY(!w.ExportHandout(pdf));
    QVERIFY(pressed);
    const qint64 ms = sinceCancel.elapsed();
    qInfo("the window's handout of 4 boards of a day in all returned %lld ms after Cancel", ms);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY2(ms < 500, qPrintable(QString::number(ms))); // 100 ms on a quiet machine; room for a loaded one
}

void TestPlanResponsive::closingTheWindowStopsItsThumbnails()
{
    if (!TestFrames()) QSKIP("no pictures");
    const QString path = dir_.filePath("day.kelvaroplan");
    QString error;
    QVERIFY2(plan::WriteFile(path, dayInAllPlan(6), &error), qPrintable(error));
    Program prog;
    auto w = std::make_unique<PlanWindow>(prog.main, prog.clock, prog.driver, plan::PlayedPictures(prog.main.Anim));
    QVERIFY(w->OpenFile(path));
    w->show();
    // Thumbnails being drawn; none can be done yet.
    QTest::qWait(500);
    QVERIFY(!w->ThumbnailsReady());
    // Closed while they draw: their renders give up at once.
    QElapsedTimer t;
    t.start();
    w.reset();
    const qint64 ms = t.elapsed();
    qInfo("plan window with 6 thumbnails of a day in all drawing closed in %lld ms", ms);
    QVERIFY2(ms < 500, qPrintable(QString::number(ms))); // 100 ms on a quiet machine; room for a loaded one
}

void TestPlanResponsive::aMovedMomentStopsTheOldThumbnail()
{
    if (!TestFrames()) QSKIP("no pictures");
    Program prog;
    const plan::PictureSource real = plan::PlayedPictures(prog.main.Anim);
    // Counts the renders begun and those given back (finished or given up).
    auto begun = std::make_shared<std::atomic<int>>(0), ended = std::make_shared<std::atomic<int>>(0);
    plan::PictureSource counting = real;
    counting.Stoppable = [real, begun, ended](const QString& b, std::int64_t m, double s, QString* e,
                                              const std::atomic<bool>& stop) {
        ++*begun;
        QImage img = real.Stoppable(b, m, s, e, stop);
        ++*ended;
        return img;
    };
    PlanWindow w(prog.main, prog.clock, prog.driver, counting);
    QVERIFY(w.AddBoard(dayLongBoard(), "Day"));
    w.show();
    w.Select(0);
    // The moment moved twice, each resting long enough to be drawn.
    QElapsedTimer t;
    for (int v : {40000000, 50000000}) {
        QTest::qWait(400);
        w.Slider_Moment->setValue(v);
        t.start();
    }
    // The two older renders give up: only the last one is still playing its day.
    QVERIFY(QTest::qWaitFor([&] { return ended->load() == 2; }, 3000));
    qInfo("the superseded thumbnails gave up %lld ms after the last one was asked for", t.elapsed());
    QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
    QVERIFY(QTest::qWaitFor([&] { return begun->load() == 3; }, 2000));
    QCOMPARE(ended->load(), 2);
}

void TestPlanResponsive::longPointsSelectQuickly()
{
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, blankPictures());
    plan::Plan p;
    for (int i = 0; i < 2; ++i) {
        plan::Entry e;
        e.Title = QStringLiteral("Long %1").arg(i);
        e.Points = noBlank(20000 - i);
        QString why;
        QVERIFY(plan::BoardOf(QStringLiteral("# kelvaro story 1\nnosettings\nopen 5\nadvance 100\n# end\n"), e.Board, &why));
        p.Entries.push_back(e);
    }
    const QString path = dir_.filePath("points.kelvaroplan");
    QString error;
    QVERIFY2(plan::WriteFile(path, p, &error), qPrintable(error));
    QElapsedTimer open;
    open.start();
    QVERIFY(w.OpenFile(path));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    qInfo("opened with 20000 characters without a blank in %lld ms", open.elapsed());
    qint64 worst = 0;
    for (int k = 0; k < 6; ++k) {
        QElapsedTimer t;
        t.start();
        w.Select(k % 2);
        // Drawn as the coach sees it.
        w.Edit_Points->repaint();
        QCoreApplication::processEvents();
        worst = std::max(worst, t.elapsed());
        QCOMPARE(w.Edit_Points->toPlainText(), p.Entries[size_t(k % 2)].Points);
    }
    qInfo("slowest selection of 6: %lld ms", worst);
    QVERIFY2(worst <= 300, qPrintable(QString::number(worst)));
}

void TestPlanResponsive::handoutLayoutGrowsWithItsPages()
{
    // Entries of points with a line break every second character: many short paragraphs.
    auto plan = [](int entries) {
        plan::Plan p;
        QString points;
        for (int i = 0; i < 10000; ++i) points += QStringLiteral("x\n");
        QString board, why;
        if (!plan::BoardOf(QStringLiteral("# kelvaro story 1\nnosettings\nopen 5\nadvance 100\n# end\n"), board, &why))
            qFatal("%s", qPrintable(why));
        for (int i = 0; i < entries; ++i) {
            plan::Entry e;
            e.Title = QStringLiteral("E%1").arg(i);
            e.Points = points;
            e.Board = board;
            p.Entries.push_back(e);
        }
        return p;
    };
    qint64 ms[2] = {};
    int pages[2] = {};
    for (int k = 0; k < 2; ++k) {
        const plan::Plan p = plan(k == 0 ? 10 : 40);
        const QString path = dir_.filePath(QStringLiteral("long%1.pdf").arg(k));
        QElapsedTimer t;
        t.start();
        QString error;
        QVERIFY2(plan::WriteHandout(p, path, QPageSize(QPageSize::A4), blankPictures(), {}, &error), qPrintable(error));
        ms[k] = t.elapsed();
        pages[k] = plan::Handout(p, QPageSize(QPageSize::A4), 1200, QSizeF(719, 640)).PageCount();
    }
    qInfo("handout of 10 entries (%d pages): %lld ms; of 40 entries (%d pages): %lld ms", pages[0], ms[0], pages[1], ms[1]);
    QVERIFY(pages[1] >= 4 * pages[0] - 4);
    // Four times the pages in about four times the time (not sixteen).
    QVERIFY2(ms[1] < 6 * std::max<qint64>(ms[0], 50), qPrintable(QString("%1 %2").arg(ms[0]).arg(ms[1])));
}

void TestPlanResponsive::readingAPlanKeepsTheWindowAnswering()
{
    // A plan whose board is long: reading it takes a good part of a second or more.
    QString story = QStringLiteral("# kelvaro story 1 (Kelvaro 1.2)\nnosettings\nopen 5\n");
    for (int i = 0; i < 600000; ++i) story += QStringLiteral("advance 10\nkey 32\n");
    story += QStringLiteral("# end\n");
    plan::Plan p;
    plan::Entry e;
    e.Title = QStringLiteral("Long");
    QString why;
    QVERIFY2(plan::BoardOf(story, e.Board, &why), qPrintable(why));
    for (int i = 0; i < 3; ++i) p.Entries.push_back(e);
    const QString path = dir_.filePath("big.kelvaroplan");
    QVERIFY2(plan::WriteFile(path, p, &why), qPrintable(why));
    Program prog;
    PlanWindow w(prog.main, prog.clock, prog.driver, blankPictures());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window's thread answers a timer every 10 ms while the file is read.
    QElapsedTimer gap, all;
    qint64 worst = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        worst = std::max(worst, gap.restart());
    });
    tick.start(10);
    gap.start();
    all.start();
    QVERIFY(w.OpenFile(path));
    const qint64 took = all.elapsed();
    // The wait since the last tick counts too (all of it when none came).
    worst = std::max(worst, gap.elapsed());
    tick.stop();
    qInfo("read a %lld MB plan in %lld ms; the window's longest wait %lld ms", QFileInfo(path).size() >> 20, took, worst);
    QCOMPARE(int(w.Current().Entries.size()), 3);
    QVERIFY2(took > 200, "the plan reads too quickly to show anything");
    // Read on the window's thread, the wait is the whole read; beside it, a fraction of it
    // (a loaded machine delays a tick now and then, so the bound grows with the read).
    QVERIFY2(worst < std::max<qint64>(150, took / 4), qPrintable(QStringLiteral("%1 of %2 ms").arg(worst).arg(took)));
}

QTEST_MAIN(TestPlanResponsive)
#include "tst_planresponsive.moc"
