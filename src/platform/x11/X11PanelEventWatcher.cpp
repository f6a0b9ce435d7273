#include "X11PanelEventWatcher.h"

#include "X11Connection.h"
#include "XcbReply.h"

#include <xcb/xinput.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <cstdlib>

namespace folimo {
namespace {

constexpr uint32_t leftButton = 1;
constexpr uint32_t rightButton = 3;

// Qt releases its grab on a connection of its own, which may hold the request
// back; a round trip there puts the release on the server before anything else.
void flushQtConnection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The grab keeps the keys from the root window's passive grabs, the global
// shortcut's among them: they are handed to this connection's listeners as the
// server would have sent them. Never swallows.
class KeyForwarder final : public QObject
{
public:
    explicit KeyForwarder(X11Connection &connection) : m_connection(connection) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*event);
        xcb_key_press_event_t forwarded{};
        forwarded.response_type = event->type() == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        forwarded.detail = xcb_keycode_t(key.nativeScanCode());
        forwarded.state = uint16_t(key.nativeModifiers());
        forwarded.root = m_connection.root();
        m_connection.dispatch(reinterpret_cast<const xcb_generic_event_t &>(forwarded));
        return false;
    }

private:
    X11Connection &m_connection;
};

class GrabbedKeyWatch final : public PanelEventWatcher::Watch
{
public:
    GrabbedKeyWatch(X11Connection &connection, QWidget &panel, PanelEventWatcher::WatchPtr watch)
        : m_panel(&panel), m_forwarder(new KeyForwarder(connection)), m_watch(std::move(watch))
    {
        panel.installEventFilter(m_forwarder);
    }

    // The watch may end inside a forwarded key's action: the forwarder outlives that call.
    ~GrabbedKeyWatch() override
    {
        if (m_panel)
            m_panel->removeEventFilter(m_forwarder);
        m_forwarder->deleteLater();
        m_watch.reset();
        flushQtConnection();
    }

private:
    QPointer<QWidget> m_panel;
    KeyForwarder *m_forwarder;
    PanelEventWatcher::WatchPtr m_watch;
};

} // namespace

class X11PanelEventWatcher::SubscriptionWatch final : public PanelEventWatcher::Watch
{
public:
    SubscriptionWatch(X11PanelEventWatcher &watcher, SubscriptionPtr subscription)
        : m_watcher(watcher), m_subscription(std::move(subscription))
    {
    }

    ~SubscriptionWatch() override { m_watcher.unsubscribe(m_subscription); }

private:
    X11PanelEventWatcher &m_watcher;
    SubscriptionPtr m_subscription;
};

X11PanelEventWatcher::X11PanelEventWatcher(X11Connection &connection, PanelEventWatcher &keyWatcher)
    : m_connection(connection), m_keyWatcher(keyWatcher)
{
    xcb_connection_t *handle = connection.handle();
    const xcb_query_extension_reply_t *input = xcb_get_extension_data(handle, &xcb_input_id);
    const auto version =
        owned(xcb_input_xi_query_version_reply(handle, xcb_input_xi_query_version(handle, 2, 2), nullptr));
    if (input && input->present && version && (version->major_version > 2 || version->minor_version >= 2))
        m_inputOpcode = input->major_opcode;

    const char name[] = "_NET_ACTIVE_WINDOW";
    const auto atom = owned(xcb_intern_atom_reply(handle, xcb_intern_atom(handle, 0, sizeof name - 1, name), nullptr));
    if (atom)
        m_activeWindowAtom = atom->atom;

    connection.addEventListener([this](const xcb_generic_event_t &event) { handleEvent(event); });
}

PanelEventWatcher::WatchPtr X11PanelEventWatcher::watchKeys(QWidget &panel, KeyHandler onKey)
{
    WatchPtr watch = m_keyWatcher.watchKeys(panel, std::move(onKey));
    return watch ? std::make_unique<GrabbedKeyWatch>(m_connection, panel, std::move(watch)) : nullptr;
}

PanelEventWatcher::WatchPtr X11PanelEventWatcher::watchOutsideClicks(QWidget &panel, Action onClick)
{
    return m_inputOpcode ? subscribe(Interest::clicks, panel, std::move(onClick)) : nullptr;
}

PanelEventWatcher::WatchPtr X11PanelEventWatcher::watchClicksAndKeysElsewhere(QWidget &panel, Action onEvent)
{
    return m_inputOpcode ? subscribe(Interest::clicksAndKeys, panel, std::move(onEvent)) : nullptr;
}

PanelEventWatcher::WatchPtr X11PanelEventWatcher::watchKeyStatusLoss(QWidget &panel, Action onLoss)
{
    WatchPtr watch = subscribe(Interest::keyStatus, panel, std::move(onLoss));
    const uint32_t events = XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection.handle(), xcb_window_t(panel.winId()), XCB_CW_EVENT_MASK, &events);
    xcb_flush(m_connection.handle());
    return watch;
}

