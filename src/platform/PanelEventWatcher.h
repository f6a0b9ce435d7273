#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <memory>

namespace folimo {

// What a floating panel needs to see beyond its own window: the keys while it
// holds the keyboard, clicks and keys that go to other programs, and the loss of
// its hold on the keyboard. Each watch lasts until it is destroyed, which may
// happen inside its own handler; a backend that cannot watch something returns
// no watch and the panel works without it.
class PanelEventWatcher
{
public:
    class Watch
    {
    public:
        virtual ~Watch() = default;
    };
    using WatchPtr = std::unique_ptr<Watch>;

    enum class KeyResult { swallow, passOn };
    using KeyHandler = std::function<KeyResult(const QKeyEvent &)>;
    using Action = std::function<void()>;

    virtual ~PanelEventWatcher() = default;

    // Takes the keyboard for the shown panel without taking the input focus from
    // the program that has it, and hands every key press to onKey first.
    virtual WatchPtr watchKeys(QWidget &panel, KeyHandler onKey) = 0;
    // Left and right button presses outside the panel; observed, never consumed.
    virtual WatchPtr watchOutsideClicks(QWidget &panel, Action onClick) = 0;
    // Left and right button presses and key presses that go to other programs.
    virtual WatchPtr watchClicksAndKeysElsewhere(QWidget &panel, Action onEvent) = 0;
    // The panel lost the keyboard: another program grabbed it, or the panel was
    // unmapped by someone else.
    virtual WatchPtr watchKeyStatusLoss(QWidget &panel, Action onLoss) = 0;
};

} // namespace folimo
