// Every lesson pane as the program loads it: labels, headings, line counts,
// sub-headings and formulas in order, line lengths, the character repertoire,
// and every picture at its stored size.
#include "ProgramFixture.h"
#include "platform/pictures/Jpeg.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Checks the forms that the running application has loaded, and the resource files under :/content
// behind them, against tables of expected values. Window finds a form by name and MemoOf takes a
// memo from it. The text tests rebuild each pane's expected lines from its stored file, turning
// formulas into text through WithLinearFormulas, then compare counts, headings and ordered
// fragments. The picture tests look both at the image controls and at the JPEG bytes, which
// Sampling walks by hand. The remaining tests compare positions, scroll bars and context menus.
// The forms must exist before a test starts, since the tests look them up and do not create them.
struct Pane {
    const char* form;
    // Used twice besides the lookup: it names the stored file (:/content/Form2/Memo1.txt), and for
    // panes with a label the digits after the fourth character give the position in the topic
    // list, so such a name must be four characters followed by a number from 1 up.
    const char* memo;
    // An empty string skips the topic list check, as for Form4, Form5 and Form6, whose single memo
    // is not chosen from a list.
    const char* label; // the topic list's label, for the topic browsers
    // Compared with the whole first line, not with its beginning. That is why the Form4 row holds
    // a full paragraph: its page opens with running text.
    const char* heading;
    // Counts empty lines too, but not the end of the file's last line as a further line.
    int lines;
    int emptyLines;                   // -1 where no count is fixed
    std::vector<std::string> inOrder; // sub-headings and formulas, in order
};

