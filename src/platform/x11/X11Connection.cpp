#include "X11Connection.h"

#include "XcbReply.h"

#include <xcb/xcb_keysyms.h>
// xcb's XKB header names a field "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <cstdlib>

namespace folimo {

namespace {

xcb_window_t rootOf(xcb_connection_t *connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screenNumber > 0 && screens.rem > 0; --screenNumber)
        xcb_screen_next(&screens);
    return screens.data->root;
}

} // namespace

std::unique_ptr<X11Connection> X11Connection::open()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(connection, rootOf(connection, screenNumber)));
}

X11Connection::X11Connection(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection)
    , m_root(root)
    , m_keySymbols(xcb_key_symbols_alloc(connection))
    , m_notifier(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read))
{
    watchKeyboard();
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(xcb_poll_for_event); });
    // Replies read meanwhile may have pulled events into xcb's queue without the
    // socket becoming readable again.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     m_notifier.get(), [this] { readEvents(xcb_poll_for_queued_event); });
}

X11Connection::~X11Connection()
{
    m_notifier.reset();
    xcb_key_symbols_free(m_keySymbols);
    xcb_disconnect(m_connection);
}

// Held keys repeat as presses only, and keymap changes are reported, even those of
// a whole new keyboard description, which XKB hides from its clients' core events.
void X11Connection::watchKeyboard()
{
    const auto version = owned(xcb_xkb_use_extension_reply(
        m_connection, xcb_xkb_use_extension(m_connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (!version || !version->supported)
        return;
    m_keyboardEventBase = xcb_get_extension_data(m_connection, &xcb_xkb_id)->first_event;
    xcb_xkb_per_client_flags(m_connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                             XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
    constexpr uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    constexpr uint16_t mapParts = XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP;
    xcb_xkb_select_events(m_connection, XCB_XKB_ID_USE_CORE_KBD, events, 0, events, mapParts, mapParts, nullptr);
    xcb_flush(m_connection);
}

QList<xcb_keycode_t> X11Connection::keyCodes(xcb_keysym_t keySym) const
{
    QList<xcb_keycode_t> codes;
    const auto found = owned(xcb_key_symbols_get_keycode(m_keySymbols, keySym));
    for (const xcb_keycode_t *code = found.get(); code && *code != XCB_NO_SYMBOL; ++code) {
        if (!codes.contains(*code))
            codes.append(*code);
    }
    return codes;
}

xcb_keysym_t X11Connection::keySym(xcb_keycode_t keyCode) const
{
    return xcb_key_symbols_get_keysym(m_keySymbols, keyCode, 0);
}

uint16_t X11Connection::modifierMask(xcb_keysym_t keySym) const
{
    const QList<xcb_keycode_t> codes = keyCodes(keySym);
    const auto mapping =
        owned(xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (codes.isEmpty() || !mapping)
        return 0;
    const xcb_keycode_t *modifierKeys = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int perModifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int index = 0; index < perModifier; ++index) {
            if (codes.contains(modifierKeys[modifier * perModifier + index]))
                return uint16_t(1u << modifier);
        }
    }
    return 0;
}

uint16_t X11Connection::modifierState() const
{
    const auto pointer = owned(xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    return pointer ? pointer->mask : 0;
}

void X11Connection::sync() const
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void X11Connection::addEventListener(EventListener listener)
{
    m_eventListeners.append(std::move(listener));
}

void X11Connection::addKeymapListener(std::function<void()> listener)
{
    m_keymapListeners.append(std::move(listener));
}

void X11Connection::readEvents(xcb_generic_event_t *(*next)(xcb_connection_t *))
{
    while (xcb_generic_event_t *event = next(m_connection)) {
        dispatch(*event);
        std::free(event);
    }
}

void X11Connection::dispatch(const xcb_generic_event_t &event)
{
    if (isKeymapChange(event)) {
        xcb_key_symbols_free(m_keySymbols);
        m_keySymbols = xcb_key_symbols_alloc(m_connection);
        for (const auto &listener : m_keymapListeners)
            listener();
        return;
    }
    for (const EventListener &listener : m_eventListeners)
        listener(event);
}

bool X11Connection::isKeymapChange(const xcb_generic_event_t &event) const
{
    const uint8_t type = event.response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY)
        return reinterpret_cast<const xcb_mapping_notify_event_t &>(event).request != XCB_MAPPING_POINTER;
    if (m_keyboardEventBase == 0 || type != m_keyboardEventBase)
        return false;
    const uint8_t keyboardEvent = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t &>(event).xkbType;
    return keyboardEvent == XCB_XKB_NEW_KEYBOARD_NOTIFY || keyboardEvent == XCB_XKB_MAP_NOTIFY;
}

} // namespace folimo
