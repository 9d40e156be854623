/*
 * Declares menu items, each around one QAction, and the bar and popup that collect them. The
 * pointers here are plain: the Qt objects belong to their Qt parents, and the menus only borrow
 * their items.
 */
#pragma once

#include "TObject.h"

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class TMenuItem : public TObject {
  public:
    // The owner becomes the action's Qt parent and deletes it when it goes.
    TMenuItem(std::string name, QWidget* owner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Chooses the item as the pupil would.
    void Click();

    QAction* Action() const { return action_; }

    // May stay empty; a click then has no effect.
    TNotifyEvent OnClick;

  private:
    QAction* action_;
};

// A menu bar whose items stand directly on the bar, without drop-down lists.
class TMainMenu : public TObject {
  public:
    TMainMenu(std::string name, QMenuBar* bar);

    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    QMenuBar* Bar() const { return bar_; }

  private:
    QMenuBar* bar_;
    std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TObject {
  public:
    // Creates its own QMenu under the owner, while TMainMenu is handed a finished bar.
    TPopupMenu(std::string name, QWidget* owner);

    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    QMenu* Menu() const { return menu_; }

  private:
    QMenu* menu_;
    std::vector<TMenuItem*> items_;
};
