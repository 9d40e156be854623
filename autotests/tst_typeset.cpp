// Formulas as the pupil sees, copies and hears them: typeset in every pane,
// read out in their linear form, and kept whole while the pupil types.
#include "ProgramFixture.h"
#include "platform/desktop/Zoom.h"
#include "platform/typeset/Figure.h"
#include "platform/typeset/Formula.h"
#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/FormulaDrawing.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

namespace {

// The pane's window and name, for the messages.
QString Where(TMemo* pane)
{
    return pane->Widget()->window()->windowTitle() + QLatin1Char(' ') + QString::fromStdString(pane->Name());
}

QString LinesOf(TMemo* pane)
{
    QStringList lines;
    for (const std::string& line : pane->Lines())
        lines << QString::fromStdString(line);
    return lines.join('\n');
}

// The longest unbroken run of dark pixels in each row of a picture.
struct Run {
    int first = 0, last = -1;
    int Length() const { return last - first + 1; }
};

std::vector<Run> LongestDarkRuns(const QImage& image)
{
    std::vector<Run> runs(size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        Run current;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 96) {
                current = Run{x + 1, x};
                continue;
            }
            current.last = x;
            if (current.Length() > runs[size_t(y)].Length())
                runs[size_t(y)] = current;
        }
    }
    return runs;
}

// The smallest rectangle holding every dark pixel of a picture.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QByteArray Svg(const char* viewBox, const char* body)
{
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='") + viewBox +
           "'><desc>x</desc><g stroke='currentColor' fill='currentColor' stroke-width='0'>" + body + "</g></svg>";
}

} // namespace

class Typeset : public QObject {
    Q_OBJECT

  private slots:
    void everyRenderingParsesAndHasASize();
    void drawingsPlaceTheirShapes_data();
    void drawingsPlaceTheirShapes();
    void drawingsOutsideTheSubsetAreRefused_data();
    void drawingsOutsideTheSubsetAreRefused();
    void copiedAndAccessibleTextAgreeAndHoldNoTex();
    void theTextDrawnBesideFormulasLeavesThemOut_data();
    void theTextDrawnBesideFormulasLeavesThemOut();
    void theQuadraticFormulaIsStackedAsTypeset();
    void formulasSitOnTheLinesOfTheirText();
    void everyLineFitsAndNoneStartsWithAComma();
    void theRenderingsAreCrispAtEveryScale();
    void typingAroundAFormulaKeepsItWhole();
    void figuresStandAloneAndGrowWithTheText();
    void everyFigureIsShownAndDecodes();
};

void Typeset::everyRenderingParsesAndHasASize()
{
    int renderings = 0;
    for (QDirIterator it(QStringLiteral(":/content/formulas"), {QStringLiteral("*.svg")}, QDir::Files); it.hasNext();
         ++renderings) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString why;
        const auto drawing = FormulaDrawing::Parse(file.readAll(), &why);
        QVERIFY2(drawing, qPrintable(path + ": " + why));
        QVERIFY2(!drawing->ViewBox().isEmpty(), qPrintable(path));
        // And it draws something.
        QImage image(QSize(qCeil(drawing->ViewBox().width() / 50), qCeil(drawing->ViewBox().height() / 50)),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawing->Draw(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())), Qt::black);
        painter.end();
        QVERIFY2(InkBox(image).isValid(), qPrintable(path));
    }
    QVERIFY2(renderings > 400, qPrintable(QString::number(renderings)));
    // And every formula of every pane has one that draws.
    for (TMemo* pane : EveryPane()) {
        const QTextDocument* document = pane->Editor()->document();
        int objects = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            objects += int(block.text().count(QChar::ObjectReplacementCharacter));
        QVERIFY2(objects > 0, qPrintable(Where(pane)));
    }
}

