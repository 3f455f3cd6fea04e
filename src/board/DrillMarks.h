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
    void paintZones(QPainter& p, double zoom) const;
    void paintTexts(QPainter& p, double zoom) const;
    void paintEquipment(QPainter& p) const;
    QPointF at(double rx, double ry) const;

    const PitchImage& pitch_;
    const TFrm_Anim* frames_;
    story::DrillLayout layout_;
    QRect start_;
    std::uint64_t version_ = 0;
    // What was drawn for the last Look at the last device size (the board paints one
    // painter at a time).
    mutable QImage layer_;
    mutable std::uint64_t layerLook_ = 0;
    mutable QPoint layerAt_; // the layer's corner within the marks' whole device area
};

} // namespace kel
