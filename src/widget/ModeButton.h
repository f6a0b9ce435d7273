#pragma once

#include "CaseConversion.h"

#include <QAbstractButton>

#include <functional>

namespace folimo {

// One mode in the picker: its sample text over its digit, on an accent capsule
// when highlighted. Keys reach the picker's controller, never this button.
class ModeButton : public QAbstractButton
{
public:
    using ModeAction = std::function<void(CaseConversion)>;

    ModeButton(CaseConversion mode, ModeAction onHover, QWidget *parent = nullptr);

    CaseConversion mode() const { return m_mode; }
    bool isHighlighted() const { return m_isHighlighted; }
    void setHighlighted(bool isHighlighted);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QFont symbolFont() const;
    QFont digitFont() const;

    CaseConversion m_mode;
    ModeAction m_onHover;
    bool m_isHighlighted = false;
};

} // namespace folimo
