#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace folimo {

// The symbol of this name from the icon theme, or drawn in the given colour
// where the theme lacks it (a bare system has none). The program's symbols go
// by their own names or their freedesktop ones: "lock.fill" is
// "system-lock-screen", "text.cursor" is "insert-text", "doc.on.doc" is "edit-copy",
// "gearshape" is "preferences-system". Any other freedesktop
// name is looked up as it stands and drawn as an information sign.
QPixmap symbolImage(const QString &name, int size, const QColor &color, qreal devicePixelRatio);

} // namespace folimo
