#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Block-wise work on plain ASCII, the common case, 16 bytes at a time through
// the compiler's portable vector types (SSE2 on x86-64, NEON on ARM).
namespace folimo::ascii {

using Block = uint8_t __attribute__((vector_size(16)));
inline constexpr size_t blockSize = sizeof(Block);

inline Block load(const unsigned char *p)
{
    Block b;
    std::memcpy(&b, p, blockSize);
    return b;
}

inline void store(char *p, Block b) { std::memcpy(p, &b, blockSize); }

// 0xFF in every byte that lies in [low, high], 0 elsewhere.
inline Block inRange(Block b, uint8_t low, uint8_t high)
{
    return Block(b - low <= uint8_t(high - low));
}

inline Block equals(Block b, uint8_t value) { return Block(b == value); }

inline bool any(Block mask)
{
    uint64_t halves[2];
    std::memcpy(halves, &mask, blockSize);
    return (halves[0] | halves[1]) != 0;
}

// One bit per byte of a mask, the first byte in the lowest bit.
inline uint32_t bits(Block mask)
{
#if defined(__SSE2__)
    return uint32_t(_mm_movemask_epi8(__m128i(mask)));
#else
    uint32_t result = 0;
    for (size_t i = 0; i < blockSize; ++i)
        result |= uint32_t(mask[i] >> 7) << i;
    return result;
#endif
}

// The bits of a predicate over 64 bytes.
template <Block (*predicate)(Block)>
uint64_t bits64(const unsigned char *p)
{
    uint64_t result = 0;
    for (size_t i = 0; i < 4; ++i)
        result |= uint64_t(bits(predicate(load(p + i * blockSize)))) << (i * blockSize);
    return result;
}

// For each of 64 positions: whether the nearest earlier position among marks
// is one of chosen (a subset of marks); carry answers for the positions that
// have no earlier mark in the block. A subtraction's borrow runs from just
// after each chosen mark up to the next mark.
inline uint64_t followsChosenMark(uint64_t marks, uint64_t chosen, bool carry)
{
    return (marks - ((chosen << 1) | uint64_t(carry))) ^ marks;
}

// The carry for the next block: whether the block's last mark is chosen.
inline bool lastMarkIsChosen(uint64_t marks, uint64_t chosen, bool carry)
{
    return marks == 0 ? carry : (chosen >> (63 - __builtin_clzll(marks))) & 1;
}

inline Block letters(Block b) { return inRange(b | 0x20, 'a', 'z'); }
inline Block digits(Block b) { return inRange(b, '0', '9'); }
inline Block uppercaseLetters(Block b) { return inRange(b, 'A', 'Z'); }
inline Block lowercaseLetters(Block b) { return inRange(b, 'a', 'z'); }
inline Block toLower(Block b) { return b ^ (inRange(b, 'A', 'Z') & 0x20); }
inline Block toUpper(Block b) { return b ^ (inRange(b, 'a', 'z') & 0x20); }
inline Block swapCase(Block b) { return b ^ (letters(b) & 0x20); }

inline char toLower(unsigned char c) { return char(unsigned(c - 'A') < 26u ? c ^ 0x20 : c); }
inline char toUpper(unsigned char c) { return char(unsigned(c - 'a') < 26u ? c ^ 0x20 : c); }
inline char swapCase(unsigned char c) { return char(unsigned((c | 0x20) - 'a') < 26u ? c ^ 0x20 : c); }

// Applies a byte-wise case function to n ASCII bytes.
template <Block (*blockFunction)(Block), char (*byteFunction)(unsigned char)>
void transform(const unsigned char *in, size_t n, char *out)
{
    size_t i = 0;
    for (; i + blockSize <= n; i += blockSize)
        store(out + i, blockFunction(load(in + i)));
    for (; i < n; ++i)
        out[i] = byteFunction(in[i]);
}

// Applies a byte-wise case function to the leading ASCII bytes of at most n
// bytes; returns how many it took.
template <Block (*blockFunction)(Block), char (*byteFunction)(unsigned char)>
size_t transformPrefix(const unsigned char *in, size_t n, char *out)
{
    size_t i = 0;
    for (; i + blockSize <= n; i += blockSize) {
        const Block b = load(in + i);
        if (any(b & 0x80))
            break;
        store(out + i, blockFunction(b));
    }
    for (; i < n && in[i] < 0x80; ++i)
        out[i] = byteFunction(in[i]);
    return i;
}

// Length of the leading ASCII bytes, stopping also at a CR when asked
// (a CR may pair with the LF after it).
inline size_t prefixLength(const unsigned char *p, size_t n, bool stopAtCarriageReturn)
{
    constexpr uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    const uint64_t cr = stopAtCarriageReturn ? 0x0D0D0D0D0D0D0D0D : 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        const uint64_t crBytes = word ^ cr; // zero where a CR is, when stopping at CRs
        uint64_t stops = word & highs;
        if (stopAtCarriageReturn)
            stops |= (crBytes - ones) & ~crBytes & highs;
        if (stops) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            return i + size_t(__builtin_ctzll(stops)) / 8;
#else
            return i + size_t(__builtin_clzll(stops)) / 8;
#endif
        }
    }
    for (; i < n; ++i)
        if (p[i] >= 0x80 || (stopAtCarriageReturn && p[i] == '\r'))
            return i;
    return n;
}

} // namespace folimo::ascii
