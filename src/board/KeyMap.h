#pragma once
// The platform's keys as the board's virtual-key codes.
#include <Qt>

namespace kel {

// The virtual-key code of a key event, or 0 for a key the board never answers.
// Letters count in either case and with any modifier; digits only on the main row;
// "+", "-", "," and "." by the keys that produce them (the keypad's "+" and "-" too).
int VirtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace kel
