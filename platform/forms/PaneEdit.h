#pragma once

#include "platform/typeset/InlineObject.h"

#include <QPlainTextEdit>
#include <QString>

#include <memory>
#include <vector>

// The view of a text with typeset formulas and figures, as a lesson pane and a
// test's worked solution show it.
class PaneEdit : public QPlainTextEdit {
  public:
    explicit PaneEdit(QWidget* parent);

    // Shows text, whose formulas and figures are objects in order.
    void Fill(const QString& text, const std::vector<std::shared_ptr<const InlineObject>>& objects);

    // Paragraphs wrap into many lines: all of them are laid out whenever the
    // width or the text changes, so that the scroll bar always knows the
    // pane's whole length, not an estimate that grows as the pupil scrolls.
    void LayOutEveryParagraph();

    // The height of the whole text laid out at this width, frame included.
    int HeightAtWidth(int width);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    void TurnPage(bool forward);
};
