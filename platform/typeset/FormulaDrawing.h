#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QColor;
class QPainter;

// The drawing of a typeset formula, from the small part of SVG that our
// formula renderer writes: a view box, groups moved and scaled by their
// transforms, paths of straight lines and quadratic curves, and rectangles,
// all filled in the current colour and never stroked.
class FormulaDrawing {
  public:
    // Nothing, with the reason in why, where the SVG holds anything else or
    // has no size.
    static std::optional<FormulaDrawing> Parse(const QByteArray& svg, QString* why = nullptr);

    const QRectF& ViewBox() const { return viewBox_; }
    // Fills the view box's drawing into rect in one colour.
    void Draw(QPainter* painter, const QRectF& rect, const QColor& color) const;
    // Where the first equals sign starts, in the view box's units; nothing
    // where the formula has none.
    std::optional<qreal> EqualsLeft() const { return equalsLeft_; }

  private:
    QRectF viewBox_;
    // Each element's outline is filled on its own, as SVG fills it: two
    // glyphs that overlap stay filled where they meet, whichever way round
    // their outlines run.
    std::vector<QPainterPath> shapes_;
    std::optional<qreal> equalsLeft_;

    friend class DrawingReader;
};
