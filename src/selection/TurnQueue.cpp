#include "TurnQueue.h"

namespace folimo {

TurnQueue::Awaiter TurnQueue::next()
{
    return Awaiter(*this);
}

void TurnQueue::handOn()
{
    if (m_waiting.empty()) {
        m_isTaken = false;
        return;
    }
    const std::coroutine_handle<> next = m_waiting.front();
    m_waiting.pop_front();
    next.resume();
}

TurnQueue::Turn::~Turn()
{
    if (m_queue)
        m_queue->handOn();
}

bool TurnQueue::Awaiter::await_ready()
{
    if (m_queue.m_isTaken)
        return false;
    m_queue.m_isTaken = true;
    return true;
}

void TurnQueue::Awaiter::await_suspend(std::coroutine_handle<> waiting)
{
    m_queue.m_waiting.push_back(waiting);
}

} // namespace folimo
