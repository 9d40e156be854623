#include "Figure.h"

#include "platform/embedded/ContentFile.h"

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

// Figures are drawn for the panes' normal font at four times its size.
constexpr qreal kRenderedScale = 4;
// Space above and below a figure, in the text's pixel heights.
constexpr qreal kMargin = 0.4;

} // namespace

Figure::Figure(const QString& description, QString path)
    : linear_(QStringLiteral("Фигура: ") + description), path_(std::move(path))
{
}

QSize Figure::Rendered() const
{
    if (!rendered_) {
        rendered_ = QSize();
        if (std::optional<QByteArray> png = ReadContentFile(path_)) {
            QBuffer buffer(&*png);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            rendered_ = reader.size();
        }
    }
    return *rendered_;
}

InlineObject::Size Figure::SizeBeside(const QFont& font, qreal lineWidth) const
{
    const qreal text = QFontInfo(font).pixelSize();
    qreal scale = text / kStoredTextPixels / kRenderedScale;
    // A figure wider than the line is drawn smaller to fit it.
    if (lineWidth > 0 && Rendered().width() * scale > lineWidth)
        scale = lineWidth / Rendered().width();
    const qreal margin = kMargin * text;
    return {Rendered().width() * scale, Rendered().height() * scale + margin, margin};
}

void Figure::Draw(QPainter* painter, const QRectF& rect) const
{
    if (Rendered().isEmpty())
        return;
    const qreal height = rect.width() * Rendered().height() / Rendered().width();
    const QRectF box(rect.left(), rect.top() + (rect.height() - height) / 2, rect.width(), height);
    // Scaled once per size from the PNG, smoothly: the text's own size at the
    // screen's density.
    const qreal density = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QSize pixels(int(std::lround(box.width() * density)), int(std::lround(box.height() * density)));
    if (drawn_.size() != pixels && !pixels.isEmpty()) {
        if (std::optional<QByteArray> png = ReadContentFile(path_)) {
            QImage full = QImage::fromData(*png, "png");
            drawn_ = full.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    painter->drawImage(box, drawn_);
}

bool Figure::Renders() const
{
    if (Rendered().isEmpty())
        return false;
    std::optional<QByteArray> png = ReadContentFile(path_);
    return png && !QImage::fromData(*png, "png").isNull();
}

std::shared_ptr<const Figure> FindFigure(const QString& folder, const QString& name, const QString& description)
{
    const QString path = folder + QLatin1String("/figures/") + name + QLatin1String(".png");
    if (!QFile::exists(path))
        return nullptr;
    return std::make_shared<Figure>(description, path);
}
