/*
 * Fits window rectangles to a screen by cutting the size to the area first and then moving the
 * start on each axis.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The start of a span of this length that lies within [first, first + room).
int MoveIn(int start, int length, int first, int room) { return std::clamp(start, first, first + room - length); }

} // namespace

QRect FitIntoArea(const QRect& outer, const QRect& area)
{
    if (area.isEmpty())
        return outer;
    // Cutting the size first keeps the clamp's upper bound from falling below its lower one: a
    // 900-pixel window at 300 in an area from 0 to 1000 moves to 100.
    const int width = std::min(outer.width(), area.width());
    const int height = std::min(outer.height(), area.height());
    return {MoveIn(outer.x(), width, area.x(), area.width()), MoveIn(outer.y(), height, area.y(), area.height()), width,
            height};
}

QRect AvailableAreaAt(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
