#pragma once

#include "FloatingPill.h"

#include <QRect>

namespace folimo {

// The borderless window of the picker and of a message. It floats above other
// windows on every desktop, draws its own shadow, and is shown without being
// activated, so the program that owns the selection keeps its focus. Mapped
// unmanaged, it appears on top of the stack. Where the desktop does not blend
// translucent windows it shows the capsule alone, without margin and shadow.
class WidgetPanel : public QWidget
{
public:
    // Takes ownership of content and fills the rectangle with it.
    WidgetPanel(FloatingPill *content, const QRect &contentRect);

    // A click on a panel that ignores the mouse goes to the window beneath.
    void setIgnoresMouseEvents(bool ignores);
};

} // namespace folimo
