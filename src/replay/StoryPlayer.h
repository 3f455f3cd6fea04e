#pragma once
// Plays a saved board's text in a private board without a window: its own clock, its
// own program-wide state, no dialogs and no files. One player belongs to one thread
// (a worker may own one); the frame store it reads is shared and never changes.
#include "story/Story.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kel {

namespace story {
class Playback;
}
class TFrm_Kelvaro;
class TFrm_Anim;

class StoryPlayer {
public:
    // `frames` is the run's frame store (its owner's; the player never loads one).
    explicit StoryPlayer(const TFrm_Anim* frames);
    ~StoryPlayer();
    StoryPlayer(const StoryPlayer&) = delete;
    StoryPlayer& operator=(const StoryPlayer&) = delete;

    // Reads the story and opens its board at time 0. False with `error` set ("line N:
    // ...") when the text is no saved board or the player was given no pictures.
    bool Load(const QString& text, QString* error);
    // The same with a story already read.
    bool Load(story::Story story, QString* error);
    // Plays timers and inputs up to `ms` on the board's clock, the inputs at `ms`
    // included (at most Duration(); never backwards). Stops early if the board reports a failure that would end the program.
    void AdvanceTo(std::int64_t ms);
    // Time on the board's clock, and the story's length.
    std::int64_t Time() const;
    std::int64_t Duration() const;
    // The failure that ended the run, if any.
    const QString& Failure() const;

    // The board (valid after a successful Load).
    TFrm_Kelvaro& Board();
    const story::Story& Loaded() const;
    // The player moving the story (valid after a successful Load): seek, loop, ticks.
    story::Playback& Playing();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kel
