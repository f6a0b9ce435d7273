#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace folimo {

// The five ways Folimo rewrites letter case, in the order every picker shows them.
enum class CaseConversion { upper, lower, invert, sentence, title };

inline constexpr std::array<CaseConversion, 5> allCases{
    CaseConversion::upper, CaseConversion::lower, CaseConversion::invert,
    CaseConversion::sentence, CaseConversion::title};

// The mode's name for people: tooltip and accessible name.
std::string_view label(CaseConversion mode);
// A sample of what the mode produces, shown on its button.
std::string_view symbol(CaseConversion mode);
// The mode's 1-based position in allCases; also its key.
int digit(CaseConversion mode);

// Converts UTF-8 text. Never fails: ill-formed bytes come out unchanged.
std::string apply(CaseConversion mode, std::string_view text);
// An exact match for strings, which argument lookup would otherwise hand to std::apply.
inline std::string apply(CaseConversion mode, const std::string &text)
{
    return apply(mode, std::string_view(text));
}

std::string invertCase(std::string_view text);
std::string sentenceCase(std::string_view text);
std::string titleCase(std::string_view text);

// invert when at least half of the text's words of two or more letters look
// inverted ("hELLO"), otherwise nothing.
std::optional<CaseConversion> suggestion(std::string_view text);

} // namespace folimo