// Small drawings of the subset, each drawn into 100 x 100 pixels: where its
// ink falls, and whether it fills that box.
void Typeset::drawingsPlaceTheirShapes_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QRect>("ink");
    QTest::addColumn<bool>("solid");
    QTest::newRow("scaled, then moved")
        << Svg("0 0 100 100",
               "<g transform='translate(50,0) scale(0.5)'> <rect x='0' y='0' width='100' height='100'></rect></g>")
        << QRect(50, 0, 50, 50) << true;
    QTest::newRow("groups within groups")
        << Svg("0 0 100 100", "<g transform='translate(10,0)'><g transform='translate(0 20) scale(2,3)'> <rect x='5' "
                              "y='0' width='10' height='10'></rect></g></g>")
        << QRect(20, 20, 20, 30) << true;
    QTest::newRow("upside down, baseline at 0")
        << Svg("0 -100 100 100", "<g transform='scale(1,-1)'><path d='M0 0H50V50H0Z'></path></g>")
        << QRect(0, 50, 50, 50) << true;
    QTest::newRow("lines after a move, no separators to spare")
        << Svg("0 0 10 10", "<path d='M0 0 10 0 10 10L0 10-0 0Z'></path>") << QRect(0, 0, 100, 100) << true;
    QTest::newRow("lines across and down from where the pen is")
        << Svg("0 0 100 100", "<path d='M20 30H60V80H20Z'></path>") << QRect(20, 30, 40, 50) << true;
    // The second curve bends the other way: its control point mirrors the
    // first's.
    QTest::newRow("a curve continued smoothly")
        << Svg("0 0 100 100", "<path d='M0 50Q25 0 50 50T100 50Z'></path>") << QRect(0, 25, 100, 50) << false;
    QTest::newRow("a smooth curve after a line has no bend")
        << Svg("0 0 100 100", "<path d='M0 0H100T100 40V60H0Z'></path>") << QRect(0, 0, 100, 60) << true;
    // Outlines that run opposite ways still fill where they overlap.
    QTest::newRow("overlapping shapes") << Svg("0 0 100 100",
                                               "<path d='M0 0H60V100H0Z'></path><path d='M40 0V100H100V0Z'></path>")
                                        << QRect(0, 0, 100, 100) << true;
    QTest::newRow("a hole inside a glyph")
        << Svg("0 0 100 100", "<path d='M0 0H100V100H0ZM20 20V80H80V20Z'></path>") << QRect(0, 0, 100, 100) << false;
}

