#pragma once
// A drill's equipment and marks on the pitch: zones, lines, texts and the pieces of
// equipment, drawn over the pitch and under every figure, at the pitch's pan and zoom.
// It takes no mouse (it has no size of its own to be hit), so the pen, the clicks and
// the figures work over it, and nothing on the pitch is stopped by it.
#include "story/DrillLayout.h"
#include "ui/Controls.h"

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

    // The size of a piece of equipment in board pixels at the start zoom.
    static QSize EquipmentSize(story::DrillEquipment kind);
    // The picture's name of a piece of equipment ("Img_Eq_Cone").
    static QString EquipmentPicture(story::DrillEquipment kind);

private:
    void paintZones(QPainter& p, double zoom) const;
    void paintTexts(QPainter& p, double zoom) const;
    void paintEquipment(QPainter& p, double zoom) const;
    QPointF at(double rx, double ry) const;

    const PitchImage& pitch_;
    const TFrm_Anim* frames_;
    story::DrillLayout layout_;
    QRect start_;
    std::uint64_t version_ = 0;
};

} // namespace kel
