#pragma once
// A saved board's picture at a moment of its story: the board played off screen to that
// moment and drawn, with the ghosts it keeps (story::WithoutGhostLines takes them out).
// What the plan's thumbnails, its handout and the driver's handout show.
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>

namespace kel {

class TFrm_Anim;

class PictureAt {
public:
    // `frames` is the program's frame store, loaded (a null one makes every picture fail).
    explicit PictureAt(const TFrm_Anim* frames) : frames_(frames) {}

    // A picture's size at scale 1: the board's own.
    static QSize Size();

    // The board of `storyText` at `moment` ms of its story (its end when `moment` is
    // negative or past it), drawn at `scale` from the full-resolution pictures. A null
    // image with `error` set when the board cannot be played. Safe from several threads.
    QImage operator()(const QString& storyText, std::int64_t moment, double scale, QString* error) const;
    // The same, given up within a few tens of ms once `stop` is set (a closed window, a
    // cancelled handout): a day-long board plays for seconds. A null image then, `error`
    // "cancelled".
    QImage operator()(const QString& storyText, std::int64_t moment, double scale, QString* error,
                      const std::atomic<bool>& stop) const;

private:
    const TFrm_Anim* frames_;
};

} // namespace kel
