// The page around the formulas, set as a printed textbook sets it: displays
// indented and spaced, every glyph legible at 100 %, each formula drawn on
// its own line, headings set apart.
#include "ProgramFixture.h"
#include "platform/desktop/Zoom.h"
#include "platform/typeset/Formula.h"
#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/Heading.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

// The renderer's font has its lower-case x this many ems high.
constexpr qreal kFormulaXHeight = 0.442;

QString Where(TMemo* pane, const QTextBlock& block)
{
    return pane->Widget()->window()->windowTitle() + QLatin1Char(' ') + QString::fromStdString(pane->Name()) +
           QStringLiteral(" line %1").arg(block.blockNumber() + 1);
}

// The window that holds a pane.
TForm* FormOf(TMemo* pane)
{
    for (TForm* form : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4),
                        static_cast<TForm*>(Form5), static_cast<TForm*>(Form6)})
        if (form->FindComponent(pane->Name()) == pane)
            return form;
    return nullptr;
}

// Shows a pane in its window, at the program's zoom level (a window follows
// the level when it is shown), and hides it again when done.
class Shown {
  public:
    explicit Shown(TMemo* pane) : pane_(pane)
    {
        FormOf(pane_)->Show();
        pane_->SetVisible(true);
        QApplication::processEvents();
    }
    ~Shown()
    {
        pane_->SetVisible(false);
        FormOf(pane_)->Hide();
    }

  private:
    TMemo* pane_;
};

// A line that holds one formula and nothing else: a display.
const Formula* DisplayedIn(const QTextBlock& block)
{
    if (block.length() != 2)
        return nullptr;
    return dynamic_cast<const Formula*>(ObjectOf(block.begin().fragment().charFormat()).get());
}

// The formulas of a document, each with its position.
std::vector<std::pair<int, std::shared_ptr<const Formula>>> FormulasOf(const QTextDocument* document)
{
    std::vector<std::pair<int, std::shared_ptr<const Formula>>> formulas;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (auto formula = std::dynamic_pointer_cast<const Formula>(ObjectOf(fragment.charFormat())))
                formulas.emplace_back(fragment.position(), formula);
        }
    return formulas;
}

// Whether a line holds a formula or heading a good deal taller than a line
// of text: a fraction at full size, a heading with space above it.
bool HoldsTallObject(const QTextBlock& block, const QTextLine& line, const QFont& font)
{
    const int start = block.position() + line.textStart();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() < start || fragment.position() >= start + line.textLength())
            continue;
        if (const auto object = ObjectOf(fragment.charFormat())) {
            const InlineObject::Size size = object->SizeBeside(font, 0);
            if (size.ascent + size.descent > 1.3 * QFontMetricsF(font).lineSpacing())
                return true;
        }
    }
    return false;
}

// Scrolls the pane so that the block's first line is at its top, or as near
// as the scroll range allows; returns the view and where the block's first
// line stands in it.
QImage ViewWith(QPlainTextEdit* editor, const QTextBlock& block, QRect* line)
{
    editor->verticalScrollBar()->setValue(block.firstLineNumber());
    QApplication::processEvents();
    const QRect caret = editor->cursorRect(QTextCursor(block));
    *line = QRect(0, caret.top(), editor->viewport()->width(), qRound(block.layout()->lineAt(0).height()));
    return editor->viewport()->grab().toImage();
}

// Ink, where paper is lighter than this grey; the thin bars of an equals
// sign at 100 % are blended lighter than a letter's stems.
bool Ink(const QImage& image, int x, int y, int paper = 160) { return qGray(image.pixel(x, y)) < paper; }

// The first column of a stretch of the view that holds ink.
int InkLeft(const QImage& image, const QRect& rect)
{
    int left = image.width();
    for (int y = rect.top(); y <= rect.bottom() && y < image.height(); ++y)
        for (int x = 0; x < left; ++x)
            if (Ink(image, x, y))
                left = x;
    return left;
}

