#pragma once

#include <QRect>

// Where a window of this outer geometry stands within a screen's available
// area: where it is, if it fits; moved in, if it reaches past an edge; as
// large as the area, if it is larger.
QRect FitIntoArea(const QRect& outer, const QRect& area);

// The available area of the screen that holds this point, or of the primary
// screen if none does.
QRect AvailableAreaAt(const QPoint& point);
