#include "CaseStream.h"

namespace folimo {

namespace {

using Transform = std::variant<MappingTransform, InvertTransform, SentenceTransform, TitleTransform>;

Transform transformFor(CaseConversion mode)
{
    switch (mode) {
    case CaseConversion::upper: return MappingTransform(Case::upper);
    case CaseConversion::lower: return MappingTransform(Case::lower);
    case CaseConversion::invert: return InvertTransform();
    case CaseConversion::sentence: return SentenceTransform();
    case CaseConversion::title: return TitleTransform();
    }
    return MappingTransform(Case::upper);
}

// Lets the transform settle what it can of a text and write it to the buffer.
auto processInto(Transform &transform, OutputBuffer &buffer)
{
    return [&](std::string_view text, bool isFinal) {
        return std::visit([&](auto &t) { return t.process(text, isFinal, buffer); }, transform);
    };
}

} // namespace

CaseStream::CaseStream(CaseConversion mode) : m_transform(transformFor(mode)) {}

void CaseStream::convert(std::string_view piece, std::string &out)
{
    OutputBuffer buffer(out);
    m_carryOver.feed(piece, processInto(m_transform, buffer));
}

void CaseStream::finish(std::string &out)
{
    OutputBuffer buffer(out);
    m_carryOver.finish(processInto(m_transform, buffer));
}

} // namespace folimo
