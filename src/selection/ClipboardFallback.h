#pragma once

#include "Clock.h"
#include "Keyboard.h"
#include "Pasteboard.h"
#include "TurnQueue.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace folimo {

// Reads and writes the focused program's selection with its own Copy and Paste
// commands, keeping the person's clipboard as it was.
class ClipboardFallback
{
public:
    ClipboardFallback(Keyboard &keyboard, Clock &clock);

    // The selected text; nothing when the program copied nothing or only marked an empty selection.
    QCoro::Task<std::optional<QString>> copySelection(Pasteboard &pasteboard);
    // Restores the pasteboard once the program has had time to read it.
    QCoro::Task<> paste(QString text, Pasteboard &pasteboard);

private:
    QCoro::Task<> waitForModifierRelease();

    Keyboard &m_keyboard;
    Clock &m_clock;
    // An operation that saved the pasteboard while another one still had its own
    // text there would later restore that text and lose the person's clipboard.
    TurnQueue m_turns;
};

} // namespace folimo
