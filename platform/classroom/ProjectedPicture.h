#pragma once

#include "platform/typeset/InlineObject.h"

#include <QImage>

class TImage;

// A window's picture set in its lesson's text on a line of its own, centred,
// at the size it has beside the text's font (as the stored picture has beside
// the windows' 11-pixel font), smaller where the line or the screen is too
// short for it. Copying and screen readers get its description.
class ProjectedPicture : public InlineObject {
  public:
    // The picture frame outlives the view that shows it.
    explicit ProjectedPicture(const TImage& image);

    const QString& Linear() const override { return linear_; }
    Size SizeBeside(const QFont& font, qreal lineWidth) const override;
    void Draw(QPainter* painter, const QRectF& rect) const override;
    bool Renders() const override;

  private:
    const TImage& image_;
    QString linear_;
    // Decoded at the size last drawn, in device pixels.
    mutable QImage drawn_;
};
