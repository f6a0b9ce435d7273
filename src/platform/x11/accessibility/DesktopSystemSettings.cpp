#include "DesktopSystemSettings.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace folimo {

namespace {

struct SettingsProgram {
    QString desktop;  // as XDG_CURRENT_DESKTOP names it
    QString program;
    QStringList arguments;
};

std::vector<SettingsProgram> settingsPrograms()
{
    return {
        {"GNOME", "gnome-control-center", {"universal-access"}},
        {"KDE", "systemsettings", {"kcm_access"}},
        {"XFCE", "xfce4-accessibility-settings", {}},
        {"MATE", "mate-at-properties", {}},
    };
}

} // namespace

void DesktopSystemSettings::openAccessibilityPage()
{
    const QStringList currentDesktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    std::vector<SettingsProgram> programs = settingsPrograms();
    std::stable_partition(programs.begin(), programs.end(), [&](const SettingsProgram &candidate) {
        return currentDesktops.contains(candidate.desktop, Qt::CaseInsensitive);
    });
    for (const SettingsProgram &candidate : programs) {
        const QString path = QStandardPaths::findExecutable(candidate.program);
        if (path.isEmpty())
            continue;
        QProcess process;
        process.setProgram(path);
        process.setArguments(candidate.arguments);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.startDetached();
        return;
    }
}

} // namespace folimo
