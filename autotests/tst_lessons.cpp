// Every lesson pane as the program loads it: labels, headings, line counts,
// sub-headings and formulas in order, line lengths, the character repertoire,
// and every picture at its stored size.
#include "ProgramFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

struct Pane {
    const char* form;
    const char* memo;
    const char* label; // the topic list's label, for the topic browsers
    const char* heading;
    int lines;
    int emptyLines; // -1 where no count is fixed
    int longest;
    std::vector<std::string> inOrder; // sub-headings and formulas, in order
};

const std::vector<Pane> kPanes = {
    {"Form2",
     "Memo1",
     "Формула за съкратено умножение",
     "Формули за съкратено умножение",
     29,
     -1,
     71,
     {"(x + y)2 = x2 + 2xy + y2", "(x - y)2 = x2 - 2xy + y2", "Примери: ако x = 10, y = 5a",
      "(10 + 5a)2 = 102 + 2.10.5a + (5a)2 = 100 + 100a + 25a2", "(10 - 4)2 = 102 - 2.10.4 + 42 = 100 - 80 + 16 = 36",
      "(5 + 2a)2", "(x + y)3 = x3 + 3x2y + 3xy2 + y3", "(x - y)3 = x3 - 3x2y + 3xy2 - y3", "(1 + a2)",
      "(x + y + z)2 = x2 + y2 + z2 + 2xy + 2xz + 2yz", "x2 - y2 = (x - y)(x + y)",
      "За сбора от квадрати x2 + y2 такава формула не съществува.",
      "Разложете на множители:", "9a2 - 25b2 = (3a)2 - (5b)2 = (3a - 5b)(3a + 5b)", "x3 - y3 = (x - y)(x2 + xy + y2)",
      "x3 + y3 = (x + y)(x2 - xy + y2)", "xn - yn = (x - y)(xn-1 + xn-2y +...+ yn-2x + yn-1)"}},
    {"Form2", "Memo2", "Рационални изрази", "Рационални изрази", 29, -1, 71, {"2ab, (3a+c)/5, 4/5xy+12, (x+1)/(2y+x)"}},
    {"Form2",
     "Memo3",
     "Линейни уравнения",
     "Уравнения от първа степен с едно неизвестно",
     19,
     -1,
     71,
     {"1.", "3.", "ax + b = 0"}},
    {"Form2", "Memo4", "Неравенства", "Неравенства", 61, -1, 71, {"1)", "8)", "Теорема 1", "Теорема 4", "≤", "≥"}},
    {"Form2",
     "Memo5",
     "Квадратни уравнения",
     " Квадратното уравнение има следния вид: ax2 + bx + c = 0",
     10,
     -1,
     71,
     {"a ≠ 0", "x1,2 = (-b ± √D)/2a", "D = b2 - 4ac", "x = - b/2a"}},
    {"Form2",
     "Memo6",
     "Системи уравнения",
     "Системи уравнения от втора степен с две неизвестни",
     37,
     -1,
     71,
     {"|x – y = 7", "|x2 – xy – y2 = 19", "Теорема:"}},
    {"Form2",
     "Memo7",
     "Аритметична прогресия",
     "Аритметична прогресия",
     24,
     -1,
     71,
     {"an - an-1 = 3", "a1 + an = a2 + an-1 = ... = ak+an-k+1", "an = 1/2(an-1 + an+1)",
      "an = a1 + (n - 1)d, n = 1, 2, ...", "S = 1/2(a1 + an)n", "или", "S = 1/2(2a1 + d(n-1))n"}},
    {"Form2",
     "Memo8",
     "Геометрична прогресия",
     "Геометрична прогресия",
     18,
     -1,
     71,
     {"q ≠ 0", "an = an-1.q", "an = a1.qn-1", "q =", "ak", "ak-1"}},
    {"Form2",
     "Memo9",
     "Граници на редици",
     "Граница на редица",
     56,
     -1,
     71,
     {"limn->∞ an = 0", "Дефиниция за граница", "ε > 0", "nε", "Основни правила", "нереални граници",
      "limn -> ∞(an + bn) = limn -> ∞an + limn -> ∞bn", "Ако -1 < q < 1, то limn->∞qn = 0."}},
    {"Form2",
     "Memo10",
     "производни",
     "Формули за първата производна на функция",
     67,
     -1,
     86,
     {"y = C => y' = 0",
      "y = xn => y' = nxn-1",
      "y = x3 => y' = 3x3-1 = 3x2",
      "y = x-3 => y' = -3x-4",
      "y = x => y'=1",
      "y = f1(x) + f2(x) + f3(x) ...=>",
      "y' = f'1(x) + f'2(x) + f'3(x) ...",
      "5x4 + 2x + 1",
      "y = f(x).g(x) => y' = f'(x)g(x) + f(x)g'(x)",
      "Ако f(x) = C (C е константа) и y = f(x)g(x)",
      "y = Cf(x) => y' = C.f'(x)",
      "Пример по-надолу има само за производна на сложна функция",
      "y = ln x => y' = 1/x",
      "y = ex => y' = ex",
      "y = sin x => y' = cos x",
      "y = cos x => y' = -sin x",
      "y = tg x => y' = 1/cos2x",
      "y = cotg x => y' = -1/sin2x",
      "√(1 - x.x)",
      "1 + x2",
      "y = f(u) => y' = f'(u).u'",
      "y' = (sin(u))'.u' = cos(x2).2x = 2.x.cos(x2)"}},
    {"Form3",
     "Memo1",
     "Класификация на ъгли",
     "Класификация на ъгли",
     34,
     -1,
     71,
     {"изправен ъгъл", "180°", "На картинката", "90 °", "прав ъгъл", "остър ъгъл", "тъп ъгъл", "връхни ъгли"}},
    {"Form3",
     "Memo2",
     "Формули за лица",
     "Формули за лица",
     40,
     -1,
     71,
     {"Квадрат", "S = a.a = a2", "Правоъгълник", "S = a.b", "Успоредник", "На фигурата", "S = a.ha = b.hb", "Трапец",
      "S = 1/2(a + b)h", "Триъгълник", "S = 1/2(a.ha) = 1/2(b.hb) = 1/2(c.hc)",
      "S = 1/2(ab.sinC) = 1/2(ac.sinB) = 1/2(bc.sinA)", "p = 1/2(a + b + c)", "S = √(p(p - a)(p - b)(p - c))",
      "abc/4R"}},
    {"Form3",
     "Memo3",
     "Формули за обем",
     "Обем на фигури, формули за обем",
     63,
     -1,
     71,
     {"Куб", "V = a.a.a = a3", "Правоъгълен паралелепипед", "V = a.b.c", "Паралелепипед", "V = S.h", "Пирамида",
      "V = 1/3S.h", "Конус", "V = 1/3S.h = (1/3)π.r2.h", "Сфера", "V = (4/3).π.r.r.r = (4/3).π.r3", "Цилиндър",
      "V = π.r.r.h = π.r2.h"}},
    {"Form3",
     "Memo4",
     "Триъгълник",
     "Триъгълници, видове триъгълници",
     45,
     -1,
     71,
     {"Равностранен триъгълник", "1)", "1/4a2√3", "7)", "1/2a√3", "Равнобедрен триъгълник", "Правоъгълен триъгълник",
      "A + B = 90°", "Лицето е S = 1/2ab", "c2 = a2 + b2 (Питагорова теорема)", "a=c.sin(A) = c.cos(B)",
      "b=c.sin(B) = c.cos(A)"}},
    {"Form3",
     "Memo5",
     "Височина",
     "Височина на триъгълник",
     16,
     0,
     71,
     {"височина от остър ъгъл в тъпоъгълен триъгълник", "Ортоцентър", "ортоцентър в остроъгълен триъгълник"}},
    {"Form3",
     "Memo6",
     "Медиана",
     "Медиана",
     18,
     -1,
     71,
     {"медиани в триъгълник", "AG:GMa = BG:GMb = CG:GMc = 2 : 1", "Формула за дължината на медиана",
      "ma2 = (2b2 + 2c2 - a2)/4", "mb2 = (2a2 + 2c2 - b2)/4", "mc2 = (2a2 + 2b2 - c2)/4"}},
    {"Form3",
     "Memo7",
     "Забележителни точки в триъгълник",
     "Забележителните точки в триъгълник",
     76,
     -1,
     71,
     {"Т:", "AG/GA1 = BG/GB1 = CG/GC1 = 2/1", "Основна задача:", "α, β, γ", "Доказателство:", "* * *", "LF и OS"}},
    {"Form3",
     "Memo8",
     "Питагорова теорема",
     "Питагорова теорема",
     47,
     -1,
     71,
     {"ВЪВЕДЕНИЕ", "a2 + b2 =c2", "ИСТОРИЧЕСКИ ОБЗОР"}},
    {"Form3",
     "Memo9",
     "Синусова и косинусова теорема",
     "Синусова теорема",
     37,
     -1,
     71,
     {"S = a.c.sin(B)/2 = b.c.sin(A)/2 = a.b.sin(C)/2", "=>", "a.c.sin(B) = b.c.sin(A) = a.b.sin(C)",
      "окръжност, триъгълник", "a = 2Rsin(B') = 2Rsin(A)", "Косинусова теорема", "a2 = b2 + c2 - 2b.c.cos(A)",
      "b2 = c2 + a2 - 2c.a.cos(B)", "c2 = a2 + b2 - 2a.b.cos(C)"}},
    {"Form4",
     "Memo1",
     "",
     "Нека имаме ортонормирана координатна ",
     95,
     17,
     90,
     {"Oxy",
      "sin(t)/cos(t)",
      "cos(t)/sin(t)",
      "Синусова функция",
      "sin : R -> R",
      "Периодът на sin е 2π.",
      "[-1,1]",
      "Косинусова функция",
      "cos : R -> R",
      "Функцията tg има период π",
      "x = (π/2) + kπ",
      "Тригонометрични формули",
      "cos2(t) + sin2(t) = 1",
      "t + t' = 180°",
      "t + t' = 90°",
      "sin(t) = cos(t')",
      "cos(t) = sin(t')",
      "tg(t) = cotg(t')",
      "cotg(t) = tg(t')",
      "cos(u-v) = cos(u).cos(v) + sin(u).sin(v)",
      "1 - tg(u).tg(v)",
      "sin(2u) = 2sin(u).cos(u)",
      "cos(2u) = cos2(u) - sin2(u)",
      "1 + cos(2u) = 2 cos2(u)",
      "1 - cos(2u) = 2 sin2(u)"}},
    {"Form5",
     "Memo1",
     "",
     "Отношение между права и равнина",
     283,
     60,
     90,
     {"равнината α",
      "90°",
      "пространството",
      "Взаимно отношение на две прави в",
      "Взаимно положение на две равнини",
      "*",
      "Призма",
      "S = l . p",
      "S1 = S + 2. B",
      "Пирамида",
      "S = n(a.k)/2 = P.k/2",
      "S1 = S + B.",
      "V = BH/3",
      "Пресечена пирамида",
      "Цилиндър",
      "Конус",
      "S = π . r . l",
      "V = BH/3 = (1/3)πr2.H",
      "Пресечен конус",
      "S1 = S + B + B1",
      "V = π.h.(r2 + r21 + r.r1)/3",
      "Кълбо и сфера",
      "S = 4.π.R2",
      "h = PQ",
      "2.π.R.h",
      "V = (4/3).π.R3"}},
    {"Form6",
     "Memo1",
     "",
     "Биномна формула и биномни коефициенти",
     32,
     6,
     90,
     {"n факториел", "n! = 1 • 2• 3 • ..... • n", "0! = 1", "Биномна формула за всички цели положителни числа n",
      "Ако n = 1, 2, 3, ....., то", "(x + y)n = xn + nxn - 1y + [n(n - 1)/2!].xn - 2y2", "+ yn", "Биномни коефициенти",
      "Свойства на биномните коефициенти", "Мултиномна формула", "Σ", "n1 + n2 + ... + np = n"}},
};

