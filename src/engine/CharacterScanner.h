#pragma once

#include "CharacterClasses.h"
#include "GraphemeSegmenter.h"
#include "Utf8.h"

namespace folimo {

// Which text the characters are read as: the text itself, or its lowercase
// mapping. Lowering keeps every code point's grapheme-break value and only adds
// extending marks, but it can change what a character is (Ⓜ is a pictograph,
// ⓜ is not), so in the lowercased view the lowered class bits decide both
// boundaries and classes (its case bits are not meaningful there).
enum class TextView { asWritten, lowercased };

// Reads one character (extended grapheme cluster) at a time from UTF-8 text.
// Each code point is decoded once: the one that ends a character is kept for
// the scan of the next.
class CharacterScanner
{
public:
    CharacterScanner(const unsigned char *end, bool isFinal, TextView view = TextView::asWritten)
        : m_tables(unicode::UnicodeTables::instance()), m_end(end), m_isFinal(isFinal), m_view(view)
    {
    }

    // Scans the character that starts at p into c and returns its end; nullptr
    // when it may go on in text that has not arrived yet.
    [[gnu::always_inline]] const unsigned char *scan(const unsigned char *p, Character &c)
    {
        CodePoint current = p == m_next.start ? m_next : decode(p);
        if (!current.end)
            return nullptr;
        c = {current.properties, current.properties, true, current.written};
        // Nothing ASCII extends a character, and only a prepended mark or a CR
        // joins what follows.
        if (current.end != m_end && *current.end < 0x80 && !joinsFollowing(current.properties))
            return current.end;
        GraphemeSegmenter segmenter(current.properties);
        for (p = current.end; p != m_end; p = m_next.end) {
            m_next = decode(p);
            if (!m_next.end)
                return nullptr;
            if (segmenter.isBoundaryBefore(m_next.properties))
                return p;
            c.combined |= m_next.properties;
            c.isSingle = false;
        }
        return m_isFinal ? p : nullptr;
    }

    // Whether the code point at p could belong to the character before it, as
    // a mark or a joiner does; decoded once, for the scan that follows.
    bool mayExtend(const unsigned char *p)
    {
        m_next = decode(p);
        if (!m_next.end)
            return true;
        const unicode::GraphemeBreak b = unicode::graphemeBreak(m_next.properties);
        return b == unicode::GraphemeBreak::extend || b == unicode::GraphemeBreak::zwj ||
               b == unicode::GraphemeBreak::spacingMark;
    }

private:
    static bool joinsFollowing(uint32_t properties)
    {
        const unicode::GraphemeBreak b = unicode::graphemeBreak(properties);
        return b == unicode::GraphemeBreak::prepend || b == unicode::GraphemeBreak::cr;
    }

    struct CodePoint {
        const unsigned char *start = nullptr;
        const unsigned char *end = nullptr; // nullptr: cut off by the end of a piece
        uint32_t properties = 0;            // in the scanner's view
        uint32_t written = 0;
    };

    CodePoint decode(const unsigned char *p) const
    {
        const utf8::Decoded d = utf8::decode(p, m_end);
        if (d.isWellFormed) {
            const uint32_t written = m_tables.properties(d.codePoint);
            const uint32_t properties =
                m_view == TextView::lowercased ? m_tables.lowercasedClasses(written) : written;
            return {p, p + d.length, properties, written};
        }
        if (d.length == 0 && !m_isFinal)
            return {p, nullptr};
        return {p, p + 1, unicode::illFormedByteProperties, unicode::illFormedByteProperties};
    }

    const unicode::UnicodeTables &m_tables;
    const unsigned char *m_end;
    bool m_isFinal;
    TextView m_view;
    CodePoint m_next;
};

} // namespace folimo
