// The two test sheets and the grades window, as the pupil meets them.
#include "ProgramFixture.h"
#include "platform/desktop/Zoom.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <initializer_list>

namespace {

// One question as its form must show it. test and number lead to the option group through
// TestWindow and QuestionOf. The option texts are compared character for character, so their
// padding spaces are part of the expected value.
struct Question {
    const char* test;
    int number;
    const char* caption;
    std::vector<std::string> options;
};

// Every question as it must stand, blanks and the one tab included.
const std::vector<Question> kQuestions = {
    {"algebra", 1, "Стойността на израза 15,987 + 82,713 е равна на: ", {"94,693", "98,700  ", "89,040", "97,713 "}},
    {"algebra", 2, "Разликата 9 − 9/10 е равна на:", {"8 и 9/10", "0  ", "9 и 9/10 \t", "8 и 1/10 "}},
    {"algebra",
     3,
     "Стойността на израза 5·10⁴ + 4·10³ + 7·10 + 1 е равна на: ",
     {"5471  ", "    54071 ", "     54701  ", "    50471     "}},
    {"algebra", 4, "Числото 3,45 е равно на:", {"3 и 9/20", "345/10", "34 и 1/2", "34 и 5/10"}},
    {"algebra", 5, "60% от 60 е: ", {"3,6   ", "   60 и 3/5", "      36", "      6 "}},
    {"algebra",
     6,
     "След разкриване на скобите в израза (1 + 2a)³ се получава:",
     {"1 + 2a + 4a² + 8a³", "1 + 6a + 12a² + 8a³", "1 + 6a + 6a² + 8a³ ", "1 + 6a + 6a² + 2a³   "}},
    {"algebra",
     7,
     "Най-голямото цяло число, решение на неравенството 3(2 + x) ≥ 2(3x + 4), е:",
     {"−1 ", "     0 ", "     1   ", "   няма такова решение     "}},
    {"algebra",
     8,
     "Разходът на автомобил е 7,5 литра бензин на 100 км. С пълен резервоар с вместимост 42 литра колата ще измине:",
     {"315 км ", "     600 км ", "     560 км", "      178 км "}},
    {"algebra",
     9,
     "Разходите по производството на една стока са 68 лева. Каква цена трябва да се определи така, че печалбата да "
     "бъде 15% от цената?",
     {"78,20 лв. ", "     80 лв. ", "     83 лв. ", "     125,80 лв."}},
    {"algebra",
     10,
     "Нормалният вид на многочлена 3x² − 3x(x − 1) − x(3 − x) е: ",
     {"x² − 6x  ", "    x²", "      −x² ", "     −x² − 6x   "}},
    {"geometry",
     1,
     "Всяка страна на квадрат с лице 36 см² е разделена на три равни части. От квадрата са изрязани защрихованите "
     "части. Лицето на останалата част е:",
     {"20 см²", "16 см²", "8 см²", "28 см²"}},
    {"geometry",
     2,
     "Лицето на ромб с диагонали 5 см и 8 см е:",
     {"10 см² ", "     20 см²  ", "    30 см²  ", "    40 см²"}},
    {"geometry", 3, "Ъгъл α е равен на:", {"40° ", "     60° ", "     80°    ", "  100°   "}},
    {"geometry",
     4,
     "Симетралата на бедрото BC на равнобедрения триъгълник ABC пресича бедрото AC в точка M. Ако ъгъл BAC = 80°, то "
     "градусната мярка на ъгъл ABM е:",
     {"80° ", "     70°", "      60°  ", "    50°  "}},
    {"geometry",
     5,
     "На чертежа ABCD е успоредник, като AB = BM = MC. Мярката на ъгъл AMD е:",
     {"90°  ", "    60°  ", "    120°     ", " 100°"}},
    {"geometry",
     6,
     "На чертежа правата, която минава през средите на страните BC и CD на успоредника ABCD, пресича правата AB в "
     "точка M. Ако CD = 7 см, то дължината на AM е:",
     {"7 см  ", "    3,5 см ", "     14 см    ", "  10,5 см     "}},
    {"geometry",
     7,
     "В триъгълника ABC височината CH има дължина 1,5 см, ъгъл ACB = 90° и ъгъл ABC = 75°. Хипотенузата AB има "
     "дължина:",
     {"3 см ", "4,5 см   ", "   6 см    ", "  9 см  "}},
    {"geometry",
     8,
     "На чертежа ABCD е квадрат и MB = CN, ъгъл NBC = 35°. Мярката на ъгъл AMB е:",
     {"55°   ", "   60° ", "     65° ", "     70°     "}},
};

// The option that solves each question, by its text.
const std::vector<std::string> kAlgebraSolutions = {
    "98,700  ", "8 и 1/10 ",   "    54071 ",   "3 и 9/20", "      36", "1 + 6a + 12a² + 8a³",
    "−1 ",      "     560 км", "     80 лв. ", "    x²"};
// Entry i belongs to question i + 1, as in kAlgebraSolutions. Answer looks the text up by exact
// equality, so an entry must carry the same padding as the option in kQuestions, or it is not
// found.
const std::vector<std::string> kGeometrySolutions = {"28 см²", "     20 см²  ",  "     80°    ", "      60°  ",
                                                     "90°  ",  "  10,5 см     ", "   6 см    ",  "55°   "};

// Any name other than "algebra" gives the geometry form. The cast on one branch gives the
// conditional a common type, to which the other form pointer converts.
TForm* TestWindow(const std::string& test) { return test == "algebra" ? static_cast<TForm*>(Form7) : Form8; }

// Builds the component name from the 1-based number, so 3 looks for "RadioGroup3". The result is
// null when the form has no such option group, and Questions depends on that to know where to
// stop.
TRadioGroup* QuestionOf(TForm* test, int number)
{
    return dynamic_cast<TRadioGroup*>(test->FindComponent("RadioGroup" + std::to_string(number)));
}

// Collects the option groups in question order, so index i holds question i + 1. The solution
// lists and the layout rows are indexed the same way.
std::vector<TRadioGroup*> Questions(TForm* test)
{
    std::vector<TRadioGroup*> questions;
    // Ends at the first number without a group: if RadioGroup4 were missing, the result would hold
    // three questions, whatever came after. everyQuestionStandsAsStored therefore checks the
    // totals of 10 and 8.
    for (int number = 1; QuestionOf(test, number); ++number)
        questions.push_back(QuestionOf(test, number));
    return questions;
}

// Answers every question: the first `right` ones with their solution, the
// rest with another option.
void Answer(TForm* test, const std::vector<std::string>& solutions, int right)
{
    // The solution list must be as long as the form's list of questions, because solutions[i] is
    // read without a bounds check.
    const std::vector<TRadioGroup*> questions = Questions(test);
    for (size_t i = 0; i < questions.size(); ++i) {
        const std::vector<std::string> items = questions[i]->Items();
        // A text that matches no option gives the index one past the last, 4 for a question of
        // four options, which the next check rejects. A failing QVERIFY returns from this helper
        // alone; the calling test is marked as failed but runs on.
        const int solution = int(std::find(items.begin(), items.end(), solutions[i]) - items.begin());
        QVERIFY(solution < 4);
        // The wrong answer is the option after the solution, wrapping round: solution 3 gives (3 +
        // 1) % 4 = 0. Every question thus ends up with a choice, even with right at 0, so scoring
        // is not stopped by a blank.
        questions[i]->SetItemIndex(int(i) < right ? solution : (solution + 1) % 4);
    }
}

// Sets the choices to -1, which means none, directly on the groups. It does not use the form's own
// clearing menu item, so tests can tidy up without depending on what clearTouchesOnlyItsOwnTest
// checks.
void Clear(TForm* test)
{
    for (TRadioGroup* question : Questions(test))
        question->SetItemIndex(-1);
}

// Gives the text as a std::string, because QCOMPARE needs the actual and the expected value to be
// of the same type.
std::string Text(TEdit* edit) { return edit->Text(); }

// The rightmost column that the letters of an option or a caption paint.
int InkRight(QRadioButton* option)
{
    // The style is asked with the same kind of option that a radio button paints from, so the
    // answer follows the widget's own font, size and state.
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    // The contents rectangle begins after the round indicator, so the indicator's width is already
    // counted in its left edge.
    const QRect contents = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    // Trailing blanks paint nothing and are dropped, while leading ones push the letters to the
    // right. For "     560 км" the letters are "560 км" and the five spaces before them are
    // measured on their own.
    const QString letters = option->text().trimmed();
    const QString leading = option->text().left(option->text().indexOf(letters));
    // The leading blanks count by how far they advance the pen, the letters by the box of their
    // ink. The sum is a column within the option, comparable with its width.
    return contents.left() + option->fontMetrics().horizontalAdvance(leading) +
           option->fontMetrics().boundingRect(letters).right();
}

// Does for a question's caption what InkRight does for an option: the style says where the label
// starts, and the font metrics say how far its ink reaches from there.
int CaptionInkRight(TRadioGroup* group)
{
    QWidget* box = group->Widget();
    QStyleOptionGroupBox style;
    style.initFrom(box);
    style.text = QString::fromStdString(group->Caption());
    // Label and frame are named as the parts of the box in use, since the style places the label
    // according to the parts it is told about.
    style.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &style, QStyle::SC_GroupBoxLabel, box);
    return label.left() + box->fontMetrics().boundingRect(style.text).right();
}

