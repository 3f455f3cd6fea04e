// kelvaro-minimal: the floor for start-up, one plain Qt Widgets window. Prints the
// monotonic time of its first paint as "RESULT first_paint_ns N", and the CPU time
// spent until then as "RESULT first_paint_cpu_ms N", and ends.
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("RESULT first_paint_ns %.6f\n", double(ts.tv_sec) * 1e9 + double(ts.tv_nsec));
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        std::printf("RESULT first_paint_cpu_ms %.6f\n", (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
                                                            (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3);
        std::fflush(stdout);
        std::_Exit(0);
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    w.setWindowTitle("MainMenu");
    w.resize(749, 436);
    w.show();
    return app.exec();
}
