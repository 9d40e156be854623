#include "Heading.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

// Space above a heading, and below it, in the heights of its lines: its
// descenders keep clear of the text under it.
constexpr qreal kSpaceBefore = 0.6;
constexpr qreal kSpaceAfter = 0.2;
constexpr int kWrapped = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

Heading::Heading(QString words) : words_(std::move(words)) {}

InlineObject::Size Heading::SizeBeside(const QFont& font, qreal lineWidth) const
{
    const QFontMetricsF metrics(Bold(font));
    const qreal wrapAt = lineWidth > 0 ? lineWidth : std::numeric_limits<int>::max();
    const QRectF words = metrics.boundingRect(QRectF(0, 0, wrapAt, metrics.height()), kWrapped, words_);
    const qreal space = kSpaceBefore * metrics.height();
    return {std::min(words.width(), wrapAt), space + words.height() - metrics.descent(),
            metrics.descent() + kSpaceAfter * metrics.height()};
}

void Heading::Draw(QPainter* painter, const QRectF& rect) const
{
    painter->save();
    painter->setFont(Bold(painter->font()));
    const qreal space = kSpaceBefore * QFontMetricsF(painter->font()).height();
    // A hair wider than measured: the same words wrap at the same places.
    painter->drawText(QRectF(rect.left(), rect.top() + space, rect.width() + 1, rect.height() - space), kWrapped,
                      words_);
    painter->restore();
}
