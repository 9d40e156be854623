/*
 * Puts a push button behind TButton: the caption is escaped on the way into the widget and read
 * back through the reverse conversion, and clicks are passed on to OnClick.
 */
#include "TButton.h"

#include "PlainText.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// A push button that Enter presses as well as Space, as on the classic desktop.
class ButtonWidget : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
            // The click comes a moment later, after the button has been seen pressed, so OnClick
            // runs once this handler has returned.
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

TButton::TButton(std::string name, TForm* form, std::string caption)
    : TControl(std::move(name), form), caption_(std::move(caption))
{
}

QWidget* TButton::CreateWidget(QWidget* parent)
{
    auto* button = new ButtonWidget(ForMnemonicWidget(caption_), parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // OnClick is read at each click, so a handler assigned after the widget was made still works,
    // and an empty one is passed over.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (OnClick)
            OnClick(this);
    });
    return button;
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

std::string TButton::Caption() const { return FromMnemonicWidget(Button()->text()); }

void TButton::Click() { Button()->click(); }
