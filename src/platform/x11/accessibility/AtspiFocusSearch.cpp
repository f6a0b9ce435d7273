#include <atspi/atspi.h>

#include "AtspiFocusSearch.h"

#include <algorithm>

namespace folimo {

namespace {

// Bounds on the search, against trees that are endless or huge.
constexpr int maxDepth = 64;
constexpr int maxChildren = 500;

bool hasState(AtspiStateSet *states, AtspiStateType state)
{
    return atspi_state_set_contains(states, state);
}

} // namespace

GObjectPtr<AtspiAccessible> AtspiFocusSearch::inProgram(std::optional<quint32> processId)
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

GObjectPtr<AtspiAccessible> AtspiFocusSearch::inActiveWindows(AtspiAccessible *application)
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

GObjectPtr<AtspiAccessible> AtspiFocusSearch::inSubtree(AtspiAccessible *node, int depth)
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

bool AtspiFocusSearch::belongsTo(AtspiAccessible *application, std::optional<quint32> processId)
{
    if (!processId)
        return true;
    // Answered by the bus, not by the program: a frozen program elsewhere costs nothing.
    GError *error = nullptr;
    const guint pid = atspi_accessible_get_process_id(application, &error);
    g_clear_error(&error);
    return pid == *processId;
}

int AtspiFocusSearch::childCount(AtspiAccessible *node)
{
    GError *error = nullptr;
    const int count = atspi_accessible_get_child_count(node, &error);
    return answered(error) ? count : 0;
}

GObjectPtr<AtspiAccessible> AtspiFocusSearch::child(AtspiAccessible *node, int index)
{
    GError *error = nullptr;
    GObjectPtr<AtspiAccessible> result(atspi_accessible_get_child_at_index(node, index, &error));
    return answered(error) ? std::move(result) : nullptr;
}

// Absent when the program doesn't answer: a failed call leaves only DEFUNCT.
GObjectPtr<AtspiStateSet> AtspiFocusSearch::stateSet(AtspiAccessible *node)
{
    GObjectPtr<AtspiStateSet> states(atspi_accessible_get_state_set(node));
    m_isStalled = m_isStalled || !states || hasState(states.get(), ATSPI_STATE_DEFUNCT);
    return m_isStalled ? nullptr : std::move(states);
}

bool AtspiFocusSearch::answered(GError *&error)
{
    if (!error)
        return true;
    g_clear_error(&error);
    m_isStalled = true;
    return false;
}

} // namespace folimo
