#pragma once

#include "UnicodeTables.h"

#include <array>

namespace folimo {

// Both sets hold single code points; a character belongs only when it is exactly
// that code point (a full stop with a combining mark is not a terminator).
inline constexpr std::array<char32_t, 4> sentenceTerminators{U'.', U'!', U'?', U'\u2026'};
inline constexpr std::array<char32_t, 2> wordJoiners{U'\'', U'\u2019'};

inline constexpr std::array<char32_t, 7> lineBreakCodePoints{
    U'\n', U'\v', U'\f', U'\r', U'\u0085', U'\u2028', U'\u2029'};

// One user-perceived character (extended grapheme cluster), summarised by the
// properties its classes are decided on.
struct Character {
    uint32_t first = 0;    // properties of the first code point
    uint32_t combined = 0; // every code point's properties, or-ed
    bool isSingle = true;  // one code point only
    uint32_t written = 0;  // the first code point's own properties, before any lowering
};

inline Character asciiCharacter(const unicode::UnicodeTables &tables, unsigned char byte)
{
    const uint32_t properties = tables.asciiProperties(byte);
    return {properties, properties, true, properties};
}

inline bool isLetter(const Character &c) { return c.first & unicode::flag::letter; }
inline bool isNumber(const Character &c) { return c.first & unicode::flag::number; }
inline bool isWhitespace(const Character &c) { return c.first & unicode::flag::whitespace; }
inline bool isLineBreak(const Character &c) { return c.first & unicode::flag::lineBreak; }

// Uppercase: marked so, or left alone by uppercasing while lowercasing would
// change it (a decomposed «É»). A code point cased both ways (U+1D2C) counts.
inline bool isUppercase(const Character &c)
{
    using namespace unicode::flag;
    if (c.isSingle && (c.first & uppercase))
        return true;
    if (c.combined & changesWhenUppercased)
        return false;
    return (c.isSingle && (c.first & cased)) || (c.combined & changesWhenLowercased);
}

inline bool isLowercase(const Character &c)
{
    using namespace unicode::flag;
    if (c.isSingle && (c.first & lowercase))
        return true;
    if (c.combined & changesWhenLowercased)
        return false;
    return (c.isSingle && (c.first & cased)) || (c.combined & changesWhenUppercased);
}

inline bool isSentenceTerminator(const Character &c)
{
    return c.isSingle && (c.first & unicode::flag::sentenceTerminator);
}

inline bool isWordJoiner(const Character &c)
{
    return c.isSingle && (c.first & unicode::flag::wordJoiner);
}

} // namespace folimo
