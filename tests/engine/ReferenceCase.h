#pragma once

#include "CaseConversion.h"

#include <optional>
#include <string>
#include <string_view>

// A second, deliberately plain reading of the case rules, built on ICU's own
// grapheme iterator, case functions and normalizer, for differential tests.
// Well-formed UTF-8 only.
namespace reference {

std::string apply(folimo::CaseConversion mode, std::string_view text);
std::optional<folimo::CaseConversion> suggestion(std::string_view text);

} // namespace reference
