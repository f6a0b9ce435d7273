#pragma once

#include "AccessibilityPermission.h"
#include "AccessibilityTrust.h"
#include "CaseConversion.h"
#include "GlobalShortcuts.h"
#include "Pasteboard.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace folimo {

// The scratch converter that drops from the tray icon: a text box, the five modes,
// Copy, and a bar with Settings…, Quit Folimo and the shortcut hint.
class MenuBarPanel final : public QWidget
{
public:
    MenuBarPanel(GlobalShortcuts &shortcuts, AccessibilityTrust &trust, AccessibilityPermission &permission,
                 Pasteboard &pasteboard, std::function<void()> openSettings, QWidget *parent = nullptr);

    // Focus in the text box, and the shortcut and the trust read anew.
    void refreshOnOpen();

private:
    QWidget *makeModeRow();
    QWidget *makeBottomBar(std::function<void()> openSettings);
    void convert(CaseConversion mode);
    void copy();
    void textChanged();
    void updateHint();
    void updateCopyButton();
    void fitTextBox();

    GlobalShortcuts &m_shortcuts;
    AccessibilityTrust &m_trust;
    AccessibilityPermission &m_permission;
    Pasteboard &m_pasteboard;
    QString m_text;
    bool m_didCopy = false;
    std::optional<QString> m_shortcut;
    bool m_isAccessibilityGranted;
    QPlainTextEdit *m_textBox;
    QWidget *m_modeRow;
    QLabel *m_hint;
    QPushButton *m_copyButton;
};

} // namespace folimo
