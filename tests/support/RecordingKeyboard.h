#pragma once

#include "Clock.h"
#include "Keyboard.h"

#include <QList>

#include <functional>

namespace folimo {

// Records every key stroke with the time it was posted; modifiers stay held until
// a set time.
class RecordingKeyboard final : public Keyboard
{
public:
    struct Press {
        quint16 keyCode;
        std::chrono::nanoseconds at;

        friend bool operator==(const Press &, const Press &) = default;
    };

    explicit RecordingKeyboard(const Clock &clock) : m_clock(clock) {}

    void pressWithCommand(quint16 keyCode) override;
    quint64 modifierFlags() override;

    void holdModifiers(quint64 flags, std::chrono::nanoseconds until);

    QList<Press> presses;
    // The focused program's answer to a key stroke.
    std::function<void(quint16 keyCode)> onPress;

private:
    const Clock &m_clock;
    quint64 m_heldFlags = 0;
    std::chrono::nanoseconds m_heldUntil{};
};

} // namespace folimo
