#pragma once

#include "TControl.h"
#include "platform/typeset/InlineObject.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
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
    // Chooses an option as the pupil's click does: OnClick is raised when the
    // choice moves, and the review ends. An index outside the options changes
    // nothing.
    void Choose(int index);

    // Raised when the pupil moves the choice to another option.
    TNotifyEvent OnClick;

    // Called whenever the choice changes, by the pupil or by code, before
    // OnClick: a feature that shows something of the choice follows here.
    void WatchChoice(std::function<void()> watcher);

    // The button of option `index`, for a feature that marks an option.
    QAbstractButton* Option(int index) const;

    // A test question's worked solution as the definition gives it, with its
    // formulas' renderings, and the lesson it rests on: a topic of a lesson
    // window, by its caption. Empty where the question has none.
    bool HasSolution() const;
    std::string Lesson() const;
    const QString& Solution() const { return solution_; }
    const std::vector<std::shared_ptr<const InlineObject>>& SolutionObjects() const { return solutionObjects_; }
    // Raised when the pupil follows the solution's link to its lesson.
    TNotifyEvent OnLessonClick;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    friend class FormBuilder;
    RadioGroupWidget* Box() const;

    // The definition, until the widget exists.
    std::string caption_;
    std::vector<std::string> items_;
    int columns_;
    bool settingInCode_ = false;
    // The worked solution as stored, with its formulas' renderings.
    QString solution_;
    std::vector<std::shared_ptr<const InlineObject>> solutionObjects_;
    std::string lesson_;
    std::vector<std::function<void()>> watchers_;
};
