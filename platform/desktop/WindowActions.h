#pragma once
// desktop/: the program's place on the desktop: zoom, fitting, full screen, one
// program per user, start-up failures, toolkit options. May include embedded/ only.

#include <QKeySequence>
#include <QString>

#include <functional>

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

// An item a feature built on the windows adds to the right-click menu of the
// windows that have it, with its key, which the window keys take too.
struct WindowFeature {
    QString text;
    QKeySequence key;
    // Whether this window has it.
    std::function<bool(QWidget* window)> offered;
    std::function<void(QWidget* window)> act;
};
// Adds the feature, or puts it in the place of one of the same text.
void AddWindowFeature(WindowFeature feature);
