#pragma once
// What a live board was opened with and every input it applied, at its virtual time,
// as a script: enough to play the board again off screen for a video.
#include "app/MainState.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kel::video {

class InputLog {
public:
    // The board opens now (virtual time `now`) with the program in `state`.
    void Opened(const MainState& state, std::int64_t now);
    // One input line of the script language ("key 13", "down left 10 20"), applied at `now`.
    void Input(std::int64_t now, const QString& line);
    // A double click arrived: the press and release just logged at the same point
    // become one double click.
    void DoubleClick(std::int64_t now, int x, int y);

    bool IsOpen() const { return open_; }
    const MainState& Opening() const { return opening_; }
    // The story up to `now`, ms counted from the opening.
    QString Story(std::int64_t now) const;
    // Story time of `now`, and of the last Enter (-1 when none).
    std::int64_t StoryTime(std::int64_t now) const { return now - start_; }
    std::int64_t LastEnter() const { return lastEnter_; }

private:
    MainState opening_;
    bool open_ = false;
    std::int64_t start_ = 0;
    std::int64_t last_ = 0; // story time of the last line
    std::int64_t lastEnter_ = -1;
    bool skipUp_ = false; // the release that ends a double click is part of it
    QStringList lines_;
};

} // namespace kel::video
