#include "TEdit.h"

#include "PlainText.h"

#include <QLineEdit>

TEdit::TEdit(std::string name, QWidget* parent)
    : TControl(name, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget()))
{
}

std::string TEdit::Text() const { return S(edit_->text()); }

void TEdit::SetText(const std::string& text) { edit_->setText(Q(text)); }