// Formulas are written here as the pane shows them, in linear form, not in the $…$ source of the
// stored files. The strings in the last member must follow reading order, because each search
// starts after the start of the previous hit. They may span lines with \n, as the Form5 entry does
// that expects a heading, an empty line and then its paragraph.
const std::vector<Pane> kPanes = {
    {"Form2",
     "Memo1",
     "Формули за съкратено умножение",
     "Формули за съкратено умножение",
     28,
     -1,
     {"(x + y)² = x² + 2xy + y²", "(x − y)² = x² − 2xy + y²", "Например при x = 10 и y = 5a",
      "(10 + 5a)² = 10² + 2·10·5a + (5a)² = 100 + 100a + 25a²", "(10 − 4)² = 10² − 2·10·4 + 4² = 100 − 80 + 16 = 36",
      "(x + y)³ = x³ + 3x²y + 3xy² + y³", "(x − y)³ = x³ − 3x²y + 3xy² − y³", "= 1 + 3a² + 3a⁴ + a⁶",
      "(x + y + z)² = x² + y² + z² + 2xy + 2xz + 2yz", "x² − y² = (x − y)(x + y)",
      "Сборът от квадрати x² + y² не се разлага на множители с реални коефициенти.",
      "Разлагане на множители – пример и още формули:", "9a² − 25b² = (3a)² − (5b)² = (3a − 5b)(3a + 5b)",
      "x³ − y³ = (x − y)(x² + xy + y²)", "x³ + y³ = (x + y)(x² − xy + y²)",
      "xⁿ − yⁿ = (x − y)(xⁿ⁻¹ + xⁿ⁻²y + … + yⁿ⁻²x + yⁿ⁻¹)"}},
    {"Form2",
     "Memo2",
     "Рационални изрази",
     "Рационални изрази",
     8,
     -1,
     {"2ab, (3a + c)/5, (4/5)xy + 12, (x + 1)/(2y + x)"}},
    {"Form2",
     "Memo3",
     "Линейни уравнения",
     "Уравнения от първа степен с едно неизвестно",
     13,
     -1,
     {"1.", "3.", "ax + b = 0"}},
    {"Form2", "Memo4", "Неравенства", "Неравенства", 33, -1, {"1)", "8)", "Теорема 1", "Теорема 4", "≤", "≥"}},
    {"Form2",
     "Memo5",
     "Квадратни уравнения",
     "Квадратното уравнение има следния вид: ax² + bx + c = 0",
     9,
     -1,
     {"a ≠ 0", "x₁,₂ = (−b ± √D)/(2a)", "D = b² − 4ac", "x = −b/(2a)"}},
    {"Form2",
     "Memo6",
     "Системи уравнения",
     "Системи уравнения от втора степен с две неизвестни",
     22,
     -1,
     {"{x − y = 7; x² − xy − y² = 19}", "Теорема:", "{x² + y² = 25; x² − y² = 7}"}},
    {"Form2",
     "Memo7",
     "Аритметична прогресия",
     "Аритметична прогресия",
     19,
     -1,
     {"aₙ − aₙ₋₁ = 3", "a₁ + aₙ = a₂ + aₙ₋₁ = … = aₖ + aₙ₋ₖ₊₁", "aₙ = (1/2)(aₙ₋₁ + aₙ₊₁)",
      "aₙ = a₁ + (n − 1)d, n = 1, 2, …", "S = (1/2)(a₁ + aₙ)n", "или", "S = (1/2)(2a₁ + d(n − 1))n"}},
    {"Form2",
     "Memo8",
     "Геометрична прогресия",
     "Геометрична прогресия",
     13,
     -1,
     {"a₁, a₁q, a₁q², a₁q³, …, a₁qⁿ⁻¹, …", "q ≠ 0", "aₙ = aₙ₋₁q", "aₙ = a₁qⁿ⁻¹", "q = aₖ/aₖ₋₁"}},
    {"Form2",
     "Memo9",
     "Граници на редици",
     "Граница на редица",
     42,
     -1,
     {"lim_(n→∞) aₙ = 0", "Дефиниция за граница", "ε > 0", "Основни правила", "безкрайни граници",
      "lim_(n→∞)(aₙ + bₙ) = lim_(n→∞) aₙ + lim_(n→∞) bₙ", "Ако −1 < q < 1, то lim_(n→∞) qⁿ = 0."}},
    {"Form2",
     "Memo10",
     "Производни",
     "Формули за първата производна на функция",
     50,
     -1,
     {"y = C ⇒ y′ = 0",
      "y = xⁿ ⇒ y′ = nxⁿ⁻¹",
      "y = x³ ⇒ y′ = 3x³⁻¹ = 3x²",
      "y = x⁻³ ⇒ y′ = −3x⁻⁴",
      "y = x ⇒ y′ = 1",
      "y = f₁(x) + f₂(x) + … + fₙ(x) ⇒",
      "y′ = f₁′(x) + f₂′(x) + … + fₙ′(x)",
      "y = f(x)g(x) ⇒ y′ = f′(x)g(x) + f(x)g′(x)",
      "Ако f(x) = C (C е константа) и y = f(x)g(x)",
      "y = Cg(x) ⇒ y′ = Cg′(x)",
      "Например (3x²)′ = 3(x²)′ = 6x.",
      "y = ln x ⇒ y′ = 1/x",
      "y = eˣ ⇒ y′ = eˣ",
      "y = sin x ⇒ y′ = cos x",
      "y = cos x ⇒ y′ = −sin x",
      "y = tg x ⇒ y′ = 1/(cos² x)",
      "y = cotg x ⇒ y′ = −1/(sin² x)",
      "y = arcsin x ⇒ y′ = 1/√(1 − x²)",
      "y = arctg x ⇒ y′ = 1/(1 + x²)",
      "y = f(u) ⇒ y′ = f′(u)·u′",
      "y′ = (sin u)′·u′ = cos(x²)·2x = 2x cos(x²)"}},
    {"Form3",
     "Memo1",
     "Класификация на ъгли",
     "Класификация на ъгли",
     25,
     -1,
     {"Изправен ъгъл", "180°", "На картинката", "Прав ъгъл", "90°", "Остър ъгъл", "Тъп ъгъл", "Връхни ъгли"}},
    {"Form3",
     "Memo2",
     "Формули за лица",
     "Формули за лица",
     34,
     -1,
     {"Квадрат", "S = a·a = a²", "Правоъгълник", "S = a·b", "Успоредник", "На фигурата", "S = a·hₐ = b·h_(b)", "Трапец",
      "S = (1/2)(a + b)h", "Триъгълник", "S = (1/2)ahₐ = (1/2)bh_(b) = (1/2)ch_(c)",
      "S = (1/2)ab sin γ = (1/2)ac sin β = (1/2)bc sin α", "p = (1/2)(a + b + c),", "S = √(p(p − a)(p − b)(p − c))",
      "S = abc/(4R)"}},
    {"Form3",
     "Memo3",
     "Формули за обем",
     "Обем на тела, формули за обем",
     49,
     -1,
     {"Куб", "V = a·a·a = a³", "Правоъгълен паралелепипед", "V = a·b·c", "Паралелепипед", "V = S·h", "Пирамида",
      "V = (1/3)S·h", "Конус", "V = (1/3)S·h = (1/3)πr²h", "Кълбо", "V = (4/3)·π·r·r·r = (4/3)πr³", "Цилиндър",
      "V = π·r·r·h = πr²h"}},
    {"Form3",
     "Memo4",
     "Триъгълник",
     "Триъгълници, видове триъгълници",
     32,
     -1,
     {"Равностранен триъгълник", "1)", "S = (1/4)a²√3", "7)", "Равнобедрен триъгълник", "Правоъгълен триъгълник",
      "α + β = 90°", "S = (1/2)ab", "c² = a² + b²", "a = c sin α = c cos β",
      "b = c sin β = c cos α"}},
    {"Form3",
     "Memo5",
     "Височина",
     "Височина на триъгълник",
     8,
     0,
     {"Тъпоъгълен триъгълник ABC с тъп ъгъл при върха C.", "Ортоцентър",
      "Остроъгълен триъгълник ABC и трите му височини"}},
    {"Form3",
     "Memo6",
     "Медиана",
     "Медиана",
     14,
     -1,
     {"Триъгълник ABC, средите на трите му страни и трите медиани", "AG : GMₐ = BG : GM_(b) = CG : GM_(c) = 2 : 1",
      "Формула за дължината на медиана", "mₐ² = (2b² + 2c² − a²)/4", "m_(b)² = (2a² + 2c² − b²)/4",
      "m_(c)² = (2a² + 2b² − c²)/4"}},
    {"Form3",
     "Memo7",
     "Забележителни точки в триъгълник",
     "Забележителни точки в триъгълник",
     38,
     -1,
     {"Теорема:", "AG/(GA₁) = BG/(GB₁) = CG/(GC₁) = 2/1", "Основна задача:", "α, β, γ", "Доказателство:", "* * *",
      "LF и OS"}},
    {"Form3",
     "Memo8",
     "Питагорова теорема",
     "Питагорова теорема",
     20,
     -1,
     {"ВЪВЕДЕНИЕ", "a² + b² = c²", "върху всяка страна навън е построен квадрат", "ИСТОРИЧЕСКИ ОБЗОР"}},
    {"Form3",
     "Memo9",
     "Синусова и косинусова теорема",
     "Синусова теорема",
     19,
     -1,
     {"S = (ac sin β)/2 = (bc sin α)/2 = (ab sin γ)/2", "Умножаваме по 2:", "ac sin β = bc sin α = ab sin γ",
      "Триъгълник ABC, вписан в окръжност с център O и радиус R", "е диаметър на описаната окръжност.",
      "a = 2R sin ∢BB′C = 2R sin α", "Косинусова теорема", "a² = b² + c² − 2bc cos α", "b² = c² + a² − 2ca cos β",
      "c² = a² + b² − 2ab cos γ"}},
    {"Form4",
     "Memo1",
     "",
     "Нека имаме ортонормирана координатна система Oxy с начало O. Окръжността с център O и радиус 1 е основната "
     "фигура в тригонометрията и се нарича единична окръжност.",
     51,
     17,
     {"Oxy",
      "• cos t е абсцисата",
      "tg t = (sin t)/(cos t)",
      "cotg t = (cos t)/(sin t)",
      "Синусова функция",
      "sin: ℝ → ℝ",
      "Периодът на sin е 2π.",
      "[−1; 1]",
      "Косинусова функция",
      "cos: ℝ → ℝ",
      "Функцията tg има период π",
      "Тригонометрични формули",
      "cos² t + sin² t = 1",
      "t + t′ = π",
      "sin t′ = sin t,   cos t′ = −cos t,",
      "t + t′ = π/2",
      "sin t = cos t′,   cos t = sin t′,",
      "tg t = cotg t′,   cotg t = tg t′.",
      "cos(u − v) = cos u cos v + sin u sin v",
      "tg(u + v) = sin(u + v)/cos(u + v)",
      "= (tg u + tg v)/(1 − tg u tg v)",
      "sin(2u) = 2 sin u cos u",
      "cos(2u) = cos² u − sin² u",
      "1 + cos(2u) = 2 cos² u и 1 − cos(2u) = 2 sin² u"}},
    {"Form5",
     "Memo1",
     "",
     "Взаимно положение на права и равнина",
     183,
     60,
     {"равнината α",
      "90°",
      "Взаимно положение на две прави в пространството\n\nДве прави в пространството или лежат в една равнина",
      "Взаимно положение на две равнини",
      "• нямат обща точка;",
      "Призма",
      "S = lP",
      "S₁ = S + 2B",
      "Пирамида",
      "S = nak/2 = Pk/2,",
      "S₁ = S + B.",
      "Пресечена пирамида",
      "Цилиндър",
      "S₁ = S + 2B = 2πr(r + h)",
      "Конус",
      "S = πrl,",
      "V = Bh/3 = (1/3)πr²h.",
      "Пресечен конус",
      "S₁ = S + B + B₁,",
      "V = πh(r² + r₁² + rr₁)/3.",
      "Кълбо и сфера",
      "S = 4πR².",
      "V = (4/3)πR³.",
      "V = πh²(R − h/3),"}},
    {"Form6",
     "Memo1",
     "",
     "Биномна формула и биномни коефициенти",
     29,
     6,
     {"Факториел", "            n! = 1·2·3…n", "            0! = 1",
      "Биномна формула", "Ако n = 1, 2, 3, …, то",
      "\n            (x + y)ⁿ = xⁿ + nxⁿ⁻¹y + (n(n − 1)/2!)xⁿ⁻²y² + …",
      "            + (n(n − 1)/2!)x²yⁿ⁻² + nxyⁿ⁻¹ + yⁿ", "Биномни коефициенти", "Свойства на биномните коефициенти",
      "Мултиномна формула", "∑"}},
};

