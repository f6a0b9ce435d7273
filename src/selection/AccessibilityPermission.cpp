#include "AccessibilityPermission.h"

#include <QString>

namespace folimo {

namespace {

const QString didPromptKey = QStringLiteral("didPromptForAccessibility");

} // namespace

AccessibilityPermission::AccessibilityPermission(UserDefaults &defaults, AccessibilityTrust &trust,
                                                 SystemSettings &settings)
    : m_defaults(defaults)
    , m_trust(trust)
    , m_settings(settings)
{
}

void AccessibilityPermission::request()
{
    if (m_defaults.boolValue(didPromptKey)) {
        openSystemSettings();
        return;
    }
    // Stored first, so a second request while the prompt is up opens the settings instead.
    m_defaults.setBool(didPromptKey, true);
    m_trust.isTrustedWithPrompt();
}

void AccessibilityPermission::openSystemSettings()
{
    m_settings.openAccessibilityPage();
}

} // namespace folimo
