// kelvaro-bench: the board's hot paths timed side by side with their floors in one
// run, plus the live program's figures from kelvaro-probe and kelvaro-minimal, all
// printed as one table. Ratios matter more than absolute times, which drift with the
// machine's load.
#include "alloc_probe.h"

#include "actors/Unit_Anim.h"
#include "base/MainStart.h"
#include "window/BoardView.h"
#include "window/BoardGhosts.h"
#include "window/BoardWindow.h"
#include "board/PictureWriter.h"
#include "board/Unit_Kelvaro.h"
#include "story/DrillLayout.h"
#include "video/BoardClip.h"
#include "video/EncoderModule.h"
#include "video/StoryVideo.h"
#include "video/VideoEncoder.h"
#include "base/SafeSave.h"
#include "replay/GhostLook.h"
#include "replay/Playback.h"
#include "replay/PictureAt.h"
#include "replay/StoryPlayer.h"
#include "plan/Handout.h"
#include "plan/PlanFile.h"
#include "plan/PlanWindow.h"
#include "library/LibraryWindow.h"
#include "library/Thumbnails.h"
#include "story/Story.h"
#include "ui/LiveDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QMouseEvent>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <thread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KELVARO_CALLGRIND 1
#endif

using namespace kel;

namespace {

// ---------------------------------------------------------------- the table

struct Row {
    QString measure;
    double value = 0;
    QString unit;
    std::optional<double> floor; // the floor (or the budget) it is compared with
    QString target;              // e.g. "<= 2.00"
    std::optional<double> limit; // ratio the target allows
    QString note;
};

std::vector<Row> g_rows;
std::vector<std::optional<double>> g_goalOf; // each row's goal: a ratio aimed at beyond its target
int g_missed = 0;
int g_goals = 0, g_goalsMet = 0;

void add(Row r, std::optional<double> goal = std::nullopt)
{
    g_rows.push_back(std::move(r));
    g_goalOf.push_back(goal);
}

QString num(double v, const QString& unit)
{
    if (unit == "ms") return QString::number(v, 'f', 3) + " ms";
    if (unit == "us") return QString::number(v, 'f', 1) + " us";
    if (unit == "%") return QString::number(v, 'f', 2) + " %";
    if (unit == "MB") return QString::number(v, 'f', 2) + " MB";
    if (unit == "/s") return QString::number(v, 'f', 1) + " /s";
    if (unit.isEmpty()) return v == std::floor(v) ? QString::number(v, 'f', 0) : QString::number(v, 'f', 2);
    return QString::number(v, 'g', 4) + " " + unit;
}

void printTable(QTextStream& out)
{
    auto pad = [](const QString& s, int w) { return s.leftJustified(w, ' ', false); };
    auto rpad = [](const QString& s, int w) { return s.rightJustified(w, ' ', false); };
    out << pad("measure", 62) << rpad("value", 13) << rpad("floor", 13) << rpad("ratio", 8) << "  "
        << pad("target", 9) << "verdict\n";
    out << QString(114, '-') << "\n";
    for (size_t i = 0; i < g_rows.size(); ++i) {
        const Row& r = g_rows[i];
        const std::optional<double> goal = g_goalOf[i];
        QString ratio = "-";
        QString verdict;
        if (r.floor && *r.floor > 0) {
            const double q = r.value / *r.floor;
            ratio = QString::number(q, 'f', 2);
            if (r.limit) {
                const bool ok = q <= *r.limit;
                verdict = ok ? "ok" : "MISSED";
                if (!ok) ++g_missed;
            }
            if (goal) {
                const bool met = q <= *goal;
                ++g_goals;
                g_goalsMet += met;
                verdict += QString(verdict.isEmpty() ? "" : "  ") + (met ? "goal met" : "goal not met");
            }
        }
        if (!r.note.isEmpty()) verdict += (verdict.isEmpty() ? "" : "  ") + r.note;
        out << pad(r.measure, 62) << rpad(num(r.value, r.unit), 13)
            << rpad(r.floor ? num(*r.floor, r.unit) : QString("-"), 13) << rpad(ratio, 8) << "  "
            << pad(r.target.isEmpty() ? QString("-") : r.target, 9) << verdict << "\n";
    }
    out.flush();
}

// ---------------------------------------------------------------- measuring

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Median time of one call of each, in ms, measured in alternating blocks so that a
// change of the machine's load hits both alike.
std::pair<double, double> sideBySide(const std::function<void()>& floorFn, const std::function<void()>& fn,
                                     int rounds = 40, int perRound = 10)
{
    std::vector<double> a, b;
    QElapsedTimer t;
    for (int i = 0; i < 5; ++i) {
        floorFn();
        fn();
    }
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < perRound; ++i) {
            t.start();
            floorFn();
            a.push_back(t.nsecsElapsed() / 1e6);
        }
        for (int i = 0; i < perRound; ++i) {
            t.start();
            fn();
            b.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    return {median(a), median(b)};
}

double medianOf(const std::function<void()>& fn, int runs)
{
    std::vector<double> v;
    QElapsedTimer t;
    fn();
    for (int i = 0; i < runs; ++i) {
        t.start();
        fn();
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(v);
}

// Peak and current resident memory of this process, in kB.
long statusKb(const char* field)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ":";
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts a new peak of resident memory (VmHWM) from the present size: "5" to clear_refs.
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// CPU time of the whole process (every thread), ms.
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// ---------------------------------------------------------------- a board without a window

struct QuietReporter : Reporter {
    QStringList messages;
    void AplStop(const QString& message, int) override { messages << message; }
};

struct QuietHost : BoardHost {
    void ChoosePictureFormat(int&) override {}
    QString AskSaveFileName(const QString&) override { return QString(); }
    void ShowError(const QString&) override {}
};

QString shippedSettings()
{
    return QStringLiteral(KELVARO_SOURCE_ASSETS "/../data/Kelvaro.ini");
}

// The program's state after its menu was shown with the shipped settings file.
struct Program {
    MainState main;
    QuietReporter reporter;
    QuietHost host;
    ui::Scheduler scheduler;

    Program()
    {
        main.Report = &reporter;
        // One store for the whole bench, as a run of the program has.
        static TFrm_Anim frames;
        static const bool loaded = frames.LoadInstalled(nullptr);
        if (!loaded) qFatal("the pictures cannot be loaded");
        main.Anim = &frames;
        MainMenuShow(main, shippedSettings());
    }
    std::unique_ptr<TFrm_Kelvaro> open(int mode)
    {
        auto b = std::make_unique<TFrm_Kelvaro>(main, scheduler, &host);
        main.GameMode = mode;
        b->FormShow();
        return b;
    }
};

void click(TFrm_Kelvaro& b, ui::MouseButton button, int x, int y)
{
    b.Surface.MouseDown(button, x, y);
    b.Surface.MouseUp(button, x, y);
}

// What BoardWindow::paintEvent does at the board's own size, into an offscreen image.
void paintBoard(const TFrm_Kelvaro& b, QImage& target)
{
    QPainter p(&target);
    PaintBoardView(p, b, BoardView::Fit(target.size(), 1), target.rect());
}

// ---------------------------------------------------------------- 1. repaint

void benchRepaint(Program& prog)
{
    QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
    // The floor: a ready picture of the same size and format, blitted.
    QImage ready(target.size(), QImage::Format_RGB32);
    {
        auto b = prog.open(gmTactics2);
        paintBoard(*b, ready);
    }
    const auto blit = [&] {
        QPainter p(&target);
        p.drawImage(0, 0, ready);
    };

    // Opening without a window: the board's own part of opening one.
    for (int mode : {int(gmTactics2), int(gmThreeOnOne)}) {
        const double ms = medianOf([&] {
            auto b = prog.open(mode);
            paintBoard(*b, target);
        }, 9);
        add({QString("open %1 without a window: create + FormShow + paint").arg(mode == gmTactics2 ? "Kelvaro2" : "3 : 1"),
             ms, "ms", {}, "", {}, "(info)"});
    }

    auto board = prog.open(gmTactics2);
    // Zoom about the middle of the pitch, as a coach does after a click there.
    board->Surface.MouseDown(ui::MouseButton::Right, 360, 330);
    board->Surface.MouseUp(ui::MouseButton::Right, 360, 330);
    prog.scheduler.AdvanceBy(2000);
    const auto repaint = [&] { paintBoard(*board, target); };
    // As the window does: a draft while the wheel turns, smooth once it rests.
    const auto zoomAndRepaint = [&](bool in) {
        board->Img_Brd->SetDraft(true);
        if (in) board->FormMouseWheelUp();
        else board->FormMouseWheelDown();
        paintBoard(*board, target);
    };
    const auto wheelRests = [&] {
        board->Img_Brd->SetDraft(false);
        repaint();
    };

    repaint();
    const long hwmStart = statusKb("VmHWM");
    const long rssStart = statusKb("VmRSS");

    auto [floorMs, startMs] = sideBySide(blit, repaint);
    add({"repaint floor: blit of a ready 719x640 image", floorMs, "ms", floorMs, "", {}, ""});
    add({"repaint Kelvaro2 at start", startMs, "ms", floorMs, "<= 2.00", 2.0, ""});
    // A step in and a step out, so the zoom stays put: each paint rescales the visible part.
    bool in = true;
    auto [f2, zoomStart] = sideBySide(blit, [&] {
        zoomAndRepaint(in);
        in = !in;
    });
    add({"wheel step + repaint, Kelvaro2 at start", zoomStart, "ms", f2, "", {}, "(goal <= 5.00)"}, 5.0);
    // Once the wheel rests: the smooth picture of the last step, and its repaint.
    auto [f2r, rest] = sideBySide(blit, [&] {
        board->Img_Brd->SetDraft(true);
        wheelRests();
    });
    add({"  the wheel rests: smooth pitch + repaint", rest, "ms", f2r, "", {}, "(info)"});
    // Where a step's time goes: the step alone (placing and sizing), and scaling the
    // visible part of the pitch alone.
    in = true;
    auto [f2a, stepOnly] = sideBySide(blit, [&] {
        if (in) board->FormMouseWheelUp();
        else board->FormMouseWheelDown();
        in = !in;
    });
    add({"  of which the step alone (no paint)", stepOnly, "ms", f2a, "", {}, "(info)"});
    for (bool draft : {true, false}) {
        board->Img_Brd->SetDraft(draft);
        auto [f2b, pitchOnly] = sideBySide(blit, [&] {
            ++board->Img_Brd->Version; // the cached visible part no longer fits
            board->Img_Brd->VisiblePart(nullptr);
        });
        add({draft ? "  of which sampling the pitch's visible part (draft)" : "  smooth scaling of the visible part (at rest)",
             pitchOnly, "ms", f2b, "", {}, "(info)"});
    }
    wheelRests();

    bench::StartAllocTracking();
    for (int i = 0; i < 100; ++i) zoomAndRepaint(true);
    wheelRests();
    auto [f3, at100] = sideBySide(blit, repaint);
    add({"repaint Kelvaro2 after 100 wheel steps in", at100, "ms", f3, "<= 3.00", 3.0, ""});
    in = true;
    auto [f4, zoom100] = sideBySide(blit, [&] {
        zoomAndRepaint(in);
        in = !in;
    });
    add({"wheel step + repaint, 100 steps in", zoom100, "ms", f4, "", {}, "(info)"});
    wheelRests();

    for (int i = 0; i < 200; ++i) zoomAndRepaint(true);
    wheelRests();
    const QSize zoomed(board->Img_Brd->Width, board->Img_Brd->Height);
    auto [f5, at300] = sideBySide(blit, repaint);
    add({"repaint Kelvaro2 after 300 wheel steps in", at300, "ms", f5, "<= 3.00", 3.0, ""});
    in = true;
    auto [f6, zoom300] = sideBySide(blit, [&] {
        zoomAndRepaint(in);
        in = !in;
    });
    add({"wheel step + repaint, 300 steps in", zoom300, "ms", f6, "", {}, "(info)"});
    wheelRests();

    const std::size_t largest = bench::StopAllocTracking();

    const long hwm300 = statusKb("VmHWM");
    const long rss300 = statusKb("VmRSS");
    add({"peak RSS growth, start -> 300 steps in (VmHWM)", (hwm300 - hwmStart) / 1024.0, "MB", 2.0, "<= 1.00",
         1.0, QString("(RSS %1 -> %2 MB)").arg(rssStart / 1024.0, 0, 'f', 1).arg(rss300 / 1024.0, 0, 'f', 1)});
    const double zoomedBytes = double(zoomed.width()) * zoomed.height() * 4;
    const double clientBytes = double(TFrm_Kelvaro::ClientWidth) * TFrm_Kelvaro::ClientHeight * 4;
    add({QString("largest allocation while zooming (zoomed %1x%2)").arg(zoomed.width()).arg(zoomed.height()),
         largest / 1048576.0, "MB", zoomedBytes / 1048576.0, "< 0.50", 0.5,
         QString("(a client-size image is %1 MB)").arg(clientBytes / 1048576.0, 0, 'f', 2)});
    // A pen stroke at 300 steps in: the pitch copy changes, the visible part is redone.
    // (The first stroke makes the board's private copy of the pitch; the figures above
    // are about zooming alone.)
    board->FormKeyDown('P');
    board->Surface.MouseDown(ui::MouseButton::Left, 300, 300);
    int x = 300;
    auto [f7, pen300] = sideBySide(blit, [&] {
        x = x >= 500 ? 300 : x + 3;
        board->Surface.MouseMove(x, 300 + (x % 40));
        paintBoard(*board, target);
    });
    board->Surface.MouseUp(ui::MouseButton::Left, x, 300);
    add({"pen stroke + repaint, 300 steps in", pen300, "ms", f7, "", {}, "(info)"});
    board.reset();

    auto drill = prog.open(gmDribbleShoot);
    prog.scheduler.AdvanceBy(500);
    auto [f8, drillMs] = sideBySide(blit, [&] { paintBoard(*drill, target); });
    add({"repaint goal drill (DribbleShoot) at start", drillMs, "ms", f8, "<= 2.00", 2.0, ""});
    // The board window as the coach has it (a toolbar above the board): what a tick
    // repaints, the board below anything above it, beside the same blit; and the whole
    // window, all it shows, as a change of the toolbar's state repaints it.
    {
        ui::Scheduler clock;
        ui::LiveDriver driver(clock);
        MainState own = prog.main;
        own.GameMode = gmTactics2;
        BoardWindow w(own, clock, driver);
        w.show();
        QCoreApplication::processEvents();
        QImage shown(w.size(), QImage::Format_RGB32);
        const int top = w.height() - TFrm_Kelvaro::ClientHeight;
        const QRegion board(0, top, w.width(), TFrm_Kelvaro::ClientHeight);
        auto [f, ms] = sideBySide(blit, [&] { w.render(&shown, QPoint(0, 0), board); });
        add({"repaint Kelvaro2 in its window, below the window's top strip", ms, "ms", f, "<= 2.00", 2.0,
             QString("(strip %1 px)").arg(top)});
        auto [fw, whole] = sideBySide(blit, [&] { w.render(&shown); });
        add({QString("  the whole window painted (%1x%2)").arg(w.width()).arg(w.height()), whole, "ms", fw, "", {},
             "(info)"});
    }
}

// ---------------------------------------------------------------- 1b. big screens

// A HiDPI screen (device-pixel ratio 2) and a 3840 x 2160 full screen: the board's
// repaint beside the blit of a ready image of the same device size, a wheel step
// with its repaint, and the memory 300 wheel steps leave behind.
void benchBigScreens(Program& prog)
{
    auto board = prog.open(gmTactics2);
    prog.scheduler.AdvanceBy(500);
    auto blitFloor = [](QSize device) {
        auto ready = std::make_shared<QImage>(device, QImage::Format_RGB32);
        ready->fill(Qt::darkGreen);
        auto target = std::make_shared<QImage>(device, QImage::Format_RGB32);
        return std::function<void()>([ready, target] {
            QPainter p(target.get());
            p.drawImage(0, 0, *ready);
        });
    };

    // The window at its opening size on a ratio-2 screen: the backing store is
    // 1438 x 1280 device pixels, the painter scales by two.
    {
        QImage hidpi(2 * TFrm_Kelvaro::ClientWidth, 2 * TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
        hidpi.setDevicePixelRatio(2);
        const QRect logical(0, 0, TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight);
        const BoardView view = BoardView::Fit(logical.size(), 2);
        auto [floor, ms] = sideBySide(blitFloor(hidpi.size()), [&] {
            QPainter p(&hidpi);
            PaintBoardView(p, *board, view, logical);
        });
        add({"repaint floor: blit of a ready 1438x1280 image", floor, "ms", floor, "", {}, ""});
        add({"repaint Kelvaro2 at device-pixel ratio 2", ms, "ms", floor, "<= 2.00", 2.0, ""});
    }

    // Full screen on a 3840 x 2160 screen at ratio 1.
    const QSize screen(3840, 2160);
    QImage full(screen, QImage::Format_RGB32);
    const BoardView view = BoardView::Fit(screen, 1);
    const auto repaint = [&] {
        QPainter p(&full);
        PaintBoardView(p, *board, view, full.rect());
    };
    auto [floor, ms] = sideBySide(blitFloor(screen), repaint, 20, 5);
    add({"repaint floor: blit of a ready 3840x2160 image", floor, "ms", floor, "", {}, ""});
    add({"repaint Kelvaro2 full screen 3840x2160", ms, "ms", floor, "<= 2.00", 2.0,
         QString("(scale %1)").arg(view.Scale(), 0, 'f', 3)});

    // Wheel steps about the middle of the pitch, each with its repaint.
    board->Surface.MouseDown(ui::MouseButton::Right, 360, 330);
    board->Surface.MouseUp(ui::MouseButton::Right, 360, 330);
    prog.scheduler.AdvanceBy(2000);
    repaint();
    bool in = true;
    // A draft while the wheel turns, as the window draws it.
    board->Img_Brd->SetDraft(true);
    const double step = medianOf([&] {
        if (in) board->FormMouseWheelUp();
        else board->FormMouseWheelDown();
        in = !in;
        repaint();
    }, 40);
    add({"wheel step + repaint, full screen 3840x2160", step, "ms", 8.0, "< 1.00", 1.0, "(budget 8 ms)"});
    // The smooth picture once the wheel rests, with its repaint.
    const double rest = medianOf([&] {
        board->Img_Brd->SetDraft(true);
        board->Img_Brd->SetDraft(false);
        repaint();
    }, 20);
    add({"  the wheel rests: smooth pitch + repaint, 3840x2160", rest, "ms", {}, "", {}, "(info)"});
    board->Img_Brd->SetDraft(true);

    const long rssStart = statusKb("VmRSS");
    std::vector<double> steps;
    QElapsedTimer t;
    for (int i = 0; i < 300; ++i) {
        t.start();
        board->FormMouseWheelUp();
        repaint();
        steps.push_back(t.nsecsElapsed() / 1e6);
    }
    board->Img_Brd->SetDraft(false);
    repaint();
    const long rss300 = statusKb("VmRSS");
    add({"  wheel step + repaint over 300 steps in (median)", median(steps), "ms", 8.0, "< 1.00", 1.0, ""});
    add({"RSS growth, full screen, start -> 300 wheel steps in", (rss300 - rssStart) / 1024.0, "MB", 4.0, "<= 1.00",
         1.0, QString("(RSS %1 -> %2 MB, budget 4 MB)").arg(rssStart / 1024.0, 0, 'f', 1).arg(rss300 / 1024.0, 0, 'f', 1)});
}

// ---------------------------------------------------------------- 1c. the pen

// A busy session's drawing on a board: `n` strokes of every kind and colour, freehand
// ones of 24 segments, spread over the visible pitch. Drawn through the pitch's own
// mouse handlers, so that no press lands on a player.
void drawStrokes(TFrm_Kelvaro& b, int n)
{
    if (b.PenMode == 0) b.FormKeyDown('P');
    const PitchImage& pitch = *b.Img_Brd;
    for (int i = 0; i < n; ++i) {
        const QPoint a(40 + (i * 97) % 640, 40 + (i * 61) % 560);
        const QPoint c = a + QPoint((i * 37) % 161 - 80, (i * 53) % 161 - 80);
        auto at = [&](QPoint w) { return QPoint(w.x() - pitch.Left, w.y() - pitch.Top); };
        b.Img_BrdMouseDown(ui::MouseButton::Left, at(a).x(), at(a).y());
        for (int k = 1; k <= 24; ++k) {
            const QPoint m = at(a + (c - a) * k / 24 + QPoint(0, (k % 4) * 5));
            b.Img_BrdMouseMove(m.x(), m.y());
        }
        b.Img_BrdMouseUp(ui::MouseButton::Left, at(c).x(), at(c).y());
        if (i % 3 == 2) b.FormKeyDown(vk::F5);
        if (i % 5 == 4) b.FormKeyDown(vk::F6);
    }
}

void benchPen(Program& prog)
{
    QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
    QImage ready(target.size(), QImage::Format_RGB32);
    const auto blit = [&] {
        QPainter p(&target);
        p.drawImage(0, 0, ready);
    };
    auto board = prog.open(gmTactics2);
    prog.scheduler.AdvanceBy(500);
    paintBoard(*board, ready);
    drawStrokes(*board, 200);
    const size_t strokes = board->Img_Brd->Strokes.size();
    const auto repaint = [&] { paintBoard(*board, target); };
    repaint();

    // Backspace on the last of 200 strokes and the repaint that shows it; the stroke
    // is put back between the timed runs (untimed), so each run takes back a stroke.
    const auto undoRow = [&](const QString& what) {
        const PenStroke last = board->Img_Brd->Strokes.back();
        std::vector<double> ms;
        QElapsedTimer t;
        for (int i = 0; i < 41; ++i) {
            t.start();
            board->FormKeyDown(vk::Back);
            paintBoard(*board, target);
            if (i) ms.push_back(t.nsecsElapsed() / 1e6);
            board->Img_Brd->Begin(last);
            paintBoard(*board, target);
        }
        add({what, median(ms), "ms", 16.0, "< 1.00", 1.0,
             QString("(slowest %1 ms; budget one 60 Hz frame)").arg(*std::max_element(ms.begin(), ms.end()), 0, 'f', 2)});
    };
    undoRow(QString("undo 1 of %1 strokes + repaint, Kelvaro2").arg(strokes));
    // The worst case: a stroke across the whole pitch, so every other stroke is redrawn.
    {
        const QImage& pic = board->Img_Brd->Bitmap;
        board->Img_Brd->Begin(PenStroke{PenKind::Freehand, QColor(Qt::red), PenWidth,
                                        {QPoint(0, 0), QPoint(pic.width() - 1, pic.height() - 1)}});
        undoRow(QString("undo of a stroke across the pitch, %1 more + repaint").arg(strokes));
        board->FormKeyDown(vk::Back);
    }

    auto [f1, withStrokes] = sideBySide(blit, repaint);
    add({QString("repaint Kelvaro2 at start, %1 strokes drawn").arg(strokes), withStrokes, "ms", f1, "<= 2.00", 2.0,
         ""});
    board->FormMouseWheelUp();
    board->FormMouseWheelDown();
    for (int i = 0; i < 300; ++i) {
        board->FormMouseWheelUp();
        paintBoard(*board, target);
    }
    auto [f2, deep] = sideBySide(blit, repaint);
    add({QString("repaint Kelvaro2 after 300 wheel steps in, %1 strokes").arg(strokes), deep, "ms", f2, "<= 3.00", 3.0,
         ""});
    bool in = true;
    board->Img_Brd->SetDraft(true); // as the window draws while the wheel turns
    auto [f3, zoomDeep] = sideBySide(blit, [&] {
        if (in) board->FormMouseWheelUp();
        else board->FormMouseWheelDown();
        in = !in;
        paintBoard(*board, target);
    });
    add({"wheel step + repaint, 300 steps in, with the strokes", zoomDeep, "ms", f3, "", {}, "(info)"});
    board->Img_Brd->SetDraft(false);
}

// ---------------------------------------------------------------- 2. simulation

// Board points (window pixels) the drills aim at, spread over the visible pitch.
const QPoint kAims[] = {{200, 150}, {500, 420}, {360, 90}, {120, 500}, {600, 250}, {330, 330}};

// The input of second `s` of the drill the simulation and video figures play.
void drillSecond(TFrm_Kelvaro& b, int s)
{
    const QPoint a = kAims[size_t(s) % std::size(kAims)];
    switch (s % 5) {
    case 0: b.FormKeyDown(vk::Return); break;                     // all back, the ball at the feet
    case 1: click(b, ui::MouseButton::Left, a.x(), a.y()); break;  // a pass there
    case 2: click(b, ui::MouseButton::Right, a.x(), a.y()); break; // run there, defenders go
    case 3: b.FormKeyDown(vk::Space); break;                      // a lob
    case 4: click(b, ui::MouseButton::Left, a.x(), a.y()); break;
    }
}

void benchSimulation(Program& prog)
{
    struct Mode {
        int mode;
        const char* name;
    };
    const Mode modes[] = {{gmDribbleShoot, "DribbleShoot"}, {gmThreeOnOne, "3 : 1"},  {gmFiveOnTwo, "5 : 2"},
                          {gmThreeOnThree, "3 : 3"},        {gmTactics1, "Kelvaro1"}, {gmTactics2, "Kelvaro2"}};
    constexpr int kSeconds = 60;
    for (const Mode& m : modes) {
        auto b = prog.open(m.mode);
        b->FormKeyDown('9');
        const std::uint64_t fired0 = prog.scheduler.Fired();
        const double cpu0 = threadCpuMs();
        for (int s = 0; s < kSeconds; ++s) {
            drillSecond(*b, s);
            prog.scheduler.AdvanceBy(1000);
        }
        const double cpu = threadCpuMs() - cpu0;
        const double ticks = double(prog.scheduler.Fired() - fired0) / kSeconds;
        add({QString("simulation CPU per board-second, %1").arg(m.name), cpu / kSeconds, "ms", 1.0, "<= 1.00", 1.0,
             QString("(%1 timer ticks per board-second)").arg(ticks, 0, 'f', 0)});
    }
}

// ---------------------------------------------------------------- 5a. a designed drill

// The biggest drill a coach can design: 21 players (10 own, 10 opponents, a neutral), both
// keepers and 200 pieces of equipment and marks, spread over the full pitch.
story::DrillLayout biggestDrill()
{
    story::DrillLayout d;
    d.Title = "Eleven a side";
    d.Pitch = story::DrillPitch::Full;
    for (int i = 0; i < 10; ++i) {
        d.People.push_back({story::DrillRole::Own, 0.1 + 0.08 * i, 0.62 + 0.02 * (i % 3), i + 1, {}});
        d.People.push_back({story::DrillRole::Opponent, 0.12 + 0.08 * i, 0.35 - 0.02 * (i % 3), i + 1, {}});
    }
    d.People.push_back({story::DrillRole::Neutral, 0.5, 0.5, 11, {}});
    d.People.push_back({story::DrillRole::Keeper, 0.5, 0.93, 0, {}});
    d.People.push_back({story::DrillRole::RivalKeeper, 0.5, 0.07, 0, {}});
    d.BallX = 0.5;
    d.BallY = 0.55;
    for (int i = 0; i < 150; ++i)
        d.Equipment.push_back({story::DrillEquipment(i % story::kDrillEquipmentKinds), 0.03 + 0.94 * ((i * 37) % 150) / 150.0,
                               0.03 + 0.94 * ((i * 61) % 149) / 149.0});
    for (int i = 0; i < 30; ++i) {
        const double x = 0.05 + 0.03 * i, y = 0.1 + 0.025 * i;
        d.Zones.push_back({i % 2 ? story::ZoneShape::Ellipse : story::ZoneShape::Rect, x, y, x + 0.08, y + 0.06, i % 6});
    }
    for (int i = 0; i < 10; ++i)
        d.Lines.push_back({i % 2 == 1, 0.1, 0.1 + 0.08 * i, 0.9, 0.15 + 0.08 * i, i % 6});
    for (int i = 0; i < 10; ++i) d.Texts.push_back({0.1 + 0.08 * i, 0.2 + 0.06 * i, 12 + 2 * i, i % 6, QString("Zone %1").arg(i + 1)});
    return d;
}

std::unique_ptr<TFrm_Kelvaro> openDrill(Program& prog, const story::DrillLayout& d)
{
    auto b = std::make_unique<TFrm_Kelvaro>(prog.main, prog.scheduler, &prog.host);
    prog.main.GameMode = gmDrill;
    if (!b->SetDrillLayout(d)) qFatal("the bench's drill breaks a limit");
    b->FormShow();
    return b;
}

void benchDrill(Program& prog)
{
    const story::DrillLayout big = biggestDrill();
    QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
    const auto [tactics, drill] = sideBySide(
        [&] {
            auto b = prog.open(gmTactics2);
            paintBoard(*b, target);
        },
        [&] {
            auto b = openDrill(prog, big);
            paintBoard(*b, target);
        },
        8, 3);
    add({"open the biggest drill (23 people, 200 pieces) + paint, vs Kelvaro2", drill, "ms", tactics, "<= 1.25", 1.25,
         "(alternated medians)"});

    auto board = openDrill(prog, big);
    prog.scheduler.AdvanceBy(500);
    QImage ready(target.size(), QImage::Format_RGB32);
    paintBoard(*board, ready);
    auto [floor, ms] = sideBySide([&] { QPainter(&target).drawImage(0, 0, ready); }, [&] { paintBoard(*board, target); });
    add({"repaint the biggest drill at start", ms, "ms", floor, "<= 2.00", 2.0, "(floor: blit of a ready 719x640 image)"});

    const QSize screen(3840, 2160);
    QImage full(screen, QImage::Format_RGB32), fullReady(screen, QImage::Format_RGB32);
    fullReady.fill(Qt::darkGreen);
    const BoardView view = BoardView::Fit(screen, 1);
    auto [floor4k, ms4k] = sideBySide([&] { QPainter(&full).drawImage(0, 0, fullReady); },
                                      [&] {
                                          QPainter p(&full);
                                          PaintBoardView(p, *board, view, full.rect());
                                      },
                                      20, 5);
    add({"repaint the biggest drill full screen 3840x2160", ms4k, "ms", floor4k, "<= 2.00", 2.0, ""});

    // Enter: everything back where it started (on a drill, to the layout).
    {
        auto t = prog.open(gmTactics2);
        auto d = openDrill(prog, big);
        auto [back2, backDrill] = sideBySide([&] { t->FormKeyDown(vk::Return); }, [&] { d->FormKeyDown(vk::Return); }, 10, 5);
        add({"Enter on the biggest drill, vs on Kelvaro2", backDrill, "ms", back2, "", {}, "(info)"});
    }

    // Played as the simulation rows play the boards, side by side with Kelvaro2.
    constexpr int kSeconds = 60;
    const auto simulate = [&](TFrm_Kelvaro& b) {
        b.FormKeyDown('9');
        const double cpu0 = threadCpuMs();
        for (int s = 0; s < kSeconds; ++s) {
            drillSecond(b, s);
            prog.scheduler.AdvanceBy(1000);
        }
        return (threadCpuMs() - cpu0) / kSeconds;
    };
    std::vector<double> drillCpu, tacticsCpu;
    for (int round = 0; round < 3; ++round) {
        auto t = prog.open(gmTactics2);
        tacticsCpu.push_back(simulate(*t));
        auto d = openDrill(prog, big);
        drillCpu.push_back(simulate(*d));
    }
    add({"simulation CPU per board-second, the biggest drill, vs Kelvaro2", median(drillCpu), "ms", median(tacticsCpu),
         "<= 1.50", 1.5, "(median of 3 alternated)"});
}

// ---------------------------------------------------------------- 5b. the story

// Dense play on Kelvaro2 for `seconds`: a pass every second, a run, a lob, and a pen
// stroke every 10 s. With `kept`, through the board's input entry (kept in its story);
// without, straight to the handlers as before the story existed.
void densePlay(Program& prog, TFrm_Kelvaro& b, int seconds, bool kept)
{
    using story::Kind;
    auto press = [&](int button, int x, int y) {
        if (kept) {
            b.Input(Kind::MouseDown, x, y, button);
            b.Input(Kind::MouseUp, x, y, button);
        } else {
            click(b, button == 1 ? ui::MouseButton::Right : ui::MouseButton::Left, x, y);
        }
    };
    auto key = [&](int vk) {
        if (kept) b.Input(Kind::KeyDown, vk);
        else b.FormKeyDown(vk);
    };
    for (int s = 0; s < seconds; ++s) {
        const QPoint a = kAims[size_t(s) % std::size(kAims)];
        if (s % 10 == 9) {
            key('P');
            if (kept) b.Input(Kind::MouseDown, 150, 400, 0);
            else b.Surface.MouseDown(ui::MouseButton::Left, 150, 400);
            for (int i = 1; i <= 30; ++i) {
                prog.scheduler.AdvanceBy(16);
                if (kept) b.Input(Kind::MouseMove, 150 + 5 * i, 400 - 3 * i);
                else b.Surface.MouseMove(150 + 5 * i, 400 - 3 * i);
            }
            if (kept) b.Input(Kind::MouseUp, 300, 310, 0);
            else b.Surface.MouseUp(ui::MouseButton::Left, 300, 310);
            key('P');
            prog.scheduler.AdvanceBy(1000 - 30 * 16);
            continue;
        }
        switch (s % 4) {
        case 0: key(vk::Return); break;
        case 1: press(0, a.x(), a.y()); break;
        case 2: press(1, a.x(), a.y()); break;
        case 3: key(vk::Space); break;
        }
        prog.scheduler.AdvanceBy(1000);
    }
}

void benchStory(Program& prog)
{
    constexpr int kSeconds = 600;
    auto b = prog.open(gmTactics2);
    densePlay(prog, *b, kSeconds, true);
    const QString text = b->StoryText();
    const double bytesPerMinute = double(text.toUtf8().size()) / (kSeconds / 60.0);
    const double keptPerHour = double(b->Story.Bytes()) * (3600.0 / kSeconds) / (1024.0 * 1024.0);
    add({"saved board, dense play: bytes per minute", bytesPerMinute, "B", {}, "", {},
         QString("(%1 inputs in 10 min)").arg(b->Story.Events().size())});
    add({"kept story, dense play: memory per hour", keptPerHour, "MB", 1.0, "< 1.00", 1.0, ""});
    b.reset();
    std::vector<double> open, openCpu;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu0 = threadCpuMs();
        StoryPlayer player(prog.main.Anim);
        if (!player.Load(text, nullptr)) qFatal("the dense story does not read back");
        player.AdvanceTo(player.Duration());
        openCpu.push_back(threadCpuMs() - cpu0);
        open.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // CPU time is what the machine's load does not change; the wall time beside it.
    add({"open a saved board + jump to the end, dense 10 min (CPU)", median(openCpu), "ms", 500.0, "< 1.00", 1.0,
         "(median of 3)"});
    add({"  the same, wall time", median(open), "ms", {}, "", {}, "(info: grows with the machine's load)"});
    // Simulation CPU with the story kept and without, alternated to share the machine's drift.
    std::vector<double> with, without;
    constexpr int kSimSeconds = 120;
    for (int i = 0; i < 5; ++i) {
        for (bool kept : {false, true}) {
            auto board = prog.open(gmTactics2);
            const double cpu0 = threadCpuMs();
            densePlay(prog, *board, kSimSeconds, kept);
            (kept ? with : without).push_back((threadCpuMs() - cpu0) / kSimSeconds);
        }
    }
    add({"simulation CPU per board-second, Kelvaro2 dense, story kept", median(with), "ms", median(without),
         "<= 1.05", 1.05, "(floor: the same play, not kept; median of 5)"});
}

// ---------------------------------------------------------------- 5c. session plans

void benchPlan(Program& prog)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/kelvaro-bench-XXXXXX"));
    QTemporaryDir tmp;
    const QString dir = shm.isValid() ? shm.path() : tmp.path();
    // Ten entries, each a dense 10-minute story on Kelvaro2, each picture at the story's end.
    plan::Plan p;
    p.Title = "Bench";
    for (int i = 0; i < 10; ++i) {
        auto b = prog.open(gmTactics2);
        densePlay(prog, *b, 600, true);
        plan::Entry e;
        e.Title = QString("Entry %1").arg(i + 1);
        e.Points = "Scan before receiving\nPlay way round\nPress as a unit";
        QString why;
        if (!plan::BoardOf(b->StoryText(), e.Board, &why)) qFatal("%s", qPrintable(why));
        p.Entries.push_back(e);
    }
    const QString planPath = dir + "/bench.kelvaroplan";
    QString error;
    if (!plan::WriteFile(planPath, p, &error)) qFatal("%s", qPrintable(error));

    std::vector<double> wall, growth, cpu;
    for (int run = 0; run < 3; ++run) {
        resetPeakMemory();
        const long rss0 = statusKb("VmRSS");
        QElapsedTimer t;
        t.start();
        const double cpu0 = processCpuMs();
        if (!plan::WriteHandout(p, dir + "/bench.pdf", QPageSize(QPageSize::A4),
                                plan::PlayedPictures(prog.main.Anim), {}, &error))
            qFatal("%s", qPrintable(error));
        wall.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(processCpuMs() - cpu0);
        growth.push_back((statusKb("VmHWM") - rss0) / 1024.0);
    }
    add({"handout PDF of a 10-entry plan, dense 10-min stories, pictures at the end", median(wall), "ms", 3000.0,
         "<= 1.00", 1.0,
         QString("(wall, median of 3; CPU of all threads %1 ms; %2 MB file)")
             .arg(median(cpu), 0, 'f', 0)
             .arg(QFileInfo(dir + "/bench.pdf").size() / 1048576.0, 0, 'f', 1)});
    add({"  peak memory growth while writing it", *std::max_element(growth.begin(), growth.end()), "MB", 100.0,
         "<= 1.00", 1.0, "(largest of 3)"});

    // The plan window opening the file and showing every thumbnail.
    std::vector<double> open, openCpu;
    ui::LiveDriver driver(prog.scheduler);
    for (int run = 0; run < 3; ++run) {
        PlanWindow w(prog.main, prog.scheduler, driver, plan::PlayedPictures(prog.main.Anim));
        QElapsedTimer t;
        t.start();
        const double cpu0 = processCpuMs();
        QEventLoop loop;
        QObject::connect(&w, &PlanWindow::ThumbnailsDone, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (!w.OpenFile(planPath)) qFatal("the bench plan does not open");
        w.show();
        if (!w.ThumbnailsReady()) loop.exec();
        open.push_back(t.nsecsElapsed() / 1e6);
        openCpu.push_back(processCpuMs() - cpu0);
        if (!w.ThumbnailsReady()) qFatal("the thumbnails were not drawn");
    }
    add({"open that plan in the plan window, every thumbnail shown", median(open), "ms", 1000.0, "<= 1.00", 1.0,
         QString("(wall, median of 3; CPU of all threads %1 ms on %2 cores)")
             .arg(median(openCpu), 0, 'f', 0)
             .arg(QThread::idealThreadCount())});
}

// ---------------------------------------------------------------- 5e. the drill library

// A library of `count` files in `folder`: copies of the docs' drills, two boards and the
// example plan, each with its own title, category, age group and coaching points.
void makeLibrary(const QString& folder, int count)
{
    const QString docs = QStringLiteral(KELVARO_SOURCE_ASSETS "/../docs/");
    QList<QByteArray> drills;
    for (const char* name : {"drills/rondo.kelvaro", "drills/small-sided.kelvaro", "drills/two-v-one.kelvaro"}) {
        QFile f(docs + name);
        if (!f.open(QIODevice::ReadOnly)) qFatal("a docs drill is missing");
        drills << f.readAll();
    }
    QFile planFile(docs + "example-session.kelvaroplan");
    if (!planFile.open(QIODevice::ReadOnly)) qFatal("the example plan is missing");
    const QByteArray plan = planFile.readAll();
    story::Story board;
    MainState m;
    m.MemCount = 11;
    m.EneCount = 11;
    board.Open = story::Opening::Of(m, gmTactics2);
    board.End = 600000;
    const QByteArray boardText = board.Text(board.End).toUtf8();
    const char* words[] = {"Rondo", "Passing square", "Pressing", "Third man", "Overload", "Counter", "Build-up"};
    const char* points[] = {"Open body shape", "Scan before receiving", "Press as a unit", "Support at angles"};
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray title = QByteArray(words[i % 7]) + ' ' + QByteArray::number(i);
        const QByteArray lines = "category " + QByteArray(story::kDrillCategoryWords[1 + i % 10]) + "\nage U" +
                                 QByteArray::number(8 + i % 12) + "\nminutes " + QByteArray::number(10 + i % 4 * 5) +
                                 "\npoint \"" + points[i % 4] + "\"\n";
        QByteArray text;
        QString name = QString("item-%1.kelvaro").arg(i, 4, 10, QChar('0'));
        if (i % 10 == 9) {
            text = QByteArray(plan).replace("title \"Tuesday", "title \"" + title + " Tuesday");
            name += "plan";
        } else {
            text = i % 10 == 8 ? boardText : drills[i % 3];
            const qsizetype at = text.indexOf("members enemy");
            text.insert(text.indexOf('\n', at) + 1, lines);
            text.replace("title \"", "title \"" + title + " ");
        }
        QFile out(folder + "/" + name);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) qFatal("cannot write the library");
        out.close();
        out.open(QIODevice::ReadWrite);
        out.setFileTime(QDateTime::currentDateTime().addSecs(-60LL * i), QFileDevice::FileModificationTime);
    }
}

// Whether the window shows a full first screen of cards, each with its thumbnail (or
// known to have none).
bool libraryScreenShown(library::LibraryWindow& w)
{
    QListView* v = w.List_Items;
    const QRect view = v->viewport()->rect();
    int visible = 0;
    int lowest = 0;
    for (int r = 0; r < w.Shown().rowCount(); ++r) {
        const QRect at = v->visualRect(w.Shown().index(r, 0));
        if (!at.intersects(view)) {
            if (visible) break;
            continue;
        }
        ++visible;
        lowest = std::max(lowest, at.bottom());
        const library::Item* item = w.ItemAt(r);
        if (!item->Unreadable && w.Pictures().Get(*item).isNull() && !w.Pictures().Failed(*item)) return false;
    }
    return visible > 0 && (lowest >= view.bottom() || !w.Scanning());
}

struct LibraryOpening {
    double firstScreen = 0; // ms from the window's creation
    double longestGap = 0;  // ms the event loop went without a turn, until the scan was done
    double scanned = 0;     // ms until every item was listed
};

LibraryOpening openLibrary(Program& prog, const library::Sources& sources, const QString& thumbs,
                           std::unique_ptr<library::LibraryWindow>& keep)
{
    LibraryOpening o;
    QElapsedTimer t, tick;
    t.start();
    tick.start();
    keep = std::make_unique<library::LibraryWindow>(prog.main.Anim, sources, library::LibraryWindow::Use::Browse,
                                                    nullptr, thumbs);
    library::LibraryWindow& w = *keep;
    w.resize(1280, 800);
    w.show();
    QTimer gap;
    gap.setInterval(10);
    QObject::connect(&gap, &QTimer::timeout, [&] {
        o.longestGap = std::max(o.longestGap, tick.nsecsElapsed() / 1e6 - 10.0);
        tick.restart();
        if (o.firstScreen == 0 && libraryScreenShown(w)) o.firstScreen = t.nsecsElapsed() / 1e6;
        if (o.scanned == 0 && !w.Scanning()) o.scanned = t.nsecsElapsed() / 1e6;
    });
    gap.start();
    while ((o.firstScreen == 0 || o.scanned == 0) && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return o;
}

void benchLibrary(Program& prog)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("library"), thumbs = dir.filePath("thumbnails");
    constexpr int kItems = 2000;
    makeLibrary(folder, kItems);
    const library::Sources sources{{folder}, QString(), {}, library::IndexFileIn(folder)};
    const long rss0 = statusKb("VmRSS");
    std::unique_ptr<library::LibraryWindow> w;
    const LibraryOpening cold = openLibrary(prog, sources, thumbs, w);
    add({"library of 2,000: first screen of thumbnails, nothing cached", cold.firstScreen, "ms", 500.0, "<= 1.00", 1.0,
         QString("(every item listed after %1 ms)").arg(cold.scanned, 0, 'f', 0)});
    add({"  longest the window goes without an answer meanwhile", cold.longestGap, "ms", 50.0, "<= 1.00", 1.0,
         "(a 10 ms timer's largest gap)"});
    // A keystroke at a time, each shown: the filter and a repaint of the grid.
    double slowest = 0;
    QString typed;
    for (const QChar c : QString("pressing 1")) {
        typed += c;
        QElapsedTimer t;
        t.start();
        w->Edit_Search->setText(typed);
        w->List_Items->viewport()->repaint();
        slowest = std::max(slowest, t.nsecsElapsed() / 1e6);
    }
    add({"  a search keystroke + the grid repainted (slowest of 10)", slowest, "ms", 100.0, "<= 1.00", 1.0,
         QString("(%1 shown for \"%2\")").arg(w->Shown().rowCount()).arg(typed)});
    w->Edit_Search->clear();
    // The rest of the thumbnails drawn while the coach scrolls to the end.
    QScrollBar* bar = w->List_Items->verticalScrollBar();
    for (int v = 0; v <= bar->maximum(); v += w->List_Items->viewport()->height()) {
        bar->setValue(v);
        QElapsedTimer t;
        t.start();
        while (!libraryScreenShown(*w) && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    add({"  memory with every thumbnail drawn (RSS growth)", (statusKb("VmRSS") - rss0) / 1024.0, "MB", 200.0,
         "<= 1.00", 1.0, QString("(RSS %1 MB in all)").arg(statusKb("VmRSS") / 1024.0, 0, 'f', 0)});
    w.reset();
    const LibraryOpening warm = openLibrary(prog, sources, thumbs, w);
    add({"  second opening, thumbnails cached: first screen", warm.firstScreen, "ms", 200.0, "<= 1.00", 1.0,
         QString("(longest without an answer %1 ms)").arg(warm.longestGap, 0, 'f', 0)});
    w.reset();
}

// ---------------------------------------------------------------- 5d. reviewing a story

// Seeking in a dense 10-minute story: going back re-opens the board and plays forward
// (no checkpoints are kept, so they cost no memory).
// Wall ms of `seek` after `before` (not timed), median of 3.
double timedSeek(story::Playback& p, std::int64_t before, std::int64_t to)
{
    std::vector<double> wall;
    for (int i = 0; i < 3; ++i) {
        p.Seek(before);
        QElapsedTimer t;
        t.start();
        p.Seek(to);
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(wall);
}

// A dense story of `minutes` under review: a seek back as it was (replaying from the
// start, `reference` only), then every seek through the checkpoints the first playing
// kept, the timeline dragged across it, and the checkpoints' memory.
void benchSeekStory(Program& prog, int minutes, const QString& label, bool reference)
{
    auto b = prog.open(gmTactics2);
    densePlay(prog, *b, minutes * 60, true);
    const QString text = b->StoryText();
    b.reset();
    StoryPlayer player(prog.main.Anim);
    if (!player.Load(text, nullptr)) qFatal("the dense story does not read back");
    story::Playback& p = player.Playing();
    const std::int64_t end = p.Length();
    const QString story = QString("dense %1 story").arg(label);
    if (reference)
        add({"seek, no checkpoints, dense " + label + ": the middle, from the end", timedSeek(p, end, end / 2), "ms", {}, "",
             {}, "(as before: replays from the start)"});
    p.Seek(0);
    p.KeepCheckpoints(true);
    QElapsedTimer first;
    first.start();
    p.Seek(end);
    add({"first play, start to end, keeping checkpoints, " + story, double(first.nsecsElapsed()) / 1e6, "ms", {}, "", {},
         "(once, as the story opens)"});
    struct Seek {
        const char* what;
        std::int64_t from, to;
    };
    const Seek seeks[] = {{"the start, from the end", end, 0},
                          {"the middle, from the start", 0, end / 2},
                          {"the end, from the middle", end / 2, end},
                          {"1 s before the end, from the end", end, end - 1000},
                          {"a third in, from two thirds", end * 2 / 3, end / 3 + 1234}};
    for (const Seek& s : seeks)
        add({"seek, " + story + ": " + s.what, timedSeek(p, s.from, s.to), "ms", 100.0, "<= 1.00", 1.0,
             "(wall, median of 3)"});
    // Dragging the timeline back and forth across the story: a seek and a picture per step.
    QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
    constexpr int kSteps = 48;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kSteps; ++i) {
        const int k = i < kSteps / 2 ? kSteps / 2 - i : i - kSteps / 2;
        p.Seek(end * k / (kSteps / 2) - (i % 3) * 137);
        paintBoard(player.Board(), target);
    }
    const double perSecond = kSteps / (double(t.nsecsElapsed()) / 1e9);
    add({"dragging the timeline, " + story + ": pictures a second", perSecond, "/s", 25.0, ">= 1.00", {},
         perSecond >= 25.0 ? "ok" : "MISSED"});
    if (perSecond < 25.0) ++g_missed;
    const story::Checkpoints& kept = *p.Kept();
    const double mb = double(kept.Bytes()) / (1024.0 * 1024.0);
    add({"checkpoint memory per hour, " + story, mb * 3600000.0 / double(end), "MB", 64.0, "<= 1.00", 1.0,
         QString("(%1 MB in all, cap %2; %3 kept, %4 s apart, %5 pictures)")
             .arg(mb, 0, 'f', 1)
             .arg(story::Checkpoints::kCapBytes >> 20)
             .arg(kept.Count())
             .arg(kept.Spacing() / 1000)
             .arg(kept.Pictures())});
}

void benchSeek(Program& prog)
{
    benchSeekStory(prog, 10, "10 min", true);
    benchSeekStory(prog, 60, "60 min", true);
    benchSeekStory(prog, 12 * 60, "12 h", false);
}


// Runs the event loop for `ms`, returning the process CPU used, in % of one core.
// Under callgrind each stretch is a profile of its own (instruction counts are steady
// whatever else the machine does): `valgrind --tool=callgrind --collect-atstart=no`.
double cpuOver(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const double cpu0 = processCpuMs();
#ifdef KELVARO_CALLGRIND
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
#endif
    loop.exec();
#ifdef KELVARO_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;
#endif
    return 100.0 * (processCpuMs() - cpu0) / ms;
}

// A live 3 : 1 drill in a window, a kick or a run a second, for `ms`: its CPU (% of a
// core) and its story.
std::pair<double, QString> liveDrill(Program& prog, ui::Scheduler& clock, ui::LiveDriver& driver, int ms)
{
    MainState live = prog.main;
    live.GameMode = gmThreeOnOne;
    BoardWindow w(live, clock, driver);
    w.show();
    QCoreApplication::processEvents();
    int second = 0;
    QTimer feeder;
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const QPoint a = kAims[size_t(second) % std::size(kAims)];
        if (second % 4 == 0 || second % 4 == 3) {
            const int key = second % 4 ? Qt::Key_Space : Qt::Key_Return;
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier), up(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &down);
            QCoreApplication::sendEvent(&w, &up);
        } else {
            const Qt::MouseButton button = second % 4 == 1 ? Qt::LeftButton : Qt::RightButton;
            QMouseEvent press(QEvent::MouseButtonPress, a, w.mapToGlobal(a), button, button, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, a, w.mapToGlobal(a), button, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &press);
            QCoreApplication::sendEvent(&w, &release);
        }
        ++second;
    });
    feeder.start(1000);
    const double cpu = cpuOver(ms);
    feeder.stop();
    driver.Sync();
    QString text = w.Board().StoryText();
    w.close();
    return {cpu, text};
}

