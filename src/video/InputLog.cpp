/*
 * Turns live input into a script that can be replayed: the input lines, with "advance" lines
 * between them for the time that passed. Opened starts a fresh log, and input before it is
 * ignored. A double click rewrites the tail of the log, so calls must come in the order the input
 * happened.
 */
#include "video/InputLog.h"

namespace kel::video {

void InputLog::Opened(const MainState& state, std::int64_t now)
{
    opening_ = state;
    opening_.Report = nullptr;
    open_ = true;
    start_ = now;
    last_ = 0;
    lastEnter_ = -1;
    skipUp_ = false;
    lines_ = QStringList{QStringLiteral("open %1").arg(state.GameMode)};
}

void InputLog::Input(std::int64_t now, const QString& line)
{
    if (!open_) return;
    if (skipUp_ && line.startsWith(QLatin1String("up left"))) {
        skipUp_ = false;
        return;
    }
    // Story time never runs backwards: an earlier `now` counts as the last line's moment. Opened
    // at 1000, inputs at 1040 and 1100 are preceded by "advance 40" and "advance 60".
    const std::int64_t t = std::max(now - start_, last_);
    if (t > last_) lines_ << QStringLiteral("advance %1").arg(t - last_);
    last_ = t;
    lines_ << line;
    if (line == QLatin1String("key 13")) lastEnter_ = t;
}

void InputLog::DoubleClick(std::int64_t now, int x, int y)
{
    if (!open_) return;
    const QString down = QStringLiteral("down left %1 %2").arg(x).arg(y);
    const QString up = QStringLiteral("up left %1 %2").arg(x).arg(y);
    // The driver's double click is press, release, press, double click, release in
    // one moment: the first press and release logged become part of it (the time
    // between them stays).
    if (lines_.size() >= 2 && lines_.last() == up) {
        int i = int(lines_.size()) - 2;
        // With down, "advance 80", up at the tail, `i` starts on the advance.
        if (lines_.at(i).startsWith(QLatin1String("advance")) && i >= 1) --i;
        if (lines_.at(i) == down) {
            lines_.removeLast();
            lines_.removeAt(i);
        }
    }
    Input(now, QStringLiteral("dblclick %1 %2").arg(x).arg(y));
    skipUp_ = true;
}

QString InputLog::Story(std::int64_t now) const
{
    QStringList all = lines_;
    const std::int64_t t = now - start_;
    if (t > last_) all << QStringLiteral("advance %1").arg(t - last_);
    return all.join('\n') + '\n';
}

} // namespace kel::video