// Lines that stand at a fixed line number (1-based) of a reference page.
struct FixedLine {
    const char* form;
    int number;
    const char* text;
};

// Adding or removing a line in one of these pages shifts each number below it, so the numbers
// here, the list of heading numbers in referencePagesKeepTheirLinesInPlace and the line counts in
// kPanes have to change together.
const std::vector<FixedLine> kFixedLines = {
    {"Form4", 12, "Синусова функция"},
    {"Form4", 18, "Косинусова функция"},
    {"Form4", 25, "Тригонометрични формули"},
    {"Form4", 42, "tg(u + v) = sin(u + v)/cos(u + v)"},
    {"Form5", 1, "Взаимно положение на права и равнина"},
    {"Form5", 31, "Взаимно положение на две прави в пространството"},
    {"Form5", 46, "Взаимно положение на две равнини"},
    {"Form5", 60, "Призма"},
    {"Form5", 78, "Пирамида"},
    {"Form5", 97, "Пресечена пирамида"},
    {"Form5", 109, "Цилиндър"},
    {"Form5", 127, "Конус"},
    {"Form5", 145, "Пресечен конус"},
    {"Form5", 161, "Кълбо и сфера"},
    {"Form6", 2, "Факториел"},
    {"Form6", 8, "Биномна формула"},
    {"Form6", 14, "Биномни коефициенти"},
    {"Form6", 17, "            (x + y)ⁿ = xⁿ + Cₙ¹xⁿ⁻¹y + Cₙ²xⁿ⁻²y² + … + Cₙⁿyⁿ,"},
    {"Form6", 19, "            Cₙᵏ = (n(n − 1)…(n − k + 1))/(k!) = n!/(k!(n − k)!) = Cₙⁿ⁻ᵏ"},
    {"Form6", 20, "Свойства на биномните коефициенти"},
    {"Form6", 22, "            Cₙᵏ + Cₙᵏ⁺¹ = Cₙ₊₁ᵏ⁺¹"},
    {"Form6", 25, "            "},
    {"Form6", 26, "Мултиномна формула"},
    {"Form6", 28, "            (x + y + … + z)ⁿ = ∑n!/(k! m!…p!) xᵏyᵐ…zᵖ,"},
};

