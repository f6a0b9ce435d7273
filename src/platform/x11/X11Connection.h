#pragma once

#include <xcb/xcb.h>

#include <QList>

#include <functional>
#include <memory>

class QSocketNotifier;
typedef struct _XCBKeySymbols xcb_key_symbols_t;

namespace folimo {

// Folimo's own connection to the X server, served by the Qt event loop of the
// thread that opens it. Errors of requests nobody checks are dropped, never fatal.
class X11Connection
{
public:
    using EventListener = std::function<void(const xcb_generic_event_t &event)>;

    // Nothing when no X server answers.
    static std::unique_ptr<X11Connection> open();
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    xcb_connection_t *handle() const { return m_connection; }
    xcb_window_t root() const { return m_root; }

    // Every key that produces the keysym in the current keymap.
    QList<xcb_keycode_t> keyCodes(xcb_keysym_t keySym) const;
    // What the key produces without modifiers.
    xcb_keysym_t keySym(xcb_keycode_t keyCode) const;
    // The modifier bit that the key producing the keysym sets; 0 when it sets none.
    uint16_t modifierMask(xcb_keysym_t keySym) const;
    // The modifiers held on the server's keyboard right now.
    uint16_t modifierState() const;
    // Returns once the server has handled every request sent so far.
    void sync() const;

    void addEventListener(EventListener listener);
    // Hands an event to the listeners as if it had come from this connection.
    void dispatch(const xcb_generic_event_t &event);
    // Called after the keymap or the modifier mapping changed.
    void addKeymapListener(std::function<void()> listener);

private:
    X11Connection(xcb_connection_t *connection, xcb_window_t root);
    void watchKeyboard();
    void readEvents(xcb_generic_event_t *(*next)(xcb_connection_t *));
    bool isKeymapChange(const xcb_generic_event_t &event) const;

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_key_symbols_t *m_keySymbols;
    uint8_t m_keyboardEventBase = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QList<EventListener> m_eventListeners;
    QList<std::function<void()>> m_keymapListeners;
};

} // namespace folimo
