#include <atspi/atspi.h>

#include "AtspiAccessibility.h"
#include "AtspiFocusSearch.h"

#include <array>

namespace folimo {

namespace {

const std::array focusEvents = {"object:state-changed:focused", "window:activate", "window:deactivate"};

// Until someone sets another: even a question asked before the first lookup is bounded.
constexpr auto defaultMessagingTimeout = std::chrono::milliseconds(500);

} // namespace

AtspiAccessibility::AtspiAccessibility()
{
    atspi_init();
    setMessagingTimeout(defaultMessagingTimeout);
    m_listener.reset(atspi_event_listener_new(&AtspiAccessibility::onEvent, this, nullptr));
    for (const char *event : focusEvents) {
        GError *error = nullptr;
        atspi_event_listener_register(m_listener.get(), event, &error);
        g_clear_error(&error);
    }
}

AtspiAccessibility::~AtspiAccessibility()
{
    for (const char *event : focusEvents) {
        GError *error = nullptr;
        atspi_event_listener_deregister(m_listener.get(), event, &error);
        g_clear_error(&error);
    }
}

void AtspiAccessibility::setMessagingTimeout(std::chrono::milliseconds timeout)
{
    atspi_set_timeout(int(timeout.count()), 0);
}

std::shared_ptr<AccessibleElement> AtspiAccessibility::focusedElement()
{
    return focusedAtspiElement();
}

bool AtspiAccessibility::isTerminalFocused()
{
    const std::shared_ptr<AtspiElement> element = focusedAtspiElement();
    return element && element->isTerminal();
}

std::shared_ptr<AtspiElement> AtspiAccessibility::focusedAtspiElement()
{
    const std::optional<quint32> processId = m_focusedWindowProcess.processId();
    const Confirmation confirmation = m_lastFocused ? confirmLastFocused(processId) : Confirmation::moved;
    if (confirmation == Confirmation::silent)
        forgetLastFocused();
    else if (confirmation == Confirmation::moved) {
        m_lastFocused = AtspiFocusSearch().inProgram(processId);
        m_lastFocusedProcessId = processId;
    }
    if (!m_lastFocused)
        return nullptr;
    return std::make_shared<AtspiElement>(addReference(m_lastFocused.get()));
}

AtspiAccessibility::Confirmation AtspiAccessibility::confirmLastFocused(std::optional<quint32> processId)
{
    if (!m_lastFocusedProcessId) {
        GError *error = nullptr;
        const guint pid = atspi_accessible_get_process_id(m_lastFocused.get(), &error);
        if (!error)
            m_lastFocusedProcessId = pid;
        g_clear_error(&error);
    }
    if (processId && m_lastFocusedProcessId != processId)
        return Confirmation::moved;
    GObjectPtr<AtspiStateSet> states(atspi_accessible_get_state_set(m_lastFocused.get()));
    // A failed call leaves only DEFUNCT; asking again would cost another timeout.
    if (!states || atspi_state_set_contains(states.get(), ATSPI_STATE_DEFUNCT))
        return Confirmation::silent;
    return atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED) ? Confirmation::focused : Confirmation::moved;
}

void AtspiAccessibility::forgetLastFocused()
{
    m_lastFocused.reset();
    m_lastFocusedProcessId.reset();
}

void AtspiAccessibility::onEvent(AtspiEvent *event, void *self)
{
    auto *accessibility = static_cast<AtspiAccessibility *>(self);
    const bool isWindowChange = !g_str_has_suffix(event->type, "focused");
    const bool gainsFocus = !isWindowChange && event->detail1 == 1 && event->source;
    const bool losesFocus = !isWindowChange && event->source == accessibility->m_lastFocused.get();
    // Qt sends no focus loss when its window deactivates: a window change forgets the element too.
    if (isWindowChange || gainsFocus || losesFocus)
        accessibility->forgetLastFocused();
    if (gainsFocus)
        accessibility->m_lastFocused = addReference(event->source);
    g_boxed_free(atspi_event_get_type(), event);
}

} // namespace folimo