// A window playing `story` at `quarters` quarters of real speed for `ms`: its CPU.
double playDrill(Program& prog, ui::Scheduler& clock, ui::LiveDriver& driver, const story::Story& story,
                 int quarters, int ms)
{
    MainState own = prog.main;
    story.Open.ApplyTo(own);
    BoardWindow w(own, clock, driver);
    w.Play(std::make_unique<story::Story>(story));
    w.show();
    QCoreApplication::processEvents();
    w.ChangeSpeed(quarters == 16 ? 2 : quarters == 1 ? -2 : 0);
    // 4x goes round the story, so that it has as much to show as the others.
    if (quarters == 16) w.SetLoop(LoopKind::Whole);
    const double cpu = cpuOver(ms);
    w.close();
    return cpu;
}

// A window playing a 3 : 1 drill at 1x, 1/4x and 4x, against the same window live with
// the coach's inputs arriving as events at the same moments. CPU per second of real
// time, and per second of the board's own time (what a coach sees happen). At 1x, live
// and played runs alternate in pairs (each pair plays its own live run's story, over its
// whole length: the live run's last seconds are quieter than its first), so a change of
// the machine's load hits both alike.
void benchPlaybackCpu(Program& prog)
{
    constexpr int kLiveMs = 10000, kMs = 8000, kPairs = 5;
    // A clock of its own: the program's may stand far ahead of real time after the other parts.
    ui::Scheduler clock;
    ui::LiveDriver driver(clock);
    std::vector<double> lives, plays, ratios;
    story::Story story;
    for (int i = 0; i < kPairs; ++i) {
        const auto [liveCpu, text] = liveDrill(prog, clock, driver, kLiveMs);
        if (!story::Parse(text, story, nullptr)) qFatal("the live drill's story does not read back");
        const double cpu = playDrill(prog, clock, driver, story, 4, kLiveMs);
        lives.push_back(liveCpu);
        plays.push_back(cpu);
        ratios.push_back(liveCpu > 0 ? cpu / liveCpu : 0);
    }
    const double liveCpu = median(lives);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    add({"live 3 : 1 drill in a window, a kick or run a second: CPU", liveCpu, "%", {}, "", {},
         QString("(10 s; median of %1)").arg(kPairs)});
    add({"playing that drill at 1x: CPU, vs the live board", median(ratios), "", 1.0, "<= 1.10", 1.1,
         QString("(per real second; median of %1 alternated pairs, %2-%3; CPU %4 %)")
             .arg(kPairs)
             .arg(*low, 0, 'f', 2)
             .arg(*high, 0, 'f', 2)
             .arg(median(plays), 0, 'f', 2)});
    for (const auto& [quarters, name] : {std::pair{1, "1/4x"}, std::pair{16, "4x"}}) {
        const double cpu = playDrill(prog, clock, driver, story, quarters, kMs);
        // Slower speeds are held to the real second (what the machine spends while a coach
        // watches), faster ones to the board's second (4x does four times the board's work).
        const bool perReal = quarters <= 4, perBoard = quarters >= 4;
        const auto target = [](bool held) { return held ? std::optional<double>(1.10) : std::nullopt; };
        add({QString("playing that drill at %1: CPU, vs the live board").arg(name), cpu, "%", liveCpu,
             perReal ? "<= 1.10" : "", target(perReal), perReal ? "(per real second)" : "(per real second; info)"});
        add({QString("  the same per second of the board's time"), cpu * 4 / quarters, "%", liveCpu,
             perBoard ? "<= 1.10" : "", target(perBoard), perBoard ? "" : "(info)"});
    }
}

