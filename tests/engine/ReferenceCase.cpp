#include "ReferenceCase.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <memory>
#include <vector>

namespace reference {

using folimo::CaseConversion;
using icu::UnicodeString;

namespace {

std::vector<UnicodeString> characters(const UnicodeString &text)
{
    static const std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    it->setText(text);
    std::vector<UnicodeString> result;
    for (int32_t start = it->first(), end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next())
        result.emplace_back(text, start, end - start);
    return result;
}

UnicodeString mapped(const UnicodeString &text, bool upper)
{
    UnicodeString result;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        UnicodeString one(text.char32At(i));
        result += upper ? one.toUpper(icu::Locale::getRoot()) : one.toLower(icu::Locale::getRoot());
    }
    return result;
}

bool equivalent(const UnicodeString &a, const UnicodeString &b)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    return nfd->normalize(a, status) == nfd->normalize(b, status);
}

UChar32 first(const UnicodeString &c) { return c.char32At(0); }
bool isSingle(const UnicodeString &c) { return c.countChar32() == 1; }

bool isLetter(const UnicodeString &c) { return u_hasBinaryProperty(first(c), UCHAR_ALPHABETIC); }
bool isNumber(const UnicodeString &c) { return u_getIntPropertyValue(first(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE; }
bool isWhitespace(const UnicodeString &c) { return u_hasBinaryProperty(first(c), UCHAR_WHITE_SPACE); }
bool isLineBreak(const UnicodeString &c)
{
    const UChar32 f = first(c);
    return (f >= 0x0A && f <= 0x0D) || f == 0x85 || f == 0x2028 || f == 0x2029;
}

bool isCasedAs(const UnicodeString &c, UProperty property, bool upper)
{
    if (isSingle(c) && u_hasBinaryProperty(first(c), property))
        return true;
    return equivalent(mapped(c, upper), c) &&
           ((isSingle(c) && u_hasBinaryProperty(first(c), UCHAR_CASED)) || !equivalent(mapped(c, !upper), c));
}
bool isUppercase(const UnicodeString &c) { return isCasedAs(c, UCHAR_UPPERCASE, true); }
bool isLowercase(const UnicodeString &c) { return isCasedAs(c, UCHAR_LOWERCASE, false); }

bool isOneOf(const UnicodeString &c, std::initializer_list<UChar32> set)
{
    for (UChar32 s : set)
        if (equivalent(c, UnicodeString(s)))
            return true;
    return false;
}
bool isTerminator(const UnicodeString &c) { return isOneOf(c, {0x2E, 0x21, 0x3F, 0x2026}); }
bool isJoiner(const UnicodeString &c) { return isOneOf(c, {0x27, 0x2019}); }

UnicodeString invert(const UnicodeString &text)
{
    UnicodeString out;
    for (const UnicodeString &c : characters(text))
        out += isUppercase(c) ? mapped(c, false) : isLowercase(c) ? mapped(c, true) : c;
    return out;
}

UnicodeString sentence(const UnicodeString &text)
{
    UnicodeString out;
    bool capitaliseNext = true, afterTerminator = false;
    for (const UnicodeString &c : characters(mapped(text, false))) {
        if (isLetter(c)) {
            out += capitaliseNext ? mapped(c, true) : c;
            capitaliseNext = afterTerminator = false;
        } else if (isNumber(c)) {
            out += c;
            capitaliseNext = afterTerminator = false;
        } else if (isLineBreak(c)) {
            out += c;
            capitaliseNext = true;
            afterTerminator = false;
        } else if (isWhitespace(c)) {
            out += c;
            if (afterTerminator)
                capitaliseNext = true;
            afterTerminator = false;
        } else {
            out += c;
            if (isTerminator(c))
                afterTerminator = true;
        }
    }
    return out;
}

UnicodeString title(const UnicodeString &text)
{
    UnicodeString out;
    const UnicodeString *previous = nullptr;
    const std::vector<UnicodeString> lowered = characters(mapped(text, false));
    for (const UnicodeString &c : lowered) {
        const bool joins = previous && (isLetter(*previous) || isNumber(*previous) || isJoiner(*previous));
        out += isLetter(c) && !joins ? mapped(c, true) : c;
        previous = &c;
    }
    return out;
}

} // namespace

std::string apply(CaseConversion mode, std::string_view text)
{
    const UnicodeString in = UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    UnicodeString out;
    switch (mode) {
    case CaseConversion::upper: out = mapped(in, true); break;
    case CaseConversion::lower: out = mapped(in, false); break;
    case CaseConversion::invert: out = invert(in); break;
    case CaseConversion::sentence: out = sentence(in); break;
    case CaseConversion::title: out = title(in); break;
    }
    std::string result;
    return out.toUTF8String(result);
}

std::optional<CaseConversion> suggestion(std::string_view text)
{
    const UnicodeString in = UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    std::vector<std::vector<UnicodeString>> words(1);
    for (const UnicodeString &c : characters(in)) {
        if (isLetter(c))
            words.back().push_back(c);
        else if (!words.back().empty())
            words.emplace_back();
    }
    int candidates = 0, inverted = 0;
    for (const auto &word : words) {
        if (word.size() < 2)
            continue;
        ++candidates;
        bool looksInverted = isLowercase(word[0]);
        for (size_t i = 1; i < word.size(); ++i)
            looksInverted = looksInverted && isUppercase(word[i]);
        inverted += looksInverted;
    }
    if (candidates > 0 && 2 * inverted >= candidates)
        return CaseConversion::invert;
    return std::nullopt;
}

} // namespace reference
