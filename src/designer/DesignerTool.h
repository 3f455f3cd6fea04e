#pragma once
// The designer's mouse and keys on the pitch, in board units: what a press, a drag and
// a release do to the drill (put down the chosen palette item, select, move, a rubber
// band), and the marks of the selection and the band that the window draws over the
// board. The pitch's place on the board (it pans and zooms) turns board units into the
// layout's shares of the pitch.
#include "designer/DrillEditor.h"

#include <QRectF>

#include <optional>

class QPainter;

namespace kel::designer {

class DesignerTool {
public:
    explicit DesignerTool(DrillEditor& editor) : editor_(editor) {}

    // Where the pitch lies on the board now (board units).
    // In Edit the drill stands at its start zoom: that is the size its labels are measured at.
    void SetPitch(const QRectF& pitch)
    {
        pitch_ = pitch;
        editor_.SetPitchSize(pitch.size());
    }
    const QRectF& Pitch() const { return pitch_; }
    QPointF ToRatio(QPointF board) const;
    QPointF ToBoard(QPointF ratio) const;
    QRectF ToBoard(const QRectF& ratio) const;

    // The palette item a click puts down (it stays chosen for the next click until
    // another is chosen, or none).
    void Choose(std::optional<PaletteItem> item) { chosen_ = item; }
    std::optional<PaletteItem> Chosen() const { return chosen_; }

    void Press(QPointF board, bool shift);
    void Move(QPointF board);
    void Release(QPointF board);
    bool Busy() const { return mode_ != Mode::None; }
    // The item under a board point, the way a click finds it.
    std::optional<ItemRef> ItemAt(QPointF board) const;
    // The rubber band being drawn (board units), or an empty rectangle.
    QRectF Band() const;

    // Delete, Ctrl+Z, Ctrl+Shift+Z (Ctrl+Y), Ctrl+D, the arrows (Shift: ten steps),
    // Escape; false for any other key.
    bool Key(int qtKey, Qt::KeyboardModifiers mods);

    // The selection's handles and the band, over a painter in board units.
    void Paint(QPainter& p) const;
    // The board rectangle those marks cover now (to repaint what they leave).
    QRectF MarksArea() const;

private:
    enum class Mode { None, Drag, Band, Reshape };
    // A press on a corner of the one selected zone or an end of the one selected line.
    bool pressOnPoint(QPointF board);
    int point_ = 0; // the corner or end being dragged
    DrillEditor& editor_;
    QRectF pitch_{0, 0, 719, 640};
    std::optional<PaletteItem> chosen_;
    Mode mode_ = Mode::None;
    QPointF from_, to_; // the press and where the mouse is now, board units
    std::vector<ItemRef> bandBase_; // selected before a band with Shift
    // A press inside a zone starts a band; released where it was pressed, it picks the zone.
    std::optional<ItemRef> zoneUnder_;
    bool shift_ = false;
};

} // namespace kel::designer
