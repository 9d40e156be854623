/*
 * Keeps the stored text until the line edit is created from it; afterwards the widget alone holds
 * the text.
 */
#include "TEdit.h"

#include "PlainText.h"

#include <QLineEdit>

TEdit::TEdit(std::string name, TForm* form, std::string text) : TControl(std::move(name), form), text_(std::move(text))
{
}

QWidget* TEdit::CreateWidget(QWidget* parent) { return new QLineEdit(Q(text_), parent); }

// The cast relies on CreateWidget making a QLineEdit.
QLineEdit* TEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }

std::string TEdit::Text() const { return S(Edit()->text()); }

void TEdit::SetText(const std::string& text) { Edit()->setText(Q(text)); }
