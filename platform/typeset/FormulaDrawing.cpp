/*
 * Turns the bytes of an SVG drawing into filled outlines and paints them into a rectangle. Parse
 * hands the bytes to a DrawingReader, which walks the XML once, recursing into groups, and passes
 * transform and paint down by value. NumberReader is the scanner under the view box, path data,
 * transforms and plain number attributes. Outlines are stored already mapped into the view box's
 * units, so Draw needs only one mapping from view box to target. Anything outside the accepted
 * subset refuses the whole drawing, with a reason, rather than being skipped and drawn wrong.
 */
#include "FormulaDrawing.h"

#include <QColor>
#include <QPainter>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Commas count as blanks, so "1,2", "1 2" and "1 , 2" read alike.
bool IsSeparator(QChar c) { return c.isSpace() || c == QLatin1Char(','); }

// Numbers and separators as SVG's attributes write them.
class NumberReader {
  public:
    explicit NumberReader(QStringView text) : text_(text) {}

    void SkipSeparators()
    {
        while (at_ < text_.size() && IsSeparator(text_[at_]))
            ++at_;
    }
    bool AtEnd()
    {
        SkipSeparators();
        return at_ == text_.size();
    }
    // The next character that is no separator, left unread. At the end it is a null QChar, which
    // matches no letter, digit or bracket, so callers can test it without asking AtEnd first.
    QChar Peek()
    {
        SkipSeparators();
        return at_ < text_.size() ? text_[at_] : QChar();
    }
    QChar Take()
    {
        const QChar c = Peek();
        if (at_ < text_.size())
            ++at_;
        return c;
    }
    // Looks only at one character, so it is a hint and not a promise: a lone "-" passes here and
    // then fails in Number. Callers must still check what Number gives.
    bool NumberFollows()
    {
        const QChar c = Peek();
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
    }
    // A number: a sign, digits with at most one point, an exponent.
    std::optional<double> Number()
    {
        // Reading stops at the first character that cannot continue the number, so numbers may
        // follow each other without a separator: "10-5" gives 10 and then -5, and "1.5.5" gives
        // 1.5 and then .5. After a failure the position may stand past the sign or the digits, so
        // callers give up and don't try again.
        SkipSeparators();
        const qsizetype start = at_;
        // Digits are held to ASCII because isDigit also accepts the digits of other scripts.
        const auto digits = [this] {
            const qsizetype from = at_;
            while (at_ < text_.size() && text_[at_].isDigit() && text_[at_].unicode() < 128)
                ++at_;
            return at_ - from;
        };
        if (at_ < text_.size() && (text_[at_] == QLatin1Char('-') || text_[at_] == QLatin1Char('+')))
            ++at_;
        qsizetype count = digits();
        if (at_ < text_.size() && text_[at_] == QLatin1Char('.')) {
            ++at_;
            count += digits();
        }
        // Counts the digits on both sides of the point together, so "5." and ".5" are numbers
        // while "-" and "." are not.
        if (count == 0)
            return std::nullopt;
        if (at_ < text_.size() && (text_[at_] == QLatin1Char('e') || text_[at_] == QLatin1Char('E'))) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == QLatin1Char('-') || text_[at_] == QLatin1Char('+')))
                ++at_;
            // An "e" must have digits after it; "1e" is refused and not read as 1 with a letter
            // left over.
            if (digits() == 0)
                return std::nullopt;
        }
        bool ok = false;
        const double value = text_.mid(start, at_ - start).toDouble(&ok);
        // A value too large for a double, such as 1e999, is refused here, so no infinity reaches a
        // path, a transform or the view box.
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

  private:
    QStringView text_;
    qsizetype at_ = 0;
};

// A number that is the whole of an attribute's value.
std::optional<double> WholeNumber(QStringView text)
{
    NumberReader reader(text);
    const auto number = reader.Number();
    // Separators around the number are allowed, but "1 2" is refused since the reader is not at
    // its end after the 1.
    return reader.AtEnd() ? number : std::nullopt;
}

