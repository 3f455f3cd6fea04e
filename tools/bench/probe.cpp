// kelvaro-probe: the program as src/main.cpp builds it, with clocks attached.
//   kelvaro-probe startup   starts as src/main.cpp does and prints the monotonic time and
//                           CPU of the main menu's first paint and of the pictures loaded
//   kelvaro-probe live      opens boards through the menu's buttons and measures
//                           opening, idle and flying CPU, timer rates and a stall
//   kelvaro-probe live F    as live, and writes the flight's pattern of paints to F
//   kelvaro-probe trace     as live, and prints where the time of opening a board goes
//   kelvaro-probe steps     as startup, and prints each start-up step's wall and CPU time
// Results are "RESULT key value" lines on standard output.
#include "actors/Unit_Anim.h"
#include "base/WarmUp.h"
#include "base/Language.h"
#include "base/MainStart.h"
#include "app/CommandLine.h"
#include "app/QuitOnSignal.h"
#include "app/SingleInstance.h"
#include "app/Unit_Main.h"
#include "base/Places.h"
#include "window/BoardWindow.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void result(const char* key, double value)
{
    std::printf("RESULT %s %.6f\n", key, value);
    std::fflush(stdout);
}

void result(const QByteArray& key, double value)
{
    result(key.constData(), value);
}

// Drives the live program through the menu's buttons, as a user would, and measures.
class LiveRun : public QObject {
public:
    // `patternFile`: where the flight at the board's size writes the moments of its paints
    // (ms into the measured stretch, one a line), for the bare window to paint alike.
    LiveRun(kel::TFrm_Main& menu, kel::ui::LiveDriver& driver, bool trace, QString patternFile)
        : menu_(menu), driver_(driver), trace_(trace), patternFile_(std::move(patternFile))
    {
        menu_.installEventFilter(this);
        connect(&driver_, &kel::ui::LiveDriver::BatchDone, this, &LiveRun::batchDone);
    }

    void Start() { QTimer::singleShot(800, this, [this] { openKelvaro2(); }); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &menu_ && e->type() == QEvent::ChildAdded) {
            // Boards are the menu's children: watch their paints.
            if (QObject* child = static_cast<QChildEvent*>(e)->child()) child->installEventFilter(this);
            return false;
        }
        if (trace_ && !board_ && qobject_cast<kel::BoardWindow*>(o)) {
            // Where the time of opening goes: each event of the new board, and its show
            // handler (the board's FormShow) with its CPU time and page faults.
            std::fprintf(stderr, "%8.3f ms  event %d\n", (monotonicNs() - clickNs_) / 1e6, int(e->type()));
            if (e->type() == QEvent::Show) {
                rusage r0{}, r1{};
                getrusage(RUSAGE_SELF, &r0);
                const double c0 = processCpuMs();
                static_cast<QObject*>(o)->event(e);
                const double cpu = processCpuMs() - c0;
                getrusage(RUSAGE_SELF, &r1);
                std::fprintf(stderr, "%8.3f ms  show handled: CPU %.3f ms, page faults %ld\n",
                             (monotonicNs() - clickNs_) / 1e6, cpu, r1.ru_minflt - r0.ru_minflt);
                return true;
            }
        }
        if (e->type() != QEvent::Paint) return false;
        auto* w = qobject_cast<kel::BoardWindow*>(o);
        if (!w) return false;
        if (!board_) {
            // The first paint of a new board: paint it now, so the clock stops after it.
            board_ = w;
            static_cast<QObject*>(w)->event(e);
            openedMs_ = (monotonicNs() - clickNs_) / 1e6;
            lastPaintSig_ = w->Board().RenderSignature();
            ++paints_;
            instrument();
            if (onOpened_) QTimer::singleShot(0, this, onOpened_);
            return true;
        }
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) paintedPixels_ += double(r.width()) * r.height();
        if (recording_) pattern_ += QByteArray::number((monotonicNs() - recordNs_) / 1000000) + '\n';
        const std::uint64_t sig = w->Board().RenderSignature();
        if (sig == lastPaintSig_) ++paintsWithoutChange_;
        lastPaintSig_ = sig;
        ++paints_;
        return false;
    }

