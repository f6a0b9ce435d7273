#include "MemoryTextField.h"

namespace folimo {

bool MemoryTextField::isSecureTextField()
{
    asked.append(QStringLiteral("isSecureTextField"));
    return isSecure;
}

std::optional<QString> MemoryTextField::selectedText()
{
    asked.append(QStringLiteral("selectedText"));
    if (!answersSelectedText)
        return std::nullopt;
    return value.mid(selection.location, selection.length);
}

std::optional<TextRange> MemoryTextField::selectedRange()
{
    asked.append(QStringLiteral("selectedRange"));
    if (!answersSelectedRange)
        return std::nullopt;
    return selection;
}

bool MemoryTextField::setSelectedText(const QString &text)
{
    asked.append(QStringLiteral("setSelectedText %1").arg(text));
    if (write == Write::refused)
        return false;
    if (write == Write::applies) {
        value.replace(selection.location, selection.length, text);
        selection = {selection.location + text.size(), 0};
    }
    return true;
}

void MemoryTextField::setSelectedRange(TextRange range)
{
    asked.append(QStringLiteral("setSelectedRange %1 %2").arg(range.location).arg(range.length));
    if (write == Write::applies)
        selection = range;
}

} // namespace folimo
