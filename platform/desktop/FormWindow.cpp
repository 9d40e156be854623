#include "FormWindow.h"

#include "MemoryInUse.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

constexpr int kGiveBackAfterMilliseconds = 100;

} // namespace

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

void FormWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // After the window's pictures have given their pixels back, and after
    // the window shown instead has painted: once for a run of windows hidden.
    static QTimer* giveBack = [] {
        auto* timer = new QTimer(qApp);
        timer->setSingleShot(true);
        timer->setInterval(kGiveBackAfterMilliseconds);
        QObject::connect(timer, &QTimer::timeout, GiveBackFreedMemory);
        return timer;
    }();
    if (!giveBack->isActive())
        giveBack->start();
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
