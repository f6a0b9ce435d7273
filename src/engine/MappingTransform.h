#pragma once

#include "AsciiText.h"
#include "CaseMapping.h"

#include <algorithm>
#include <string_view>

namespace folimo {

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
            if (*p < 0x80) {
                p += asciiPrefix(p, size_t(end - p), out);
                continue;
            }
            for (; p < end && *p >= 0x80; ++p) {
                const utf8::Decoded d = utf8::decode(p, end);
                if (d.isWellFormed) {
                    m_mapper.appendCodePoint(m_to, m_tables.properties(d.codePoint), p, d.length, out);
                    p += d.length - 1;
                } else if (d.length == 0 && !isFinal) {
                    return size_t(p - begin);
                } else {
                    out.append(p, 1);
                }
            }
        }
        return size_t(p - begin);
    }

private:
    size_t asciiPrefix(const unsigned char *p, size_t n, OutputBuffer &out) const
    {
        char *o = out.reserve(ascii::blockSize);
        n = std::min(n, out.available());
        const size_t run = m_to == Case::upper ? ascii::transformPrefix<ascii::toUpper, ascii::toUpper>(p, n, o)
                                               : ascii::transformPrefix<ascii::toLower, ascii::toLower>(p, n, o);
        out.commit(run);
        return run;
    }

    Case m_to;
    const unicode::UnicodeTables &m_tables = unicode::UnicodeTables::instance();
    CaseMapper m_mapper;
};

} // namespace folimo
