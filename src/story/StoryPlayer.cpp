/*
 * Plays a stored story again on a board of its own. Load parses the text, puts the opening into a
 * private program state and shows a new board; AdvanceTo then moves the virtual clock from input
 * to input and hands each one to the board, up to the time asked for or the story's end. Without a
 * successful Load, playing does nothing. The first failure reported with kind 2 stops the play.
 */
#include "story/StoryPlayer.h"

#include "actors/Unit_Anim.h"
#include "board/Unit_Kelvaro.h"

namespace kel {

namespace {

class QuietReporter : public Reporter {
public:
    QString failure;
    void AplStop(const QString& message, int kind) override
    {
        if (kind == 2 && failure.isEmpty()) failure = message;
    }
};

// Nothing to show and nothing to write: a played export is only its story line.
class NoHost : public BoardHost {
public:
    void ChoosePictureFormat(int&) override {}
    QString AskSaveFileName(const QString&) override { return {}; }
    void ShowError(const QString&) override {}
};

} // namespace

struct StoryPlayer::Impl {
    const TFrm_Anim* frames = nullptr;
    QuietReporter reporter;
    NoHost host;
    MainState main;
    ui::Scheduler clock;
    story::Story story;
    // Declared after the state, clock and host it is built on, so that it is destroyed before
    // them.
    std::unique_ptr<TFrm_Kelvaro> board;
    std::size_t next = 0;
};

StoryPlayer::StoryPlayer(const TFrm_Anim* frames) : d(std::make_unique<Impl>())
{
    d->frames = frames;
    d->main.Report = &d->reporter;
}

StoryPlayer::~StoryPlayer()
{
    d->board.reset();
}

bool StoryPlayer::Load(const QString& text, QString* error)
{
    d->board.reset();
    d->next = 0;
    if (!story::Parse(text, d->story, error)) return false;
    if (!d->frames) {
        QString why;
        d->frames = ProgramFrameStore(&why);
        if (!d->frames) {
            if (error) *error = why;
            return false;
        }
    }
    d->main.Anim = d->frames;
    d->story.Open.ApplyTo(d->main);
    d->board = std::make_unique<TFrm_Kelvaro>(d->main, d->clock, &d->host);
    d->board->Replaying = true;
    d->board->FormShow();
    return true;
}

void StoryPlayer::AdvanceTo(std::int64_t ms)
{
    if (!d->board || !d->reporter.failure.isEmpty()) return;
    TFrm_Kelvaro& b = *d->board;
    const auto& events = d->story.Events();
    const std::int64_t end = std::min(ms, d->story.End);
    auto stop = [this] { return !d->reporter.failure.isEmpty(); };
    while (d->next < events.size() && events[d->next].t <= end) {
        const story::Event& e = events[d->next++];
        // Input times count from the opening, the clock's do not: with OpenedAt 500, an input at
        // 200 and the clock at 600, this advances by 100.
        d->clock.AdvanceBy(b.OpenedAt + e.t - d->clock.Now(), stop);
        if (stop()) return;
        b.Input(e);
        if (stop()) return;
    }
    d->clock.AdvanceBy(b.OpenedAt + end - d->clock.Now(), stop);
}

std::int64_t StoryPlayer::Time() const
{
    return d->board ? d->board->StoryTime() : 0;
}

std::int64_t StoryPlayer::Duration() const
{
    return d->story.End;
}

const QString& StoryPlayer::Failure() const
{
    return d->reporter.failure;
}

// Needs a Load that returned true; before that, and after a failed one, there is no board to refer
// to.
TFrm_Kelvaro& StoryPlayer::Board()
{
    return *d->board;
}

const story::Story& StoryPlayer::Loaded() const
{
    return d->story;
}

} // namespace kel
