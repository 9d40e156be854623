#include "ProjectedPicture.h"

#include "platform/forms/TImage.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A picture is never taller than this many lines of text, so that it and the
// lines that speak of it fit on one screen.
constexpr qreal kMostLines = 15;
// Space above and below it, in the text's heights.
constexpr qreal kMargin = 0.5;

qreal TextPixels(const QFont& font) { return QFontInfo(font).pixelSize(); }

} // namespace

ProjectedPicture::ProjectedPicture(const TImage& image)
    : image_(image), linear_(QStringLiteral("Фигура: ") + QString::fromStdString(image.Description()))
{
}

InlineObject::Size ProjectedPicture::SizeBeside(const QFont& font, qreal lineWidth) const
{
    const qreal text = TextPixels(font);
    const QSizeF own = image_.OwnSize();
    qreal scale = text / kStoredTextPixels;
    if (lineWidth > 0)
        scale = std::min(scale, lineWidth / own.width());
    scale = std::min(scale, kMostLines * text / own.height());
    const qreal margin = kMargin * text;
    // The whole line: the picture stands in its middle.
    return {std::max(lineWidth, own.width() * scale), own.height() * scale + margin, margin};
}

void ProjectedPicture::Draw(QPainter* painter, const QRectF& rect) const
{
    const qreal margin = kMargin * TextPixels(painter->font());
    const QSizeF own = image_.OwnSize();
    const qreal height = rect.height() - 2 * margin;
    const qreal width = height * own.width() / own.height();
    const QRectF box(rect.left() + (rect.width() - width) / 2, rect.top() + margin, width, height);
    const qreal density = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QSize pixels(int(std::lround(box.width() * density)), int(std::lround(box.height() * density)));
    if (drawn_.size() != pixels && !pixels.isEmpty())
        drawn_ = image_.PictureAt(pixels);
    painter->drawImage(box, drawn_);
}

bool ProjectedPicture::Renders() const { return !image_.OwnSize().isEmpty(); }
