/*
 * Wraps a QLabel as a caption that starts at the top-left corner of its area.
 */
#include "TLabel.h"

#include "PlainText.h"

#include <QLabel>

TLabel::TLabel(std::string name, QWidget* parent)
    : TControl(name, new QLabel(parent)), label_(static_cast<QLabel*>(Widget()))
{
    // Otherwise Qt guesses the format and may read a caption with tags as rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setMargin(0);
}

std::string TLabel::Caption() const { return S(label_->text()); }

void TLabel::SetCaption(const std::string& caption)
{
    label_->setText(Q(caption));
    // Replaces any size set before.
    label_->adjustSize();
}