void Typeset::drawingsPlaceTheirShapes()
{
    QFETCH(QByteArray, svg);
    QFETCH(QRect, ink);
    QFETCH(bool, solid);
    QString why;
    const auto drawing = FormulaDrawing::Parse(svg, &why);
    QVERIFY2(drawing, qPrintable(why));
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing->Draw(&painter, QRectF(0, 0, 100, 100), Qt::black);
    painter.end();
    const QRect box = InkBox(image);
    QVERIFY2(
        qAbs(box.left() - ink.left()) <= 1 && qAbs(box.top() - ink.top()) <= 1 &&
            qAbs(box.right() - ink.right()) <= 1 && qAbs(box.bottom() - ink.bottom()) <= 1,
        qPrintable(QStringLiteral("ink at %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    int paper = 0;
    for (int y = ink.top() + 1; y < ink.bottom(); ++y)
        for (int x = ink.left() + 1; x < ink.right(); ++x)
            paper += qGray(image.pixel(x, y)) >= 128;
    QCOMPARE(paper == 0, solid);
}

// Anything else is refused with a reason, and never crashes the reading.
void Typeset::drawingsOutsideTheSubsetAreRefused_data()
{
    QTest::addColumn<QByteArray>("svg");
    const char* square = "0 0 10 10";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("M0 0H10V10Z");
    QTest::newRow("cut short") << Svg(square, "<path d='M0 0H10V10Z'></path>").chopped(10);
    QTest::newRow("another root") << QByteArray("<html xmlns='http://www.w3.org/2000/svg'></html>");
    QTest::newRow("another namespace") << QByteArray("<svg viewBox='0 0 10 10'></svg>");
    QTest::newRow("no view box") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'></svg>");
    QTest::newRow("a view box of three numbers") << Svg("0 0 10", "");
    QTest::newRow("a view box without a height") << Svg("0 0 10 0", "");
    QTest::newRow("a view box of words") << Svg("0 0 ten 10", "");
    QTest::newRow("an unknown element") << Svg(square, "<circle cx='5' cy='5' r='5'></circle>");
    QTest::newRow("an unknown attribute") << Svg(square, "<path d='M0 0H10V10Z' opacity='0.5'></path>");
    QTest::newRow("a rotation") << Svg(square, "<g transform='rotate(45)'></g>");
    QTest::newRow("a transform left open") << Svg(square, "<g transform='translate(1,2'></g>");
    QTest::newRow("a scale of three numbers") << Svg(square, "<g transform='scale(1,2,3)'></g>");
    QTest::newRow("a colour of its own") << Svg(square, "<path fill='red' d='M0 0H10V10Z'></path>");
    QTest::newRow("a stroke") << Svg(square, "<g stroke-width='1'><path d='M0 0H10V10Z'></path></g>");
    QTest::newRow("path data not starting with a move") << Svg(square, "<path d='L10 10H0Z'></path>");
    QTest::newRow("a point short of a line") << Svg(square, "<path d='M0 0L10'></path>");
    QTest::newRow("a cubic curve") << Svg(square, "<path d='M0 0C1 2 3 4 5 6Z'></path>");
    QTest::newRow("a relative line") << Svg(square, "<path d='M0 0l10 10Z'></path>");
    QTest::newRow("numbers after closing") << Svg(square, "<path d='M0 0H10V10Z 5 5'></path>");
    QTest::newRow("a number without digits") << Svg(square, "<path d='M0 0H-.V10Z'></path>");
    QTest::newRow("an exponent without digits") << Svg(square, "<path d='M0 0H1eV10Z'></path>");
    QTest::newRow("a number out of range") << Svg(square, "<path d='M0 0H1e999V10Z'></path>");
    QTest::newRow("no path data") << Svg(square, "<path></path>");
    QTest::newRow("a rectangle without a width") << Svg(square, "<rect x='0' y='0' height='5'></rect>");
    QTest::newRow("a rectangle of negative height") << Svg(square, "<rect x='0' y='0' width='5' height='-5'></rect>");
    QTest::newRow("something inside a path") << Svg(square, "<path d='M0 0H10V10Z'><g></g></path>");
    QTest::newRow("text in the drawing") << Svg(square, "x = 1");
    QTest::newRow("a second drawing") << Svg(square, "") + Svg(square, "");
    QTest::newRow("entities") << QByteArray("<!DOCTYPE svg [<!ENTITY a 'aaaaaaaa'>]>") +
                                     Svg(square, "").replace("<desc>x", "<desc>&a;");
}

void Typeset::drawingsOutsideTheSubsetAreRefused()
{
    QFETCH(QByteArray, svg);
    QString why;
    QVERIFY(!FormulaDrawing::Parse(svg, &why));
    QVERIFY2(!why.isEmpty(), "a reason");
}

void Typeset::copiedAndAccessibleTextAgreeAndHoldNoTex()
{
    static const QRegularExpression tex(QStringLiteral("\\$|\\\\[a-z]+|[{}^]|\\x{FFFC}"));
    for (TMemo* pane : EveryPane()) {
        const QString where = Where(pane);
        QPlainTextEdit* editor = pane->Editor();
        editor->selectAll();
        editor->copy();
        const QString copied = QApplication::clipboard()->text();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
        QVERIFY2(accessible && accessible->textInterface(), qPrintable(where));
        QAccessibleTextInterface* text = accessible->textInterface();
        const QString heard = text->text(0, text->characterCount());

        // The linear text without its system braces, which are not TeX.
        QString plain = LinesOf(pane);
        plain.remove(QRegularExpression(QStringLiteral("\\{[^{}\\n]*;[^{}\\n]*\\}")));
        QVERIFY2(!tex.match(plain).hasMatch(), qPrintable(where + ": " + tex.match(plain).captured()));
        QCOMPARE(copied, LinesOf(pane));
        QCOMPARE(heard, copied);
        QCOMPARE(accessible->text(QAccessible::Value), copied);

        // The selection and the caret are counted in the text as heard.
        QCOMPARE(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, int(heard.size())));
        text->setCursorPosition(int(heard.size()));
        QVERIFY2(editor->textCursor().atEnd(), qPrintable(where));
        QCOMPARE(text->cursorPosition(), int(heard.size()));
    }
}

// What a pane draws in its font, line by line: its words, and the punctuation
// that closes on a formula drawn after it, never a formula's linear form.
void Typeset::theTextDrawnBesideFormulasLeavesThemOut_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("drawn");
    QTest::addRow("text, then a formula") << 1 << QStringLiteral("Квадратното уравнение има следния вид: ");
    QTest::addRow("formulas with commas and a full stop")
        << 2
        << QStringLiteral("Тук ,  и  са реални числа, като . Уравнението има 0, 1 или 2 реални корена; когато има "
                          "корени, те се намират по формулата:");
    QTest::addRow("a displayed formula") << 3 << QString();
    QTest::addRow("a formula, then its comma") << 6 << QStringLiteral("Ако , уравнението няма реални корени.");
}

void Typeset::theTextDrawnBesideFormulasLeavesThemOut()
{
    QFETCH(int, line);
    QFETCH(QString, drawn);
    auto* pane = dynamic_cast<TMemo*>(Form2->FindComponent("Memo5"));
    QVERIFY(pane);
    const QStringList lines = DrawnText(pane->Editor()->document()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), qsizetype(pane->Lines().size()));
    QCOMPARE(lines.value(line - 1), drawn);
}

