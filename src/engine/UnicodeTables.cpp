#include "UnicodeTables.h"

#include "CharacterClasses.h"
#include "Utf8.h"

#include <unicode/uchar.h>
#include <unicode/ucpmap.h>
#include <unicode/umutablecptrie.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>

namespace folimo::unicode {

namespace {

void check(UErrorCode status)
{
    // Only a broken ICU installation gets here; nothing sensible can follow.
    if (U_FAILURE(status))
        std::abort();
}

GraphemeBreak graphemeBreakOf(UChar32 c)
{
    switch (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_CR: return GraphemeBreak::cr;
    case U_GCB_LF: return GraphemeBreak::lf;
    case U_GCB_CONTROL: return GraphemeBreak::control;
    case U_GCB_EXTEND: return GraphemeBreak::extend;
    case U_GCB_ZWJ: return GraphemeBreak::zwj;
    case U_GCB_REGIONAL_INDICATOR: return GraphemeBreak::regionalIndicator;
    case U_GCB_PREPEND: return GraphemeBreak::prepend;
    case U_GCB_SPACING_MARK: return GraphemeBreak::spacingMark;
    case U_GCB_L: return GraphemeBreak::l;
    case U_GCB_V: return GraphemeBreak::v;
    case U_GCB_T: return GraphemeBreak::t;
    case U_GCB_LV: return GraphemeBreak::lv;
    case U_GCB_LVT: return GraphemeBreak::lvt;
    default: return GraphemeBreak::other;
    }
}

template <size_t N>
bool contains(const std::array<char32_t, N> &set, UChar32 c)
{
    return std::find(set.begin(), set.end(), char32_t(c)) != set.end();
}

uint32_t classFlagsOf(UChar32 c)
{
    uint32_t value = uint32_t(graphemeBreakOf(c));
    const auto set = [&](bool condition, uint32_t bit) {
        if (condition)
            value |= bit;
    };
    set(u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC), flag::extendedPictographic);
    set(u_hasBinaryProperty(c, UCHAR_ALPHABETIC), flag::letter);
    set(u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE, flag::number);
    set(u_hasBinaryProperty(c, UCHAR_WHITE_SPACE), flag::whitespace);
    set(contains(lineBreakCodePoints, c), flag::lineBreak);
    set(u_hasBinaryProperty(c, UCHAR_UPPERCASE), flag::uppercase);
    set(u_hasBinaryProperty(c, UCHAR_LOWERCASE), flag::lowercase);
    set(u_hasBinaryProperty(c, UCHAR_CASED), flag::cased);
    set(contains(sentenceTerminators, c), flag::sentenceTerminator);
    set(contains(wordJoiners, c), flag::wordJoiner);
    return value;
}

using CaseFunction = int32_t (*)(UChar *, int32_t, const UChar *, int32_t, const char *, UErrorCode *);

// The full, untailored mapping of one code point alone (so no final-sigma context).
MappedText mapCodePoint(UChar32 c, CaseFunction map, bool &changed)
{
    UChar source[2];
    int32_t sourceLength = 0;
    U16_APPEND_UNSAFE(source, sourceLength, c);
    UChar mapped[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t mappedLength = map(mapped, 8, source, sourceLength, "", &status);
    check(status);
    changed = !std::equal(mapped, mapped + mappedLength, source, source + sourceLength);

    MappedText text;
    int32_t utf8Length = 0;
    u_strToUTF8(text.bytes, sizeof text.bytes, &utf8Length, mapped, mappedLength, &status);
    check(status);
    text.length = uint8_t(utf8Length);
    return text;
}

// Every code point where some property used here may change value.
std::vector<UChar32> propertyBoundaries()
{
    std::vector<UChar32> bounds{0, 0x110000};
    UErrorCode status = U_ZERO_ERROR;
    for (UProperty p : {UCHAR_EXTENDED_PICTOGRAPHIC, UCHAR_ALPHABETIC, UCHAR_WHITE_SPACE,
                        UCHAR_UPPERCASE, UCHAR_LOWERCASE, UCHAR_CASED, UCHAR_CHANGES_WHEN_CASEMAPPED}) {
        const USet *set = u_getBinaryPropertySet(p, &status);
        check(status);
        for (int32_t i = 0, n = uset_getRangeCount(set); i < n; ++i) {
            UChar32 start, end;
            uset_getItem(set, i, &start, &end, nullptr, 0, &status);
            bounds.push_back(start);
            bounds.push_back(end + 1);
        }
    }
    for (UProperty p : {UCHAR_GRAPHEME_CLUSTER_BREAK, UCHAR_NUMERIC_TYPE}) {
        const UCPMap *map = u_getIntPropertyMap(p, &status);
        check(status);
        for (UChar32 start = 0, end; (end = ucpmap_getRange(map, start, UCPMAP_RANGE_NORMAL, 0, nullptr,
                                                            nullptr, nullptr)) >= 0;
             start = end + 1)
            bounds.push_back(start);
    }
    for (char32_t c : lineBreakCodePoints)
        bounds.insert(bounds.end(), {UChar32(c), UChar32(c + 1)});
    for (char32_t c : sentenceTerminators)
        bounds.insert(bounds.end(), {UChar32(c), UChar32(c + 1)});
    for (char32_t c : wordJoiners)
        bounds.insert(bounds.end(), {UChar32(c), UChar32(c + 1)});
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

} // namespace

const UnicodeTables &UnicodeTables::instance()
{
    static const UnicodeTables tables;
    return tables;
}

UnicodeTables::UnicodeTables()
{
    UErrorCode status = U_ZERO_ERROR;
    UMutableCPTrie *builder = umutablecptrie_open(0, illFormedByteProperties, &status);
    check(status);
    m_mappings.emplace_back(); // index 0: unchanged both ways

    const std::vector<UChar32> bounds = propertyBoundaries();
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        const UChar32 start = bounds[i], end = bounds[i + 1] - 1;
        const uint32_t classes = classFlagsOf(start);
        if (!u_hasBinaryProperty(start, UCHAR_CHANGES_WHEN_CASEMAPPED)) {
            umutablecptrie_setRange(builder, start, end, classes, &status);
            continue;
        }
        for (UChar32 c = start; c <= end; ++c) {
            bool upperChanges = false, lowerChanges = false;
            CaseMapping mapping{mapCodePoint(c, u_strToUpper, upperChanges),
                                mapCodePoint(c, u_strToLower, lowerChanges)};
            const auto *lower = reinterpret_cast<const unsigned char *>(mapping.lower.bytes);
            mapping.lowerFirstClasses =
                classFlagsOf(UChar32(utf8::decode(lower, lower + mapping.lower.length).codePoint)) & flag::classBits;
            uint32_t value = classes;
            if (mapping.lowerFirstClasses != (classes & flag::classBits))
                value |= flag::loweringChangesClass;
            if (upperChanges)
                value |= flag::changesWhenUppercased;
            if (lowerChanges)
                value |= flag::changesWhenLowercased;
            if (upperChanges || lowerChanges) {
                value |= uint32_t(m_mappings.size()) << mappingShift;
                m_mappings.push_back(mapping);
            }
            umutablecptrie_set(builder, c, value, &status);
        }
    }
    check(status);
    m_trie = umutablecptrie_buildImmutable(builder, UCPTRIE_TYPE_FAST, UCPTRIE_VALUE_BITS_32, &status);
    check(status);
    umutablecptrie_close(builder);
    for (unsigned char c = 0; c < m_ascii.size(); ++c)
        m_ascii[c] = properties(c);
}

UnicodeTables::~UnicodeTables()
{
    ucptrie_close(m_trie);
}

} // namespace folimo::unicode
