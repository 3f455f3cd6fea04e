#pragma once
// A video of a board taken as its virtual clock advances: frame k shows the board as
// it stands at the end of virtual time t0 + k * 1000 / fps (after every input and
// timer of that millisecond), t0 being the moment the clip starts. The clip covers
// [t0, end): finishing at t0 + 1000 ms at 25 per second gives 25 frames, one second.
#include "video/VideoEncoder.h"

#include <QImage>

#include <cstdint>
#include <functional>

class QIODevice;
class QPainter;

namespace kel {
class TFrm_Kelvaro;
namespace ui {
class Scheduler;
}
} // namespace kel

namespace kel::video {

struct ClipOptions {
    Format format = Format::Mp4;
    int fps = 25;   // 1..100, a GIF 1..50
    int scale = 1;  // 1 or 2
};

// The board's client area as an exported picture shows it, at `scale` (1 or 2),
// painted into `target` (reallocated only when its size is wrong).
// `overPitch`, when given, is painted over the pitch and under the figures.
void PaintBoard(const TFrm_Kelvaro& board, int scale, QImage& target,
                const std::function<void(QPainter&)>& overPitch = {});

class BoardClip {
public:
    BoardClip(const TFrm_Kelvaro& board, ui::Scheduler& scheduler);
    ~BoardClip();

    // Starts at the scheduler's current time, writing to `out`.
    bool Start(const ClipOptions& options, QIODevice* out, QString* error);
    bool Active() const { return active_; }

    // Moves the clock `ms` ahead, taking each frame that falls due on the way. `stop`
    // as for Scheduler::AdvanceBy. False (with the reason) when encoding failed; the
    // clock then still moved as asked.
    bool AdvanceBy(std::int64_t ms, const std::function<bool()>& stop, QString* error);
    // Takes the frames due before now and finishes the file (a clip ended at once
    // holds the one frame of its start).
    bool Finish(QString* error);
    // Drops the clip; whatever was written is the caller's to discard.
    void Abandon();

    // Told after each frame; false cancels the clip (AdvanceBy then reports it).
    std::function<bool(int frames)> OnFrame;
    // Painted into each frame over the pitch, under the figures (a story's ghosts).
    std::function<void(QPainter&)> OverPitch;

    int Frames() const { return frames_; }
    // Time of the next frame to take.
    std::int64_t NextFrameTime() const;

private:
    bool takeFrame(QString* error);

    const TFrm_Kelvaro& board_;
    ui::Scheduler& scheduler_;
    ClipOptions options_;
    VideoEncoder encoder_;
    QImage frame_;
    std::int64_t t0_ = 0;
    int frames_ = 0;
    bool active_ = false;
};

} // namespace kel::video
