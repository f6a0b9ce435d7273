#pragma once

#include "ContinuousTimer.h"

namespace folimo {

// Linux timers on CLOCK_BOOTTIME, which keeps counting while the machine is suspended.
class BootClockTimer final : public ContinuousTimer
{
public:
    void singleShot(std::chrono::milliseconds delay, QObject &context, std::function<void()> action) override;
};

} // namespace folimo
