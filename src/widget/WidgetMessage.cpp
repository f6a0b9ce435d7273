#include "WidgetMessage.h"

#include "SymbolImage.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace folimo {
namespace {

constexpr int fontPixelSize = 12;
constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 9;

} // namespace

WidgetMessage::WidgetMessage(const QString &message, const QString &systemImage, QWidget *parent)
    : FloatingPill(parent)
{
    QFont messageFont = font();
    messageFont.setPixelSize(fontPixelSize);
    messageFont.setWeight(QFont::Medium);

    auto *symbol = new QLabel(this);
    symbol->setPixmap(symbolImage(systemImage, QFontMetrics(messageFont).height(),
                                  palette().color(QPalette::PlaceholderText), devicePixelRatioF()));

    auto *text = new QLabel(message, this);
    text->setTextFormat(Qt::PlainText);
    text->setFont(messageFont);
    text->setForegroundRole(QPalette::WindowText);

    auto *row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    row->addWidget(text, 0, Qt::AlignVCenter);
}

} // namespace folimo
