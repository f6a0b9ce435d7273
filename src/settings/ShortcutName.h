#pragma once

#include "KeyCombo.h"

namespace folimo {

// A global shortcut known by name, with the combination it gets on first use.
struct ShortcutName {
    QString name;
    std::optional<KeyCombo> defaultShortcut;

    // Starts a conversion of the selection; Control+Option+C (Ctrl+Alt+C) at first.
    static const ShortcutName convertSelection;
};

inline const ShortcutName ShortcutName::convertSelection = {
    QStringLiteral("convertSelection"),
    KeyCombo{8, CarbonModifier::control | CarbonModifier::option},
};

} // namespace folimo
