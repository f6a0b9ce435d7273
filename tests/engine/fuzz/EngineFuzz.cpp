// Fuzzes every mode and the suggestion: no crash, no undefined behaviour, every
// ill-formed byte kept, and the same result whether the text comes at once or
// in pieces.

#include "CaseStream.h"
#include "SuggestionCounter.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace folimo;

namespace {

// The bytes of ill-formed sequences, in order, as ICU's own decoder sees them.
std::string illFormedBytes(std::string_view text)
{
    std::string bytes;
    const auto *s = reinterpret_cast<const uint8_t *>(text.data());
    for (int32_t i = 0, length = int32_t(text.size()); i < length;) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0)
            bytes.append(text.substr(size_t(start), size_t(i - start)));
    }
    return bytes;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t pieceSize = 1 + data[0] % 17;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::string illFormed = illFormedBytes(text);

    for (CaseConversion mode : allCases) {
        const std::string whole = apply(mode, text);
        check(illFormedBytes(whole) == illFormed);

        CaseStream stream(mode);
        std::string pieces;
        for (size_t at = 0; at < text.size(); at += pieceSize)
            stream.convert(text.substr(at, pieceSize), pieces);
        stream.finish(pieces);
        check(pieces == whole);
    }

    SuggestionCounter counter;
    for (size_t at = 0; at < text.size(); at += pieceSize)
        counter.add(text.substr(at, pieceSize));
    check(counter.finish() == suggestion(text));
    return 0;
}
