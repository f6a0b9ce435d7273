#pragma once

#include "Accessibility.h"
#include "MemoryTextField.h"

#include <optional>

namespace folimo {

class MemoryAccessibility final : public Accessibility
{
public:
    void setMessagingTimeout(std::chrono::milliseconds timeout) override { messagingTimeout = timeout; }
    std::shared_ptr<AccessibleElement> focusedElement() override { return focusedField; }

    std::shared_ptr<MemoryTextField> focusedField;
    std::optional<std::chrono::milliseconds> messagingTimeout;
};

} // namespace folimo
