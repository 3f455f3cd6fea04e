#include "video/StoryVideo.h"

#include "board/ScriptRunner.h"
#include "app/SafeSave.h"


namespace kel::video {

int FrameCount(std::int64_t from, std::int64_t to, int fps)
{
    if (fps <= 0 || to <= from) return 1;
    // Frame k is at from + floor(k * 1000 / fps); count those before `to`.
    const std::int64_t span = to - from;
    std::int64_t k = (span * fps + 999) / 1000;
    while (k > 0 && (k - 1) * 1000 / fps >= span) --k;
    return int(std::max<std::int64_t>(k, 1));
}

bool RenderStoryVideo(const StoryVideo& job, const std::function<bool(int)>& onFrame, QString* error)
{
    SafeSave file(job.path);
    if (!file.open(error)) return false;
    // The settings file the driver reads.
    ScriptRunner runner(ScriptRunner::DefaultSettingsPath());
    if (job.opening) runner.SetOpening(*job.opening);
    runner.RenderClip(job.options, file.device(), job.from, job.to, onFrame);
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const int status = runner.Run(job.story, out, err);
    err.flush();
    if (status == ScriptRunner::ScriptError) {
        *error = QStringLiteral("the story cannot be played: %1").arg(errText.trimmed());
        return false;
    }
    if (!runner.ClipResult(error)) {
        if (status == ScriptRunner::ProgramEnded)
            *error = QStringLiteral("the story's board ended: %1").arg(outText.trimmed().section('\n', -1));
        return false;
    }
    return file.commit(error);
}

} // namespace kel::video
