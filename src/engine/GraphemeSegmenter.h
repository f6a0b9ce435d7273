#pragma once

#include "UnicodeTables.h"

namespace folimo {

// The extended grapheme cluster rules as a state machine over one character's
// code points. Every rule looks back only inside the current character, so a
// fresh segmenter can start at any boundary.
class GraphemeSegmenter
{
public:
    explicit GraphemeSegmenter(uint32_t firstProperties) { take(firstProperties); }

    // Whether a character ends before a code point with these properties.
    [[gnu::always_inline]] bool isBoundaryBefore(uint32_t properties)
    {
        const Break next = unicode::graphemeBreak(properties);
        // Two plain code points, the common case, always part.
        if (next == Break::other && m_previous == Break::other) {
            *this = GraphemeSegmenter(properties);
            return true;
        }
        if (isBoundary(next, properties)) {
            *this = GraphemeSegmenter(properties);
            return true;
        }
        take(properties);
        return false;
    }

private:
    using Break = unicode::GraphemeBreak;

    // Emoji: a pictograph, extenders, then a joiner that glues the next pictograph.
    enum class Emoji { none, pictograph, pictographJoiner };

    bool isBoundary(Break next, uint32_t properties) const
    {
        const Break previous = m_previous;
        if (previous == Break::cr && next == Break::lf)
            return false;
        if (isControl(previous) || isControl(next))
            return true;
        if (previous == Break::l && (next == Break::l || next == Break::v || next == Break::lv || next == Break::lvt))
            return false;
        if ((previous == Break::lv || previous == Break::v) && (next == Break::v || next == Break::t))
            return false;
        if ((previous == Break::lvt || previous == Break::t) && next == Break::t)
            return false;
        if (next == Break::extend || next == Break::zwj || next == Break::spacingMark || previous == Break::prepend)
            return false;
        if (m_emoji == Emoji::pictographJoiner && (properties & unicode::flag::extendedPictographic))
            return false;
        return !(previous == Break::regionalIndicator && next == Break::regionalIndicator && m_isIndicatorOdd);
    }

    static bool isControl(Break b) { return b == Break::cr || b == Break::lf || b == Break::control; }

    void take(uint32_t properties)
    {
        const Break b = unicode::graphemeBreak(properties);
        if (properties & unicode::flag::extendedPictographic)
            m_emoji = Emoji::pictograph;
        else if (m_emoji == Emoji::pictograph && b == Break::zwj)
            m_emoji = Emoji::pictographJoiner;
        else if (!(m_emoji == Emoji::pictograph && b == Break::extend))
            m_emoji = Emoji::none;
        m_isIndicatorOdd = b == Break::regionalIndicator && !m_isIndicatorOdd;
        m_previous = b;
    }

    Break m_previous = Break::other;
    Emoji m_emoji = Emoji::none;
    bool m_isIndicatorOdd = false;
};

} // namespace folimo