// The distance from a row to a band of rows, 0 inside it.
int DistanceToBand(int y, const QRect& band) { return std::max({0, band.top() - y, y - band.bottom()}); }

} // namespace

// Drives the program's own forms: Form7 holds the algebra test, Form8 the geometry test and Form9
// the grades. A typical slot fills a test through Answer, presses a button or menu item, then
// reads back choices, edit fields or visible windows. The forms are global and shared by the
// slots, so several slots end by clearing choices, hiding windows or resetting the zoom.
class TestSheets : public QObject {
    Q_OBJECT

  private slots:
    void everyQuestionStandsAsStored();
    // Qt Test calls the slot with the _data suffix first, then runs the slot of the same name once
    // for each row it added. The two names have to stay matched.
    void layoutAndTabOrder_data();
    void layoutAndTabOrder();
    void picturesDecodeAtTheirStoredSize();
    void everyPictureStandsBesideItsOwnQuestion();
    void theAnglePictureStartsLevelWithItsQuestion();
    // Slots run in the order they are declared, and those above this one choose no option, so the
    // first check sees the forms unanswered.
    void questionsStartUnansweredAndAChoiceReplacesTheLast();
    void clearTouchesOnlyItsOwnTest();
    void choicesSurviveEveryWayOfClosingAndReopening();
    void algebraMenuLeadsToTheGeometryTest();
    void scoringCountsAndGrades_data();
    void scoringCountsAndGrades();
    void anUnansweredQuestionStopsScoringAndEmptiesTheGrade_data();
    void anUnansweredQuestionStopsScoringAndEmptiesTheGrade();
    void scoringReplacesTypedTextAndKeepsToItsOwnFields();
    void theRightAnswersScoreFullMarks();
    void gradesWindowOpensEitherTest();
};

