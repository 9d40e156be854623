#pragma once

#include <QRectF>
#include <QString>

class QFont;
class QPainter;

// The stored window layouts set their text 11 pixels high: their pictures and
// figures are drawn beside text of that height, and grow with a larger one.
constexpr qreal kStoredTextPixels = 11;

// Something a pane's text holds in one character's place and draws itself:
// a typeset formula, or a figure on a line of its own.
class InlineObject {
  public:
    // Its size in pixels beside text in a font, where a line is width pixels
    // wide at most.
    struct Size {
        qreal width = 0;
        qreal ascent = 0; // above the baseline
        qreal descent = 0;
    };

    virtual ~InlineObject() = default;

    // What copying and screen readers get in its place.
    virtual const QString& Linear() const = 0;
    virtual Size SizeBeside(const QFont& font, qreal lineWidth) const = 0;
    // Draws it to fill rect, which has the size SizeBeside gave.
    virtual void Draw(QPainter* painter, const QRectF& rect) const = 0;
    // False where its rendering is missing, broken or has no size.
    virtual bool Renders() const = 0;
};
