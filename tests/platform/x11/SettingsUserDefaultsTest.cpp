#include "SettingsUserDefaults.h"

#include "QtPrinting.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace folimo;

namespace {

TEST(SettingsUserDefaultsTest, valuesSurviveARestartAsWritten)
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const QString json = QStringLiteral(R"({"carbonKeyCode":8,"carbonModifiers":6144})");
    {
        SettingsUserDefaults defaults;
        EXPECT_FALSE(defaults.contains("didShowOnboarding"));
        EXPECT_FALSE(defaults.boolValue("didShowOnboarding"));
        EXPECT_EQ(defaults.stringValue("appearance"), std::nullopt);
        defaults.setBool("didShowOnboarding", true);
        defaults.setString("appearance", "dark");
        defaults.setString("GlobalShortcut_convertSelection", json);
        defaults.setBool("GlobalShortcut_cleared", false);
    }
    SettingsUserDefaults defaults;
    EXPECT_TRUE(defaults.boolValue("didShowOnboarding"));
    EXPECT_EQ(defaults.stringValue("appearance"), "dark");
    EXPECT_EQ(defaults.stringValue("GlobalShortcut_convertSelection"), json);
    EXPECT_TRUE(defaults.contains("GlobalShortcut_cleared"));
    EXPECT_FALSE(defaults.boolValue("GlobalShortcut_cleared"));
    EXPECT_EQ(defaults.stringValue("GlobalShortcut_cleared"), "false");
}

} // namespace
