#include "XdgAutostartLoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace folimo {

namespace {

const QString entryName = QStringLiteral("folimo.desktop");

// Desktops that honour either key leave the entry alone.
bool isSwitchedOff(const QString &entryPath)
{
    const QSettings entry(entryPath, QSettings::IniFormat);
    return entry.value(QStringLiteral("Desktop Entry/Hidden")).toString() == u"true"
        || entry.value(QStringLiteral("Desktop Entry/X-GNOME-Autostart-enabled")).toString() == u"false";
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem()
    : XdgAutostartLoginItem(
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart"),
          QCoreApplication::applicationFilePath())
{
}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartFolder, QString executable)
    : m_autostartFolder(std::move(autostartFolder))
    , m_executable(std::move(executable))
{
}

LoginItem::Status XdgAutostartLoginItem::status()
{
    if (!isExecutableFound())
        return Status::notFound;
    if (!QFileInfo::exists(entryPath()) || isSwitchedOff(entryPath()))
        return Status::notRegistered;
    return Status::enabled;
}

std::optional<QString> XdgAutostartLoginItem::registerItem()
{
    if (!isExecutableFound())
        return QStringLiteral("Folimo's program file can't be found.");
    // A line break can't be written into an Exec line; GLib's launchers run no
    // path with a percent sign, written as %% or not.
    if (m_executable.contains(u'\n') || m_executable.contains(u'\r') || m_executable.contains(u'%'))
        return QStringLiteral("Folimo can't start at login from %1: its path holds a line break or a percent sign.")
            .arg(m_executable);
    if (!QDir().mkpath(m_autostartFolder))
        return QStringLiteral("The folder %1 can't be created.").arg(m_autostartFolder);
    QSaveFile entry(entryPath());
    if (!entry.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 can't be written: %2").arg(entryPath(), entry.errorString());
    const QString contents = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Folimo\n"
                                            "Comment=Change the case of selected text\n"
                                            "Exec=%1\n"
                                            "Terminal=false\n"
                                            "X-GNOME-Autostart-enabled=true\n")
                                 .arg(execValue(m_executable));
    entry.write(contents.toUtf8());
    if (!entry.commit())
        return QStringLiteral("%1 can't be written: %2").arg(entryPath(), entry.errorString());
    return std::nullopt;
}

std::optional<QString> XdgAutostartLoginItem::unregisterItem()
{
    QFile entry(entryPath());
    if (entry.exists() && !entry.remove())
        return QStringLiteral("%1 can't be removed: %2").arg(entryPath(), entry.errorString());
    return std::nullopt;
}

QString XdgAutostartLoginItem::entryPath() const
{
    return QDir(m_autostartFolder).filePath(entryName);
}

// Quoted as the desktop entry format asks: inside double quotes a backslash before
// " ` $ and \; then every backslash doubled again, as the value is itself an
// escaped string.
QString XdgAutostartLoginItem::execValue(const QString &executable)
{
    QString quoted;
    for (const QChar character : executable) {
        if (character == u'"' || character == u'`' || character == u'$' || character == u'\\')
            quoted += u'\\';
        quoted += character;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

bool XdgAutostartLoginItem::isExecutableFound() const
{
    const QFileInfo file(m_executable);
    return !m_executable.isEmpty() && file.isFile() && file.isExecutable();
}

} // namespace folimo
