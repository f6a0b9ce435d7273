#pragma once

#include "AsciiText.h"
#include "CharacterScanner.h"
#include "OutputBuffer.h"

#include <algorithm>

#include <string_view>

namespace folimo {

// Hands every character of a piece of UTF-8 text to a transform: runs of plain
// ASCII in bulk (each byte is a whole character there), the rest one by one.
// The transform's view says which text's characters it walks. Returns the bytes taken; the rest starts a character that the next piece
// may still extend.
template <class Transform, class... Output>
size_t walkCharacters(std::string_view text, bool isFinal, Transform &transform, Output &...out)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = begin + text.size();
    CharacterScanner scanner(end, isFinal, Transform::view);
    const unsigned char *p = begin;
    while (p < end) {
        if (*p < 0x80 && *p != '\r') {
            const size_t remaining = size_t(end - p);
            // A bounded look, so the bytes are still in cache when the run converts them.
            size_t run = ascii::prefixLength(p, std::min(remaining, OutputBuffer::capacity), true);
            // The last ASCII byte may carry what follows it: a combining mark, or the
            // rest of a text still to come. A CR or another ASCII byte never extends it.
            if (run == remaining ? !isFinal : p[run] >= 0x80 && scanner.mayExtend(p + run))
                --run;
            if (run > 0) {
                transform.asciiRun(p, run, out...);
                p += run;
                continue;
            }
        }
        Character c;
        const unsigned char *next = scanner.scan(p, c);
        if (!next)
            break;
        transform.character(c, p, size_t(next - p), out...);
        p = next;
    }
    return size_t(p - begin);
}

} // namespace folimo
