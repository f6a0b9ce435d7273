#pragma once

#include "TerminalFocus.h"

namespace folimo {

// A terminal is recognised by any of several means (its accessibility role, its
// window class): each misses some terminals that another one knows.
class AnyTerminalFocus final : public TerminalFocus
{
public:
    AnyTerminalFocus(TerminalFocus &first, TerminalFocus &second) : m_first(first), m_second(second) {}

    bool isTerminalFocused() override { return m_first.isTerminalFocused() || m_second.isTerminalFocused(); }

private:
    TerminalFocus &m_first;
    TerminalFocus &m_second;
};

} // namespace folimo
