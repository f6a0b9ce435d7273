#pragma once

#include "Clock.h"
#include "ConversionPicker.h"
#include "ConversionWidget.h"
#include "PanelEventWatcher.h"
#include "WidgetPanel.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace folimo {

// Owns the floating panel: the picker, or a short message. At most one panel
// exists at a time; showing anything first closes what is open.
class ConversionWidgetController final : public QObject, public ConversionPicker
{
public:
    ConversionWidgetController(PanelEventWatcher &watcher, Clock &clock);
    ~ConversionWidgetController() override;

    void show(const QString &text, PickAction onPick) override;
    void showMessage(const QString &message, const QString &systemImage) override;
    void dismiss() override;

private:
    // The panel may be closing from inside one of its own event handlers.
    struct DeleteLater
    {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    using PanelPtr = std::unique_ptr<WidgetPanel, DeleteLater>;
    using KeyResult = PanelEventWatcher::KeyResult;

    QCoro::Task<> dismissWhenShownFor(std::chrono::nanoseconds duration, QPointer<WidgetPanel> message);
    KeyResult handleKey(const QKeyEvent &event);
    void moveHighlight(int step);
    void highlight(CaseConversion mode);
    void pick(CaseConversion mode);
    ConversionWidget *makeWidget();
    static PanelPtr makePanel(FloatingPill *content);

    PanelEventWatcher &m_watcher;
    Clock &m_clock;
    PanelPtr m_panel;
    QPointer<ConversionWidget> m_hostingView;
    PickAction m_onPick;
    CaseConversion m_highlighted = CaseConversion::upper;
    PanelEventWatcher::WatchPtr m_keyMonitor;
    PanelEventWatcher::WatchPtr m_clickMonitor;
    PanelEventWatcher::WatchPtr m_resignKeyObserver;
};

} // namespace folimo
