#pragma once

#include "AccessibilityPermission.h"
#include "AccessibilityTrust.h"
#include "GlobalShortcuts.h"
#include "LoginItem.h"
#include "UserDefaults.h"

#include <QTimer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace folimo {

// The settings form: appearance, the shortcut, accessibility and launch at login.
// Every change is stored or applied as it is made.
class SettingsView final : public QWidget
{
public:
    SettingsView(UserDefaults &defaults, GlobalShortcuts &shortcuts, AccessibilityPermission &permission,
                 AccessibilityTrust &trust, LoginItem &loginItem, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *makeAppearancePicker();
    QWidget *makeAccessibilityRow(AccessibilityPermission &permission);
    void setLaunchAtLogin(bool isOn);
    void refreshAccessibility();
    void refreshLoginItem();

    UserDefaults &m_defaults;
    AccessibilityTrust &m_trust;
    LoginItem &m_loginItem;
    std::optional<QString> m_loginItemError;
    QTimer m_permissionCheck;
    QButtonGroup *m_appearance;
    QWidget *m_allowed;
    QPushButton *m_allow;
    QCheckBox *m_launchAtLogin;
    QLabel *m_loginItemErrorLabel;
};

} // namespace folimo
