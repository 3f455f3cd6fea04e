// The one way in for outside input: kept in the board's story, then handled. The kinds
// and their words are story::kInputKinds; what the board does with each is here.
#include "board/Unit_Kelvaro.h"

#include <iterator>

namespace kel {

// A kind added to the table is handled in the switch below before this builds again.
static_assert(std::size(story::kInputKinds) == 8, "every kind of input needs its case in TFrm_Kelvaro::Input");

void TFrm_Kelvaro::Input(story::Kind kind, int a, int b, int button)
{
    using story::Kind;
    if (open_) Story.Add({StoryTime(), a, b, kind, std::uint8_t(button)});
    const ui::MouseButton btn = button == 1 ? ui::MouseButton::Right
                                : button == 2 ? ui::MouseButton::Middle
                                              : ui::MouseButton::Left;
    switch (kind) {
    case Kind::KeyDown: FormKeyDown(a); break;
    case Kind::KeyUp: FormKeyUp(a); break;
    case Kind::MouseDown: press(btn, a, b); break;
    case Kind::MouseMove: Surface.MouseMove(a, b); break;
    case Kind::MouseUp: Surface.MouseUp(btn, a, b); break;
    case Kind::DblDown:
        // The second press of a double click is a press too.
        press(ui::MouseButton::Left, a, b);
        Surface.DblClick(a, b);
        break;
    case Kind::Wheel:
        // a: 0 up, 1 down; the board zooms wherever the pointer is.
        if (a == 0) FormMouseWheelUp();
        else FormMouseWheelDown();
        break;
    case Kind::Picture: Tag = a; break;
    }
}

void TFrm_Kelvaro::press(ui::MouseButton button, int x, int y)
{
    if (ui::Control* c = PressTarget(button, x, y)) Surface.MouseDownOn(*c, button, x, y);
    else Surface.MouseDown(button, x, y); // over nothing: no control holds the mouse
}

} // namespace kel