// Windows-1251 beyond ASCII, and the mathematical signs that the lessons use.
const QString kCodePage1251Extra = QString::fromUtf8("ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ ЎўЈ¤Ґ¦§Ё©Є«¬­®Ї°±Ііґµ¶·ё№є»јЅѕїАБ"
                                                     "ВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");

// The signs of the lessons and their formulas' linear forms: powers and
// indices, primes, arrows, relations, the angle sign.
const QString kMathSigns = QString::fromUtf8("≠≤≥∞√παβγεω∢∑−′→⇒⇔∥ℝ²³¹⁴⁵⁶⁻ⁿˣᵏᵐᵖ⁺₁₂₃₊₋ₐₖₙₚ");

// Tests one UTF-16 unit at a time, so a sign outside the Basic Multilingual Plane would arrive as
// two surrogates and fail on the first. Tab is the one control character let through below 0x20,
// and 0x7F is excluded. A new sign in a lesson has to be added to kMathSigns before its pane
// passes.
bool InRepertoire(QChar c)
{
    return c == '\t' || (c.unicode() >= 0x20 && c.unicode() < 0x7F) || kCodePage1251Extra.contains(c) ||
           kMathSigns.contains(c);
}

// Linear search through the application's forms; the first one with that name wins. The callers
// use the result without checking it, so a table row has to name a form that the program really
// creates.
TForm* Window(const char* name)
{
    for (int i = 0; i < Application->FormCount(); ++i)
        if (Application->Forms(i)->Name() == name)
            return Application->Forms(i);
    return nullptr;
}

