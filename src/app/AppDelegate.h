#pragma once

#include "AccessibilityBusTrust.h"
#include "AccessibilityPermission.h"
#include "AnyTerminalFocus.h"
#include "AtspiAccessibility.h"
#include "ClipboardFallback.h"
#include "ClipboardOwnerProbe.h"
#include "ClipboardPasteboard.h"
#include "ConversionWidgetController.h"
#include "DesktopSystemSettings.h"
#include "GlobalShortcuts.h"
#include "OnboardingWindowController.h"
#include "QtPanelEventWatcher.h"
#include "SelectionConverter.h"
#include "SettingsUserDefaults.h"
#include "SystemClock.h"
#include "WindowClassTerminalFocus.h"
#include "X11HotKeys.h"
#include "X11PanelEventWatcher.h"
#include "XTestKeyboard.h"

#include <QObject>

namespace folimo {

class X11Connection;

// Where Folimo's own logic begins: the desktop's services, the conversion flow and
// the onboarding window, and the global shortcut that connects them.
class AppDelegate final : public QObject
{
public:
    explicit AppDelegate(X11Connection &connection);

    void applicationDidFinishLaunching();

    UserDefaults &defaults() { return m_defaults; }
    GlobalShortcuts &shortcuts() { return m_shortcuts; }
    AccessibilityTrust &trust() { return m_trust; }
    AccessibilityPermission &permission() { return m_permission; }
    Pasteboard &pasteboard() { return m_pasteboard; }

private:
    void convertSelection();

    SystemClock m_clock;
    SettingsUserDefaults m_defaults;
    AtspiAccessibility m_accessibility;
    AccessibilityBusTrust m_trust;
    DesktopSystemSettings m_systemSettings;
    AccessibilityPermission m_permission;
    ClipboardOwnerProbe m_clipboardOwnerProbe;
    ClipboardPasteboard m_pasteboard;
    WindowClassTerminalFocus m_terminalWindowClass;
    AnyTerminalFocus m_terminalFocus;
    XTestKeyboard m_keyboard;
    X11HotKeys m_hotKeys;
    GlobalShortcuts m_shortcuts;
    ClipboardFallback m_clipboard;
    // The picker's keys come through Qt's keyboard grab; clicks, keys elsewhere
    // and the loss of the grab through X11.
    QtPanelEventWatcher m_keyWatcher;
    X11PanelEventWatcher m_panelWatcher;
    ConversionWidgetController m_widget;
    SelectionConverter m_converter;
    OnboardingWindowController m_onboarding;
};

} // namespace folimo