// The rows of a stretch of the view that hold ink: the first and the last.
std::pair<int, int> InkRows(const QImage& image, const QRect& rect, int paper = 160)
{
    const QRect inside = rect.intersected(image.rect());
    int first = -1, last = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (Ink(image, x, y, paper)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

int InkIn(const QImage& image, const QRect& rect)
{
    int ink = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += Ink(image, x, y);
    return ink;
}

// The ink of words drawn in a face on their own.
int InkOfWords(const QString& words, const QFont& font)
{
    const QFontMetricsF metrics(font);
    QImage image(qCeil(metrics.horizontalAdvance(words)) + 4, qCeil(metrics.height()) + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 2 + metrics.ascent()), words);
    painter.end();
    return InkIn(image, image.rect());
}

// The size of each outline of a rendering, against the formula's own font,
// and the size of the parts of each fraction against the fraction's.
struct Sizes {
    qreal smallest = 1;
    qreal smallestFractionPart = 1;
};

struct Element {
    QString name;
    qreal scale = 1;
    qreal lift = 0; // how far its transform moves it up
    std::vector<Element> children;
};

Element ReadElement(QXmlStreamReader& xml)
{
    Element element{xml.name().toString(), 1, 0, {}};
    static const QRegularExpression scale(QStringLiteral("scale\\(([-0-9.]+)(?:,([-0-9.]+))?\\)"));
    static const QRegularExpression move(QStringLiteral("translate\\(([-0-9.]+),([-0-9.]+)\\)"));
    const QString transform = xml.attributes().value(QLatin1String("transform")).toString();
    if (const QRegularExpressionMatch m = scale.match(transform); m.hasMatch())
        element.scale = qAbs((m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toDouble());
    if (const QRegularExpressionMatch m = move.match(transform); m.hasMatch())
        element.lift = m.captured(2).toDouble();
    while (xml.readNextStartElement())
        element.children.push_back(ReadElement(xml));
    return element;
}

void Measure(const Element& element, qreal scale, Sizes& sizes)
{
    scale *= element.scale;
    if (element.name == QLatin1String("path"))
        sizes.smallest = std::min(sizes.smallest, scale);
    // A fraction: its bar, a part above it and a part below.
    bool bar = false, above = false, below = false;
    qreal parts = 1;
    for (const Element& child : element.children) {
        bar |= child.name == QLatin1String("rect");
        if (child.name == QLatin1String("g")) {
            above |= child.lift > 0;
            below |= child.lift < 0;
            parts = std::min(parts, child.scale);
        }
    }
    if (bar && above && below)
        sizes.smallestFractionPart = std::min(sizes.smallestFractionPart, parts);
    for (const Element& child : element.children)
        Measure(child, scale, sizes);
}

Sizes SizesOf(const Formula& formula)
{
    QFile file(formula.Path());
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    QXmlStreamReader xml(&file);
    Sizes sizes;
    if (xml.readNextStartElement())
        Measure(ReadElement(xml), 1, sizes);
    return sizes;
}

} // namespace

class PageSetting : public QObject {
    Q_OBJECT

  private slots:
    void headingLinesAreRead_data();
    void headingLinesAreRead();
    void everyGlyphIsLegibleAtFullSize();
    void displaysNeverTouch_data();
    void displaysNeverTouch();
    void linesOfInkNeverTouch_data();
    void linesOfInkNeverTouch();
    void formulasAreDrawnOnTheirLines();
    void displaysShareOneIndentAndGoOnUnderTheirEquals();
    void headingsAreSetApartAndReadAsTheirWords();

    void cleanup() { Zoom::Program().Reset(); }
};

void PageSetting::headingLinesAreRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading"); // the words read, empty for none
    QTest::addColumn<bool>("refused");
    QTest::newRow("a heading") << "Текст.\n## Пирамида\nТекст."
                               << "Пирамида" << false;
    QTest::newRow("words") << "## Формула за дължината на медиана"
                           << "Формула за дължината на медиана" << false;
    QTest::newRow("not at the line's start") << "Текст ## Пирамида" << QString() << false;
    QTest::newRow("no blank after the marks") << "##Пирамида" << QString() << false;
    QTest::newRow("no words") << "## " << QString() << true;
    QTest::newRow("a trailing blank") << "## Пирамида " << QString() << true;
    QTest::newRow("a formula") << "## Лице $S$" << QString() << true;
}

void PageSetting::headingLinesAreRead()
{
    QFETCH(QString, text);
    QFETCH(QString, heading);
    QFETCH(bool, refused);
    const PaneText split = SplitPaneText(text);
    QCOMPARE(!split.error.isEmpty(), refused);
    QString read;
    for (const PanePiece& piece : split.pieces)
        if (piece.kind == PanePiece::Kind::Heading)
            read = piece.text;
    QCOMPARE(read, heading);
}

