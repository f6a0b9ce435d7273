#include "CaseConversion.h"

#include "CaseStream.h"

namespace folimo {

std::string_view label(CaseConversion mode)
{
    switch (mode) {
    case CaseConversion::upper: return "UPPER";
    case CaseConversion::lower: return "lower";
    case CaseConversion::invert: return "Invert";
    case CaseConversion::sentence: return "Sentence";
    case CaseConversion::title: return "Title";
    }
    return {};
}

std::string_view symbol(CaseConversion mode)
{
    switch (mode) {
    case CaseConversion::upper: return "AA";
    case CaseConversion::lower: return "aa";
    case CaseConversion::invert: return "aA";
    case CaseConversion::sentence: return "Aa.";
    case CaseConversion::title: return "Aa Bb";
    }
    return {};
}

int digit(CaseConversion mode)
{
    return static_cast<int>(mode) + 1;
}

std::string apply(CaseConversion mode, std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    CaseStream stream(mode);
    stream.convert(text, out);
    stream.finish(out);
    return out;
}

std::string invertCase(std::string_view text) { return apply(CaseConversion::invert, text); }
std::string sentenceCase(std::string_view text) { return apply(CaseConversion::sentence, text); }
std::string titleCase(std::string_view text) { return apply(CaseConversion::title, text); }

} // namespace folimo
