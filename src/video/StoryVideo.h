#pragma once
// A video of a board's story: the story (a script in the driver's language) is played
// by a board of its own, off screen, and its frames over [from, to) ms of story time
// are encoded into a file. Nothing is shared with a live board but the read-only
// pictures, so it may run in any thread while the live board goes on.
#include "base/MainState.h"
#include "video/BoardClip.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kel::video {

struct StoryVideo {
    QString story;
    // The run's frame store, which a saved board is played with.
    const TFrm_Anim* frames = nullptr;
    // The program's state the story's board opened with, where the story does not
    // carry it itself.
    std::optional<MainState> opening;
    std::int64_t from = 0;
    std::int64_t to = 0;
    ClipOptions options;
    QString path;
};

// Frames in [from, to) at `fps` (at least one).
int FrameCount(std::int64_t from, std::int64_t to, int fps);

// Renders and writes the file (complete, or not at all). `onFrame` is told the
// frames done and cancels by returning false. False with the reason.
bool RenderStoryVideo(const StoryVideo& job, const std::function<bool(int frames)>& onFrame, QString* error);

} // namespace kel::video
