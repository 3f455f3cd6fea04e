#include "app/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kel {

namespace {

// The handler only writes a byte into this pair; the event loop reads it and quits (a
// signal handler may call nothing of Qt's).
int wake[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake[0], &byte, 1);
}

} // namespace

void QuitOnTerminate(QCoreApplication& app)
{
    if (wake[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wake) != 0) return;
    auto* notifier = new QSocketNotifier(wake[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(wake[1], &byte, 1);
        // Every event loop ends at once (no window is asked whether it may close: nobody
        // is there to answer); the windows then go as their owners end them.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace kel
