#pragma once

#include "TControl.h"

class QLabel;
class QWidget;

// A caption painted on the window; sizes itself to its text.
class TLabel : public TControl {
  public:
    TLabel(std::string name, QWidget* parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

  private:
    QLabel* label_;
};
