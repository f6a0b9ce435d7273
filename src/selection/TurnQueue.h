#pragma once

#include <coroutine>
#include <deque>
#include <utility>

namespace folimo {

// Lets asynchronous operations on the main thread run one after another, in the
// order they asked: `auto turn = co_await queue.next();` holds the turn until
// `turn` goes out of scope.
class TurnQueue
{
public:
    class Turn;
    class Awaiter;

    Awaiter next();

private:
    void handOn();

    bool m_isTaken = false;
    std::deque<std::coroutine_handle<>> m_waiting;
};

class TurnQueue::Turn
{
public:
    explicit Turn(TurnQueue &queue) : m_queue(&queue) {}
    Turn(Turn &&other) noexcept : m_queue(std::exchange(other.m_queue, nullptr)) {}
    Turn(const Turn &) = delete;
    Turn &operator=(const Turn &) = delete;
    Turn &operator=(Turn &&) = delete;
    ~Turn();

private:
    TurnQueue *m_queue;
};

class TurnQueue::Awaiter
{
public:
    explicit Awaiter(TurnQueue &queue) : m_queue(queue) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<> waiting);
    Turn await_resume() { return Turn(m_queue); }

private:
    TurnQueue &m_queue;
};

} // namespace folimo
