#pragma once
// The board window's ghosts: what really happened beside a board carried on live from a
// playback (F9 with Ghosts on), drawn see-through with an outline over the pitch and under
// the live figures, so both read where they meet. The branch stays with the board's story
// (F2, the recent boards, F9 again read it); Ghosts on / off only shows or hides it.
#include "replay/GhostLook.h"
#include "replay/Ghosts.h"

#include <QRegion>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace kel {

class TFrm_Kelvaro;
namespace story {
class Playback;
}

class BoardGhosts {
public:
    explicit BoardGhosts(TFrm_Kelvaro& board);

    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }
    // A story starts playing on the board: the ghosts it keeps play beside it.
    void Playing(const story::Story& played);
    // F9 on a playing board, before it lets go of `playback`: the board's own story (the
    // played one up to now) keeps the branch. With Ghosts on a story without one gets one;
    // a branch goes on whatever the switch says.
    void CarryingOn(story::Playback& playback);

    // Brings the ghosts to the board's moment; what to repaint (board units). `kept`: the
    // story on the board keeps the branch (a drill's new layout starts one that does not).
    QRegion Follow(bool kept);
    // Over the pitch, under the live figures (board units).
    void Paint(QPainter& p) const;
    // Drawn now.
    bool Showing() const { return on_ && ghosts_.Active() && ghosts_.Shown(); }
    std::int64_t PartedAt() const { return ghosts_.PartedAt(); }
    const replay::Ghosts& Ghosts() const { return ghosts_; }

private:
    std::vector<replay::GhostLook::Figure> figures() const;

    TFrm_Kelvaro& board_;
    replay::Ghosts ghosts_;
    bool on_ = false;
    std::vector<replay::GhostLook::Figure> drawn_;
    replay::GhostLook look_;
};

} // namespace kel
