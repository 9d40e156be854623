#pragma once

#include "TControl.h"

class QPushButton;

class TButton : public TControl {
  public:
    TButton(std::string name, TForm* form, std::string caption);

    std::string Caption() const;

    // Presses the button as the pupil would.
    void Click();

    TNotifyEvent OnClick;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    QPushButton* Button() const;
    std::string caption_; // until the widget exists
};