void TestSheets::everyQuestionStandsAsStored()
{
    // The loop below visits just the questions listed in kQuestions, so a surplus group would pass
    // unseen. These totals catch it, as well as a gap in the numbering.
    QCOMPARE(Questions(Form7).size(), size_t(10));
    QCOMPARE(Questions(Form8).size(), size_t(8));
    for (const Question& question : kQuestions) {
        TRadioGroup* group = QuestionOf(TestWindow(question.test), question.number);
        const QByteArray where = QByteArray(question.test) + " question " + QByteArray::number(question.number);
        // Has to come before the other checks, which dereference the group.
        QVERIFY2(group, where);
        QVERIFY2(group->Caption() == question.caption, where + ": " + group->Caption().c_str());
        QVERIFY2(group->Items() == question.options, where);
        // With four options, four columns put them all in a single row.
        QVERIFY2(group->Columns() == 4, where);
    }
}

void TestSheets::layoutAndTabOrder_data()
{
    // The rows stream plain literals, which Qt Test stores as QString, so the column must have
    // that type for QFETCH to accept it.
    QTest::addColumn<QString>("test");
    QTest::addColumn<QList<QRect>>("groups");
    // Each rectangle is left, top, width, height, listed in question order: the third one belongs
    // to RadioGroup3.
    QTest::newRow("algebra") << "algebra" << QList<QRect>{{16, 16, 505, 33},  {16, 56, 505, 33},  {16, 96, 505, 33},
                                                          {16, 136, 505, 33}, {16, 176, 505, 33}, {16, 216, 561, 33},
                                                          {16, 256, 577, 33}, {16, 296, 617, 33}, {16, 336, 705, 49},
                                                          {8, 400, 505, 33}};
    QTest::newRow("geometry") << "geometry" << QList<QRect>{{16, 16, 793, 33}, {16, 56, 505, 33},  {16, 96, 505, 33},
                                                            {8, 216, 769, 33}, {16, 284, 505, 33}, {8, 348, 857, 33},
                                                            {8, 456, 641, 33}, {32, 536, 425, 33}};
}

