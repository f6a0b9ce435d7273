#include "ModeButton.h"

#include "CaseText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace folimo {
namespace {

constexpr int symbolPixelSize = 13;
constexpr int digitPixelSize = 9;
constexpr double digitOpacity = 0.6;
constexpr double lineSpacing = 1;
constexpr double minimumStackWidth = 46;
constexpr double verticalPadding = 5;
constexpr double horizontalPadding = 4;

} // namespace

ModeButton::ModeButton(CaseConversion mode, ModeAction onHover, QWidget *parent)
    : QAbstractButton(parent), m_mode(mode), m_onHover(std::move(onHover))
{
    setFocusPolicy(Qt::NoFocus);
    setToolTip(labelText(mode));
    setAccessibleName(labelText(mode));
}

void ModeButton::setHighlighted(bool isHighlighted)
{
    if (m_isHighlighted == isHighlighted)
        return;
    m_isHighlighted = isHighlighted;
    update();
}

QFont ModeButton::symbolFont() const
{
    QFont result = font();
    result.setPixelSize(symbolPixelSize);
    result.setWeight(QFont::DemiBold);
    return result;
}

QFont ModeButton::digitFont() const
{
    QFont result = font();
    result.setPixelSize(digitPixelSize);
    result.setWeight(QFont::Medium);
    return result;
}

QSize ModeButton::sizeHint() const
{
    const QFontMetricsF symbolMetrics(symbolFont());
    const QFontMetricsF digitMetrics(digitFont());
    const double stackWidth =
        std::max({minimumStackWidth, symbolMetrics.horizontalAdvance(symbolText(m_mode)),
                  digitMetrics.horizontalAdvance(QString::number(digit(m_mode)))});
    const double stackHeight = symbolMetrics.height() + lineSpacing + digitMetrics.height();
    return {int(std::ceil(stackWidth + 2 * horizontalPadding)),
            int(std::ceil(stackHeight + 2 * verticalPadding))};
}

void ModeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (m_isHighlighted) {
        const double radius = bounds.height() / 2;
        QPainterPath capsule;
        capsule.addRoundedRect(bounds, radius, radius);
        painter.fillPath(capsule, palette().color(QPalette::Highlight));
    }

    const QColor color = palette().color(m_isHighlighted ? QPalette::HighlightedText : QPalette::WindowText);
    const QFontMetricsF symbolMetrics(symbolFont());
    const QFontMetricsF digitMetrics(digitFont());
    const double stackHeight = symbolMetrics.height() + lineSpacing + digitMetrics.height();
    const double top = (bounds.height() - stackHeight) / 2;

    painter.setPen(color);
    painter.setFont(symbolFont());
    painter.drawText(QRectF(0, top, bounds.width(), symbolMetrics.height()), Qt::AlignCenter,
                     symbolText(m_mode));

    QColor digitColor = color;
    digitColor.setAlphaF(digitOpacity * color.alphaF());
    painter.setPen(digitColor);
    painter.setFont(digitFont());
    painter.drawText(QRectF(0, top + symbolMetrics.height() + lineSpacing, bounds.width(), digitMetrics.height()),
                     Qt::AlignCenter, QString::number(digit(m_mode)));
}

void ModeButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_onHover(m_mode);
}

} // namespace folimo
