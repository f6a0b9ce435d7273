#include "SuggestionCounter.h"

#include "AsciiText.h"
#include "CharacterWalk.h"

namespace folimo {

void SuggestionCounter::add(std::string_view piece)
{
    m_carryOver.feed(piece, [this](std::string_view text, bool isFinal) { return process(text, isFinal); });
}

std::optional<CaseConversion> SuggestionCounter::finish()
{
    m_carryOver.finish([this](std::string_view text, bool isFinal) { return process(text, isFinal); });
    endWord();
    // A tie counts: one inverted word out of two is enough.
    if (m_candidates > 0 && 2 * m_inverted >= m_candidates)
        return CaseConversion::invert;
    return std::nullopt;
}

size_t SuggestionCounter::process(std::string_view text, bool isFinal)
{
    return walkCharacters(text, isFinal, *this);
}

void SuggestionCounter::asciiRun(const unsigned char *p, size_t n)
{
    size_t i = 0;
    for (; i + 64 <= n; i += 64)
        countBlock(p + i);
    for (; i < n; ++i)
        take(asciiCharacter(m_tables, p[i]));
}

// The same count for 64 ASCII bytes at once, one bit per byte: the word going on
// from the last block, the words inside, and the word running into the next.
void SuggestionCounter::countBlock(const unsigned char *p)
{
    uint64_t letter = ascii::bits64<ascii::letters>(p);
    const uint64_t upper = ascii::bits64<ascii::uppercaseLetters>(p);
    const uint64_t lower = ascii::bits64<ascii::lowercaseLetters>(p);

    if (m_wordLength > 0) {
        const uint64_t rest = letter & ~(letter + 1); // the letters from the first byte on
        if (rest & ~upper)
            m_looksInverted = false;
        if (rest)
            m_wordLength = 2;
        if (rest == ~uint64_t(0))
            return;
        endWord();
        letter &= ~rest;
    }

    uint64_t last = 0;
    if (letter >> 63) {
        const unsigned leading = letter == ~uint64_t(0) ? 64 : unsigned(__builtin_clzll(~letter));
        last = letter & (~uint64_t(0) << (64 - leading));
        letter &= ~last;
    }

    // Every word counted here ends inside the block. A word with a bad letter
    // carries a bit past its end when the bad bits are added to its run.
    const uint64_t starts = letter & ~(letter << 1);
    const uint64_t singles = starts & ~(letter >> 1);
    const uint64_t bad = (letter & ~starts & ~upper) | (starts & ~lower) | singles;
    const uint64_t words = uint64_t(__builtin_popcountll(starts));
    m_candidates += words - uint64_t(__builtin_popcountll(singles));
    m_inverted += words - uint64_t(__builtin_popcountll((letter + bad) & ~letter));

    if (last) {
        const uint64_t first = last & -last;
        m_looksInverted = (first & lower) && !(last & ~first & ~upper);
        m_wordLength = last == first ? 1 : 2;
    }
}

void SuggestionCounter::take(const Character &c)
{
    if (!isLetter(c)) {
        endWord();
        return;
    }
    if (m_wordLength == 0)
        m_looksInverted = isLowercase(c);
    else if (!isUppercase(c))
        m_looksInverted = false;
    if (m_wordLength < 2)
        ++m_wordLength;
}

void SuggestionCounter::endWord()
{
    if (m_wordLength >= 2) {
        ++m_candidates;
        m_inverted += m_looksInverted;
    }
    m_wordLength = 0;
}

std::optional<CaseConversion> suggestion(std::string_view text)
{
    SuggestionCounter counter;
    counter.add(text);
    return counter.finish();
}

} // namespace folimo