// Path data of the commands M L H V Q T Z, in absolute coordinates; a
// command's letter may stand once before several sets of its numbers. Empty
// data, as a blank's glyph has, draws nothing.
std::optional<QPainterPath> ParsePathData(QStringView data)
{
    // For "M56 347Q56 360 70 367H707" the loop moves to (56, 347), curves by way of (56, 360) to
    // (70, 367), and then draws a line to (707, 367), H keeping the height it started from.
    QPainterPath path;
    bool moved = false;
    NumberReader reader(data);
    QPointF control; // the last curve's control point, which T mirrors
    bool curved = false;
    QChar command;
    while (!reader.AtEnd()) {
        // A letter replaces the command, and a number repeats the last one. Z takes no numbers, so
        // a number after it has no command to belong to. Refusing it also keeps the loop moving,
        // as Z would read nothing.
        if (!reader.NumberFollows())
            command = reader.Take();
        else if (command.isNull() || command == QLatin1Char('Z'))
            return std::nullopt;
        else if (command == QLatin1Char('M'))
            command = QLatin1Char('L'); // numbers after a move draw lines
        // A path has to begin with a move; without this, a first L would draw a line from the
        // origin.
        if (!moved && command != QLatin1Char('M'))
            return std::nullopt;
        moved = true;
        const QPointF current = path.currentPosition();
        // Reads y only when x was read, so a pair cut short is refused and not filled up with a
        // zero.
        const auto point = [&reader]() -> std::optional<QPointF> {
            const auto x = reader.Number();
            const auto y = x ? reader.Number() : std::nullopt;
            if (!y)
                return std::nullopt;
            return QPointF(*x, *y);
        };
        bool curve = false;
        switch (command.unicode()) {
        case 'M':
        case 'L': {
            const auto to = point();
            if (!to)
                return std::nullopt;
            command == QLatin1Char('M') ? path.moveTo(*to) : path.lineTo(*to);
            break;
        }
        case 'H':
        case 'V': {
            const auto to = reader.Number();
            if (!to)
                return std::nullopt;
            path.lineTo(command == QLatin1Char('H') ? QPointF(*to, current.y()) : QPointF(current.x(), *to));
            break;
        }
        case 'Q': {
            const auto through = point();
            const auto to = through ? point() : std::nullopt;
            if (!to)
                return std::nullopt;
            path.quadTo(*through, *to);
            control = *through;
            curve = true;
            break;
        }
        case 'T': {
            const auto to = point();
            if (!to)
                return std::nullopt;
            // Mirrors the last control point in the current point: with the curve ending at (10,
            // 0) and its control at (5, 5), the new control is (15, -5). It is kept in control, so
            // a further T mirrors this one in turn. After any command but Q or T the control is
            // the current point itself, which makes the curve a straight line.
            control = curved ? 2 * current - control : current;
            path.quadTo(control, *to);
            curve = true;
            break;
        }
        case 'Z':
            path.closeSubpath();
            break;
        default:
            return std::nullopt;
        }
        // Set anew for each command, so a line, move or close between two curves ends the
        // mirroring.
        curved = curve;
    }
    // SVG fills by the nonzero rule unless told otherwise, while a QPainterPath starts with the
    // odd-even rule, which would leave holes where an outline overlaps itself.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// A transform list of translate(x[,y]) and scale(x[,y]), applied right to
// left as SVG applies it.
std::optional<QTransform> ParseTransform(QStringView text)
{
    QTransform transform;
    NumberReader reader(text);
    while (!reader.AtEnd()) {
        QString name;
        while (reader.Peek().isLetter())
            name += reader.Take();
        if (reader.Take() != QLatin1Char('('))
            return std::nullopt;
        std::vector<double> numbers;
        while (reader.NumberFollows()) {
            const auto number = reader.Number();
            if (!number)
                return std::nullopt;
            numbers.push_back(*number);
        }
        // One or two numbers only. A single one means no vertical shift for translate, but the
        // same factor both ways for scale.
        if (reader.Take() != QLatin1Char(')') || numbers.empty() || numbers.size() > 2)
            return std::nullopt;
        QTransform step;
        if (name == QLatin1String("translate"))
            step.translate(numbers[0], numbers.size() > 1 ? numbers[1] : 0);
        else if (name == QLatin1String("scale"))
            step.scale(numbers[0], numbers.size() > 1 ? numbers[1] : numbers[0]);
        else
            return std::nullopt;
        // Qt's product applies its left factor first, so each later step goes on the left. For
        // "translate(10,0) scale(2)" a point at x = 3 is scaled to 6 and then moved to 16; the
        // other order would give 26.
        transform = step * transform;
    }
    return transform;
}

} // namespace

// The renderer's font draws an equals sign as this outline: a continued line
// of a display sets its own under it.
const QLatin1String kEqualsOutline("M56 347Q56 360 70 367H707Q722 359 722 347Q722 336 708 328L390 327H72Q56 332 56 "
                                   "347ZM56 153Q56 168 72 173H708Q722 163 722 153Q722 140 707 133H70Q56 140 56 153Z");

// Walks the elements, keeping what each group passes to its children: where
// they stand, and whether they are filled and left unstroked.
class DrawingReader {
  public:
    explicit DrawingReader(const QByteArray& svg) : xml_(svg) {}

