#pragma once

#include "PanelEventWatcher.h"

#include <optional>

namespace folimo {

// Keeps the handlers of the live watches so a test can play the platform's part:
// a key for the panel, a click in another program, the loss of the keyboard.
class RecordingPanelEventWatcher final : public PanelEventWatcher
{
public:
    WatchPtr watchKeys(QWidget &panel, KeyHandler onKey) override;
    WatchPtr watchOutsideClicks(QWidget &panel, Action onClick) override;
    WatchPtr watchClicksAndKeysElsewhere(QWidget &panel, Action onEvent) override;
    WatchPtr watchKeyStatusLoss(QWidget &panel, Action onLoss) override;

    bool isWatching() const;

    // Each returns nothing, or does nothing, while no such watch is live.
    std::optional<KeyResult> pressKey(QKeyCombination key);
    void clickOutside();
    void clickOrKeyElsewhere();
    void loseKeyStatus();

private:
    template<typename Handler>
    WatchPtr watch(std::optional<Handler> &slot, Handler handler);

    std::optional<KeyHandler> m_onKey;
    std::optional<Action> m_onOutsideClick;
    std::optional<Action> m_onClickOrKeyElsewhere;
    std::optional<Action> m_onKeyStatusLoss;
};

} // namespace folimo
