#pragma once

#include <cstddef>
#include <cstdint>

namespace folimo::utf8 {

// Result of decoding one code point at the front of a byte range.
struct Decoded {
    char32_t codePoint = 0;
    // Bytes taken: 1 to 4 for a well-formed sequence, 1 for an ill-formed byte,
    // 0 when the range ends inside a sequence that may still be completed.
    uint32_t length = 0;
    bool isWellFormed = false;
};

inline bool isContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return b >= low && b <= high;
}

// Strict UTF-8 (no surrogates, no overlong forms, nothing above U+10FFFF).
// An ill-formed sequence yields its first byte alone, so every byte survives.
inline Decoded decode(const unsigned char *p, const unsigned char *end)
{
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return {lead, 1, true};

    uint32_t length;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    char32_t value;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return {lead, 1, false};
    }

    for (uint32_t i = 1; i < length; ++i) {
        if (p + i == end)
            return {0, 0, false};
        if (!isContinuation(p[i], i == 1 ? low : 0x80, i == 1 ? high : 0xBF))
            return {lead, 1, false};
        value = (value << 6) | (p[i] & 0x3F);
    }
    return {value, length, true};
}

// Appends the UTF-8 form of a valid code point; returns the bytes written (1 to 4).
inline size_t encode(char32_t c, char *out)
{
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

} // namespace folimo::utf8
