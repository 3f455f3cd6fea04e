/*
 * Turns a Qt key code and its modifiers into one virtual-key number by plain lookup, keeping no
 * state. The pen's keys are tried first, then the letter and digit ranges, then a table of single
 * keys; a key that matches nowhere gives 0.
 */
#include "board/KeyMap.h"

#include "board/Unit_Kelvaro.h"

namespace kel {

namespace {
// The pen's keys, kept apart from the table below.
int penKeyFor(int key)
{
    switch (key) {
    case Qt::Key_F5: return vk::F5;
    case Qt::Key_F6: return vk::F6;
    case Qt::Key_Backspace: return vk::Back;
    default: return 0;
    }
}
} // namespace

int VirtualKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Answered before the modifiers are looked at, so F5, F6 and Backspace count under any of
    // them.
    if (const int pen = penKeyFor(key)) return pen;
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key; // same codes as the upper-case letters
    // Key_0 lies outside this range and has no case below, so it gives 0.
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return keypad ? 0 : key;
    switch (key) {
    // The digits' shifted symbols on a US keyboard are still the digit keys.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    // The keypad's multiply key arrives as Key_Asterisk too; without the test it would count as 8.
    case Qt::Key_Asterisk: return keypad ? 0 : '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return vk::Plus;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return vk::Minus;
    case Qt::Key_Comma:
    case Qt::Key_Less: return keypad ? 0 : vk::Comma;
    case Qt::Key_Period:
    case Qt::Key_Greater: return keypad ? 0 : vk::Period;
    default: return 0;
    }
}

} // namespace kel
