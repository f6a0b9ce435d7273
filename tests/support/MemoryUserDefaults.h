#pragma once

#include "UserDefaults.h"

#include <QVariantMap>

namespace folimo {

class MemoryUserDefaults final : public UserDefaults
{
public:
    bool contains(const QString &key) override { return values.contains(key); }
    bool boolValue(const QString &key) override { return values.value(key).toBool(); }
    void setBool(const QString &key, bool value) override { values.insert(key, value); }
    std::optional<QString> stringValue(const QString &key) override;
    void setString(const QString &key, const QString &value) override { values.insert(key, value); }

    QVariantMap values;
};

inline std::optional<QString> MemoryUserDefaults::stringValue(const QString &key)
{
    if (!values.contains(key))
        return std::nullopt;
    return values.value(key).toString();
}

} // namespace folimo
