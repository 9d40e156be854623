#pragma once

#include <QRectF>

#include <memory>
#include <vector>

class Formula;
class QPainter;

// Displayed formulas set one under another as a picture of them, black on
// white: drawn as vectors at the size shown, so as sharp as the text beside
// it at any zoom level, and by the same renderings as the text's formulas.
class FormulaPicture {
  public:
    explicit FormulaPicture(std::vector<std::shared_ptr<const Formula>> lines);

    // Draws it as large as it fits the frame, in its own proportions, from
    // the frame's top-left corner.
    void Draw(QPainter* painter, const QRectF& frame) const;

    const std::vector<std::shared_ptr<const Formula>>& Lines() const { return lines_; }

  private:
    std::vector<std::shared_ptr<const Formula>> lines_;
};
