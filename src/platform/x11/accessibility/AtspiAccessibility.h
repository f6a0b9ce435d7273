#pragma once

#include "Accessibility.h"
#include "AtspiElement.h"
#include "FocusedWindowProcess.h"
#include "TerminalFocus.h"

typedef struct _AtspiEvent AtspiEvent;
typedef struct _AtspiEventListener AtspiEventListener;

namespace folimo {

// The accessibility service over AT-SPI. The focused element comes from a focus listener
// (its events arrive through the GLib loop under Qt's) and is confirmed before use; without
// a confirmed one, the active window of the X focus window's program is searched.
class AtspiAccessibility final : public Accessibility, public TerminalFocus
{
public:
    AtspiAccessibility();
    ~AtspiAccessibility() override;
    AtspiAccessibility(const AtspiAccessibility &) = delete;
    AtspiAccessibility &operator=(const AtspiAccessibility &) = delete;

    void setMessagingTimeout(std::chrono::milliseconds timeout) override;
    std::shared_ptr<AccessibleElement> focusedElement() override;

    // Whether the focused element has the terminal role.
    bool isTerminalFocused() override;

private:
    enum class Confirmation { focused, moved, silent };

    std::shared_ptr<AtspiElement> focusedAtspiElement();
    Confirmation confirmLastFocused(std::optional<quint32> processId);
    void forgetLastFocused();
    static void onEvent(AtspiEvent *event, void *self);

    FocusedWindowProcess m_focusedWindowProcess;
    GObjectPtr<AtspiAccessible> m_lastFocused;
    std::optional<quint32> m_lastFocusedProcessId;  // learnt once, it never changes
    GObjectPtr<AtspiEventListener> m_listener;
};

} // namespace folimo
