#pragma once

#include "AccessibilityPermission.h"
#include "GlobalShortcuts.h"
#include "MemoryUserDefaults.h"
#include "RecordingAccessibilityTrust.h"
#include "RecordingHotKeys.h"
#include "RecordingSystemSettings.h"

namespace folimo {

// What the program's windows are built on, in memory: preferences, the global
// shortcut, and accessibility trust with its permission request.
struct MemoryAppServices {
    MemoryUserDefaults defaults;
    RecordingHotKeys hotKeys;
    GlobalShortcuts shortcuts{defaults, hotKeys, KeyTextStyle::words};
    RecordingAccessibilityTrust trust;
    RecordingSystemSettings systemSettings;
    AccessibilityPermission permission{defaults, trust, systemSettings};
};

} // namespace folimo
