#pragma once

#include "ContinuousTimer.h"

#include <QList>
#include <QPointer>

namespace folimo {

// Timers that fire when the test says so, in virtual time.
class ManualTimer final : public ContinuousTimer
{
public:
    struct Shot
    {
        std::chrono::milliseconds delay;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    void singleShot(std::chrono::milliseconds delay, QObject &context, std::function<void()> action) override
    {
        m_shots.append({delay, &context, std::move(action)});
    }

    const QList<Shot> &shots() const { return m_shots; }

    // Runs the shot's action as the real timer would: once, and only while its context lives.
    void fire(qsizetype index)
    {
        Shot &shot = m_shots[index];
        if (shot.context && shot.action)
            std::exchange(shot.action, nullptr)();
    }

private:
    QList<Shot> m_shots;
};

} // namespace folimo
