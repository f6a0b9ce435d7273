#include "AccessibilityBusTrust.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <chrono>

namespace folimo {

namespace {

using namespace std::chrono_literals;

const QString busService = QStringLiteral("org.a11y.Bus");
const QString busPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString isEnabledProperty = QStringLiteral("IsEnabled");

// The bus launcher answers at once; a hung session bus must not hang the settings window.
constexpr auto callTimeout = 500ms;

QDBusMessage callProperties(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(busService, busPath, propertiesInterface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, int(callTimeout.count()));
}

} // namespace

bool AccessibilityBusTrust::isTrusted()
{
    const QDBusMessage reply = callProperties(QStringLiteral("Get"), {statusInterface, isEnabledProperty});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool AccessibilityBusTrust::isTrustedWithPrompt()
{
    // The bus launcher itself stores the desktop setting that keeps it on at the next login.
    callProperties(QStringLiteral("Set"), {statusInterface, isEnabledProperty, QVariant::fromValue(QDBusVariant(true))});
    return isTrusted();
}

} // namespace folimo