// Drawn at 100 %, the smallest glyph of every formula is at least 70 % of
// the pane text's x-height: an index or exponent, set at 71 %, is; an index
// of an index, at 50 %, is not. A fraction's numerator and denominator are
// at the size of the fraction itself: at 71 %, "½" in a sentence is about
// 5 px high, and a textbook sets it full size or with a slash.
void PageSetting::everyGlyphIsLegibleAtFullSize()
{
    QStringList faults;
    int formulas = 0;
    for (TMemo* pane : EveryPane()) {
        QPlainTextEdit* editor = pane->Editor();
        const QFont font = editor->document()->defaultFont();
        const qreal textXHeight = QFontMetricsF(font).xHeight();
        for (const auto& [position, formula] : FormulasOf(editor->document())) {
            ++formulas;
            const qreal em = formula->SizeBeside(font, 0).ascent / formula->Ascent();
            const Sizes sizes = SizesOf(*formula);
            const qreal smallest = sizes.smallest * kFormulaXHeight * em;
            const QString where = Where(pane, editor->document()->findBlock(position)) + ": " + formula->Linear();
            if (smallest < 0.7 * textXHeight)
                faults << QStringLiteral("%1: a glyph %2 px high beside text %3 px")
                              .arg(where)
                              .arg(smallest, 0, 'f', 1)
                              .arg(textXHeight, 0, 'f', 1);
            if (sizes.smallestFractionPart < 1)
                faults << QStringLiteral("%1: a fraction's part at %2 %")
                              .arg(where)
                              .arg(qRound(100 * sizes.smallestFractionPart));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(formulas > 500, qPrintable(QString::number(formulas)));
}

void PageSetting::displaysNeverTouch_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : {100, 150, 200})
        QTest::addRow("%d %%", zoom) << zoom;
}

