#include "FormulaDocument.h"

#include "Formula.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextInlineObject>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kInlineObject = QTextFormat::UserObject + 1;
constexpr int kObjectProperty = QTextFormat::UserProperty + 1;
constexpr int kTrailingProperty = QTextFormat::UserProperty + 2;

// Punctuation that closes on a formula goes with it: a line may break after an
// object, and must not break between a formula and its comma.
const QString kClosingPunctuation = QStringLiteral(",.;:!?)]»");

// A formula alone on its line is displayed: indented by this many ems of the
// text, with half a line of space above and below it, a quarter beside
// another display, so that two in a row keep half a line apart.
constexpr qreal kDisplayIndent = 2;
constexpr qreal kDisplaySpace = 0.5;

// A formula in running text keeps a tenth of a line clear above and below
// its ink, so that a bracket or an exponent never meets the line beside it;
// one that reaches this many lines beyond the text's ascent or descent (a
// fraction at full size) keeps a quarter of a line on that side, as its
// bar and denominator would otherwise crowd the letters next to them.
constexpr qreal kClearance = 0.1;
constexpr qreal kTallBeyond = 0.15;
constexpr qreal kTallClearance = 0.25;

// The formula a line holds and nothing else, if any.
const Formula* DisplayedIn(const QTextBlock& block)
{
    if (!block.isValid() || block.length() != 2)
        return nullptr;
    return dynamic_cast<const Formula*>(ObjectOf(block.begin().fragment().charFormat()).get());
}

// A display that starts with "=" goes on from the display above it.
bool GoesOn(const Formula& formula)
{
    QStringView source(formula.Source());
    while (source.startsWith(QLatin1Char('$')) || source.startsWith(QLatin1Char(' ')))
        source = source.mid(1);
    return source.startsWith(QLatin1Char('='));
}

} // namespace

std::shared_ptr<const InlineObject> ObjectOf(const QTextFormat& format)
{
    if (format.objectType() != kInlineObject)
        return nullptr;
    return format.property(kObjectProperty).value<std::shared_ptr<const InlineObject>>();
}

FormulaLayout::Placement FormulaLayout::PlaceOf(int position, const InlineObject& object) const
{
    const QTextBlock block = document()->findBlock(position);
    const Formula* formula = DisplayedIn(block);
    const QFontMetricsF text(document()->defaultFont());
    const qreal line = text.height();
    if (formula != &object) {
        if (!dynamic_cast<const Formula*>(&object))
            return {};
        const InlineObject::Size size = object.SizeBeside(document()->defaultFont(), lineWidth_);
        const auto clearance = [&](qreal reach, qreal text) {
            return (reach > text + kTallBeyond * line ? kTallClearance : kClearance) * line;
        };
        Placement placement;
        placement.clearAbove = clearance(size.ascent, text.ascent());
        placement.clearBelow = clearance(size.descent, text.descent());
        return placement;
    }
    const qreal space = kDisplaySpace * line;
    Placement placement{0, DisplayedIn(block.previous()) ? space / 2 : space,
                        DisplayedIn(block.next()) ? space / 2 : space};
    placement.indent = IndentOf(block, *formula);
    return placement;
}

qreal FormulaLayout::IndentOf(const QTextBlock& block, const Formula& formula) const
{
    const QFont font = document()->defaultFont();
    const qreal em = formula.SizeBeside(font, lineWidth_).ascent / formula.Ascent();
    qreal indent = kDisplayIndent * QFontInfo(font).pixelSize();
    // A continued line sets its "=" under the first "=" of the line above.
    const Formula* above = DisplayedIn(block.previous());
    if (above && GoesOn(formula) && above->EqualsLeft() && formula.EqualsLeft())
        indent = IndentOf(block.previous(), *above) + (*above->EqualsLeft() - *formula.EqualsLeft()) * em;
    // A display wider than the line keeps to it.
    const qreal width = formula.SizeBeside(font, lineWidth_).width;
    if (lineWidth_ > 0)
        indent = std::min(indent, lineWidth_ - width);
    return std::max<qreal>(0, indent);
}

FormulaLayout::FormulaLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void FormulaLayout::SetPaneWidth(qreal width)
{
    lineWidth_ = std::max<qreal>(1, width - 2 * document()->documentMargin() - cursorWidth());
}

