#include "video/StoryVideo.h"

#include "board/Unit_Kelvaro.h"
#include "base/SafeSave.h"
#include "replay/GhostLook.h"
#include "replay/Ghosts.h"
#include "replay/Playback.h"
#include "replay/StoryPlayer.h"

#include <QCoreApplication>

namespace kel::video {

namespace {
// The texts this file shows, for the translator.
struct StoryVideoTr {
    Q_DECLARE_TR_FUNCTIONS(kel::video::StoryVideo)
};

// The saved board (what F7 hands over) is played by the story player, as every playback is.
bool renderSavedBoard(const QString& text, const StoryVideo& job, const std::function<bool(int)>& onFrame,
                      QIODevice* out, QString* error)
{
    StoryPlayer player(job.frames);
    if (!player.Load(text, error)) {
        *error = StoryVideoTr::tr("the story cannot be played: %1").arg(*error);
        return false;
    }
    story::Playback& playback = player.Playing();
    playback.AdvanceTo(job.from);
    if (!player.Failure().isEmpty() || playback.Position() < job.from) {
        *error = player.Failure().isEmpty() ? StoryVideoTr::tr("the story ends before the video's start")
                                            : StoryVideoTr::tr("the story's board ended: %1").arg(player.Failure());
        return false;
    }
    BoardClip clip(player.Board(), player.Board().Scheduler);
    clip.OnFrame = onFrame;
    // What really happened, at each frame's moment, as the window draws it.
    replay::Ghosts ghosts(job.frames);
    replay::GhostLook look;
    const auto& branch = player.Loaded().Ghost;
    if (job.ghosts && branch && ghosts.Start(player.Loaded().Original(), branch->At)) {
        const bool green = player.Board().Main.CoatGreen;
        clip.OverPitch = [&, green](QPainter& p) {
            ghosts.Follow(player.Board().StoryTime());
            if (ghosts.Shown()) look.Paint(p, replay::GhostLook::Figures(ghosts.Board(), player.Board()), green);
        };
    }
    if (!clip.Start(job.options, out, error)) return false;
    bool failed = false;
    QString why;
    const auto ended = [&player] { return !player.Failure().isEmpty(); };
    playback.Stop = [&] { return failed || ended(); };
    playback.AdvanceClock = [&](std::int64_t ms) {
        if (!clip.AdvanceBy(ms, ended, &why)) failed = true;
    };
    // As the script driver does, the video ends with the story at the latest.
    playback.AdvanceTo(std::min(job.to, playback.Length()));
    if (ended()) {
        *error = StoryVideoTr::tr("the story's board ended: %1").arg(player.Failure());
        return false;
    }
    if (failed) {
        *error = why;
        return false;
    }
    return clip.Finish(error);
}

} // namespace

int FrameCount(std::int64_t from, std::int64_t to, int fps)
{
    if (fps <= 0 || to <= from) return 1;
    // Frame k is at from + floor(k * 1000 / fps); count those before `to`.
    const std::int64_t span = to - from;
    // Rounds up, since a frame that falls just before `to` counts. At 30 fps a span of 100 ms
    // gives 3 frames (0, 33, 66); 101 ms gives 4, the last at 100.
    std::int64_t k = (span * fps + 999) / 1000;
    while (k > 0 && (k - 1) * 1000 / fps >= span) --k;
    return int(std::max<std::int64_t>(k, 1));
}

std::int64_t VideoLengthMs(std::int64_t from, std::int64_t to, int fps)
{
    return fps > 0 ? std::int64_t(FrameCount(from, to, fps)) * 1000 / fps : 0;
}

bool RenderStoryVideo(const StoryVideo& job, const std::function<bool(int)>& onFrame, QString* error)
{
    SafeSave file(job.path);
    if (!file.open(error)) return false;
    if (!renderSavedBoard(job.story, job, onFrame, file.device(), error)) return false;
    return file.commit(error);
}

} // namespace kel::video
