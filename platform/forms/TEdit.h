#pragma once

#include "TControl.h"

class QLineEdit;

// A single-line text field the pupil may type into.
class TEdit : public TControl {
  public:
    TEdit(std::string name, TForm* form, std::string text);

    std::string Text() const;
    void SetText(const std::string& text);

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    QLineEdit* Edit() const;
    std::string text_; // until the widget exists
};
