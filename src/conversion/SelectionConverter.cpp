#include "SelectionConverter.h"

#include "CaseText.h"

namespace folimo {

SelectionConverter::SelectionConverter(ConversionPicker &widget, Accessibility &accessibility,
                                       ClipboardFallback &clipboard, Pasteboard &pasteboard)
    : m_widget(widget)
    , m_accessibility(accessibility)
    , m_clipboard(clipboard)
    , m_pasteboard(pasteboard)
{
}

QCoro::Task<> SelectionConverter::convertFrontmostSelection()
{
    if (m_isCapturing)
        co_return;
    m_isCapturing = true;
    co_await capture();
    m_isCapturing = false;
}

QCoro::Task<> SelectionConverter::capture()
{
    using Case = FocusedSelection::Lookup::Case;
    const QString nothingSelected = QStringLiteral("Select some text first");
    const QString cursorImage = QStringLiteral("text.cursor");

    const FocusedSelection::Lookup lookup = FocusedSelection::lookup(m_accessibility);
    switch (lookup.result) {
    case Case::found:
        m_widget.show(lookup.selection->text, accessibilityPickHandler(*lookup.selection));
        co_return;
    case Case::empty:
        m_widget.showMessage(nothingSelected, cursorImage);
        co_return;
    case Case::secureField:
        // Copying would put the password on the clipboard.
        m_widget.showMessage(QStringLiteral("Password fields can't be changed"), QStringLiteral("lock.fill"));
        co_return;
    case Case::unavailable:
        break;
    }
    // An open picker holds the keyboard and would take the copy keys meant for the target.
    m_widget.dismiss();
    const std::optional<QString> copied = co_await m_clipboard.copySelection(m_pasteboard);
    if (copied)
        m_widget.show(*copied, clipboardPickHandler(*copied));
    else
        m_widget.showMessage(nothingSelected, cursorImage);
}

// The handlers own what the capture produced and never refer back to the converter;
// the paste tasks they start run on their own.
ConversionPicker::PickAction SelectionConverter::accessibilityPickHandler(FocusedSelection selection) const
{
    return [selection = std::move(selection), &clipboard = m_clipboard, &pasteboard = m_pasteboard](
               CaseConversion mode) {
        const QString text = apply(mode, selection.text);
        if (!selection.replace(text))
            clipboard.paste(text, pasteboard);
    };
}

ConversionPicker::PickAction SelectionConverter::clipboardPickHandler(QString text) const
{
    return [text = std::move(text), &clipboard = m_clipboard, &pasteboard = m_pasteboard](CaseConversion mode) {
        clipboard.paste(apply(mode, text), pasteboard);
    };
}

} // namespace folimo
