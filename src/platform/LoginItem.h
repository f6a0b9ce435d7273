#pragma once

#include <QString>

#include <optional>

namespace folimo {

// Starting Folimo when the person logs in.
class LoginItem
{
public:
    // The login item service's states, numbered as the service numbers them.
    enum class Status { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

    virtual ~LoginItem() = default;

    virtual Status status() = 0;
    // Nothing when it worked; otherwise what went wrong, for the person to read.
    virtual std::optional<QString> registerItem() = 0;
    virtual std::optional<QString> unregisterItem() = 0;
};

} // namespace folimo