void TestSheets::layoutAndTabOrder()
{
    QFETCH(QString, test);
    QFETCH(QList<QRect>, groups);
    TForm* window = TestWindow(test.toStdString());
    ShowOnly(window);
    // The Tab checks below need an active window, since QApplication::focusWidget() is null while
    // no window of the program has the focus.
    QVERIFY(QTest::qWaitForWindowActive(window->Window()));
    const std::vector<TRadioGroup*> questions = Questions(window);
    for (int i = 0; i < groups.size(); ++i) {
        TRadioGroup* group = questions[size_t(i)];
        QCOMPARE(QRect(group->Left(), group->Top(), group->Width(), group->Height()), groups[i]);
        // All four options stand in one row, each fully readable.
        const auto options = group->Widget()->findChildren<QRadioButton*>();
        for (QRadioButton* option : options) {
            // Equal tops mean one row. Comparing each option with the first is enough to hold them
            // all level.
            QCOMPARE(option->y(), options.front()->y());
            // Strictly less, because columns count from 0: in an option 100 wide the last visible
            // column is 99.
            QVERIFY2(InkRight(option) < option->width(), qPrintable(QStringLiteral("%1: [%2] ends at %3 of %4")
                                                                        .arg(i + 1)
                                                                        .arg(option->text())
                                                                        .arg(InkRight(option))
                                                                        .arg(option->width())));
            // bottom() is the last row inside the rectangle, so in a group 33 high an option may
            // reach row 32.
            QVERIFY(option->geometry().bottom() < group->Height());
        }
        QVERIFY2(CaptionInkRight(group) < group->Width(), qPrintable(QStringLiteral("caption %1 ends at %2 of %3")
                                                                         .arg(i + 1)
                                                                         .arg(CaptionInkRight(group))
                                                                         .arg(group->Width())));
    }
    // Tab walks the questions in order, starting at the first.
    questions.front()->Widget()->findChildren<QRadioButton*>().front()->setFocus();
    // One key press per question: the options of a group must act as a single tab stop, so nine
    // presses lead through the ten algebra questions.
    for (size_t i = 1; i < questions.size(); ++i) {
        // The key goes to whichever option holds the focus now, as the focus has moved on with
        // each press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->parentWidget(), questions[i]->Widget());
    }
    window->Hide();
}

void TestSheets::picturesDecodeAtTheirStoredSize()
{
    // These are the pixel sizes of the decoded pictures, apart from the frames below in which the
    // form shows them.
    const std::vector<QSize> sizes = {{107, 100}, {93, 127}, {98, 154}, {122, 113}, {139, 63}, {145, 85}, {163, 149}};
    const std::vector<TImage*> images = {Form8->Image1, Form8->Image2, Form8->Image3, Form8->Image4,
                                         Form8->Image5, Form8->Image6, Form8->Image7};
    // Image1 decodes to 107 x 100 but stands in a frame of 64 x 62. That is why Stretch must be
    // on: the picture is scaled to its frame.
    const std::vector<QRect> frames = {{814, 2, 64, 62},    {528, 96, 153, 129}, {780, 180, 90, 104},
                                       {528, 255, 105, 90}, {725, 384, 140, 56}, {653, 443, 130, 58},
                                       {544, 496, 105, 105}};
    for (size_t i = 0; i < images.size(); ++i) {
        QCOMPARE(images[i]->Picture().size(), sizes[i]);
        QVERIFY(images[i]->Stretch());
        QCOMPARE(QRect(images[i]->Left(), images[i]->Top(), images[i]->Width(), images[i]->Height()), frames[i]);
    }
    // Where a picture and an option group overlap, the group is on top.
    QCOMPARE(Form8->Client()->childAt(600, 220), Form8->RadioGroup4->Widget());
}

