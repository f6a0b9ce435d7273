#include "QtPanelEventWatcher.h"

#include <QPointer>

namespace folimo {
namespace {

class KeyFilter : public QObject
{
public:
    explicit KeyFilter(PanelEventWatcher::KeyHandler onKey) : m_onKey(std::move(onKey)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress &&
               m_onKey(static_cast<const QKeyEvent &>(*event)) == PanelEventWatcher::KeyResult::swallow;
    }

private:
    PanelEventWatcher::KeyHandler m_onKey;
};

class KeyWatch : public PanelEventWatcher::Watch
{
public:
    KeyWatch(QWidget &panel, PanelEventWatcher::KeyHandler onKey)
        : m_panel(&panel), m_filter(new KeyFilter(std::move(onKey)))
    {
        panel.installEventFilter(m_filter);
        panel.grabKeyboard();
    }

    // The watch may end inside its own key handler: the filter outlives that call.
    ~KeyWatch() override
    {
        if (m_panel) {
            m_panel->releaseKeyboard();
            m_panel->removeEventFilter(m_filter);
        }
        m_filter->deleteLater();
    }

private:
    QPointer<QWidget> m_panel;
    KeyFilter *m_filter;
};

} // namespace

PanelEventWatcher::WatchPtr QtPanelEventWatcher::watchKeys(QWidget &panel, KeyHandler onKey)
{
    return std::make_unique<KeyWatch>(panel, std::move(onKey));
}

PanelEventWatcher::WatchPtr QtPanelEventWatcher::watchOutsideClicks(QWidget &, Action)
{
    return nullptr;
}

PanelEventWatcher::WatchPtr QtPanelEventWatcher::watchClicksAndKeysElsewhere(QWidget &, Action)
{
    return nullptr;
}

PanelEventWatcher::WatchPtr QtPanelEventWatcher::watchKeyStatusLoss(QWidget &, Action)
{
    return nullptr;
}

} // namespace folimo
