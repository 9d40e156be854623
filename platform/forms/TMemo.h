#pragma once

#include "TControl.h"
#include "platform/typeset/InlineObject.h"

#include <QByteArray>
#include <memory>
#include <vector>

class QPlainTextEdit;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text pane: wraps at word boundaries, keeps tabs and trailing
// blanks, and stays editable. Formulas in its text are typeset and figures
// drawn; its lines, what is copied from it and what a screen reader reads give
// each formula in its linear form and each figure's description.
class TMemo : public TControl {
  public:
    // text: the stored lines, UTF-8, each ended by a line feed; objects: the
    // rendering of each formula and figure in it, in order.
    TMemo(std::string name, TForm* form, QByteArray text, std::vector<std::shared_ptr<const InlineObject>> objects,
          TScrollStyle scrollBars);

    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);

    TScrollStyle ScrollBars() const;

    QPlainTextEdit* Editor() const;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // Zoomed, the pane keeps its reading position: the line at its top stays
    // at its top.
    void FollowZoom() override;

  private:
    // The definition, until the widget exists.
    QByteArray text_;
    std::vector<std::shared_ptr<const InlineObject>> objects_;
    TScrollStyle scrollBars_;
};
