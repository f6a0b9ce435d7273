#include "X11HotKeys.h"

#include "MacKeyTable.h"
#include "X11Connection.h"

#include <QKeyEvent>

#define XK_MISCELLANY
#include <X11/keysymdef.h>

#include <algorithm>
#include <cstdlib>

namespace folimo {

X11HotKeys::X11HotKeys(X11Connection &connection)
    : m_connection(connection)
{
    connection.addEventListener([this](const xcb_generic_event_t &event) {
        const uint8_t type = event.response_type & 0x7f;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return;
        const auto &key = reinterpret_cast<const xcb_key_press_event_t &>(event);
        handleKey(type, key.detail, key.state);
    });
    connection.addKeymapListener([this] { regrabAll(); });
}

X11HotKeys::~X11HotKeys()
{
    for (auto &[id, hotKey] : m_hotKeys)
        ungrab(hotKey);
    xcb_flush(m_connection.handle());
}

void X11HotKeys::registerHotKey(const QString &id, const KeyCombo &combo, std::function<void()> onKeyUp)
{
    HotKey &hotKey = m_hotKeys[id];
    ungrab(hotKey);
    hotKey.combo = combo;
    hotKey.onKeyUp = std::move(onKeyUp);
    grab(hotKey);
    xcb_flush(m_connection.handle());
}

void X11HotKeys::unregisterHotKey(const QString &id)
{
    const auto hotKey = m_hotKeys.find(id);
    if (hotKey == m_hotKeys.end())
        return;
    ungrab(hotKey->second);
    m_hotKeys.erase(hotKey);
    xcb_flush(m_connection.handle());
}

GlobalHotKeys::Registration X11HotKeys::registration(const QString &id)
{
    const auto hotKey = m_hotKeys.find(id);
    return hotKey == m_hotKeys.end() ? Registration::unregistered : hotKey->second.registration;
}

QString X11HotKeys::keyName(qint64 keyCode)
{
    return MacKeyTable::keyName(keyCode);
}

std::optional<KeyCombo> X11HotKeys::keyCombo(const QKeyEvent &event)
{
    // The key's character without Shift, so that Shift+1 is recorded as 1, not as !.
    const xcb_keysym_t keySym = m_connection.keySym(xcb_keycode_t(event.nativeScanCode()));
    const std::optional<qint64> keyCode = MacKeyTable::macKeyCode(keySym);
    if (!keyCode)
        return std::nullopt;
    return KeyCombo{*keyCode, MacKeyTable::carbonModifiers(event.modifiers())};
}

// All variants or none: a half grab would act only with Num Lock off, say.
void X11HotKeys::grab(HotKey &hotKey)
{
    const std::optional<quint32> keySym = MacKeyTable::keySym(hotKey.combo.keyCode);
    const std::optional<quint16> modifiers = MacKeyTable::xModifiers(hotKey.combo.modifiers);
    const QList<xcb_keycode_t> keyCodes = keySym ? m_connection.keyCodes(*keySym) : QList<xcb_keycode_t>();
    if (!modifiers || keyCodes.isEmpty()) {
        hotKey.registration = Registration::unavailable;
        return;
    }
    const quint16 numLock = m_connection.modifierMask(XK_Num_Lock);
    QList<quint16> lockVariants = {0, XCB_MOD_MASK_LOCK};
    if (numLock != 0)
        lockVariants += {numLock, quint16(numLock | XCB_MOD_MASK_LOCK)};

    xcb_connection_t *connection = m_connection.handle();
    QList<std::pair<Grab, xcb_void_cookie_t>> requests;
    for (xcb_keycode_t keyCode : keyCodes) {
        for (quint16 lock : lockVariants) {
            const Grab grab{keyCode, quint16(*modifiers | lock)};
            requests.append({grab, xcb_grab_key_checked(connection, true, m_connection.root(), grab.modifiers,
                                                        grab.keyCode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
        }
    }
    hotKey.registration = Registration::registered;
    for (const auto &[grab, cookie] : requests) {
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
            hotKey.registration =
                error->error_code == XCB_ACCESS ? Registration::heldByAnotherProgram : Registration::unavailable;
            std::free(error);
        } else {
            hotKey.grabs.append(grab);
        }
    }
    if (hotKey.registration != Registration::registered)
        ungrab(hotKey);
}

void X11HotKeys::ungrab(HotKey &hotKey)
{
    for (const Grab &grab : hotKey.grabs)
        xcb_ungrab_key(m_connection.handle(), grab.keyCode, m_connection.root(), grab.modifiers);
    hotKey.grabs.clear();
    hotKey.isPressed = false;
}

void X11HotKeys::regrabAll()
{
    for (auto &[id, hotKey] : m_hotKeys) {
        ungrab(hotKey);
        grab(hotKey);
    }
    xcb_flush(m_connection.handle());
}

// With detectable auto-repeat a held key repeats its press only, so one release
// ends one use of the combination.
void X11HotKeys::handleKey(quint8 type, quint8 keyCode, quint16 state)
{
    std::function<void()> released;
    for (auto &[id, hotKey] : m_hotKeys) {
        const bool isGrabbed = std::any_of(hotKey.grabs.cbegin(), hotKey.grabs.cend(), [&](const Grab &grab) {
            return grab.keyCode == keyCode && (type == XCB_KEY_RELEASE || grab.modifiers == (state & 0xff));
        });
        if (!isGrabbed)
            continue;
        if (type == XCB_KEY_PRESS) {
            hotKey.isPressed = true;
        } else if (hotKey.isPressed) {
            hotKey.isPressed = false;
            released = hotKey.onKeyUp;
        }
    }
    // Called last, as the action may change the hot keys.
    if (released)
        released();
}

} // namespace folimo
