#pragma once
// A small control layer with exactly the semantics the board relies on: sprites,
// rectangle shapes, labels and a list box on a surface, stacked in creation order
// (created later = drawn above and hit first), windowed controls above graphic ones.
#include "ui/Picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <Qt>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace kel::ui {

class Surface;

enum class MouseButton { Left, Right, Middle };

class Control {
    friend class Surface;
public:
    explicit Control(Surface* parent);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    Qt::CursorShape Cursor = Qt::ArrowCursor;

    // Moves the control onto another surface (on top of its stack), or off any.
    void SetParent(Surface* parent);

    // Mouse handlers, with the point relative to the control's top-left corner.
    std::function<void(MouseButton, int, int)> OnMouseDown;
    std::function<void(int, int)> OnMouseMove;
    std::function<void(MouseButton, int, int)> OnMouseUp;
    std::function<void()> OnDblClick;

    bool Contains(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }

    // Windowed controls sit above every graphic control of the surface.
    virtual bool Windowed() const { return false; }
    virtual void Paint(QPainter& p) const = 0;
    // Where Paint may put pixels.
    virtual QRect PaintedRect() const { return {Left, Top, Width, Height}; }
    // A digest of what Paint draws besides where (picture, colours, text): when it
    // changes, the control is repainted.
    virtual std::uint64_t Look() const { return 0; }
    // The part of PaintedRect that may differ from how the control looked at `before`
    // (a Look it had) at the same place; all of it unless the control knows better.
    virtual QRegion ChangedSince(std::uint64_t /*before*/) const { return PaintedRect(); }
    // Whether a double click at this point (control coordinates) goes to OnDblClick.
    virtual bool TakesDblClickAt(int /*x*/, int /*y*/) const { return true; }

private:
    Surface* parent_ = nullptr;
};

class Image : public Control {
public:
    using Control::Control;
    const kel::ui::Picture* Picture = nullptr;
    void Paint(QPainter& p) const override;
    std::uint64_t Look() const override;
};

class Shape : public Control {
public:
    using Control::Control;
    QColor PenColor = Qt::black;
    QColor BrushColor = Qt::white;
    void Paint(QPainter& p) const override;
    std::uint64_t Look() const override;
};

// A transparent, left-justified single-line caption. Its size follows its text
// (the platform's auto-size), and text is always plain, never markup.
class Label : public Control {
public:
    explicit Label(Surface* parent);
    QColor FontColor = Qt::black;
    // An outline round the letters in black or white, whichever contrasts more with
    // the text, so the name reads on any pitch.
    bool Halo = false;
    // The outline's width in device pixels at a scale of device pixels per unit.
    int OutlineRadius(double scale) const;
    // The label never shrinks below this width, so an empty one can still be clicked.
    void SetMinWidth(int w);
    // Nor grows past this one, a board's width: no surface shows more of a label, and a
    // picture of a name thousands of letters long would be too large to draw at all.
    static constexpr int MaxWidth = 719;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& text);
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    int FontSize() const { return font_.pointSize(); }
    void SetFontSize(int pt);
    // Width of a text in this label's font.
    int TextWidth(const QString& text) const;

    void Paint(QPainter& p) const override;
    QRect PaintedRect() const override;
    std::uint64_t Look() const override;

private:
    void autoSize();
    QString caption_;
    QFont font_;
    int minWidth_ = 0;
    // The drawn caption, kept until text, font, colour or rim change: a repaint
    // then only copies it.
    mutable QImage drawn_;
    mutable QString drawnText_;
    mutable QFont drawnFont_;
    mutable QRgb drawnColour_ = 0;
    mutable bool drawnHalo_ = false;
    mutable double drawnScale_ = 0;
};

// The WCAG contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);
// The outline colour for text of a colour: white or black, whichever contrasts more.
QColor OutlineFor(const QColor& text);

