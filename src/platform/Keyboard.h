#pragma once

#include <QtGlobal>

namespace folimo {

// Modifier flags as Folimo counts them, whatever the platform's own bits.
namespace ModifierFlag {
inline constexpr quint64 shift = 0x20000;
inline constexpr quint64 control = 0x40000;
inline constexpr quint64 option = 0x80000;
inline constexpr quint64 command = 0x100000;
} // namespace ModifierFlag

// Virtual key codes of the keys Folimo presses itself (macOS numbering).
namespace KeyCode {
inline constexpr quint16 c = 8;
inline constexpr quint16 v = 9;
} // namespace KeyCode

// Synthetic key strokes to the focused program, and the keys the person holds.
class Keyboard
{
public:
    virtual ~Keyboard() = default;

    // Posts a press and a release of the key (a virtual key code, KeyCode)
    // with the platform's command modifier, the modifier of Copy and Paste there.
    virtual void pressWithCommand(quint16 keyCode) = 0;
    // The modifiers held right now, as ModifierFlag bits.
    virtual quint64 modifierFlags() = 0;
};

} // namespace folimo
