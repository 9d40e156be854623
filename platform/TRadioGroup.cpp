/*
 * Builds a framed set of radio buttons with a single choice. RadioGroupWidget holds the buttons
 * and places them; the QButtonGroup keeps the choice exclusive and numbers the buttons by
 * position, so the checked id is the item index. A change of items, columns or size leads back to
 * Arrange. Choices made by code pass through the same signal as the pupil's, and settingInCode_
 * keeps them from raising OnClick.
 */
#include "TRadioGroup.h"

#include "PlainText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace {

QString Unescaped(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return text;
}

} // namespace

// The frame with its caption; lays the options out in equal columns below the
// caption, filling each column top to bottom before the next.
class RadioGroupWidget : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

    int columns = 1;
    // A button's position here must equal its id in the group.
    std::vector<QRadioButton*> buttons;

    void Arrange()
    {
        const int count = static_cast<int>(buttons.size());
        if (count == 0)
            return;
        // Never more columns than options: 3 options in 5 columns use 3.
        const int cols = std::max(1, std::min(columns, count));
        // Rounds up, so 7 options in 3 columns stand as 3, 3 and 1. The last columns may stay
        // empty: 5 options in 4 columns stand as 2, 2 and 1.
        const int perColumn = (count + cols - 1) / cols;
        const int top = fontMetrics().height() + 1;
        const int areaHeight = std::max(1, height() - top - 2);
        // With a height of 100 and top at 17, 81 pixels remain, and 3 rows get 27 each.
        const int rowHeight = areaHeight / perColumn;
        const int columnWidth = std::max(1, (width() - 10) / cols);
        const int buttonHeight = std::min(rowHeight, buttons.front()->sizeHint().height());
        for (int i = 0; i < count; ++i) {
            const int col = i / perColumn;
            const int row = i % perColumn;
            // Centres the button in its row: 17 high in a row of 27, it starts 5 below the row's
            // top.
            const int y = top + row * rowHeight + (rowHeight - buttonHeight) / 2;
            buttons[i]->setGeometry(8 + col * columnWidth, y, std::min(columnWidth, width() - 9 - col * columnWidth),
                                    buttonHeight);
        }
    }

  protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGroupBox::resizeEvent(event);
        Arrange();
    }
};

TRadioGroup::TRadioGroup(std::string name, QWidget* parent)
    : TControl(name, new RadioGroupWidget(parent)), box_(static_cast<RadioGroupWidget*>(Widget())),
      group_(new QButtonGroup(box_))
{
    group_->setExclusive(true);
    // Moving the choice toggles two buttons, one off and one on; testing checked leaves one call.
    // Choosing the same option again toggles nothing.
    QObject::connect(group_, &QButtonGroup::idToggled, box_, [this](int, bool checked) {
        if (checked && !settingInCode_ && OnClick)
            OnClick(this);
    });
}

std::string TRadioGroup::Caption() const { return S(Unescaped(box_->title())); }

void TRadioGroup::SetCaption(const std::string& caption) { box_->setTitle(ForMnemonicWidget(caption)); }

std::vector<std::string> TRadioGroup::Items() const
{
    std::vector<std::string> items;
    for (const QRadioButton* button : box_->buttons)
        items.push_back(S(Unescaped(button->text())));
    return items;
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    // The choice goes with the old buttons, so nothing is chosen afterwards.
    for (QRadioButton* button : box_->buttons) {
        group_->removeButton(button);
        delete button;
    }
    box_->buttons.clear();
    for (const std::string& item : items) {
        auto* button = new QRadioButton(ForMnemonicWidget(item), box_);
        // The size before the button is added is its index, so ids run from 0. Without an explicit
        // id the group would hand out negative ones.
        group_->addButton(button, static_cast<int>(box_->buttons.size()));
        box_->buttons.push_back(button);
        // A child added to a window already on show stays hidden until shown itself.
        button->show();
    }
    box_->Arrange();
}

void TRadioGroup::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    // A hidden widget gets its resize event only when shown, so the buttons are placed here at
    // once.
    box_->Arrange();
}

int TRadioGroup::Columns() const { return box_->columns; }

void TRadioGroup::SetColumns(int columns)
{
    // Zero and negative counts become 1. The upper limit is applied in Arrange, so columns may be
    // set before the items.
    box_->columns = std::max(1, columns);
    box_->Arrange();
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index)
{
    const int count = static_cast<int>(box_->buttons.size());
    // The toggled signal is delivered inside setChecked, while the flag is still up.
    settingInCode_ = true;
    // An index outside the list clears the choice: with 3 options, both -1 and 3 do.
    if (index >= 0 && index < count) {
        box_->buttons[index]->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group refuses to uncheck its last button.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    settingInCode_ = false;
}
