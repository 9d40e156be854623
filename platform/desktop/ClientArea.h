#pragma once

#include <QScrollArea>

// What to show of a control longer than the view along an axis.
enum class Longer {
    // Its start: what the keyboard or a chosen topic leads to reads from its
    // beginning.
    ShowStart,
    // The part in view, moved only as far as it takes to fill the view: a
    // click keeps its place under the pointer.
    FillView,
};

// The scroll position, along one axis, at which a view `view` pixels long,
// scrolled to `at`, shows the span [start, start + length) of its canvas: the
// same position if the span shows whole already, else the nearest that shows
// it whole; a span longer than the view as `longer` says.
int ScrolledToShow(int at, int view, int start, int length, Longer longer);

// The client area: scroll bars appear while some control reaches past it.
// It keeps the control with the focus in view, and the arrow keys belong to
// that control: they do not scroll the area away from it.
class ClientArea : public QScrollArea {
    Q_OBJECT

  public:
    explicit ClientArea(QWidget* parent);

    // Sizes the scrolled canvas to the controls' extent.
    void FitContents();

    // Scrolls as little as it takes to show `target` (canvas pixels) whole,
    // with `alongside` too along an axis where both fit.
    void ShowInView(const QRect& target, Longer longer, const QRect& alongside = {});
    // Shows a widget on the canvas, as ShowInView does.
    void ShowWidgetInView(const QWidget* widget, Longer longer);

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
};