// The sampling factors of a baseline JPEG's colour components, as "HxV"
// each: thin coloured lines keep their colour only at full resolution.
QStringList Sampling(const QByteArray& jpeg)
{
    // Offset 2 skips the two-byte start marker. From there each header segment is a two-byte
    // marker followed by a two-byte length, and the loop condition keeps those four bytes inside
    // the data.
    for (qsizetype at = 2; at + 4 < jpeg.size();) {
        const auto byte = [&](qsizetype i) { return quint8(jpeg[i]); };
        // Big-endian, and the shift binds tighter than the |. Bytes 0x00 0x11 give 0 << 8 | 17 =
        // 17. The length includes its own two bytes but not the marker.
        const int length = byte(at + 2) << 8 | byte(at + 3);
        // 0xFFC0 is the baseline frame header. Counted from the marker, it holds the length at 2,
        // precision at 4, height at 5, width at 7, the number of components at 9, and then three
        // bytes for each component.
        if (byte(at) == 0xFF && byte(at + 1) == 0xC0) {
            QStringList factors;
            for (int component = 0; component < byte(at + 9); ++component) {
                // A component's three bytes are its id, its sampling factors and its quantisation
                // table, so the factors of the components lie at offsets 11, 14 and 17.
                const quint8 factor = byte(at + 11 + 3 * component);
                // The high four bits are the horizontal factor and the low four the vertical one:
                // 0x22 becomes "2x2" and 0x11 becomes "1x1".
                factors << QStringLiteral("%1x%2").arg(factor >> 4).arg(factor & 15);
            }
            return factors;
        }
        // Two for the marker plus the length, which already covers its own bytes: a segment at 2
        // with length 16 leads to the next marker at 20.
        at += 2 + length;
    }
    // Reached when no baseline header turns up, for example in a progressive file. The empty list
    // differs from the three factors the caller expects, so such a picture fails the test.
    return {};
}

// A stored line with each formula ($…$ or $$…$$) replaced by the linear form
// in the <desc> of its rendering, which is named by a hash of its source; a
// figure's line by its description.
QString WithLinearFormulas(const QString& line)
{
    // Anchored at both ends, so only a line that consists entirely of a figure mark is treated as
    // a figure; it returns at once, and dollar signs in its description are not looked up as
    // formulas.
    static const QRegularExpression figure(QStringLiteral("^\\[\\[figure [a-z0-9-]+: (.*)\\]\\]$"));
    if (const QRegularExpressionMatch match = figure.match(line); match.hasMatch())
        return QStringLiteral("Фигура: ") + match.captured(1);
    // The $$…$$ alternative stands first so that a display formula is taken whole with both pairs
    // of signs. The delimiters are part of the match and therefore of the hash, so the same
    // formula written with $ and with $$ has two different renderings.
    static const QRegularExpression formula(QStringLiteral("\\$\\$[^$]+\\$\\$|\\$[^$]+\\$"));
    QString shown;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : formula.globalMatch(line)) {
        shown += line.mid(at, match.capturedStart() - at);
        // The file name is the first 16 hexadecimal digits of the SHA-1 of the formula's UTF-8
        // source, delimiters included. Changing even a blank inside a formula asks for another
        // SVG.
        const QByteArray hash =
            QCryptographicHash::hash(match.captured().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
        QFile svg(QStringLiteral(":/content/formulas/%1.svg").arg(QString::fromLatin1(hash)));
        // The message is returned in place of the line, so the comparison with the pane fails and
        // its output names the formula that lacks a rendering.
        if (!svg.open(QIODevice::ReadOnly))
            return QStringLiteral("no rendering of ") + match.captured();
        QXmlStreamReader reader(&svg);
        // Each call steps into the next start element and gives false at a closing tag. As nothing
        // skips over an element, the walk goes root, first child, and so on down: <desc> has to be
        // the first child element on that way, ahead of any sibling.
        while (reader.readNextStartElement() && reader.name() != QLatin1String("desc"))
            ;
        shown += reader.readElementText();
        // Continues behind the closing delimiter, so plain text between two formulas is copied
        // exactly once. The tail after the last formula is added at the return, which also hands
        // back a line without formulas unchanged.
        at = match.capturedEnd();
    }
    return shown + line.mid(at);
}

// Gives null when the component is not a TMemo. The form itself is not checked here and must
// exist.
TMemo* MemoOf(const char* form, const char* memo) { return dynamic_cast<TMemo*>(Window(form)->FindComponent(memo)); }

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the one it is named after; renaming one of such a pair means renaming both. Because the
// class with Q_OBJECT lives in a .cpp file, the generated .moc has to be included at the end.
class Lessons : public QObject {
    Q_OBJECT

  private slots:
    void panesHoldTheirLessons_data();
    void panesHoldTheirLessons();
    void referencePagesKeepTheirLinesInPlace();
    void picturesStandInTheirFramesAtTheirSizes_data();
    void picturesStandInTheirFramesAtTheirSizes();
    void everyPictureKeepsFullColourResolution();
    void everyPictureIsRenderedForTheLargestZoom();
    void titleLabelsAndPanes();
    void rightClickMenusReadBulgarian();
};

// Only the index travels through the data table, so Pane needs no registration as a Qt metatype.
// The row name, such as "Form2 Memo1", shows in the output which pane failed.
void Lessons::panesHoldTheirLessons_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < kPanes.size(); ++i)
        QTest::addRow("%s %s", kPanes[i].form, kPanes[i].memo) << int(i);
}

