#include "SettingsUserDefaults.h"

namespace folimo {

SettingsUserDefaults::SettingsUserDefaults()
    : m_settings(QStringLiteral("Folimo"), QStringLiteral("Folimo"))
{
}

bool SettingsUserDefaults::contains(const QString &key)
{
    return m_settings.contains(key);
}

bool SettingsUserDefaults::boolValue(const QString &key)
{
    return m_settings.value(key, false).toBool();
}

void SettingsUserDefaults::setBool(const QString &key, bool value)
{
    m_settings.setValue(key, value);
}

std::optional<QString> SettingsUserDefaults::stringValue(const QString &key)
{
    if (!m_settings.contains(key))
        return std::nullopt;
    return m_settings.value(key).toString();
}

void SettingsUserDefaults::setString(const QString &key, const QString &value)
{
    m_settings.setValue(key, value);
}

} // namespace folimo
