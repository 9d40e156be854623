#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;
class LinearText;

// What a screen reader gets of a pane with formulas: its text with every
// formula in its linear form ("x₁,₂ = (−b ± √D)/(2a)"), never the object
// character that stands for the formula in the document, and offsets,
// caret and selection counted in that text.
class FormulaTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit FormulaTextAccessible(QPlainTextEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QPlainTextEdit* Edit() const;
    LinearText Linear() const;
};

// The accessible interface for a plain-text pane that shows formulas, null
// for any other object.
QAccessibleInterface* FormulaTextAccessibleFor(QObject* object);
