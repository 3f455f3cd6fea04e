/*
 * Collects pen strokes in board units, with the one being drawn held apart until its release
 * decides whether it is kept. Moves and releases without a press do nothing.
 */
#include "window/Telestrator.h"

#include <QPainter>

namespace kel {

void Telestrator::Press(QPoint at)
{
    PenStroke s;
    s.Kind = Kind;
    s.Colour = Colour;
    s.Width = PenWidth;
    // Two equal points to begin with: an arrow's moves replace the second, while a freehand's add
    // to them, so more than two points mean a drag even when it ends where it began.
    s.Points = {at, at};
    current_ = std::move(s);
}

void Telestrator::Move(QPoint to)
{
    if (!current_) return;
    if (current_->Kind == PenKind::Freehand) {
        if (current_->Points.back() != to) current_->Points.push_back(to);
    } else {
        current_->Points.back() = to;
    }
}

void Telestrator::Release(QPoint at)
{
    if (!current_) return;
    Move(at);
    // A click without a drag draws nothing.
    if (current_->Points.front() != current_->Points.back() || current_->Points.size() > 2)
        strokes_.push_back(std::move(*current_));
    current_.reset();
}

bool Telestrator::Undo()
{
    // A stroke in hand goes first and the finished ones stay; the rest of its drag is then
    // ignored.
    if (current_) {
        current_.reset();
        return true;
    }
    if (strokes_.empty()) return false;
    strokes_.pop_back();
    return true;
}

void Telestrator::Clear()
{
    strokes_.clear();
    current_.reset();
}

void Telestrator::Paint(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const PenStroke& s : strokes_) DrawPenStroke(p, s);
    if (current_) DrawPenStroke(p, *current_);
    p.restore();
}

QImage Telestrator::Over(const QImage& board) const
{
    QImage shot = board.convertToFormat(QImage::Format_RGB32);
    QPainter p(&shot);
    Paint(p);
    return shot;
}

} // namespace kel
