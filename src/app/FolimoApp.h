#pragma once

#include "AppDelegate.h"
#include "MenuBarPanel.h"
#include "SettingsView.h"
#include "XdgAutostartLoginItem.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

class QLabel;

namespace folimo {

// The program: its delegate, the tray icon with the scratch converter that drops
// below it, and the settings window.
class FolimoApp final : public QObject
{
public:
    explicit FolimoApp(X11Connection &connection);
    ~FolimoApp() override;

private:
    void makePanelWindow();
    void showWithoutTray();
    void watchForTray();
    void togglePanel();
    void openSettings();

    AppDelegate m_delegate;
    XdgAutostartLoginItem m_loginItem;
    QSystemTrayIcon m_trayIcon;
    QTimer m_trayWatch;
    QPointer<QWidget> m_panelWindow;
    QLabel *m_noTrayNotice = nullptr;
    MenuBarPanel *m_panel = nullptr;
    QPointer<QWidget> m_settingsWindow;
};

} // namespace folimo
