#pragma once

#include "ProjectorContent.h"

#include <vector>

class LargeOption;
class QLabel;
class QScrollArea;
class TForm;
class TImage;
class TRadioGroup;

// A test window's questions for a projector, one to a screen: its number, its
// words with its picture beside them, and its options, large. The test's own
// radio groups hold the answers: an option chosen here is chosen there as by
// the pupil's click, and the page shows the group's choice whenever it is
// shown or turned to.
class QuestionPages : public ProjectorContent {
    Q_OBJECT

  public:
    explicit QuestionPages(TForm& test, QWidget* parent = nullptr);

    // Whether the window has test questions to show so.
    static bool Projects(const TForm& form);

    QStringList Parts() const override;
    int Part() const override;
    void ShowPart(int index) override;
    void SetTextPixels(int pixels) override;

    // Parts of the page shown, for tests.
    QLabel* Heading() const { return heading_; }
    QLabel* Words() const { return words_; }
    // Hidden where the question has no picture.
    QLabel* Picture() const { return picture_; }
    const std::vector<LargeOption*>& Options() const { return options_; }
    // Whether the choice was right, while the window reviews the question.
    QLabel* Verdict() const { return verdict_; }
    QWidget* Page() const { return page_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Question {
        TRadioGroup* group;
        TImage* picture; // null for none
    };

    // Fills the page with the question shown.
    void Fill();
    // Shows the group's choice and, while it is reviewed, its verdict.
    void FollowChoice();
    void Choose(int option);
    // Moves the choice (and the focus) one option up or down.
    void Step(int by);
    bool TakeKey(QKeyEvent* event);
    void Arrange();
    QSize PictureSize(int room, int screenHeight) const;
    void Draw(QSize size);

    std::vector<Question> questions_;
    int part_ = 0;
    int pixels_ = 24;
    QSize drawn_; // the size the picture shown was decoded at
    QScrollArea* scroller_;
    QWidget* page_;
    QLabel* heading_;
    QLabel* words_;
    QLabel* picture_;
    QLabel* verdict_;
    std::vector<LargeOption*> options_;
};