void Lessons::panesHoldTheirLessons()
{
    // From here on a failed check leaves the function, so the first problem of a pane hides its
    // later ones, while the other rows still run. The order matters too: memo is checked before it
    // is used, and the line count before the first line is read.
    QFETCH(int, index);
    const Pane& pane = kPanes[size_t(index)];
    TMemo* memo = MemoOf(pane.form, pane.memo);
    QVERIFY(memo);
    const std::vector<std::string> lines = memo->Lines();

    // The pane shows the stored text exactly, blanks and tabs kept, with each
    // formula read out in the linear form its rendering carries and each
    // heading by its words.
    QFile file(QStringLiteral(":/content/%1/%2.txt").arg(pane.form, pane.memo));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray stored = file.readAll();
    // The final line feed is required so that exactly one can be removed next. Without that
    // removal, split would report an extra empty line: "a\nb\n" gives three parts, "a\nb" gives
    // two.
    QVERIFY2(stored.endsWith('\n') && !stored.contains('\r'), "LF-terminated lines");
    stored.chop(1);
    std::vector<std::string> storedLines;
    // A heading loses the three characters "## " and skips WithLinearFormulas, so a formula in a
    // heading would be expected with its dollar signs as stored.
    for (const QByteArray& line : stored.split('\n'))
        storedLines.push_back(line.startsWith("## ") ? line.mid(3).toStdString()
                                                     : WithLinearFormulas(QString::fromUtf8(line)).toStdString());
    QCOMPARE(lines, storedLines);

    // The comparison above only shows that pane and stored file agree, and would still pass if
    // both lost a paragraph. The numbers and strings from the table pin down the content itself.
    QCOMPARE(int(lines.size()), pane.lines);
    QCOMPARE(lines.front(), std::string(pane.heading));
    if (pane.emptyLines >= 0)
        QCOMPARE(int(std::count(lines.begin(), lines.end(), std::string())), pane.emptyLines);
    if (*pane.label) {
        const auto* list = dynamic_cast<TRadioGroup*>(Window(pane.form)->FindComponent("RadioGroup1"));
        // "Memo10" gives "10" from its fifth character on, hence position 9: memos count from 1
        // and list items from 0.
        const int position = QString(pane.memo).mid(4).toInt() - 1;
        QCOMPARE(list->Items().at(size_t(position)), std::string(pane.label));
    }

    QString text;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString shown = QString::fromStdString(lines[i]);
        for (QChar c : shown)
            QVERIFY2(InRepertoire(c), qPrintable(QStringLiteral("U+%1 in: %2").arg(c.unicode(), 4, 16).arg(shown)));
        // Paragraphs flow to the pane's width: none is broken where a fixed
        // width once ended a line, before a word that goes on the sentence.
        const bool brokenParagraph = i + 1 < lines.size() && shown.endsWith(' ') && !shown.trimmed().isEmpty() &&
                                     !lines[i + 1].empty() && QString::fromStdString(lines[i + 1]).at(0).isLower();
        QVERIFY2(!brokenParagraph, qPrintable(QStringLiteral("hard-wrapped: ") + shown));
        text += shown + '\n';
    }
    qsizetype at = 0;
    for (const std::string& expected : pane.inOrder) {
        const qsizetype found = text.indexOf(QString::fromStdString(expected), at);
        QVERIFY2(found >= 0,
                 qPrintable(QStringLiteral("missing or out of order: ") + QString::fromStdString(expected)));
        // Moves on by one character, not by the length of the match, so the next string may
        // overlap this one but cannot begin at the same place. On the Form4 page "t + t′ = π" is
        // also the beginning of "t + t′ = π/2", so the text must contain two separate occurrences
        // for both entries to pass.
        at = found + 1;
    }
}

void Lessons::referencePagesKeepTheirLinesInPlace()
{
    for (const FixedLine& fixed : kFixedLines) {
        const std::vector<std::string> lines = MemoOf(fixed.form, "Memo1")->Lines();
        // The table counts from 1 and the vector from 0. at() throws if the page has become
        // shorter than the number asks for, instead of reading past its end.
        QVERIFY2(lines.at(size_t(fixed.number - 1)) == fixed.text,
                 qPrintable(QStringLiteral("%1 line %2: %3").arg(fixed.form).arg(fixed.number).arg(fixed.text)));
    }
    // Sub-headings after the first follow their section directly and are
    // followed by one empty line.
    const std::vector<std::string> stereometry = MemoOf("Form5", "Memo1")->Lines();
    for (int number : {31, 46, 60, 78, 97, 109, 127, 145, 161}) {
        QVERIFY2(stereometry.at(size_t(number)).empty(), qPrintable(QString::number(number)));
        QVERIFY2(!stereometry.at(size_t(number - 2)).empty(), qPrintable(QString::number(number)));
    }
    const std::vector<std::string> trigonometry = MemoOf("Form4", "Memo1")->Lines();
    // Shows that trailing blanks survive loading. The last line has to hold at least one character
    // for this to be asked.
    QVERIFY(trigonometry.back().back() == ' ');
}

