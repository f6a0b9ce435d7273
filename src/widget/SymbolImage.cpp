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

void drawCheckmark(QPainter &painter, double s, const QColor &color)
{
    QPainterPath tick;
    tick.moveTo(0.18 * s, 0.52 * s);
    tick.lineTo(0.42 * s, 0.76 * s);
    tick.lineTo(0.84 * s, 0.26 * s);
    painter.strokePath(tick, QPen(color, 0.12 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawCheckmarkCircle(QPainter &painter, double s, const QColor &color)
{
    QPainterPath disc;
    disc.addEllipse(QRectF(0.04 * s, 0.04 * s, 0.92 * s, 0.92 * s));
    painter.fillPath(disc, color);
    QPainterPath tick;
    tick.moveTo(0.3 * s, 0.52 * s);
    tick.lineTo(0.45 * s, 0.67 * s);
    tick.lineTo(0.72 * s, 0.36 * s);
    painter.strokePath(tick, QPen(Qt::white, 0.1 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawDocuments(QPainter &painter, double s, const QColor &color)
{
    painter.setPen(QPen(color, 0.08 * s));
    painter.drawRoundedRect(QRectF(0.14 * s, 0.08 * s, 0.48 * s, 0.6 * s), 0.08 * s, 0.08 * s);
    painter.drawRoundedRect(QRectF(0.38 * s, 0.32 * s, 0.48 * s, 0.6 * s), 0.08 * s, 0.08 * s);
}

void drawGear(QPainter &painter, double s, const QColor &color)
{
    painter.translate(0.5 * s, 0.5 * s);
    for (int tooth = 0; tooth < 8; ++tooth) {
        painter.fillRect(QRectF(-0.08 * s, -0.46 * s, 0.16 * s, 0.2 * s), color);
        painter.rotate(45);
    }
    painter.setPen(QPen(color, 0.12 * s));
    painter.drawEllipse(QPointF(0, 0), 0.26 * s, 0.26 * s);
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
    {QLatin1StringView("checkmark"), QLatin1StringView("object-select"), drawCheckmark},
    {QLatin1StringView("checkmark.circle.fill"), QLatin1StringView("emblem-ok"), drawCheckmarkCircle},
    {QLatin1StringView("doc.on.doc"), QLatin1StringView("edit-copy"), drawDocuments},
    {QLatin1StringView("gearshape"), QLatin1StringView("preferences-system"), drawGear},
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
