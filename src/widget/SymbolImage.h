#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace folimo {

// The icon of this freedesktop name from the icon theme; where the theme lacks
// it (a bare system has none), a drawn stand-in in the given colour.
// Drawn: "system-lock-screen" (a lock), "insert-text" (a text cursor); any
// other name gets an information sign.
QPixmap symbolImage(const QString &name, int size, const QColor &color, qreal devicePixelRatio);

} // namespace folimo
