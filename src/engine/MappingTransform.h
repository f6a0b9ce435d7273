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

} // namespace folimo
