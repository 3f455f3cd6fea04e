#include "replay/PictureAt.h"

#include "board/Unit_Kelvaro.h"
#include "replay/StoryPlayer.h"

namespace kel {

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

} // namespace kel
