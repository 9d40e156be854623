// What a pupil reads, over every text of every window as the program shows
// it: no sign lost to a question mark, no word that mixes Cyrillic and Latin
// letters, every character drawn with a real glyph, the formulas that the
// lessons promise, and each mended line where the table of mended lines
// (data/mended/*.tsv) puts it.
#include "ProgramFixture.h"
#include "platform/typeset/Formula.h"
#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/FormulaPicture.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextLayout>

#include <map>
#include <optional>

namespace {

// One text the pupil can read, with the widget that shows it and where it
// stands, for the messages, and what of it is drawn as text in the font: a
// pane's line without its typeset formulas and figures, whose linear forms
// only copying and screen readers get; a widget's text whole.
struct Shown {
    QString where;
    QString text;
    QFont font;
    QString drawn;
};

// A widget's text, drawn whole.
Shown Whole(const QString& where, const std::string& text, const QFont& font)
{
    const QString shown = QString::fromStdString(text);
    return {where, shown, font, shown};
}

void AddLines(std::vector<Shown>& all, const QString& where, const std::vector<std::string>& lines, const QFont& font)
{
    for (size_t i = 0; i < lines.size(); ++i)
        all.push_back(Whole(QStringLiteral("%1 line %2").arg(where).arg(i + 1), lines[i], font));
}

void AddPaneLines(std::vector<Shown>& all, const QString& where, TMemo* memo)
{
    const std::vector<std::string> lines = memo->Lines();
    const QStringList drawn = DrawnText(memo->Editor()->document()).split(QLatin1Char('\n'));
    QCOMPARE(size_t(drawn.size()), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        all.push_back({QStringLiteral("%1 line %2").arg(where).arg(i + 1), QString::fromStdString(lines[i]),
                       memo->Widget()->font(), drawn[qsizetype(i)]});
}

std::vector<Shown> EveryShownText()
{
    std::vector<Shown> all;
    for (int i = 0; i < Application->FormCount(); ++i) {
        TForm* form = Application->Forms(i);
        const QString window = QString::fromStdString(form->Name());
        const QFont font = form->Window()->font();
        all.push_back(Whole(window + " caption", form->Caption(), font));
        for (TObject* component : form->Components()) {
            const QString where = window + ' ' + QString::fromStdString(component->Name());
            if (auto* memo = dynamic_cast<TMemo*>(component))
                AddPaneLines(all, where, memo);
            else if (auto* group = dynamic_cast<TRadioGroup*>(component)) {
                all.push_back(Whole(where + " caption", group->Caption(), group->Widget()->font()));
                AddLines(all, where + " option", group->Items(), group->Widget()->font());
            } else if (auto* label = dynamic_cast<TLabel*>(component))
                all.push_back(Whole(where, label->Caption(), label->Widget()->font()));
            else if (auto* button = dynamic_cast<TButton*>(component))
                all.push_back(Whole(where, button->Caption(), button->Widget()->font()));
            else if (auto* item = dynamic_cast<TMenuItem*>(component))
                all.push_back(Whole(where, item->Caption(), font));
        }
    }
    return all;
}

// A question mark that ends a Bulgarian sentence: a Cyrillic letter before
// it, nothing but a blank after it. Any other one stands for a lost sign.
bool EndsAQuestion(const QString& text, qsizetype at)
{
    const bool afterWord = at > 0 && text[at - 1].script() == QChar::Script_Cyrillic;
    const bool endsSentence = at + 1 == text.size() || text[at + 1].isSpace();
    return afterWord && endsSentence;
}

// The first run of letters that mixes Cyrillic with another script, if any.
QString MixedWord(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        bool cyrillic = false, other = false;
        while (end < text.size() && text[end].isLetter()) {
            (text[end].script() == QChar::Script_Cyrillic ? cyrillic : other) = true;
            ++end;
        }
        if (cyrillic && other)
            return text.mid(start, end - start);
        start = end + 1;
    }
    return {};
}

// Whether the font, or a font that stands in for it, has a glyph for this
// character: a missing one is drawn as a box or a blank.
bool HasGlyph(QChar c, const QFont& font)
{
    static std::map<std::pair<QString, char16_t>, bool> known;
    const auto key = std::make_pair(font.key(), c.unicode());
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    QTextLayout layout(QString(c), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = true;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            drawn = drawn && glyph != 0;
    return known[key] = drawn;
}

QString MissingGlyphs(const QString& text, const QFont& font)
{
    QString missing;
    for (QChar c : text)
        if (!c.isSpace() && !HasGlyph(c, font))
            missing += c;
    return missing;
}

// A field of the mended-lines table: \t is a tab, \\ a backslash.
QString Unescape(const QString& field)
{
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            ++i;
            text += field[i] == 't' ? QChar('\t') : field[i];
        } else
            text += field[i];
    }
    return text;
}

