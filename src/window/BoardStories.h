#pragma once
// Where a board's story goes besides the board: F2 to a file, F7 to a video, and to
// the recent boards when the board closes or carries on live from a playback (a board
// with no input, a saved board only watched, or one untouched since its story was kept
// adds nothing; a drill designed but never played is kept for its layout). A story still
// playing goes whole; a live one up to this moment.
#include <QPointer>

class QWidget;

namespace kel {

class TFrm_Kelvaro;
namespace ui {
class LiveDriver;
}
namespace replay {
class Transport;
}
namespace story {
class RecentBoards;
struct DrillLayout;
}
namespace video {
class VideoMaker;
}

class BoardStories {
public:
    BoardStories(QWidget& window, TFrm_Kelvaro& board, ui::LiveDriver& driver, const replay::Transport& transport);
    // A video still rendering works from its own copy of the story: it carries on
    // under the window that opened the board, its progress on screen until it is done.
    ~BoardStories();
    BoardStories(const BoardStories&) = delete;
    BoardStories& operator=(const BoardStories&) = delete;

    // F2: false when cancelled or failed (a failure is shown).
    bool Save();
    // "Save to library": asks the title and what to file it under, then saves into the
    // library folder; false when cancelled or failed (a failure is shown).
    bool SaveToLibrary();
    // F7: a video of what the board has done since it opened.
    void MakeVideo();
    // A click on the board brings a video's progress back over it.
    void RaiseVideo();

    void KeepOnClose(story::RecentBoards* keeper);
    // The closing board's story to the recent boards (once).
    void Keep();
    // F9 on a playing board, before it carries on cut there: the whole story it plays
    // to the recent boards now, as if the board closed. False when nothing was kept.
    bool KeepWhole();
    // A saved board opened to be watched; any input of the coach's makes it theirs.
    void Watching(bool on) { watching_ = on; }
    // A drill about to be built at `layout`, which starts it a story of its own: what was
    // played since the last one goes to the recent boards first, as if the board closed;
    // a layout other than the one kept makes what follows the coach's again.
    void NewLayout(const story::DrillLayout& layout);

private:
    bool keepNow();

    QWidget& window_;
    TFrm_Kelvaro& board_;
    ui::LiveDriver& driver_;
    const replay::Transport& transport_;
    // Gone first when the program ends with the board still open.
    QPointer<story::RecentBoards> keeper_;
    bool kept_ = false;
    // Nothing of the coach's since a saved board opened, or since the story was kept.
    bool watching_ = false;
    video::VideoMaker* video_ = nullptr;
};

} // namespace kel
