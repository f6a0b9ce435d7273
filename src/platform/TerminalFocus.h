#pragma once

namespace folimo {

// Whether the keyboard focus is in a terminal, where Ctrl+C interrupts the running
// program instead of copying.
class TerminalFocus
{
public:
    virtual ~TerminalFocus() = default;

    virtual bool isTerminalFocused() = 0;
};

} // namespace folimo
