/*
 * Presents an editable text pane as a list of lines, joined with line feeds on the way in and
 * split at them on the way out. The widget holds all the state: even the scroll bar style is
 * worked out again from its two policies. Tab stops are measured from the font, so they are set
 * again whenever it changes.
 */
#include "TMemo.h"

#include "PlainText.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextOption>

namespace {

// Classic edit controls put a tab stop every eight average characters.
void KeepTabStops(QPlainTextEdit* edit)
{
    // With an average character 6 pixels wide, a stop comes every 48 pixels.
    edit->setTabStopDistance(8.0 * QFontMetrics(edit->font()).averageCharWidth());
}

class MemoWidget : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void changeEvent(QEvent* event) override
    {
        // The base class handles the change first, so the measuring comes after its own update.
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            KeepTabStops(this);
    }
};

} // namespace

TMemo::TMemo(std::string name, QWidget* parent)
    : TControl(name, new MemoWidget(parent)), edit_(static_cast<QPlainTextEdit*>(Widget()))
{
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word wider than the pane is broken inside, since wrapped text gives no width to scroll to.
    edit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The Tab key moves to the next control; tabs already in the text stay.
    edit_->setTabChangesFocus(true);
    edit_->setFrameShape(QFrame::StyledPanel);
    KeepTabStops(edit_);
    SetScrollBars(TScrollStyle::ssNone);
}

std::vector<std::string> TMemo::Lines() const
{
    std::vector<std::string> lines;
    // Empty text splits into one empty line, so a memo set to no lines reads back as a list of
    // one.
    const QStringList parts = edit_->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : parts)
        lines.push_back(S(line));
    return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines)
{
    QStringList parts;
    for (const std::string& line : lines)
        parts << Q(line);
    // A line that itself holds a line feed comes back from Lines as two.
    edit_->setPlainText(parts.join(QLatin1Char('\n')));
}

TScrollStyle TMemo::ScrollBars() const
{
    // Only a bar that is always on counts, which matches the two policies SetScrollBars uses.
    const bool vertical = edit_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const bool horizontal = edit_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    if (vertical && horizontal)
        return TScrollStyle::ssBoth;
    if (vertical)
        return TScrollStyle::ssVertical;
    return horizontal ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone;
}

void TMemo::SetScrollBars(TScrollStyle style)
{
    const bool vertical = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    const bool horizontal = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
