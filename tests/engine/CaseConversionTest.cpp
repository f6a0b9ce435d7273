#include "CaseConversion.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

constexpr auto upper = CaseConversion::upper, lower = CaseConversion::lower, invert = CaseConversion::invert,
               sentence = CaseConversion::sentence, title = CaseConversion::title;

struct Example {
    CaseConversion mode;
    std::string_view text, expected;
};

std::ostream &operator<<(std::ostream &os, const Example &e)
{
    return os << label(e.mode) << " of «" << e.text << "»";
}

} // namespace

TEST(CaseConversion, modesInPickerOrderWithTheirTexts)
{
    struct Row {
        CaseConversion mode;
        int digit;
        std::string_view label, symbol;
    };
    const Row rows[] = {
        {upper, 1, "UPPER", "AA"},
        {lower, 2, "lower", "aa"},
        {invert, 3, "Invert", "aA"},
        {sentence, 4, "Sentence", "Aa."},
        {title, 5, "Title", "Aa Bb"},
    };
    ASSERT_EQ(allCases.size(), std::size(rows));
    for (size_t i = 0; i < allCases.size(); ++i) {
        EXPECT_EQ(allCases[i], rows[i].mode);
        EXPECT_EQ(digit(rows[i].mode), rows[i].digit);
        EXPECT_EQ(label(rows[i].mode), rows[i].label);
        EXPECT_EQ(symbol(rows[i].mode), rows[i].symbol);
    }
}

class Apply : public testing::TestWithParam<Example>
{
};

TEST_P(Apply, convertsTheExample)
{
    EXPECT_EQ(apply(GetParam().mode, GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(UpperAndLower, Apply, testing::Values(
    Example{upper, "straße", "STRASSE"},
    Example{upper, "ﬁne", "FINE"},
    Example{lower, "İSTANBUL", "i\u0307stanbul"},
    Example{lower, "ΣΟΦΟΣ", "σοφοσ"}, // no final-sigma rule
    Example{upper, "12.5%, \t\n日本語!", "12.5%, \t\n日本語!"},
    Example{lower, "12.5%, \t\n日本語!", "12.5%, \t\n日本語!"},
    Example{upper, "e\u0301", "E\u0301"},
    Example{upper, "", ""},
    Example{lower, "", ""}));

INSTANTIATE_TEST_SUITE_P(Invert, Apply, testing::Values(
    Example{invert, "Hello World", "hELLO wORLD"},
    Example{invert, "ß", "SS"},
    Example{invert, "ǅ", "ǅ"},                      // titlecase: neither upper nor lower
    Example{invert, "e\u0301", "E\u0301"},          // decomposed letters are one character
    Example{invert, "E\u0301", "e\u0301"},
    Example{invert, "A1-b", "a1-B"},
    Example{invert, "\u1D2C", "\u1D2C"},            // cased both ways: lowering leaves it
    Example{invert, "İi", "i\u0307I"},
    Example{invert, "", ""}));

INSTANTIATE_TEST_SUITE_P(Sentence, Apply, testing::Values(
    Example{sentence, "hello world. this is it", "Hello world. This is it"},
    Example{sentence, "HELLO.WORLD", "Hello.world"},
    Example{sentence, "wow!!! really?", "Wow!!! Really?"},
    Example{sentence, "he said “stop.” then left", "He said “stop.” Then left"},
    Example{sentence, "e.g. this", "E.g. This"},
    Example{sentence, "line one\nline two", "Line one\nLine two"},
    Example{sentence, "  hello", "  Hello"},
    Example{sentence, "2 cats. 3 dogs", "2 cats. 3 dogs"},
    Example{sentence, "I LIKE NASA", "I like nasa"},
    Example{sentence, "wait… what", "Wait… What"},
    Example{sentence, "(hi)", "(Hi)"},
    Example{sentence, "one\r\ntwo\u2028three", "One\r\nTwo\u2028Three"},
    Example{sentence, "stop.\u0301 go", "Stop.\u0301 go"},  // a marked full stop ends nothing
    Example{sentence, "ÉCOLE. ÉTÉ", "École. Été"},
    Example{sentence, "", ""}));

INSTANTIATE_TEST_SUITE_P(Title, Apply, testing::Values(
    Example{title, "hello world", "Hello World"},
    Example{title, "HELLO-WORLD", "Hello-World"},
    Example{title, "don't stop", "Don't Stop"},
    Example{title, "rock ’n’ roll", "Rock ’n’ Roll"},
    Example{title, "3rd place", "3rd Place"},
    Example{title, "e.g.", "E.G."},
    Example{title, "snake_case", "Snake_Case"},
    Example{title, "'tis", "'tis"},
    Example{title, "don'\u0301t", "Don'\u0301T"},       // a marked apostrophe joins nothing
    Example{title, "ǆemal ǅemal", "Ǆemal Ǆemal"},
    Example{title, "e\u0301COLE", "E\u0301cole"},
    Example{title, "", ""}));

// Ill-formed bytes are characters of no class that come out unchanged.
INSTANTIATE_TEST_SUITE_P(IllFormed, Apply, testing::Values(
    Example{upper, "a\xFF" "b\xC0\xAF" "c", "A\xFF" "B\xC0\xAF" "C"},
    Example{lower, "X\xED\xA0\x80Y\xE2\x82", "x\xED\xA0\x80y\xE2\x82"},
    Example{invert, "a\xFF" "B", "A\xFF" "b"},
    Example{title, "a\xC3" "b", "A\xC3" "B"},
    Example{sentence, "x.\xFF y", "X.\xFF Y"},
    Example{sentence, "\x80x", "\x80X"},
    Example{title, "\xF4\x90\x80\x80z", "\xF4\x90\x80\x80Z"}));

TEST(Suggestion, invertOnlyWhenHalfTheWordsLookInverted)
{
    const std::pair<std::string_view, bool> rows[] = {
        {"hELLO wORLD", true},   {"hELLO world", true},   {"hELLO big world", false},
        {"Hello World", false},  {"hello world", false},  {"HELLO WORLD", false},
        {"iPHONE", true},        {"iPhone", false},       {"I aM", true},
        {"dON'T", true},         {"hELLO123wORLD", true}, {"x86", false},
        {"a", false},            {"12 - 3.4!", false},    {"", false},
        {"日本語", false},        {"日本語 hELLO", true},   {"e\u0301COLE", true},
        {"\xFFhI\xFF", true},
    };
    for (const auto &[text, isInvert] : rows)
        EXPECT_EQ(suggestion(text), isInvert ? std::optional(invert) : std::nullopt) << "«" << text << "»";
}
