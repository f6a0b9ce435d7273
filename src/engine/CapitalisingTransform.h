#pragma once

#include "AsciiText.h"
#include "CaseMapping.h"
#include "CharacterWalk.h"

namespace folimo {

// Sentence and Title: walk the characters of the lowercased text, lowering each
// as it is written and raising those the mode's step() picks.
template <class Mode>
class CapitalisingTransform
{
public:
    static constexpr TextView view = TextView::lowercased;

    size_t process(std::string_view text, bool isFinal, OutputBuffer &out)
    {
        return walkCharacters(text, isFinal, mode(), out);
    }

    void character(const Character &c, const unsigned char *p, size_t n, OutputBuffer &out)
    {
        // No code point lowers to a terminator or a joiner, so isSingle needs no lowering.
        if (mode().step(c))
            m_mapper.appendUpperOfLower(c, p, n, out);
        else
            m_mapper.append(Case::lower, c, p, n, out);
    }

protected:
    char asciiStep(unsigned char byte)
    {
        return mode().step(asciiCharacter(m_tables, byte)) ? ascii::toUpper(byte) : ascii::toLower(byte);
    }

    const unicode::UnicodeTables &m_tables = unicode::UnicodeTables::instance();

private:
    Mode &mode() { return static_cast<Mode &>(*this); }

    CaseMapper m_mapper;
};

} // namespace folimo
