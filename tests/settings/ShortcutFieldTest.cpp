#include "ShortcutField.h"

#include "MemoryUserDefaults.h"
#include "QtPrinting.h"
#include "RecordingHotKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace folimo;

namespace {

const QString storedKey = QStringLiteral("GlobalShortcut_convertSelection");
const KeyCombo controlOptionC{8, CarbonModifier::control | CarbonModifier::option};
const KeyCombo controlShiftK{40, CarbonModifier::control | CarbonModifier::shift};

class ShortcutFieldTest : public testing::Test
{
protected:
    ShortcutFieldTest()
    {
        shortcuts.addKeyUpAction(ShortcutName::convertSelection, [] {});
        field.show();
    }

    QString fieldText() const { return field.findChild<QPushButton *>()->text(); }
    QString notice() const { return field.findChild<QLabel *>()->isVisibleTo(&field) ? field.findChild<QLabel *>()->text() : QString(); }
    bool showsClearButton() const { return field.findChild<QToolButton *>()->isVisibleTo(&field); }

    // A key as the platform reports it; its key code travels as the native virtual key.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 keyCode = 0)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, keyCode, 0);
        QApplication::sendEvent(&field, &event);
    }

    MemoryUserDefaults defaults;
    RecordingHotKeys hotKeys;
    GlobalShortcuts shortcuts{defaults, hotKeys, KeyTextStyle::words};
    ShortcutField field{shortcuts, ShortcutName::convertSelection};
};

TEST_F(ShortcutFieldTest, showsTheStoredShortcut)
{
    EXPECT_EQ(fieldText(), "Ctrl+Alt+C");
    EXPECT_TRUE(showsClearButton());
    EXPECT_EQ(notice(), "");
}

TEST_F(ShortcutFieldTest, recordsOnlyCombinationsWithAModifierBesidesShift)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 keyCode;
        QVariant stored;
        QString text;
        bool isRecording;
        QString notice;
    };
    const QString refusal = QStringLiteral("Use Ctrl, Alt or Super with the key");
    const Case cases[] = {
        {Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, 40, controlShiftK.storedForm(), "Ctrl+Shift+K", false, ""},
        {Qt::Key_K, Qt::NoModifier, 40, controlOptionC.storedForm(), "Type Shortcut", true, refusal},
        {Qt::Key_K, Qt::ShiftModifier, 40, controlOptionC.storedForm(), "Type Shortcut", true, refusal},
        {Qt::Key_Control, Qt::ControlModifier, 0, controlOptionC.storedForm(), "Type Shortcut", true, ""},
        {Qt::Key_Escape, Qt::NoModifier, 53, controlOptionC.storedForm(), "Ctrl+Alt+C", false, ""},
        {Qt::Key_Backspace, Qt::NoModifier, 51, QVariant(false), "Record Shortcut", false, ""},
    };
    for (const Case &c : cases) {
        shortcuts.setShortcut(ShortcutName::convertSelection, controlOptionC);
        if (field.isRecording())
            type(Qt::Key_Escape, Qt::NoModifier);
        field.findChild<QPushButton *>()->click();
        ASSERT_TRUE(field.isRecording());
        type(c.key, c.modifiers, c.keyCode);
        EXPECT_EQ(defaults.values.value(storedKey), c.stored) << c.text.toStdString();
        EXPECT_EQ(fieldText(), c.text);
        EXPECT_EQ(field.isRecording(), c.isRecording) << c.text.toStdString();
        EXPECT_EQ(notice(), c.notice);
    }
}

TEST_F(ShortcutFieldTest, aRecordedCombinationActsAndAClearedOneStopsActing)
{
    field.findChild<QPushButton *>()->click();
    type(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, 40);
    ASSERT_TRUE(hotKeys.registered.contains("convertSelection"));
    EXPECT_EQ(hotKeys.registered.at("convertSelection").combo, controlShiftK);

    field.findChild<QToolButton *>()->click();
    EXPECT_EQ(defaults.values.value(storedKey), QVariant(false));
    EXPECT_TRUE(hotKeys.registered.empty());
    EXPECT_EQ(fieldText(), "Record Shortcut");
    EXPECT_FALSE(showsClearButton());
}

TEST_F(ShortcutFieldTest, reportsACombinationAnotherProgramHolds)
{
    hotKeys.heldElsewhere = {controlShiftK};
    field.findChild<QPushButton *>()->click();
    type(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, 40);
    EXPECT_EQ(notice(), "Another program uses Ctrl+Shift+K");
}

} // namespace
