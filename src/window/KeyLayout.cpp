/*
 * Turns a key event into the board's virtual-key code by looking up the symbols a compiled xkb
 * keymap puts on the pressed hardware key. A KeyLayout owns one xkb context and one keymap, built
 * from names or from the X server, and answers lookups by key code and group. One shared
 * LiveLayout builds the server's layout at the first key event and keeps it until an XKB event
 * marks it stale; the next key event then reads it again. Without a layout, the key Qt reports
 * decides instead.
 */
#include "window/KeyLayout.h"

#include "window/KeyMap.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace kel {

namespace {

xkb_context* newContext()
{
    return xkb_context_new(XKB_CONTEXT_NO_FLAGS);
}

// The first symbol of a key at one shift level of a group, or 0.
std::uint32_t symbolAt(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t group, xkb_level_index_t level)
{
    // syms points into the keymap's own memory, so it is not freed here. n is 0 when the key has
    // no such level; when a level carries several symbols, only the first counts.
    const xkb_keysym_t* syms = nullptr;
    const int n = xkb_keymap_key_get_syms_by_level(keymap, key, group, level, &syms);
    return n > 0 ? syms[0] : 0;
}

} // namespace

std::unique_ptr<KeyLayout> KeyLayout::FromNames(const char* layout, const char* variant)
{
    // The context is ours until a KeyLayout exists: a failed compile must release it here, while
    // on success the KeyLayout takes both references and its destructor drops them.
    xkb_context* ctx = newContext();
    if (!ctx) return nullptr;
    const xkb_rule_names names{"evdev", "pc105", layout, variant, nullptr};
    xkb_keymap* keymap = xkb_keymap_new_from_names(ctx, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(ctx);
        return nullptr;
    }
    return std::unique_ptr<KeyLayout>(new KeyLayout(ctx, keymap));
}

std::unique_ptr<KeyLayout> KeyLayout::FromX11()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* conn = x11 ? x11->connection() : nullptr;
    if (!conn) return nullptr;
    // The XKB extension has to be set up on the connection before the device and keymap calls
    // below can work.
    if (!xkb_x11_setup_xkb_extension(conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(conn);
    if (device < 0) return nullptr;
    xkb_context* ctx = newContext();
    if (!ctx) return nullptr;
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(ctx, conn, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(ctx);
        return nullptr;
    }
    return std::unique_ptr<KeyLayout>(new KeyLayout(ctx, keymap));
}

KeyLayout::~KeyLayout()
{
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

int KeyLayout::VirtualKeyFor(quint32 keycode, int group) const
{
    // Codes the keymap doesn't cover give 0, the same answer as a key the board has no use for.
    if (!xkb_keycode_is_legal_ext(keycode) || keycode < xkb_keymap_min_keycode(keymap_)
        || keycode > xkb_keymap_max_keycode(keymap_))
        return 0;
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap_, keycode);
    if (groups == 0) return 0;
    // A group beyond those the key has wraps round: group 1 on a key with a single group is 1 % 1
    // = 0, so keys defined once still answer in a second layout. A negative group counts as the
    // first.
    const xkb_layout_index_t g = xkb_layout_index_t(group < 0 ? 0 : group) % groups;
    return VirtualKeyForSymbols(symbolAt(keymap_, keycode, g, 0), symbolAt(keymap_, keycode, g, 1), false);
}

quint32 KeyLayout::KeyCode(const char* name) const
{
    const xkb_keycode_t code = xkb_keymap_key_by_name(keymap_, name);
    return code == XKB_KEYCODE_INVALID ? 0 : code;
}

int VirtualKeyForKey(const KeyLayout* layout, quint32 nativeScanCode, quint32 nativeModifiers, int qtKey,
                     Qt::KeyboardModifiers modifiers)
{
    // Keypad keys go by Qt's key because Num Lock decides their meaning: keypad 4 arrives as
    // Key_Left or Key_4, and the fixed shift levels of the lookup can't tell which. A scan code of
    // 0 means the event names no hardware key.
    if (!layout || nativeScanCode == 0 || modifiers.testFlag(Qt::KeypadModifier))
        return VirtualKeyFor(qtKey, modifiers);
    // Only bits 13 and 14 are kept: 0x2001 (Shift held, second group) gives 1, so the modifiers
    // held never reach the lookup.
    return layout->VirtualKeyFor(nativeScanCode, int((nativeModifiers >> 13) & 3));
}

namespace {

// The X server's layout, read when first needed and again after the server announces a
// new keyboard or a new key map. Qt has the keyboard extension send those events already.
class LiveLayout : public QAbstractNativeEventFilter {
public:
    // The pointer is good only until a later call reads the layout again and replaces it, so use
    // it at once and don't keep it.
    const KeyLayout* get()
    {
        // tried_ also remembers a failed read: off X11 the null result stands, and the server
        // isn't asked again at each key.
        if (!tried_ || stale_) {
            tried_ = true;
            stale_ = false;
            if (!filtering_ && qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                qGuiApp->installNativeEventFilter(this);
                filtering_ = true;
                baseEvent_ = xkbBaseEvent();
            }
            layout_ = KeyLayout::FromX11();
        }
        return layout_.get();
    }

    // Only sets a flag, leaving the reading to the next get(), so a burst of notifications costs
    // one new keymap. Returning false lets Qt handle the event too.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (baseEvent_ < 0 || type != "xcb_generic_event_t") return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(message);
        // XkbNewKeyboardNotify (0) and XkbMapNotify (1); the subtype is the event's second byte.
        if ((ev->response_type & 0x7f) == baseEvent_ && ev->pad0 <= 1) stale_ = true;
        return false;
    }

private:
    // The server assigns the extension's event code at run time, so it has to be asked for. Every
    // XKB event shares that code and differs in its subtype; -1 turns the filter off.
    static int xkbBaseEvent()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        uint8_t base = 0;
        if (!x11 || !x11->connection()
            || !xkb_x11_setup_xkb_extension(x11->connection(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                            XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                            nullptr, nullptr, &base, nullptr))
            return -1;
        return base;
    }

    std::unique_ptr<KeyLayout> layout_;
    bool tried_ = false;
    bool stale_ = false;
    bool filtering_ = false;
    int baseEvent_ = -1;
};

} // namespace

int VirtualKeyForEvent(const QKeyEvent& e)
{
    static LiveLayout live;
    return VirtualKeyForKey(live.get(), e.nativeScanCode(), e.nativeModifiers(), e.key(), e.modifiers());
}

} // namespace kel
