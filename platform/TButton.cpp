/*
 * Wraps a Qt push button so that mouse, keyboard and Click all reach OnClick through the one
 * clicked signal.
 */
#include "TButton.h"

#include "PlainText.h"

#include <QKeyEvent>
#include <QPushButton>

// A push button that Enter presses as well as Space, as on the classic desktop.
class ButtonWidget : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
            // Shows the button going down and emits clicked a moment later, not within this call.
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

TButton::TButton(std::string name, QWidget* parent)
    : TControl(name, new ButtonWidget(parent)), button_(static_cast<ButtonWidget*>(Widget()))
{
    button_->setAutoDefault(false);
    button_->setFocusPolicy(Qt::StrongFocus);
    // OnClick is looked up at each click, so it may be set or replaced after construction; calling
    // an empty one would throw.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (OnClick)
            OnClick(this);
    });
}

std::string TButton::Caption() const
{
    // A doubled ampersand stands for a plain one: R&&D reads back as R&D.
    QString text = button_->text();
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return S(text);
}

void TButton::SetCaption(const std::string& caption) { button_->setText(ForMnemonicWidget(caption)); }

void TButton::Click() { button_->click(); }
