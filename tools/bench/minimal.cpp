// kelvaro-minimal: the floor for start-up, one plain Qt Widgets window. Prints the
// monotonic time of its first paint as "RESULT first_paint_ns N" and ends.
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("RESULT first_paint_ns %.6f\n", double(ts.tv_sec) * 1e9 + double(ts.tv_nsec));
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