// ---------------------------------------------------------------- 6. export

void benchExport(Program& prog)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/kelvaro-bench-XXXXXX"));
    QTemporaryDir tmp;
    const QString dir = shm.isValid() ? shm.path() : tmp.path();
    auto b = prog.open(gmTactics2);
    prog.scheduler.AdvanceBy(500);
    QString error;
    // What SavePicture does once the file name is known: grab the client, write the file.
    const double jpg = medianOf([&] { WriteJpeg(b->GrabClient(), dir + "/board.jpg", 90, &error); }, 25);
    const double bmp = medianOf([&] { WriteBmp(b->GrabClient(), dir + "/board.bmp", &error); }, 25);
    const double grab = medianOf([&] { (void)b->GrabClient(); }, 25);
    add({"export JPEG (grab + write, in memory fs)", jpg, "ms", 10.0, "< 1.00", 1.0, ""});
    add({"export BMP (grab + write, in memory fs)", bmp, "ms", 5.0, "< 1.00", 1.0, ""});
    add({"  of which grabbing the client area", grab, "ms", {}, "", {}, "(info)"});
    if (!error.isEmpty()) add({"export error: " + error, 0, "", {}, "", {}, ""});
}

// ---------------------------------------------------------------- 7. video

// The same drill as a saved board, played through the board's input entry, for a
// render beside a live board.
QString drillStory(Program& prog, int seconds)
{
    using story::Kind;
    auto b = prog.open(gmThreeOnThree);
    b->Input(Kind::KeyDown, 57);
    for (int i = 0; i < seconds; ++i) {
        const QPoint a = kAims[size_t(i) % std::size(kAims)];
        const int button = i % 5 == 2 ? 1 : 0;
        switch (i % 5) {
        case 0: b->Input(Kind::KeyDown, vk::Return); break;
        case 3: b->Input(Kind::KeyDown, vk::Space); break;
        default:
            b->Input(Kind::MouseDown, a.x(), a.y(), button);
            b->Input(Kind::MouseUp, a.x(), a.y(), button);
            break;
        }
        prog.scheduler.AdvanceBy(1000);
    }
    return b->StoryText();
}

