#pragma once

#include "FloatingPill.h"

#include <QString>

namespace folimo {

// A one-line message after a symbol, never shortened: a long text makes a wide pill.
class WidgetMessage : public FloatingPill
{
public:
    WidgetMessage(const QString &message, const QString &systemImage, QWidget *parent = nullptr);
};

} // namespace folimo
