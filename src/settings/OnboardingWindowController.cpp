#include "OnboardingWindowController.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace folimo {

OnboardingWindowController::OnboardingWindowController(GlobalShortcuts &shortcuts,
                                                       AccessibilityPermission &permission, AccessibilityTrust &trust)
    : m_shortcuts(shortcuts)
    , m_permission(permission)
    , m_trust(trust)
{
}

OnboardingWindowController::~OnboardingWindowController()
{
    delete m_window;
}

void OnboardingWindowController::show()
{
    if (!m_window)
        makeWindow();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void OnboardingWindowController::makeWindow()
{
    // A dialog, so that Return presses the view's default button.
    m_window = new QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_window->setWindowTitle(QStringLiteral("Welcome to Folimo"));
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QPointer<OnboardingWindowController> self(this);
    layout->addWidget(new OnboardingView(m_shortcuts, m_permission, m_trust, [self] {
        if (self && self->m_window)
            self->m_window->close();
    }));
    m_window->adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_window->move(screen.center() - m_window->rect().center());
}

} // namespace folimo
