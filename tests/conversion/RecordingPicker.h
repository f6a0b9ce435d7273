#pragma once

#include "ConversionPicker.h"

#include <QList>

namespace folimo {

// Stands in for the floating picker: keeps the handler of the open picker only, as
// the real one drops a handler uncalled when something else is shown.
class RecordingPicker final : public ConversionPicker
{
public:
    struct Message {
        QString message;
        QString systemImage;

        friend bool operator==(const Message &, const Message &) = default;
    };

    void show(const QString &text, PickAction onPick) override
    {
        shownTexts.append(text);
        m_onPick = std::move(onPick);
    }
    void showMessage(const QString &message, const QString &systemImage) override
    {
        messages.append({message, systemImage});
        m_onPick = nullptr;
    }
    void dismiss() override { m_onPick = nullptr; }

    bool isOpen() const { return bool(m_onPick); }
    // The person picks a mode in the open picker.
    void pick(CaseConversion mode)
    {
        auto onPick = std::exchange(m_onPick, nullptr);
        onPick(mode);
    }

    QStringList shownTexts;
    QList<Message> messages;

private:
    PickAction m_onPick;
};

} // namespace folimo
