#include "CaseStream.h"
#include "SuggestionCounter.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

const std::string_view texts[] = {
    "hello world. this is it… «don't» stop!\r\nLINE two",
    "e\u0301COLE ﬁne straße İSTANBUL 👩\u200D👩\u200D👧 🇩🇪🇫🇷 ǆ \u1D2C",
    "bad \xFF bytes \xE2\x82 cut \xF0\x9F\x98 here \xC3",
    "x\xE2\x82",
};

} // namespace

// Whatever the piece size, a piece may end inside a code point or a character.
TEST(CaseStream, convertingInPiecesEqualsConvertingAtOnce)
{
    for (std::string_view text : texts) {
        for (CaseConversion mode : allCases) {
            const std::string whole = apply(mode, text);
            for (size_t size = 1; size <= text.size(); ++size) {
                CaseStream stream(mode);
                std::string out;
                for (size_t at = 0; at < text.size(); at += size)
                    stream.convert(text.substr(at, size), out);
                stream.finish(out);
                ASSERT_EQ(out, whole) << label(mode) << " in pieces of " << size << " of «" << text << "»";
            }
        }
    }
}

TEST(SuggestionCounter, countingInPiecesEqualsCountingAtOnce)
{
    for (std::string_view text : {"hEL\u0301LO wORLD hi", "a hEL\u0301LO big world", "iPHO\xFFNE"}) {
        for (size_t size = 1; size <= text.size(); ++size) {
            SuggestionCounter counter;
            for (size_t at = 0; at < text.size(); at += size)
                counter.add(text.substr(at, size));
            ASSERT_EQ(counter.finish(), suggestion(text)) << "pieces of " << size << " of «" << text << "»";
        }
    }
}
