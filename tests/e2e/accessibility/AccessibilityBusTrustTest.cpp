#include "AccessibilityBusTrust.h"
#include "QtPrinting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

#include <gtest/gtest.h>

using namespace folimo;

namespace {

void switchBus(bool isEnabled)
{
    QDBusMessage message = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                          "org.freedesktop.DBus.Properties", "Set");
    message.setArguments({"org.a11y.Status", "IsEnabled", QVariant::fromValue(QDBusVariant(isEnabled))});
    QDBusConnection::sessionBus().call(message);
}

QString desktopSetting()
{
    QProcess gsettings;
    gsettings.start("gsettings", {"get", "org.gnome.desktop.interface", "toolkit-accessibility"});
    gsettings.waitForFinished();
    return QString::fromUtf8(gsettings.readAllStandardOutput()).trimmed();
}

TEST(AccessibilityBusTrust, theRequestSwitchesTheBusOnAndTheDesktopKeepsItOn)
{
    switchBus(false);
    AccessibilityBusTrust trust;
    ASSERT_FALSE(trust.isTrusted());
    ASSERT_EQ(desktopSetting(), "false");

    EXPECT_TRUE(trust.isTrustedWithPrompt());

    EXPECT_TRUE(trust.isTrusted());
    EXPECT_EQ(desktopSetting(), "true");
}

} // namespace