void FormulaLayout::resizeInlineObject(QTextInlineObject item, int position, const QTextFormat& format)
{
    const std::shared_ptr<const InlineObject> object = ObjectOf(format);
    if (!object)
        return;
    const QFontMetricsF text(document()->defaultFont());
    const InlineObject::Size size = object->SizeBeside(document()->defaultFont(), lineWidth_);
    const Placement placement = PlaceOf(position, *object);
    const QString trailing = format.stringProperty(kTrailingProperty);
    item.setWidth(placement.indent + size.width + text.horizontalAdvance(trailing));
    // Whole pixels: a line of a fractional height leaves the view, once
    // scrolled past it, between pixels, and every glyph below drawn a pixel
    // off.
    const qreal textAscent = trailing.isEmpty() ? 0 : text.ascent();
    const qreal textDescent = trailing.isEmpty() ? 0 : text.descent();
    item.setAscent(
        qCeil(std::max(placement.above + std::max(size.ascent, textAscent), size.ascent + placement.clearAbove)));
    item.setDescent(
        qCeil(std::max(placement.below + std::max(size.descent, textDescent), size.descent + placement.clearBelow)));
}

void FormulaLayout::drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject item, int position,
                                     const QTextFormat& format)
{
    const std::shared_ptr<const InlineObject> object = ObjectOf(format);
    if (!object)
        return;
    const QFont font = document()->defaultFont();
    const InlineObject::Size size = object->SizeBeside(font, lineWidth_);
    const Placement placement = PlaceOf(position, *object);
    const qreal baseline = rect.top() + item.ascent();
    const QRectF box(rect.left() + placement.indent, baseline - size.ascent, size.width, size.ascent + size.descent);
    painter->setFont(font);
    object->Draw(painter, box);
    if (const QString trailing = format.stringProperty(kTrailingProperty); !trailing.isEmpty())
        painter->drawText(QPointF(box.right(), baseline), trailing);
}

void InsertObject(QTextCursor& cursor, std::shared_ptr<const InlineObject> object, const QString& trailing)
{
    QTextCharFormat format;
    format.setObjectType(kInlineObject);
    format.setProperty(kObjectProperty, QVariant::fromValue(std::move(object)));
    format.setProperty(kTrailingProperty, trailing);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

void FillWithObjects(QTextDocument* document, const std::vector<PanePiece>& pieces,
                     const std::vector<std::shared_ptr<const InlineObject>>& objects)
{
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    // One change for the whole text: laid out once, not after every piece.
    cursor.beginEditBlock();
    auto next = objects.begin();
    QString carried; // the start of a text piece taken into the object before it
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PanePiece& piece = pieces[i];
        if (piece.kind == PanePiece::Kind::Text) {
            cursor.insertText(piece.text.mid(carried.size()), QTextCharFormat());
            carried.clear();
            continue;
        }
        carried.clear();
        if (i + 1 < pieces.size() && pieces[i + 1].kind == PanePiece::Kind::Text)
            for (QChar c : pieces[i + 1].text) {
                if (!kClosingPunctuation.contains(c))
                    break;
                carried += c;
            }
        InsertObject(cursor, *next++, carried);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
}

QString DrawnText(const QTextDocument* document)
{
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += QLatin1Char('\n');
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QString trailing = piece.charFormat().stringProperty(kTrailingProperty);
            for (const QChar character : piece.text())
                text += ObjectOf(piece.charFormat()) && character == QChar::ObjectReplacementCharacter
                            ? trailing
                            : QString(character);
        }
    }
    return text;
}

LinearText::LinearText(const QTextDocument* document)
{
    starts_.reserve(document->characterCount() + 1);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin()) {
            starts_.push_back(text_.size());
            text_ += QLatin1Char('\n');
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const std::shared_ptr<const InlineObject> object = ObjectOf(piece.charFormat());
            for (const QChar character : piece.text()) {
                starts_.push_back(text_.size());
                if (object && character == QChar::ObjectReplacementCharacter)
                    text_ += object->Linear() + piece.charFormat().stringProperty(kTrailingProperty);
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
    return starts_[std::clamp<std::size_t>(position, 0, starts_.size() - 1)];
}

int LinearText::ToDocument(int offset) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return std::max(0, int(after - starts_.begin()) - 1);
}

QString LinearText::Between(int from, int to) const
{
    const int start = FromDocument(std::min(from, to));
    return text_.mid(start, FromDocument(std::max(from, to)) - start);
}
