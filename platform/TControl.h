#pragma once

#include "TObject.h"

class QWidget;

// A control placed on a window's client area; the Qt widget it owns holds all
// of its state.
class TControl : public TObject {
  public:
    TControl(std::string name, QWidget* widget);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);

    // The control's own flag, whether or not its window is shown.
    bool Visible() const;
    void SetVisible(bool visible);

    QWidget* Widget() const { return widget_; }

  private:
    QWidget* widget_;
};
