#pragma once

#include "UserDefaults.h"

#include <QSettings>

namespace folimo {

// The person's preferences in QSettings: organisation and application "Folimo".
class SettingsUserDefaults final : public UserDefaults
{
public:
    SettingsUserDefaults();

    bool contains(const QString &key) override;
    bool boolValue(const QString &key) override;
    void setBool(const QString &key, bool value) override;
    std::optional<QString> stringValue(const QString &key) override;
    void setString(const QString &key, const QString &value) override;

private:
    QSettings m_settings;
};

} // namespace folimo
