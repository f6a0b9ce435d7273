#include "SystemClock.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include <time.h>

namespace folimo {

std::chrono::nanoseconds SystemClock::now() const
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

QCoro::Task<> SystemClock::sleep(std::chrono::nanoseconds duration)
{
    QTimer timer;
    timer.setSingleShot(true);
    // The default coarse timer may fire 5 % early, and the polls count on full steps.
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(std::chrono::ceil<std::chrono::milliseconds>(duration));
    co_await timer;
}

} // namespace folimo
