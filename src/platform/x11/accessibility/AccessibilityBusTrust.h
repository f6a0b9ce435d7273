#pragma once

#include "AccessibilityTrust.h"

namespace folimo {

// Trust on Linux: the accessibility bus is reachable and switched on, so programs show
// their elements. Switching it on also makes the desktop keep it on at the next login,
// where the desktop has that setting.
class AccessibilityBusTrust final : public AccessibilityTrust
{
public:
    bool isTrusted() override;
    // Switches the accessibility bus on; there is no prompt to show.
    bool isTrustedWithPrompt() override;
};

} // namespace folimo
