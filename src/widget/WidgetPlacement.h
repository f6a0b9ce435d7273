#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace folimo {

// Placement works in desktop coordinates with the origin at the bottom left of
// the primary screen and y growing upward: a rectangle's y is its bottom edge.
struct ScreenFrames
{
    QRectF frame;
    QRectF visibleFrame; // the frame without panels and docks
};

// The bottom-left corner for a panel of this size: centred just below the
// pointer, above it when there is no room below, kept inside the visible frame
// of the screen under the pointer (or the main screen's).
QPointF origin(QSizeF size, QPointF pointer, const QList<ScreenFrames> &screens,
               const std::optional<ScreenFrames> &mainScreen);

// The top-left corner, in Qt's desktop coordinates, for a panel of this size
// shown now at the mouse pointer.
QPoint panelPosition(QSize size);

} // namespace folimo
