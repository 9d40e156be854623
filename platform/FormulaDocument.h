#pragma once

#include "Formula.h"

#include <QPlainTextDocumentLayout>
#include <QString>

#include <memory>
#include <vector>

class QTextDocument;

// A plain-text pane's document with formulas in its text: each formula is one
// object character, drawn from its SVG on the text's baseline at the size of
// the document's font, so it scales and stays crisp with it.
class FormulaLayout : public QPlainTextDocumentLayout {
  public:
    explicit FormulaLayout(QTextDocument* document);

  protected:
    void resizeInlineObject(QTextInlineObject item, int position, const QTextFormat& format) override;
    void drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject item, int position,
                          const QTextFormat& format) override;
};

// Fills an empty document: the text pieces, each formula piece taken in turn
// from formulas.
void FillWithFormulas(QTextDocument* document, const std::vector<TextPiece>& pieces,
                      const std::vector<std::shared_ptr<const Formula>>& formulas);

// The document's text with every formula in its linear form, and where each
// position of the document falls in it.
class LinearText {
  public:
    explicit LinearText(const QTextDocument* document);

    const QString& Text() const { return text_; }
    // The offset in Text() where the document's position starts.
    int FromDocument(int position) const;
    // The document position that holds Text()'s offset (a formula's, for any
    // offset inside its linear form).
    int ToDocument(int offset) const;
    // The stretch of the document from one position to another.
    QString Between(int from, int to) const;

  private:
    QString text_;
    std::vector<int> starts_; // per document position, and one past the end
};
