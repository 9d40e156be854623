/*
 * Answers place, size and visibility straight from the Qt widget, with no copy that could fall out
 * of step.
 */
#include "TControl.h"

#include <QWidget>

TControl::TControl(std::string name, QWidget* widget) : TObject(std::move(name)), widget_(widget) {}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }

// isVisible would be false for every control until its window is shown.
bool TControl::Visible() const { return !widget_->isHidden(); }

void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }
