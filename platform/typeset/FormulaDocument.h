#pragma once
// typeset/: formulas and figures, read, laid out in a pane's text, drawn and
// read aloud. May include embedded/ only.

#include "InlineObject.h"
#include "PaneText.h"

#include <QPlainTextDocumentLayout>
#include <QString>

#include <memory>
#include <vector>

class Formula;
class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextFormat;

// A plain-text pane's document with formulas and figures in its text: each is
// one object character, drawn on the text's baseline at the size of the
// document's font, so it scales and stays crisp with it.
class FormulaLayout : public QPlainTextDocumentLayout {
  public:
    explicit FormulaLayout(QTextDocument* document);

    // The width of the pane's view, which limits an object's: a figure wider
    // than a line is drawn smaller. Set it before the pane lays out anew.
    void SetPaneWidth(qreal width);

  protected:
    void resizeInlineObject(QTextInlineObject item, int position, const QTextFormat& format) override;
    void drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject item, int position,
                          const QTextFormat& format) override;

  private:
    // Where an object stands in its line: a display is indented and set
    // apart; a formula in running text stands where the text puts it, with
    // paper kept clear above and below its ink.
    struct Placement {
        qreal indent = 0;
        qreal above = 0;
        qreal below = 0;
        qreal clearAbove = 0;
        qreal clearBelow = 0;
    };
    Placement PlaceOf(int position, const InlineObject& object) const;
    qreal IndentOf(const QTextBlock& block, const Formula& formula) const;

    qreal lineWidth_ = 0; // none until the pane has a width
};

// Fills an empty document: the text pieces, each formula or figure taken in
// turn from objects.
void FillWithObjects(QTextDocument* document, const std::vector<PanePiece>& pieces,
                     const std::vector<std::shared_ptr<const InlineObject>>& objects);

// Inserts an object at the cursor: one character standing for it, with the
// punctuation that closes on it drawn after it.
void InsertObject(QTextCursor& cursor, std::shared_ptr<const InlineObject> object, const QString& trailing = {});

// The formula or figure a character of the document stands for; null for a
// character of text.
std::shared_ptr<const InlineObject> ObjectOf(const QTextFormat& format);

// What the document draws as text in its font: its words and the
// punctuation beside formulas, without the formulas and figures.
QString DrawnText(const QTextDocument* document);

// The document's text with every object in its linear form, and where each
// position of the document falls in it.
class LinearText {
  public:
    explicit LinearText(const QTextDocument* document);

    const QString& Text() const { return text_; }
    // The offset in Text() where the document's position starts.
    int FromDocument(int position) const;
    // The document position that holds Text()'s offset (an object's, for any
    // offset inside its linear form).
    int ToDocument(int offset) const;
    // The stretch of the document from one position to another.
    QString Between(int from, int to) const;

  private:
    QString text_;
    std::vector<int> starts_; // per document position, and one past the end
};
