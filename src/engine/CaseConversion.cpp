#include "CaseConversion.h"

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

} // namespace folimo