// Lines that stand at a fixed line number (1-based) of a reference page.
struct FixedLine {
    const char* form;
    int number;
    const char* text;
};

const std::vector<FixedLine> kFixedLines = {
    {"Form4", 24, "Синусова функция"},
    {"Form4", 34, "Косинусова функция"},
    {"Form4", 47, "Тригонометрични формули"},
    {"Form4", 74, "tg(u + v) = \t"},
    {"Form5", 1, "Отношение между права и равнина"},
    {"Form5", 48, "Взаимно отношение на две прави в "},
    {"Form5", 49, "пространството"},
    {"Form5", 68, "Взаимно положение на две равнини"},
    {"Form5", 89, "Призма"},
    {"Form5", 122, "Пирамида"},
    {"Form5", 154, "Пресечена пирамида"},
    {"Form5", 170, "Цилиндър"},
    {"Form5", 199, "Конус"},
    {"Form5", 228, "Пресечен конус"},
    {"Form5", 250, "Кълбо и сфера"},
    {"Form6", 2, "n факториел"},
    {"Form6", 8, "Биномна формула за всички цели положителни числа n"},
    {"Form6", 15, "Биномни коефициенти"},
    {"Form6", 18, "            "},
    {"Form6", 21, "            "},
    {"Form6", 22, "Свойства на биномните коефициенти"},
    {"Form6", 24, "            "},
    {"Form6", 27, "            "},
    {"Form6", 28, "Мултиномна формула"},
    {"Form6", 30, "            "},
};

