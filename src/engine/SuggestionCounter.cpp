#include "SuggestionCounter.h"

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
    for (const unsigned char *end = p + n; p < end; ++p)
        take(asciiCharacter(m_tables, *p));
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
