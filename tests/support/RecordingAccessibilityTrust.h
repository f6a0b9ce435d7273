#pragma once

#include "AccessibilityTrust.h"

#include <functional>

namespace folimo {

class RecordingAccessibilityTrust final : public AccessibilityTrust
{
public:
    bool isTrusted() override { return isGranted; }
    bool isTrustedWithPrompt() override
    {
        ++promptCount;
        if (onPrompt)
            onPrompt();
        return isGranted;
    }

    bool isGranted = false;
    int promptCount = 0;
    std::function<void()> onPrompt;
};

} // namespace folimo
