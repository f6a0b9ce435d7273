#pragma once

#include <QCoro/QCoroTask>

#include <optional>

namespace folimo {

// Keeps the result of a task that finishes only once virtual time moves on.
template<typename T>
QCoro::Task<> storeResult(QCoro::Task<T> task, std::optional<T> &result)
{
    result = co_await task;
}

} // namespace folimo
