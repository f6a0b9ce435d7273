#pragma once

#include "AccessibilityPermission.h"
#include "AccessibilityTrust.h"
#include "GlobalShortcuts.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace folimo {

// Explains what Folimo does and leads to the accessibility permission; once it is
// granted, confirms it and offers "Done".
class OnboardingView final : public QWidget
{
public:
    OnboardingView(GlobalShortcuts &shortcuts, AccessibilityPermission &permission, AccessibilityTrust &trust,
                   std::function<void()> onDone, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    QString explanation();

    GlobalShortcuts &m_shortcuts;
    AccessibilityTrust &m_trust;
    bool m_isGranted;
    QTimer m_permissionCheck;
    QLabel *m_explanation;
    QWidget *m_granted;
    QPushButton *m_done;
    QPushButton *m_allow;
    QLabel *m_hint;
};

} // namespace folimo
