#include "GlobalShortcuts.h"

#include "MemoryUserDefaults.h"
#include "QtPrinting.h"
#include "RecordingHotKeys.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

const QString storedKey = QStringLiteral("GlobalShortcut_convertSelection");
const KeyCombo controlOptionC{8, CarbonModifier::control | CarbonModifier::option};
const KeyCombo commandShiftK{40, CarbonModifier::command | CarbonModifier::shift};
const ShortcutName &convertSelection = ShortcutName::convertSelection;

class GlobalShortcutsTest : public testing::Test
{
protected:
    // A launch of the program: a new facility on the same preferences, with the action attached.
    void launch()
    {
        hotKeys = std::make_unique<RecordingHotKeys>();
        shortcuts = std::make_unique<GlobalShortcuts>(defaults, *hotKeys, KeyTextStyle::words);
        shortcuts->addKeyUpAction(convertSelection, [this] { ++conversions; });
    }

    MemoryUserDefaults defaults;
    std::unique_ptr<RecordingHotKeys> hotKeys;
    std::unique_ptr<GlobalShortcuts> shortcuts;
    int conversions = 0;
};

TEST_F(GlobalShortcutsTest, firstUseStoresAndGrabsControlOptionC)
{
    launch();
    EXPECT_EQ(defaults.values.value(storedKey), R"({"carbonKeyCode":8,"carbonModifiers":6144})");
    ASSERT_EQ(shortcuts->currentShortcut(convertSelection), controlOptionC);
    EXPECT_EQ(shortcuts->shortcutText(controlOptionC), "Ctrl+Alt+C");
    hotKeys->release(controlOptionC);
    EXPECT_EQ(conversions, 1);
}

TEST_F(GlobalShortcutsTest, aValueAlreadyStoredIsKeptAndOnlyTheStoredFormActs)
{
    struct Case {
        QVariant stored;
        std::optional<KeyCombo> current;
    };
    const Case cases[] = {
        {commandShiftK.storedForm(), commandShiftK},
        {false, std::nullopt},
        {QStringLiteral("Ctrl+Alt+C"), std::nullopt},
        {QStringLiteral(R"({"carbonKeyCode":8})"), std::nullopt},
    };
    for (const Case &c : cases) {
        defaults.values = {{storedKey, c.stored}};
        launch();
        EXPECT_EQ(defaults.values.value(storedKey), c.stored);
        EXPECT_EQ(shortcuts->currentShortcut(convertSelection), c.current);
        EXPECT_EQ(hotKeys->registered.contains(convertSelection.name), c.current.has_value());
    }
}

TEST_F(GlobalShortcutsTest, aRecordedCombinationActsAtOnceInPlaceOfTheOldOne)
{
    launch();
    shortcuts->setShortcut(convertSelection, commandShiftK);
    EXPECT_EQ(defaults.values.value(storedKey), commandShiftK.storedForm());
    hotKeys->release(controlOptionC);
    EXPECT_EQ(conversions, 0);
    hotKeys->release(commandShiftK);
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(shortcuts->shortcutText(*shortcuts->currentShortcut(convertSelection)), "Shift+Super+K");
}

TEST_F(GlobalShortcutsTest, aClearedShortcutStaysClearedAfterARelaunch)
{
    launch();
    shortcuts->setShortcut(convertSelection, std::nullopt);
    EXPECT_EQ(defaults.values.value(storedKey), QVariant(false));
    EXPECT_TRUE(hotKeys->registered.empty());
    launch();
    EXPECT_EQ(defaults.values.value(storedKey), QVariant(false));
    EXPECT_EQ(shortcuts->currentShortcut(convertSelection), std::nullopt);
    hotKeys->release(controlOptionC);
    EXPECT_EQ(conversions, 0);
}

TEST_F(GlobalShortcutsTest, aCombinationAnotherProgramHoldsIsReported)
{
    launch();
    EXPECT_EQ(shortcuts->registration(convertSelection), GlobalHotKeys::Registration::registered);
    hotKeys->heldElsewhere = {commandShiftK};
    shortcuts->setShortcut(convertSelection, commandShiftK);
    EXPECT_EQ(shortcuts->registration(convertSelection), GlobalHotKeys::Registration::heldByAnotherProgram);
}

} // namespace
