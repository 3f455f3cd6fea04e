#pragma once
// F7 on a board: the video's options, the save dialog, then the rendering in a
// worker thread with a progress dialog that can cancel. The board stays live.
#include "video/StoryVideo.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <atomic>
#include <memory>
#include <thread>

class QButtonGroup;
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
    };
    VideoOptionsDialog(const Choice& initial, bool haveEnter, QWidget* parent, bool haveMarked = false);
    Choice Chosen() const;

private:
    QButtonGroup* format_;
    QButtonGroup* fps_;
    QButtonGroup* size_;
    QButtonGroup* range_;
};

class VideoMaker : public QObject {
    Q_OBJECT
public:
    // Dialogs go over `window`; the owner deletes the maker (which waits for its thread).
    explicit VideoMaker(QWidget* window);
    ~VideoMaker() override;

    bool Busy() const { return worker_.joinable(); }
    // Asks for the options and the file, then starts rendering `story` (the whole
    // story lasts `now` ms; the last Enter was at `lastEnter`).
    // A playback's marked stretch [markIn, markOut) is offered too when markOut > markIn.
    void Start(const QString& story, std::int64_t now, std::int64_t lastEnter, bool haveEnter,
               std::int64_t markIn = -1, std::int64_t markOut = -1);
    // Cancels a rendering and waits for its thread.
    void Cancel();

Q_SIGNALS:
    void Finished(bool ok, const QString& error);

private:
    void progress(int frames);
    void done(bool ok, const QString& error);

    QWidget* window_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer clock_;
    int total_ = 1;
};

} // namespace kel::video
