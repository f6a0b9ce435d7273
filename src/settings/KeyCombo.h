#pragma once

#include <QString>

#include <optional>

namespace folimo {

// The classic Carbon modifier bits, the stored form's modifier mask.
namespace CarbonModifier {
inline constexpr qint64 command = 0x100;
inline constexpr qint64 shift = 0x200;
inline constexpr qint64 option = 0x800;
inline constexpr qint64 control = 0x1000;
inline constexpr qint64 function = 0x20000;
} // namespace CarbonModifier

// The value of a global shortcut: a macOS virtual key code (8 is the C key of the
// ANSI layout) and a mask of CarbonModifier bits, whatever the running platform.
struct KeyCombo {
    qint64 keyCode = 0;
    qint64 modifiers = 0;

    // Compact JSON with the members "carbonKeyCode" and "carbonModifiers".
    QString storedForm() const;
    // Nothing unless the text is a JSON object with both members as integers.
    static std::optional<KeyCombo> fromStoredForm(const QString &text);

    friend bool operator==(const KeyCombo &, const KeyCombo &) = default;
};

} // namespace folimo
