#include "ConversionWidgetController.h"

#include "CaseText.h"
#include "WidgetMessage.h"
#include "WidgetPlacement.h"

#include <chrono>

namespace folimo {
namespace {

using namespace std::chrono_literals;

constexpr auto messageDuration = 1600ms;

} // namespace

ConversionWidgetController::ConversionWidgetController(PanelEventWatcher &watcher, Clock &clock)
    : m_watcher(watcher), m_clock(clock)
{
}

// Watches first, as in dismiss(); the panel goes at once, since no event loop
// may run after the controller is gone.
ConversionWidgetController::~ConversionWidgetController()
{
    m_keyMonitor.reset();
    m_clickMonitor.reset();
    m_resignKeyObserver.reset();
    delete m_panel.release();
}

void ConversionWidgetController::show(const QString &text, PickAction onPick)
{
    dismiss();
    m_onPick = std::move(onPick);
    m_highlighted = suggestion(text).value_or(CaseConversion::upper);

    ConversionWidget *widget = makeWidget();
    m_panel = makePanel(widget);
    m_hostingView = widget;
    m_panel->show();

    m_keyMonitor = m_watcher.watchKeys(*m_panel, [this](const QKeyEvent &event) { return handleKey(event); });
    m_clickMonitor = m_watcher.watchOutsideClicks(*m_panel, [this] { dismiss(); });
    m_resignKeyObserver = m_watcher.watchKeyStatusLoss(*m_panel, [this] { dismiss(); });
}

void ConversionWidgetController::showMessage(const QString &message, const QString &systemImage)
{
    dismiss();
    m_panel = makePanel(new WidgetMessage(message, systemImage));
    m_panel->setIgnoresMouseEvents(true);
    m_panel->show();

    m_clickMonitor = m_watcher.watchClicksAndKeysElsewhere(*m_panel, [this] { dismiss(); });
    dismissWhenShownFor(messageDuration, m_panel.get());
}

// Runs on its own, holding the controller and the message weakly: a message
// closed or replaced in the meantime is not this one, and what is shown stays.
QCoro::Task<> ConversionWidgetController::dismissWhenShownFor(std::chrono::nanoseconds duration,
                                                              QPointer<WidgetPanel> message)
{
    const QPointer<ConversionWidgetController> self(this);
    co_await m_clock.sleep(duration);
    if (self && message && m_panel.get() == message)
        dismiss();
}

// The watches go before the panel, so its closing is not taken for a loss of the keyboard.
void ConversionWidgetController::dismiss()
{
    m_keyMonitor.reset();
    m_clickMonitor.reset();
    m_resignKeyObserver.reset();
    if (m_panel) {
        m_panel->hide();
        m_panel.reset();
    }
    m_hostingView.clear();
    m_onPick = nullptr;
}

ConversionWidgetController::KeyResult ConversionWidgetController::handleKey(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(m_highlighted);
        return KeyResult::swallow;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift-Tab: modifiers are not looked at
    case Qt::Key_Right:
        moveHighlight(+1);
        return KeyResult::swallow;
    case Qt::Key_Left:
        moveHighlight(-1);
        return KeyResult::swallow;
    case Qt::Key_Escape:
        dismiss();
        return KeyResult::swallow;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        pick(allCases[event.key() - Qt::Key_1]);
        return KeyResult::swallow;
    default:
        return KeyResult::passOn;
    }
}

void ConversionWidgetController::moveHighlight(int step)
{
    const int count = int(allCases.size());
    const int index = digit(m_highlighted) - 1;
    highlight(allCases[(index + step + count) % count]);
}

void ConversionWidgetController::highlight(CaseConversion mode)
{
    m_highlighted = mode;
    if (m_hostingView)
        m_hostingView->setHighlighted(mode);
}

// The action is taken out first, so a key and a click back to back pick once.
void ConversionWidgetController::pick(CaseConversion mode)
{
    if (!m_onPick)
        return;
    const PickAction action = std::exchange(m_onPick, nullptr);
    dismiss();
    action(mode);
}

ConversionWidget *ConversionWidgetController::makeWidget()
{
    return new ConversionWidget(
        m_highlighted, [this](CaseConversion mode) { highlight(mode); },
        [this](CaseConversion mode) { pick(mode); });
}

ConversionWidgetController::PanelPtr ConversionWidgetController::makePanel(FloatingPill *content)
{
    const QSize size = content->sizeHint();
    return PanelPtr(new WidgetPanel(content, QRect(panelPosition(size), size)));
}

} // namespace folimo
