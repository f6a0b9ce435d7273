#pragma once

#include "CarryOver.h"
#include "CaseConversion.h"
#include "InvertTransform.h"
#include "MappingTransform.h"
#include "SentenceTransform.h"
#include "TitleTransform.h"

#include <variant>

namespace folimo {

// Converts a text that arrives in pieces, with memory bounded by the piece
// size; the output is the same as converting the whole text at once.
class CaseStream
{
public:
    explicit CaseStream(CaseConversion mode);

    // Appends the converted text that the piece settles.
    void convert(std::string_view piece, std::string &out);
    // Ends the text, appending what was held back.
    void finish(std::string &out);

private:
    std::variant<MappingTransform, InvertTransform, SentenceTransform, TitleTransform> m_transform;
    CarryOver m_carryOver;
};

} // namespace folimo
