#pragma once

#include "AccessibleElement.h"

#include <QStringList>

namespace folimo {

// A text field of another program: its whole text and its selection, with knobs for
// the ways real elements fall short. Records what it was asked.
class MemoryTextField final : public AccessibleElement
{
public:
    enum class Write { applies, refused, ignored };

    MemoryTextField(QString value, TextRange selection) : value(std::move(value)), selection(selection) {}

    bool isSecureTextField() override;
    std::optional<QString> selectedText() override;
    std::optional<TextRange> selectedRange() override;
    bool setSelectedText(const QString &text) override;
    void setSelectedRange(TextRange range) override;

    QString value;
    TextRange selection;
    bool isSecure = false;
    bool answersSelectedText = true;
    bool answersSelectedRange = true;
    Write write = Write::applies;
    QStringList asked;
};

} // namespace folimo
