#include "AppDelegate.h"

#include "AppAppearance.h"

#include <QGuiApplication>
#include <QPointer>

namespace folimo {
namespace {

const QString didShowOnboardingKey = QStringLiteral("didShowOnboarding");

} // namespace

AppDelegate::AppDelegate(X11Connection &connection)
    : m_permission(m_defaults, m_trust, m_systemSettings)
    , m_clipboardOwnerProbe(connection)
    , m_pasteboard(*QGuiApplication::clipboard(), m_clipboardOwnerProbe)
    , m_terminalWindowClass(connection)
    , m_terminalFocus(m_accessibility, m_terminalWindowClass)
    , m_keyboard(connection, m_terminalFocus)
    , m_hotKeys(connection)
    , m_shortcuts(m_defaults, m_hotKeys, KeyTextStyle::words)
    , m_clipboard(m_keyboard, m_clock)
    , m_panelWatcher(connection, m_keyWatcher)
    , m_widget(m_panelWatcher, m_clock)
    , m_converter(m_widget, m_accessibility, m_clipboard, m_pasteboard)
    , m_onboarding(m_shortcuts, m_permission, m_trust)
{
}

void AppDelegate::applicationDidFinishLaunching()
{
    applyAppearance(storedAppearance(m_defaults));
    QPointer<AppDelegate> self(this);
    m_shortcuts.addKeyUpAction(ShortcutName::convertSelection, [self] {
        if (self)
            self->convertSelection();
    });
    if (m_trust.isTrusted() || m_defaults.boolValue(didShowOnboardingKey))
        return;
    m_defaults.setBool(didShowOnboardingKey, true);
    m_onboarding.show();
}

void AppDelegate::convertSelection()
{
    if (m_trust.isTrusted())
        m_converter.convertFrontmostSelection();
    else
        m_onboarding.show();
}

} // namespace folimo
