#pragma once

#include "PanelEventWatcher.h"

namespace folimo {

// The watches Qt alone can keep: the keys, through Qt's keyboard grab (a real
// X keyboard grab on X11). Clicks and keys in other programs and the loss of
// the grab are out of Qt's sight, so those watches are declined.
class QtPanelEventWatcher final : public PanelEventWatcher
{
public:
    WatchPtr watchKeys(QWidget &panel, KeyHandler onKey) override;
    WatchPtr watchOutsideClicks(QWidget &panel, Action onClick) override;
    WatchPtr watchClicksAndKeysElsewhere(QWidget &panel, Action onEvent) override;
    WatchPtr watchKeyStatusLoss(QWidget &panel, Action onLoss) override;
};

} // namespace folimo
