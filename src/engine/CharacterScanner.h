#pragma once

#include "CharacterClasses.h"
#include "GraphemeSegmenter.h"
#include "Utf8.h"

namespace folimo {

// Which text the characters are read as: the text itself, or its lowercase
// mapping. Lowering keeps every code point's grapheme-break value and only adds
// extending marks, but it can change what a character is (Ⓜ is a pictograph,
// ⓜ is not), so the lowered properties decide both boundaries and classes.
enum class TextView { asWritten, lowercased };

// Reads one character (extended grapheme cluster) at a time from UTF-8 text.
class CharacterScanner
{
public:
    CharacterScanner(const unsigned char *end, bool isFinal, TextView view = TextView::asWritten)
        : m_tables(unicode::UnicodeTables::instance()), m_end(end), m_isFinal(isFinal), m_view(view)
    {
    }

    // Scans the character that starts at p into c and returns its end; nullptr
    // when it may go on in text that has not arrived yet.
    const unsigned char *scan(const unsigned char *p, Character &c) const
    {
        uint32_t properties;
        const unsigned char *next = codePoint(p, properties);
        if (!next)
            return nullptr;
        c = {properties, properties, true};
        GraphemeSegmenter segmenter(properties);
        for (p = next; p != m_end; p = next) {
            next = codePoint(p, properties);
            if (!next)
                return nullptr;
            if (segmenter.isBoundaryBefore(properties))
                return p;
            c.combined |= properties;
            c.isSingle = false;
        }
        return m_isFinal ? p : nullptr;
    }

    // Decodes the code point at p; returns its end, or nullptr when it is cut off
    // by the end of a piece of text that is not the last.
    const unsigned char *codePoint(const unsigned char *p, uint32_t &properties) const
    {
        const utf8::Decoded d = utf8::decode(p, m_end);
        if (d.isWellFormed) {
            properties = m_tables.properties(d.codePoint);
            if (m_view == TextView::lowercased)
                properties = m_tables.lowercaseFirstProperties(properties);
            return p + d.length;
        }
        if (d.length == 0 && !m_isFinal)
            return nullptr;
        properties = unicode::illFormedByteProperties;
        return p + 1;
    }

private:
    const unicode::UnicodeTables &m_tables;
    const unsigned char *m_end;
    bool m_isFinal;
    TextView m_view;
};

} // namespace folimo
