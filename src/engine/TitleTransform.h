#pragma once

#include "CapitalisingTransform.h"

namespace folimo {

// Title: a capital at the start of every word.
class TitleTransform : public CapitalisingTransform<TitleTransform>
{
public:
    void asciiRun(const unsigned char *p, size_t n, OutputBuffer &out)
    {
        out.convertBytes(p, n, [this](const unsigned char *in, size_t count, char *o) {
            size_t i = 0;
            if (count > ascii::blockSize) {
                o[0] = asciiStep(in[0]);
                // Blocks look one byte back; the last byte goes through step() to carry the state.
                for (i = 1; i + ascii::blockSize < count; i += ascii::blockSize) {
                    const ascii::Block current = ascii::load(in + i), previous = ascii::load(in + i - 1);
                    const ascii::Block startsWord = ascii::letters(current) & ~joinsWord(previous);
                    ascii::store(o + i, ascii::toLower(current) ^ (startsWord & 0x20));
                }
                m_previousJoinsWord = joinsWord(asciiCharacter(m_tables, in[i - 1]));
            }
            for (; i < count; ++i)
                o[i] = asciiStep(in[i]);
        });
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
