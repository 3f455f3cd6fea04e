/*
 * Maps keys to virtual-key codes in two independent ways: from the key and modifiers Qt reports,
 * or from the two symbols a layout puts on a key. Both are pure functions without state, and both
 * give 0 for a key that has no code. They differ in what they trust: the first sees what was typed
 * and has to undo a US keyboard's Shift, the second sees the key itself.
 */
#include "window/KeyMap.h"

#include "board/Unit_Kelvaro.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace kel {

int VirtualKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key; // same codes as the upper-case letters
    // Qt's digit keys have the values of their ASCII characters, so they pass through. 0 lies
    // outside the range and ends at the default.
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return keypad ? 0 : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vk::F1 + (key - Qt::Key_F1);
    switch (key) {
    // The digits' shifted symbols on a US keyboard are still the digit keys.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    // The keypad has a "*" key of its own, which must not count as Shift+8.
    case Qt::Key_Asterisk: return keypad ? 0 : '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return keypad ? 0 : vk::Plus;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return keypad ? 0 : vk::Minus;
    case Qt::Key_Comma:
    case Qt::Key_Less: return keypad ? 0 : vk::Comma;
    case Qt::Key_Period:
    case Qt::Key_Greater: return keypad ? 0 : vk::Period;
    default: return 0;
    }
}

int VirtualKeyForSymbols(std::uint32_t level1, std::uint32_t level2, bool keypad)
{
    // These go by the unshifted symbol alone. KP_Enter has to be matched here, since it lies
    // inside the keypad range that gives 0 below.
    switch (level1) {
    case XKB_KEY_Return:
    case XKB_KEY_KP_Enter: return vk::Return;
    case XKB_KEY_space: return vk::Space;
    case XKB_KEY_BackSpace: return vk::Back;
    case XKB_KEY_Left: return vk::Left;
    case XKB_KEY_Up: return vk::Up;
    case XKB_KEY_Right: return vk::Right;
    case XKB_KEY_Down: return vk::Down;
    default: break;
    }
    if (level1 >= XKB_KEY_F1 && level1 <= XKB_KEY_F12) return vk::F1 + int(level1 - XKB_KEY_F1);
    auto onKeypad = [](std::uint32_t sym) { return sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_9; };
    // Either level is enough: with KP_Left on the first and KP_4 on the second, the key is the
    // keypad's.
    if (keypad || onKeypad(level1) || onKeypad(level2)) return 0;

    // Letters, then digits, then signs, each sought on both levels before the next kind. The order
    // matters on a French AZERTY keyboard, where one key carries "-" and, shifted, 6: the digit
    // pass finds 6 first, so it is the 6 key and not vk::Minus.
    const std::uint32_t levels[2] = {level1, level2};
    for (std::uint32_t sym : levels) {
        if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) return int(sym - XKB_KEY_a) + 'A';
        if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z) return int(sym);
    }
    // The digit row: on AZERTY the digits are the shifted symbols.
    for (std::uint32_t sym : levels)
        if (sym >= XKB_KEY_1 && sym <= XKB_KEY_9) return int(sym);
    // On a US keyboard "=" with "+" above it ends here as vk::Plus, found on the second level.
    for (std::uint32_t sym : levels) {
        switch (sym) {
        case XKB_KEY_plus: return vk::Plus;
        case XKB_KEY_minus: return vk::Minus;
        case XKB_KEY_comma: return vk::Comma;
        case XKB_KEY_period: return vk::Period;
        default: break;
        }
    }
    return 0;
}

} // namespace kel
