#include "ConversionWidget.h"

#include <QHBoxLayout>

namespace folimo {
namespace {

constexpr int buttonSpacing = 2;
constexpr int rowPadding = 4;

} // namespace

ConversionWidget::ConversionWidget(CaseConversion highlighted, ModeAction onHover, ModeAction onPick,
                                   QWidget *parent)
    : FloatingPill(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    row->setSpacing(buttonSpacing);
    for (std::size_t i = 0; i < allCases.size(); ++i) {
        const CaseConversion mode = allCases[i];
        m_buttons[i] = new ModeButton(mode, onHover, this);
        connect(m_buttons[i], &QAbstractButton::clicked, this, [onPick, mode] { onPick(mode); });
        row->addWidget(m_buttons[i], 0, Qt::AlignVCenter);
    }
    setHighlighted(highlighted);
}

void ConversionWidget::setHighlighted(CaseConversion mode)
{
    for (ModeButton *button : m_buttons)
        button->setHighlighted(button->mode() == mode);
}

} // namespace folimo
