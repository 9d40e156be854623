#pragma once

#include "platform/typeset/InlineObject.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTimer>

#include <memory>
#include <vector>

// The view of a text with typeset formulas and figures, as a lesson pane and a
// test's worked solution show it.
class PaneEdit : public QPlainTextEdit {
  public:
    explicit PaneEdit(QWidget* parent);

    // Shows text, whose formulas and figures are objects in order.
    void Fill(const QString& text, const std::vector<std::shared_ptr<const InlineObject>>& objects);

    // Shows a document made for the view, with a FormulaLayout; takes it.
    void Take(QTextDocument* document);

    // Paragraphs wrap into many lines: all of them are laid out whenever the
    // width or the text changes, so that the scroll bar knows the pane's
    // whole length, not an estimate that grows as the pupil scrolls. A long
    // text is laid out a slice at a time: the first slice (what the pane shows
    // first) at once, the rest whenever the event loop is idle, so that
    // showing a pane never waits for its whole length.
    void LayOutEveryParagraph();
    // Lays out, at once, every paragraph up to and including this one that
    // is not laid out yet (an invalid block: all of them).
    void FinishLayout(const QTextBlock& upTo = {});

    // The height of the whole text laid out at this width, frame included.
    int HeightAtWidth(int width);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    void TurnPage(bool forward);
    // Lays out, from the first paragraph not laid out yet, every paragraph
    // up to number `through` and then some `characters` more; schedules the
    // next slice, if any is left, while shown.
    void LayOut(int through, int characters);

    // The first paragraph not laid out yet, -1 when all are.
    int nextToLayOut_ = -1;
    QTimer* nextSlice_;
};
