#include "AppAppearance.h"

#include "MemoryUserDefaults.h"

#include <gtest/gtest.h>

using namespace folimo;

TEST(AppAppearanceTest, onlyTheExactRawTextsOfLightAndDarkLeaveTheSystemsChoice)
{
    const struct {
        std::optional<QString> stored;
        AppAppearance expected;
    } cases[] = {
        {std::nullopt, AppAppearance::system},
        {"system", AppAppearance::system},
        {"light", AppAppearance::light},
        {"dark", AppAppearance::dark},
        {"Dark", AppAppearance::system},
        {"", AppAppearance::system},
    };
    for (const auto &[stored, expected] : cases) {
        MemoryUserDefaults defaults;
        if (stored)
            defaults.setString("appearance", *stored);
        EXPECT_EQ(storedAppearance(defaults), expected) << stored.value_or("(none)").toStdString();
        EXPECT_EQ(defaults.stringValue("appearance"), stored);
    }
}
