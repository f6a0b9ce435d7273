#pragma once

#include <QString>

#include <optional>

namespace folimo {

// The person's preferences, kept between runs.
class UserDefaults
{
public:
    virtual ~UserDefaults() = default;

    virtual bool contains(const QString &key) = 0;
    // False when the key was never written.
    virtual bool boolValue(const QString &key) = 0;
    virtual void setBool(const QString &key, bool value) = 0;
    virtual std::optional<QString> stringValue(const QString &key) = 0;
    virtual void setString(const QString &key, const QString &value) = 0;
};

} // namespace folimo
