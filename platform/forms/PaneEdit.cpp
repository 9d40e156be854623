#include "PaneEdit.h"

#include "platform/desktop/WindowActions.h"
#include "platform/typeset/FormulaDocument.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <limits>

namespace {

// Classic edit controls put a tab stop every eight average characters.
void KeepTabStops(QPlainTextEdit* edit)
{
    edit->setTabStopDistance(8.0 * QFontMetrics(edit->font()).averageCharWidth());
}

// About a screenful of text: a slice takes a few milliseconds.
constexpr int kSliceCharacters = 2000;

} // namespace

PaneEdit::PaneEdit(QWidget* parent) : QPlainTextEdit(parent), nextSlice_(new QTimer(this))
{
    nextSlice_->setSingleShot(true);
    nextSlice_->setInterval(0);
    QObject::connect(nextSlice_, &QTimer::timeout, this, [this] { LayOut(-1, kSliceCharacters); });
    verticalScrollBar()->installEventFilter(this);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    KeepTabStops(this);
}

void PaneEdit::Fill(const QString& text, const std::vector<std::shared_ptr<const InlineObject>>& objects)
{
    auto* document = new QTextDocument(this);
    document->setDocumentLayout(new FormulaLayout(document));
    document->setDefaultFont(font());
    // The loader has checked that every formula and figure is whole and rendered.
    FillWithObjects(document, SplitPaneText(text).pieces, objects);
    Take(document);
}

void PaneEdit::Take(QTextDocument* document)
{
    // The editor deletes the document it shows when it is shown another.
    document->setParent(this);
    setDocument(document);
    QObject::connect(document, &QTextDocument::contentsChanged, this, [this] { LayOutEveryParagraph(); });
}

void PaneEdit::LayOutEveryParagraph()
{
    nextToLayOut_ = 0;
    // Everything above the view first: later slices then lie below it and
    // leave the scroll bar where it stands.
    LayOut(firstVisibleBlock().blockNumber(), kSliceCharacters);
}

void PaneEdit::FinishLayout(const QTextBlock& upTo)
{
    LayOut(upTo.isValid() ? upTo.blockNumber() : std::numeric_limits<int>::max(), 0);
}

void PaneEdit::LayOut(int through, int characters)
{
    if (nextToLayOut_ < 0 || (characters == 0 && through < nextToLayOut_))
        return;
    auto* layout = static_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    QTextBlock block = document()->findBlockByNumber(nextToLayOut_);
    for (; block.isValid() && (block.blockNumber() <= through || characters > 0); block = block.next()) {
        layout->ensureBlockLayout(block);
        if (block.blockNumber() > through)
            characters -= block.length();
    }
    nextToLayOut_ = block.isValid() ? block.blockNumber() : -1;
    // The scroll range counts the lines of the last page by their heights,
    // which a tall formula changes without changing the count of lines.
    emit layout->documentSizeChanged(layout->documentSize());
    // A hidden pane goes on when it is shown: its width may change first.
    if (nextToLayOut_ >= 0 && isVisible())
        nextSlice_->start();
}

// The pane scrolls by lines: a paragraph laid out above the view would move
// the scroll bar under the pupil's eyes. Whatever the pupil does to scroll
// lays out the rest first, so that later slices lie below the view.
void PaneEdit::wheelEvent(QWheelEvent* event)
{
    FinishLayout();
    QPlainTextEdit::wheelEvent(event);
}

bool PaneEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        FinishLayout();
    return QPlainTextEdit::eventFilter(watched, event);
}

void PaneEdit::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    if (nextToLayOut_ >= 0)
        nextSlice_->start();
}

int PaneEdit::HeightAtWidth(int width)
{
    // Each paragraph laid out as the view lays it out, at the given width:
    // the view may not be shown yet, and then knows no width of its own.
    const int frame = 2 * frameWidth();
    const qreal margin = document()->documentMargin();
    if (auto* layout = dynamic_cast<FormulaLayout*>(document()->documentLayout()))
        layout->SetPaneWidth(width - frame);
    const qreal lineWidth = std::max<qreal>(1, width - frame - 2 * margin);
    qreal text = 0;
    int paragraphs = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++paragraphs) {
        QTextLayout* lines = block.layout();
        lines->setTextOption(document()->defaultTextOption());
        lines->beginLayout();
        for (QTextLine line = lines->createLine(); line.isValid(); line = lines->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(margin, text));
            text += line.height();
            if (line.leading() < 0)
                text += qCeil(line.leading());
        }
        lines->endLayout();
        // The view lays the paragraph out again once it has its width.
        lines->clearLayout();
    }
    // The view shows its last line whole where a margin above and below and
    // one pixel more are left; it rounds each paragraph's height by up to a
    // pixel more than this count.
    return frame + qCeil(text + 2 * margin) + 1 + paragraphs;
}

// Tab moves the focus on and never types a tab, also where the pane is the
// only control that takes the focus and the focus stays put.
void PaneEdit::keyPressEvent(QKeyEvent* event)
{
    // A key may move the caret, and the view with it, anywhere in the text.
    FinishLayout();
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && tabChangesFocus() &&
        !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) && event->modifiers() == Qt::NoModifier) {
        TurnPage(event->key() == Qt::Key_PageDown);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A page key turns the view by the lines it shows and takes the caret along
// to the same place in view; at the first or last page, to the start or end.
// The editor's own paging counts lines as if all were of one height, and a
// tall formula left it moving the caret without the view.
void PaneEdit::TurnPage(bool forward)
{
    // The last page is known only once every paragraph is laid out.
    FinishLayout();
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

void PaneEdit::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        KeepTabStops(this);
}

void PaneEdit::contextMenuEvent(QContextMenuEvent* event)
{
    ShowWithWindowActions(createStandardContextMenu(event->pos()), this, event->globalPos());
}

void PaneEdit::resizeEvent(QResizeEvent* event)
{
    // The view has its new size already; the text is laid out anew for it.
    if (auto* layout = dynamic_cast<FormulaLayout*>(document()->documentLayout()))
        layout->SetPaneWidth(viewport()->width());
    QPlainTextEdit::resizeEvent(event);
    LayOutEveryParagraph();
}

// What is copied reads as text: each formula in its linear form.
QMimeData* PaneEdit::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(LinearText(document()).Between(selection.selectionStart(), selection.selectionEnd()));
    return data;
}
