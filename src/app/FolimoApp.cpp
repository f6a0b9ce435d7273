#include "FolimoApp.h"

#include "MenuBarIcon.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace folimo {
namespace {

constexpr auto trayWatchInterval = std::chrono::seconds(1);

// Below the tray icon, or above it on a bottom panel, kept on the icon's screen.
QPoint panelPosition(const QRect &icon, const QSize &panel)
{
    QScreen *screen = QGuiApplication::screenAt(icon.center());
    const QRect visible = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    QPoint position(icon.center().x() - panel.width() / 2, icon.bottom() + 1);
    if (position.y() + panel.height() > visible.bottom())
        position.setY(icon.top() - panel.height());
    position.setX(std::clamp(position.x(), visible.left(), std::max(visible.left(), visible.right() - panel.width())));
    position.setY(std::clamp(position.y(), visible.top(), std::max(visible.top(), visible.bottom() - panel.height())));
    return position;
}

} // namespace

FolimoApp::FolimoApp(X11Connection &connection)
    : m_delegate(connection)
    , m_trayIcon(MenuBarIcon::image())
{
    QApplication::setWindowIcon(MenuBarIcon::image());
    m_trayIcon.setToolTip(QStringLiteral("Folimo"));
    connect(&m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            togglePanel();
    });
    makePanelWindow();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window)
            m_panel->refreshOnOpen();
    });
    m_trayIcon.show();
    m_trayWatch.setInterval(trayWatchInterval);
    connect(&m_trayWatch, &QTimer::timeout, this, [this] { watchForTray(); });
    // Launching has finished once the event loop runs.
    QTimer::singleShot(0, this, [this] {
        m_delegate.applicationDidFinishLaunching();
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            showWithoutTray();
    });
}

FolimoApp::~FolimoApp()
{
    delete m_panelWindow;
    delete m_settingsWindow;
}

void FolimoApp::makePanelWindow()
{
    m_panelWindow = new QWidget(nullptr, Qt::Popup);
    m_panelWindow->setWindowTitle(QStringLiteral("Folimo"));
    auto *layout = new QVBoxLayout(m_panelWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_noTrayNotice = new QLabel(QStringLiteral("No system tray is running, so Folimo's icon can't be shown. "
                                               "Folimo keeps running, and this window goes once a tray starts."));
    m_noTrayNotice->setWordWrap(true);
    m_noTrayNotice->setContentsMargins(12, 12, 12, 0);
    m_noTrayNotice->hide();
    layout->addWidget(m_noTrayNotice);
    m_panel = new MenuBarPanel(m_delegate.shortcuts(), m_delegate.trust(), m_delegate.permission(),
                               m_delegate.pasteboard(), [this] { openSettings(); });
    layout->addWidget(m_panel);
}

// The icon has nowhere to show, so the panel shows as a window of its own and says so,
// until a tray host starts (at login it may start after Folimo).
void FolimoApp::showWithoutTray()
{
    m_panelWindow->setWindowFlags(Qt::Window);
    m_noTrayNotice->show();
    m_panelWindow->show();
    m_trayWatch.start();
}

void FolimoApp::watchForTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayWatch.stop();
    m_noTrayNotice->hide();
    m_panelWindow->hide();
    m_panelWindow->setWindowFlags(Qt::Popup);
}

void FolimoApp::togglePanel()
{
    if (m_panelWindow->isVisible()) {
        m_panelWindow->hide();
        return;
    }
    m_panelWindow->adjustSize();
    m_panelWindow->move(panelPosition(m_trayIcon.geometry(), m_panelWindow->size()));
    m_panelWindow->show();
    m_panelWindow->activateWindow();
}

void FolimoApp::openSettings()
{
    if (m_panelWindow->windowFlags().testFlag(Qt::Popup))
        m_panelWindow->hide();
    if (!m_settingsWindow) {
        m_settingsWindow = new SettingsView(m_delegate.defaults(), m_delegate.shortcuts(), m_delegate.permission(),
                                            m_delegate.trust(), m_loginItem);
        m_settingsWindow->setWindowTitle(QStringLiteral("Folimo Settings"));
    }
    m_settingsWindow->show();
    m_settingsWindow->raise();
    m_settingsWindow->activateWindow();
}

} // namespace folimo