// Windows-1251 beyond ASCII, and the mathematical signs that the lessons use.
const QString kCodePage1251Extra = QString::fromUtf8("ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ ЎўЈ¤Ґ¦§Ё©Є«¬­®Ї°±Ііґµ¶·ё№є»јЅѕїАБ"
                                                     "ВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");

const QString kMathSigns = QString::fromUtf8("≠≤≥∞√παβγεΣ");

bool InRepertoire(QChar c)
{
    return c == '\t' || (c.unicode() >= 0x20 && c.unicode() < 0x7F) || kCodePage1251Extra.contains(c) ||
           kMathSigns.contains(c);
}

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
    for (qsizetype at = 2; at + 4 < jpeg.size();) {
        const auto byte = [&](qsizetype i) { return quint8(jpeg[i]); };
        const int length = byte(at + 2) << 8 | byte(at + 3);
        if (byte(at) == 0xFF && byte(at + 1) == 0xC0) {
            QStringList factors;
            for (int component = 0; component < byte(at + 9); ++component) {
                const quint8 factor = byte(at + 11 + 3 * component);
                factors << QStringLiteral("%1x%2").arg(factor >> 4).arg(factor & 15);
            }
            return factors;
        }
        at += 2 + length;
    }
    return {};
}

TMemo* MemoOf(const char* form, const char* memo) { return dynamic_cast<TMemo*>(Window(form)->FindComponent(memo)); }

} // namespace

