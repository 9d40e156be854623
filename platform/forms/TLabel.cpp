/*
 * Keeps a plain-text label that is filled from the stored caption when it is created and read back
 * from the widget afterwards.
 */
#include "TLabel.h"

#include "PlainText.h"

#include <QLabel>

TLabel::TLabel(std::string name, TForm* form, std::string caption)
    : TControl(std::move(name), form), caption_(std::move(caption))
{
}

QWidget* TLabel::CreateWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The default format would show a caption that looks like HTML as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setText(Q(caption_));
    return label;
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    Label()->adjustSize();
}

QLabel* TLabel::Label() const { return static_cast<QLabel*>(Widget()); }

std::string TLabel::Caption() const { return S(Label()->text()); }
