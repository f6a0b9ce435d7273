#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace folimo::MacKeyTable {

// The stored form speaks of macOS virtual key codes and Carbon modifier bits; the X
// server of keysyms and modifier masks. One table maps each onto the other, by the
// character on the key of the ANSI layout.

// Nothing for a key code without an X counterpart.
std::optional<quint32> keySym(qint64 macKeyCode);
// The key code of a keysym as the key gives it without Shift; nothing when no key has it.
std::optional<qint64> macKeyCode(quint32 keySym);
// "C", "F5", "Return"; empty for an unknown key code.
QString keyName(qint64 macKeyCode);

// Nothing when a bit has no X modifier (Function, unknown bits).
std::optional<quint16> xModifiers(qint64 carbonModifiers);
qint64 carbonModifiers(Qt::KeyboardModifiers modifiers);

} // namespace folimo::MacKeyTable
