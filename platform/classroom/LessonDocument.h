#pragma once

#include <QStringList>

#include <vector>

class QFont;
class QObject;
class QTextDocument;
class TForm;
class TMemo;
class TRadioGroup;

// A lesson window's lessons, each as one document that any view can show at
// any size: the lesson pane's text (as the pupil has it now) with its
// formulas and figures, and the window's pictures set in it after the
// paragraphs that speak of them, each on a line of its own.
class Lessons {
  public:
    explicit Lessons(const TForm& form);

    // Whether the window has lessons: one pane, or a pane for each topic of
    // a list that chooses among them.
    bool Any() const;

    // The lessons' names in order: the topics, or the window's caption.
    QStringList Names() const;
    int Count() const { return static_cast<int>(panes_.size()); }
    // The lesson shown in the window: the topic chosen, else the visible pane.
    int Shown() const;

    const std::vector<TMemo*>& Panes() const { return panes_; }
    // The list of topics, where there is one.
    TRadioGroup* Topics() const { return topics_; }

    // Lesson `index` as a new document, owned by parent, laid out with a
    // FormulaLayout in this font. onPage, where given, receives for each of
    // the pane's paragraphs its number in the document.
    QTextDocument* Document(int index, const QFont& font, QObject* parent, std::vector<int>* onPage = nullptr) const;

  private:
    const TForm& form_;
    std::vector<TMemo*> panes_;
    TRadioGroup* topics_ = nullptr;
};