// The encoder beside the FFmpeg command line on the same frames with the same settings
// (H.264 veryfast, CRF 18, high profile, x264 choosing its threads, padded to an even width with the
// background): the frames of a drill are written once as raw pixels, then each side
// encodes them, alternately, from memory to memory.
void benchEncoderFloor(Program& prog, const QString& dir, int scale)
{
    constexpr int kFrames = 100, kFps = 25;
    auto b = prog.open(gmThreeOnThree);
    b->FormKeyDown('9');
    QImage frame;
    const QString rawPath = dir + QString("/frames-%1x.raw").arg(scale);
    {
        QFile raw(rawPath);
        if (!raw.open(QIODevice::WriteOnly)) qFatal("cannot write the frames");
        for (int k = 0; k < kFrames; ++k) {
            if (k % kFps == 0) drillSecond(*b, k / kFps);
            prog.scheduler.AdvanceBy(1000 / kFps);
            video::PaintBoard(*b, scale, frame);
            raw.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        }
    }
    const QSize size = frame.size();
    QFile raw(rawPath);
    raw.open(QIODevice::ReadOnly);
    const uchar* pixels = raw.map(0, raw.size());
    const int even = size.width() + (size.width() & 1);
    // The command line from raw frames of `pixelFormat` at `width`, the board's pictures
    // or the same already in the encoder's YUV.
    const auto cli = [&](const QString& input, const char* pixelFormat, int width, const QStringList& out) {
        return QStringList{"-v", "error", "-nostdin", "-y", "-f", "rawvideo", "-pix_fmt", pixelFormat, "-video_size",
                           QString("%1x%2").arg(width).arg(size.height()), "-framerate", QString::number(kFps), "-i",
                           input} +
               out;
    };
    QStringList pad;
    if (even != size.width()) pad << "-vf" << QString("pad=%1:%2:0:0:color=0xf0f0f0").arg(even).arg(size.height());
    const QStringList h264 = pad + QStringList{"-c:v", "libx264", "-preset", "veryfast", "-crf", "18", "-profile:v",
                                               "high", "-x264-params", "subme=1:me=dia", "-sws_flags",
                                               "bicubic", "-pix_fmt", "yuv420p", "-color_range", "tv", "-colorspace",
                                               "smpte170m", "-color_primaries", "bt709", "-color_trc", "iec61966-2-1",
                                               "-f", "mp4", dir + "/cli.mp4"};
    const QString yuvPath = rawPath + ".yuv";
    const bool yuvMade =
        QProcess::execute("ffmpeg", cli(rawPath, "bgra", size.width(), pad + QStringList{"-sws_flags", "bicubic",
                                                                                        "-pix_fmt", "yuv420p", "-f",
                                                                                        "rawvideo", yuvPath})) == 0;
    const auto ours = [&] {
        QFile out(dir + "/ours.mp4");
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        video::VideoEncoder enc;
        QString error;
        bool ok = enc.Open({video::Format::Mp4, size, kFps, {}}, &out, &error);
        for (int k = 0; ok && k < kFrames; ++k)
            ok = enc.AddFrame(QImage(pixels + size_t(k) * size_t(frame.sizeInBytes()), size.width(), size.height(),
                                     frame.bytesPerLine(), QImage::Format_RGB32),
                              &error);
        return ok && enc.Finish(&error);
    };
    const auto theirs = [&] { return QProcess::execute("ffmpeg", cli(rawPath, "bgra", size.width(), h264)) == 0; };
    const auto fromYuv = [&] { return QProcess::execute("ffmpeg", cli(yuvPath, "yuv420p", even, h264.mid(pad.size()))) == 0; };
    std::vector<double> a, c, y;
    bool ok = pixels && yuvMade && ours() && theirs() && fromYuv();
    for (int i = 0; ok && i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        ok = ours();
        a.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        ok = ok && theirs();
        c.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        ok = ok && fromYuv();
        y.push_back(t.nsecsElapsed() / 1e6);
    }
    raw.close();
    QFile::remove(rawPath);
    QFile::remove(yuvPath);
    const QString what = QString("%1 frames of 3 : 3 at %2x, %3x%4").arg(kFrames).arg(scale).arg(size.width()).arg(size.height());
    if (!ok) {
        add({"video floor: the FFmpeg command line (ffmpeg) does not run: " + what, 0, "", {}, "", {}, "NOT MEASURED"});
        ++g_missed;
        return;
    }
    add({"  floor: the ffmpeg command line encoding " + what, median(c), "ms", {}, "", {},
         "(same settings; median of 5)"});
    add({QString("  MP4 encoder on the same frames at %1x, vs the command line").arg(scale), median(a), "ms", median(c),
         "<= 1.05", 1.05, "(alternated, median of 5)"});
    add({"    the same vs the command line given them already in YUV", median(a), "ms", median(y), "", {},
         "(info: x264 and the container alone)"});
}

