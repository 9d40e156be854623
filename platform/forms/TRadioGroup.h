#pragma once

#include "TControl.h"
#include "platform/typeset/InlineObject.h"

#include <QString>
#include <memory>
#include <vector>

class QButtonGroup;
class RadioGroupWidget;
class ReviewBand;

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
    // Chooses an option as the pupil's click does: OnClick is raised when the
    // choice moves, and the review ends. An index outside the options changes
    // nothing.
    void Choose(int index);

    // Raised when the pupil moves the choice to another option.
    TNotifyEvent OnClick;

    // A test question's worked solution, shown once the test is graded, and
    // the lesson it rests on: a topic of the lesson window, by its caption.
    bool HasSolution() const;
    std::string Lesson() const;
    // Shows under the question whether the chosen option is the right one,
    // marks both in the group and shows the worked solution. Any change of
    // any choice on the window ends the review of all its questions.
    void ShowReview(int right);
    bool Reviewed() const;
    // The band under the question while it is reviewed, else none.
    ReviewBand* Band() const;
    // Raised when the pupil follows the solution's link to its lesson.
    TNotifyEvent OnLessonClick;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    friend class FormBuilder;
    friend class TForm;
    RadioGroupWidget* Box() const;
    void HideReview();

    // The definition, until the widget exists.
    std::string caption_;
    std::vector<std::string> items_;
    int columns_;
    bool settingInCode_ = false;
    // The worked solution as stored, with its formulas' renderings.
    QString solution_;
    std::vector<std::shared_ptr<const InlineObject>> solutionObjects_;
    std::string lesson_;
    ReviewBand* band_ = nullptr;
};
