#include "FocusInView.h"

#include "ClientArea.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace {

ClientArea* ClientAreaOf(QWidget* widget)
{
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<ClientArea*>(above))
            return area;
    return nullptr;
}

// What a click shows: the part clicked that takes the focus by a click (an
// option of a group, a pane), else the control on the canvas that holds it.
QWidget* ClickedPart(QWidget* clicked, const QWidget* canvas)
{
    QWidget* part = clicked;
    while (part->parentWidget() != canvas && !(part->focusPolicy() & Qt::ClickFocus))
        part = part->parentWidget();
    return part;
}

bool FocusTakenByKeysOrCode(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

// Watches every widget's focus and presses, as they come.
class FocusInView final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
            Follow(static_cast<QWidget*>(watched), event);
        return false;
    }

  private:
    // Both as they come, never later: what the window shows follows from the
    // keys and clicks alone, whenever the window system delivers them.
    static void Follow(QWidget* widget, QEvent* event)
    {
        ClientArea* area = ClientAreaOf(widget);
        if (!area || widget == area->widget() || !area->widget()->isAncestorOf(widget))
            return;
        if (event->type() == QEvent::FocusIn) {
            if (FocusTakenByKeysOrCode(static_cast<QFocusEvent*>(event)->reason()))
                area->ShowWidgetInView(widget, Longer::ShowStart);
        } else if (!widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            // Once, for the widget pressed (not again for those a press it
            // leaves passes on to), as it is pressed: moved no further than
            // it takes, the part stays under the pointer for the release.
            area->ShowWidgetInView(ClickedPart(widget, area->widget()), Longer::FillView);
        }
    }
};

} // namespace

void InstallFocusInView()
{
    static const bool installed = (qApp->installEventFilter(new FocusInView(qApp)), true);
    (void)installed;
}
