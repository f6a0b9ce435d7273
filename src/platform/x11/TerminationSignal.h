#pragma once

#include <memory>

class QSocketNotifier;

namespace folimo {

// Turns SIGTERM into the end of the event loop, so the program ends the way it
// does on quit: Qt hands a CLIPBOARD that Folimo owns to a running clipboard
// manager (SAVE_TARGETS) only when it shuts down in order. One at a time.
class TerminationSignal
{
public:
    TerminationSignal();
    ~TerminationSignal();
    TerminationSignal(const TerminationSignal &) = delete;
    TerminationSignal &operator=(const TerminationSignal &) = delete;

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace folimo
