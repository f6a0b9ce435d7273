#pragma once

namespace folimo {

// Whether the desktop blends translucent windows with what lies beneath them.
// Without that, a window's transparent pixels show as black.
bool isDesktopComposited();

} // namespace folimo
