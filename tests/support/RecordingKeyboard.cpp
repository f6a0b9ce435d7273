#include "RecordingKeyboard.h"

namespace folimo {

void RecordingKeyboard::pressWithCommand(quint16 keyCode)
{
    presses.append({keyCode, m_clock.now()});
    if (onPress)
        onPress(keyCode);
}

quint64 RecordingKeyboard::modifierFlags()
{
    return m_clock.now() < m_heldUntil ? m_heldFlags : 0;
}

void RecordingKeyboard::holdModifiers(quint64 flags, std::chrono::nanoseconds until)
{
    m_heldFlags = flags;
    m_heldUntil = until;
}

} // namespace folimo
