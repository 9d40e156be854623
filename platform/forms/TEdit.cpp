#include "TEdit.h"

#include "PlainText.h"
#include "platform/desktop/WindowActions.h"

#include <QContextMenuEvent>
#include <QLineEdit>

namespace {

// A field whose right-click menu offers zoom and full screen too.
class EditWidget : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        ShowWithWindowActions(createStandardContextMenu(), this, event->globalPos());
    }
};

} // namespace

TEdit::TEdit(std::string name, TForm* form, std::string text) : TControl(std::move(name), form), text_(std::move(text))
{
}

// A text the program writes is shown from its first character, as a classic
// field shows it; a line edit would show its end.
QWidget* TEdit::CreateWidget(QWidget* parent)
{
    auto* edit = new EditWidget(Q(text_), parent);
    edit->setCursorPosition(0);
    return edit;
}

QLineEdit* TEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }

std::string TEdit::Text() const { return S(Edit()->text()); }

void TEdit::SetText(const std::string& text)
{
    Edit()->setText(Q(text));
    Edit()->setCursorPosition(0);
}
