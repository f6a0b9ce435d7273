#pragma once

#include "SystemSettings.h"

namespace folimo {

class RecordingSystemSettings final : public SystemSettings
{
public:
    void openAccessibilityPage() override { ++accessibilityPageOpenCount; }

    int accessibilityPageOpenCount = 0;
};

} // namespace folimo
