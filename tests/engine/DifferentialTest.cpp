#include "CaseConversion.h"
#include "ReferenceCase.h"
#include "Utf8.h"

#include <unicode/uchar.h>

#include <gtest/gtest.h>

#include <random>

using namespace folimo;

namespace {

std::string utf8Of(char32_t c)
{
    char bytes[4];
    return std::string(bytes, utf8::encode(c, bytes));
}

// Code points where the rules have something to decide, with plenty of ASCII
// so that the fast paths meet the slow ones at every kind of edge.
const std::vector<char32_t> alphabet{
    'a', 'Z', 'q', 'I', 'i', '0', '7', ' ', ' ', '\t', '\n', '\r', '.', '!', '?', '\'', '-', '_', '(', '"',
    0x2026, 0x2019, 0x2018, 0x201C, 0x2028, 0x2029, 0x0085, 0x000B, 0x00A0, 0x3000,
    0x00DF, 0x0130, 0x0131, 0x01C4, 0x01C5, 0x01C6, 0x1D2C, 0x03A3, 0x03C3, 0x03C2, 0x0390, 0x03F4, 0x1E9E,
    0xFB01, 0x0149, 0x1F80, 0x1FB3, 0x2160, 0x2170, 0x24B6, 0x00BD, 0x0660, 0x00C9, 0x00E9, 0x0301, 0x0307,
    0x0345, 0x0323, 0x093F, 0x0915, 0x094D, 0x0600, 0x200D, 0x200C, 0xFE0F, 0x1F469, 0x1F4BB, 0x1F1E9,
    0x1F1EA, 0x1F3FB, 0x2764, 0x1100, 0x1161, 0x11A8, 0xAC00, 0x65E5, 0x672C, 0x0414, 0x0434, 0x10400,
    0x10428, 0x1E900, 0x0000, 0xFFFD};

std::string randomText(std::mt19937 &random, size_t codePoints, double asciiShare)
{
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> printable(0x20, 0x7E);
    std::bernoulli_distribution plain(asciiShare);
    std::string text;
    for (size_t i = 0; i < codePoints; ++i)
        text += plain(random) ? std::string(1, char(printable(random))) : utf8Of(alphabet[pick(random)]);
    return text;
}

// ASCII words of every length and case pattern, so that words, sentences and
// their state cross the 64-byte blocks of the fast paths in every way.
std::string wordyText(std::mt19937 &random)
{
    static const std::string separators[] = {" ", " ", ". ", "! ", "?\n", "\n", "\t", "'", "-", "3", ".\" ", "\r\n"};
    std::uniform_int_distribution<size_t> words(1, 8), length(1, 70), separator(0, std::size(separators) - 1);
    std::uniform_int_distribution<int> pattern(0, 3), letter(0, 25);
    std::string text;
    for (size_t w = words(random); w > 0; --w) {
        const int shape = pattern(random); // inverted, lower, upper, mixed
        const size_t n = length(random);
        for (size_t i = 0; i < n; ++i) {
            const bool upper = shape == 0 ? i > 0 : shape == 2 ? true : shape == 3 ? letter(random) < 13 : false;
            text += char((upper ? 'A' : 'a') + letter(random));
        }
        text += separators[separator(random)];
    }
    return text;
}

void expectSameAsReference(const std::string &text)
{
    for (CaseConversion mode : allCases)
        ASSERT_EQ(apply(mode, text), reference::apply(mode, text)) << label(mode) << " of «" << text << "»";
    ASSERT_EQ(suggestion(text), reference::suggestion(text)) << "suggestion for «" << text << "»";
}

} // namespace

TEST(Differential, shortMixedTextsMatchTheReference)
{
    std::mt19937 random(20261216);
    for (int i = 0; i < 4000; ++i)
        expectSameAsReference(randomText(random, i % 14, 0.3));
}

TEST(Differential, wordsAndSentencesAcrossBlocksMatchTheReference)
{
    std::mt19937 random(64);
    for (int i = 0; i < 3000; ++i)
        expectSameAsReference(wordyText(random));
}

TEST(Differential, longTextsCrossEveryBlockAndBufferEdge)
{
    std::mt19937 random(7);
    for (double asciiShare : {1.0, 0.999, 0.98, 0.9, 0.5})
        expectSameAsReference(randomText(random, 40000, asciiShare));
}

TEST(Differential, everyAssignedCodePointAloneAndAfterALetter)
{
    for (char32_t c = 0; c < 0x110000; ++c) {
        const int8_t type = u_charType(UChar32(c));
        if (type == U_UNASSIGNED || type == U_PRIVATE_USE_CHAR || type == U_SURROGATE)
            continue;
        expectSameAsReference(utf8Of(c));
        expectSameAsReference("x" + utf8Of(c) + "y");
    }
}
