#include "SymbolImage.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>

namespace folimo {
namespace {

void drawLock(QPainter &painter, double s, const QColor &color)
{
    QPainterPath shackle;
    shackle.moveTo(0.3 * s, 0.5 * s);
    shackle.lineTo(0.3 * s, 0.32 * s);
    shackle.arcTo(QRectF(0.3 * s, 0.1 * s, 0.4 * s, 0.44 * s), 180, -180);
    shackle.lineTo(0.7 * s, 0.5 * s);
    painter.strokePath(shackle, QPen(color, 0.13 * s, Qt::SolidLine, Qt::FlatCap));
    QPainterPath body;
    body.addRoundedRect(QRectF(0.16 * s, 0.45 * s, 0.68 * s, 0.5 * s), 0.1 * s, 0.1 * s);
    painter.fillPath(body, color);
}

void drawTextCursor(QPainter &painter, double s, const QColor &color)
{
    painter.setPen(QPen(color, 0.11 * s, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0.5 * s, 0.12 * s), QPointF(0.5 * s, 0.88 * s));
    painter.drawLine(QPointF(0.3 * s, 0.1 * s), QPointF(0.7 * s, 0.1 * s));
    painter.drawLine(QPointF(0.3 * s, 0.9 * s), QPointF(0.7 * s, 0.9 * s));
}

void drawInformation(QPainter &painter, double s, const QColor &color)
{
    painter.setPen(QPen(color, 0.1 * s));
    painter.drawEllipse(QRectF(0.1 * s, 0.1 * s, 0.8 * s, 0.8 * s));
    painter.setPen(QPen(color, 0.12 * s, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0.5 * s, 0.44 * s), QPointF(0.5 * s, 0.72 * s));
    painter.setPen(QPen(color, 0.14 * s, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(QPointF(0.5 * s, 0.3 * s));
}

using Drawing = void (*)(QPainter &, double, const QColor &);

struct Symbol
{
    QLatin1StringView name;
    QLatin1StringView freedesktopName;
    Drawing draw;
};

constexpr Symbol symbols[] = {
    {QLatin1StringView("lock.fill"), QLatin1StringView("system-lock-screen"), drawLock},
    {QLatin1StringView("text.cursor"), QLatin1StringView("insert-text"), drawTextCursor},
};

const Symbol *findSymbol(const QString &name)
{
    for (const Symbol &symbol : symbols)
        if (name == symbol.name || name == symbol.freedesktopName)
            return &symbol;
    return nullptr;
}

QPixmap drawnImage(Drawing draw, int size, const QColor &color, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, size, color);
    return pixmap;
}

} // namespace

QPixmap symbolImage(const QString &name, int size, const QColor &color, qreal devicePixelRatio)
{
    const Symbol *symbol = findSymbol(name);
    const QIcon themed = QIcon::fromTheme(symbol ? QString(symbol->freedesktopName) : name);
    if (!themed.isNull())
        return themed.pixmap(QSize(size, size), devicePixelRatio);
    return drawnImage(symbol ? symbol->draw : drawInformation, size, color, devicePixelRatio);
}

} // namespace folimo