void benchVideo(Program& prog)
{
    // FFmpeg is loaded when the first video is made, no longer before the program starts.
    {
        QElapsedTimer t;
        t.start();
        QString error;
        if (video::EncoderModuleFactory(&error))
            add({"first video: loading the encoder module", t.nsecsElapsed() / 1e6, "ms", {}, "", {},
                 "(info; once a process, at the first F7)"});
        else
            add({"first video: " + error, 0, "", {}, "", {}, "NOT MEASURED"});
    }
    QTemporaryDir shm(QStringLiteral("/dev/shm/kelvaro-bench-XXXXXX"));
    QTemporaryDir tmp;
    const QString dir = shm.isValid() ? shm.path() : tmp.path();
    constexpr int kSeconds = 60;
    struct Case {
        video::Format format;
        const char* name;
        double budgetMs;
    };
    for (const Case& c : {Case{video::Format::Mp4, "MP4", 6000}, Case{video::Format::Gif, "GIF", 15000}}) {
        auto b = prog.open(gmThreeOnThree);
        b->FormKeyDown('9');
        const QString path = dir + "/drill" + video::Extension(c.format);
        SafeSave file(path);
        QString error;
        file.open(&error);
        video::BoardClip clip(*b, prog.scheduler);
        resetPeakMemory();
        const long rss0 = statusKb("VmRSS");
        QElapsedTimer t;
        t.start();
        const double cpu0 = processCpuMs();
        bool ok = clip.Start({c.format, 25, 1}, file.device(), &error);
        long hwm10 = 0;
        for (int s = 0; ok && s < kSeconds; ++s) {
            drillSecond(*b, s);
            ok = clip.AdvanceBy(1000, {}, &error);
            if (s == 9) hwm10 = statusKb("VmHWM");
        }
        ok = ok && clip.Finish(&error) && file.commit(&error);
        const double ms = t.nsecsElapsed() / 1e6;
        const double cpuMs = processCpuMs() - cpu0;
        const long hwm = statusKb("VmHWM");
        if (!ok) {
            add({QString("video %1: %2").arg(c.name, error), 0, "", {}, "", {}, "NOT MEASURED"});
            ++g_missed;
            continue;
        }
        add({QString("video: 60 s of 3 : 3 at 25/s, 719x640, %1 (%2 frames)").arg(c.name).arg(clip.Frames()), ms, "ms",
             c.budgetMs, "< 1.00", 1.0,
             QString("(%1x real time; CPU of all threads %2 ms)").arg(kSeconds * 1000.0 / ms, 0, 'f', 1).arg(cpuMs, 0, 'f', 0)});
        add({QString("  %1 file size per minute").arg(c.name), QFileInfo(path).size() / 1048576.0, "MB", {}, "", {},
             "(info)"});
        add({QString("  %1 peak resident growth while encoding").arg(c.name), (hwm - rss0) / 1024.0, "MB", {}, "", {},
             "(info)"});
        // Holding the frames would grow by 1.8 MB a frame (2.2 GB over those 50 s).
        add({QString("  %1 peak growth from the 10th to the 60th second").arg(c.name), (hwm - hwm10) / 1024.0, "MB",
             8.0, "<= 1.00", 1.0, "(frames streamed, none held)"});
    }

    benchEncoderFloor(prog, dir, 1);
    benchEncoderFloor(prog, dir, 2);

    // A live board's figures with a video rendering in a worker thread beside it
    // (thread CPU time of the board's own thread, so the worker's core is not counted).
    auto liveFigures = [&prog] {
        auto b = prog.open(gmThreeOnThree);
        QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
        std::vector<double> paints;
        double sim = 0;
        for (int s = 0; s < 20; ++s) {
            drillSecond(*b, s);
            const double c0 = threadCpuMs();
            prog.scheduler.AdvanceBy(1000);
            sim += threadCpuMs() - c0;
            for (int i = 0; i < 10; ++i) {
                const double p0 = threadCpuMs();
                paintBoard(*b, target);
                paints.push_back(threadCpuMs() - p0);
            }
        }
        return std::make_pair(median(paints), sim / 20);
    };
    const auto alone = liveFigures();
    video::StoryVideo job;
    job.story = drillStory(prog, kSeconds);
    job.frames = prog.main.Anim;
    job.to = kSeconds * 1000;
    job.options = {video::Format::Mp4, 25, 2};
    job.path = dir + "/beside.mp4";
    std::atomic<bool> rendering{true}, ended{false};
    std::atomic<int> frames{0};
    QString error;
    std::thread worker([&] {
        video::RenderStoryVideo(job, [&](int n) {
            frames = n;
            return rendering.load();
        }, &error);
        ended = true;
    });
    // A render that fails ends before its fifth frame: the figures are then not taken.
    while (frames.load() < 5 && !ended.load()) QThread::msleep(5);
    if (ended.load() && frames.load() < 5) {
        worker.join();
        std::fprintf(stderr, "kelvaro-bench: the video beside the board failed: %s\n", qPrintable(error));
        return;
    }
    const auto beside = liveFigures();
    rendering = false;
    worker.join();
    add({"repaint 3 : 3 with a video rendering beside it (thread CPU)", beside.first, "ms", alone.first, "<= 1.25",
         1.25, ""});
    add({"simulation CPU per board-second, 3 : 3, video rendering beside it", beside.second, "ms", alone.second,
         "<= 1.25", 1.25, ""});
}

