/*
 * Provides a top-level widget that passes its closing on to a callback, and a scroll area whose
 * canvas is sized to the controls on it.
 */
#include "FormWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>

namespace {

// To a screen reader every window is a window (a frame), not a bare pane.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("FormWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window)
{
    // The static initializer runs for the first window alone, so later windows do not install the
    // factory again.
    static const bool installed = (QAccessible::installFactory(WindowAccessible), true);
    (void)installed;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The callback gets no event and so cannot refuse the closing; it may also be unset.
    event->accept();
    if (onClose)
        onClose();
}

ClientArea::ClientArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The canvas must keep the size FitContents gives it, not follow the viewport.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Needs the canvas set beforehand. Hidden controls count too, and an empty canvas becomes 1 by 1.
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
