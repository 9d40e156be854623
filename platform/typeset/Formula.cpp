/*
 * Finds pre-rendered formulas by their source and loads each one in stages, as late as it can.
 * FindFormula gives out one shared object per rendering and queues it; nothing is opened yet. Read
 * then takes the view box and linear form from the head of the SVG, enough for measuring and
 * copying, and Drawing parses the whole when it must be painted or its equals sign located.
 * PrepareDrawings works through the queue ahead of painting. The getters are const, so the loaded
 * state is mutable and each getter triggers the stage it needs.
 */
#include "Formula.h"

#include "FormulaDrawing.h"
#include "platform/embedded/ContentFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSet>

#include <deque>

Formula::Formula(QString source, QString path) : source_(std::move(source)), path_(std::move(path)) {}

Formula::~Formula() = default;

namespace {

// The height of a lower-case x in the ems of the formulas' face.
constexpr qreal kFormulaXHeight = 0.442;

// The ampersand goes last: done first, "&amp;lt;" would become "&lt;" and then "<", where the text
// meant is "&lt;".
QString XmlUnescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

void Formula::Read() const
{
    if (read_)
        return;
    // Set before the attempt, so a file that is missing or has no such header is tried only once;
    // it leaves the sizes zero and the linear form empty, which Renders reports.
    read_ = true;
    svg_ = ReadContentFile(path_).value_or(QByteArray());
    // The view box and the linear form open the file: no need to parse the
    // drawing for them.
    static const QRegularExpression header(
        QStringLiteral("^<svg [^>]*viewBox=\"([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+)\"[^>]*><desc>([^<]*)</desc>"));
    const QRegularExpressionMatch match = header.match(QString::fromUtf8(svg_.left(2048)));
    if (!match.hasMatch())
        return;
    viewBox_ = QRectF(match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                      match.captured(4).toDouble());
    linear_ = XmlUnescaped(match.captured(5));
}

const QString& Formula::Linear() const
{
    Read();
    return linear_;
}

// A view box of "0 -700 1200 900" gives a width of 1.2, an ascent of 0.7 and a descent of 0.2: y
// grows downwards from the baseline, so the top is negative above it.
qreal Formula::Width() const
{
    Read();
    return viewBox_.width() / 1000;
}

qreal Formula::Ascent() const
{
    Read();
    return -viewBox_.top() / 1000;
}

qreal Formula::Descent() const
{
    Read();
    return viewBox_.bottom() / 1000;
}

std::optional<qreal> Formula::EqualsLeft() const
{
    // Drawing comes first because it also runs Read, which fills the view box used below.
    const FormulaDrawing* drawing = Drawing();
    if (!drawing || !drawing->EqualsLeft())
        return std::nullopt;
    return (*drawing->EqualsLeft() - viewBox_.left()) / 1000;
}

InlineObject::Size Formula::SizeBeside(const QFont& font, qreal) const
{
    // An x-height of 8.84 pixels gives an em of 20, so a formula 1.2 ems wide takes 24 pixels. The
    // line width is ignored: a formula is not shrunk to fit.
    const qreal em = QFontMetricsF(font).xHeight() / kFormulaXHeight;
    return {Width() * em, Ascent() * em, Descent() * em};
}

const FormulaDrawing* Formula::Drawing() const
{
    Read();
    if (!parsed_) {
        parsed_ = true;
        drawing_ = FormulaDrawing::Parse(svg_);
        // The parsed drawing replaces the source bytes. With parsed_ already set, a failed parse
        // is not repeated on the emptied data.
        svg_.clear();
    }
    return drawing_ ? &*drawing_ : nullptr;
}

// The formula is drawn in the colour of the text around it.
void Formula::Draw(QPainter* painter, const QRectF& rect) const
{
    if (const FormulaDrawing* drawing = Drawing())
        drawing->Draw(painter, rect, painter->pen().color());
}

bool Formula::Renders() const
{
    // Linear runs Read before the view box is looked at. The box matched in the header must also
    // equal the one the parser found, since sizes come from the first and the drawing from the
    // second.
    return !Linear().isEmpty() && !viewBox_.isEmpty() && Drawing() && Drawing()->ViewBox() == viewBox_;
}

// Pieces keep their dollar signs and join up to the whole text: "a $x$, b" gives "a ", "$x$" and
// ", b". An empty text gives no pieces, which differs from nothing.
std::optional<std::vector<TextPiece>> SplitAtFormulas(const QString& text)
{
    std::vector<TextPiece> pieces;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('$'), at);
        if (open < 0) {
            pieces.push_back({text.mid(at), false});
            break;
        }
        if (open > at)
            pieces.push_back({text.mid(at, open - at), false});
        const bool display = text.mid(open, 2) == QLatin1String("$$");
        const QLatin1String delimiter(display ? "$$" : "$");
        const qsizetype close = text.indexOf(delimiter, open + delimiter.size());
        // Also refuses an empty "$$$$" and a formula that runs over a line end.
        if (close < 0 || close == open + delimiter.size() || text.mid(open, close - open).contains(QLatin1Char('\n')))
            return std::nullopt;
        const qsizetype end = close + delimiter.size();
        pieces.push_back({text.mid(open, end - open), true});
        at = end;
    }
    return pieces;
}

