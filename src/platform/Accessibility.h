#pragma once

#include "AccessibleElement.h"

#include <chrono>
#include <memory>

namespace folimo {

// The accessibility service that reaches into whichever program has the keyboard focus.
class Accessibility
{
public:
    virtual ~Accessibility() = default;

    // Bounds every later message to an element, so a frozen program can't stall us.
    virtual void setMessagingTimeout(std::chrono::milliseconds timeout) = 0;
    // The focused element of the focused program; null when there is none.
    virtual std::shared_ptr<AccessibleElement> focusedElement() = 0;
};

} // namespace folimo
