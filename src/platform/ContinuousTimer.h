#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace folimo {

// One-shot timers on a monotonic clock that keeps counting while the machine
// sleeps, so a delay is wall time the person lived through.
class ContinuousTimer
{
public:
    virtual ~ContinuousTimer() = default;

    // Runs action once on the main thread after delay, unless context is
    // destroyed first.
    virtual void singleShot(std::chrono::milliseconds delay, QObject &context,
                            std::function<void()> action) = 0;
};

} // namespace folimo
