#pragma once
// A saved board opened to play: the main menu's F3 and the presenting window open
// boards through this one way.
#include "base/MainState.h"
#include "window/BoardWindow.h"

#include <memory>

namespace kel {

struct PlayingBoard {
    // The board runs on what its story opened with, in a state of its own: the
    // settings file and the program-wide choices stay as they are.
    std::unique_ptr<MainState> state;
    // Gone before `state` is.
    std::unique_ptr<BoardWindow> window;
};

// A window (not shown yet) that plays `story` from its start.
PlayingBoard PlayStory(std::unique_ptr<story::Story> story, const MainState& main, ui::Scheduler& scheduler,
                       ui::LiveDriver& driver, QWidget* parent);

} // namespace kel
