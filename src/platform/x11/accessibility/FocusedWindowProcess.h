#pragma once

#include <QtGlobal>

#include <optional>

typedef struct xcb_connection_t xcb_connection_t;

namespace folimo {

// The process that owns the window with the X input focus, as the window itself declares it.
class FocusedWindowProcess
{
public:
    FocusedWindowProcess();
    ~FocusedWindowProcess();
    FocusedWindowProcess(const FocusedWindowProcess &) = delete;
    FocusedWindowProcess &operator=(const FocusedWindowProcess &) = delete;

    // Absent without a display, without a focused window, or when no window declares its process.
    std::optional<quint32> processId() const;

private:
    std::optional<quint32> declaredProcessId(quint32 window) const;
    std::optional<quint32> parentWindow(quint32 window) const;

    xcb_connection_t *m_connection = nullptr;
    quint32 m_pidAtom = 0;
};

} // namespace folimo