// ---------------------------------------------------------------- 3-5. the live program

std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

QProcessEnvironment childEnvironment(const QByteArray& platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (platform.isEmpty()) env.remove("QT_QPA_PLATFORM");
    else env.insert("QT_QPA_PLATFORM", QString::fromLatin1(platform));
    return env;
}

// Runs a program that prints "RESULT key value" lines; returns them by key.
// `runtime`: the program's XDG_RUNTIME_DIR (made private here), where its single-instance
// socket goes.
std::map<QString, double> runForResults(const QString& program, const QStringList& args, const QByteArray& platform,
                                        int timeoutMs, std::int64_t* startedNs, QString* failure,
                                        const QString& runtime = QString())
{
    std::map<QString, double> results;
    QProcess p;
    QProcessEnvironment env = childEnvironment(platform);
    if (!runtime.isEmpty()) {
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", runtime);
    }
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    if (startedNs) *startedNs = monotonicNs();
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        if (failure) *failure = program + ": " + p.errorString();
        return results;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        if (failure) *failure = program + ": did not finish";
    }
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> w = line.simplified().split(' ');
        if (w.size() == 3 && w[0] == "RESULT") results[QString::fromLatin1(w[1])] = w[2].toDouble();
    }
    if (results.empty() && failure && failure->isEmpty())
        *failure = program + ": no results; " + QString::fromLocal8Bit(p.readAllStandardError()).right(400);
    return results;
}