class Lessons : public QObject {
    Q_OBJECT

  private slots:
    void panesHoldTheirLessons_data();
    void panesHoldTheirLessons();
    void referencePagesKeepTheirLinesInPlace();
    void picturesStandInTheirFramesAtTheirSizes_data();
    void picturesStandInTheirFramesAtTheirSizes();
    void everyPictureKeepsFullColourResolution();
    void titleLabelsAndPanes();
    void rightClickMenusReadBulgarian();
};

void Lessons::panesHoldTheirLessons_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < kPanes.size(); ++i)
        QTest::addRow("%s %s", kPanes[i].form, kPanes[i].memo) << int(i);
}

void Lessons::panesHoldTheirLessons()
{
    QFETCH(int, index);
    const Pane& pane = kPanes[size_t(index)];
    TMemo* memo = MemoOf(pane.form, pane.memo);
    QVERIFY(memo);
    const std::vector<std::string> lines = memo->Lines();

    // The pane shows the stored text exactly: blanks and tabs kept.
    QFile file(QStringLiteral(":/content/%1/%2.txt").arg(pane.form, pane.memo));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray stored = file.readAll();
    QVERIFY2(stored.endsWith('\n') && !stored.contains('\r'), "LF-terminated lines");
    stored.chop(1);
    std::vector<std::string> storedLines;
    for (const QByteArray& line : stored.split('\n'))
        storedLines.push_back(line.toStdString());
    QCOMPARE(lines, storedLines);

    QCOMPARE(int(lines.size()), pane.lines);
    QCOMPARE(lines.front(), std::string(pane.heading));
    if (pane.emptyLines >= 0)
        QCOMPARE(int(std::count(lines.begin(), lines.end(), std::string())), pane.emptyLines);
    if (*pane.label) {
        const auto* list = dynamic_cast<TRadioGroup*>(Window(pane.form)->FindComponent("RadioGroup1"));
        const int position = QString(pane.memo).mid(4).toInt() - 1;
        QCOMPARE(list->Items().at(size_t(position)), std::string(pane.label));
    }

    QString text;
    for (const std::string& line : lines) {
        const QString shown = QString::fromStdString(line);
        QVERIFY2(shown.size() <= pane.longest, qPrintable(QStringLiteral("too long: ") + shown));
        for (QChar c : shown)
            QVERIFY2(InRepertoire(c), qPrintable(QStringLiteral("U+%1 in: %2").arg(c.unicode(), 4, 16).arg(shown)));
        QVERIFY2(!shown.endsWith(QLatin1String("  ")) || shown.trimmed().isEmpty(), qPrintable(shown));
        text += shown + '\n';
    }
    qsizetype at = 0;
    for (const std::string& expected : pane.inOrder) {
        const qsizetype found = text.indexOf(QString::fromStdString(expected), at);
        QVERIFY2(found >= 0,
                 qPrintable(QStringLiteral("missing or out of order: ") + QString::fromStdString(expected)));
        at = found + 1;
    }
}