    // Moves the drawing out, so a reader serves for one call. An error of the XML reader goes
    // before why_, which is empty when the XML itself is broken. Both tests are needed: ReadToEnd
    // also returns true when its loop stops at an XML error.
    std::optional<FormulaDrawing> Read(QString* why)
    {
        const bool read = ReadDocument();
        if (read && !xml_.hasError())
            return std::move(drawing_);
        if (why)
            *why = xml_.hasError() ? xml_.errorString() : why_;
        return std::nullopt;
    }

  private:
    struct Paint {
        QTransform transform;
        // Nothing counts as filled until the element or a group around it says so, although SVG
        // itself would fill with black.
        bool filled = false;
        bool stroked = false;
        double strokeWidth = 1;
    };

    bool Refuse(const QString& why)
    {
        why_ = why;
        return false;
    }

    bool ReadDocument()
    {
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::StartElement:
                if (xml_.name() != QLatin1String("svg"))
                    return Refuse(QStringLiteral("the drawing does not start with <svg>"));
                // ReadSvg stops at the end tag of <svg>; what follows must still be read for
                // errors behind it to show.
                return ReadSvg() && ReadToEnd();
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                return Refuse(QStringLiteral("a document type"));
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
        return Refuse(QStringLiteral("no <svg>"));
    }

    bool ReadToEnd()
    {
        while (!xml_.atEnd())
            if (xml_.readNext() == QXmlStreamReader::StartElement)
                return Refuse(QStringLiteral("more after </svg>"));
        return true;
    }

    bool IsSvg() const { return xml_.namespaceUri() == QLatin1String("http://www.w3.org/2000/svg"); }

    bool ReadSvg()
    {
        if (!IsSvg())
            return Refuse(QStringLiteral("<svg> outside SVG's namespace"));
        const QXmlStreamAttributes attributes = xml_.attributes();
        // QXmlStreamReader keeps namespace declarations out of the attributes, so xmlns does not
        // count here. A width or a height does, and is refused.
        if (attributes.size() != 1 || !attributes.hasAttribute(QLatin1String("viewBox")))
            return Refuse(QStringLiteral("<svg> wants a view box and nothing else"));
        NumberReader box(attributes.value(QLatin1String("viewBox")));
        double numbers[4];
        for (double& number : numbers) {
            const auto read = box.Number();
            if (!read)
                return Refuse(QStringLiteral("a view box of four numbers"));
            number = *read;
        }
        // Draw divides by both sizes, so zero and negative ones are refused here. The origin may
        // be negative.
        if (!box.AtEnd() || !(numbers[2] > 0) || !(numbers[3] > 0))
            return Refuse(QStringLiteral("a view box of four numbers with a size"));
        drawing_.viewBox_ = QRectF(numbers[0], numbers[1], numbers[2], numbers[3]);
        // A fresh Paint starts with the identity transform, so the outermost coordinates are the
        // view box's own.
        return ReadChildren(Paint());
    }

    // The children of the element just started, up to its end.
    bool ReadChildren(const Paint& paint)
    {
        // Takes the first end tag it meets as its own. That holds only because ReadElement,
        // whenever it succeeds, has read its element's end tag too.
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::EndElement:
                return true;
            case QXmlStreamReader::StartElement:
                if (!ReadElement(paint))
                    return false;
                break;
            case QXmlStreamReader::Characters:
                if (!xml_.isWhitespace())
                    return Refuse(QStringLiteral("text outside <desc>"));
                break;
            // Leaves why_ alone: the XML reader has its own error for this token, and Read reports
            // that one.
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
        return false;
    }

