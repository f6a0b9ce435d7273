#include "SettingsView.h"

#include "AppAppearance.h"
#include "MemoryAppServices.h"
#include "QtPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace folimo;

namespace {

// A login item service that answers what the test sets.
class ScriptedLoginItem final : public LoginItem
{
public:
    Status status() override { return currentStatus; }
    std::optional<QString> registerItem() override { return answer(Status::enabled); }
    std::optional<QString> unregisterItem() override { return answer(Status::notRegistered); }

    Status currentStatus = Status::notFound;
    std::optional<QString> failure;

private:
    std::optional<QString> answer(Status success)
    {
        if (!failure)
            currentStatus = success;
        return failure;
    }
};

class SettingsViewTest : public testing::Test, protected MemoryAppServices
{
protected:
    SettingsViewTest()
    {
        shortcuts.addKeyUpAction(ShortcutName::convertSelection, [] {});
        view.show();
    }
    ~SettingsViewTest() override { applyAppearance(AppAppearance::system); }

    QPushButton *button(const QString &title)
    {
        for (QPushButton *button : view.findChildren<QPushButton *>())
            if (button->text() == title)
                return button;
        return nullptr;
    }
    bool showsText(const QString &text)
    {
        for (QLabel *label : view.findChildren<QLabel *>())
            if (label->isVisibleTo(&view) && label->text() == text)
                return true;
        return false;
    }
    QCheckBox *launchAtLogin() { return view.findChild<QCheckBox *>(); }

    ScriptedLoginItem loginItem;
    SettingsView view{defaults, shortcuts, permission, trust, loginItem};
};

TEST_F(SettingsViewTest, choosingAnAppearanceStoresItAndAppliesItAtOnce)
{
    EXPECT_TRUE(button("System")->isChecked());
    button("Dark")->click();
    EXPECT_EQ(defaults.stringValue("appearance"), "dark");
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    button("Light")->click();
    EXPECT_EQ(defaults.stringValue("appearance"), "light");
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 128);
}

TEST_F(SettingsViewTest, theToggleShowsWhatTheServiceReportsAndAFailureInRed)
{
    EXPECT_EQ(view.width(), 420);
    EXPECT_FALSE(launchAtLogin()->isChecked());

    loginItem.failure = "Folimo's program file was not found";
    launchAtLogin()->click();
    EXPECT_FALSE(launchAtLogin()->isChecked());
    EXPECT_TRUE(showsText("Folimo's program file was not found"));

    loginItem.failure.reset();
    launchAtLogin()->click();
    EXPECT_TRUE(launchAtLogin()->isChecked());
    EXPECT_FALSE(showsText("Folimo's program file was not found"));
}

TEST_F(SettingsViewTest, theAccessibilityRowFollowsTheTrustWhileShown)
{
    EXPECT_TRUE(button("Allow…")->isVisibleTo(&view));
    button("Allow…")->click();
    EXPECT_EQ(trust.promptCount, 1);

    trust.isGranted = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsText("Allowed"); }, 2000));
    EXPECT_FALSE(button("Allow…")->isVisibleTo(&view));
}

} // namespace
