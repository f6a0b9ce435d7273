#pragma once

#include "GObjectPtr.h"

#include <QtGlobal>

#include <optional>

typedef struct _AtspiAccessible AtspiAccessible;
typedef struct _AtspiStateSet AtspiStateSet;
typedef struct _GError GError;

namespace folimo {

// A depth-first search for the focused element in the active windows of one program. It
// stops at the first question a program leaves unanswered, so a frozen program costs one
// timeout, not one per element. One search per object.
class AtspiFocusSearch
{
public:
    // Every program's windows when the process id is absent.
    GObjectPtr<AtspiAccessible> inProgram(std::optional<quint32> processId);

private:
    GObjectPtr<AtspiAccessible> inActiveWindows(AtspiAccessible *application);
    GObjectPtr<AtspiAccessible> inSubtree(AtspiAccessible *node, int depth);
    bool belongsTo(AtspiAccessible *application, std::optional<quint32> processId);
    int childCount(AtspiAccessible *node);
    GObjectPtr<AtspiAccessible> child(AtspiAccessible *node, int index);
    GObjectPtr<AtspiStateSet> stateSet(AtspiAccessible *node);
    bool answered(GError *&error);

    bool m_isStalled = false;
};

} // namespace folimo
