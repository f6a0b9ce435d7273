#pragma once

#include "KeyCombo.h"

namespace folimo {

// How a desktop writes key combinations: macOS with glyphs (⌃⌥C), the others
// with words (Ctrl+Alt+C).
enum class KeyTextStyle { glyphs, words };

// The modifiers in the fixed order Control, Option (Alt), Shift, Command (Super),
// then Function, then the key's name.
QString shortcutText(const KeyCombo &combo, const QString &keyName, KeyTextStyle style);

} // namespace folimo
