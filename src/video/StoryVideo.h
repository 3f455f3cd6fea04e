#pragma once
// A video of a board's story: the story (a saved board's text) is played by a board of
// its own, off screen, and its frames over [from, to) ms of story time are encoded into
// a file. Nothing is shared with a live board but the read-only
// pictures, so it may run in any thread while the live board goes on.
#include "base/MainState.h"
#include "video/BoardClip.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kel::video {

struct StoryVideo {
    // A saved board's text: it carries what its board was opened with.
    QString story;
    // The run's frame store, which a saved board is played with.
    const TFrm_Anim* frames = nullptr;
    std::int64_t from = 0;
    std::int64_t to = 0;
    ClipOptions options;
    QString path;
    // The story's ghosts, when it keeps them, drawn beside it.
    bool ghosts = false;
};

// Frames in [from, to) at `fps` (at least one).
int FrameCount(std::int64_t from, std::int64_t to, int fps);
// How long the video of [from, to) at `fps` lasts (its frames over its rate), in ms.
std::int64_t VideoLengthMs(std::int64_t from, std::int64_t to, int fps);

// Renders and writes the file (complete, or not at all). `onFrame` is told the
// frames done and cancels by returning false. False with the reason.
bool RenderStoryVideo(const StoryVideo& job, const std::function<bool(int frames)>& onFrame, QString* error);

} // namespace kel::video