private:
    struct Count {
        int inBatch = 0;
        long total = 0;
        long moving = 0;
    };

    // Counts every handler run of the board's actor timers, per batch as well.
    void instrument()
    {
        counts_.clear();
        kel::TFrm_Kelvaro& b = board_->Board();
        auto wrap = [this](kel::ui::Timer* t, Count* c, kel::TBall* ball) {
            auto handler = std::move(t->OnTimer);
            t->OnTimer = [this, c, ball, handler] {
                ++c->inBatch;
                ++c->total;
                if (ball && ball->Moving) ++c->moving;
                if (handler) handler();
            };
        };
        for (kel::TPlayer* p : b.AllPlayerLike()) {
            counts_.push_back(std::make_unique<Count>());
            wrap(p->Timer_Player_Run.get(), counts_.back().get(), nullptr);
        }
        if (b.Ball) {
            counts_.push_back(std::make_unique<Count>());
            ballCount_ = counts_.back().get();
            wrap(b.Ball->Timer_Ball.get(), ballCount_, b.Ball);
        }
        playerCount_ = nullptr;
        playerTimer_ = nullptr;
        // A field player far from the ball, whose timer stays at 50 ms.
        if (b.Player[10]) {
            playerTimer_ = b.Player[10]->Timer_Player_Run.get();
            const auto all = b.AllPlayerLike();
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i] == b.Player[10]) playerCount_ = counts_[i].get();
        }
    }

    void batchDone()
    {
        ++batches_;
        int most = 0;
        const int ballBatch = ballCount_ ? ballCount_->inBatch : 0;
        for (auto& c : counts_) {
            most = std::max(most, c->inBatch);
            c->inBatch = 0;
        }
        if (afterStall_) {
            afterStall_ = false;
            stallMost_ = most;
            stallBall_ = ballCount_ ? ballBatch : -1;
        }
    }

    void key(int qtKey)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(board_, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(board_, &release);
        inputs_ += 2;
    }

    void leftClick(QPoint at)
    {
        const QPointF p(at);
        const QPointF g = board_->mapToGlobal(p);
        QMouseEvent press(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board_, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board_, &release);
        inputs_ += 2;
    }

    // Presses a menu button; returns when its board has been closed again.
    void open(QPushButton* button, std::function<void()> whenOpen)
    {
        board_ = nullptr;
        onOpened_ = std::move(whenOpen);
        clickNs_ = monotonicNs();
        button->click();
    }

    void closeBoard()
    {
        kel::BoardWindow* w = board_;
        ballCount_ = playerCount_ = nullptr;
        playerTimer_ = nullptr;
        // Closing still runs the board's due timers (its story is kept up to the close):
        // the counters they tick go only after it.
        w->close();
        counts_.clear();
    }

    // ---- the tactics board, standing

    void openKelvaro2()
    {
        open(menu_.Btn_Kelvaro2, [this] {
            result("open_kelvaro2_ms", openedMs_);
            QTimer::singleShot(1500, this, [this] { idle(); });
        });
        // The board has been closed: the drill next.
        QTimer::singleShot(300, this, [this] { openDrill(); });
    }

    void idle()
    {
        const double cpu0 = processCpuMs();
        const std::int64_t t0 = monotonicNs();
        const int paints0 = paints_, batches0 = batches_, changes0 = paintsWithoutChange_;
        QTimer::singleShot(10000, this, [=, this] {
            const double wall = (monotonicNs() - t0) / 1e6;
            result("idle_cpu_pct", 100.0 * (processCpuMs() - cpu0) / wall);
            result("idle_paints", paints_ - paints0);
            result("idle_changes", (paints_ - paints0) - (paintsWithoutChange_ - changes0));
            result("idle_batches", batches_ - batches0);
            rates();
        });
    }

    // ---- timer rates and a stall

    void rates()
    {
        // Space sets the ball's timer to its level (9: 10 ms); a kick may fly first.
        key(Qt::Key_9);
        key(Qt::Key_Space);
        waitForStandingBall(0);
    }

    void waitForStandingBall(int tries)
    {
        kel::TBall* ball = board_->Board().Ball;
        if (ball && ball->Moving == 0 && ball->Timer_Ball->Interval() == 10 && ball->Timer_Ball->Enabled()) {
            countRates();
            return;
        }
        if (tries > 200) {
            result("ball_rate_unmeasured", 1);
            stall();
            return;
        }
        QTimer::singleShot(50, this, [this, tries] { waitForStandingBall(tries + 1); });
    }

    void countRates()
    {
        const long ball0 = ballCount_->total;
        const long player0 = playerCount_ ? playerCount_->total : 0;
        const std::int64_t t0 = monotonicNs();
        QTimer::singleShot(5000, this, [=, this] {
            const double s = (monotonicNs() - t0) / 1e9;
            kel::TBall* ball = board_->Board().Ball;
            if (ball->Timer_Ball->Interval() == 10) result("ball_rate", (ballCount_->total - ball0) / s);
            if (playerCount_ && playerTimer_->Interval() == 50)
                result("player_rate", (playerCount_->total - player0) / s);
            stall();
        });
    }

    void stall()
    {
        QTimer::singleShot(100, this, [this] {
            // The event loop is blocked, as by a slow disk or a busy machine.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            afterStall_ = true;
            QTimer::singleShot(200, this, [this] {
                if (!afterStall_) {
                    result("stall_max_fires", stallMost_);
                    result("stall_ball_fires", stallBall_);
                }
                closeBoard();
            });
        });
    }

    // ---- a drill with the ball in flight

    void openDrill()
    {
        open(menu_.Btn_31, [this] {
            result("open_drill_ms", openedMs_);
            QTimer::singleShot(1000, this, [this] { fly(); });
        });
        QTimer::singleShot(100, this, [] { QCoreApplication::exit(0); });
    }

    void fly()
    {
        // At the board's own size first, then full screen.
        flyFor("fly", [this] {
            board_->showFullScreen();
            // Without a window manager (a bare virtual X server) nobody sizes it.
            if (QScreen* screen = board_->screen(); screen && board_->size() != screen->geometry().size())
                board_->setGeometry(screen->geometry());
            QTimer::singleShot(1000, this, [this] {
                result("flyfull_width", board_->width());
                result("flyfull_height", board_->height());
                flyFor("flyfull", [this] { closeBoard(); });
            });
        });
    }

    // Everyone back and a long pass away from the passer (from the right of the middle
    // to the bottom right corner), again every 2 s; after 1 s, 10 s measured, results
    // named `name`_...
    void flyFor(const QString& name, std::function<void()> then)
    {
        auto kick = [this] {
            key(Qt::Key_Return);
            const QPointF at = board_->View().ToWindow(QPointF(680, 600));
            leftClick(QPoint(int(std::ceil(at.x())), int(std::ceil(at.y()))));
        };
        kick();
        auto* again = new QTimer(this);
        again->setInterval(2000);
        connect(again, &QTimer::timeout, this, kick);
        again->start();
        const auto named = [name](const char* what) { return (name + "_" + what).toLatin1(); };
        QTimer::singleShot(1000, this, [=, this] {
            recording_ = name == "fly";
            pattern_.clear();
            recordNs_ = monotonicNs();
            const double cpu0 = processCpuMs();
            const std::int64_t t0 = monotonicNs();
            const int paints0 = paints_, batches0 = batches_, inputs0 = inputs_;
            const double pixels0 = paintedPixels_;
            const long ticks0 = ballCount_->total, moving0 = ballCount_->moving;
            QTimer::singleShot(10000, this, [=, this] {
                const double wall = (monotonicNs() - t0) / 1e6;
                result(named("cpu_pct"), 100.0 * (processCpuMs() - cpu0) / wall);
                result(named("paints"), paints_ - paints0);
                result(named("batches"), (batches_ - batches0) + (inputs_ - inputs0));
                // Pixels the window repainted, and what a whole repaint at every batch would be.
                const double client = double(board_->width()) * board_->height();
                result(named("pixels_per_s"), (paintedPixels_ - pixels0) / (wall / 1000));
                result(named("whole_pixels_per_s"), client * (batches_ - batches0) / (wall / 1000));
                const long ticks = ballCount_->total - ticks0;
                result(named("fraction_pct"), ticks ? 100.0 * (ballCount_->moving - moving0) / ticks : 0);
                if (recording_ && !patternFile_.isEmpty()) {
                    QFile f(patternFile_);
                    if (f.open(QIODevice::WriteOnly)) f.write(pattern_);
                }
                recording_ = false;
                again->stop();
                again->deleteLater();
                then();
            });
        });
    }

    kel::TFrm_Main& menu_;
    kel::ui::LiveDriver& driver_;
    bool trace_ = false;
    kel::BoardWindow* board_ = nullptr;
    std::function<void()> onOpened_;
    std::int64_t clickNs_ = 0;
    double openedMs_ = 0;
    int paints_ = 0;
    double paintedPixels_ = 0;
    int paintsWithoutChange_ = 0;
    std::uint64_t lastPaintSig_ = 0;
    int batches_ = 0;
    int inputs_ = 0;
    std::vector<std::unique_ptr<Count>> counts_;
    Count* ballCount_ = nullptr;
    Count* playerCount_ = nullptr;
    kel::ui::Timer* playerTimer_ = nullptr;
    QString patternFile_;
    bool recording_ = false;
    QByteArray pattern_;
    std::int64_t recordNs_ = 0;
    bool afterStall_ = false;
    int stallMost_ = 0;
    int stallBall_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("startup");
    // Each step's end as wall and process CPU milliseconds since main() began.
    const std::int64_t mainNs = monotonicNs();
    const double mainCpu = processCpuMs();
    const bool steps = mode == "steps";
    auto step = [&](const char* what) {
        if (steps)
            std::fprintf(stderr, "%-28s wall %7.2f ms  cpu %7.2f ms\n", what, (monotonicNs() - mainNs) / 1e6,
                         processCpuMs() - mainCpu);
    };
    if (steps) std::fprintf(stderr, "%-28s cpu %7.2f ms\n", "before main (loading)", mainCpu);

    // From here to menu.show(): as src/main.cpp (the help check aside, which only reads
    // the arguments).
    QApplication app(argc, argv);
    // Before any window is made: every text in the coach's language (none for English).
    const kel::UiTranslation translation;
    if (qEnvironmentVariableIsSet("KELVARO_REPORT_LANGUAGE")) kel::ReportLanguage(translation);
    if (mode == "startup") result("translation_loaded", translation.OwnFile().isEmpty() ? 0 : 1);
    const kel::StartWarmUp warmUp; // while the menu is built
    kel::QuitOnTerminate(app);
    QApplication::setApplicationName("Kelvaro");
    QApplication::setDesktopFileName(QStringLiteral("kelvaro"));
    step("QApplication");
    const QString storyPath = kel::FileArgument(QCoreApplication::arguments());
    kel::SingleInstance one;
    if (one.Start(storyPath) != kel::SingleInstance::Outcome::First) return 1;
    step("single-instance check");

    kel::TFrm_Anim frames; // as the program's start owns it
    kel::GuiReporter reporter;
    kel::MainState state;
    state.Report = &reporter;
    kel::ui::Scheduler scheduler;
    kel::ui::LiveDriver driver(scheduler);

    kel::TFrm_Main menu(state, scheduler, driver, frames);
    step("menu widgets");
    if (!kel::MainMenuShow(state, kel::places::SettingsFile()) || reporter.Terminating()) return 1;
    menu.RdBtn_Green->setChecked(true);
    step("settings file");

    // Each mark is taken from the event loop once the step is done: the first paint with
    // the menu's buttons and pictures painted and the window flushed, as a user sees it.
    const auto mark = [step](const char* what, const char* key, bool end) {
        step(what);
        result(QByteArray(key) + "_ns", double(monotonicNs()));
        result(QByteArray(key) + "_cpu_ms", processCpuMs());
        if (end) std::_Exit(0);
    };
    const bool startup = mode == "startup" || steps;
    if (startup)
        QObject::connect(&menu, &kel::TFrm_Main::FirstPainted, &menu, [&menu, mark] {
            QTimer::singleShot(0, &menu, [mark] { mark("first paint", "first_paint", false); });
        });
    // The window icon and the pictures load right after the menu is on screen, as the
    // program does.
    QObject::connect(&menu, &kel::TFrm_Main::FirstPainted, &menu, [&menu] {
        QTimer::singleShot(0, &menu, [&menu] {
            if (const QString icon = kel::places::IconFile(); !icon.isEmpty())
                QApplication::setWindowIcon(QIcon(icon));
            menu.PrepareBoards();
        });
    });
    if (startup)
        QObject::connect(&menu, &kel::TFrm_Main::FirstPainted, &menu, [&menu, mark] {
            QTimer::singleShot(0, &menu, [mark] { mark("pictures loaded", "loaded", true); });
        });
    std::unique_ptr<LiveRun> live;
    if (mode == "live" || mode == "trace") {
        live = std::make_unique<LiveRun>(menu, driver, mode == "trace",
                                         argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
        QObject::connect(&menu, &kel::TFrm_Main::FirstPainted, live.get(), [&live] { live->Start(); });
    }

    menu.show();
    step("show");
    return app.exec();
}
