#pragma once

#include "CaseConversion.h"

#include <QString>

#include <functional>

namespace folimo {

// What the conversion flow asks of the floating picker; the widget controller
// implements it, tests use a recording stand-in.
class ConversionPicker
{
public:
    using PickAction = std::function<void(CaseConversion)>;

    virtual ~ConversionPicker() = default;

    // Opens the picker for the captured text; onPick runs at most once.
    virtual void show(const QString &text, PickAction onPick) = 0;
    // A short message with the name of its symbol ("text.cursor", "lock.fill"),
    // closed after a moment; the picker draws the symbol with a desktop icon.
    virtual void showMessage(const QString &message, const QString &systemImage) = 0;
    virtual void dismiss() = 0;
};

} // namespace folimo
