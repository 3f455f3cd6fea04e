#include "replay/PictureAt.h"

#include "board/Unit_Kelvaro.h"
#include "replay/GhostLook.h"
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

// The board as played, with the ghosts it keeps at its moment, drawn as the window draws
// them. A null image when `stop` stopped the ghosts' playing.
QImage withGhosts(StoryPlayer& player, const TFrm_Anim* frames, double scale, const std::atomic<bool>* stop)
{
    const TFrm_Kelvaro& board = player.Board();
    const auto& branch = player.Loaded().Ghost;
    const std::int64_t at = board.StoryTime();
    if (!branch || at < branch->At) return board.Render(scale);
    StoryPlayer ghosts(frames);
    if (!ghosts.Load(player.Loaded().Original(), nullptr)) return board.Render(scale);
    story::Playback& playing = ghosts.Playing();
    playing.ReportEveryMs = kLookEveryMs;
    const auto going = [stop](std::int64_t, std::int64_t) { return !stop || !stop->load(); };
    if (!playing.Seek(std::min(at, ghosts.Duration()), going)) return {};
    const replay::GhostLook look;
    const std::vector<replay::GhostLook::Figure> figures = replay::GhostLook::Figures(ghosts.Board(), board);
    return board.Render(scale, [&](QPainter& p) { look.Paint(p, figures, board.Main.CoatGreen); });
}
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
    return withGhosts(player, frames_, scale, nullptr);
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
    QImage picture = withGhosts(player, frames_, scale, &stop);
    if (picture.isNull() && error) *error = PictureTr::tr("cancelled");
    return picture;
}

} // namespace kel