// A list of text entries with a current index; double-click answers the chooser. When
// the entries do not fit, a vertical scroll bar shows at the right: its arrows scroll
// by one entry, clicks on its track by a page, and its thumb can be dragged.
class ListBox : public Control {
public:
    explicit ListBox(Surface* parent);
    QStringList Items;
    int ItemIndex = -1;
    int TopIndex = 0;
    QFont Font;

    static constexpr int ScrollBarWidth = 17;

    void Clear() { Items.clear(); ItemIndex = -1; TopIndex = 0; }
    int ItemHeight() const;
    // The entry at a point inside the control, or -1 (also on the scroll bar).
    int ItemAt(int x, int y) const;
    // Entries shown whole at once.
    int VisibleRows() const;
    bool HasScrollBar() const { return int(Items.size()) > VisibleRows(); }
    int MaxTopIndex() const { return std::max(0, int(Items.size()) - VisibleRows()); }
    // The scroll bar's parts in control coordinates; empty without a scroll bar (the
    // thumb also when the bar is too short to hold one).
    QRect ScrollBarRect() const;
    QRect UpArrowRect() const;
    QRect DownArrowRect() const;
    QRect ThumbRect() const;

    bool Windowed() const override { return true; }
    void Paint(QPainter& p) const override;
    std::uint64_t Look() const override;
    bool TakesDblClickAt(int x, int y) const override { return !ScrollBarRect().contains(x, y); }
    // Where the pointer holds the thumb while it is dragged (-1: not dragged), for a
    // review that puts a moment back.
    int ThumbHold() const { return dragOffset_; }
    void SetThumbHold(int offset) { dragOffset_ = offset; }

private:
    QRect trackRect() const;
    void scrollBarDown(int x, int y);
    void scrollTo(int top) { TopIndex = std::clamp(top, 0, MaxTopIndex()); }
    int dragOffset_ = -1;  // pointer to thumb top while the thumb is dragged
};

// The controls of one window client area, and the mouse routing among them.
class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    // Bottom to top: graphic controls in creation order, then windowed ones.
    const std::vector<Control*>& Controls() const { return controls_; }

    // The topmost visible control under a point, or null.
    Control* ControlAt(int x, int y) const;
    Control* Captured() const { return captured_; }
    // No control holds the mouse any more (the board re-opened under a held button).
    void ReleaseCapture() { captured_ = nullptr; }
    // A control of this surface holds the mouse again (a review putting a moment back).
    void SetCaptured(Control* c) { captured_ = c; }

    // Window-client coordinates. A press goes to the topmost visible control under
    // the pointer, which keeps the mouse until the release.
    void MouseDown(MouseButton b, int x, int y);
    // The same press given to `c` whatever lies over it (the pen's arrows start on the
    // pitch under a figure); `c` keeps the mouse until the release.
    void MouseDownOn(Control& c, MouseButton b, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(MouseButton b, int x, int y);
    void DblClick(int x, int y);

    // Paints the controls; those wholly outside the painter's clip are skipped.
    void Paint(QPainter& p) const;
    // The same with `overFirst` painted over the first control (the ground) and under
    // the others.
    void Paint(QPainter& p, const std::function<void(QPainter&)>& overFirst) const;

    // What has to be repainted since the last call so that the screen shows the
    // controls as they are now, within `client`: the old and new places of every
    // control that moved, resized, changed its look, appeared or went away. The first
    // call answers the whole client.
    QRegion TakeDamage(const QRect& client);

private:
    friend class Control;
    struct Painted {
        const Control* control = nullptr;
        QRect bounds;
        QRect painted;
        std::uint64_t look = 0;
    };
    void add(Control* c);
    void remove(Control* c);
    std::vector<Control*> controls_;
    Control* captured_ = nullptr;
    // The visible controls as the last TakeDamage saw them, bottom to top.
    std::vector<Painted> painted_;
    std::vector<Painted> spare_; // the list before last, kept for its memory
    bool paintedOnce_ = false;
};

} // namespace kel::ui
