#pragma once

#include "KeyCombo.h"

#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;

namespace folimo {

// Key combinations that act whichever program has the keyboard, and what the
// keyboard calls its keys.
class GlobalHotKeys
{
public:
    enum class Registration {
        unregistered,
        registered,
        // Another program holds the combination; it does nothing for Folimo.
        heldByAnotherProgram,
        // The key or a modifier doesn't exist here.
        unavailable,
    };

    virtual ~GlobalHotKeys() = default;

    // Grabs the combination for the id, in place of the one it had; the action runs
    // on the main thread once each time the combination is released.
    virtual void registerHotKey(const QString &id, const KeyCombo &combo, std::function<void()> onKeyUp) = 0;
    virtual void unregisterHotKey(const QString &id) = 0;
    // How the id's combination stands right now; a keymap change can alter it.
    virtual Registration registration(const QString &id) = 0;
    // The key as the person knows it: "C", "F5", "Return".
    virtual QString keyName(qint64 keyCode) = 0;
    // The combination a key press stands for; nothing for a key that can't be a hot key.
    virtual std::optional<KeyCombo> keyCombo(const QKeyEvent &event) = 0;
};

} // namespace folimo
