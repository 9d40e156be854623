#pragma once

#include "TControl.h"

class QLabel;

// A caption painted on the window; sizes itself to its text.
class TLabel : public TControl {
  public:
    TLabel(std::string name, TForm* form, std::string caption);

    // The label keeps its place and takes the size of its caption.
    void SetBounds(int left, int top, int width, int height) override;

    std::string Caption() const;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    QLabel* Label() const;
    std::string caption_; // until the widget exists
};