    bool ReadElement(const Paint& outer)
    {
        const QString name = xml_.name().toString();
        if (!IsSvg())
            return Refuse(QStringLiteral("<%1> outside SVG's namespace").arg(name));
        if (name == QLatin1String("desc")) {
            // Reads through to the end tag of <desc> and drops the words; an element inside is an
            // XML error.
            xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            return !xml_.hasError();
        }
        const bool group = name == QLatin1String("g");
        if (!group && name != QLatin1String("path") && name != QLatin1String("rect"))
            return Refuse(QStringLiteral("<%1>").arg(name));
        // A copy, so what this element sets reaches its children but not its siblings.
        Paint paint = outer;
        std::optional<QPainterPath> shape;
        bool equals = false;
        // As in SVG, x and y may be left out and are then 0, while width and height have to be
        // given. A value that is no number empties its variable, which the check after the loop
        // refuses.
        std::optional<double> x = 0, y = 0, width, height;
        for (const QXmlStreamAttribute& attribute : xml_.attributes()) {
            const QStringView key = attribute.qualifiedName();
            const QStringView value = attribute.value();
            if (key == QLatin1String("transform")) {
                const auto transform = ParseTransform(value);
                if (!transform)
                    return Refuse(QStringLiteral("transform=\"%1\"").arg(value));
                // The element's own transform comes first and its groups' after it: under a
                // group's translate(100,0), a child's scale(2) takes x = 3 to 6 and then to 106.
                paint.transform = *transform * paint.transform;
            } else if (key == QLatin1String("fill") && value == QLatin1String("currentColor")) {
                paint.filled = true;
            } else if (key == QLatin1String("stroke") &&
                       (value == QLatin1String("currentColor") || value == QLatin1String("none"))) {
                paint.stroked = value != QLatin1String("none");
            } else if (key == QLatin1String("stroke-width") && WholeNumber(value)) {
                paint.strokeWidth = *WholeNumber(value);
            } else if (key == QLatin1String("d") && name == QLatin1String("path")) {
                shape = ParsePathData(value);
                // Compares the text of the data and not the shape, so the same outline written
                // with other spacing would not count as an equals sign.
                equals = value == kEqualsOutline;
                if (!shape)
                    return Refuse(QStringLiteral("path data \"%1\"").arg(value.left(40)));
            } else if (name == QLatin1String("rect") &&
                       (key == QLatin1String("x") || key == QLatin1String("y") || key == QLatin1String("width") ||
                        key == QLatin1String("height"))) {
                (key == QLatin1String("x")       ? x
                 : key == QLatin1String("y")     ? y
                 : key == QLatin1String("width") ? width
                                                 : height) = WholeNumber(value);
            } else {
                return Refuse(QStringLiteral("%1=\"%2\" on <%3>").arg(key, value, name));
            }
        }
        if (group)
            return ReadChildren(paint);
        if (name == QLatin1String("rect")) {
            if (!x || !y || !width || !height || !(*width > 0) || !(*height > 0))
                return Refuse(QStringLiteral("a rectangle without a position and a size"));
            shape.emplace();
            shape->addRect(*x, *y, *width, *height);
        }
        if (!shape)
            return Refuse(QStringLiteral("a path without data"));
        // Checked on shapes and not on groups, as a child may still change what its group set. A
        // stroke of width 0 passes because it paints nothing.
        if (!paint.filled || (paint.stroked && paint.strokeWidth != 0))
            return Refuse(QStringLiteral("a shape not simply filled in the current colour"));
        // A blank's empty path is valid but leaves nothing to store.
        if (!shape->isEmpty())
            drawing_.shapes_.push_back(paint.transform.map(*shape));
        // Only the first match in document order counts. The data that matched is never empty, so
        // its shape has just been stored and back() is that shape. Under translate(1000,0) the
        // outline's left edge at 56 gives 1056.
        if (equals && !drawing_.equalsLeft_)
            drawing_.equalsLeft_ = drawing_.shapes_.back().boundingRect().left();
        // A shape holds nothing.
        while (xml_.readNext() == QXmlStreamReader::Characters && xml_.isWhitespace()) {
        }
        // The loop passed over white space only, so this has to be the shape's own end tag.
        // Reading it here keeps ReadChildren from taking it for the end of the group around it.
        if (xml_.tokenType() != QXmlStreamReader::EndElement)
            return Refuse(QStringLiteral("something inside <%1>").arg(name));
        return true;
    }

    QXmlStreamReader xml_;
    FormulaDrawing drawing_;
    QString why_;
};

std::optional<FormulaDrawing> FormulaDrawing::Parse(const QByteArray& svg, QString* why)
{
    return DrawingReader(svg).Read(why);
}

void FormulaDrawing::Draw(QPainter* painter, const QRectF& rect, const QColor& color) const
{
    painter->save();
    // Thin strokes, as an equals sign's bars, stay whole at text sizes only
    // when their edges are blended.
    painter->setRenderHint(QPainter::Antialiasing);
    // The painter applies these calls to a point in reverse. With a view box of 1000 by 1200 from
    // (0, -800) and a rect of 50 by 60 at (10, 20), the point (500, -200) becomes (500, 600), then
    // (25, 30), then (35, 50). Width and height scale separately, so a rect of other proportions
    // stretches the drawing.
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / viewBox_.width(), rect.height() / viewBox_.height());
    painter->translate(-viewBox_.topLeft());
    for (const QPainterPath& shape : shapes_)
        painter->fillPath(shape, color);
    painter->restore();
}
