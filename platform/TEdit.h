#pragma once

#include "TControl.h"

class QLineEdit;
class QWidget;

// A single-line text field the pupil may type into.
class TEdit : public TControl {
  public:
    TEdit(std::string name, QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);

  private:
    QLineEdit* edit_;
};
