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

    // Appends the mapping of n bytes of UTF-8; ill-formed bytes pass unchanged.
    void append(Case to, const unsigned char *p, size_t n, OutputBuffer &out) const
    {
        for (const unsigned char *end = p + n; p < end;) {
            const utf8::Decoded d = utf8::decode(p, end);
            if (!d.isWellFormed) {
                out.append(p++, 1);
                continue;
            }
            appendCodePoint(to, m_tables.properties(d.codePoint), p, d.length, out);
            p += d.length;
        }
    }

    // The mapping of one character written as bytes p[0..n).
    void append(Case to, const Character &c, const unsigned char *p, size_t n, OutputBuffer &out) const
    {
        if (!(c.combined & changesWhen(to)))
            out.append(p, n);
        else if (c.isSingle)
            appendCodePoint(to, c.written, p, n, out);
        else
            append(to, p, n, out);
    }

    // The uppercase mapping of the lowercase mapping, as the capitalising
    // transforms need it (not always the uppercase mapping: «ϴ» gives «Θ»).
    void appendUpperOfLower(const Character &c, const unsigned char *p, size_t n, OutputBuffer &out) const
    {
        if (!(c.combined & unicode::flag::changesWhenLowercased)) {
            append(Case::upper, c, p, n, out);
            return;
        }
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
                appendCodePoint(Case::upper, properties, p, d.length, out);
            }
            p += d.length;
        }
    }

    // One code point with its properties; ill-formed bytes carry no change
    // flags, so they are copied as they are.
    [[gnu::always_inline]] void appendCodePoint(Case to, uint32_t properties, const unsigned char *bytes,
                                                size_t length, OutputBuffer &out) const
    {
        if (!(properties & changesWhen(to))) {
            out.append(bytes, length);
            return;
        }
        const unicode::CaseMapping &mapping = m_tables.mapping(properties);
        out.appendMapped(to == Case::upper ? mapping.upper : mapping.lower);
    }

private:
    static uint32_t changesWhen(Case to)
    {
        return to == Case::upper ? unicode::flag::changesWhenUppercased : unicode::flag::changesWhenLowercased;
    }

    const unicode::UnicodeTables &m_tables;
};

} // namespace folimo