PanelEventWatcher::WatchPtr X11PanelEventWatcher::subscribe(Interest interest, QWidget &panel, Action action)
{
    auto subscription = std::make_shared<Subscription>(Subscription{interest, xcb_window_t(panel.winId()),
                                                                    std::move(action)});
    if (interest == Interest::keyStatus)
        subscription->activeWindow = activeWindow();
    m_subscriptions.append(subscription);
    selectRawEvents();
    return std::make_unique<SubscriptionWatch>(*this, std::move(subscription));
}

void X11PanelEventWatcher::unsubscribe(const SubscriptionPtr &subscription)
{
    subscription->isActive = false;
    m_subscriptions.removeOne(subscription);
    if (subscription->interest == Interest::keyStatus) {
        // The panel may be gone already; the error is dropped.
        const uint32_t noEvents = XCB_EVENT_MASK_NO_EVENT;
        xcb_change_window_attributes(m_connection.handle(), subscription->panel, XCB_CW_EVENT_MASK, &noEvents);
    }
    selectRawEvents();
}

// Raw events of every keyboard and pointer, selected only while someone watches:
// the keys typed elsewhere are none of Folimo's business otherwise.
void X11PanelEventWatcher::selectRawEvents()
{
    uint32_t rawEvents = 0;
    bool watchesActiveWindow = false;
    for (const SubscriptionPtr &subscription : m_subscriptions) {
        switch (subscription->interest) {
        case Interest::clicks:
            rawEvents |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
            break;
        case Interest::clicksAndKeys:
            rawEvents |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS;
            break;
        case Interest::keyStatus:
            watchesActiveWindow = true;
            break;
        }
    }
    xcb_connection_t *handle = m_connection.handle();
    if (m_inputOpcode) {
        struct {
            xcb_input_event_mask_t header;
            uint32_t mask;
        } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, rawEvents};
        xcb_input_xi_select_events(handle, m_connection.root(), 1, &selection.header);
    }
    const uint32_t rootEvents = watchesActiveWindow ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(handle, m_connection.root(), XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(handle);
}

void X11PanelEventWatcher::handleEvent(const xcb_generic_event_t &event)
{
    if (isRawEvent(event, XCB_INPUT_RAW_KEY_PRESS)) {
        notify(Interest::clicksAndKeys, [](const Subscription &) { return true; });
    } else if (isRawEvent(event, XCB_INPUT_RAW_BUTTON_PRESS)) {
        const uint32_t button = reinterpret_cast<const xcb_input_raw_button_press_event_t &>(event).detail;
        if (button != leftButton && button != rightButton)
            return;
        const auto elsewhere = [this](const Subscription &subscription) { return !isOnPanel(subscription.panel); };
        notify(Interest::clicks, elsewhere);
        notify(Interest::clicksAndKeys, elsewhere);
    } else {
        notify(Interest::keyStatus,
               [this, &event](const Subscription &subscription) { return isLossOfKeyStatus(event, subscription); });
    }
}

bool X11PanelEventWatcher::isRawEvent(const xcb_generic_event_t &event, uint16_t type) const
{
    if (!m_inputOpcode || (event.response_type & 0x7f) != XCB_GE_GENERIC)
        return false;
    const auto &generic = reinterpret_cast<const xcb_ge_generic_event_t &>(event);
    return generic.extension == m_inputOpcode && generic.event_type == type;
}

// The panel's own closing never gets here: its watches end before it is hidden.
bool X11PanelEventWatcher::isLossOfKeyStatus(const xcb_generic_event_t &event, const Subscription &subscription) const
{
    switch (event.response_type & 0x7f) {
    case XCB_UNMAP_NOTIFY:
        return reinterpret_cast<const xcb_unmap_notify_event_t &>(event).window == subscription.panel;
    case XCB_FOCUS_OUT: {
        const auto &focusOut = reinterpret_cast<const xcb_focus_out_event_t &>(event);
        return focusOut.event == subscription.panel && focusOut.mode == XCB_NOTIFY_MODE_UNGRAB;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto &property = reinterpret_cast<const xcb_property_notify_event_t &>(event);
        return property.window == m_connection.root() && property.atom == m_activeWindowAtom &&
               activeWindow() != subscription.activeWindow;
    }
    default:
        return false;
    }
}

bool X11PanelEventWatcher::isOnPanel(xcb_window_t panel) const
{
    xcb_connection_t *handle = m_connection.handle();
    const auto pointer = owned(xcb_query_pointer_reply(handle, xcb_query_pointer(handle, m_connection.root()), nullptr));
    return pointer && pointer->child == panel;
}

xcb_window_t X11PanelEventWatcher::activeWindow() const
{
    xcb_connection_t *handle = m_connection.handle();
    const auto reply = owned(xcb_get_property_reply(
        handle, xcb_get_property(handle, 0, m_connection.root(), m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return XCB_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// A handler may end any watch, its own included: each is looked at again before its turn.
void X11PanelEventWatcher::notify(Interest interest, const std::function<bool(const Subscription &)> &applies)
{
    const QList<SubscriptionPtr> subscriptions = m_subscriptions;
    for (const SubscriptionPtr &subscription : subscriptions) {
        if (subscription->isActive && subscription->interest == interest && applies(*subscription)) {
            const Action action = subscription->action;
            action();
        }
    }
}

} // namespace folimo
