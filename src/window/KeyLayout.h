#pragma once
// The keyboard layout in use, read through xkbcommon, and the board's virtual-key codes
// of its keys. A key's code follows from the hardware key and the symbols the layout
// puts on it, never from the modifiers held or the character typed, so the keys do the
// same on every layout (a Japanese keyboard's Shift+8 is still speed 8).
#include <QtGlobal>
#include <Qt>

#include <memory>

struct xkb_context;
struct xkb_keymap;
class QKeyEvent;

namespace kel {

class KeyLayout {
public:
    // A layout compiled from its XKB names (rules "evdev", model "pc105"), e.g. "jp",
    // "de", "fr"; null when it cannot be compiled.
    static std::unique_ptr<KeyLayout> FromNames(const char* layout, const char* variant = "");
    // The X server's current layout when the program shows on X11; else null.
    static std::unique_ptr<KeyLayout> FromX11();
    ~KeyLayout();
    KeyLayout(const KeyLayout&) = delete;
    KeyLayout& operator=(const KeyLayout&) = delete;

    // The code of the key with this hardware key code, in the layout group `group`
    // (0 for the first), or 0.
    int VirtualKeyFor(quint32 keycode, int group = 0) const;
    // The hardware key code of an XKB key name ("AE08"), or 0.
    quint32 KeyCode(const char* name) const;
    xkb_keymap* Keymap() const { return keymap_; }

private:
    KeyLayout(xkb_context* context, xkb_keymap* keymap) : context_(context), keymap_(keymap) {}
    xkb_context* context_;
    xkb_keymap* keymap_;
};

// A key event's code: from the layout by the event's hardware key code where there is a
// layout, else (and for the keypad, whose keys follow Num Lock) from the key Qt reports.
// nativeModifiers carries the layout group in bits 13 and 14, as X11 reports it.
int VirtualKeyForKey(const KeyLayout* layout, quint32 nativeScanCode, quint32 nativeModifiers, int qtKey,
                     Qt::KeyboardModifiers modifiers);

// What the board window uses: the X server's layout where the program shows on X11,
// read again whenever the server's layout changes (setxkbmap, a layout switch).
int VirtualKeyForEvent(const QKeyEvent& e);

} // namespace kel
