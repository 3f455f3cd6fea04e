#include "replay/Ghosts.h"

#include "board/Unit_Kelvaro.h"
#include "replay/Playback.h"
#include "replay/StoryPlayer.h"

#include <algorithm>

namespace kel::replay {

Ghosts::Ghosts(const TFrm_Anim* frames) : frames_(frames) {}

Ghosts::~Ghosts() = default;

bool Ghosts::Start(story::Story original, std::int64_t parted, std::unique_ptr<story::Checkpoints> kept)
{
    Stop();
    // The original's own ghost (a branch of a branch) is no part of what it played.
    original.Ghost.reset();
    auto player = std::make_unique<StoryPlayer>(frames_);
    if (!player->Load(std::move(original), nullptr)) return false;
    story::Playback& playing = player->Playing();
    if (kept) playing.AdoptCheckpoints(std::move(kept));
    // Seeking back and forth with the live board stays short.
    else playing.KeepCheckpoints(true);
    player_ = std::move(player);
    parted_ = parted;
    return true;
}

void Ghosts::Stop()
{
    player_.reset();
    parted_ = -1;
    shown_ = false;
}

std::int64_t Ghosts::End() const
{
    return player_ ? player_->Duration() : 0;
}

const story::Story& Ghosts::Original() const
{
    static const story::Story none;
    return player_ ? player_->Loaded() : none;
}

void Ghosts::Follow(std::int64_t t)
{
    shown_ = player_ && t >= parted_;
    if (!shown_) return;
    story::Playback& playing = player_->Playing();
    const std::int64_t to = std::min(t, playing.Length());
    // In step with a playing board: a few ms on, played straight; a jump goes by the moments kept.
    if (player_->Board().IsOpen() && to > playing.Position() && to - playing.Position() < story::Checkpoints::kSpacingMs)
        playing.AdvanceTo(to);
    else if (to != playing.Position() || !player_->Board().IsOpen())
        playing.Seek(to);
}

const TFrm_Kelvaro& Ghosts::Board() const
{
    return player_->Board();
}

} // namespace kel::replay
