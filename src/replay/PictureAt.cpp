#include "replay/PictureAt.h"

#include "board/Unit_Kelvaro.h"
#include "replay/Playback.h"
#include "replay/StoryPlayer.h"

#include <QCoreApplication>

namespace kel {

namespace {
// The texts this file shows, for the translator.
struct PictureTr {
    Q_DECLARE_TR_FUNCTIONS(kel::PictureAt)
};
// How often (wall ms) a stoppable picture looks at its flag while playing.
constexpr std::int64_t kLookEveryMs = 10;
} // namespace

QSize PictureAt::Size()
{
    return QSize(TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight);
}

QImage PictureAt::operator()(const QString& storyText, std::int64_t moment, double scale, QString* error) const
{
    StoryPlayer player(frames_);
    if (!player.Load(storyText, error)) return {};
    const std::int64_t end = player.Duration();
    player.AdvanceTo(moment < 0 || moment > end ? end : moment);
    return player.Board().Render(scale);
}

QImage PictureAt::operator()(const QString& storyText, std::int64_t moment, double scale, QString* error,
                             const std::atomic<bool>& stop) const
{
    StoryPlayer player(frames_);
    if (stop.load() || !player.Load(storyText, error)) {
        if (stop.load() && error) *error = PictureTr::tr("cancelled");
        return {};
    }
    const std::int64_t end = player.Duration();
    story::Playback& playing = player.Playing();
    playing.ReportEveryMs = kLookEveryMs;
    // The same board as a straight run: the seek plays every timer and input on the way.
    if (!playing.Seek(moment < 0 || moment > end ? end : moment, [&stop](std::int64_t, std::int64_t) { return !stop.load(); })) {
        if (error) *error = PictureTr::tr("cancelled");
        return {};
    }
    return player.Board().Render(scale);
}

} // namespace kel
