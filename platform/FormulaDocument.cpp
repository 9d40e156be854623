/*
 * Puts formulas into a plain-text document and reads them back as text. FillWithFormulas inserts
 * each formula as one object character whose format carries the shared Formula and any punctuation
 * that closes on it; FormulaLayout takes both from that format to measure and draw them.
 * LinearText walks the same formats to spell the formulas out and to map document positions to
 * text offsets. It is a snapshot, so a changed document needs a new one.
 */
#include "FormulaDocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextInlineObject>

#include <algorithm>

namespace {

constexpr int kFormulaObject = QTextFormat::UserObject + 1;
constexpr int kFormulaProperty = QTextFormat::UserProperty + 1;

// The height of a lower-case x in the ems of the formulas' face: a formula's
// em is sized so that its x stands as high as the text's.
constexpr qreal kFormulaXHeight = 0.442;
constexpr int kTrailingProperty = QTextFormat::UserProperty + 2;

// Punctuation that closes on a formula goes with it: a line may break after an
// object, and must not break between a formula and its comma.
const QString kClosingPunctuation = QStringLiteral(",.;:!?)]»");

std::shared_ptr<const Formula> FormulaOf(const QTextFormat& format)
{
    if (format.objectType() != kFormulaObject)
        return nullptr;
    return format.property(kFormulaProperty).value<std::shared_ptr<const Formula>>();
}

} // namespace

FormulaLayout::FormulaLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void FormulaLayout::resizeInlineObject(QTextInlineObject item, int, const QTextFormat& format)
{
    const std::shared_ptr<const Formula> formula = FormulaOf(format);
    if (!formula)
        return;
    const QFontMetricsF text(document()->defaultFont());
    // Formula sizes are in ems: an x-height of 8.84 gives an em of 20, and a formula 3 ems wide
    // takes 60 plus its punctuation.
    const qreal em = text.xHeight() / kFormulaXHeight;
    const QString trailing = format.stringProperty(kTrailingProperty);
    item.setWidth(formula->Width() * em + text.horizontalAdvance(trailing));
    // The text's own ascent and descent count only when punctuation is drawn along; a lone formula
    // keeps its own height.
    item.setAscent(std::max(formula->Ascent() * em, trailing.isEmpty() ? 0 : text.ascent()));
    item.setDescent(std::max(formula->Descent() * em, trailing.isEmpty() ? 0 : text.descent()));
}

void FormulaLayout::drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject item, int,
                                     const QTextFormat& format)
{
    const std::shared_ptr<const Formula> formula = FormulaOf(format);
    if (!formula)
        return;
    const QFont font = document()->defaultFont();
    const qreal em = QFontMetricsF(font).xHeight() / kFormulaXHeight;
    // The item may be taller than the formula because of its punctuation, so the box is placed
    // from the shared baseline and not from the top of rect.
    const qreal baseline = rect.top() + item.ascent();
    const QRectF box(rect.left(), baseline - formula->Ascent() * em, formula->Width() * em,
                     (formula->Ascent() + formula->Descent()) * em);
    formula->Draw(painter, box);
    if (const QString trailing = format.stringProperty(kTrailingProperty); !trailing.isEmpty()) {
        painter->setFont(font);
        painter->drawText(QPointF(box.right(), baseline), trailing);
    }
}

void FillWithFormulas(QTextDocument* document, const std::vector<TextPiece>& pieces,
                      const std::vector<std::shared_ptr<const Formula>>& formulas)
{
    // Filling leaves no undo steps, so undo cannot take the initial text away.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    auto next = formulas.begin();
    QString carried; // the start of a text piece taken into the formula before it
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& piece = pieces[i];
        if (!piece.isFormula) {
            // Skips what the formula before already took: after a formula, ", where" loses its
            // comma here and starts with the space.
            cursor.insertText(piece.text.mid(carried.size()), QTextCharFormat());
            carried.clear();
            continue;
        }
        carried.clear();
        // Only the leading run of closing marks is taken: ")." goes whole, while ", (" gives just
        // the comma.
        if (i + 1 < pieces.size() && !pieces[i + 1].isFormula)
            for (QChar c : pieces[i + 1].text) {
                if (!kClosingPunctuation.contains(c))
                    break;
                carried += c;
            }
        QTextCharFormat object;
        object.setObjectType(kFormulaObject);
        // One formula is used up for each formula piece, so formulas must hold at least as many as
        // pieces has.
        object.setProperty(kFormulaProperty, QVariant::fromValue(*next++));
        object.setProperty(kTrailingProperty, carried);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
    document->setUndoRedoEnabled(true);
}

LinearText::LinearText(const QTextDocument* document)
{
    starts_.reserve(document->characterCount() + 1);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin()) {
            // A block break takes one document position and becomes one line feed.
            starts_.push_back(text_.size());
            text_ += QLatin1Char('\n');
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const std::shared_ptr<const Formula> formula = FormulaOf(piece.charFormat());
            for (const QChar character : piece.text()) {
                // Each document position records where its text begins. For "a", a formula "x/2"
                // with a trailing comma, and "b", the text is "ax/2,b" and the starts are 0, 1, 5
                // and finally 6 for the end.
                starts_.push_back(text_.size());
                if (formula && character == QChar::ObjectReplacementCharacter)
                    text_ += formula->Linear() + piece.charFormat().stringProperty(kTrailingProperty);
                else
                    text_ += character;
            }
        }
    }
    // The document's last position, after its text.
    starts_.push_back(text_.size());
}

int LinearText::FromDocument(int position) const
{
    // A position past the end gives the length of the text.
    return starts_[std::clamp<std::size_t>(position, 0, starts_.size() - 1)];
}

int LinearText::ToDocument(int offset) const
{
    // Finds the last position starting at or before the offset. With starts 0, 1, 5, 6, offset 3
    // lies inside the formula and gives position 1.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return std::max(0, int(after - starts_.begin()) - 1);
}

QString LinearText::Between(int from, int to) const
{
    // The ends may come in either order. Both fall on starts of positions, so a formula is
    // included whole or not at all.
    const int start = FromDocument(std::min(from, to));
    return text_.mid(start, FromDocument(std::max(from, to)) - start);
}
