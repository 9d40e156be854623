/*
 * Gives each menu item an action and puts these actions on a menu bar or in a pop-up menu. A
 * choice on screen and a click from code both trigger the action, which calls the item's handler
 * if one is set. Asking for the bar or the menu first has the form realized.
 */
#include "TMenu.h"

#include "PlainText.h"
#include "TForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(std::string name, const std::string& caption)
    : TObject(std::move(name)), action_(std::make_unique<QAction>(ForMnemonicWidget(caption)))
{
    // The action is also the connection's context, so the link ends when the item destroys it.
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] {
        if (OnClick)
            OnClick(this);
    });
}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::Caption() const { return FromMnemonicWidget(action_->text()); }

void TMenuItem::Click() { action_->trigger(); }

TMainMenu::TMainMenu(std::string name, TForm* form, std::vector<TMenuItem*> items)
    : TObject(std::move(name)), form_(form), items_(std::move(items))
{
}

QMenuBar* TMainMenu::Create(QWidget* window)
{
    bar_ = new QMenuBar(window);
    // The bar only refers to the actions; each stays owned by its item.
    for (TMenuItem* item : items_)
        bar_->addAction(item->Action());
    return bar_;
}

QMenuBar* TMainMenu::Bar() const
{
    form_->Realize();
    return bar_;
}

TPopupMenu::TPopupMenu(std::string name, TForm* form, std::vector<TMenuItem*> items)
    : TObject(std::move(name)), form_(form), items_(std::move(items))
{
}

QMenu* TPopupMenu::Create(QWidget* window)
{
    menu_ = new QMenu(window);
    // The window's font, zoomed with it.
    menu_->setAttribute(Qt::WA_WindowPropagation);
    for (TMenuItem* item : items_)
        menu_->addAction(item->Action());
    return menu_;
}

QMenu* TPopupMenu::Menu() const
{
    form_->Realize();
    return menu_;
}
