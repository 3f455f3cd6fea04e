// kelvaro-minimal: the floors of the live program, one plain Qt Widgets window.
//   kelvaro-minimal        prints the monotonic time of its first paint as
//                          "RESULT first_paint_ns N" and the CPU time spent until then as
//                          "RESULT first_paint_cpu_ms N", and ends (the start-up floor)
//   kelvaro-minimal tick   a board-sized window with a 10 ms and a 50 ms timer, each
//                          repainting a small rectangle, as the flying ball and the
//                          players tick; after 1 s, prints its CPU over 10 s as
//                          "RESULT tick_cpu_pct N" and the paints as "RESULT tick_paints N"
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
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
        std::printf("RESULT first_paint_ns %.6f\n", monotonicMs() * 1e6);
        std::printf("RESULT first_paint_cpu_ms %.6f\n", cpuMs());
        std::fflush(stdout);
        std::_Exit(0);
    }
};

// Two rectangles moving a step at each tick of their timer.
class Ticking : public QWidget {
public:
    Ticking()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        auto every = [this](int ms, QRect& r, int dx) {
            auto* t = new QTimer(this);
            t->setTimerType(Qt::PreciseTimer);
            connect(t, &QTimer::timeout, this, [this, &r, dx] {
                const QRect old = r;
                r.translate(dx, 0);
                if (r.right() > width()) r.moveLeft(0);
                update(old.united(r));
            });
            t->start(ms);
        };
        every(10, ball_, 3);
        every(50, player_, 2);
    }
    int paints = 0;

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
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "tick") {
        Ticking w;
        w.setWindowTitle("Kelvaro2");
        w.resize(719, 640);
        w.show();
        QTimer::singleShot(1000, &w, [&w] {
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
