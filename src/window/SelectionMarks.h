#pragma once
// The selection ring and the sent marks as the window last drew them: what a change
// of them needs repainted, and the fading of a sent mark (its timer runs only then).
#include <QElapsedTimer>
#include <QObject>
#include <QRectF>
#include <QRegion>

#include <cstdint>
#include <functional>

class QPainter;
class QTimer;

namespace kel {

class TFrm_Kelvaro;

class SelectionMarks : public QObject {
    Q_OBJECT
public:
    // `scale` is the view's now (the painted lines keep a few window pixels wide).
    SelectionMarks(std::function<double()> scale, QObject* parent);
    // What needs repainting (board units): the ring and the mark as they are now
    // against what was last drawn.
    QRegion Damage(const TFrm_Kelvaro& board);
    // Paints those that `reached` (board circle to: does the paint reach it) says; the
    // board's names stay over the ring.
    void Paint(QPainter& p, const TFrm_Kelvaro& board, const std::function<bool(const QRectF&)>& reached) const;
    // The area a circle's painting touches (board units).
    QRegion Touched(const QRectF& circle) const;
    bool Fading() const;

Q_SIGNALS:
    // A fading mark wants its area (board units) painted again.
    void Faded(const QRegion& board);

private:
    void fadeTick();

    std::function<double()> scale_;
    QRectF ring_;
    QRectF mark_;
    bool markKick_ = false;
    std::uint64_t markCount_ = 0;
    QElapsedTimer markClock_;
    QTimer* fade_;
};

} // namespace kel
