#pragma once

#include "CharacterClasses.h"
#include "OutputBuffer.h"
#include "Utf8.h"

namespace folimo {

enum class Case { upper, lower };

// Full case mappings, code point by code point, without language tailoring.
// Lowercasing maps Σ to σ everywhere: no final-sigma rule, so the mapping of a
// text is the mapping of its parts, which streaming relies on.
class CaseMapper
{
public:
    CaseMapper() : m_tables(unicode::UnicodeTables::instance()) {}

    // Appends the mapping of n bytes of well-formed or ill-formed UTF-8.
    void append(Case to, const unsigned char *p, size_t n, OutputBuffer &out) const
    {
        for (const unsigned char *end = p + n; p < end;) {
            const utf8::Decoded d = utf8::decode(p, end);
            if (!d.isWellFormed) {
                out.append(p++, 1);
                continue;
            }
            appendCodePoint(to, d.codePoint, p, d.length, out);
            p += d.length;
        }
    }

    // The uppercase mapping of the lowercase mapping, as the capitalising
    // transforms need it (not always the uppercase mapping: «ϴ» gives «Θ»).
    void appendUpperOfLower(const unsigned char *p, size_t n, OutputBuffer &out) const
    {
        for (const unsigned char *end = p + n; p < end;) {
            const utf8::Decoded d = utf8::decode(p, end);
            if (!d.isWellFormed) {
                out.append(p++, 1);
                continue;
            }
            const uint32_t properties = m_tables.properties(d.codePoint);
            if (properties & unicode::flag::changesWhenLowercased) {
                const unicode::MappedText &lower = m_tables.mapping(properties).lower;
                append(Case::upper, reinterpret_cast<const unsigned char *>(lower.bytes), lower.length, out);
            } else {
                appendCodePoint(Case::upper, d.codePoint, p, d.length, out);
            }
            p += d.length;
        }
    }

private:
    void appendCodePoint(Case to, char32_t c, const unsigned char *bytes, size_t length,
                         OutputBuffer &out) const
    {
        const uint32_t properties = m_tables.properties(c);
        const uint32_t changes = to == Case::upper ? unicode::flag::changesWhenUppercased
                                                   : unicode::flag::changesWhenLowercased;
        if (!(properties & changes)) {
            out.append(bytes, length);
            return;
        }
        const unicode::CaseMapping &mapping = m_tables.mapping(properties);
        const unicode::MappedText &text = to == Case::upper ? mapping.upper : mapping.lower;
        out.append(text.bytes, text.length);
    }

    const unicode::UnicodeTables &m_tables;
};

} // namespace folimo
