#pragma once

#include "InlineObject.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// A figure drawn on a line of its own in a lesson, from a PNG rendered at
// four times the size it has beside the pane's normal font, so that it stays
// sharp when the text is zoomed or the screen is dense. Copying and screen
// readers get its description.
class Figure : public InlineObject {
  public:
    Figure(const QString& description, QString path);

    const QString& Linear() const override { return linear_; }
    Size SizeBeside(const QFont& font, qreal lineWidth) const override;
    void Draw(QPainter* painter, const QRectF& rect) const override;
    bool Renders() const override;

  private:
    // The PNG's own size: four times the figure's beside the normal font.
    QSize Rendered() const;

    QString linear_;
    QString path_;
    mutable std::optional<QSize> rendered_;
    // The picture scaled to the size it was last drawn at, in device pixels:
    // the PNG itself is not kept.
    mutable QImage drawn_;
};

// The figure NAME of a window's content folder (content/Form3 holds
// figures/NAME.png); null where there is no such rendering.
std::shared_ptr<const Figure> FindFigure(const QString& folder, const QString& name, const QString& description);
