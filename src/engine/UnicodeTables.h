#pragma once

#include <unicode/ucptrie.h>

#include <array>
#include <cstdint>
#include <vector>

namespace folimo::unicode {

// Grapheme_Cluster_Break values that the segmentation rules tell apart.
enum class GraphemeBreak : uint32_t {
    other, cr, lf, control, extend, zwj, regionalIndicator, prepend, spacingMark, l, v, t, lv, lvt
};

// Everything the transforms ask about one code point, packed in 32 bits:
// the grapheme break value, class flags, and an index into the case mappings.
namespace flag {
inline constexpr uint32_t graphemeBreakMask = 0xF;
inline constexpr uint32_t extendedPictographic = 1u << 4;
inline constexpr uint32_t letter = 1u << 5;
inline constexpr uint32_t number = 1u << 6;
inline constexpr uint32_t whitespace = 1u << 7;
inline constexpr uint32_t lineBreak = 1u << 8;
inline constexpr uint32_t uppercase = 1u << 9;
inline constexpr uint32_t lowercase = 1u << 10;
inline constexpr uint32_t cased = 1u << 11;
inline constexpr uint32_t changesWhenUppercased = 1u << 12;
inline constexpr uint32_t changesWhenLowercased = 1u << 13;
inline constexpr uint32_t sentenceTerminator = 1u << 14;
inline constexpr uint32_t wordJoiner = 1u << 15;
// Lowercasing makes it a different kind of character (Ⓜ is a pictograph, ⓜ is not).
inline constexpr uint32_t loweringChangesClass = 1u << 16;
// What a character is, apart from its case.
inline constexpr uint32_t classBits = graphemeBreakMask | extendedPictographic | letter | number | whitespace |
                                      lineBreak | sentenceTerminator | wordJoiner;
} // namespace flag
inline constexpr uint32_t mappingShift = 17;

inline GraphemeBreak graphemeBreak(uint32_t properties)
{
    return GraphemeBreak(properties & flag::graphemeBreakMask);
}

// An ill-formed byte is a character of its own with no class.
inline constexpr uint32_t illFormedByteProperties = uint32_t(GraphemeBreak::control);

// UTF-8 of a full case mapping; the longest (three code points) fits.
struct MappedText {
    uint8_t length = 0;
    char bytes[15] = {};
};

struct CaseMapping {
    MappedText upper;
    MappedText lower;
    uint32_t lowerFirstClasses = 0; // class bits of the first code point of lower
};

// Read-only tables built once from ICU's character database on first use.
class UnicodeTables
{
public:
    static const UnicodeTables &instance();

    uint32_t properties(char32_t c) const { return UCPTRIE_FAST_GET(m_trie, UCPTRIE_32, UChar32(c)); }
    uint32_t asciiProperties(unsigned char c) const { return m_ascii[c & 0x7F]; }

    // Only for code points whose properties carry a changesWhen… flag.
    const CaseMapping &mapping(uint32_t properties) const
    {
        return m_mappings[properties >> mappingShift];
    }

    // The properties with the class bits of the first code point of the
    // lowercase mapping; the case bits stay the code point's own.
    uint32_t lowercasedClasses(uint32_t properties) const
    {
        if (!(properties & flag::loweringChangesClass))
            return properties;
        return (properties & ~flag::classBits) | mapping(properties).lowerFirstClasses;
    }

    UnicodeTables(const UnicodeTables &) = delete;
    UnicodeTables &operator=(const UnicodeTables &) = delete;

private:
    UnicodeTables();
    ~UnicodeTables();

    UCPTrie *m_trie = nullptr;
    std::array<uint32_t, 128> m_ascii{};
    std::vector<CaseMapping> m_mappings;
};

} // namespace folimo::unicode
