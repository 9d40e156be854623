#pragma once

#include "TControl.h"

#include <vector>

class QButtonGroup;
class RadioGroupWidget;

// A framed group of options of which at most one is chosen. Nothing is chosen
// at first; the pupil can move the choice but never clear it, code can.
class TRadioGroup : public TControl {
  public:
    TRadioGroup(std::string name, TForm* form, std::string caption, std::vector<std::string> items, int columns);

    void SetBounds(int left, int top, int width, int height) override;

    std::string Caption() const;

    std::vector<std::string> Items() const;

    int Columns() const;

    // -1 when nothing is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Raised when the pupil moves the choice to another option.
    TNotifyEvent OnClick;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    RadioGroupWidget* Box() const;

    // The definition, until the widget exists.
    std::string caption_;
    std::vector<std::string> items_;
    int columns_;
    bool settingInCode_ = false;
};
