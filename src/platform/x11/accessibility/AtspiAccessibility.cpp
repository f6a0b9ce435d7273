#include <atspi/atspi.h>

#include "AtspiAccessibility.h"

#include <array>

namespace folimo {

namespace {

const std::array focusEvents = {"object:state-changed:focused", "window:activate", "window:deactivate"};

// Bounds on the search, against trees that are endless or huge.
constexpr int maxDepth = 64;
constexpr int maxChildren = 500;

bool hasState(AtspiStateSet *states, AtspiStateType state)
{
    return atspi_state_set_contains(states, state);
}

// A depth-first search for the focused element that stops at the first question a
// program leaves unanswered, so a frozen program costs one timeout, not one per element.
class FocusSearch
{
public:
    GObjectPtr<AtspiAccessible> inProgram(std::optional<quint32> processId)
    {
        GObjectPtr<AtspiAccessible> desktop(atspi_get_desktop(0));
        const int count = childCount(desktop.get());
        for (int i = 0; i < count && !m_isStalled; ++i) {
            GObjectPtr<AtspiAccessible> application = child(desktop.get(), i);
            if (!application || !belongsTo(application.get(), processId))
                continue;
            if (GObjectPtr<AtspiAccessible> found = inActiveWindows(application.get()))
                return found;
        }
        return nullptr;
    }

private:
    GObjectPtr<AtspiAccessible> inActiveWindows(AtspiAccessible *application)
    {
        const int count = childCount(application);
        for (int i = 0; i < count && !m_isStalled; ++i) {
            GObjectPtr<AtspiAccessible> window = child(application, i);
            if (!window)
                continue;
            GObjectPtr<AtspiStateSet> states = stateSet(window.get());
            if (states && hasState(states.get(), ATSPI_STATE_ACTIVE))
                return inSubtree(window.get(), 0);
        }
        return nullptr;
    }

    GObjectPtr<AtspiAccessible> inSubtree(AtspiAccessible *node, int depth)
    {
        GObjectPtr<AtspiStateSet> states = stateSet(node);
        if (!states)
            return nullptr;
        if (hasState(states.get(), ATSPI_STATE_FOCUSED))
            return addReference(node);
        // Hidden subtrees can't hold the focus; lists that manage their items hold thousands.
        if ((depth > 0 && !hasState(states.get(), ATSPI_STATE_SHOWING))
            || hasState(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS) || depth >= maxDepth)
            return nullptr;
        const int count = std::min(childCount(node), maxChildren);
        for (int i = 0; i < count && !m_isStalled; ++i) {
            GObjectPtr<AtspiAccessible> next = child(node, i);
            if (!next)
                continue;
            if (GObjectPtr<AtspiAccessible> found = inSubtree(next.get(), depth + 1))
                return found;
        }
        return nullptr;
    }

    bool belongsTo(AtspiAccessible *application, std::optional<quint32> processId)
    {
        if (!processId)
            return true;
        GError *error = nullptr;
        const guint pid = atspi_accessible_get_process_id(application, &error);
        g_clear_error(&error);
        return pid == *processId;
    }

    int childCount(AtspiAccessible *node)
    {
        GError *error = nullptr;
        const int count = atspi_accessible_get_child_count(node, &error);
        return answered(error) ? count : 0;
    }

    GObjectPtr<AtspiAccessible> child(AtspiAccessible *node, int index)
    {
        GError *error = nullptr;
        GObjectPtr<AtspiAccessible> result(atspi_accessible_get_child_at_index(node, index, &error));
        return answered(error) ? std::move(result) : nullptr;
    }

    // Absent when the program doesn't answer: a failed call leaves only DEFUNCT.
    GObjectPtr<AtspiStateSet> stateSet(AtspiAccessible *node)
    {
        GObjectPtr<AtspiStateSet> states(atspi_accessible_get_state_set(node));
        m_isStalled = m_isStalled || !states || hasState(states.get(), ATSPI_STATE_DEFUNCT);
        return m_isStalled ? nullptr : std::move(states);
    }

    bool answered(GError *&error)
    {
        if (!error)
            return true;
        g_clear_error(&error);
        m_isStalled = true;
        return false;
    }

    bool m_isStalled = false;
};

} // namespace

AtspiAccessibility::AtspiAccessibility()
{
    atspi_init();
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
        m_lastFocused = FocusSearch().inProgram(processId);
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
    if (!states || hasState(states.get(), ATSPI_STATE_DEFUNCT))
        return Confirmation::silent;
    return hasState(states.get(), ATSPI_STATE_FOCUSED) ? Confirmation::focused : Confirmation::moved;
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
