#pragma once
// The pen over a paused playback: strokes on a layer of the window, over the frozen
// moment, never in the board's story or its pitch. They are in board units, so they
// stay on what they point at when the window is resized, and go when the playback
// moves on. A picture saved meanwhile shows them.
#include "board/PenStrokes.h"

#include <QImage>

#include <optional>
#include <vector>

class QPainter;

namespace kel {

class Telestrator {
public:
    bool On = false;
    // As the live pen opens: purple freehand. The window hands it each colour and kind
    // the coach gives the live pen, so that the two are one pen to the coach.
    QColor Colour = PenColours().front();
    PenKind Kind = PenKind::Freehand;

    // A stroke from a press to a release (board units); an arrow is straight.
    void Press(QPoint at);
    void Move(QPoint to);
    void Release(QPoint at);
    bool Drawing() const { return current_.has_value(); }
    // Takes the last stroke back; false when there is none.
    bool Undo();
    void Clear();
    bool Empty() const { return strokes_.empty() && !current_; }
    const std::vector<PenStroke>& Strokes() const { return strokes_; }

    // Paints the strokes (the one being drawn too) in board units.
    void Paint(QPainter& p) const;
    // The board's picture with the strokes over it.
    QImage Over(const QImage& board) const;

private:
    std::vector<PenStroke> strokes_;
    std::optional<PenStroke> current_;
};

} // namespace kel
