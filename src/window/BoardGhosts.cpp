/*
 * Sets a second replay beside the live board and works out what to repaint as it moves. Playing
 * and CarryingOn decide which story the ghosts run and where it parts from the board's; Follow
 * then moves them to the board's time and stores their figures in drawn_. Paint draws that stored
 * list, so a change shows only after the next Follow.
 */
#include "window/BoardGhosts.h"

#include "board/Unit_Kelvaro.h"
#include "replay/Playback.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// Equal End, the same number of events and the same fields in each pair. Sizes are compared first
// because std::equal here reads as many elements of y as x has.
bool sameInputs(const story::Story& a, const story::Story& b)
{
    const auto& x = a.Events();
    const auto& y = b.Events();
    return a.End == b.End && x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](const story::Event& e, const story::Event& f) {
               return e.t == f.t && e.a == f.a && e.b == f.b && e.kind == f.kind && e.button == f.button;
           });
}

} // namespace

BoardGhosts::BoardGhosts(TFrm_Kelvaro& board) : board_(board), ghosts_(board.Main.Anim) {}

void BoardGhosts::Playing(const story::Story& played)
{
    if (!played.Ghost) {
        ghosts_.Stop();
        return;
    }
    story::Story original = played.Original();
    // F9 live replays the branch the ghosts already play: they go on as they are.
    if (!ghosts_.Active() || !sameInputs(ghosts_.Original(), original)) ghosts_.Start(std::move(original), played.Ghost->At);
    ghosts_.PartAt(played.Ghost->At);
}

void BoardGhosts::CarryingOn(story::Playback& playback)
{
    std::optional<story::GhostBranch>& kept = board_.Story.Ghost;
    kept.reset();
    const story::Story& played = playback.Played();
    const std::int64_t at = playback.Position();
    const std::size_t shared = board_.Story.Events().size();
    if (played.Ghost && at >= played.Ghost->At) {
        // Parted already: what really happened stays the original.
        kept = played.Ghost;
        return;
    }
    const bool branch = played.Ghost.has_value();
    if (!branch && !on_) return;
    story::Story original = branch ? played.Original() : played;
    // Built before the original is moved into Start below, since it copies End and the events from
    // it.
    story::GhostBranch g{at, shared, {}, original.End};
    const auto& events = original.Events();
    // The first `shared` events are common to both: with 6 on the board and 10 in the original,
    // the branch takes indexes 6 to 9.
    if (shared < events.size()) g.Events.assign(events.begin() + std::ptrdiff_t(shared), events.end());
    kept = std::move(g);
    if (branch) {
        ghosts_.PartAt(at);
        return;
    }
    // The review's moments are the original's: the ghosts start there at once.
    ghosts_.Start(std::move(original), at, playback.TakeCheckpoints());
}

std::vector<replay::GhostLook::Figure> BoardGhosts::figures() const
{
    if (!Showing()) return {};
    return replay::GhostLook::Figures(ghosts_.Board(), board_);
}

QRegion BoardGhosts::Follow(bool kept)
{
    if (!kept) ghosts_.Stop();
    if (ghosts_.Active() && board_.IsOpen()) ghosts_.Follow(board_.StoryTime());
    std::vector<replay::GhostLook::Figure> now = figures();
    if (now == drawn_) return {};
    QRegion damage;
    const std::size_t n = std::max(now.size(), drawn_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A figure in only one list damages its one place; one that moved damages both the old and
        // the new.
        const auto* a = i < drawn_.size() ? &drawn_[i] : nullptr;
        const auto* b = i < now.size() ? &now[i] : nullptr;
        if (a && b && *a == *b) continue;
        constexpr int rim = replay::GhostLook::kRim;
        if (a) damage += a->place.adjusted(-rim, -rim, rim, rim);
        if (b) damage += b->place.adjusted(-rim, -rim, rim, rim);
    }
    drawn_ = std::move(now);
    return damage;
}

void BoardGhosts::Paint(QPainter& p) const
{
    if (Showing()) look_.Paint(p, drawn_, board_.Main.CoatGreen);
}

} // namespace kel
