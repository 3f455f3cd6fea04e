#pragma once
// The platform's keys as the board's virtual-key codes.
#include <Qt>

#include <cstdint>

namespace kel {

// The virtual-key code of a key event from the key Qt reports, or 0 for a key the board
// never answers. Used where the keyboard layout cannot be read (no X11): letters count
// in either case and with any modifier; digits only on the main row, with the shifted
// symbols of a US keyboard's digit keys counting as the digits; "+", "-", "," and "." by
// the keys that produce them (the keypad's do nothing).
int VirtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

// The virtual-key code of a key from the symbols (X keysyms) its layout puts on it at
// the first and second shift level, so that it never depends on Shift or on what was
// typed: a letter key is its letter; a main-row digit key its digit (AZERTY's too); the
// keys carrying "+", "-", "," and "." give 187, 189, 188 and 190 wherever the layout puts
// them; Return, Space, the arrows, Backspace and F1 to F12 their own codes. Other keypad
// keys give 0.
int VirtualKeyForSymbols(std::uint32_t level1, std::uint32_t level2, bool keypad);

} // namespace kel
