#pragma once

#include "AsciiText.h"
#include "CaseMapping.h"
#include "CharacterWalk.h"

namespace folimo {

// Invert: uppercase characters are lowered, lowercase ones raised.
class InvertTransform
{
public:
    static constexpr TextView view = TextView::asWritten;

    size_t process(std::string_view text, bool isFinal, OutputBuffer &out)
    {
        return walkCharacters(text, isFinal, *this, out);
    }

    void asciiRun(const unsigned char *p, size_t n, OutputBuffer &out)
    {
        out.convertBytes(p, n, ascii::transform<ascii::swapCase, ascii::swapCase>);
    }

    void character(const Character &c, const unsigned char *p, size_t n, OutputBuffer &out)
    {
        if (isUppercase(c))
            m_mapper.append(Case::lower, c, p, n, out);
        else if (isLowercase(c))
            m_mapper.append(Case::upper, c, p, n, out);
        else
            out.append(p, n);
    }

private:
    CaseMapper m_mapper;
};

} // namespace folimo