void Lessons::picturesStandInTheirFramesAtTheirSizes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    // The values must follow the order and types of the columns added above. The two C strings are
    // stored as QString, which is what the test fetches.
    const auto row = [](const char* form, const char* image, QRect frame, bool stretch, QSize size) {
        QTest::addRow("%s %s", form, image) << form << image << frame << stretch << size;
    };
    row("Form3", "Image1", {680, 8, 161, 33}, false, {150, 28});
    row("Form3", "Image2", {672, 56, 121, 73}, false, {113, 73});
    row("Form3", "Image6", {672, 128, 97, 89}, false, {92, 87});
    // A picture need not fit its frame: this one is 107 wide in a frame of 105 and is still not
    // stretched, so frame and size are checked separately.
    row("Form3", "Image5", {672, 216, 105, 65}, false, {107, 59});
    row("Form3", "Image3", {688, 296, 113, 161}, false, {122, 159});
    row("Form3", "Image4", {664, 464, 185, 129}, true, {217, 172});
    row("Form4", "Image1", {304, 16, 233, 193}, false, {231, 186});
    row("Form5", "Image1", {288, 8, 177, 153}, true, {378, 166});
    row("Form5", "Image2", {280, 176, 257, 193}, true, {381, 172});
    row("Form5", "Image3", {8, 448, 193, 161}, true, {365, 166});
    row("Form5", "Image4", {472, 8, 257, 145}, true, {202, 184});
    row("Form5", "Image5", {544, 160, 201, 257}, true, {381, 272});
    row("Form5", "Image6", {216, 432, 233, 185}, true, {355, 263});
    row("Form5", "Image7", {464, 432, 217, 185}, true, {228, 250});
    row("Form5", "Image8", {696, 448, 153, 169}, true, {245, 263});
    row("Form5", "Image9", {728, 8, 153, 193}, true, {288, 273});
    row("Form5", "Image10", {752, 224, 129, 185}, true, {182, 185});
    // The Binomials page's formulas fill their frames in their own proportions.
    row("Form6", "Image1", {392, 0, 537, 41}, false, {537, 41});
    row("Form6", "Image2", {424, 40, 545, 73}, false, {545, 73});
    row("Form6", "Image3", {0, 416, 441, 57}, false, {441, 57});
    row("Form6", "Image4", {424, 96, 473, 521}, false, {473, 521});
    row("Form6", "Image5", {0, 472, 417, 65}, false, {417, 65});
}

void Lessons::picturesStandInTheirFramesAtTheirSizes()
{
    QFETCH(QString, form);
    QFETCH(QString, image);
    QFETCH(QRect, frame);
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    auto* picture = dynamic_cast<TImage*>(Window(form.toUtf8())->FindComponent(image.toStdString()));
    QVERIFY(picture);
    QCOMPARE(QRect(picture->Left(), picture->Top(), picture->Width(), picture->Height()), frame);
    QCOMPARE(picture->Stretch(), stretch);
    // This is the size the control reports for its picture. The pixels of the JPEG file itself are
    // measured in everyPictureIsRenderedForTheLargestZoom.
    QCOMPARE(picture->Picture().size(), size);
}

void Lessons::everyPictureKeepsFullColourResolution()
{
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/content"), {QStringLiteral("*.jpg")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext(); ++pictures) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Three components at "1x1" mean that colour is stored as finely as brightness. A
        // greyscale file gives a single factor and fails as well.
        QVERIFY2(Sampling(file.readAll()) == QStringList({"1x1", "1x1", "1x1"}), qPrintable(file.fileName()));
    }
    // Without the count, an empty or missing resource folder would pass, as the loop would have
    // nothing to check. A picture added to or removed from the content changes this number.
    QCOMPARE(pictures, 24);
}