void Lessons::referencePagesKeepTheirLinesInPlace()
{
    for (const FixedLine& fixed : kFixedLines) {
        const std::vector<std::string> lines = MemoOf(fixed.form, "Memo1")->Lines();
        QVERIFY2(lines.at(size_t(fixed.number - 1)) == fixed.text,
                 qPrintable(QStringLiteral("%1 line %2: %3").arg(fixed.form).arg(fixed.number).arg(fixed.text)));
    }
    // Sub-headings after the first follow their section directly and are
    // followed by one empty line.
    const std::vector<std::string> stereometry = MemoOf("Form5", "Memo1")->Lines();
    for (int number : {49, 68, 89, 122, 154, 170, 199, 228, 250}) {
        QVERIFY2(stereometry.at(size_t(number)).empty(), qPrintable(QString::number(number)));
        const int before = number == 49 ? 47 : number - 1;
        QVERIFY2(!stereometry.at(size_t(before - 1)).empty(), qPrintable(QString::number(number)));
    }
    const std::vector<std::string> trigonometry = MemoOf("Form4", "Memo1")->Lines();
    QVERIFY(trigonometry.back().back() == ' ');
}

void Lessons::picturesStandInTheirFramesAtTheirSizes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    const auto row = [](const char* form, const char* image, QRect frame, bool stretch, QSize size) {
        QTest::addRow("%s %s", form, image) << form << image << frame << stretch << size;
    };
    row("Form3", "Image1", {680, 8, 161, 33}, false, {150, 28});
    row("Form3", "Image2", {672, 56, 121, 73}, false, {113, 73});
    row("Form3", "Image6", {672, 128, 97, 89}, false, {92, 87});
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
    row("Form6", "Image1", {392, 0, 537, 41}, false, {513, 45});
    row("Form6", "Image2", {424, 40, 545, 73}, false, {450, 56});
    row("Form6", "Image3", {0, 416, 441, 57}, false, {225, 55});
    row("Form6", "Image4", {424, 96, 473, 521}, true, {454, 596});
    row("Form6", "Image5", {-8, 472, 425, 65}, true, {375, 50});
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
        QVERIFY2(Sampling(file.readAll()) == QStringList({"1x1", "1x1", "1x1"}), qPrintable(file.fileName()));
    }
    QCOMPARE(pictures, 29);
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
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                shown << action->text().section('\t', 0, 0);
        delete menu;
        return shown;
    };
    auto* pane = dynamic_cast<TMemo*>(Form2->FindComponent("Memo1"));
    QCOMPARE(texts(pane->Editor()->createStandardContextMenu()), bulgarian);
    auto* field = dynamic_cast<TEdit*>(Form9->FindComponent("Edit1"));
    QCOMPARE(texts(static_cast<QLineEdit*>(field->Widget())->createStandardContextMenu()), bulgarian);
}

PROGRAM_TEST_MAIN(Lessons)

#include "tst_lessons.moc"
