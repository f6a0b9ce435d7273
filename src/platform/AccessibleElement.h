#pragma once

#include <QString>

#include <optional>

namespace folimo {

// A span of text in UTF-16 code units, the unit QString counts in.
struct TextRange {
    qint64 location = 0;
    qint64 length = 0;

    friend bool operator==(const TextRange &, const TextRange &) = default;
};

// One element of another program's user interface, as the accessibility service
// shows it. Every call is bounded by the service's messaging timeout; a call that
// fails or runs over gives no answer.
class AccessibleElement
{
public:
    virtual ~AccessibleElement() = default;

    // Whether the element is a password field; false also when it doesn't say.
    virtual bool isSecureTextField() = 0;
    virtual std::optional<QString> selectedText() = 0;
    virtual std::optional<TextRange> selectedRange() = 0;
    // Replaces the selected text; false when the element refuses.
    virtual bool setSelectedText(const QString &text) = 0;
    virtual void setSelectedRange(TextRange range) = 0;
};

} // namespace folimo
