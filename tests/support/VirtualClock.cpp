#include "VirtualClock.h"

namespace folimo {

class VirtualClock::WakeUp
{
public:
    WakeUp(VirtualClock &clock, std::chrono::nanoseconds at) : m_clock(clock), m_at(at) {}

    bool await_ready() const { return m_at <= m_clock.m_now; }
    void await_suspend(std::coroutine_handle<> sleeper) { m_clock.m_sleepers.emplace(m_at, sleeper); }
    void await_resume() const {}

private:
    VirtualClock &m_clock;
    std::chrono::nanoseconds m_at;
};

QCoro::Task<> VirtualClock::sleep(std::chrono::nanoseconds duration)
{
    co_await WakeUp(*this, m_now + duration);
}

void VirtualClock::advance(std::chrono::nanoseconds duration)
{
    const auto until = m_now + duration;
    while (!m_sleepers.empty() && m_sleepers.begin()->first <= until)
        wakeNext();
    m_now = until;
}

void VirtualClock::runUntilIdle()
{
    while (!m_sleepers.empty())
        wakeNext();
}

void VirtualClock::wakeNext()
{
    const auto [at, sleeper] = *m_sleepers.begin();
    m_sleepers.erase(m_sleepers.begin());
    m_now = at;
    sleeper.resume();
}

} // namespace folimo
