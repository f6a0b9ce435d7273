#include "OnboardingWindowController.h"

#include "MemoryAppServices.h"
#include "QtPrinting.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace folimo;

namespace {

class OnboardingWindowControllerTest : public testing::Test, protected MemoryAppServices
{
protected:
    OnboardingWindowControllerTest() { shortcuts.addKeyUpAction(ShortcutName::convertSelection, [] {}); }

    static QWidget *window()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "Welcome to Folimo")
                return widget;
        return nullptr;
    }
    static bool showsText(const QString &text)
    {
        for (QLabel *label : window()->findChildren<QLabel *>())
            if (label->isVisibleTo(window()) && label->text().contains(text))
                return true;
        return false;
    }
    static bool showsButton(const QString &title)
    {
        for (QPushButton *button : window()->findChildren<QPushButton *>())
            if (button->isVisibleTo(window()) && button->text() == title)
                return true;
        return false;
    }
    static void pressReturn() { QTest::keyClick(window()->focusWidget() ? window()->focusWidget() : window(), Qt::Key_Return); }

    OnboardingWindowController controller{shortcuts, permission, trust};
};

TEST_F(OnboardingWindowControllerTest, theExplanationNamesTheShortcutOrSaysThereIsNone)
{
    controller.show();
    EXPECT_TRUE(showsText("Select text anywhere and press Ctrl+Alt+C to change its case. To read and replace the "
                          "selection, Folimo needs Accessibility access."));

    shortcuts.setShortcut(ShortcutName::convertSelection, std::nullopt);
    window()->close();
    controller.show();
    EXPECT_TRUE(showsText("press the Folimo shortcut to change its case."));
}

TEST_F(OnboardingWindowControllerTest, oneWindowIsKeptAndShownAgain)
{
    controller.show();
    QWidget *first = window();
    controller.show();
    EXPECT_EQ(window(), first);
    EXPECT_EQ(first->width(), 380);

    window()->close();
    EXPECT_FALSE(first->isVisible());
    controller.show();
    EXPECT_EQ(window(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(OnboardingWindowControllerTest, returnAsksForAccessThenConfirmsTheGrantAndCloses)
{
    controller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    EXPECT_TRUE(showsText("Switch on Folimo in the list, then come back here."));
    pressReturn();
    EXPECT_EQ(trust.promptCount, 1);

    trust.isGranted = true;
    EXPECT_TRUE(QTest::qWaitFor([] { return showsText("Access granted"); }, 2000));
    EXPECT_TRUE(showsButton("Done"));
    EXPECT_FALSE(showsButton("Allow Accessibility Access"));
    pressReturn();
    EXPECT_FALSE(window()->isVisible());
}

} // namespace
