#include "WidgetPanel.h"

#include "DesktopCompositing.h"

#include <QVBoxLayout>

namespace folimo {

// Bypassing the window manager keeps the panel unmanaged: no decoration, no
// focus change, and present on every desktop.
WidgetPanel::WidgetPanel(FloatingPill *content, const QRect &contentRect)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips); // the panel is never the active window
    setWindowTitle(QStringLiteral("Folimo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setGeometry(contentRect);
    content->resize(contentRect.size());
    if (!isDesktopComposited())
        setMask(QRegion(content->capsule().toFillPolygon().toPolygon()));
}

void WidgetPanel::setIgnoresMouseEvents(bool ignores)
{
    setWindowFlag(Qt::WindowTransparentForInput, ignores);
    setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
}

} // namespace folimo
