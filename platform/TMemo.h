#pragma once

#include "TControl.h"

#include <QByteArray>
#include <vector>

class QPlainTextEdit;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text pane: wraps at word boundaries, keeps tabs and trailing
// blanks, and stays editable.
class TMemo : public TControl {
  public:
    // text: the stored lines, UTF-8, each ended by a line feed.
    TMemo(std::string name, TForm* form, QByteArray text, TScrollStyle scrollBars);

    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);

    TScrollStyle ScrollBars() const;

    QPlainTextEdit* Editor() const;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    // The definition, until the widget exists.
    QByteArray text_;
    TScrollStyle scrollBars_;
};
