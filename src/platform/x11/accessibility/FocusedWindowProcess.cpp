#include "FocusedWindowProcess.h"

#include "XcbReply.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace folimo {

namespace {

// Focus can sit on a toolkit's inner window; its top level carries the process id.
constexpr int maxAncestors = 16;

} // namespace

FocusedWindowProcess::FocusedWindowProcess()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    const char name[] = "_NET_WM_PID";
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, true, std::strlen(name), name), nullptr));
    if (atom)
        m_pidAtom = atom->atom;
}

FocusedWindowProcess::~FocusedWindowProcess()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

std::optional<quint32> FocusedWindowProcess::processId() const
{
    if (!m_connection || m_pidAtom == XCB_ATOM_NONE)
        return std::nullopt;
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return std::nullopt;
    std::optional<quint32> window = focus->focus;
    for (int i = 0; window && i < maxAncestors; ++i) {
        if (const std::optional<quint32> pid = declaredProcessId(*window))
            return pid;
        window = parentWindow(*window);
    }
    return std::nullopt;
}

std::optional<quint32> FocusedWindowProcess::declaredProcessId(quint32 window) const
{
    const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, false, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(property.get()));
}

std::optional<quint32> FocusedWindowProcess::parentWindow(quint32 window) const
{
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root)
        return std::nullopt;
    return tree->parent;
}

} // namespace folimo
