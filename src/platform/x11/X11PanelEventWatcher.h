#pragma once

#include "PanelEventWatcher.h"

#include <xcb/xcb.h>

#include <QList>

#include <memory>

namespace folimo {

class X11Connection;

// Watches a floating panel from Folimo's own X connection: XInput raw events on
// the root window for clicks and keys anywhere (observed, never consumed), and the
// panel window's unmapping, its keyboard grab ending, or the window manager
// activating another window for the loss of key status. The keys themselves come
// through the given watcher's keyboard grab; while it holds them they also reach
// the connection's listeners (the global shortcut still works), and its release
// reaches the server before the watch ends, so synthetic keys sent next go to
// the target.
// The watcher outlives its watches.
class X11PanelEventWatcher final : public PanelEventWatcher
{
public:
    X11PanelEventWatcher(X11Connection &connection, PanelEventWatcher &keyWatcher);
    X11PanelEventWatcher(const X11PanelEventWatcher &) = delete;
    X11PanelEventWatcher &operator=(const X11PanelEventWatcher &) = delete;

    WatchPtr watchKeys(QWidget &panel, KeyHandler onKey) override;
    WatchPtr watchOutsideClicks(QWidget &panel, Action onClick) override;
    WatchPtr watchClicksAndKeysElsewhere(QWidget &panel, Action onEvent) override;
    WatchPtr watchKeyStatusLoss(QWidget &panel, Action onLoss) override;

private:
    enum class Interest { clicks, clicksAndKeys, keyStatus };
    struct Subscription {
        Interest interest;
        xcb_window_t panel;
        Action action;
        xcb_window_t activeWindow = XCB_NONE;
        bool isActive = true;
    };
    using SubscriptionPtr = std::shared_ptr<Subscription>;
    class SubscriptionWatch;

    WatchPtr subscribe(Interest interest, QWidget &panel, Action action);
    void unsubscribe(const SubscriptionPtr &subscription);
    void selectRawEvents();
    void handleEvent(const xcb_generic_event_t &event);
    bool isRawEvent(const xcb_generic_event_t &event, uint16_t type) const;
    bool isLossOfKeyStatus(const xcb_generic_event_t &event, const Subscription &subscription) const;
    bool isOnPanel(xcb_window_t panel) const;
    xcb_window_t activeWindow() const;
    void notify(Interest interest, const std::function<bool(const Subscription &)> &applies);

    X11Connection &m_connection;
    PanelEventWatcher &m_keyWatcher;
    uint8_t m_inputOpcode = 0;
    xcb_atom_t m_activeWindowAtom = XCB_NONE;
    QList<SubscriptionPtr> m_subscriptions;
};

} // namespace folimo
