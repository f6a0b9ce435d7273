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
    // A short message with a freedesktop icon name, closed after a moment.
    virtual void showMessage(const QString &message, const QString &systemImage) = 0;
    virtual void dismiss() = 0;
};

} // namespace folimo
