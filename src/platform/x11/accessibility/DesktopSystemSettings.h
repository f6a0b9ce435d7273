#pragma once

#include "SystemSettings.h"

namespace folimo {

// Opens the accessibility settings of the running desktop, or of the first desktop
// whose settings program is installed.
class DesktopSystemSettings final : public SystemSettings
{
public:
    void openAccessibilityPage() override;
};

} // namespace folimo
