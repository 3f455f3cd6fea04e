/*
 * Makes the callback that a seek reports to: it keeps the program's events running, opens a dialog
 * once the seek has taken long enough, and answers false after a cancel. Copies of the callback
 * share one state, which deletes the dialog when the last copy goes.
 */
#include "window/SeekProgress.h"

#include "window/TimelineBar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include <memory>

namespace kel {

namespace {
// A seek that takes longer than this shows its progress (and a Cancel button).
constexpr int kProgressAfterMs = 250;

struct Shown {
    QWidget* window;
    std::int64_t target;
    QElapsedTimer wall;
    QPointer<QProgressDialog> dialog;
    // The window is the dialog's parent and may delete it first; the QPointer is null then, and
    // deleting null does nothing.
    ~Shown() { delete dialog; }

    bool report(std::int64_t done, std::int64_t total)
    {
        if (!dialog && wall.elapsed() >= kProgressAfterMs) {
            // The board window's texts: the dialog stands over it.
            dialog = new QProgressDialog(
                QCoreApplication::translate("kel::BoardWindow", "Going to %1…").arg(ClockText(target)),
                QCoreApplication::translate("kel::BoardWindow", "Cancel"), 0, 1000, window);
            dialog->setWindowTitle(window->windowTitle());
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setMinimumDuration(0);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            dialog->show();
        }
        // Progress is in thousandths: 30 of 120 gives 250, and a total of zero counts as full.
        if (dialog) dialog->setValue(int(total > 0 ? done * 1000 / total : 1000));
        // Until the dialog stands, clicks and keys wait in the queue; afterwards they must come
        // through for Cancel to work.
        QCoreApplication::processEvents(dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        return !(dialog && dialog->wasCanceled());
    }
};
} // namespace

story::Playback::Progress SeekProgressOver(QWidget* window, std::int64_t target)
{
    auto shown = std::make_shared<Shown>();
    shown->window = window;
    shown->target = target;
    shown->wall.start();
    return [shown](std::int64_t done, std::int64_t total) { return shown->report(done, total); };
}

} // namespace kel
