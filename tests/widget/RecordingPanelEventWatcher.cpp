#include "RecordingPanelEventWatcher.h"

namespace folimo {
namespace {

class SlotWatch : public PanelEventWatcher::Watch
{
public:
    explicit SlotWatch(std::function<void()> clear) : m_clear(std::move(clear)) {}
    ~SlotWatch() override { m_clear(); }

private:
    std::function<void()> m_clear;
};

// Calls a copy, since the handler may end its own watch.
void run(const std::optional<PanelEventWatcher::Action> &slot)
{
    if (!slot)
        return;
    const PanelEventWatcher::Action action = *slot;
    action();
}

} // namespace

template<typename Handler>
PanelEventWatcher::WatchPtr RecordingPanelEventWatcher::watch(std::optional<Handler> &slot, Handler handler)
{
    slot = std::move(handler);
    return std::make_unique<SlotWatch>([&slot] { slot.reset(); });
}

PanelEventWatcher::WatchPtr RecordingPanelEventWatcher::watchKeys(QWidget &, KeyHandler onKey)
{
    return watch(m_onKey, std::move(onKey));
}

PanelEventWatcher::WatchPtr RecordingPanelEventWatcher::watchOutsideClicks(QWidget &, Action onClick)
{
    return watch(m_onOutsideClick, std::move(onClick));
}

PanelEventWatcher::WatchPtr RecordingPanelEventWatcher::watchClicksAndKeysElsewhere(QWidget &, Action onEvent)
{
    return watch(m_onClickOrKeyElsewhere, std::move(onEvent));
}

PanelEventWatcher::WatchPtr RecordingPanelEventWatcher::watchKeyStatusLoss(QWidget &, Action onLoss)
{
    return watch(m_onKeyStatusLoss, std::move(onLoss));
}

bool RecordingPanelEventWatcher::isWatching() const
{
    return m_onKey || m_onOutsideClick || m_onClickOrKeyElsewhere || m_onKeyStatusLoss;
}

std::optional<PanelEventWatcher::KeyResult> RecordingPanelEventWatcher::pressKey(QKeyCombination key)
{
    if (!m_onKey)
        return std::nullopt;
    const QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    const KeyHandler onKey = *m_onKey;
    return onKey(event);
}

void RecordingPanelEventWatcher::clickOutside()
{
    run(m_onOutsideClick);
}

void RecordingPanelEventWatcher::clickOrKeyElsewhere()
{
    run(m_onClickOrKeyElsewhere);
}

void RecordingPanelEventWatcher::loseKeyStatus()
{
    run(m_onKeyStatusLoss);
}

} // namespace folimo
