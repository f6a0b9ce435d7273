#pragma once

#include "Keyboard.h"
#include "TerminalFocus.h"

namespace folimo {

class X11Connection;

// Key strokes through XTest, as if typed on the keyboard. Copy and Paste are Ctrl+C
// and Ctrl+V, or Ctrl+Shift+C and Ctrl+Shift+V in a terminal.
class XTestKeyboard final : public Keyboard
{
public:
    XTestKeyboard(X11Connection &connection, TerminalFocus &terminalFocus);

    void pressWithCommand(quint16 keyCode) override;
    quint64 modifierFlags() override;

private:
    void fakeKey(quint8 keyCode, bool isPress);

    X11Connection &m_connection;
    TerminalFocus &m_terminalFocus;
};

} // namespace folimo