// The quadratic formula as it stands in its lesson: its numerator above the
// bar, the bar above its denominator, both within the bar's length.
void Typeset::theQuadraticFormulaIsStackedAsTypeset()
{
    const auto formula =
        FindFormula(QStringLiteral(":/content"), QStringLiteral("$$x_{1,2} = \\frac{-b \\pm \\sqrt{D}}{2a}$$"));
    QVERIFY(formula);
    QCOMPARE(formula->Linear(), QStringLiteral("x₁,₂ = (−b ± √D)/(2a)"));
    QVERIFY(formula->Renders());
    QVERIFY2(LinesOf(dynamic_cast<TMemo*>(Form2->FindComponent("Memo5"))).contains(formula->Linear()),
             "the lesson holds it");

    const qreal em = 40;
    QImage image(QSize(qCeil(formula->Width() * em), qCeil((formula->Ascent() + formula->Descent()) * em)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    formula->Draw(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();

    // The bar: the longest stroke across the formula, right of "x₁,₂ =".
    const std::vector<Run> runs = LongestDarkRuns(image);
    const auto longest =
        std::max_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.Length() < b.Length(); });
    const int bar = int(longest - runs.begin());
    const Run line = *longest;
    QVERIFY2(line.Length() > image.width() / 5, "a fraction bar");
    QVERIFY2(line.first > image.width() / 3, "the bar stands right of x₁,₂ =");
    const auto inkBetween = [&](int from, int to) {
        int ink = 0;
        for (int y = from; y < to; ++y)
            for (int x = line.first; x <= line.last; ++x)
                ink += qGray(image.pixel(x, y)) < 96;
        return ink;
    };
    QVERIFY2(inkBetween(0, bar - 2) > 100, "a numerator above the bar");
    QVERIFY2(inkBetween(bar + 3, image.height()) > 50, "a denominator below the bar");
    // The baseline of x₁,₂ crosses the fraction near its bar: the bar sits
    // at the height of the equals sign, not at the bottom of the formula.
    const int baseline = qRound(formula->Ascent() * em);
    QVERIFY2(bar < baseline && baseline - bar < em / 2,
             qPrintable(QStringLiteral("bar %1, baseline %2").arg(bar).arg(baseline)));
}

// A formula sits on its line's baseline: its box reaches above and below it
// by its own ascent and descent, and the line grows to hold a tall one.
void Typeset::formulasSitOnTheLinesOfTheirText()
{
    auto* pane = dynamic_cast<TMemo*>(Form2->FindComponent("Memo5"));
    Form2->Show();
    pane->SetVisible(true);
    QPlainTextEdit* editor = pane->Editor();
    QApplication::processEvents();
    const QTextBlock heading = editor->document()->firstBlock();
    QTextBlock roots = heading;
    while (roots.isValid() && !roots.text().startsWith(QChar::ObjectReplacementCharacter))
        roots = roots.next();
    QVERIFY2(roots.isValid(), "a line that is one displayed formula");
    const qreal plainLine = QFontMetricsF(editor->font()).height();
    const QTextLayout* layout = roots.layout();
    QVERIFY(layout->lineCount() == 1);
    QVERIFY2(layout->lineAt(0).height() > 1.8 * plainLine, "the stacked fraction makes its line taller");
    QVERIFY2(layout->lineAt(0).descent() > QFontMetricsF(editor->font()).descent(),
             "and reaches below the baseline, as a denominator does");
    pane->SetVisible(false);
    Form2->Hide();
}

// A line may break after a formula, but never between it and the comma or
// full stop that follows it; and no line runs past the pane's edge.
void Typeset::everyLineFitsAndNoneStartsWithAComma()
{
    int lines = 0;
    for (TMemo* pane : EveryPane()) {
        QWidget* window = pane->Widget()->window();
        window->show();
        pane->SetVisible(true);
        QApplication::processEvents();
        const QTextDocument* document = pane->Editor()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i, ++lines) {
                // Nor is a formula wider than the pane, which would cut it off.
                const QTextLine line = block.layout()->lineAt(i);
                QVERIFY2(line.naturalTextWidth() <= line.width() + 0.5,
                         qPrintable(Where(pane) + ": " + block.text().mid(line.textStart(), 20)));
                if (i == 0)
                    continue;
                const QChar first = block.text().at(block.layout()->lineAt(i).textStart());
                QVERIFY2(!QStringLiteral(",.;:)").contains(first),
                         qPrintable(Where(pane) + ": " + block.text().mid(block.layout()->lineAt(i).textStart(), 20)));
            }
        pane->SetVisible(false);
        window->hide();
    }
    QVERIFY2(lines > 300, "paragraphs wrap");
}

