#pragma once
// What really happened, beside a board that carried on live from a moment of its story:
// the original story played in a board of its own, off screen, kept at the live board's
// story time from the parting on (so paused with it and at its speed), and standing at
// its last moment once the original is over. It only plays; it takes no input.
#include "replay/Checkpoints.h"
#include "story/Story.h"

#include <cstdint>
#include <memory>

namespace kel {
class StoryPlayer;
class TFrm_Anim;
class TFrm_Kelvaro;
} // namespace kel

namespace kel::replay {

class Ghosts {
public:
    explicit Ghosts(const TFrm_Anim* frames);
    ~Ghosts();
    Ghosts(const Ghosts&) = delete;
    Ghosts& operator=(const Ghosts&) = delete;

    // Plays `original` beside the board from `parted` on. `kept`, the moments a review of
    // that very story kept, makes getting there cheap. False when it cannot be played.
    bool Start(story::Story original, std::int64_t parted, std::unique_ptr<story::Checkpoints> kept = {});
    void Stop();
    bool Active() const { return player_ != nullptr; }
    // The two parted earlier (a branch carried on before its own parting).
    void PartAt(std::int64_t parted) { parted_ = parted; }
    std::int64_t PartedAt() const { return Active() ? parted_ : -1; }
    std::int64_t End() const;
    const story::Story& Original() const;

    // Brings the ghosts to the live board's story time `t`: before the parting they are
    // not shown; past the original's end they stand at its end.
    void Follow(std::int64_t t);
    bool Shown() const { return shown_; }
    // The board the ghosts are (valid while active).
    const TFrm_Kelvaro& Board() const;

private:
    const TFrm_Anim* frames_;
    std::unique_ptr<StoryPlayer> player_;
    std::int64_t parted_ = -1;
    bool shown_ = false;
};

} // namespace kel::replay
