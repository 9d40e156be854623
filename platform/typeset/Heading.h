#pragma once

#include "InlineObject.h"

#include <QString>

// A heading inside a pane, a line of its own in the text:
//   ## Words of the heading
// set in bold with space above it, so that it never reads as the end of the
// sentence before it. Copying and screen readers get its words.
class Heading : public InlineObject {
  public:
    explicit Heading(QString words);

    const QString& Linear() const override { return words_; }
    // Its words wrap at the line's width.
    Size SizeBeside(const QFont& font, qreal lineWidth) const override;
    // Draws it in the bold form of the painter's font.
    void Draw(QPainter* painter, const QRectF& rect) const override;
    bool Renders() const override { return !words_.isEmpty(); }

  private:
    QString words_;
};