void TestSheets::everyPictureStandsBesideItsOwnQuestion()
{
    // Each picture with the number of the question it illustrates.
    const std::vector<std::pair<TImage*, int>> pictures = {{Form8->Image1, 1}, {Form8->Image2, 3}, {Form8->Image3, 4},
                                                           {Form8->Image4, 5}, {Form8->Image5, 6}, {Form8->Image6, 7},
                                                           {Form8->Image7, 8}};
    // Indexed by question number minus one, so boxes[3] is question 4.
    std::vector<QRect> boxes;
    for (TRadioGroup* question : Questions(Form8))
        boxes.emplace_back(question->Left(), question->Top(), question->Width(), question->Height());
    // Holds the pictures already visited. Each new frame is compared with these and then added, so
    // every pair is compared once and no picture with itself.
    std::vector<QRect> frames;
    for (const auto& [picture, number] : pictures) {
        const QRect frame(picture->Left(), picture->Top(), picture->Width(), picture->Height());
        // Image5 shows how tight the next check is. It starts at row 384, below question 6, which
        // ends at 348 + 33 − 1 = 380, and its last column, 725 + 140 − 1 = 864, is also the last
        // column of that question.
        const QRect own = boxes[size_t(number - 1)];
        const QByteArray which = QByteArray::fromStdString(picture->Name());
        // To the right of its question, or below it and within its width.
        QVERIFY2(frame.left() > own.right() || (frame.top() > own.bottom() && frame.right() <= own.right()), which);
        // It begins below the question before its own: beside its own.
        if (number > 1)
            QVERIFY2(frame.top() > boxes[size_t(number - 2)].bottom(), which + " begins beside the question before");
        // Its middle row is nearer its own question's row than any other.
        const int middle = frame.center().y();
        // A tie counts as a failure. Image2 has its middle at row 160: question 3 ends at row 128,
        // 32 away, question 4 starts at 216, 56 away, and question 2 ends at 88, 72 away.
        for (size_t i = 0; i < boxes.size(); ++i)
            QVERIFY2(int(i) == number - 1 || DistanceToBand(middle, own) < DistanceToBand(middle, boxes[i]),
                     which + " is as near question " + QByteArray::number(int(i) + 1));
        // It covers no question and no other picture; only the blank foot of
        // the angle picture lies under question 4.
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Image2 ends at row 96 + 129 − 1 = 224 and question 4 starts at row 216, so they
            // share rows 216 to 224. That is exactly the 9 rows allowed for index 3, which is
            // question 4.
            const QRect covered = frame.intersected(boxes[i]);
            QVERIFY2(covered.isEmpty() || (picture == Form8->Image2 && i == 3 && covered.height() <= 9),
                     which + " covers question " + QByteArray::number(int(i) + 1));
        }
        for (const QRect& other : frames)
            QVERIFY2(!frame.intersects(other), which + " covers another picture");
        frames.push_back(frame);
    }
}

// The angle picture of question 3 starts level with that question, on
// screen too, at every zoom level.
void TestSheets::theAnglePictureStartsLevelWithItsQuestion()
{
    // The stored positions are compared first. The loop then compares the widgets themselves,
    // which could still part if the two were scaled or rounded differently.
    QCOMPARE(Form8->Image2->Top(), Form8->RadioGroup3->Top());
    ShowOnly(Form8);
    QVERIFY(QTest::qWaitForWindowExposed(Form8->Window()));
    for (const int level : {100, 200, 300}) {
        QVERIFY(Zoom::Program().SetPercent(level));
        QCOMPARE(Form8->Image2->Widget()->y(), Form8->RadioGroup3->Widget()->y());
    }
    // The zoom belongs to the whole program and not to this form, so a level left behind would
    // carry over into whatever runs next.
    Zoom::Program().Reset();
    Form8->Hide();
}

