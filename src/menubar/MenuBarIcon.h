#pragma once

#include <QIcon>

namespace folimo::MenuBarIcon {

// Folimo's picture, "aA" drawn at run time at every size a tray or window asks for.
// Light letters on a dark tile, because a tray on Linux does not tint its icons.
const QIcon &image();

} // namespace folimo::MenuBarIcon
