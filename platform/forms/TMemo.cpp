/*
 * Builds an editable text pane from stored UTF-8 text and its inline objects; from then on the
 * widget holds the content and the stored copies are cleared. Reading the lines goes through the
 * document's linear text, while setting them replaces the whole content with plain text. On zoom,
 * a visible pane notes the text position at its top before the base class follows the zoom, and
 * afterwards scrolls to the line that holds it.
 */
#include "TMemo.h"

#include "PaneEdit.h"
#include "PlainText.h"
#include "platform/typeset/FormulaDocument.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

void ApplyScrollBars(QPlainTextEdit* edit, TScrollStyle style)
{
    const bool vertical = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    const bool horizontal = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace

TMemo::TMemo(std::string name, TForm* form, QByteArray text, std::vector<std::shared_ptr<const InlineObject>> objects,
             TScrollStyle scrollBars)
    : TControl(std::move(name), form), text_(std::move(text)), objects_(std::move(objects)), scrollBars_(scrollBars)
{
}

QWidget* TMemo::CreateWidget(QWidget* parent)
{
    auto* edit = new PaneEdit(parent);
    edit->setFrameShape(QFrame::StyledPanel);
    QString text = QString::fromUtf8(text_);
    // The last line feed ends a line and would otherwise open an empty one after it. Only one is
    // removed, so blank lines stored at the end stay.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    edit->Fill(text, objects_);
    QTextDocument* document = edit->document();
    // A screen reader names the pane by its heading, a line of words.
    edit->setAccessibleName(document->firstBlock().text().remove(QChar::ObjectReplacementCharacter).trimmed());
    text_.clear();
    objects_.clear();
    ApplyScrollBars(edit, scrollBars_);
    return edit;
}

void TMemo::FollowZoom()
{
    QPlainTextEdit* edit = Editor();
    // A hidden pane is laid out only when it is shown: it keeps its line.
    if (!edit->isVisible()) {
        TControl::FollowZoom();
        return;
    }
    // Taken before the zoom, because new wrapping can change a line's number but not a character's
    // position.
    const int top = edit->cursorForPosition(QPoint(0, 0)).position();
    TControl::FollowZoom();
    // A plain-text pane scrolls by lines: find the line that holds the
    // position, counted from the document's start (every line above it laid
    // out at the new size).
    const QTextBlock block = edit->document()->findBlock(top);
    static_cast<PaneEdit*>(edit)->FinishLayout(block);
    const QTextLine line = block.layout()->lineForTextPosition(top - block.position());
    edit->verticalScrollBar()->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
}

QPlainTextEdit* TMemo::Editor() const { return static_cast<QPlainTextEdit*>(Widget()); }

std::vector<std::string> TMemo::Lines() const
{
    std::vector<std::string> lines;
    const QStringList parts = LinearText(Editor()->document()).Text().split(QLatin1Char('\n'));
    for (const QString& line : parts)
        lines.push_back(S(line));
    return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines)
{
    QStringList parts;
    for (const std::string& line : lines)
        parts << Q(line);
    Editor()->setPlainText(parts.join(QLatin1Char('\n')));
}

// Worked out from the editor's two policies, so it tells their present state, not the style given
// at construction.
TScrollStyle TMemo::ScrollBars() const
{
    const bool vertical = Editor()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const bool horizontal = Editor()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    if (vertical && horizontal)
        return TScrollStyle::ssBoth;
    if (vertical)
        return TScrollStyle::ssVertical;
    return horizontal ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone;
}
