/*
 * Wraps Qt actions and the menus that show them. Add puts an item's action on the bar or menu and
 * records the item, so Items keeps the order of adding.
 */
#include "TMenu.h"

#include "PlainText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(std::string name, QWidget* owner) : TObject(std::move(name)), action_(new QAction(owner))
{
    // The lambda holds a plain pointer to the item, so the item must live as long as its action
    // can be triggered.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (OnClick)
            OnClick(this);
    });
}

std::string TMenuItem::Caption() const
{
    QString text = action_->text();
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return S(text);
}

void TMenuItem::SetCaption(const std::string& caption) { action_->setText(ForMnemonicWidget(caption)); }

// Takes the same path as a real choice, so a disabled action does nothing.
void TMenuItem::Click() { action_->trigger(); }

TMainMenu::TMainMenu(std::string name, QMenuBar* bar) : TObject(std::move(name)), bar_(bar) {}

void TMainMenu::Add(TMenuItem* item)
{
    bar_->addAction(item->Action());
    items_.push_back(item);
}

TPopupMenu::TPopupMenu(std::string name, QWidget* owner) : TObject(std::move(name)), menu_(new QMenu(owner)) {}

void TPopupMenu::Add(TMenuItem* item)
{
    menu_->addAction(item->Action());
    items_.push_back(item);
}
