#pragma once

#include "CapitalisingTransform.h"

namespace folimo {

// Sentence: capitals at the start, after a line break, and after a terminator
// that whitespace follows (closing quotes or brackets may come between).
class SentenceTransform : public CapitalisingTransform<SentenceTransform>
{
public:
    void asciiRun(const unsigned char *p, size_t n, OutputBuffer &out)
    {
        out.convertBytes(p, n, [this](const unsigned char *in, size_t count, char *o) {
            size_t i = 0;
            for (; i + 64 <= count; i += 64)
                convertBlock(in + i, o + i);
            for (; i < count; ++i)
                o[i] = asciiStep(in[i]);
        });
    }

private:
    friend class CapitalisingTransform<SentenceTransform>;

    // Takes one character of the lowered text; says whether to capitalise it.
    bool step(const Character &c)
    {
        if (isLetter(c) || isNumber(c)) {
            const bool capitalise = m_capitaliseNext && isLetter(c);
            m_capitaliseNext = m_afterTerminator = false;
            return capitalise;
        }
        if (isLineBreak(c)) {
            m_capitaliseNext = true;
            m_afterTerminator = false;
        } else if (isWhitespace(c)) {
            m_capitaliseNext = m_capitaliseNext || m_afterTerminator;
            m_afterTerminator = false;
        } else if (isSentenceTerminator(c)) {
            m_afterTerminator = true;
        }
        return false;
    }

    // The same steps for 64 ASCII bytes at once, on one bit per byte. A space
    // wakes capitals when the last decisive byte before it is a terminator; a
    // letter is capitalised when the last setter or clearer before it sets.
    void convertBlock(const unsigned char *p, char *o)
    {
        const uint64_t letter = ascii::bits64<ascii::letters>(p);
        const uint64_t number = ascii::bits64<ascii::digits>(p);
        const uint64_t lineBreak = ascii::bits64<lineBreaks>(p);
        const uint64_t space = ascii::bits64<spaces>(p);
        const uint64_t terminator = ascii::bits64<terminators>(p);

        const uint64_t decisive = letter | number | space | terminator;
        const uint64_t wakingSpace =
            space & ~lineBreak & ascii::followsChosenMark(decisive, terminator, m_afterTerminator);
        const uint64_t setter = lineBreak | wakingSpace;
        const uint64_t turn = setter | letter | number;
        uint64_t capital = letter & ascii::followsChosenMark(turn, setter, m_capitaliseNext);
        m_afterTerminator = ascii::lastMarkIsChosen(decisive, terminator, m_afterTerminator);
        m_capitaliseNext = ascii::lastMarkIsChosen(turn, setter, m_capitaliseNext);

        for (size_t i = 0; i < 64; i += ascii::blockSize)
            ascii::store(o + i, ascii::toLower(ascii::load(p + i)));
        for (; capital; capital &= capital - 1)
            o[__builtin_ctzll(capital)] ^= 0x20;
    }

    static ascii::Block lineBreaks(ascii::Block b) { return ascii::inRange(b, '\n', '\r'); }
    static ascii::Block spaces(ascii::Block b) { return ascii::inRange(b, '\t', '\r') | ascii::equals(b, ' '); }
    static ascii::Block terminators(ascii::Block b)
    {
        return ascii::equals(b, '.') | ascii::equals(b, '!') | ascii::equals(b, '?');
    }

    bool m_capitaliseNext = true;
    bool m_afterTerminator = false;
};

} // namespace folimo
