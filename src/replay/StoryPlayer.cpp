/*
 * Builds a board and the playback that drives it from a story, wiring both to a reporter and host
 * that show nothing. Loading drops the previous pair, makes a new one and opens the board;
 * advancing then goes through the playback. A failure the board reports lands in the reporter,
 * whose text the playback checks to know when to stop.
 */
#include "replay/StoryPlayer.h"

#include "actors/Unit_Anim.h"
#include "board/Unit_Kelvaro.h"
#include "replay/Playback.h"

#include <QCoreApplication>

namespace kel {

namespace {
// The texts this file shows, for the translator.
struct PlayerTr {
    Q_DECLARE_TR_FUNCTIONS(kel::StoryPlayer)
};

class QuietReporter : public Reporter {
public:
    QString failure;
    void AplStop(const QString& message, int kind) override
    {
        // Only the first message of kind 2 is kept; later ones don't overwrite it, and other kinds
        // are dropped.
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
    std::unique_ptr<TFrm_Kelvaro> board;
    std::unique_ptr<story::Playback> playback;
};

StoryPlayer::StoryPlayer(const TFrm_Anim* frames) : d(std::make_unique<Impl>())
{
    d->frames = frames;
    d->main.Report = &d->reporter;
}

StoryPlayer::~StoryPlayer()
{
    // The playback holds a reference to the board, so it goes first.
    d->playback.reset();
    d->board.reset();
}

bool StoryPlayer::Load(const QString& text, QString* error)
{
    // Dropped before parsing: after a failed load there is no board or playback left, and Time()
    // and Duration() give 0.
    d->playback.reset();
    d->board.reset();
    story::Story story;
    if (!story::Parse(text, story, error)) return false;
    return Load(std::move(story), error);
}

bool StoryPlayer::Load(story::Story story, QString* error)
{
    d->playback.reset();
    d->board.reset();
    if (!d->frames) {
        if (error) *error = PlayerTr::tr("no pictures to play the board with");
        return false;
    }
    d->main.Anim = d->frames;
    d->board = std::make_unique<TFrm_Kelvaro>(d->main, d->clock, &d->host);
    // PlayDue() puts back the value it found, so this stays true between inputs too.
    d->board->Replaying = true;
    d->playback = std::make_unique<story::Playback>(*d->board, std::move(story));
    d->playback->Stop = [this] { return !d->reporter.failure.isEmpty(); };
    // Opens the board without playing inputs: those at time 0 wait for AdvanceTo(0) or a later
    // move.
    d->playback->Restart();
    return true;
}

void StoryPlayer::AdvanceTo(std::int64_t ms)
{
    if (d->playback) d->playback->AdvanceTo(ms);
}

std::int64_t StoryPlayer::Time() const
{
    return d->board ? d->board->StoryTime() : 0;
}

std::int64_t StoryPlayer::Duration() const
{
    return d->playback ? d->playback->Length() : 0;
}

const QString& StoryPlayer::Failure() const
{
    return d->reporter.failure;
}

TFrm_Kelvaro& StoryPlayer::Board()
{
    return *d->board;
}

const story::Story& StoryPlayer::Loaded() const
{
    // Outlives the call, so the returned reference stays valid with nothing loaded.
    static const story::Story none;
    return d->playback ? d->playback->Played() : none;
}

story::Playback& StoryPlayer::Playing()
{
    return *d->playback;
}

} // namespace kel
