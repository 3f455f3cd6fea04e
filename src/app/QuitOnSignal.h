#pragma once
// SIGTERM (the desktop's logout, `kill`) ends the program as its own Quit does: every
// event loop ends, the windows close as they would, and each pool's owner waits for what
// it is writing (a closed board on its way to the recent boards is written whole).
class QCoreApplication;

namespace kel {

// Installs the handler for the run of `app` (once, before its event loop).
void QuitOnTerminate(QCoreApplication& app);

} // namespace kel
