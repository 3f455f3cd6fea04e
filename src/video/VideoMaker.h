#pragma once
// F7 on a board: the video's options, the save dialog, then the rendering on a
// pool thread with a progress dialog that can cancel. The board stays live.
#include "video/StoryVideo.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QProgressDialog;

namespace kel::video {

// The small dialog of the video's choices.
class VideoOptionsDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        Format format = Format::Mp4;
        int fps = 25;
        int scale = 1;
        bool sinceLastEnter = false;
        bool marked = false; // the stretch marked on a playback's timeline
        bool ghosts = true;  // a story's ghosts drawn beside it, when it has them
    };
    // Each range says the video's length: the whole story lasts `wholeMs`, the part
    // from the last Enter `sinceEnterMs`; `toEnd`: that part runs to the story's end
    // (a saved board still playing), not to now. A playback's marked stretch, when it
    // has one, lasts `markedMs` (else -1).
    VideoOptionsDialog(const Choice& initial, bool haveEnter, std::int64_t wholeMs, std::int64_t sinceEnterMs,
                       bool toEnd, QWidget* parent, std::int64_t markedMs = -1, bool haveGhosts = false);
    Choice Chosen() const;

private:
    QButtonGroup* format_;
    QButtonGroup* fps_;
    QButtonGroup* size_;
    QButtonGroup* range_;
    QCheckBox* ghosts_ = nullptr;
};

class VideoMaker : public QObject {
    Q_OBJECT
public:
    // Dialogs go over `window`; the owner deletes the maker (which waits for its thread).
    // The videos are drawn from `frames`, which outlives the maker; the dialogs start
    // with what `run` (the run's memory, or null) kept from the last video.
    VideoMaker(QWidget* window, const TFrm_Anim* frames, RunMemory* run);
    ~VideoMaker() override;

    bool Busy() const { return busy_; }
    // Asks for the options and the file, then starts rendering `story` (the whole
    // story lasts `now` ms; the last Enter was at `lastEnter`; `toEnd`: the story is
    // a saved board's whole file, not what happened up to now). A playback's marked
    // stretch [markIn, markOut) is offered too when markOut > markIn, and with or
    // without its ghosts when the story keeps some.
    void Start(const QString& story, std::int64_t now, std::int64_t lastEnter, bool haveEnter, bool toEnd = false,
               std::int64_t markIn = -1, std::int64_t markOut = -1, bool haveGhosts = false);
    // Cancels a rendering and waits for its thread.
    void Cancel();
    // The window is going while this renders: the rendering goes on, its progress
    // window now over `owner` (or on its own), and the maker deletes itself when done
    // (at the latest when the program ends, which cancels it).
    void Outlive(QWidget* owner);
    // Brings the progress window to the front, if there is one.
    void Raise();

private:
    void progress(int frames);
    void done(bool ok, const QString& error);

    QPointer<QWidget> window_;
    const TFrm_Anim* frames_;
    RunMemory* run_;
    bool orphan_ = false;
    QThreadPool worker_; // one rendering at a time
    bool busy_ = false;    // from the start of a rendering until it is done or cancelled
    std::atomic<bool> cancel_{false};
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer clock_;
    int total_ = 1;
};

} // namespace kel::video
