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
        if (!onFullScreen || !onFullScreen())
            showFullScreen();
        return;
    }
    // The window manager puts the window back at its place and size.
    showNormal();
    if (onLeftFullScreen)
        onLeftFullScreen();
}

ClientArea::ClientArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ClientArea::FitContents()
{
    QWidget* canvas = widget();
    int right = 1;
    int bottom = 1;
    for (QObject* child : canvas->children()) {
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow()) {
            right = std::max(right, control->x() + control->width());
            bottom = std::max(bottom, control->y() + control->height());
        }
    }
    canvas->resize(right, bottom);
}
