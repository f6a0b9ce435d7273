#pragma once

#include "AccessibilityTrust.h"
#include "SystemSettings.h"
#include "UserDefaults.h"

namespace folimo {

// The one place that asks for accessibility trust: the system's prompt the first
// time, the settings page every time after.
class AccessibilityPermission
{
public:
    AccessibilityPermission(UserDefaults &defaults, AccessibilityTrust &trust, SystemSettings &settings);

    void request();
    void openSystemSettings();

private:
    UserDefaults &m_defaults;
    AccessibilityTrust &m_trust;
    SystemSettings &m_settings;
};

} // namespace folimo
