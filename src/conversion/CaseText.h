#pragma once

#include "CaseConversion.h"

#include <QString>

#include <optional>
#include <string_view>

// The case engine for the program's own text: the engine speaks UTF-8, Qt QString.
namespace folimo {

inline QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline QString labelText(CaseConversion mode) { return fromUtf8(label(mode)); }
inline QString symbolText(CaseConversion mode) { return fromUtf8(symbol(mode)); }

inline QString apply(CaseConversion mode, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return fromUtf8(apply(mode, std::string_view(utf8.constData(), size_t(utf8.size()))));
}

inline std::optional<CaseConversion> suggestion(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return suggestion(std::string_view(utf8.constData(), size_t(utf8.size())));
}

} // namespace folimo
