/*
 * Grabs Shift+Z on the X11 root window through the application's XCB connection and turns matching
 * key presses into the activated signal. registerShiftZ finds the keycode that carries Z in the
 * current keyboard map and grabs it under each modifier set in kModifierSets. Only after that does
 * it install the object as a native event filter. A nonzero keycode_ marks the registered state,
 * which unregister and the destructor undo. When built without XCB, registerShiftZ returns false
 * and the filter passes every event on.
 */
#include "shell/global_hot_key.h"

#include <QGuiApplication>

#ifdef VANTO_HAVE_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#endif

namespace vanto::shell {

#ifdef VANTO_HAVE_XCB
namespace {

constexpr uint32_t kKeysymLowerZ = 0x7a;
constexpr uint32_t kKeysymUpperZ = 0x5a;
// Shift alone, and with Caps Lock and Num Lock, which should not matter.
constexpr uint16_t kModifierSets[] = {
    XCB_MOD_MASK_SHIFT, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_2,
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// Null when there is no application or the platform is not X11; registerShiftZ treats that as
// failure.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c) {
    // The grab goes on the first screen's root window.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_keycode_t keycodeOfZ(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    // With min_keycode 8 and max_keycode 255, this fetches the mapping for 248 keycodes in one
    // request.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto cookie = xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count));
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(c, cookie, nullptr);
    if (!reply) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perCode = reply->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    // Keysyms are stored perCode to a keycode in one flat array, so keycode min_keycode+code owns
    // entries code*perCode through code*perCode+perCode-1. The first keycode carrying either case
    // of Z wins; 0 means none.
    for (int code = 0; code < count && !found; ++code) {
        for (int k = 0; k < perCode; ++k) {
            const xcb_keysym_t sym = syms[code * perCode + k];
            if (sym == kKeysymLowerZ || sym == kKeysymUpperZ) {
                found = static_cast<xcb_keycode_t>(setup->min_keycode + code);
                break;
            }
        }
    }
    // XCB allocates the reply with malloc, and the caller frees it.
    std::free(reply);
    return found;
}

}  // namespace
#endif

GlobalHotKey::GlobalHotKey(QObject* parent) : QObject(parent) {}

GlobalHotKey::~GlobalHotKey() { unregister(); }

bool GlobalHotKey::registerShiftZ() {
#ifdef VANTO_HAVE_XCB
    // Being registered already counts as success, and the key is not grabbed a second time.
    if (keycode_) return true;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_keycode_t code = keycodeOfZ(c);
    if (!code) return false;
    bool ok = true;
    for (uint16_t modifiers : kModifierSets) {
        // A checked request reports an error here, such as a key already held by another client,
        // instead of later as an asynchronous event.
        auto cookie = xcb_grab_key_checked(c, 1, rootWindow(c), modifiers, code,
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            std::free(error);
            ok = false;
        }
    }
    // Any grabs that did succeed are released, so a failure leaves no modifier set held.
    if (!ok) {
        for (uint16_t modifiers : kModifierSets) xcb_ungrab_key(c, code, rootWindow(c), modifiers);
        xcb_flush(c);
        return false;
    }
    keycode_ = code;
    // The filter is installed only after every grab has succeeded.
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
#else
    return false;
#endif
}

void GlobalHotKey::unregister() {
#ifdef VANTO_HAVE_XCB
    if (!keycode_) return;
    // Without a connection nothing is ungrabbed, but the filter is still removed and keycode_
    // still resets.
    if (xcb_connection_t* c = connection()) {
        for (uint16_t modifiers : kModifierSets) {
            xcb_ungrab_key(c, static_cast<xcb_keycode_t>(keycode_), rootWindow(c), modifiers);
        }
        xcb_flush(c);
    }
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    keycode_ = 0;
#endif
}

bool GlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef VANTO_HAVE_XCB
    // Qt passes XCB events with this type name.
    if (!keycode_ || eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // Masking with 0x7f clears the bit that X sets on events sent by another client, so those
    // presses match as well.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    // The grabs decide which modifier sets arrive; here any press of the keycode with Shift in its
    // state counts.
    if (key->detail != keycode_ || !(key->state & XCB_MOD_MASK_SHIFT)) return false;
    emit activated();
    // Returning true consumes the press, so Qt does not deliver it any further.
    return true;
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

}  // namespace vanto::shell