// Drawn at twice the size, a formula is as sharp: the same shapes, each
// edge no wider in pixels, not a bitmap blown up.
void Typeset::theRenderingsAreCrispAtEveryScale()
{
    const auto formula = FindFormula(QStringLiteral(":/content"), QStringLiteral("$a_n = a_1 q^{n-1}$"));
    QVERIFY(formula);
    const auto edgePixels = [&](qreal scale) {
        const qreal em = 16 * scale;
        QImage image(QSize(qCeil(formula->Width() * em), qCeil((formula->Ascent() + formula->Descent()) * em)),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        formula->Draw(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
        painter.end();
        int grey = 0, ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int level = qGray(image.pixel(x, y));
                grey += level > 48 && level < 208;
                ink += level <= 48;
            }
        return qreal(grey) / qMax(1, ink);
    };
    // Twice the size: four times the ink, edges only twice as long, so the
    // share of grey edge pixels halves; a magnified bitmap would keep it.
    QVERIFY2(edgePixels(2) < 0.7 * edgePixels(1),
             qPrintable(QStringLiteral("%1 %2").arg(edgePixels(1)).arg(edgePixels(2))));
}

void Typeset::typingAroundAFormulaKeepsItWhole()
{
    auto* pane = dynamic_cast<TMemo*>(Form2->FindComponent("Memo8"));
    QPlainTextEdit* editor = pane->Editor();
    const QString before = LinesOf(pane);
    const QString formula = QStringLiteral("a₁, a₂, a₃, …, aₙ, …");
    QVERIFY2(before.contains(QStringLiteral("Редицата ") + formula + QStringLiteral(" от числа")), qPrintable(before));
    const qsizetype object = editor->document()->toPlainText().indexOf(QChar::ObjectReplacementCharacter);
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(int(object));
    editor->setTextCursor(cursor);

    // Typed before the formula, the text stands before it; the formula is
    // one object, and one key deletes it whole.
    QTest::keyClicks(editor, QStringLiteral("so "));
    QString typed = before;
    typed.replace(QStringLiteral("Редицата ") + formula, QStringLiteral("Редицата so ") + formula);
    QCOMPARE(LinesOf(pane), typed);
    QTest::keyClick(editor, Qt::Key_Delete);
    QString deleted = before;
    deleted.replace(QStringLiteral("Редицата ") + formula, QStringLiteral("Редицата so "));
    QCOMPARE(LinesOf(pane), deleted);
    while (editor->document()->isUndoAvailable())
        editor->undo();
    QCOMPARE(LinesOf(pane), before);
}

PROGRAM_TEST_MAIN(Typeset)

#include "tst_typeset.moc"

namespace {

// Where a pane shows a line, in its view, once scrolled to it.
QRect LineInView(QPlainTextEdit* editor, const QTextBlock& block)
{
    QTextCursor cursor(block);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    QApplication::processEvents();
    const QTextLine line = block.layout()->lineAt(0);
    const QRect caret = editor->cursorRect(cursor);
    return QRect(caret.left(), caret.top(), qCeil(line.naturalTextWidth()), qCeil(line.height()));
}

// The share of a stretch of the view that is ink, not paper.
qreal InkIn(QPlainTextEdit* editor, const QRect& rect)
{
    const QImage image = editor->viewport()->grab(rect).toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160;
    return qreal(ink) / qMax(1, image.width() * image.height());
}

} // namespace

// A figure stands on a line of its own where its caption was: read out by its
// description, drawn where it stands, and as much larger beside zoomed text
// as the text is.
void Typeset::figuresStandAloneAndGrowWithTheText()
{
    int figures = 0;
    for (TMemo* pane : EveryPane()) {
        const QStringList lines = LinesOf(pane).split('\n');
        QPlainTextEdit* editor = pane->Editor();
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].startsWith(QStringLiteral("Фигура: ")))
                continue;
            ++figures;
            const QString where = Where(pane) + QStringLiteral(": ") + lines[i];
            QVERIFY2(lines[i].endsWith('.') && lines[i].size() > 20, qPrintable(where));
            const QTextBlock block = editor->document()->findBlockByNumber(i);
            QCOMPARE(block.text(), QString(QChar::ObjectReplacementCharacter));
            QWidget* window = pane->Widget()->window();
            window->show();
            pane->SetVisible(true);
            const QRect normal = LineInView(editor, block);
            QVERIFY2(normal.height() > 4 * QFontMetrics(editor->font()).height(), qPrintable(where));
            const qreal ink = InkIn(editor, normal);
            QVERIFY2(ink > 0.01 && ink < 0.5, qPrintable(where + QStringLiteral(": ink %1").arg(ink)));
            Zoom::Program().SetPercent(200);
            QApplication::processEvents();
            const QRect zoomed = LineInView(editor, block);
            Zoom::Program().Reset();
            QApplication::processEvents();
            QVERIFY2(qAbs(zoomed.width() - 2.0 * normal.width()) < 0.1 * normal.width() &&
                         qAbs(zoomed.height() - 2.0 * normal.height()) < 0.1 * normal.height(),
                     qPrintable(where + QStringLiteral(": %1x%2 at 100 %, %3x%4 at 200 %")
                                            .arg(normal.width())
                                            .arg(normal.height())
                                            .arg(zoomed.width())
                                            .arg(zoomed.height())));
            pane->SetVisible(false);
            window->hide();
        }
    }
    QVERIFY2(figures >= 5, qPrintable(QString::number(figures)));
}

