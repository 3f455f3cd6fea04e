#pragma once
// The virtual clock stands still while a modal dialog is over the board.
#include "ui/LiveDriver.h"

namespace kel {

class ClockPause {
public:
    explicit ClockPause(ui::LiveDriver& d) : d_(d) { d_.Pause(); }
    ~ClockPause() { d_.Resume(); }
    ClockPause(const ClockPause&) = delete;
    ClockPause& operator=(const ClockPause&) = delete;

private:
    ui::LiveDriver& d_;
};

} // namespace kel
