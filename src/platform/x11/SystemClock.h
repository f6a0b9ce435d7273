#pragma once

#include "Clock.h"

namespace folimo {

// The machine's boot-time clock; sleeps are timers of the running event loop.
class SystemClock final : public Clock
{
public:
    std::chrono::nanoseconds now() const override;
    QCoro::Task<> sleep(std::chrono::nanoseconds duration) override;
};

} // namespace folimo
