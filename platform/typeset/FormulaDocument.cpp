#include "FormulaDocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextInlineObject>

#include <algorithm>

namespace {

constexpr int kInlineObject = QTextFormat::UserObject + 1;
constexpr int kObjectProperty = QTextFormat::UserProperty + 1;
constexpr int kTrailingProperty = QTextFormat::UserProperty + 2;

// Punctuation that closes on a formula goes with it: a line may break after an
// object, and must not break between a formula and its comma.
const QString kClosingPunctuation = QStringLiteral(",.;:!?)]»");

std::shared_ptr<const InlineObject> ObjectOf(const QTextFormat& format)
{
    if (format.objectType() != kInlineObject)
        return nullptr;
    return format.property(kObjectProperty).value<std::shared_ptr<const InlineObject>>();
}

} // namespace

FormulaLayout::FormulaLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void FormulaLayout::SetPaneWidth(qreal width)
{
    lineWidth_ = std::max<qreal>(1, width - 2 * document()->documentMargin() - cursorWidth());
}

void FormulaLayout::resizeInlineObject(QTextInlineObject item, int, const QTextFormat& format)
{
    const std::shared_ptr<const InlineObject> object = ObjectOf(format);
    if (!object)
        return;
    const QFontMetricsF text(document()->defaultFont());
    const InlineObject::Size size = object->SizeBeside(document()->defaultFont(), lineWidth_);
    const QString trailing = format.stringProperty(kTrailingProperty);
    item.setWidth(size.width + text.horizontalAdvance(trailing));
    item.setAscent(std::max(size.ascent, trailing.isEmpty() ? 0 : text.ascent()));
    item.setDescent(std::max(size.descent, trailing.isEmpty() ? 0 : text.descent()));
}

void FormulaLayout::drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject item, int,
                                     const QTextFormat& format)
{
    const std::shared_ptr<const InlineObject> object = ObjectOf(format);
    if (!object)
        return;
    const QFont font = document()->defaultFont();
    const InlineObject::Size size = object->SizeBeside(font, lineWidth_);
    const qreal baseline = rect.top() + item.ascent();
    const QRectF box(rect.left(), baseline - size.ascent, size.width, size.ascent + size.descent);
    object->Draw(painter, box);
    if (const QString trailing = format.stringProperty(kTrailingProperty); !trailing.isEmpty()) {
        painter->setFont(font);
        painter->drawText(QPointF(box.right(), baseline), trailing);
    }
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
        QTextCharFormat object;
        object.setObjectType(kInlineObject);
        object.setProperty(kObjectProperty, QVariant::fromValue(*next++));
        object.setProperty(kTrailingProperty, carried);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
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
