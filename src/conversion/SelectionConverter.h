#pragma once

#include "Accessibility.h"
#include "ClipboardFallback.h"
#include "ConversionPicker.h"
#include "FocusedSelection.h"
#include "Pasteboard.h"

#include <QCoro/QCoroTask>

namespace folimo {

// One conversion of the focused program's selection, from the shortcut to the
// replaced text: accessibility first, the clipboard when accessibility is of no use.
class SelectionConverter
{
public:
    SelectionConverter(ConversionPicker &widget, Accessibility &accessibility, ClipboardFallback &clipboard,
                       Pasteboard &pasteboard);

    // Does nothing while an earlier press is still capturing its selection.
    QCoro::Task<> convertFrontmostSelection();
    bool isCapturing() const { return m_isCapturing; }

private:
    QCoro::Task<> capture();
    ConversionPicker::PickAction accessibilityPickHandler(FocusedSelection selection) const;
    ConversionPicker::PickAction clipboardPickHandler(QString text) const;

    ConversionPicker &m_widget;
    Accessibility &m_accessibility;
    ClipboardFallback &m_clipboard;
    Pasteboard &m_pasteboard;
    bool m_isCapturing = false;
};

} // namespace folimo
