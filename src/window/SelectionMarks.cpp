/*
 * Remembers the circles of the ring and the sent mark, so that a change repaints both the old
 * place and the new. Damage compares the board with them and stores the new ones; Paint draws only
 * what is stored, so Damage has to run first after a change. While a mark fades, the timer asks
 * for its area again and again through Faded.
 */
#include "window/SelectionMarks.h"

#include "board/Unit_Kelvaro.h"
#include "window/SelectionOverlay.h"

#include <QTimer>

namespace kel {

SelectionMarks::SelectionMarks(std::function<double()> scale, QObject* parent)
    : QObject(parent), scale_(std::move(scale)), fade_(new QTimer(this))
{
    fade_->setInterval(40);
    connect(fade_, &QTimer::timeout, this, &SelectionMarks::fadeTick);
}

bool SelectionMarks::Fading() const
{
    return fade_->isActive();
}

QRegion SelectionMarks::Touched(const QRectF& circle) const
{
    const double margin = SelectionMargin(scale_());
    return circle.isEmpty() ? QRegion() : QRegion(circle.adjusted(-margin, -margin, margin, margin).toAlignedRect());
}

QRegion SelectionMarks::Damage(const TFrm_Kelvaro& board)
{
    QRegion damage;
    // The ring follows its actor: where it was and where it is now.
    const QRectF ring = board.IsOpen() ? SelectionRingCircle(board) : QRectF();
    if (ring != ring_) {
        damage += Touched(ring_) + Touched(ring);
        ring_ = ring;
    }
    // A new run or kick starts a mark that fades.
    const auto& sent = board.LastSent();
    // The count tells a new send from the old even at the same spot; one sent during a fade starts
    // the clock afresh.
    if (sent.Count != markCount_ && board.IsOpen()) {
        markCount_ = sent.Count;
        markKick_ = sent.Kick;
        markClock_.start();
        fade_->start();
    }
    const QRectF mark = fade_->isActive() ? SentMarkCircle(board) : QRectF();
    if (mark != mark_) {
        damage += Touched(mark_) + Touched(mark);
        mark_ = mark;
    }
    return damage;
}

void SelectionMarks::Paint(QPainter& p, const TFrm_Kelvaro& board,
                           const std::function<bool(const QRectF&)>& reached) const
{
    const double scale = scale_();
    if (!ring_.isEmpty() && reached(ring_)) PaintSelectionRingUnderNames(p, board, ring_, scale);
    // The strength falls evenly with time: 250 ms of the 1000 leave 0.75.
    if (!mark_.isEmpty() && reached(mark_))
        PaintSentMark(p, mark_, markKick_, 1.0 - double(markClock_.elapsed()) / SentMarkFadeMs, scale);
}

void SelectionMarks::fadeTick()
{
    // The area is announced before the mark is emptied, since an empty circle has no area and the
    // last traces would stay on the window.
    if (!mark_.isEmpty()) Q_EMIT Faded(Touched(mark_));
    if (markClock_.elapsed() >= SentMarkFadeMs) {
        fade_->stop();
        mark_ = QRectF();
    }
}

} // namespace kel
