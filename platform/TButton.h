#pragma once

#include "TControl.h"

class QWidget;
class ButtonWidget;

class TButton : public TControl {
  public:
    TButton(std::string name, QWidget* parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Presses the button as the pupil would.
    void Click();

    TNotifyEvent OnClick;

  private:
    ButtonWidget* button_;
};
