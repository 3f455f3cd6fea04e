// kelvaro-bench: the board's hot paths timed side by side with their floors in one
// run, plus the live program's figures from kelvaro-probe and kelvaro-minimal, all
// printed as one table. Ratios matter more than absolute times, which drift with the
// machine's load.
#include "alloc_probe.h"

#include "actors/Unit_Anim.h"
#include "app/MainStart.h"
#include "board/PictureWriter.h"
#include "board/Unit_Kelvaro.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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
int g_missed = 0;

void add(Row r)
{
    g_rows.push_back(std::move(r));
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
    out << pad("measure", 58) << rpad("value", 13) << rpad("floor", 13) << rpad("ratio", 8) << "  "
        << pad("target", 9) << "verdict\n";
    out << QString(110, '-') << "\n";
    for (const Row& r : g_rows) {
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
        }
        if (!r.note.isEmpty()) verdict += (verdict.isEmpty() ? "" : "  ") + r.note;
        out << pad(r.measure, 58) << rpad(num(r.value, r.unit), 13)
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
        main.Anim = ProgramFrameStore();
        if (!main.Anim) qFatal("the pictures cannot be loaded");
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

// What BoardWindow::paintEvent does, into an offscreen image of the client's size.
void paintBoard(const TFrm_Kelvaro& b, QImage& target)
{
    QPainter p(&target);
    p.fillRect(target.rect(), QColor(240, 240, 240));
    b.PaintClient(p);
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
    const auto zoomAndRepaint = [&](bool in) {
        if (in) board->FormMouseWheelUp();
        else board->FormMouseWheelDown();
        paintBoard(*board, target);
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
    add({"wheel step + repaint, Kelvaro2 at start", zoomStart, "ms", f2, "", {}, "(goal <= 5.00)"});
    // Where a step's time goes: the step alone (placing and sizing), and scaling the
    // visible part of the pitch alone.
    in = true;
    auto [f2a, stepOnly] = sideBySide(blit, [&] {
        if (in) board->FormMouseWheelUp();
        else board->FormMouseWheelDown();
        in = !in;
    });
    add({"  of which the step alone (no paint)", stepOnly, "ms", f2a, "", {}, "(info)"});
    auto [f2b, pitchOnly] = sideBySide(blit, [&] {
        ++board->Img_Brd->Version; // the cached visible part no longer fits
        board->Img_Brd->VisiblePart(nullptr);
    });
    add({"  of which scaling the pitch's visible part", pitchOnly, "ms", f2b, "", {}, "(info)"});

    bench::StartAllocTracking();
    for (int i = 0; i < 100; ++i) zoomAndRepaint(true);
    auto [f3, at100] = sideBySide(blit, repaint);
    add({"repaint Kelvaro2 after 100 wheel steps in", at100, "ms", f3, "<= 3.00", 3.0, ""});
    in = true;
    auto [f4, zoom100] = sideBySide(blit, [&] {
        zoomAndRepaint(in);
        in = !in;
    });
    add({"wheel step + repaint, 100 steps in", zoom100, "ms", f4, "", {}, "(info)"});

    for (int i = 0; i < 200; ++i) zoomAndRepaint(true);
    const QSize zoomed(board->Img_Brd->Width, board->Img_Brd->Height);
    auto [f5, at300] = sideBySide(blit, repaint);
    add({"repaint Kelvaro2 after 300 wheel steps in", at300, "ms", f5, "<= 3.00", 3.0, ""});
    in = true;
    auto [f6, zoom300] = sideBySide(blit, [&] {
        zoomAndRepaint(in);
        in = !in;
    });
    add({"wheel step + repaint, 300 steps in", zoom300, "ms", f6, "", {}, "(info)"});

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
}

// ---------------------------------------------------------------- 2. simulation

void benchSimulation(Program& prog)
{
    struct Mode {
        int mode;
        const char* name;
    };
    const Mode modes[] = {{gmDribbleShoot, "DribbleShoot"}, {gmThreeOnOne, "3 : 1"},  {gmFiveOnTwo, "5 : 2"},
                          {gmThreeOnThree, "3 : 3"},        {gmTactics1, "Kelvaro1"}, {gmTactics2, "Kelvaro2"}};
    // Board points (window pixels) the script aims at, spread over the visible pitch.
    const QPoint aims[] = {{200, 150}, {500, 420}, {360, 90}, {120, 500}, {600, 250}, {330, 330}};
    constexpr int kSeconds = 60;
    for (const Mode& m : modes) {
        auto b = prog.open(m.mode);
        b->FormKeyDown('9');
        const std::uint64_t fired0 = prog.scheduler.Fired();
        const double cpu0 = threadCpuMs();
        for (int s = 0; s < kSeconds; ++s) {
            const QPoint a = aims[size_t(s) % std::size(aims)];
            switch (s % 5) {
            case 0: b->FormKeyDown(vk::Return); break;                  // all back, the ball at the feet
            case 1: click(*b, ui::MouseButton::Left, a.x(), a.y()); break; // a pass there
            case 2: click(*b, ui::MouseButton::Right, a.x(), a.y()); break; // run there, defenders go
            case 3: b->FormKeyDown(vk::Space); break;                     // a lob
            case 4: click(*b, ui::MouseButton::Left, a.x(), a.y()); break;
            }
            prog.scheduler.AdvanceBy(1000);
        }
        const double cpu = threadCpuMs() - cpu0;
        const double ticks = double(prog.scheduler.Fired() - fired0) / kSeconds;
        add({QString("simulation CPU per board-second, %1").arg(m.name), cpu / kSeconds, "ms", 1.0, "<= 1.00", 1.0,
             QString("(%1 timer ticks per board-second)").arg(ticks, 0, 'f', 0)});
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
std::map<QString, double> runForResults(const QString& program, const QStringList& args, const QByteArray& platform,
                                        int timeoutMs, std::int64_t* startedNs, QString* failure)
{
    std::map<QString, double> results;
    QProcess p;
    p.setProcessEnvironment(childEnvironment(platform));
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

void benchStartup(const QString& dir, const QByteArray& platform)
{
    const QString probe = dir + "/kelvaro-probe";
    const QString minimal = dir + "/kelvaro-minimal";
    std::vector<double> ours, plain, oursCpu, plainCpu;
    QString failure;
    // Both programs once for a warm disk cache, then alternately.
    for (int i = 0; i < 10; ++i) {
        for (int which = 0; which < 2; ++which) {
            std::int64_t started = 0;
            const auto r = runForResults(which ? minimal : probe, which ? QStringList() : QStringList{"startup"},
                                         platform, 20000, &started, &failure);
            const auto it = r.find("first_paint_ns");
            if (it == r.end()) continue;
            if (i == 0) continue;
            (which ? plain : ours).push_back((it->second - double(started)) / 1e6);
            if (const auto cpu = r.find("first_paint_cpu_ms"); cpu != r.end())
                (which ? plainCpu : oursCpu).push_back(cpu->second);
        }
    }
    if (ours.empty() || plain.empty()) {
        add({"start-up: " + failure, 0, "", {}, "", {}, "NOT MEASURED"});
        ++g_missed;
        return;
    }
    const double m = median(plain);
    add({"start-up floor: minimal Qt Widgets window, first paint", m, "ms", {}, "", {}, "(median of 9)"});
    add({"start-up to the main menu's first paint", median(ours), "ms", m, "<= 1.50", 1.5, "(median of 9; goal 1.25)"});
    // CPU time is what the program itself spends; wall time also waits for the machine.
    if (!oursCpu.empty() && !plainCpu.empty())
        add({"start-up CPU to the first paint, vs the minimal window's", median(oursCpu), "ms", median(plainCpu),
             "<= 1.50", 1.5, "(median of 9)"});
}

void benchLive(const QString& dir, const QByteArray& platform)
{
    QString failure;
    const auto r = runForResults(dir + "/kelvaro-probe", {"live"}, platform, 120000, nullptr, &failure);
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
                   const QString& target, std::optional<double> limit, const QString& note = QString()) {
        if (auto v = get(key)) {
            add({measure, *v, unit, floor, target, limit, note});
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
    row("fly_cpu_pct", "3 : 1 drill, ball flying at level 9, CPU over 10 s", "%", 5.0, "<= 1.00", 1.0, "(goal 0.50)");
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
    // "--only a,b" runs just those parts: repaint, simulation, export, startup, live.
    QStringList only;
    if (const int i = int(args.indexOf("--only")); i > 0 && i + 1 < args.size()) only = args.at(i + 1).split(',');
    const auto part = [&only](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    if (part("repaint")) benchRepaint(prog);
    if (part("simulation")) benchSimulation(prog);
    if (part("export")) benchExport(prog);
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
    out << "\n" << (g_missed ? QString("%1 target(s) missed").arg(g_missed) : QString("every target met")) << "\n";
    return 0;
}
