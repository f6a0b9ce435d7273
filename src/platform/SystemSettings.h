#pragma once

namespace folimo {

// The desktop's own settings, where the person grants what Folimo can't grant itself.
class SystemSettings
{
public:
    virtual ~SystemSettings() = default;

    // Does nothing where the desktop has no such page.
    virtual void openAccessibilityPage() = 0;
};

} // namespace folimo
