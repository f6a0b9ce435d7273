#include "MenuBarPanel.h"

#include "MemoryAppServices.h"
#include "MemoryPasteboard.h"
#include "QtPrinting.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace folimo;

namespace {

class MenuBarPanelTest : public testing::Test, protected MemoryAppServices
{
protected:
    MenuBarPanelTest()
    {
        trust.isGranted = true;
        shortcuts.addKeyUpAction(ShortcutName::convertSelection, [] {});
    }

    MenuBarPanel &panel()
    {
        if (!m_panel)
            m_panel = std::make_unique<MenuBarPanel>(shortcuts, trust, permission, pasteboard, [] {});
        return *m_panel;
    }
    QPushButton *button(const QString &name)
    {
        for (QPushButton *button : panel().findChildren<QPushButton *>())
            if (button->accessibleName() == name || button->text() == name)
                return button;
        return nullptr;
    }
    QPushButton *copyButton() { return button("Copy") ? button("Copy") : button("Copied"); }
    QString text() { return panel().findChild<QPlainTextEdit *>()->toPlainText(); }
    void type(const QString &text) { QTest::keyClicks(panel().findChild<QPlainTextEdit *>(), text); }
    QString hint() { return panel().findChild<QLabel *>()->text(); }

    MemoryPasteboard pasteboard;

private:
    std::unique_ptr<MenuBarPanel> m_panel;
};

TEST_F(MenuBarPanelTest, anEmptyTextCanNeitherBeConvertedNorCopied)
{
    for (const CaseConversion mode : allCases)
        EXPECT_FALSE(button(QString::fromUtf8(label(mode).data()))->isEnabled());
    EXPECT_FALSE(copyButton()->isEnabled());

    type("a");
    for (const CaseConversion mode : allCases)
        EXPECT_TRUE(button(QString::fromUtf8(label(mode).data()))->isEnabled());
    EXPECT_TRUE(copyButton()->isEnabled());
}

TEST_F(MenuBarPanelTest, theModesRewriteTheTextAndLeaveThePasteboardAlone)
{
    type("hello world");
    const qint64 changeCount = pasteboard.changeCount();
    button("Title")->click();
    EXPECT_EQ(text(), "Hello World");
    button("UPPER")->click();
    EXPECT_EQ(text(), "HELLO WORLD");
    EXPECT_EQ(pasteboard.changeCount(), changeCount);
}

TEST_F(MenuBarPanelTest, theModesAnswerControlAndTheirDigit)
{
    EXPECT_EQ(button("Sentence")->toolTip(), "Sentence (Ctrl+4)");
    panel().show();
    QApplication::setActiveWindow(&panel());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel()));
    type("hello. world");
    QTest::keyClick(&panel(), Qt::Key_4, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text() == "Hello. World"; }));
}

TEST_F(MenuBarPanelTest, copiedStaysUntilTheTextChanges)
{
    type("HELLO");
    copyButton()->click();
    EXPECT_EQ(pasteboard.string(), "HELLO");
    EXPECT_EQ(copyButton()->text(), "Copied");

    button("UPPER")->click();
    EXPECT_EQ(copyButton()->text(), "Copied");

    type("!");
    EXPECT_EQ(copyButton()->text(), "Copy");
    EXPECT_EQ(pasteboard.string(), "HELLO");
}

TEST_F(MenuBarPanelTest, theHintFollowsTheTrustAndTheShortcutWhenThePanelOpens)
{
    EXPECT_EQ(hint(), "Or press Ctrl+Alt+C in any app");

    trust.isGranted = false;
    panel().refreshOnOpen();
    EXPECT_EQ(hint(), "<a href=\"#\">Set up Ctrl+Alt+C…</a>");
    emit panel().findChild<QLabel *>()->linkActivated("#");
    EXPECT_EQ(trust.promptCount, 1);

    shortcuts.setShortcut(ShortcutName::convertSelection, std::nullopt);
    panel().refreshOnOpen();
    EXPECT_EQ(hint(), "");
}

} // namespace
