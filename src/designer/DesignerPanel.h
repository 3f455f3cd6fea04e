#pragma once
// The designer beside a drill's board: the palette, Undo, Redo, Mirror, Snap and the
// Edit / Play switch, and, while editing, the board window's mouse and keys (it watches
// the window's events: a press selects, moves or puts down, the designer's keys edit,
// a drop from the palette puts down). F3 switches in both modes. In Edit the board's
// clock stands still, so nothing runs while the coach designs.
// What it needs of the window and the board comes in as a few calls (Hooks).
#include "designer/DesignerTool.h"
#include "designer/DrillEditor.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kel::ui {
class LiveDriver;
}

namespace kel::designer {

class PaletteWidget;
class LibraryFields;

class DesignerPanel : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<QPointF(QPointF window)> ToBoard; // a window point in board units
        std::function<QRectF()> Pitch;                  // where the pitch lies on the board
        std::function<void(const story::DrillLayout&)> Show; // the board shows this layout
        std::function<void(bool editing)> Switched;     // Play starts from the layout / back to Edit
        // Repaint this much of the board, or, given an empty one, whatever the board and
        // the marks changed.
        std::function<void(const QRectF& board)> Update;
        std::function<QStringList()> Members;           // the team's names
        // False while the window plays a story back: F3 and the button switch nothing then.
        std::function<bool()> Live;
    };
    static constexpr int PanelWidth = 280;

    // Watches `window`'s events; `driver`, when given, holds the clock in Edit.
    DesignerPanel(QWidget* window, Hooks hooks, ui::LiveDriver* driver, QWidget* parent = nullptr);
    ~DesignerPanel() override;

    DrillEditor& Editor() { return editor_; }
    DesignerTool& Tool() { return tool_; }
    PaletteWidget& Palette() { return *palette_; }
    // The drill's category, age group, minutes and coaching points.
    LibraryFields& Library() { return *library_; }
    // Starts editing this layout (a new drill opens in Edit).
    void Open(const story::DrillLayout& layout);

    bool Editing() const { return editing_; }
    // F3 or the button: Play from the layout, or back to Edit at the layout.
    void SetEditing(bool on);

    // The selection's marks and the band, over a painter in board units (Edit only).
    void PaintOverlay(QPainter& p);
    // Opens the item editor for what lies at a board point; false when nothing is there.
    bool EditAt(QPointF board);

    QToolButton* Button(const char* name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool mouse(QEvent* e);
    bool key(QEvent* e);
    bool drop(QEvent* e);
    void contextMenu(QPointF board, QPoint global);
    void changed();
    void note(const QString& text);
    QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip);

    QWidget* window_;
    Hooks hooks_;
    ui::LiveDriver* driver_;
    DrillEditor editor_;
    DesignerTool tool_{editor_};
    PaletteWidget* palette_ = nullptr;
    LibraryFields* library_ = nullptr;
    QLabel* note_ = nullptr;
    QLineEdit* title_ = nullptr;
    QToolButton* play_ = nullptr;
    QWidget* tools_ = nullptr; // Undo, Redo, Mirror, Snap
    bool editing_ = false;
    bool held_ = false; // the driver is paused by the designer
    QRectF marks_;      // the board area the marks covered when last drawn
};

} // namespace kel::designer
