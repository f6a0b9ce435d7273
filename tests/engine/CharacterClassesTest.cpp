#include "CharacterScanner.h"

#include <unicode/uchar.h>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace folimo;

namespace {

std::vector<std::string> charactersOf(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    CharacterScanner scanner(end, true);
    std::vector<std::string> result;
    Character c;
    for (const unsigned char *next; p < end; p = next) {
        next = scanner.scan(p, c);
        result.emplace_back(reinterpret_cast<const char *>(p), size_t(next - p));
    }
    return result;
}

Character characterOf(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    Character c;
    EXPECT_EQ(CharacterScanner(p + text.size(), true).scan(p, c), p + text.size()) << "«" << text << "» is one character";
    return c;
}

} // namespace

TEST(CharacterClasses, decidedOnTheWholeCharacter)
{
    struct Row {
        std::string_view text;
        bool letter, number, whitespace, lineBreak, uppercase, lowercase;
    };
    const Row rows[] = {
        {"A", true, false, false, false, true, false},
        {"E\u0301", true, false, false, false, true, false},  // decomposed É
        {"e\u0301", true, false, false, false, false, true},  // decomposed é
        {"ǅ", true, false, false, false, false, false},       // titlecase digraph
        {"\u1D2C", true, false, false, false, true, true},    // cased, both mappings keep it
        {"ß", true, false, false, false, false, true},
        {"İ", true, false, false, false, true, false},
        {"日", true, false, false, false, false, false},
        {"\u2160", true, true, false, false, true, false},   // roman numeral one
        {"7", false, true, false, false, false, false},
        {"½", false, true, false, false, false, false},
        {" ", false, false, true, false, false, false},
        {"\r\n", false, false, true, true, false, false},
        {"\u2028", false, false, true, true, false, false},
        {"\u0085", false, false, true, true, false, false},
        {"👩\u200D💻", false, false, false, false, false, false},
        {"\xFF", false, false, false, false, false, false},
    };
    for (const Row &row : rows) {
        const Character c = characterOf(row.text);
        SCOPED_TRACE(row.text);
        EXPECT_EQ(isLetter(c), row.letter);
        EXPECT_EQ(isNumber(c), row.number);
        EXPECT_EQ(isWhitespace(c), row.whitespace);
        EXPECT_EQ(isLineBreak(c), row.lineBreak);
        EXPECT_EQ(isUppercase(c), row.uppercase);
        EXPECT_EQ(isLowercase(c), row.lowercase);
    }
}

TEST(CharacterClasses, terminatorsAndJoinersAreExactlyTheirCodePoints)
{
    for (std::string_view t : {".", "!", "?", "…"})
        EXPECT_TRUE(isSentenceTerminator(characterOf(t))) << t;
    for (std::string_view t : {"'", "’"})
        EXPECT_TRUE(isWordJoiner(characterOf(t))) << t;
    for (std::string_view t : {".\u0301", ";", "‼", "-", "‘", "'\u0301", "\u02BC"}) {
        EXPECT_FALSE(isSentenceTerminator(characterOf(t))) << t;
        EXPECT_FALSE(isWordJoiner(characterOf(t))) << t;
    }
}

TEST(CharacterScanner, splitsTextIntoUserPerceivedCharacters)
{
    using List = std::vector<std::string>;
    const std::pair<std::string_view, List> rows[] = {
        {"a\u0301b", {"a\u0301", "b"}},
        {"\r\n\n\r", {"\r\n", "\n", "\r"}},
        {"👩\u200D👩\u200D👧!", {"👩\u200D👩\u200D👧", "!"}},
        {"🇩🇪🇫🇷🇮", {"🇩🇪", "🇫🇷", "🇮"}},
        {"\u1100\u1161\u11A8x", {"\u1100\u1161\u11A8", "x"}},  // a Hangul syllable in jamo
        {"\xFF\u0301", {"\xFF", "\u0301"}},                      // an ill-formed byte stands alone
        {"a\xE2\x82", {"a", "\xE2", "\x82"}},
    };
    for (const auto &[text, expected] : rows)
        EXPECT_EQ(charactersOf(text), expected) << "«" << text << "»";
}

// Reading the lowered text's characters off the original text needs lowering
// to keep each code point's break value and to add only extending marks.
TEST(CharacterScanner, loweringKeepsBreakValuesAndAddsOnlyExtendingMarks)
{
    const auto &tables = unicode::UnicodeTables::instance();
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const uint32_t properties = tables.properties(c);
        if (!(properties & unicode::flag::changesWhenLowercased))
            continue;
        const unicode::MappedText &lower = tables.mapping(properties).lower;
        const auto *p = reinterpret_cast<const unsigned char *>(lower.bytes);
        const auto *end = p + lower.length;
        const utf8::Decoded head = utf8::decode(p, end);
        const uint32_t first = tables.properties(head.codePoint);
        EXPECT_EQ(unicode::graphemeBreak(first), unicode::graphemeBreak(properties)) << std::hex << uint32_t(c);
        for (p += head.length; p < end;) {
            const utf8::Decoded d = utf8::decode(p, end);
            EXPECT_EQ(unicode::graphemeBreak(tables.properties(d.codePoint)), unicode::GraphemeBreak::extend)
                << std::hex << uint32_t(c);
            p += d.length;
        }
    }
}
