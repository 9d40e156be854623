#pragma once

// What a window's scrolling client area shows of a control.
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>

inline QPoint ScrolledTo(const QScrollArea* area)
{
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

inline void ScrollTo(QScrollArea* area, QPoint at)
{
    area->horizontalScrollBar()->setValue(at.x());
    area->verticalScrollBar()->setValue(at.y());
}

// Where a widget stands in the area's view.
inline QRect InView(const QScrollArea* area, const QWidget* widget)
{
    return {widget->mapTo(area->viewport(), QPoint()), widget->size()};
}

// Whether a span at `start` in a view `room` long shows whole where it fits;
// where it is longer, from its start or (a click's) filling the view.
inline bool Shown(int start, int length, int room, bool fromStart)
{
    if (length <= room)
        return start >= 0 && start + length <= room;
    return fromStart ? start == 0 : start <= 0 && start + length >= room;
}

inline bool Shown(const QRect& at, const QSize& view, bool fromStart)
{
    return Shown(at.x(), at.width(), view.width(), fromStart) && Shown(at.y(), at.height(), view.height(), fromStart);
}

inline QString Described(const QRect& at, const QSize& view)
{
    return QStringLiteral("%1,%2 %3x%4 in a view of %5x%6")
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height())
        .arg(view.width())
        .arg(view.height());
}