// Every figure rendering decodes, is drawn at a quarter of its size beside
// the panes' normal font, and is shown by a lesson of its window: none left
// behind when a figure is dropped.
void Typeset::everyFigureIsShownAndDecodes()
{
    QFont normal(QStringLiteral("Liberation Sans"));
    normal.setPixelSize(11);
    int renderings = 0;
    for (QDirIterator it(QStringLiteral(":/content"), {QStringLiteral("*.png")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext(); ++renderings) {
        const QString path = it.next();
        QVERIFY2(path.contains(QLatin1String("/figures/")), qPrintable(path));
        const QString name = QFileInfo(path).completeBaseName();
        const QString folder = QFileInfo(path).path().chopped(int(QStringLiteral("/figures").size()));
        const auto figure = FindFigure(folder, name, QStringLiteral("Проба."));
        QVERIFY2(figure && figure->Renders(), qPrintable(path));
        const InlineObject::Size size = figure->SizeBeside(normal, 0);
        QCOMPARE(size.width, QImage(path).width() / 4.0);
        QString lessons;
        for (QDirIterator text(folder, {QStringLiteral("*.txt")}, QDir::Files); text.hasNext();) {
            QFile file(text.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            lessons += QString::fromUtf8(file.readAll());
        }
        QVERIFY2(lessons.contains(QStringLiteral("[[figure %1: ").arg(name)), qPrintable(path + ": shown nowhere"));
    }
    QVERIFY2(renderings >= 5, qPrintable(QString::number(renderings)));
}
