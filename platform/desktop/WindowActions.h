#pragma once
// desktop/: the program's place on the desktop: zoom, fitting, full screen, one
// program per user, start-up failures, toolkit options. May include embedded/ only.

class QMenu;
class QPoint;
class QWidget;

// What a teacher does to the window in front, from the keyboard, the wheel or
// a right-click menu: zoom every window in or out or back to normal, and show
// this one full screen and back.
//
// The keys are taken before any control sees them, so none of them ever types
// into a pane or a field: Ctrl+Plus (also Ctrl+= and the keypad's plus),
// Ctrl+Minus, Ctrl+0, Ctrl+wheel, F11, and Esc while full screen.
void InstallWindowKeys();

// Adds the four items, each showing its key, to a right-click menu of one of
// the program's windows.
void AddWindowActions(QMenu* menu, QWidget* window);

// Shows a control's own right-click menu at a global point with the four
// items added; it is deleted when it closes.
void ShowWithWindowActions(QMenu* menu, QWidget* control, const QPoint& at);
