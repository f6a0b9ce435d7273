#include "CaseConversion.h"

#include <gtest/gtest.h>

using namespace folimo;

TEST(CaseConversion, modesInPickerOrderWithTheirTexts)
{
    struct Row {
        CaseConversion mode;
        int digit;
        std::string_view label, symbol;
    };
    const Row rows[] = {
        {CaseConversion::upper, 1, "UPPER", "AA"},
        {CaseConversion::lower, 2, "lower", "aa"},
        {CaseConversion::invert, 3, "Invert", "aA"},
        {CaseConversion::sentence, 4, "Sentence", "Aa."},
        {CaseConversion::title, 5, "Title", "Aa Bb"},
    };
    ASSERT_EQ(allCases.size(), std::size(rows));
    for (size_t i = 0; i < allCases.size(); ++i) {
        EXPECT_EQ(allCases[i], rows[i].mode);
        EXPECT_EQ(digit(rows[i].mode), rows[i].digit);
        EXPECT_EQ(label(rows[i].mode), rows[i].label);
        EXPECT_EQ(symbol(rows[i].mode), rows[i].symbol);
    }
}
