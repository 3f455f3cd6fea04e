#pragma once
// The desktop's font list (fontconfig's configuration and caches, a few ms) read on a
// second thread while the main menu is built, so that its first text need not wait for
// it. The list is shared by every thread and guarded; whichever thread comes first
// fills it, so nothing changes but when that happens.
#include <thread>

namespace kel {

// Made after the application object and gone before it: it waits for its thread.
class StartWarmUp {
public:
    StartWarmUp();
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

private:
    std::thread thread_;
};

} // namespace kel
