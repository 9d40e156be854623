#pragma once

#include "TControl.h"

#include <vector>

class QButtonGroup;
class QWidget;
class RadioGroupWidget;

// A framed group of options of which at most one is chosen. Nothing is chosen
// at first; the pupil can move the choice but never clear it, code can.
class TRadioGroup : public TControl {
  public:
    TRadioGroup(std::string name, QWidget* parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);

    void SetBounds(int left, int top, int width, int height) override;

    int Columns() const;
    void SetColumns(int columns);

    // -1 when nothing is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Raised when the pupil moves the choice to another option.
    TNotifyEvent OnClick;

  private:
    RadioGroupWidget* box_;
    QButtonGroup* group_;
    bool settingInCode_ = false;
};
