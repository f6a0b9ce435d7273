#include "BootClockTimer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

#include <sys/timerfd.h>
#include <unistd.h>

namespace folimo {
namespace {

// One armed timer; a child of the context, so it goes when the context goes.
class Shot : public QObject
{
public:
    Shot(int fd, std::function<void()> action, QObject &context)
        : QObject(&context), m_fd(fd), m_notifier(fd, QSocketNotifier::Read), m_action(std::move(action))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { fire(); });
    }
    ~Shot() override { ::close(m_fd); }

private:
    void fire()
    {
        m_notifier.setEnabled(false);
        const auto action = std::move(m_action);
        deleteLater();
        action();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    std::function<void()> m_action;
};

} // namespace

void BootClockTimer::singleShot(std::chrono::milliseconds delay, QObject &context, std::function<void()> action)
{
    const int fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        // Out of descriptors: a timer that pauses during suspend beats none.
        QTimer::singleShot(delay, Qt::PreciseTimer, &context, std::move(action));
        return;
    }
    // A zero expiry would disarm the timer.
    const long long nanoseconds = std::max<long long>(std::chrono::nanoseconds(delay).count(), 1);
    itimerspec expiry{};
    expiry.it_value.tv_sec = time_t(nanoseconds / 1'000'000'000);
    expiry.it_value.tv_nsec = long(nanoseconds % 1'000'000'000);
    timerfd_settime(fd, 0, &expiry, nullptr);
    new Shot(fd, std::move(action), context);
}

} // namespace folimo
