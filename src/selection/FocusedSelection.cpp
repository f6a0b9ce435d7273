#include "FocusedSelection.h"

#include <chrono>

namespace folimo {

namespace {

using namespace std::chrono_literals;

constexpr auto messagingTimeout = 500ms;

bool isCanonicallyEqual(const QString &a, const QString &b)
{
    return a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

} // namespace

FocusedSelection::Lookup FocusedSelection::lookup(Accessibility &accessibility)
{
    using Case = Lookup::Case;

    accessibility.setMessagingTimeout(messagingTimeout);
    const std::shared_ptr<AccessibleElement> element = accessibility.focusedElement();
    if (!element)
        return {Case::unavailable, {}};
    // A password field's text is never read, not even to find it empty.
    if (element->isSecureTextField())
        return {Case::secureField, {}};
    const std::optional<QString> text = element->selectedText();
    if (!text)
        return {Case::unavailable, {}};
    const std::optional<TextRange> range = element->selectedRange();
    if (!text->isEmpty())
        return {Case::found, FocusedSelection{*text, element, range}};
    // Only an element that also reports a caret can be trusted to have nothing selected.
    if (range && range->length == 0)
        return {Case::empty, {}};
    return {Case::unavailable, {}};
}

bool FocusedSelection::replace(const QString &replacement) const
{
    if (!element->setSelectedText(replacement))
        return false;
    if (range)
        element->setSelectedRange({range->location, replacement.size()});
    if (isCanonicallyEqual(replacement, text))
        return true;
    // Some elements accept the write without an error and keep their text.
    const std::optional<QString> readBack = element->selectedText();
    return !readBack || !isCanonicallyEqual(*readBack, text);
}

} // namespace folimo
