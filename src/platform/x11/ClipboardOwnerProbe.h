#pragma once

#include <xcb/xcb.h>

#include <chrono>

class QEventLoop;

namespace folimo {

class X11Connection;

// Asks the CLIPBOARD's owner for its targets on Folimo's own connection and waits
// a bounded time for the answer, serving events meanwhile. An owner that does not
// answer would hold each of Qt's clipboard reads for five seconds.
class ClipboardOwnerProbe
{
public:
    static constexpr std::chrono::milliseconds answerTimeout{500};

    explicit ClipboardOwnerProbe(X11Connection &connection);
    ~ClipboardOwnerProbe();
    ClipboardOwnerProbe(const ClipboardOwnerProbe &) = delete;
    ClipboardOwnerProbe &operator=(const ClipboardOwnerProbe &) = delete;

    // False when the clipboard's owner leaves the question unanswered; true without an owner.
    bool ownerAnswers();

private:
    xcb_atom_t atom(const char *name) const;
    void handleEvent(const xcb_generic_event_t &event);

    X11Connection &m_connection;
    xcb_window_t m_requestor;
    xcb_atom_t m_clipboard;
    xcb_atom_t m_targets;
    xcb_atom_t m_property;
    QEventLoop *m_waiting = nullptr;
    bool m_isAnswered = false;
};

} // namespace folimo
