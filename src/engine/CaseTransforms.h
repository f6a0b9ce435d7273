#pragma once

#include "AsciiText.h"
#include "CaseMapping.h"
#include "CharacterWalk.h"

#include <algorithm>

namespace folimo {

// Each transform converts a text given in pieces: process() takes what it can
// settle and keeps its state for the next piece.

// UPPER and lower: code point by code point, so clusters do not matter.
class MappingTransform
{
public:
    explicit MappingTransform(Case to) : m_to(to) {}

    size_t process(std::string_view text, bool isFinal, OutputBuffer &out) const
    {
        const auto *begin = reinterpret_cast<const unsigned char *>(text.data());
        const auto *end = begin + text.size();
        const unsigned char *p = begin;
        while (p < end) {
            char *o = out.reserve(ascii::blockSize);
            const size_t room = std::min(size_t(end - p), out.available());
            const size_t run = m_to == Case::upper ? ascii::transformPrefix<ascii::toUpper, ascii::toUpper>(p, room, o)
                                                   : ascii::transformPrefix<ascii::toLower, ascii::toLower>(p, room, o);
            out.commit(run);
            p += run;
            if (run > 0)
                continue;
            const utf8::Decoded d = utf8::decode(p, end);
            if (d.length == 0 && !isFinal)
                break;
            const size_t length = d.isWellFormed ? d.length : 1;
            m_mapper.append(m_to, p, length, out);
            p += length;
        }
        return size_t(p - begin);
    }

private:
    Case m_to;
    CaseMapper m_mapper;
};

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
        for (size_t piece; n > 0; p += piece, n -= piece) {
            piece = std::min(n, OutputBuffer::capacity);
            ascii::transform<ascii::swapCase, ascii::swapCase>(p, piece, out.reserve(piece));
            out.commit(piece);
        }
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

// Sentence and Title walk the characters of the lowercased text, and lower
// each one as they write it.
class SentenceTransform
{
public:
    static constexpr TextView view = TextView::lowercased;

    size_t process(std::string_view text, bool isFinal, OutputBuffer &out)
    {
        return walkCharacters(text, isFinal, *this, out);
    }

    void asciiRun(const unsigned char *p, size_t n, OutputBuffer &out)
    {
        for (size_t piece; n > 0; p += piece, n -= piece) {
            piece = std::min(n, OutputBuffer::capacity);
            char *o = out.reserve(piece);
            for (size_t i = 0; i < piece;) {
                if (!m_capitaliseNext && !m_afterTerminator)
                    i += lowerQuietBlocks(p + i, piece - i, o + i);
                for (const size_t stop = std::min(piece, i + ascii::blockSize); i < stop; ++i)
                    o[i] = asciiStep(p[i]);
            }
            out.commit(piece);
        }
    }

    void character(const Character &c, const unsigned char *p, size_t n, OutputBuffer &out)
    {
        // No code point lowers to a terminator, so isSingle needs no lowering.
        if (step(c))
            m_mapper.appendUpperOfLower(c, p, n, out);
        else
            m_mapper.append(Case::lower, c, p, n, out);
    }

private:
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

    char asciiStep(unsigned char byte)
    {
        return step(asciiCharacter(m_tables, byte)) ? ascii::toUpper(byte) : ascii::toLower(byte);
    }

    // Lowers whole blocks that hold no terminator and no line break: with no
    // capital pending, nothing in them can change the state.
    static size_t lowerQuietBlocks(const unsigned char *p, size_t n, char *o)
    {
        size_t i = 0;
        for (; i + ascii::blockSize <= n; i += ascii::blockSize) {
            const ascii::Block b = ascii::load(p + i);
            if (ascii::any(ascii::equals(b, '.') | ascii::equals(b, '!') | ascii::equals(b, '?') |
                           ascii::inRange(b, '\n', '\r')))
                break;
            ascii::store(o + i, ascii::toLower(b));
        }
        return i;
    }

    const unicode::UnicodeTables &m_tables = unicode::UnicodeTables::instance();
    CaseMapper m_mapper;
    bool m_capitaliseNext = true;
    bool m_afterTerminator = false;
};

class TitleTransform
{
public:
    static constexpr TextView view = TextView::lowercased;

    size_t process(std::string_view text, bool isFinal, OutputBuffer &out)
    {
        return walkCharacters(text, isFinal, *this, out);
    }

    void asciiRun(const unsigned char *p, size_t n, OutputBuffer &out)
    {
        for (size_t piece; n > 0; p += piece, n -= piece) {
            piece = std::min(n, OutputBuffer::capacity);
            char *o = out.reserve(piece);
            o[0] = asciiStep(p[0]);
            size_t i = 1;
            // Blocks look one byte back; the last byte goes through step() to carry the state.
            for (; i + ascii::blockSize < piece; i += ascii::blockSize) {
                const ascii::Block current = ascii::load(p + i), previous = ascii::load(p + i - 1);
                const ascii::Block startsWord = ascii::letters(current) & ~joinsWord(previous);
                ascii::store(o + i, ascii::toLower(current) ^ (startsWord & 0x20));
            }
            m_previousJoinsWord = joinsWord(asciiCharacter(m_tables, p[i - 1]));
            for (; i < piece; ++i)
                o[i] = asciiStep(p[i]);
            out.commit(piece);
        }
    }

    void character(const Character &c, const unsigned char *p, size_t n, OutputBuffer &out)
    {
        // No code point lowers to a joiner, so isSingle needs no lowering.
        if (step(c))
            m_mapper.appendUpperOfLower(c, p, n, out);
        else
            m_mapper.append(Case::lower, c, p, n, out);
    }

private:
    // A letter starts a word unless it follows a letter, a number or a joiner.
    bool step(const Character &c)
    {
        const bool capitalise = isLetter(c) && !m_previousJoinsWord;
        m_previousJoinsWord = joinsWord(c);
        return capitalise;
    }

    static bool joinsWord(const Character &c) { return isLetter(c) || isNumber(c) || isWordJoiner(c); }

    char asciiStep(unsigned char byte)
    {
        return step(asciiCharacter(m_tables, byte)) ? ascii::toUpper(byte) : ascii::toLower(byte);
    }

    static ascii::Block joinsWord(ascii::Block b)
    {
        return ascii::letters(b) | ascii::inRange(b, '0', '9') | ascii::equals(b, '\'');
    }

    const unicode::UnicodeTables &m_tables = unicode::UnicodeTables::instance();
    CaseMapper m_mapper;
    bool m_previousJoinsWord = false;
};

} // namespace folimo
