#include "WidgetPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace folimo {
namespace {

constexpr double centringFactor = 0.5;
constexpr double pointerGap = 6;

double maxX(const QRectF &r) { return r.x() + r.width(); }
double maxY(const QRectF &r) { return r.y() + r.height(); }

// Half-open on opposite sides, so a point on an edge shared by two screens
// belongs to one of them only.
bool containsPointer(const QRectF &frame, QPointF p)
{
    return p.x() >= frame.x() && p.x() < maxX(frame) && p.y() > frame.y() && p.y() <= maxY(frame);
}

// Qt's desktop has y growing downward from the top of the virtual desktop.
class FlippedDesktop
{
public:
    explicit FlippedDesktop(int primaryBottom) : m_primaryBottom(primaryBottom) {}

    QRectF rect(const QRect &r) const
    {
        return {double(r.x()), double(m_primaryBottom - r.y() - r.height()), double(r.width()),
                double(r.height())};
    }
    ScreenFrames frames(const QScreen &screen) const
    {
        return {rect(screen.geometry()), rect(screen.availableGeometry())};
    }
    QPointF point(QPoint p) const { return {double(p.x()), double(m_primaryBottom - p.y())}; }
    QPoint topLeft(QPointF origin, QSize size) const
    {
        return {int(std::lround(origin.x())),
                int(std::lround(m_primaryBottom - origin.y() - size.height()))};
    }

private:
    int m_primaryBottom;
};

} // namespace

QPointF origin(QSizeF size, QPointF pointer, const QList<ScreenFrames> &screens,
               const std::optional<ScreenFrames> &mainScreen)
{
    const auto onPointer = std::find_if(screens.begin(), screens.end(), [&](const ScreenFrames &s) {
        return containsPointer(s.frame, pointer);
    });
    std::optional<ScreenFrames> screen = onPointer != screens.end() ? *onPointer : mainScreen;
    if (!screen)
        return pointer;
    const QRectF v = screen->visibleFrame;

    double x = pointer.x() - centringFactor * size.width();
    double y = pointer.y() - size.height() - pointerGap;
    if (y < v.y())
        y = pointer.y() + pointerGap;

    x = std::max(x, v.x());
    y = std::max(y, v.y());
    x = std::min(x, maxX(v) - size.width());
    y = std::min(y, maxY(v) - size.height());
    return {x, y};
}

QPoint panelPosition(QSize size)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const FlippedDesktop desktop(primary ? primary->geometry().y() + primary->geometry().height() : 0);
    QList<ScreenFrames> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(desktop.frames(*screen));
    const auto main = primary ? std::optional(desktop.frames(*primary)) : std::nullopt;

    return desktop.topLeft(origin(size, desktop.point(QCursor::pos()), screens, main), size);
}

} // namespace folimo
