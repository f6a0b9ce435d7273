#pragma once

#include "TerminalFocus.h"

#include <QByteArray>

namespace folimo {

class X11Connection;

// A terminal known by the window class (WM_CLASS) of the window with the input focus.
class WindowClassTerminalFocus final : public TerminalFocus
{
public:
    explicit WindowClassTerminalFocus(X11Connection &connection);

    bool isTerminalFocused() override;

    // WM_CLASS holds the instance name and the class name, each ended by a NUL.
    static bool isTerminalClass(const QByteArray &windowClass);

private:
    X11Connection &m_connection;
};

} // namespace folimo
