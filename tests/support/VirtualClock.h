#pragma once

#include "Clock.h"

#include <coroutine>
#include <map>

namespace folimo {

// Time that moves only when a test moves it; sleepers wake in time order, each
// seeing its own wake-up time as now.
class VirtualClock final : public Clock
{
public:
    std::chrono::nanoseconds now() const override { return m_now; }
    QCoro::Task<> sleep(std::chrono::nanoseconds duration) override;

    void advance(std::chrono::nanoseconds duration);
    // Wakes sleeper after sleeper until nobody sleeps.
    void runUntilIdle();

private:
    class WakeUp;

    void wakeNext();

    std::chrono::nanoseconds m_now{};
    std::multimap<std::chrono::nanoseconds, std::coroutine_handle<>> m_sleepers;
};

} // namespace folimo
