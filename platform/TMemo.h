#pragma once

#include "TControl.h"

#include <vector>

class QPlainTextEdit;
class QWidget;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text pane: wraps at word boundaries, keeps tabs and trailing
// blanks, and stays editable.
class TMemo : public TControl {
  public:
    TMemo(std::string name, QWidget* parent);

    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);

    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle style);

    QPlainTextEdit* Editor() const { return edit_; }

  private:
    QPlainTextEdit* edit_;
};