void TestSheets::questionsStartUnansweredAndAChoiceReplacesTheLast()
{
    for (TForm* test : {static_cast<TForm*>(Form7), static_cast<TForm*>(Form8)})
        for (TRadioGroup* question : Questions(test))
            QCOMPARE(question->ItemIndex(), -1);
    ShowOnly(Form7);
    QVERIFY(QTest::qWaitForWindowExposed(Form7->Window()));
    // The options come in the order of their item indexes, which is what lets options[2] be
    // compared with ItemIndex 2.
    const auto options = Form7->RadioGroup3->Widget()->findChildren<QRadioButton*>();
    // Clicks near the left edge at mid-height. Without a position QTest would click the centre of
    // the widget, which can lie past the end of a short label.
    QTest::mouseClick(options[2], Qt::LeftButton, {}, QPoint(6, options[2]->height() / 2));
    QCOMPARE(Form7->RadioGroup3->ItemIndex(), 2);
    QTest::mouseClick(options[0], Qt::LeftButton, {}, QPoint(6, options[0]->height() / 2));
    QCOMPARE(Form7->RadioGroup3->ItemIndex(), 0);
    // A second click on the chosen option must not take the choice back.
    QTest::mouseClick(options[0], Qt::LeftButton, {}, QPoint(6, options[0]->height() / 2));
    QCOMPARE(Form7->RadioGroup3->ItemIndex(), 0);
    QTest::keyClick(options[0], Qt::Key_Right); // the keyboard answers too
    QCOMPARE(Form7->RadioGroup3->ItemIndex(), 1);
    Clear(Form7);
}

void TestSheets::clearTouchesOnlyItsOwnTest()
{
    // Both tests are filled completely, so that one cleared too much or too little shows on any
    // question.
    Answer(Form7, kAlgebraSolutions, 10);
    Answer(Form8, kGeometrySolutions, 8);
    // A marker no scoring would produce: if clearing touched the grade, the comparison below would
    // see it.
    Form9->Edit2->SetText("grade before");
    Form7->iz4isti1->Click();
    for (TRadioGroup* question : Questions(Form7))
        QCOMPARE(question->ItemIndex(), -1);
    for (TRadioGroup* question : Questions(Form8))
        QVERIFY(question->ItemIndex() != -1);
    QCOMPARE(Text(Form9->Edit2), std::string("grade before"));
    Form7->iz4isti1->Click(); // clearing a clear test changes nothing
    for (TRadioGroup* question : Questions(Form7))
        QCOMPARE(question->ItemIndex(), -1);
    // The algebra test was just emptied. It is filled again so that the geometry form's clearing
    // can be seen to leave it alone.
    Answer(Form7, kAlgebraSolutions, 10);
    Form8->iz4isti1->Click();
    for (TRadioGroup* question : Questions(Form8))
        QCOMPARE(question->ItemIndex(), -1);
    for (TRadioGroup* question : Questions(Form7))
        QVERIFY(question->ItemIndex() != -1);
    // The geometry test was emptied by its own menu item above, so just this one is left to clear.
    Clear(Form7);
}

void TestSheets::choicesSurviveEveryWayOfClosingAndReopening()
{
    // The numbers 4 and 5 set how many answers are right; the remaining questions get a wrong
    // option. All 18 questions hold a choice, and a lost one would read as -1.
    Answer(Form7, kAlgebraSolutions, 4);
    Answer(Form8, kGeometrySolutions, 5);
    // Reads both tests into one list, algebra first, so a single comparison covers all 18 choices.
    const auto choices = [] {
        std::vector<int> all;
        for (TForm* test : {static_cast<TForm*>(Form7), static_cast<TForm*>(Form8)})
            for (TRadioGroup* question : Questions(test))
                all.push_back(question->ItemIndex());
        return all;
    };
    const std::vector<int> before = choices();
    const std::vector<std::function<void()>> closes = {
        [] { Form7->zatvori1->Click(); }, [] { Form8->zatvori1->Click(); }, [] { Form7->Window()->close(); },
        [] { Form8->Window()->close(); }, [&] { MainButton(1)->Click(); },  [&] { MainButton(8)->Click(); }};
    const std::vector<std::function<void()>> opens = {[&] { MainButton(6)->Click(); }, [&] { MainButton(7)->Click(); },
                                                      [] { Form9->Button3->Click(); }, [] { Form9->Button4->Click(); },
                                                      [] { Form7->testgeometriq1->Click(); }};
    // Pairs each way of opening with each way of closing, 5 × 6 = 30 rounds. The two may concern
    // different windows; the choices of both tests must stay the same regardless.
    for (const auto& open : opens)
        for (const auto& close : closes) {
            open();
            close();
            open();
            QCOMPARE(choices(), before);
        }
    // Holds because of the order in opens: the last one is the algebra form's menu item that leads
    // to the geometry test, and each round ends with an opening.
    QVERIFY(Form8->Visible());
    Form8->testgeometriq1->Click(); // on the Geometry test itself: nothing
    // The extra parentheses keep the comma in the braces from splitting the macro's argument. A
    // list of one window needs none.
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form8}));
    Clear(Form7);
    Clear(Form8);
}

