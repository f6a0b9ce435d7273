#include "MenuBarIcon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace folimo::MenuBarIcon {
namespace {

constexpr int sizes[] = {16, 22, 24, 32, 48, 64, 128};
// Only the ratio counts: the letters as high as on a 16-point bar, 12-point bold.
constexpr double fontToHeight = 12.0 / 16.0;

QFont letterFont(double pixelSize)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::round(pixelSize))));
    font.setBold(true);
    return font;
}

QPixmap drawn(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, size, size), size * 0.22, size * 0.22);
    painter.fillPath(tile, QColor(40, 40, 44));

    const QString text = QStringLiteral("aA");
    QFont font = letterFont(size * fontToHeight);
    // The pair keeps a margin of one point on either side, as on the bar.
    const double room = size * (1.0 - 2.0 / 16.0);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    if (textWidth > room)
        font = letterFont(font.pixelSize() * room / textWidth);
    const QFontMetricsF metrics(font);
    // The capital's height centred vertically, the pair centred horizontally.
    const QPointF baseline(size / 2.0 - metrics.horizontalAdvance(text) / 2.0, size / 2.0 + metrics.capHeight() / 2.0);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(baseline, text);
    return pixmap;
}

QIcon build()
{
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(drawn(size));
    return icon;
}

} // namespace

const QIcon &image()
{
    static const QIcon icon = build();
    return icon;
}

} // namespace folimo::MenuBarIcon
