#include "ClientArea.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

int ScrolledToShow(int at, int view, int start, int length, Longer longer)
{
    if (length <= view)
        return std::clamp(at, start + length - view, start);
    if (longer == Longer::ShowStart)
        return start;
    return std::clamp(at, start, start + length - view);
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

void ClientArea::ShowInView(const QRect& target, Longer longer, const QRect& alongside)
{
    const QSize view = viewport()->size();
    const auto follow = [&](QScrollBar* bar, int size, int start, int length, int otherStart, int otherLength) {
        if (otherLength > 0) {
            const int first = std::min(start, otherStart);
            const int last = std::max(start + length, otherStart + otherLength);
            if (last - first <= size) {
                start = first;
                length = last - first;
            }
        }
        bar->setValue(ScrolledToShow(bar->value(), size, start, length, longer));
    };
    follow(horizontalScrollBar(), view.width(), target.x(), target.width(), alongside.x(), alongside.width());
    follow(verticalScrollBar(), view.height(), target.y(), target.height(), alongside.y(), alongside.height());
}

void ClientArea::ShowWidgetInView(const QWidget* widget, Longer longer)
{
    QWidget* canvas = this->widget();
    if (widget && canvas->isAncestorOf(widget))
        ShowInView(QRect(widget->mapTo(canvas, QPoint()), widget->size()), longer);
}

bool ClientArea::focusNextPrevChild(bool next)
{
    // The toolkit's own scroll area would centre a control larger than the
    // view and leave a margin around the others: the control is shown as the
    // keys show it everywhere, from its start.
    if (!QWidget::focusNextPrevChild(next))
        return false;
    ShowWidgetInView(focusWidget(), Longer::ShowStart);
    return true;
}

void ClientArea::keyPressEvent(QKeyEvent* event)
{
    // An arrow key that the control with the focus passes on (past the last
    // option of a group) would step the view away from it.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        event->ignore();
        break;
    default:
        QScrollArea::keyPressEvent(event);
    }
}
