#pragma once

class QWidget;

// Shows the zoom level for a moment over the window in front whenever it
// changes, as browsers and document readers do: "150 %".
void InstallZoomBadge();

// Shows a level over a window for a moment, as the program's zoom shows its
// own: for a view with a level of its own.
void ShowLevelBadge(QWidget* window, int percent);

// The badge of a window, if it has shown one: for tests and screen readers.
QWidget* ZoomBadgeOf(QWidget* window);