// The menu's first paint with the program's and Qt's translations of `language` loaded
// (LANGUAGE set for the probe; KELVARO_TRANSLATIONS, where the caller sets it, names other
// translation files), against the minimal window's first paint `floorWall`.
void benchStartupTranslated(const QString& dir, const QByteArray& platform, const char* language, double floorWall)
{
    const QByteArray before = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", language);
    std::vector<double> walls;
    bool loaded = true;
    QString failure;
    for (int i = 0; i < 10; ++i) {
        QTemporaryDir runtime;
        std::int64_t started = 0;
        const auto r = runForResults(dir + "/kelvaro-probe", {"startup"}, platform, 20000, &started, &failure,
                                     runtime.path());
        if (!r.count("first_paint_ns")) continue;
        loaded = loaded && r.count("translation_loaded") && r.at("translation_loaded") == 1;
        if (i > 0) walls.push_back((r.at("first_paint_ns") - double(started)) / 1e6);
    }
    if (before.isNull()) qunsetenv("LANGUAGE");
    else qputenv("LANGUAGE", before);
    const QString what = QString("start-up to the main menu's first paint, LANGUAGE=%1").arg(language);
    if (walls.empty() || !loaded) {
        add({what + (loaded ? ": " + failure : QString(": no translation loaded")), 0, "", {}, "", {}, "NOT MEASURED"});
        ++g_missed;
        return;
    }
    add({what + ", vs the minimal window", median(walls), "ms", floorWall, "<= 1.25", 1.25, "(wall, median of 9)"});
}

void benchStartup(const QString& dir, const QByteArray& platform)
{
    const QString probe = dir + "/kelvaro-probe";
    const QString minimal = dir + "/kelvaro-minimal";
    // Wall and CPU ms to the first paint (the minimal window's and the menu's) and to the
    // pictures loaded (the menu only).
    std::map<QString, std::vector<double>> plain, ours;
    QString failure;
    // Both programs once for a warm disk cache, then alternately. Each start of the
    // program finds a runtime folder of its own, as at a login: no socket left behind.
    for (int i = 0; i < 10; ++i) {
        for (int which = 0; which < 2; ++which) {
            QTemporaryDir runtime;
            std::int64_t started = 0;
            const auto r = runForResults(which ? minimal : probe, which ? QStringList() : QStringList{"startup"},
                                         platform, 20000, &started, &failure, runtime.path());
            if (i == 0 || !r.count("first_paint_ns")) continue;
            auto& into = which ? plain : ours;
            for (const char* key : {"first_paint", "loaded"}) {
                const QString k = QString::fromLatin1(key);
                if (r.count(k + "_ns")) into[k + " wall"].push_back((r.at(k + "_ns") - double(started)) / 1e6);
                if (r.count(k + "_cpu_ms")) into[k + " cpu"].push_back(r.at(k + "_cpu_ms"));
            }
        }
    }
    if (ours["first_paint wall"].empty() || plain["first_paint wall"].empty()) {
        add({"start-up: " + failure, 0, "", {}, "", {}, "NOT MEASURED"});
        ++g_missed;
        return;
    }
    const double wall = median(plain["first_paint wall"]), cpu = median(plain["first_paint cpu"]);
    add({"start-up floor: minimal Qt Widgets window, first paint", wall, "ms", {}, "", {},
         QString("(median of 9; CPU %1 ms)").arg(cpu, 0, 'f', 1)});
    // Started as src/main.cpp starts it; CPU time is what the program itself spends,
    // wall time also waits for the machine.
    const struct {
        const char* key;
        const char* what;
    } rows[] = {{"first_paint", "the main menu's first paint"}, {"loaded", "the pictures loaded"}};
    for (const auto& r : rows) {
        const QString k = QString::fromLatin1(r.key);
        if (ours[k + " wall"].empty()) {
            add({QString("start-up to ") + r.what, 0, "", {}, "", {}, "NOT MEASURED"});
            ++g_missed;
            continue;
        }
        add({QString("start-up to ") + r.what + ", vs the minimal window", median(ours[k + " wall"]), "ms", wall,
             "<= 1.25", 1.25, "(wall, median of 9)"});
        add({QString("  its CPU, vs the minimal window's"), median(ours[k + " cpu"]), "ms", cpu, "<= 1.40", 1.4,
             "(median of 9)"});
    }
    for (const char* language : {"de", "ja"}) benchStartupTranslated(dir, platform, language, wall);
}

// The bare window's ticking CPU (kelvaro-minimal tick), painting after the ticks `pattern`
// marks: its results, empty when it failed.
std::map<QString, double> runBare(const QString& dir, const QByteArray& platform, const QString& pattern,
                                  QString* failure)
{
    auto r = runForResults(dir + "/kelvaro-minimal", {"tick", pattern}, platform, 60000, nullptr, failure);
    if (!r.count("tick_cpu_pct")) r.clear();
    return r;
}

