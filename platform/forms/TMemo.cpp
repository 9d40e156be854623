#include "TMemo.h"

#include "PlainText.h"
#include "platform/desktop/WindowActions.h"
#include "platform/typeset/FormulaDocument.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Classic edit controls put a tab stop every eight average characters.
void KeepTabStops(QPlainTextEdit* edit)
{
    edit->setTabStopDistance(8.0 * QFontMetrics(edit->font()).averageCharWidth());
}

class MemoWidget : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    // Paragraphs wrap into many lines: all of them are laid out whenever the
    // width or the text changes, so that the scroll bar always knows the
    // pane's whole length, not an estimate that grows as the pupil scrolls.
    void LayOutEveryParagraph()
    {
        auto* layout = static_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            layout->ensureBlockLayout(block);
        // The scroll range counts the lines of the last page by their heights,
        // which a tall formula changes without changing the count of lines.
        emit layout->documentSizeChanged(layout->documentSize());
    }

  protected:
    // Tab moves the focus on and never types a tab, also where the pane is
    // the only control that takes the focus and the focus stays put.
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && tabChangesFocus() &&
            !(event->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) &&
            event->modifiers() == Qt::NoModifier) {
            TurnPage(event->key() == Qt::Key_PageDown);
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // A page key turns the view by the lines it shows and takes the caret
    // along to the same place in view; at the first or last page, to the
    // start or end. The editor's own paging counts lines as if all were of one
    // height, and a tall formula left it moving the caret without the view.
    void TurnPage(bool forward)
    {
        QScrollBar* bar = verticalScrollBar();
        const QPoint caret = cursorRect().center();
        const int before = bar->value();
        bar->triggerAction(forward ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        const int turned = bar->value();
        QTextCursor cursor = textCursor();
        if (turned == before)
            cursor.movePosition(forward ? QTextCursor::End : QTextCursor::Start);
        else
            cursor = cursorForPosition(caret);
        setTextCursor(cursor);
        // Placing the caret may scroll a tall line into view: the page stays turned.
        bar->setValue(turned);
    }

    void changeEvent(QEvent* event) override
    {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            KeepTabStops(this);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        ShowWithWindowActions(createStandardContextMenu(event->pos()), this, event->globalPos());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        // The view has its new size already; the text is laid out anew for it.
        if (auto* layout = dynamic_cast<FormulaLayout*>(document()->documentLayout()))
            layout->SetPaneWidth(viewport()->width());
        QPlainTextEdit::resizeEvent(event);
        LayOutEveryParagraph();
    }

    // What is copied reads as text: each formula in its linear form.
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor selection = textCursor();
        auto* data = new QMimeData;
        data->setText(LinearText(document()).Between(selection.selectionStart(), selection.selectionEnd()));
        return data;
    }
};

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
    auto* edit = new MemoWidget(parent);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setTabChangesFocus(true);
    edit->setFrameShape(QFrame::StyledPanel);
    KeepTabStops(edit);
    QString text = QString::fromUtf8(text_);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    auto* document = new QTextDocument(edit);
    document->setDocumentLayout(new FormulaLayout(document));
    document->setDefaultFont(edit->font());
    // The loader has checked that every formula and figure is whole and rendered.
    FillWithObjects(document, SplitPaneText(text).pieces, objects_);
    edit->setDocument(document);
    QObject::connect(document, &QTextDocument::contentsChanged, edit, [edit] { edit->LayOutEveryParagraph(); });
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
    const int top = edit->cursorForPosition(QPoint(0, 0)).position();
    TControl::FollowZoom();
    // A plain-text pane scrolls by lines: find the line that holds the
    // position, counted from the document's start.
    const QTextBlock block = edit->document()->findBlock(top);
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
