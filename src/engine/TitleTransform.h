#pragma once

#include "CapitalisingTransform.h"

#include <algorithm>

namespace folimo {

// Title: a capital at the start of every word.
class TitleTransform : public CapitalisingTransform<TitleTransform>
{
public:
    void asciiRun(const unsigned char *p, size_t n, OutputBuffer &out)
    {
        for (size_t piece; n > 0; p += piece, n -= piece) {
            piece = std::min(n, OutputBuffer::capacity);
            char *o = out.reserve(piece);
            size_t i = 0;
            if (piece > ascii::blockSize) {
                o[0] = asciiStep(p[0]);
                // Blocks look one byte back; the last byte goes through step() to carry the state.
                for (i = 1; i + ascii::blockSize < piece; i += ascii::blockSize) {
                    const ascii::Block current = ascii::load(p + i), previous = ascii::load(p + i - 1);
                    const ascii::Block startsWord = ascii::letters(current) & ~joinsWord(previous);
                    ascii::store(o + i, ascii::toLower(current) ^ (startsWord & 0x20));
                }
                m_previousJoinsWord = joinsWord(asciiCharacter(m_tables, p[i - 1]));
            }
            for (; i < piece; ++i)
                o[i] = asciiStep(p[i]);
            out.commit(piece);
        }
    }

private:
    friend class CapitalisingTransform<TitleTransform>;

    // A letter starts a word unless it follows a letter, a number or a joiner.
    bool step(const Character &c)
    {
        const bool capitalise = isLetter(c) && !m_previousJoinsWord;
        m_previousJoinsWord = joinsWord(c);
        return capitalise;
    }

    static bool joinsWord(const Character &c) { return isLetter(c) || isNumber(c) || isWordJoiner(c); }

    static ascii::Block joinsWord(ascii::Block b)
    {
        return ascii::letters(b) | ascii::inRange(b, '0', '9') | ascii::equals(b, '\'');
    }

    bool m_previousJoinsWord = false;
};

} // namespace folimo
