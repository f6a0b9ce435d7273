#include "WindowClassTerminalFocus.h"

#include "X11Connection.h"

#include <QList>

#include <cstdlib>

namespace folimo {

namespace {

// Instance or class names of the terminals of the common desktops, in lower case.
const QList<QByteArray> terminalClasses = {
    "xterm",          "uxterm",           "gnome-terminal", "gnome-terminal-server",
    "org.gnome.terminal", "org.gnome.console", "kgx",        "org.gnome.ptyxis",
    "ptyxis",         "konsole",          "org.kde.konsole", "yakuake",
    "xfce4-terminal", "mate-terminal",    "lxterminal",     "qterminal",
    "terminator",     "tilix",            "com.gexperts.tilix", "guake",
    "tilda",          "alacritty",        "kitty",          "wezterm",
    "org.wezfurlong.wezterm", "foot",     "st",             "st-256color",
    "urxvt",          "rxvt",             "eterm",          "sakura",
    "terminology",    "roxterm",          "termite",        "cool-retro-term",
    "deepin-terminal", "x-terminal-emulator",
};

// Toolkits put the focus on inner windows; the class is on the top-level one.
constexpr int windowDepthLimit = 32;

QByteArray windowClass(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, false, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

xcb_window_t parentOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree)
        return XCB_NONE;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    return parent;
}

} // namespace

WindowClassTerminalFocus::WindowClassTerminalFocus(X11Connection &connection)
    : m_connection(connection)
{
}

bool WindowClassTerminalFocus::isTerminalFocused()
{
    xcb_connection_t *connection = m_connection.handle();
    xcb_get_input_focus_reply_t *focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!focus)
        return false;
    xcb_window_t window = focus->focus;
    std::free(focus);
    for (int depth = 0; depth < windowDepthLimit; ++depth) {
        if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == m_connection.root())
            return false;
        const QByteArray value = windowClass(connection, window);
        if (!value.isEmpty())
            return isTerminalClass(value);
        window = parentOf(connection, window);
    }
    return false;
}

bool WindowClassTerminalFocus::isTerminalClass(const QByteArray &windowClass)
{
    const QList<QByteArray> names = windowClass.split('\0');
    for (const QByteArray &name : names) {
        if (!name.isEmpty() && terminalClasses.contains(name.toLower()))
            return true;
    }
    return false;
}

} // namespace folimo
