#pragma once

#include "AccessibleElement.h"
#include "GObjectPtr.h"

typedef struct _AtspiAccessible AtspiAccessible;

namespace folimo {

// An element seen through AT-SPI. Speaks UTF-16 to the program whatever unit its
// toolkit counts in.
class AtspiElement final : public AccessibleElement
{
public:
    explicit AtspiElement(GObjectPtr<AtspiAccessible> accessible);

    bool isSecureTextField() override;
    std::optional<QString> selectedText() override;
    std::optional<TextRange> selectedRange() override;
    bool setSelectedText(const QString &text) override;
    void setSelectedRange(TextRange range) override;

    bool isTerminal();

private:
    struct Span;
    enum class Units;

    bool hasRole(int atspiRole);
    bool isEditable();
    std::optional<Span> selection();
    std::optional<QString> text(int start, int end);
    Units units();

    GObjectPtr<AtspiAccessible> m_accessible;
    std::optional<Units> m_units;
};

} // namespace folimo
