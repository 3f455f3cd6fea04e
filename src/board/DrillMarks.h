#pragma once
// A drill's equipment and marks on the pitch: zones, lines, texts and the pieces of
// equipment, drawn over the pitch and under every figure, at the pitch's pan and zoom.
// It takes no mouse (it has no size of its own to be hit), so the pen, the clicks and
// the figures work over it, and nothing on the pitch is stopped by it.
#include "story/DrillLayout.h"
#include "ui/Controls.h"

#include <QImage>
#include <QRect>

namespace kel {

class PitchImage;
class TFrm_Anim;

class DrillMarks : public ui::Control {
public:
    DrillMarks(ui::Surface* surface, const PitchImage& pitch, const TFrm_Anim* frames);
    // What it draws; `start` is the pitch's rectangle at the drill's start zoom, which
    // a text's size and the equipment's are measured at.
    void Show(const story::DrillLayout& layout, const QRect& start);

    void Paint(QPainter& p) const override;
    QRect PaintedRect() const override;
    std::uint64_t Look() const override;

    // The size of a piece of equipment as the figures' sizes are given (for a 742 x 677
    // board; the pitch's zoom scales it), as the artwork draws it.
    static QSize EquipmentSize(story::DrillEquipment kind);
    // The same as a share of the pitch (width, height): what a piece covers at any
    // zoom and on any pitch, its top-left corner at its point.
    static QSizeF EquipmentShare(story::DrillEquipment kind)
    {
        const QSize s = EquipmentSize(kind);
        return {s.width() / 742.0, s.height() / 677.0};
    }
    // The picture's name of a piece of equipment ("Img_Eq_Cone").
    static QString EquipmentPicture(story::DrillEquipment kind);

private:
    // Each draws what of its kind reaches `within` (board units), or all of it given null.
    void paintZones(QPainter& p, double zoom, const QRectF* within) const;
    void paintTexts(QPainter& p, double zoom, const QRectF* within) const;
    void paintEquipment(QPainter& p, const QRectF* within) const;
    void paintAll(QPainter& p, const QRectF* within) const;
    QPointF at(double rx, double ry) const;
    double zoom() const;
    // What an object covers on the board, in board units, with room for its pen and
    // its smoothed edge.
    QRectF bounds(const story::DrillZone& z) const;
    QRectF bounds(const story::DrillLine& l) const;
    QRectF bounds(const story::DrillPiece& e) const;
    QRectF bounds(const story::DrillText& t) const;
    // The area the objects that differ between two layouts of the same counts cover in
    // either; false when the counts differ.
    bool changedArea(const story::DrillLayout& from, const story::DrillLayout& to, QRectF& area) const;
    std::uint64_t frameLook() const;

    const PitchImage& pitch_;
    const TFrm_Anim* frames_;
    story::DrillLayout layout_;
    QRect start_;
    std::uint64_t version_ = 0;
    // What was drawn for the last Look at the last device size (the board paints one
    // painter at a time).
    mutable QImage layer_;
    mutable std::uint64_t layerFrame_ = 0;   // the pan, zoom and start it was drawn at
    mutable std::uint64_t layerVersion_ = 0; // the layout it shows
    // What changed since: an area of the board (a drag moves one piece: only there is the
    // layer drawn again), or the whole of it.
    mutable QRectF dirty_;
    mutable bool whole_ = true;
    mutable QPoint layerAt_; // the layer's corner within the marks' whole device area
};

} // namespace kel
