/*
 * Stacks formulas on a white ground, first measuring them all in ems, then choosing the em in
 * pixels that fits the frame and drawing each at the left border.
 */
#include "FormulaPicture.h"

#include "Formula.h"

#include <QPainter>

#include <algorithm>

namespace {

// In ems of the formulas: the white border around them, and the space
// between one formula's lowest ink and the next one's highest.
constexpr qreal kBorder = 0.3;
constexpr qreal kGap = 0.7;

} // namespace

FormulaPicture::FormulaPicture(std::vector<std::shared_ptr<const Formula>> lines) : lines_(std::move(lines)) {}

void FormulaPicture::Draw(QPainter* painter, const QRectF& frame) const
{
    qreal width = 0;
    qreal height = 2 * kBorder - kGap;
    for (const auto& line : lines_) {
        width = std::max(width, line->Width());
        height += line->Ascent() + line->Descent() + kGap;
    }
    width += 2 * kBorder;
    if (width <= 0 || height <= 0)
        return;
    const qreal em = std::min(frame.width() / width, frame.height() / height);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(QRectF(frame.topLeft(), QSizeF(width, height) * em), Qt::white);
    painter->setPen(Qt::black);
    qreal top = kBorder;
    for (const auto& line : lines_) {
        const qreal tall = line->Ascent() + line->Descent();
        line->Draw(painter, QRectF(frame.left() + kBorder * em, frame.top() + top * em, line->Width() * em, tall * em));
        top += tall + kGap;
    }
    painter->restore();
}
