#pragma once

#include <QCoro/QCoroTask>

#include <chrono>

namespace folimo {

// Monotonic time that keeps counting while the machine sleeps.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual std::chrono::nanoseconds now() const = 0;
    // Suspends the calling task, never the thread.
    virtual QCoro::Task<> sleep(std::chrono::nanoseconds duration) = 0;
};

} // namespace folimo
