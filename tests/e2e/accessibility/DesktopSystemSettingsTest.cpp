#include "DesktopSystemSettings.h"
#include "DesktopProgram.h"
#include "QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace folimo;

namespace {

// Stand-ins for the desktops' settings programs, each noting how it was started.
void installStandIns(const QDir &directory, const QStringList &programs)
{
    for (const QString &program : programs) {
        QFile script(directory.filePath(program));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"${0##*/} $*\" > \"${0%/*}/opened\"\n");
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
}

TEST(DesktopSystemSettings, opensTheRunningDesktopsAccessibilitySettingsOrAnyInstalledOnes)
{
    struct Row {
        const char *name;
        QString currentDesktop;
        QStringList installed;
        QString opened;
    };
    const Row rows[] = {
        {"the running desktop's own", "XFCE", {"gnome-control-center", "xfce4-accessibility-settings"},
         "xfce4-accessibility-settings "},
        {"a desktop named among others", "ubuntu:GNOME", {"systemsettings", "gnome-control-center"},
         "gnome-control-center universal-access"},
        {"another desktop's when the running one has none", "openbox", {"mate-at-properties", "systemsettings"},
         "systemsettings kcm_access"},
    };
    const QByteArray path = qgetenv("PATH");
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir directory;
        installStandIns(QDir(directory.path()), row.installed);
        qputenv("PATH", directory.path().toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", row.currentDesktop.toUtf8());

        DesktopSystemSettings().openAccessibilityPage();

        qputenv("PATH", path);
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        QFile opened(directory.filePath("opened"));
        ASSERT_TRUE(waitUntil([&] { return opened.size() > 0; }));
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(opened.readAll()).trimmed(), row.opened.trimmed());
    }
}

TEST(DesktopSystemSettings, doesNothingWhereNoDesktopSettingsAreInstalled)
{
    QTemporaryDir directory;
    installStandIns(QDir(directory.path()), {"unrelated-settings"});
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", directory.path().toUtf8());

    DesktopSystemSettings().openAccessibilityPage();

    qputenv("PATH", path);
    EXPECT_FALSE(QFile::exists(directory.filePath("opened")));
}

} // namespace