TForm* Window(const QString& name)
{
    for (int i = 0; i < Application->FormCount(); ++i)
        if (QString::fromStdString(Application->Forms(i)->Name()) == name)
            return Application->Forms(i);
    return nullptr;
}

// What the program shows at a row's place: a pane's line, or a question's
// caption or option.
std::optional<QString> ShownAt(TForm* form, const QString& control, const QString& line)
{
    TObject* component = form->FindComponent(control.toStdString());
    if (auto* memo = dynamic_cast<TMemo*>(component)) {
        const std::vector<std::string> lines = memo->Lines();
        const int number = line.toInt();
        if (number < 1 || number > int(lines.size()))
            return std::nullopt;
        return QString::fromStdString(lines[size_t(number - 1)]);
    }
    if (auto* group = dynamic_cast<TRadioGroup*>(component)) {
        if (line == "caption")
            return QString::fromStdString(group->Caption());
        const std::vector<std::string> items = group->Items();
        const int number = line.startsWith("item") ? line.mid(4).toInt() : 0;
        if (number < 1 || number > int(items.size()))
            return std::nullopt;
        return QString::fromStdString(items[size_t(number - 1)]);
    }
    // A picture of formulas, by its line: the formula as copying gives it.
    if (auto* image = dynamic_cast<TImage*>(component); image && image->Formulas()) {
        const auto& lines = image->Formulas()->Lines();
        const int number = line.toInt();
        if (number < 1 || number > int(lines.size()))
            return std::nullopt;
        return lines[size_t(number - 1)]->Linear();
    }
    return std::nullopt;
}

// The mended words, signs and letters of a row, in order. An exponent
// marker ("aE3") was only the old notation of a power.
QStringList MendedMarks(const QString& after)
{
    static const QRegularExpression mark(QStringLiteral("[\\p{Cyrillic}]+|[≠≤≥∞√±παβγε]|[A-Za-z](?<!E(?=\\d))"));
    QStringList marks;
    for (const QRegularExpressionMatch& match : mark.globalMatch(after))
        marks << match.captured();
    return marks;
}

// A shown text with the letters of powers and indices ("aₙ", "xⁿ") as plain
// letters, and ℝ as R.
QString PlainLetters(QString text)
{
    static const QString scripts = QString::fromUtf8("ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓⁿⁱᵏˣᵐᵃᵇᶜᵈᵉᵖᵗʳˢʸℝ");
    static const QString letters = QStringLiteral("aehijklmnoprstuvxnikxmabcdeptrsyR");
    for (qsizetype i = 0; i < scripts.size(); ++i)
        text.replace(scripts[i], letters[i]);
    return text;
}

// Where every mark is found in order, or the first that is not.
QString FirstMissing(const QString& shown, const QStringList& marks)
{
    qsizetype at = 0;
    for (const QString& mark : marks) {
        const qsizetype found = shown.indexOf(mark, at);
        if (found < 0)
            return mark;
        at = found + mark.size();
    }
    return QString();
}

QString Joined(TMemo* memo)
{
    QString text;
    for (const std::string& line : memo->Lines())
        text += QString::fromStdString(line) + '\n';
    return text;
}

} // namespace

class ReadableText : public QObject {
    Q_OBJECT

  private slots:
    void noSignIsLostToAQuestionMark();
    void noWordMixesCyrillicAndLatinLetters();
    void noPowerIndexOrFractionIsLeftInPlainText();
    void everyCharacterHasAGlyph();
    void thePromisedFormulasStandInTheirLessons_data();
    void thePromisedFormulasStandInTheirLessons();
    void everyMendedLineStandsWhereTheTableSays();
};

