#pragma once
// The board window's ghosts: what really happened beside a board carried on live from a
// playback (F9 with Ghosts on), drawn see-through with an outline over the pitch and under
// the live figures, so both read where they meet. The branch stays with the board's story
// (F2, the recent boards, F9 again read it); Ghosts on / off only shows or hides it.
#include "replay/Ghosts.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

class QPainter;

namespace kel {

class TFrm_Kelvaro;
namespace story {
class Playback;
}
namespace ui {
class Image;
class Picture;
}

class BoardGhosts {
public:
    explicit BoardGhosts(TFrm_Kelvaro& board);

    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }
    // A story starts playing on the board: the ghosts it keeps play beside it.
    void Playing(const story::Story& played);
    // F9 on a playing board, before it lets go of `playback`: the branch to keep. With
    // Ghosts on a story without one gets one; a branch goes on whatever the switch says.
    void CarryingOn(story::Playback& playback);
    // After: the live board's story holds the branch.
    void CarriedOn();

    // Brings the ghosts to the board's moment; what to repaint (board units).
    QRegion Follow();
    // Over the pitch, under the live figures (board units).
    void Paint(QPainter& p) const;
    // Drawn now.
    bool Showing() const { return on_ && ghosts_.Active() && ghosts_.Shown(); }
    std::int64_t PartedAt() const { return ghosts_.PartedAt(); }
    const replay::Ghosts& Ghosts() const { return ghosts_; }

    // Room round a figure for its outline (board units).
    static constexpr int kRim = 3;

private:
    struct Drawn {
        QRect place;
        const ui::Picture* picture = nullptr;
        bool operator==(const Drawn&) const = default;
    };
    // The figures of a board in a fixed order, an empty entry for one not seen.
    static std::vector<Drawn> figuresOf(const TFrm_Kelvaro& board);
    std::vector<Drawn> figures() const;
    const QImage& sprite(const ui::Picture& picture, int w, int h, int rim, bool green) const;

    TFrm_Kelvaro& board_;
    replay::Ghosts ghosts_;
    bool on_ = false;
    std::optional<story::GhostBranch> pending_;
    std::vector<Drawn> drawn_;
    mutable std::map<std::tuple<const ui::Picture*, int, int, int>, QImage> sprites_;
};

} // namespace kel
