// kelvaro-minimal: the floors of the live program, one plain Qt Widgets window.
//   kelvaro-minimal        prints the monotonic time of its first paint (done and
//                          flushed) as
//                          "RESULT first_paint_ns N" and the CPU time spent until then as
//                          "RESULT first_paint_cpu_ms N", and ends (the start-up floor)
//   kelvaro-minimal tick   a board-sized window with a 10 ms and a 50 ms timer, each
//                          repainting a small rectangle, as the flying ball and the
//                          players tick; after 1 s, prints its CPU over 10 s as
//                          "RESULT tick_cpu_pct N" and the paints as "RESULT tick_paints N"
//   kelvaro-minimal tick F as tick, but paints only at the moments file F lists (ms into
//                          the measured stretch, one a line, from the board's flight), each
//                          woken by a timer as the board's own repaints are: as often as the
//                          board painted, at the same moments
#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <ctime>
#include <sys/resource.h>

namespace {

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        // Once the paint is done and flushed, as the program's menu is measured.
        QTimer::singleShot(0, this, [] {
            std::printf("RESULT first_paint_ns %.6f\n", monotonicMs() * 1e6);
            std::printf("RESULT first_paint_cpu_ms %.6f\n", cpuMs());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
};

// Two rectangles moving a step at each tick of their timer; what moved is repainted at
// each tick, or, with the moments of a pattern, at each of them.
class Ticking : public QWidget {
public:
    explicit Ticking(std::vector<double> pattern) : pattern_(std::move(pattern))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        start_ = monotonicMs();
        auto every = [this](int ms, QRect& r, int dx) {
            auto* t = new QTimer(this);
            t->setTimerType(Qt::PreciseTimer);
            connect(t, &QTimer::timeout, this, [this, &r, dx] {
                const QRect old = r;
                r.translate(dx, 0);
                if (r.right() > width()) r.moveLeft(0);
                dirty_ |= old.united(r);
                if (pattern_.empty()) paintDirty();
            });
            t->start(ms);
        };
        every(10, ball_, 3);
        every(50, player_, 2);
        painter_.setTimerType(Qt::PreciseTimer);
        painter_.setSingleShot(true);
        connect(&painter_, &QTimer::timeout, this, [this] {
            // The board paints at its moments even where nothing moved since (a fading mark).
            dirty_ |= ball_;
            paintDirty();
            ++next_;
            armPainter();
        });
        armPainter();
    }
    int paints = 0;
    // The measured stretch replays the pattern from its start.
    void Restart()
    {
        start_ = monotonicMs();
        next_ = 0;
        armPainter();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        QPainter p(this);
        p.fillRect(e->rect(), QColor(0, 128, 0));
        p.fillRect(ball_, Qt::white);
        p.fillRect(player_, Qt::blue);
    }

private:
    QRect ball_{10, 300, 12, 12};
    QRect player_{10, 200, 20, 30};
    void paintDirty()
    {
        if (dirty_.isEmpty()) return;
        update(dirty_);
        dirty_ = QRect();
    }
    // Wakes for the next moment of the pattern; after its last, it starts again.
    void armPainter()
    {
        if (pattern_.empty()) return;
        if (next_ == pattern_.size()) {
            next_ = 0;
            start_ = monotonicMs();
        }
        painter_.start(int(std::max(0.0, pattern_[next_] - (monotonicMs() - start_))));
    }

    std::vector<double> pattern_;
    size_t next_ = 0;
    double start_ = 0;
    QTimer painter_;
    QRect dirty_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "tick") {
        std::vector<double> pattern;
        if (argc > 2) {
            QFile f(QString::fromLocal8Bit(argv[2]));
            if (!f.open(QIODevice::ReadOnly)) return 1;
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.trimmed().isEmpty()) pattern.push_back(line.toDouble());
            if (pattern.empty()) return 1;
        }
        Ticking w(pattern);
        w.setWindowTitle("Kelvaro2");
        w.resize(719, 640);
        w.show();
        QTimer::singleShot(1000, &w, [&w] {
            w.Restart();
            const double cpu0 = cpuMs(), t0 = monotonicMs();
            const int paints0 = w.paints;
            QTimer::singleShot(10000, &w, [&w, cpu0, t0, paints0] {
                std::printf("RESULT tick_cpu_pct %.6f\n", 100.0 * (cpuMs() - cpu0) / (monotonicMs() - t0));
                std::printf("RESULT tick_paints %d\n", w.paints - paints0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
        return app.exec();
    }
    Window w;
    w.setWindowTitle("MainMenu");
    w.resize(749, 436);
    w.show();
    return app.exec();
}