// A picture has at least three pixels for each pixel of its frame, across
// and down: at 300 % it is drawn from a rendering, never enlarged.
void Lessons::everyPictureIsRenderedForTheLargestZoom()
{
    int pictures = 0;
    // Takes only the definitions directly under :/content, whereas the pictures they name may lie
    // deeper, by a path relative to that folder.
    for (QDirIterator it(QStringLiteral(":/content"), {QStringLiteral("Form*.json")}, QDir::Files); it.hasNext();) {
        QFile definition(it.next());
        QVERIFY(definition.open(QIODevice::ReadOnly));
        for (const QJsonValue value : QJsonDocument::fromJson(definition.readAll())["controls"].toArray()) {
            const QJsonObject control = value.toObject();
            if (!control.contains(QLatin1String("picture")))
                continue;
            QFile file(QStringLiteral(":/content/") + control["picture"].toString());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QSize size;
            std::string error;
            QVERIFY2(CheckJpeg(file.readAll(), &size, &error), error.c_str());
            const QSize frame(control["width"].toInt(), control["height"].toInt());
            // Both directions must reach the factor on their own. A frame of 161 x 33 needs at
            // least 483 x 99 pixels; 600 x 90 would fail on its height.
            QVERIFY2(size.width() >= 3 * frame.width() && size.height() >= 3 * frame.height(),
                     qPrintable(QStringLiteral("%1: %2 x %3 pixels in a frame of %4 x %5")
                                    .arg(file.fileName())
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(frame.width())
                                    .arg(frame.height())));
            ++pictures;
        }
    }
    // Counts controls that name a picture, not distinct files: a file used by two controls counts
    // twice here and once in everyPictureKeepsFullColourResolution.
    QCOMPARE(pictures, 24);
}

void Lessons::titleLabelsAndPanes()
{
    struct Expected {
        const char* form;
        QRect label;
        const char* caption;
        QRect memo;
    };
    for (const Expected& page : {Expected{"Form4", {16, 16, 231, 37}, "Тригонометрия", {16, 72, 273, 417}},
                                 Expected{"Form5", {24, 16, 222, 37}, "Стереометрия", {8, 56, 265, 377}}}) {
        auto* label = dynamic_cast<TLabel*>(Window(page.form)->FindComponent("Label1"));
        QCOMPARE(label->Caption(), std::string(page.caption));
        QCOMPARE(label->Widget()->font().pixelSize(), 32);
        QVERIFY(label->Widget()->font().bold());
        QCOMPARE(QPoint(label->Left(), label->Top()), page.label.topLeft());
        // The label sizes itself to its caption, near the classic face's size.
        QVERIFY2(std::abs(label->Width() - page.label.width()) < 40, qPrintable(QString::number(label->Width())));
        QVERIFY2(std::abs(label->Height() - page.label.height()) < 8, qPrintable(QString::number(label->Height())));
        TMemo* memo = MemoOf(page.form, "Memo1");
        QCOMPARE(QRect(memo->Left(), memo->Top(), memo->Width(), memo->Height()), page.memo);
    }
    TMemo* binomials = MemoOf("Form6", "Memo1");
    QCOMPARE(QRect(binomials->Left(), binomials->Top(), binomials->Width(), binomials->Height()),
             QRect(0, 0, 393, 409));
    for (const char* form : {"Form4", "Form5", "Form6"})
        QCOMPARE(MemoOf(form, "Memo1")->ScrollBars(), TScrollStyle::ssVertical);
    for (const char* form : {"Form2", "Form3"})
        for (int k = 1; k <= (std::string(form) == "Form2" ? 10 : 9); ++k) {
            TMemo* memo = MemoOf(form, ("Memo" + std::to_string(k)).c_str());
            QCOMPARE(QRect(memo->Left(), memo->Top(), memo->Width(), memo->Height()), QRect(216, 32, 369, 377));
            QCOMPARE(memo->ScrollBars(), TScrollStyle::ssVertical);
        }
}

// The menus that Qt itself makes for a lesson pane and a text field: Undo, Redo,
// Cut, Copy, Paste, Delete, Select All in Bulgarian, whatever the locale.
void Lessons::rightClickMenusReadBulgarian()
{
    const QStringList bulgarian = {"&Отмяна",    "По&втаряне", "&Изрязване",        "&Копиране",
                                   "&Поставяне", "Изтриване",  "Избиране на всичко"};
    const auto texts = [](QMenu* menu) {
        QStringList shown;
        // Separators carry no label and are left out. Qt may append the shortcut to an action's
        // text after a tab, so only the part before it is kept; the & marks of the access keys
        // stay and are compared.
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                shown << action->text().section('\t', 0, 0);
        // The caller owns the menu that createStandardContextMenu returns. It is deleted only
        // after the texts are copied, since its actions go with it.
        delete menu;
        return shown;
    };
    auto* pane = dynamic_cast<TMemo*>(Form2->FindComponent("Memo1"));
    QCOMPARE(texts(pane->Editor()->createStandardContextMenu()), bulgarian);
    auto* field = dynamic_cast<TEdit*>(Form9->FindComponent("Edit1"));
    // The cast is not checked at run time, so the widget behind a TEdit has to be a QLineEdit.
    // Order matters in the comparison, and both menus must give the same seven entries.
    QCOMPARE(texts(static_cast<QLineEdit*>(field->Widget())->createStandardContextMenu()), bulgarian);
}

PROGRAM_TEST_MAIN(Lessons)

#include "tst_lessons.moc"
