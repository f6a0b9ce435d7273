#pragma once

#include "CarryOver.h"
#include "CaseConversion.h"
#include "CharacterScanner.h"

#include <cstdint>

namespace folimo {

// Counts the words of a text (runs of letters) that look inverted, «hELLO»,
// among those of two or more letters; the text may arrive in pieces.
class SuggestionCounter
{
public:
    void add(std::string_view piece);
    // Ends the text and gives the suggestion for all of it.
    std::optional<CaseConversion> finish();

    // For the character walk.
    static constexpr TextView view = TextView::asWritten;
    void asciiRun(const unsigned char *p, size_t n);
    void character(const Character &c, const unsigned char *, size_t) { take(c); }

private:
    size_t process(std::string_view text, bool isFinal);
    void countBlock(const unsigned char *p);
    void take(const Character &c);
    void endWord();

    const unicode::UnicodeTables &m_tables = unicode::UnicodeTables::instance();
    CarryOver m_carryOver;
    uint64_t m_candidates = 0;
    uint64_t m_inverted = 0;
    uint32_t m_wordLength = 0; // counts up to 2 only
    bool m_looksInverted = false;
};

} // namespace folimo
