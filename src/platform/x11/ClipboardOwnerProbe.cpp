#include "ClipboardOwnerProbe.h"

#include "X11Connection.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace folimo {

ClipboardOwnerProbe::ClipboardOwnerProbe(X11Connection &connection)
    : m_connection(connection)
    , m_requestor(xcb_generate_id(connection.handle()))
    , m_clipboard(atom("CLIPBOARD"))
    , m_targets(atom("TARGETS"))
    , m_property(atom("FOLIMO_CLIPBOARD_PROBE"))
{
    xcb_create_window(connection.handle(), XCB_COPY_FROM_PARENT, m_requestor, connection.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    connection.addEventListener([this](const xcb_generic_event_t &event) { handleEvent(event); });
}

ClipboardOwnerProbe::~ClipboardOwnerProbe()
{
    xcb_destroy_window(m_connection.handle(), m_requestor);
    xcb_flush(m_connection.handle());
}

bool ClipboardOwnerProbe::ownerAnswers()
{
    xcb_connection_t *handle = m_connection.handle();
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(handle, xcb_get_selection_owner(handle, m_clipboard), nullptr), &std::free);
    if (!owner || owner->owner == XCB_NONE)
        return true;

    xcb_convert_selection(handle, m_requestor, m_clipboard, m_targets, m_property, XCB_CURRENT_TIME);
    xcb_flush(handle);
    QEventLoop waiting;
    QTimer::singleShot(answerTimeout, &waiting, &QEventLoop::quit);
    m_isAnswered = false;
    m_waiting = &waiting;
    waiting.exec();
    m_waiting = nullptr;
    xcb_delete_property(handle, m_requestor, m_property);
    xcb_flush(handle);
    return m_isAnswered;
}

xcb_atom_t ClipboardOwnerProbe::atom(const char *name) const
{
    xcb_connection_t *handle = m_connection.handle();
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(handle, xcb_intern_atom(handle, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_NONE;
}

// A late answer to an earlier question that timed out finds nobody waiting and is dropped.
void ClipboardOwnerProbe::handleEvent(const xcb_generic_event_t &event)
{
    if ((event.response_type & 0x7f) != XCB_SELECTION_NOTIFY || !m_waiting)
        return;
    if (reinterpret_cast<const xcb_selection_notify_event_t &>(event).requestor != m_requestor)
        return;
    m_isAnswered = true;
    m_waiting->quit();
}

} // namespace folimo
