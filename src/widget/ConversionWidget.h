#pragma once

#include "CaseConversion.h"
#include "FloatingPill.h"
#include "ModeButton.h"

#include <array>

namespace folimo {

// The picker: one button per mode in a row. It never moves its own highlight;
// the controller sets it.
class ConversionWidget : public FloatingPill
{
public:
    using ModeAction = ModeButton::ModeAction;

    ConversionWidget(CaseConversion highlighted, ModeAction onHover, ModeAction onPick,
                     QWidget *parent = nullptr);

    void setHighlighted(CaseConversion mode);

private:
    std::array<ModeButton *, allCases.size()> m_buttons{};
};

} // namespace folimo