void TestSheets::algebraMenuLeadsToTheGeometryTest()
{
    ShowOnly(Form7);
    Form7->testgeometriq1->Click();
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form8}));
    // The menu item above switched to the geometry form, so the algebra form has to be brought
    // back before its closing item is tried.
    ShowOnly(Form7);
    Form7->zatvori1->Click();
    QCOMPARE(VisibleWindows(), std::vector<TForm*>{Form1});
}

void TestSheets::scoringCountsAndGrades_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("grade");
    // Indexed by the number of right answers: up to 4 gives "2", then 5, 6 and 7 give "3", "4" and
    // "5", and 8 or more gives "6".
    const QStringList algebra = {"2", "2", "2", "2", "2", "3", "4", "5", "6", "6", "6"};
    for (int right = 0; right <= 10; ++right)
        QTest::addRow("algebra %d", right) << "algebra" << right << algebra[right];
    // This scale is shorter, so the same count earns a different grade: 7 right is "6" here and
    // "5" in algebra.
    const QStringList geometry = {"2", "2", "2", "2", "3", "4", "5", "6", "6"};
    for (int right = 0; right <= 8; ++right)
        QTest::addRow("geometry %d", right) << "geometry" << right << geometry[right];
}

void TestSheets::scoringCountsAndGrades()
{
    QFETCH(QString, test);
    QFETCH(int, right);
    QFETCH(QString, grade);
    // Selects a whole set that belongs together: Button1 writes the count to Edit1 and the grade
    // to Edit2, Button2 writes to Edit3 and Edit4.
    const bool algebra = test == "algebra";
    Answer(algebra ? static_cast<TForm*>(Form7) : Form8, algebra ? kAlgebraSolutions : kGeometrySolutions, right);
    (algebra ? Form9->Button1 : Form9->Button2)->Click();
    // The number and the words stand together without a space, as in "7verni otgovora".
    QCOMPARE(Text(algebra ? Form9->Edit1 : Form9->Edit3), std::to_string(right) + "verni otgovora");
    QCOMPARE(Text(algebra ? Form9->Edit2 : Form9->Edit4), grade.toStdString());
    (algebra ? Form9->Button1 : Form9->Button2)->Click(); // again: the same texts
    // Shows that counting starts afresh with each click: 7 right must not become 14.
    QCOMPARE(Text(algebra ? Form9->Edit1 : Form9->Edit3), std::to_string(right) + "verni otgovora");
    QCOMPARE(Text(algebra ? Form9->Edit2 : Form9->Edit4), grade.toStdString());
}

void TestSheets::anUnansweredQuestionStopsScoringAndEmptiesTheGrade_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("unanswered");
    for (int number = 1; number <= 10; ++number)
        QTest::addRow("algebra %d", number) << "algebra" << number;
    for (int number = 1; number <= 8; ++number)
        QTest::addRow("geometry %d", number) << "geometry" << number;
}

void TestSheets::anUnansweredQuestionStopsScoringAndEmptiesTheGrade()
{
    QFETCH(QString, test);
    QFETCH(int, unanswered);
    const bool algebra = test == "algebra";
    TForm* window = algebra ? static_cast<TForm*>(Form7) : Form8;
    TButton* score = algebra ? Form9->Button1 : Form9->Button2;
    TEdit* count = algebra ? Form9->Edit1 : Form9->Edit3;
    TEdit* grade = algebra ? Form9->Edit2 : Form9->Edit4;
    // Seven right answers with the rest wrong, so every question is answered and the first scoring
    // succeeds, whichever question this row empties later.
    Answer(window, algebra ? kAlgebraSolutions : kGeometrySolutions, 7);
    score->Click();
    const std::string earlier = Text(grade);
    // Makes sure a grade really stood in the field; otherwise finding it empty afterwards would
    // prove nothing.
    QCOMPARE(earlier, std::string(algebra ? "5" : "6"));
    // Takes back a single answer, which may be a right or a wrong one depending on the row. Either
    // way scoring has to stop.
    QuestionOf(window, unanswered)->SetItemIndex(-1);
    score->Click();
    QCOMPARE(Text(count), std::string("Ne ste popylnili celiqt test"));
    QCOMPARE(Text(grade), std::string());
    // The second round starts from text typed by hand and a test with no answers at all, and must
    // end in the same message and the same empty grade.
    grade->SetText("typed by the pupil");
    (algebra ? Form7->iz4isti1 : Form8->iz4isti1)->Click();
    score->Click();
    QCOMPARE(Text(count), std::string("Ne ste popylnili celiqt test"));
    QCOMPARE(Text(grade), std::string());
}

