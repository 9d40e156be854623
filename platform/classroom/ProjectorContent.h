#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// What a projector view shows: one window's content laid out anew for a whole
// screen, in parts the teacher turns through (a lesson window's topics, a
// test's questions). The view around it owns the screen, the keys that leave
// it and turn the parts, its own zoom level and the slim bar that names the
// part shown.
class ProjectorContent : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    // The parts in order, as the bar lists them, and the one shown.
    virtual QStringList Parts() const = 0;
    virtual int Part() const = 0;
    // Shows part `index` from its start; an index outside the parts changes
    // nothing.
    virtual void ShowPart(int index) = 0;

    // Sets the body text's height in pixels; everything else (formulas,
    // pictures, spacing) follows it.
    virtual void SetTextPixels(int pixels) = 0;

  signals:
    // The part shown has changed, by ShowPart or from within.
    void PartChanged();
};
