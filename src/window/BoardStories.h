#pragma once
// Where a board's story goes besides the board: F2 to a file, F7 to a video, and to
// the recent boards when the board closes (unless a saved board was only watched).
// A story still playing goes whole; a live one up to this moment.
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
    // F7: a video of what the board has done since it opened.
    void MakeVideo();
    // A click on the board brings a video's progress back over it.
    void RaiseVideo();

    void KeepOnClose(story::RecentBoards* keeper);
    // The closing board's story to the recent boards (once).
    void Keep();
    // A saved board opened to be watched; any input of the coach's makes it theirs.
    void Watching(bool on) { watching_ = on; }

private:
    QWidget& window_;
    TFrm_Kelvaro& board_;
    ui::LiveDriver& driver_;
    const replay::Transport& transport_;
    // Gone first when the program ends with the board still open.
    QPointer<story::RecentBoards> keeper_;
    bool kept_ = false;
    bool watching_ = false; // a saved board, and no input of the coach's yet
    video::VideoMaker* video_ = nullptr;
};

} // namespace kel