namespace {

// An embedded folder lists its entries as they are stored: far cheaper than
// listing it as a directory.
struct EmbeddedFolder : QResource {
    using QResource::children;
    using QResource::QResource;
};

// The names of the renderings under a content folder, listed once.
const QSet<QString>& RenderingNames(const QString& contentRoot)
{
    // Kept for the whole run, so a rendering added to a folder after its first lookup is not
    // noticed.
    static QHash<QString, QSet<QString>> listed;
    auto names = listed.find(contentRoot);
    if (names == listed.end()) {
        const QString folder = contentRoot + QLatin1String("/formulas");
        const QStringList files = folder.startsWith(QLatin1Char(':'))
                                      ? EmbeddedFolder(folder).children()
                                      : QDir(folder).entryList(QDir::Files, QDir::Unsorted);
        names = listed.insert(contentRoot, QSet<QString>(files.begin(), files.end()));
    }
    return *names;
}

// The formulas found whose drawings are still to be parsed, oldest first.
std::deque<std::weak_ptr<const Formula>>& Unprepared()
{
    static std::deque<std::weak_ptr<const Formula>> waiting;
    return waiting;
}

} // namespace

std::shared_ptr<const Formula> FindFormula(const QString& contentRoot, const QString& source)
{
    // Renderings are named after a hash of their source, so a source edited
    // without rendering it again finds none.
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex().left(16) + ".svg");
    if (!RenderingNames(contentRoot).contains(name))
        return nullptr;
    // Holds strong references: a formula once found stays alive with its parsed drawing, and the
    // same source under the same root shares it.
    static QHash<QString, std::shared_ptr<const Formula>> found;
    const QString path = contentRoot + QLatin1String("/formulas/") + name;
    std::shared_ptr<const Formula>& formula = found[path];
    if (!formula) {
        formula = std::make_shared<Formula>(source, path);
        Unprepared().push_back(formula);
    }
    return formula;
}

bool Formula::PrepareDrawings(int count)
{
    std::deque<std::weak_ptr<const Formula>>& waiting = Unprepared();
    // Formulas already parsed leave the queue without using up the count: with a count of 2 and A
    // parsed, B, C and D waiting, B and C are parsed, D stays and the result is true.
    for (; count > 0 && !waiting.empty(); waiting.pop_front())
        if (std::shared_ptr<const Formula> formula = waiting.front().lock(); formula && !formula->parsed_) {
            formula->Drawing();
            --count;
        }
    return !waiting.empty();
}
