#pragma once

#include "TObject.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TForm;

class TMenuItem : public TObject {
  public:
    TMenuItem(std::string name, const std::string& caption);
    ~TMenuItem() override;

    std::string Caption() const;

    // Chooses the item as the pupil would.
    void Click();

    QAction* Action() const { return action_.get(); }

    TNotifyEvent OnClick;

  private:
    std::unique_ptr<QAction> action_;
};

// A menu bar whose items stand directly on the bar, without drop-down lists.
class TMainMenu : public TObject {
  public:
    TMainMenu(std::string name, TForm* form, std::vector<TMenuItem*> items);

    const std::vector<TMenuItem*>& Items() const { return items_; }
    // The bar; asking for it builds the window.
    QMenuBar* Bar() const;

  private:
    friend class TForm;
    QMenuBar* Create(QWidget* window);

    TForm* form_;
    std::vector<TMenuItem*> items_;
    QMenuBar* bar_ = nullptr;
};

class TPopupMenu : public TObject {
  public:
    TPopupMenu(std::string name, TForm* form, std::vector<TMenuItem*> items);

    const std::vector<TMenuItem*>& Items() const { return items_; }
    // The menu; asking for it builds the window.
    QMenu* Menu() const;

  private:
    friend class TForm;
    QMenu* Create(QWidget* window);

    TForm* form_;
    std::vector<TMenuItem*> items_;
    QMenu* menu_ = nullptr;
};
