#pragma once

#include "LessonDocument.h"
#include "ProjectorContent.h"

#include <vector>

class PaneEdit;
class TForm;

// A lesson window's lessons for a projector view: the lesson of the chosen
// topic (or the window's one lesson) reflowed to a column of comfortable
// length in the screen's middle, its formulas at the text's size and the
// window's pictures set in the text where it speaks of them. Turning to
// another topic chooses it in the window too, as the pupil would.
class LessonPages : public ProjectorContent {
  public:
    explicit LessonPages(TForm& form);

    // Whether the window has lessons to show so.
    static bool Projects(const TForm& form);

    QStringList Parts() const override;
    int Part() const override;
    void ShowPart(int index) override;
    void SetTextPixels(int pixels) override;

    PaneEdit* Page() const { return page_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Sets the page from the lesson of the part shown; returns, for each of
    // the lesson's paragraphs, its number on the page.
    std::vector<int> Fill();
    void PlaceColumn();

    Lessons lessons_;
    int shown_ = 0;
    int textPixels_ = 24;
    PaneEdit* page_;
};