void ReadableText::noSignIsLostToAQuestionMark()
{
    QStringList faults;
    for (const Shown& shown : EveryShownText())
        for (qsizetype at = shown.text.indexOf('?'); at >= 0; at = shown.text.indexOf('?', at + 1))
            if (!EndsAQuestion(shown.text, at))
                faults << shown.where + ": " + shown.text;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void ReadableText::noWordMixesCyrillicAndLatinLetters()
{
    QStringList faults;
    for (const Shown& shown : EveryShownText())
        if (const QString word = MixedWord(shown.text); !word.isEmpty())
            faults << shown.where + ": \"" + word + "\" in " + shown.text;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Powers, indices and fractions are typeset, or written with raised and
// lowered signs: a letter or closing bracket followed by a digit ("x2", "an1",
// "(a+b)2") is the old plain notation. The menu item whose transliteration
// writes a letter as a digit, and the grades window's title, which is its
// name, are text and stand as their windows define them.
void ReadableText::noPowerIndexOrFractionIsLeftInPlainText()
{
    static const QRegularExpression plainPower(QStringLiteral("[\\p{L})\\]]\\d"));
    static const QStringList words = {QStringLiteral("iz4isti"), QStringLiteral("Form9")};
    QStringList faults;
    for (const Shown& shown : EveryShownText()) {
        QString text = shown.text;
        for (const QString& word : words)
            text.remove(word);
        if (const QRegularExpressionMatch match = plainPower.match(text); match.hasMatch())
            faults << shown.where + ": \"" + match.captured() + "\" in " + shown.text;
        // Stacked fractions were laid out with tabs over several lines.
        if (shown.where.contains(QLatin1String(" line ")) && !shown.where.contains(QLatin1String(" option ")) &&
            text.contains(QLatin1Char('\t')))
            faults << shown.where + ": a tab in " + shown.text;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void ReadableText::everyCharacterHasAGlyph()
{
    QStringList faults;
    int signs = 0;
    for (const Shown& shown : EveryShownText()) {
        for (QChar c : shown.text)
            signs += c.unicode() > 0x2000 || c.script() == QChar::Script_Greek;
        if (const QString missing = MissingGlyphs(shown.drawn, shown.font); !missing.isEmpty())
            faults << shown.where + ": " + missing;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(signs > 100, "the mathematical signs are shown as signs");
}

void ReadableText::thePromisedFormulasStandInTheirLessons_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("formula");
    const auto row = [](const char* form, const char* memo, const char* formula) {
        QTest::addRow("%s %s %s", form, memo, formula) << form << memo << QString::fromUtf8(formula);
    };
    row("Form2", "Memo5", "x₁,₂ = (−b ± √D)/(2a)");
    row("Form3", "Memo6", "mₐ² = (2b² + 2c² − a²)/4");
    row("Form3", "Memo6", "m_(b)² = (2a² + 2c² − b²)/4");
    row("Form3", "Memo6", "m_(c)² = (2a² + 2b² − c²)/4");
}

void ReadableText::thePromisedFormulasStandInTheirLessons()
{
    QFETCH(QString, form);
    QFETCH(QString, memo);
    QFETCH(QString, formula);
    auto* pane = dynamic_cast<TMemo*>(Window(form)->FindComponent(memo.toStdString()));
    QVERIFY(pane);
    QVERIFY2(Joined(pane).contains(formula), qPrintable(formula));
}

void ReadableText::everyMendedLineStandsWhereTheTableSays()
{
    const QDir tables(QStringLiteral(MATEMATIKA_TEST_DATA "/mended"));
    const QStringList files = tables.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    int rows = 0;
    for (const QString& name : files) {
        TForm* form = Window(QFileInfo(name).completeBaseName());
        QVERIFY2(form, qPrintable(name));
        QFile file(tables.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("control\tline\tbefore\tafter\twhy"));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split('\t');
            const QString place = QStringLiteral("%1:%2: ").arg(name).arg(i + 1);
            QVERIFY2(fields.size() == 5, qPrintable(place + "five fields"));
            const QString before = Unescape(fields[2]), after = Unescape(fields[3]);
            QVERIFY2(before != after && !fields[4].trimmed().isEmpty(), qPrintable(place + "a change, with a reason"));
            const std::optional<QString> shown = ShownAt(form, fields[0], fields[1]);
            QVERIFY2(shown, qPrintable(place + "no such place"));
            // Formulas are typeset since: the mended words, signs and letters
            // stand at the place, in order, whatever the notation around them.
            const QString missing = FirstMissing(PlainLetters(*shown), MendedMarks(after));
            QVERIFY2(missing.isEmpty(),
                     qPrintable(place + "\"" + missing + "\" of \"" + after + "\" is not in \"" + *shown + "\""));
            ++rows;
        }
    }
    qInfo("%d mended lines checked", rows);
}

PROGRAM_TEST_MAIN(ReadableText)

#include "tst_readable_text.moc"
