/*
 * Passes a window's closing, its return from minimised and its full-screen switches on to handlers
 * the form may leave unset.
 */
#include "FormWindow.h"

#include <QCloseEvent>
#include <QWindowStateChangeEvent>

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window) {}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Maximising also arrives here, without the minimised bit in the old state.
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized() && onRestored)
        onRestored();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (onClose)
        onClose();
}

void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shownBefore_ = true;
}

void FormWindow::ToggleFullScreen()
{
    if (!isFullScreen()) {
        if (!onFullScreen || !onFullScreen()) {
            // Equal rectangles mean no frame is known, so the earlier offset stays; with 4-pixel
            // borders and a 19-pixel title bar it becomes (4, 23).
            if (frameGeometry() != geometry())
                frameOffset_ = geometry().topLeft() - frameGeometry().topLeft();
            showFullScreen();
        }
        return;
    }
    // The window manager puts the window back at its place and size.
    showNormal();
    if (onLeftFullScreen)
        onLeftFullScreen();
}
