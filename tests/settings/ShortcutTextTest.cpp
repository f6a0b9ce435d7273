#include "ShortcutText.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

TEST(ShortcutTextTest, modifiersInTheFixedOrderThenTheKeyInBothStyles)
{
    using namespace CarbonModifier;
    struct Case {
        KeyCombo combo;
        QString keyName;
        QString glyphs;
        QString words;
    };
    const Case cases[] = {
        {{8, control | option}, "C", "⌃⌥C", "Ctrl+Alt+C"},
        {{40, command | shift}, "K", "⇧⌘K", "Shift+Super+K"},
        {{96, function | command | shift | option | control}, "F5", "⌃⌥⇧⌘🌐F5", "Ctrl+Alt+Shift+Super+Fn+F5"},
        {{122, 0}, "F1", "F1", "F1"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shortcutText(c.combo, c.keyName, KeyTextStyle::glyphs), c.glyphs);
        EXPECT_EQ(shortcutText(c.combo, c.keyName, KeyTextStyle::words), c.words);
    }
}

} // namespace