void TestSheets::scoringReplacesTypedTextAndKeepsToItsOwnFields()
{
    // Marks all four fields, so that any field scoring writes to by mistake loses its "typed".
    for (TEdit* edit : std::initializer_list<TEdit*>{Form9->Edit1, Form9->Edit2, Form9->Edit3, Form9->Edit4})
        edit->SetText("typed");
    Answer(Form7, kAlgebraSolutions, 6);
    Form9->Button1->Click();
    QCOMPARE(Text(Form9->Edit1), std::string("6verni otgovora"));
    QCOMPARE(Text(Form9->Edit2), std::string("4"));
    QCOMPARE(Text(Form9->Edit3), std::string("typed"));
    QCOMPARE(Text(Form9->Edit4), std::string("typed"));
    // The geometry test is now empty, so its button gives the message and an empty grade, while
    // the algebra pair must keep its "6verni otgovora" and "4".
    Clear(Form8);
    Form9->Button2->Click();
    QCOMPARE(Text(Form9->Edit3), std::string("Ne ste popylnili celiqt test"));
    QCOMPARE(Text(Form9->Edit4), std::string());
    QCOMPARE(Text(Form9->Edit1), std::string("6verni otgovora"));
    QCOMPARE(Text(Form9->Edit2), std::string("4"));
    // Scoring reads the tests and changes none of their choices.
    std::vector<int> before;
    // Takes the choices just before another click on the button, then compares them one by one
    // after it.
    for (TRadioGroup* question : Questions(Form7))
        before.push_back(question->ItemIndex());
    Form9->Button1->Click();
    for (size_t i = 0; i < before.size(); ++i)
        QCOMPARE(Questions(Form7)[i]->ItemIndex(), before[i]);
}

void TestSheets::theRightAnswersScoreFullMarks()
{
    Answer(Form7, kAlgebraSolutions, 10);
    Answer(Form8, kGeometrySolutions, 8);
    // Both tests are scored before any field is read, so the second scoring would be caught if it
    // disturbed the results of the first.
    Form9->Button1->Click();
    Form9->Button2->Click();
    QCOMPARE(Text(Form9->Edit1), std::string("10verni otgovora"));
    QCOMPARE(Text(Form9->Edit2), std::string("6"));
    QCOMPARE(Text(Form9->Edit3), std::string("8verni otgovora"));
    QCOMPARE(Text(Form9->Edit4), std::string("6"));
}

void TestSheets::gradesWindowOpensEitherTest()
{
    ShowOnly(Form9);
    Form9->Button3->Click();
    // The exact list also shows that the grades window has gone once a test opens from it.
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form7}));
    // Brings the grades window back, since the first button replaced it with the algebra test.
    ShowOnly(Form9);
    Form9->Button4->Click();
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form8}));
    const std::vector<std::string> captions = {"Оценка:Тест алгебра", "Оценка:Тест геометрия", "Тест алгебра",
                                               "Тест Геометрия"};
    const std::vector<TButton*> buttons = {Form9->Button1, Form9->Button2, Form9->Button3, Form9->Button4};
    for (size_t i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->Caption(), captions[i]);
    QCOMPARE(Form9->Edit3->Top(), 144);
    QCOMPARE(Form9->Label3->Top(), 152);
}

// The .moc include after this has to stay: a Q_OBJECT class declared in a .cpp file needs moc's
// code compiled in that same file, below the class.
PROGRAM_TEST_MAIN(TestSheets)

#include "tst_test_sheets.moc"
