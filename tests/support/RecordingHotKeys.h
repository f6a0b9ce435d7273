#pragma once

#include "GlobalHotKeys.h"

#include <QKeyEvent>

#include <map>

namespace folimo {

// Hot keys that exist only here: the test releases them, and decides which
// combinations another program holds.
class RecordingHotKeys final : public GlobalHotKeys
{
public:
    struct HotKey {
        KeyCombo combo;
        std::function<void()> onKeyUp;
    };

    void registerHotKey(const QString &id, const KeyCombo &combo, std::function<void()> onKeyUp) override
    {
        registered.insert_or_assign(id, HotKey{combo, std::move(onKeyUp)});
    }
    void unregisterHotKey(const QString &id) override { registered.erase(id); }
    Registration registration(const QString &id) override
    {
        const auto hotKey = registered.find(id);
        if (hotKey == registered.end())
            return Registration::unregistered;
        return heldElsewhere.contains(hotKey->second.combo) ? Registration::heldByAnotherProgram
                                                              : Registration::registered;
    }
    QString keyName(qint64 keyCode) override { return keyCode == 8 ? QStringLiteral("C") : QStringLiteral("K"); }
    // The key code travels in the event's native virtual key.
    std::optional<KeyCombo> keyCombo(const QKeyEvent &event) override
    {
        if (event.nativeVirtualKey() == 0)
            return std::nullopt;
        qint64 modifiers = 0;
        if (event.modifiers() & Qt::ControlModifier)
            modifiers |= CarbonModifier::control;
        if (event.modifiers() & Qt::AltModifier)
            modifiers |= CarbonModifier::option;
        if (event.modifiers() & Qt::ShiftModifier)
            modifiers |= CarbonModifier::shift;
        if (event.modifiers() & Qt::MetaModifier)
            modifiers |= CarbonModifier::command;
        return KeyCombo{event.nativeVirtualKey(), modifiers};
    }

    // The person presses and releases the combination.
    void release(const KeyCombo &combo)
    {
        for (const auto &[id, hotKey] : registered) {
            if (hotKey.combo == combo && !heldElsewhere.contains(combo))
                hotKey.onKeyUp();
        }
    }

    std::map<QString, HotKey> registered;
    QList<KeyCombo> heldElsewhere;
};

} // namespace folimo
