#pragma once

#include "OnboardingView.h"

#include <QDialog>
#include <QPointer>

namespace folimo {

// The one onboarding window: built on the first show, kept when closed.
class OnboardingWindowController final : public QObject
{
public:
    OnboardingWindowController(GlobalShortcuts &shortcuts, AccessibilityPermission &permission,
                               AccessibilityTrust &trust);
    ~OnboardingWindowController() override;

    void show();

private:
    void makeWindow();

    GlobalShortcuts &m_shortcuts;
    AccessibilityPermission &m_permission;
    AccessibilityTrust &m_trust;
    QPointer<QDialog> m_window;
};

} // namespace folimo
