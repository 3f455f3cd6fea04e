#pragma once
// What the program keeps for the rest of a run and never writes down: the folder a
// board, plan or video was last chosen in (F2, F3, F7 and the plan window's dialogs
// start there) and the video dialog's last choices. The main menu owns it; the
// program-wide state points every window to it (MainState::Run).
#include <QString>

#include <any>

namespace kel {

struct RunMemory {
    // The folder of the last board, plan or video chosen; empty before the first.
    QString DocumentFolder;
    // The video dialog's choices (its own type), empty before the first video.
    std::any VideoChoice;
};

} // namespace kel
