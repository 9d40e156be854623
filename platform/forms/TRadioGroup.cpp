/*
 * Shows a framed set of radio buttons whose ids in the button group equal their positions in the
 * list, so an id serves directly as an index. Toggles made by the pupil and by code reach one
 * handler, which calls the watchers first and raises OnClick only for a newly checked button that
 * code did not set. SetItemIndex marks its change with a flag to keep OnClick silent, while Choose
 * clicks the button and so passes for the pupil.
 */
#include "TRadioGroup.h"

#include "PlainText.h"
#include "platform/desktop/Zoom.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

// The frame with its caption; lays the options out in equal columns below the
// caption, filling each column top to bottom before the next.
class RadioGroupWidget : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

    int columns = 1;
    QButtonGroup* group = nullptr;
    std::vector<QRadioButton*> buttons;

    // Needs the group to be set already. The old buttons are deleted at once, so pointers to them
    // must not be kept across a call.
    void SetOptions(const std::vector<std::string>& items)
    {
        for (QRadioButton* button : buttons) {
            group->removeButton(button);
            delete button;
        }
        buttons.clear();
        for (const std::string& item : items) {
            auto* button = new QRadioButton(ForMnemonicWidget(item), this);
            group->addButton(button, static_cast<int>(buttons.size()));
            buttons.push_back(button);
            button->show();
        }
    }

    void Arrange()
    {
        const int count = static_cast<int>(buttons.size());
        // Without options perColumn would come out as 0 and the row height would divide by it;
        // front() needs a button too.
        if (count == 0)
            return;
        // The frame's margins grow with the zoom level, as the text does.
        const Zoom& zoom = Zoom::Program();
        const int cols = std::max(1, std::min(columns, count));
        // Rounds up: 7 options in 3 columns fill them with 3, 3 and 1. With 4 options it gives 2
        // rows, so the third column stays empty.
        const int perColumn = (count + cols - 1) / cols;
        const int top = fontMetrics().height() + zoom.Scaled(1);
        const int areaHeight = std::max(1, height() - top - zoom.Scaled(2));
        const int rowHeight = areaHeight / perColumn;
        const int columnWidth = std::max(1, (width() - zoom.Scaled(10)) / cols);
        const int buttonHeight = std::min(rowHeight, buttons.front()->sizeHint().height());
        for (int i = 0; i < count; ++i) {
            const int col = i / perColumn;
            const int row = i % perColumn;
            // Centres the button in its row: with top 20, rows of 30 and buttons of 20, row 1
            // starts at 20 + 30 + 5 = 55.
            const int y = top + row * rowHeight + (rowHeight - buttonHeight) / 2;
            const int left = zoom.Scaled(8) + col * columnWidth;
            buttons[i]->setGeometry(left, y, std::min(columnWidth, width() - zoom.Scaled(1) - left), buttonHeight);
        }
    }

  protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGroupBox::resizeEvent(event);
        Arrange();
    }
};

TRadioGroup::TRadioGroup(std::string name, TForm* form, std::string caption, std::vector<std::string> items,
                         int columns)
    : TControl(std::move(name), form), caption_(std::move(caption)), items_(std::move(items)), columns_(columns)
{
}

QWidget* TRadioGroup::CreateWidget(QWidget* parent)
{
    auto* box = new RadioGroupWidget(ForMnemonicWidget(caption_), parent);
    box->group = new QButtonGroup(box);
    box->group->setExclusive(true);
    // Moving the choice toggles two buttons, the one left and the one taken, so the watchers run
    // twice for it.
    QObject::connect(box->group, &QButtonGroup::idToggled, box, [this, box](int id, bool checked) {
        for (const auto& watcher : watchers_)
            watcher();
        if (!checked || settingInCode_)
            return;
        // The toolkit's arrow keys choose the next option before they give it
        // the focus: it takes the focus here first, so that the window
        // scrolls last to what the choice shows (a lesson beside the list).
        if (box->isAncestorOf(QApplication::focusWidget()))
            box->buttons[static_cast<size_t>(id)]->setFocus(Qt::TabFocusReason);
        if (OnClick)
            OnClick(this);
    });
    box->columns = std::max(1, columns_);
    box->SetOptions(items_);
    return box;
}

RadioGroupWidget* TRadioGroup::Box() const { return static_cast<RadioGroupWidget*>(Widget()); }

void TRadioGroup::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    // A resize event does not come for an unchanged size, and waits while the widget is hidden, so
    // the options are arranged here as well.
    Box()->Arrange();
}

std::string TRadioGroup::Caption() const { return FromMnemonicWidget(Box()->title()); }

std::vector<std::string> TRadioGroup::Items() const
{
    std::vector<std::string> items;
    for (const QRadioButton* button : Box()->buttons)
        items.push_back(FromMnemonicWidget(button->text()));
    return items;
}

int TRadioGroup::Columns() const { return Box()->columns; }

int TRadioGroup::ItemIndex() const { return Box()->group->checkedId(); }

// An index outside the options, such as -1, clears the choice. The toggles arrive while setChecked
// runs, so the flag is up when the handler tests it; the watchers are called all the same. Setting
// the option already chosen toggles nothing.
void TRadioGroup::SetItemIndex(int index)
{
    RadioGroupWidget* box = Box();
    const int count = static_cast<int>(box->buttons.size());
    settingInCode_ = true;
    if (index >= 0 && index < count) {
        box->buttons[static_cast<size_t>(index)]->setChecked(true);
    } else if (QAbstractButton* checked = box->group->checkedButton()) {
        // An exclusive group refuses to uncheck its last button.
        box->group->setExclusive(false);
        checked->setChecked(false);
        box->group->setExclusive(true);
    }
    settingInCode_ = false;
}

void TRadioGroup::Choose(int index)
{
    const std::vector<QRadioButton*>& buttons = Box()->buttons;
    // The flag stays down here, so the handler goes on to OnClick. A disabled button ignores
    // click().
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[static_cast<size_t>(index)]->click();
}

bool TRadioGroup::HasSolution() const { return !lesson_.empty(); }

std::string TRadioGroup::Lesson() const { return lesson_; }

void TRadioGroup::WatchChoice(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

// Null for an index outside the options; the button stays owned by the box.
QAbstractButton* TRadioGroup::Option(int index) const
{
    const std::vector<QRadioButton*>& buttons = Box()->buttons;
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(index)] : nullptr;
}
