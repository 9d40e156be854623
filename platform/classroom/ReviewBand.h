#pragma once

#include "platform/typeset/InlineObject.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class PaneEdit;
class QLabel;

// Dark enough to read as text on the window's grey, and told apart by the
// mark's shape and by words too, not by colour alone.
inline const QColor kRightAnswerColor(0x1a, 0x6e, 0x2e);
inline const QColor kWrongAnswerColor(0xb0, 0x1e, 0x1e);

// What a graded question shows under it: a mark and a word for right or
// wrong, which option was chosen and which is right, the worked solution with
// its formulas typeset, and a link to the lesson it rests on.
class ReviewBand : public QWidget {
  public:
    ReviewBand(QWidget* parent, const QString& solution,
               const std::vector<std::shared_ptr<const InlineObject>>& objects, const QString& lesson);

    // Says whether the chosen option is the right one, and names both.
    void SetVerdict(bool right, const QString& chosen, const QString& answer);
    bool Right() const { return right_; }

    // The height the band needs at this width, in the font it shows; kept
    // until its verdict or its font changes.
    int HeightForWidth(int width);

    // Called when the pupil follows the link to the lesson.
    std::function<void()> onLesson;

    // Parts, for the keyboard's order and for tests.
    QLabel* Verdict() const { return verdict_; }
    PaneEdit* Solution() const { return solution_; }
    QLabel* Link() const { return link_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Places the parts at this width; returns the height they take.
    int Arrange(int width, bool place);
    int Indent() const;
    int Spacing() const;

    bool right_ = false;
    int measuredWidth_ = -1; // the width HeightForWidth last measured, -1 for none
    int measuredHeight_ = 0;
    QWidget* mark_;
    QLabel* verdict_;
    PaneEdit* solution_;
    QLabel* link_;
};
