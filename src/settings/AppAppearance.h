#pragma once

#include "UserDefaults.h"

namespace folimo {

// The person's choice of light or dark windows; `system` follows the desktop.
enum class AppAppearance { system, light, dark };

inline constexpr AppAppearance allAppearances[] = {AppAppearance::system, AppAppearance::light, AppAppearance::dark};
inline const QString appearanceKey = QStringLiteral("appearance");

QString rawValue(AppAppearance appearance);
QString label(AppAppearance appearance);
// Any text but "light" and "dark", and none at all, is `system`.
AppAppearance storedAppearance(UserDefaults &defaults);
// Every window of the program takes the choice at once.
void applyAppearance(AppAppearance appearance);

} // namespace folimo
