#include "FormulaTextAccessible.h"

#include "FormulaDocument.h"

#include <QPlainTextEdit>
#include <QTextCursor>

FormulaTextAccessible::FormulaTextAccessible(QPlainTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

// The cast holds because the constructor takes no other kind of widget.
QPlainTextEdit* FormulaTextAccessible::Edit() const { return static_cast<QPlainTextEdit*>(widget()); }

LinearText FormulaTextAccessible::Linear() const { return LinearText(Edit()->document()); }

void* FormulaTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Answers for the text interface itself, since this class adds it to the base; other kinds are
    // left to the base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString FormulaTextAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return Linear().Text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State FormulaTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void FormulaTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The start is the lower end here, whichever way the user selected; without a selection both
    // offsets stay 0.
    const QTextCursor cursor = Edit()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    const LinearText linear = Linear();
    *startOffset = linear.FromDocument(cursor.selectionStart());
    *endOffset = linear.FromDocument(cursor.selectionEnd());
}

int FormulaTextAccessible::selectionCount() const { return Edit()->textCursor().hasSelection() ? 1 : 0; }

void FormulaTextAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void FormulaTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
}

void FormulaTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // One LinearText serves both ends, which spares building it twice. The start becomes the
    // anchor and the end the caret, so an end before the start selects backwards.
    const LinearText linear = Linear();
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(linear.ToDocument(startOffset));
    cursor.setPosition(linear.ToDocument(endOffset), QTextCursor::KeepAnchor);
    Edit()->setTextCursor(cursor);
}

int FormulaTextAccessible::cursorPosition() const { return Linear().FromDocument(Edit()->textCursor().position()); }

void FormulaTextAccessible::setCursorPosition(int position)
{
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(Linear().ToDocument(position));
    Edit()->setTextCursor(cursor);
}

QString FormulaTextAccessible::text(int startOffset, int endOffset) const
{
    return Linear().Text().mid(startOffset, endOffset - startOffset);
}

int FormulaTextAccessible::characterCount() const { return int(Linear().Text().size()); }

QRect FormulaTextAccessible::characterRect(int offset) const
{
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(Linear().ToDocument(offset));
    // This is the caret's rectangle at that position, in the viewport's coordinates, while
    // accessibility clients expect the screen's.
    const QRect rect = Edit()->cursorRect(cursor);
    return QRect(Edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int FormulaTextAccessible::offsetAtPoint(const QPoint& point) const
{
    const QTextCursor cursor = Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(point));
    return Linear().FromDocument(cursor.position());
}

void FormulaTextAccessible::scrollToSubstring(int startIndex, int)
{
    // The caret has to move first, as ensureCursorVisible scrolls to wherever it stands. This also
    // drops a selection.
    setCursorPosition(startIndex);
    Edit()->ensureCursorVisible();
}

QString FormulaTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One face and style throughout.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QAccessibleInterface* FormulaTextAccessibleFor(QObject* object)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(object);
    // The layout tells a pane with formulas from an ordinary one, so the document needs its
    // FormulaLayout before this is asked. A null object fails the first test.
    if (!edit || !dynamic_cast<FormulaLayout*>(edit->document()->documentLayout()))
        return nullptr;
    return new FormulaTextAccessible(edit);
}
