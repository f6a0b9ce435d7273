#include "KeyCombo.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

TEST(KeyComboTest, storedFormIsCompactJsonThatReadsBack)
{
    const KeyCombo controlOptionC{8, CarbonModifier::control | CarbonModifier::option};
    EXPECT_EQ(controlOptionC.storedForm(), QStringLiteral(R"({"carbonKeyCode":8,"carbonModifiers":6144})"));
    EXPECT_EQ(KeyCombo::fromStoredForm(controlOptionC.storedForm()), controlOptionC);
}

TEST(KeyComboTest, onlyAnObjectWithBothIntegerMembersIsACombination)
{
    struct Case {
        const char *stored;
        std::optional<KeyCombo> combo;
    };
    const Case cases[] = {
        {R"({"carbonModifiers":768,"carbonKeyCode":40})", KeyCombo{40, 768}},
        {R"( { "carbonKeyCode" : 8 , "carbonModifiers" : 6144 , "extra" : true } )", KeyCombo{8, 6144}},
        {"false", std::nullopt},
        {"", std::nullopt},
        {"Ctrl+Alt+C", std::nullopt},
        {R"({"carbonKeyCode":8})", std::nullopt},
        {R"({"carbonKeyCode":8.5,"carbonModifiers":6144})", std::nullopt},
        {R"({"carbonKeyCode":"8","carbonModifiers":6144})", std::nullopt},
        {R"([8,6144])", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyCombo::fromStoredForm(QString::fromUtf8(c.stored)), c.combo) << c.stored;
}

} // namespace
