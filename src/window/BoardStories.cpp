#include "window/BoardStories.h"

#include "base/BoardKinds.h"
#include "base/Places.h"
#include "board/Unit_Kelvaro.h"
#include "replay/Transport.h"
#include "story/RecentBoards.h"
#include "story/StoryFile.h"
#include "video/VideoMaker.h"
#include "widgets/FileDialogs.h"
#include "window/ClockPause.h"
#include "window/LibrarySave.h"

#include <QMessageBox>
#include <QWidget>

#include <algorithm>

namespace kel {

BoardStories::BoardStories(QWidget& window, TFrm_Kelvaro& board, ui::LiveDriver& driver,
                           const replay::Transport& transport)
    : window_(window), board_(board), driver_(driver), transport_(transport)
{
}

BoardStories::~BoardStories()
{
    if (video_ && video_->Busy()) video_->Outlive(window_.parentWidget());
    else delete video_;
}

bool BoardStories::Save()
{
    driver_.Sync();
    const story::Playback* playback = transport_.Player();
    // The story up to this moment; one still playing is saved whole.
    const QString text = playback ? playback->Played().Text(playback->Length()) : board_.StoryText();
    ClockPause paused(driver_);
    const QString proposed = ProposedStoryName(DocumentFolder(board_.Main.LastFolder()),
                                               board_.IsDrill() ? board_.DrillLayout().Title : QString());
    const QString path = AskSaveDocumentName(&window_, board_.Main.LastFolder(), proposed, story::FileFilter());
    if (path.isEmpty()) return false;
    QString error;
    if (!story::WriteFile(path, text.toUtf8(), &error)) {
        QMessageBox::warning(&window_, window_.windowTitle(), error);
        return false;
    }
    return true;
}

bool BoardStories::SaveToLibrary()
{
    driver_.Sync();
    const story::Playback* playback = transport_.Player();
    story::Story story = playback ? playback->Played() : board_.Story;
    const std::int64_t end = playback ? playback->Length() : board_.StoryTime();
    ClockPause paused(driver_);
    LibrarySaveDialog ask(&window_, board_.IsDrill() ? board_.DrillLayout().Title : QString(), board_.Library());
    if (ask.exec() != QDialog::Accepted) return false;
    const story::LibraryInfo lib = ask.Info(board_.Library());
    QString error;
    if (SaveToLibraryDir(places::LibraryDir(), ask.Title(), lib, std::move(story), end, &error).isEmpty()) {
        QMessageBox::warning(&window_, window_.windowTitle(), error);
        return false;
    }
    // Saved again (F2 or to the library), the board keeps what it is filed under.
    board_.SetLibraryInfo(lib);
    return true;
}

void BoardStories::KeepOnClose(story::RecentBoards* keeper)
{
    keeper_ = keeper;
}

void BoardStories::Keep()
{
    if (kept_ || !board_.IsOpen()) return;
    kept_ = true;
    keepNow();
}

bool BoardStories::KeepWhole()
{
    if (kept_ || !board_.IsOpen() || !transport_.Player()) return false;
    return keepNow();
}

bool BoardStories::keepNow()
{
    // A saved board only watched is in its file, and a story kept already holds what
    // followed untouched.
    if (!keeper_ || watching_) return false;
    driver_.Sync();
    // A replay keeps the whole story it plays, as F2 would save it.
    const story::Playback* playback = transport_.Player();
    const story::Story& story = playback ? playback->Played() : board_.Story;
    // No input at all: the board any button opens adds nothing; a drill's layout is the
    // coach's work even when it was never played.
    if (story.Events().empty() && !(IsDrillMode(story.Open.Mode) && story.Open.Drill != story::DrillLayout()))
        return false;
    // A copy (the story is turned into text and written on the keeper's thread): the
    // window closes at once whatever the story's length.
    keeper_->Keep(story, playback ? playback->Length() : board_.StoryTime(), board_.GameMode());
    // What follows is the kept story's own until the coach does something.
    watching_ = true;
    return true;
}

void BoardStories::NewLayout(const story::DrillLayout& layout)
{
    if (kept_ || !board_.IsOpen() || transport_.Player()) return;
    // An edit alone (no play since the last story began) starts nothing worth keeping,
    // nor does a zoom in Edit.
    const std::vector<story::Event>& events = board_.Story.Events();
    if (std::any_of(events.begin(), events.end(), [](const story::Event& e) { return e.kind != story::Kind::Wheel; }))
        keepNow();
    // The layout the story began at (a drag shows its steps before the story moves on).
    if (layout != board_.Story.Open.Drill) watching_ = false;
}

void BoardStories::MakeVideo()
{
    if (!board_.IsOpen()) return;
    driver_.Sync();
    // The dialogs stand over a still board, as every modal dialog does.
    ClockPause paused(driver_);
    // The board's own story is what the video plays, up to this moment; a playing
    // story, the whole of it.
    const story::Playback* playback = transport_.Player();
    const story::Story& story = playback ? playback->Played() : board_.Story;
    const std::int64_t now = playback ? playback->Length() : board_.Scheduler.Now() - board_.OpenedAt;
    const std::int64_t lastEnter = story.LastEnter();
    // Deleted by the window, after its thread.
    if (!video_) video_ = new video::VideoMaker(&window_, &board_.Anim(), board_.Main.Run);
    const TimelineLook& look = transport_.Look();
    video_->Start(story.Text(now), now, std::max<std::int64_t>(lastEnter, 0), lastEnter >= 0, playback != nullptr,
                  look.markIn, look.markOut, story.Ghost.has_value());
}

void BoardStories::RaiseVideo()
{
    if (video_) video_->Raise();
}

} // namespace kel