void benchLive(const QString& dir, const QByteArray& platform)
{
    QString failure, floorFailure;
    QTemporaryDir runtime;
    // The flight's pattern of paints, for the bare window to paint alike: measured twice
    // after the live program, so a drift of the machine shows as a spread.
    const QString pattern = runtime.filePath("paints");
    const auto r = runForResults(dir + "/kelvaro-probe", {"live", pattern}, platform, 120000, nullptr, &failure,
                                 runtime.path());
    const auto floorOne = runBare(dir, platform, pattern, &floorFailure);
    const auto floorTwo = runBare(dir, platform, pattern, &floorFailure);
    auto get = [&](const char* key) -> std::optional<double> {
        const auto it = r.find(QString::fromLatin1(key));
        if (it == r.end()) return std::nullopt;
        return it->second;
    };
    if (r.empty()) {
        add({"live program: " + failure, 0, "", {}, "", {}, "NOT MEASURED"});
        ++g_missed;
        return;
    }
    auto row = [&](const char* key, const QString& measure, const QString& unit, std::optional<double> floor,
                   const QString& target, std::optional<double> limit, const QString& note = QString(),
                   std::optional<double> goal = std::nullopt) {
        if (auto v = get(key)) {
            add({measure, *v, unit, floor, target, limit, note}, goal);
        } else {
            add({measure + " (" + key + ")", 0, unit, {}, "", {}, "NOT MEASURED"});
            ++g_missed;
        }
    };
    row("open_kelvaro2_ms", "open Kelvaro2: button -> first paint", "ms", 50.0, "< 1.00", 1.0);
    row("open_drill_ms", "open 3 : 1 drill: button -> first paint", "ms", 50.0, "< 1.00", 1.0);
    row("idle_cpu_pct", "standing Kelvaro2, CPU over 10 s", "%", 1.0, "<= 1.00", 1.0);
    row("idle_paints", "  paints while standing (nothing changes)", "", {}, "", {}, "(should be 0)");
    row("idle_batches", "  timer batches while standing", "", {}, "", {}, "(info)");
    row("fly_cpu_pct", "3 : 1 drill, ball flying at level 9, CPU over 10 s", "%", 5.0, "<= 1.00", 1.0, "(goal 0.50)",
        0.5);
    // The floor: a bare Qt window ticking at the flight's two rates (10 ms ball, 50 ms
    // players) and repainting a small rectangle after the very ball ticks the board
    // repainted after.
    if (floorOne.empty() || floorTwo.empty()) {
        add({"floor: bare Qt window, 10 + 50 ms timers: " + floorFailure, 0, "", {}, "", {}, "NOT MEASURED"});
        ++g_missed;
    } else {
        const double bare = (floorOne.at("tick_cpu_pct") + floorTwo.at("tick_cpu_pct")) / 2;
        add({"floor: bare Qt window, 10 + 50 ms timers, the board's paints", bare, "%", {}, "", {},
             QString("(mean of %1 and %2; %3 paints)")
                 .arg(floorOne.at("tick_cpu_pct"), 0, 'f', 2)
                 .arg(floorTwo.at("tick_cpu_pct"), 0, 'f', 2)
                 .arg(floorOne.count("tick_paints") ? floorOne.at("tick_paints") : -1)});
        if (auto v = get("fly_cpu_pct")) add({"3 : 1 ball flying CPU, vs the bare window's", *v, "%", bare, "<= 1.20", 1.2, ""});
    }
    row("fly_fraction_pct", "  share of ball ticks in flight", "%", {}, "", {}, "(info)");
    row("fly_paints", "  paints while flying", "", {}, "", {}, "(info)");
    row("fly_batches", "  timer batches + input events while flying", "", {}, "", {}, "(info)");
    if (auto px = get("fly_pixels_per_s"), whole = get("fly_whole_pixels_per_s"); px && whole)
        add({"  pixels repainted per second, vs a whole repaint per batch", *px / 1e6, "Mpx/s", *whole / 1e6,
             "<= 0.05", 0.05, *px > 0 ? QString("(1/%1 of it)").arg(*whole / *px, 0, 'f', 0) : QString()});
    if (auto paints = get("fly_paints"), batches = get("fly_batches"); paints && batches && *batches > 0)
        add({"  paints per batch while flying", *paints / *batches, "", 1.0, "<= 1.00", 1.0, ""});
    if (auto p = get("idle_paints"), c = get("idle_changes"); p && c)
        add({"  paints without a change on the board", std::max(0.0, *p - *c), "", {}, "", {}, "(should be 0)"});
    // The same flight on the board full screen.
    if (auto fw = get("flyfull_width"), fh = get("flyfull_height"); fw && fh) {
        const QString size = QString("%1x%2").arg(*fw).arg(*fh);
        row("flyfull_cpu_pct", "3 : 1, ball flying, full screen " + size + ", CPU over 10 s", "%", 5.0, "<= 1.00", 1.0,
            "(goal 0.50)", 0.5);
        if (auto px = get("flyfull_pixels_per_s"), whole = get("flyfull_whole_pixels_per_s"); px && whole)
            add({"  pixels repainted per second, vs a whole repaint per batch", *px / 1e6, "Mpx/s", *whole / 1e6,
                 "<= 0.05", 0.05, *px > 0 ? QString("(1/%1 of it)").arg(*whole / *px, 0, 'f', 0) : QString()});
        if (auto paints = get("flyfull_paints"), batches = get("flyfull_batches"); paints && batches && *batches > 0)
            add({"  paints per batch while flying", *paints / *batches, "", 1.0, "<= 1.00", 1.0, ""});
    } else {
        add({"3 : 1, ball flying, full screen", 0, "", {}, "", {}, "NOT MEASURED"});
        ++g_missed;
    }
    row("ball_rate", "ball timer at level 9 (10 ms), ticks over 5 s", "/s", 98.0, ">= 1.00", {},
        "");
    row("player_rate", "player timer (50 ms), ticks over 5 s", "/s", 19.5, ">= 1.00", {}, "");
    row("stall_max_fires", "after a 300 ms stall: most fires of one timer in a batch", "", 1.0, "<= 1.00", 1.0);
    row("stall_ball_fires", "  ball ticks in the first batch after the stall", "", {}, "", {}, "(should be 1)");
    // Rates must reach their floor (a ratio of at least one).
    for (Row& rr : g_rows) {
        if ((rr.measure.startsWith("ball timer") || rr.measure.startsWith("player timer")) && rr.floor) {
            const double q = rr.value / *rr.floor;
            rr.note = q >= 1.0 ? "ok" : "MISSED";
            if (q < 1.0) ++g_missed;
        }
    }
}

// ---------------------------------------------------------------- 8. ghosts

// A "3 : 3" pass that was intercepted, for eight seconds after it.
const char kInterceptedPass[] = "# kelvaro story 1 (Kelvaro bench)\nnosettings\nseed 11\nopen 3\nadvance 1800\n"
                                "down left 365 230\nup left 365 230\nadvance 8000\n# end\n";

// A window playing the pass, carried on live at 1.5 s with another pass (ghosts on or
// off), its clock moved `after` ms on: the ghosts beside it run through the original's.
std::unique_ptr<BoardWindow> branchWindow(Program& prog, ui::Scheduler& clock, ui::LiveDriver& driver, bool ghosts,
                                          std::int64_t after, MainState& own)
{
    story::Story pass;
    if (!story::Parse(QString::fromLatin1(kInterceptedPass), pass, nullptr)) qFatal("the pass does not read");
    own = prog.main;
    pass.Open.ApplyTo(own);
    auto w = std::make_unique<BoardWindow>(own, clock, driver);
    w->Play(std::make_unique<story::Story>(pass));
    w->show();
    QCoreApplication::processEvents();
    w->TogglePause();
    w->SeekTo(1500);
    if (ghosts) w->ToggleGhosts();
    w->CarryOn();
    const QPoint to = w->View().ToWindow(QPointF(620, 421)).toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, to, w->mapToGlobal(to), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &press);
    QCoreApplication::sendEvent(w.get(), &release);
    driver.Jump([&] { clock.AdvanceBy(after); });
    w->Refresh();
    QCoreApplication::processEvents();
    return w;
}

// A board with ghosts repaints (the board's area of its window, all of it) and plays (a
// saved branch at 1x, its CPU) within 1.5x of the same board without them.
void benchGhosts(Program& prog)
{
    ui::Scheduler clock;
    ui::LiveDriver driver(clock);
    MainState withState, withoutState;
    auto with = branchWindow(prog, clock, driver, true, 900, withState);
    auto without = branchWindow(prog, clock, driver, false, 900, withoutState);
    if (!with->Ghosts().Showing()) qFatal("the ghosts are not shown");
    QImage shown(with->size(), QImage::Format_RGB32);
    const QRegion board(with->View().BoardArea().toAlignedRect());
    auto [bare, ghosted] = sideBySide([&] { without->render(&shown, QPoint(0, 0), board); },
                                      [&] { with->render(&shown, QPoint(0, 0), board); });
    const std::size_t drawn = replay::GhostLook::Figures(with->Ghosts().Ghosts().Board(), with->Board()).size();
    if (drawn == 0) qFatal("no ghost stands apart from its live figure");
    add({"repaint 3 : 3 with ghosts, vs without", ghosted, "ms", bare, "<= 1.50", 1.5,
         QString("(%1 ghosts drawn, 0.9 s after the parting)").arg(drawn)});
    with.reset();
    without.reset();
    // Eight seconds on, so that a playing of six seconds has ghosts all along.
    const QString branch = branchWindow(prog, clock, driver, true, 8000, withState)->Board().StoryText();
    story::Story played, plain;
    if (!story::Parse(branch, played, nullptr) || !story::Parse(story::WithoutGhostLines(branch), plain, nullptr))
        qFatal("the branch does not read back");
    constexpr int kPairs = 5, kMs = 6000;
    std::vector<double> ratios, cpus;
    for (int i = 0; i < kPairs; ++i) {
        const double a = playDrill(prog, clock, driver, plain, 4, kMs);
        const double b = playDrill(prog, clock, driver, played, 4, kMs);
        cpus.push_back(b);
        ratios.push_back(a > 0 ? b / a : 0);
    }
    add({"playing a saved branch with ghosts at 1x: CPU, vs without", median(ratios), "", 1.0, "<= 1.50", 1.5,
         QString("(per real second; median of %1 alternated pairs; CPU %2 %)").arg(kPairs).arg(median(cpus), 0, 'f', 2)});
}

} // namespace

int main(int argc, char** argv)
{
    // The in-process figures need no display; the probes get the caller's.
    const QByteArray callerPlatform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const bool live = !args.contains("--no-live");
    const QString dir = QCoreApplication::applicationDirPath();

    Program prog;
    // For a profiler: only repaint a standing Kelvaro2 board, N times.
    // For checking a change of drawing: the standing Kelvaro2 board as a PNG, and two such
    // pictures compared (pixels that differ, largest difference of a channel).
    if (const int i = int(args.indexOf("--grab")); i > 0 && i + 1 < args.size()) {
        auto board = prog.open(gmTactics2);
        prog.scheduler.AdvanceBy(500);
        QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
        paintBoard(*board, target);
        return target.save(args.at(i + 1)) ? 0 : 1;
    }
    if (const int i = int(args.indexOf("--compare")); i > 0 && i + 2 < args.size()) {
        const QImage a(args.at(i + 1)), b(args.at(i + 2));
        if (a.size() != b.size()) return 1;
        int differ = 0, most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
                if (d) ++differ;
                most = std::max(most, d);
            }
        out << differ << " pixels differ, by at most " << most << " in a channel\n";
        return 0;
    }
    if (const int i = int(args.indexOf("--open-loop")); i > 0 && i + 1 < args.size()) {
        QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
        for (int n = args.at(i + 1).toInt(); n > 0; --n) paintBoard(*prog.open(n % 2 ? gmTactics2 : gmThreeOnOne), target);
        return 0;
    }
    if (const int i = int(args.indexOf("--repaint-loop")); i > 0 && i + 1 < args.size()) {
        auto board = prog.open(gmTactics2);
        QImage target(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight, QImage::Format_RGB32);
        for (int n = args.at(i + 1).toInt(); n > 0; --n) paintBoard(*board, target);
        return 0;
    }
    out << "kelvaro-bench: " << prog.main.Anim->DistinctCount() << " distinct pictures, "
        << QThread::idealThreadCount() << " cores; working...\n";
    out.flush();
    // "--only a,b" runs just those parts: repaint, screens, pen, simulation, story, plan,
    // library, seek, playback, export, ghosts, video, startup, live. "--pen" is "--only pen".
    QStringList only;
    if (const int i = int(args.indexOf("--only")); i > 0 && i + 1 < args.size()) only = args.at(i + 1).split(',');
    if (args.contains("--pen")) only = QStringList{"pen"};
    const auto part = [&only](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    if (part("repaint")) benchRepaint(prog);
    if (part("screens")) benchBigScreens(prog);
    if (part("pen")) benchPen(prog);
    if (part("simulation")) benchSimulation(prog);
    if (part("drill")) benchDrill(prog);
    if (part("story")) benchStory(prog);
    if (part("plan")) benchPlan(prog);
    if (part("library")) benchLibrary(prog);
    if (part("seek")) benchSeek(prog);
    if (part("playback")) benchPlaybackCpu(prog);
    if (part("export")) benchExport(prog);
    if (part("ghosts")) benchGhosts(prog);
    if (part("video") && !args.contains("--no-video")) benchVideo(prog);
    const bool display = !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty() ||
                         callerPlatform == "offscreen";
    if (live && display) {
        if (part("startup")) benchStartup(dir, callerPlatform);
        if (part("live")) benchLive(dir, callerPlatform);
    } else if (live) {
        add({"live figures: no display (run under xvfb-run)", 0, "", {}, "", {}, "NOT MEASURED"});
    }
    out << "\n";
    printTable(out);
    out << "\n" << (g_missed ? QString("%1 target(s) missed").arg(g_missed) : QString("every target met"));
    if (g_goals) out << QString("; %1 of %2 goals met").arg(g_goalsMet).arg(g_goals);
    out << "\n";
    return 0;
}
