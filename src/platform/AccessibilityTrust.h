#pragma once

namespace folimo {

// Whether this process may use the accessibility service.
class AccessibilityTrust
{
public:
    virtual ~AccessibilityTrust() = default;

    // Never prompts.
    virtual bool isTrusted() = 0;
    // Lets the system ask the person to grant trust; answers the trust as it stands now.
    virtual bool isTrustedWithPrompt() = 0;
};

} // namespace folimo
