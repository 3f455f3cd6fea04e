/*
 * Copies the main state, applies the story's opening to that copy, then builds the window on it
 * before handing the story over to play.
 */
#include "window/OpenBoard.h"

namespace kel {

PlayingBoard PlayStory(std::unique_ptr<story::Story> story, const MainState& main, ui::Scheduler& scheduler,
                       ui::LiveDriver& driver, QWidget* parent)
{
    PlayingBoard board;
    board.state = std::make_unique<MainState>(main);
    story->Open.ApplyTo(*board.state);
    board.window = std::make_unique<BoardWindow>(*board.state, scheduler, driver, parent);
    board.window->Play(std::move(story));
    return board;
}

} // namespace kel