// Two displays in a row keep a few pixels of paper between their ink: a
// denominator never touches the numerator below it.
void PageSetting::displaysNeverTouch()
{
    QFETCH(int, zoom);
    QVERIFY(Zoom::Program().SetPercent(zoom));
    QStringList faults;
    int pairs = 0;
    for (TMemo* pane : EveryPane()) {
        const Shown shown(pane);
        QPlainTextEdit* editor = pane->Editor();
        for (QTextBlock block = editor->document()->begin(); block.next().isValid(); block = block.next()) {
            if (!DisplayedIn(block) || !DisplayedIn(block.next()))
                continue;
            ++pairs;
            QRect upper;
            const QImage view = ViewWith(editor, block, &upper);
            const QRect lower(0, upper.bottom() + 1, upper.width(), qRound(block.next().layout()->lineAt(0).height()));
            QVERIFY2(lower.bottom() < view.height(), qPrintable(Where(pane, block)));
            const int gap = InkRows(view, lower).first - InkRows(view, upper).second - 1;
            if (gap < 3)
                faults << QStringLiteral("%1: %2 px between the displays").arg(Where(pane, block)).arg(gap);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(pairs > 30, qPrintable(QString::number(pairs)));
}

void PageSetting::linesOfInkNeverTouch_data() { displaysNeverTouch_data(); }

// Two lines in a row never let their ink touch, and a line that holds a
// tall formula in running text (a fraction at full size) keeps a few
// pixels of paper from the lines beside it, as two displays do: a bar or a
// denominator never meets the letters of the next line.
void PageSetting::linesOfInkNeverTouch()
{
    QFETCH(int, zoom);
    QVERIFY(Zoom::Program().SetPercent(zoom));
    QStringList faults;
    int tallPairs = 0;
    for (TMemo* pane : EveryPane()) {
        const Shown shown(pane);
        QPlainTextEdit* editor = pane->Editor();
        const QFont font = editor->document()->defaultFont();
        int paperBelow = -1; // rows of paper under the ink of the line above; -1 for none
        bool tallAbove = false;
        QTextBlock block = editor->document()->begin();
        while (block.isValid()) {
            // A screenful at a time: the lines wholly in view, from a block at its top.
            editor->verticalScrollBar()->setValue(block.firstLineNumber());
            QApplication::processEvents();
            const QImage view = editor->viewport()->grab().toImage();
            int rowsFrom = 0; // where the line above ends in this view
            for (bool first = true; block.isValid(); block = block.next(), first = false) {
                const QTextLayout* layout = block.layout();
                const int top = editor->cursorRect(QTextCursor(block)).top();
                if (!first && top + layout->boundingRect().height() > view.height())
                    break;
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    // Its rows: a negative leading sets the next line a row
                    // into this one, a row that this line's descenders reach.
                    const int start = std::max(top + qRound(line.y()), rowsFrom);
                    const int end = top + qRound(line.y() + line.height());
                    const QRect rect(0, start, view.width(), end - start);
                    rowsFrom = end;
                    const auto [inkTop, inkBottom] = InkRows(view, rect);
                    if (inkTop < 0 || rect.bottom() >= view.height()) {
                        paperBelow = -1;
                        continue;
                    }
                    const bool tall = !DisplayedIn(block) && HoldsTallObject(block, line, font);
                    if (paperBelow >= 0) {
                        const int gap = paperBelow + inkTop - rect.top();
                        const int least = tall || tallAbove ? 3 : 1;
                        tallPairs += tall || tallAbove;
                        if (gap < least)
                            faults << QStringLiteral("%1, its line %2: %3 px from the line above")
                                          .arg(Where(pane, block))
                                          .arg(i + 1)
                                          .arg(gap);
                    }
                    paperBelow = rect.bottom() - inkBottom;
                    tallAbove = tall;
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(tallPairs > 30, qPrintable(QString::number(tallPairs)));
}

// In the painted pane, each formula's ink stands where the layout put it:
// within its line and its own width, reaching as far below the baseline as
// its rendering says it descends.
void PageSetting::formulasAreDrawnOnTheirLines()
{
    QStringList faults;
    int checked = 0;
    for (TMemo* pane : EveryPane()) {
        const Shown shown(pane);
        QPlainTextEdit* editor = pane->Editor();
        const QTextDocument* document = editor->document();
        const QFont font = document->defaultFont();
        const LinearText linear(document);
        for (const auto& [position, formula] : FormulasOf(document)) {
            const QTextBlock block = document->findBlock(position);
            QRect first;
            const QImage view = ViewWith(editor, block, &first);
            const int at = position - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(at);
            // The line's rows: those wholly inside it, not the next line's first.
            const qreal lineTop = first.top() + line.y();
            const int top = qCeil(lineTop);
            const qreal baseline = lineTop + line.ascent();
            const QString trailing = linear.Between(position, position + 1).mid(formula->Linear().size());
            const qreal left = editor->cursorRect(QTextCursor(block)).left() + line.cursorToX(at) - line.x();
            const qreal right =
                left + line.cursorToX(at + 1) - line.cursorToX(at) - QFontMetricsF(font).horizontalAdvance(trailing);
            // Its own width in its line, down to a little below its box:
            // ink further down is the next line's.
            const InlineObject::Size size = formula->SizeBeside(font, 0);
            const int bottom = std::min(qFloor(lineTop + line.height()), qCeil(baseline + size.descent) + 3);
            const QRect room(qFloor(left), top, qCeil(right - left), bottom - top);
            if (room.bottom() >= view.height())
                continue;
            ++checked;
            const auto [inkTop, inkBottom] = InkRows(view, room);
            const QString where = Where(pane, block) + ": " + formula->Linear();
            if (inkTop < 0)
                faults << where + ": no ink";
            else if (inkTop < baseline - size.ascent - 1.5)
                faults << QStringLiteral("%1: ink from %2 to %3 reaches out of its line, %4 to %5")
                              .arg(where)
                              .arg(inkTop)
                              .arg(inkBottom)
                              .arg(top)
                              .arg(top + line.height());
            else if (inkBottom + 1 < baseline - 1.5 || inkBottom + 1 > baseline + size.descent + 1.5)
                faults << QStringLiteral("%1: ink ends at %2, the baseline %3 and the descent %4")
                              .arg(where)
                              .arg(inkBottom + 1)
                              .arg(baseline)
                              .arg(size.descent);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(checked > 500, qPrintable(QString::number(checked)));
}

// Every display stands at the same indent, unless it goes on from the one
// above with "=": then its "=" stands under that one's first "=".
void PageSetting::displaysShareOneIndentAndGoOnUnderTheirEquals()
{
    std::optional<int> indent;
    int fitting = 0; // continued lines that fit under their "="
    for (TMemo* pane : EveryPane()) {
        const Shown shown(pane);
        QPlainTextEdit* editor = pane->Editor();
        const QFont font = editor->document()->defaultFont();
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
            const Formula* formula = DisplayedIn(block);
            if (!formula)
                continue;
            QRect line;
            const QImage view = ViewWith(editor, block, &line);
            const int inkLeft = InkLeft(view, line);
            const QString where = Where(pane, block) + ": " + formula->Linear();
            const qreal em = formula->SizeBeside(font, 0).ascent / formula->Ascent();
            const QTextBlock above = block.previous();
            if (formula->Linear().startsWith('=') && DisplayedIn(above)) {
                QRect upper;
                const QImage both = ViewWith(editor, above, &upper);
                const auto equalsAt = [&](const QRect& row, qreal from) {
                    // The "=" is the first column, from here on, with ink
                    // in two bars and paper between them.
                    for (int x = int(from); x < both.width(); ++x) {
                        const auto [first, last] = InkRows(both, QRect(x, row.top(), 1, row.height()), 220);
                        if (first >= 0 && last - first >= 2 && !Ink(both, x, (first + last) / 2, 220))
                            return x;
                    }
                    return -1;
                };
                const QRect lower(0, upper.bottom() + 1, upper.width(), line.height());

                const int upperEquals =
                    equalsAt(upper, InkLeft(both, upper) + *DisplayedIn(above)->EqualsLeft() * em - 3);
                const int lowerEquals = equalsAt(lower, 0);
                // One too wide to stand there keeps to the line instead.
                const qreal reach = upperEquals + formula->SizeBeside(font, 0).width - *formula->EqualsLeft() * em;
                if (reach > editor->viewport()->width() - 2 * editor->document()->documentMargin())
                    continue;
                ++fitting;
                QVERIFY2(upperEquals > 0 && qAbs(upperEquals - lowerEquals) <= 1,
                         qPrintable(where + QStringLiteral(": under %1, at %2").arg(upperEquals).arg(lowerEquals)));
                continue;
            }
            // A display too wide for the indent keeps to the line instead.
            if (formula->SizeBeside(font, 0).width > editor->viewport()->width() * 0.8)
                continue;
            if (!indent)
                indent = inkLeft;
            QVERIFY2(qAbs(inkLeft - *indent) <= 2 && *indent > 15,
                     qPrintable(where + QStringLiteral(": ink from %1, the indent %2").arg(inkLeft).arg(*indent)));
        }
    }
    QVERIFY2(fitting >= 2, qPrintable(QString::number(fitting)));
}

// A heading stands on a line of its own in bold, with paper above it, and
// is read and copied as its words.
void PageSetting::headingsAreSetApartAndReadAsTheirWords()
{
    QStringList headings;
    for (TMemo* pane : EveryPane()) {
        const Shown shown(pane);
        QPlainTextEdit* editor = pane->Editor();
        const QFont font = editor->document()->defaultFont();
        const std::vector<std::string> lines = pane->Lines();
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
            if (block.length() != 2)
                continue;
            const auto heading =
                std::dynamic_pointer_cast<const Heading>(ObjectOf(block.begin().fragment().charFormat()));
            if (!heading)
                continue;
            const QString where = Where(pane, block) + ": " + heading->Linear();
            headings << heading->Linear();
            QCOMPARE(QString::fromStdString(lines[size_t(block.blockNumber())]), heading->Linear());
            QRect line;
            const QImage view = ViewWith(editor, block, &line);
            const auto [inkTop, inkBottom] = InkRows(view, line);
            const qreal plain = QFontMetricsF(font).height();
            QVERIFY2(inkTop - line.top() > 0.5 * plain, qPrintable(where));

            QVERIFY2(inkBottom < line.bottom(), qPrintable(where));
            // Bold: its strokes carry a good deal more ink than the same
            // words in the text's face.
            const int regular = InkOfWords(heading->Linear(), font);
            QVERIFY2(InkIn(view, line) > 1.2 * regular,
                     qPrintable(where +
                                QStringLiteral(": ink %1, %2 in the text's face").arg(InkIn(view, line)).arg(regular)));
        }
    }
    for (const char* expected : {"Призма", "Пирамида", "Формула за дължината на медиана", "Косинусова теорема"})
        QVERIFY2(headings.contains(QString::fromUtf8(expected)), expected);
}

PROGRAM_TEST_MAIN(PageSetting)

#include "tst_page_setting.moc"
