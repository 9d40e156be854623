#pragma once

#include "FormulaDrawing.h"
#include "InlineObject.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

// A typeset formula: its TeX source as it stands in a text ($…$, or $$…$$ in
// display style), the SVG it was rendered to, and its linear Unicode form,
// which copying and screen readers get. The rendering is read when the
// formula is first drawn or read out, not when it is found.
class Formula : public InlineObject {
  public:
    Formula(QString source, QString path);
    ~Formula();

    const QString& Source() const { return source_; }
    // Where its rendering is stored.
    const QString& Path() const { return path_; }
    const QString& Linear() const override;

    // Sizes in ems of the formula's own font: the width, and how far it
    // reaches above and below the baseline.
    qreal Width() const;
    qreal Ascent() const;
    qreal Descent() const;
    // How far from its left edge the first equals sign starts, in ems;
    // nothing where it has none.
    std::optional<qreal> EqualsLeft() const;

    // Its em beside text is sized so that its x stands as high as the text's.
    Size SizeBeside(const QFont& font, qreal lineWidth) const override;
    // Draws the formula to fill rect, as vectors: crisp at any scale.
    void Draw(QPainter* painter, const QRectF& rect) const override;
    // False where the SVG lacks its view box or linear form, does not parse
    // or has no size.
    bool Renders() const override;

    // Parses the drawings of up to `count` formulas found so far and not yet
    // drawn, in the order they were found; false once none is left. Idle time
    // spent here spares a lesson's first paint the parsing.
    static bool PrepareDrawings(int count);

  private:
    void Read() const;
    const FormulaDrawing* Drawing() const;

    QString source_;
    QString path_;
    mutable bool read_ = false;
    mutable QByteArray svg_;
    mutable QString linear_;
    // In thousandths of an em, the baseline at y = 0.
    mutable QRectF viewBox_;
    mutable bool parsed_ = false;
    mutable std::optional<FormulaDrawing> drawing_;
};

// A stretch of text, or a formula where the text has one.
struct TextPiece {
    QString text;
    bool isFormula = false;
};

// Splits a text at its formulas; nothing when a dollar sign is left open.
std::optional<std::vector<TextPiece>> SplitAtFormulas(const QString& text);

// The embedded rendering of a formula's source under a content folder, one
// per source; null when there is none (the source was edited without
// rendering it again).
std::shared_ptr<const Formula> FindFormula(const QString& contentRoot, const QString& source);
