// A graded test's review: each answer marked, the right one shown, a worked
// solution under each question with a link to its lesson; gone at any change.
#include "ProgramFixture.h"
#include "PupilRules.h"
#include "platform/classroom/Review.h"
#include "platform/classroom/ReviewBand.h"
#include "platform/desktop/Zoom.h"
#include "platform/forms/PaneEdit.h"
#include "platform/typeset/FormulaDocument.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <bit>

namespace {

// The position of the option that solves each question, as the tests state
// it rather than as the program holds it.
const std::vector<int> kAlgebraKey(pupil_rules::kAlgebraSolutions.begin(), pupil_rules::kAlgebraSolutions.end());
// Both keys are indexed from 0, so entry i belongs to the question in RadioGroup(i + 1).
const std::vector<int> kGeometryKey(pupil_rules::kGeometrySolutions.begin(), pupil_rules::kGeometrySolutions.end());

// One graded test together with the windows and button it needs. The pointers are borrowed:
// nothing here owns a form, and `key` points at one of the two constants above.
struct Test {
    TForm* window;
    TForm* lessons; // the window whose lessons the solutions link to
    TButton* grade;
    const std::vector<int>* key;
};

// Built afresh on each call, so the form pointers are read when a test runs and not during static
// initialisation.
Test Algebra() { return {Form7, Form2, Form9->Button1, &kAlgebraKey}; }
Test Geometry() { return {Form8, Form3, Form9->Button2, &kGeometryKey}; }
// Any name other than "algebra" yields the geometry test, so a misspelt data row would run
// geometry without complaint.
Test Named(const QString& name) { return name == "algebra" ? Algebra() : Geometry(); }

// Looks up RadioGroup1, RadioGroup2 and so on, and stops at the first name that is absent or is no
// radio group. The numbering therefore has to run without a gap: a missing RadioGroup4 would leave
// three questions.
std::vector<TRadioGroup*> Questions(TForm* test)
{
    std::vector<TRadioGroup*> questions;
    for (int n = 1; auto* q = dynamic_cast<TRadioGroup*>(test->FindComponent("RadioGroup" + std::to_string(n))); ++n)
        questions.push_back(q);
    return questions;
}

// Null if the window has no radio group of that name; the callers dereference the result directly.
TRadioGroup* TopicsOf(TForm* lessons) { return dynamic_cast<TRadioGroup*>(lessons->FindComponent("RadioGroup1")); }

// Answers every question: those whose bit is set in `right` with the keyed
// option, the others with the next one.
void Answer(const Test& test, unsigned right)
{
    const std::vector<TRadioGroup*> questions = Questions(test.window);
    for (size_t i = 0; i < questions.size(); ++i) {
        const int key = (*test.key)[i];
        // Bit 0 stands for the first question. With right = 0b101 the first and third get their
        // keyed option and the second gets the one after it; the modulo turns a key of 3 into
        // option 0. Bits beyond the last question are ignored, so ~0u answers either test entirely
        // right.
        questions[i]->SetItemIndex((right >> i) & 1 ? key : (key + 1) % 4);
    }
}

// Counts the questions under review. The tests compare it with 0 or with the number of questions,
// since a review comes and goes as a whole.
int Reviewed(TForm* window)
{
    int reviewed = 0;
    for (TRadioGroup* question : Questions(window))
        reviewed += Reviewed(*question);
    return reviewed;
}

// An option's caption as a verdict quotes it, in Bulgarian quotation marks. simplified() collapses
// runs of spaces and line breaks, so a caption wrapped over two lines still matches.
QString Words(QRadioButton* option) { return QStringLiteral("„%1“").arg(option->text().simplified()); }

// Every control's place, to compare the layout with.
std::map<TControl*, QRect> Places(TForm* window)
{
    // Keyed by control, so two snapshots of one window can be compared with ==. Each rectangle is
    // relative to the control's own parent widget. Components that are no controls are skipped.
    std::map<TControl*, QRect> places;
    for (TObject* component : window->Components())
        if (auto* control = dynamic_cast<TControl*>(component))
            places[control] = control->Widget()->geometry();
    return places;
}

void Show(TForm* window)
{
    ShowOnly(window);
    QVERIFY(QTest::qWaitForWindowExposed(window->Window()));
    // Handles events still queued after the window is exposed, so that geometry read next is not
    // taken halfway through a layout.
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the slots in the order declared here and takes the rows of each test from the slot
// of the same name ending in _data. The tests work on the program's global forms, so whatever one
// leaves behind is there for the next.
class Review : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void gradingACompleteTestMarksEveryAnswer_data();
    void gradingACompleteTestMarksEveryAnswer();
    void anUnfinishedTestIsGradedWithoutAReview();
    void aChangedAnswerTakesTheWholeReviewAway_data();
    void aChangedAnswerTakesTheWholeReviewAway();
    void theReviewStandsUnderItsQuestionsAtEveryZoomLevel_data();
    void theReviewStandsUnderItsQuestionsAtEveryZoomLevel();
    void aTestGradedWhileHiddenAtAnotherLevelShowsItsReviewUnderItsQuestions();
    void eachSolutionLinksToItsLesson_data();
    void eachSolutionLinksToItsLesson();
    void theKeyboardReachesEachLinkAfterItsQuestion();
    void whatHasTheFocusStaysInViewAsTheReviewCloses_data();
    void whatHasTheFocusStaysInViewAsTheReviewCloses();
};

// Qt Test calls this after each test and after each data row, failed ones included. The zoom level
// and the answers belong to shared forms and would otherwise carry over into the next row.
void Review::cleanup()
{
    Zoom::Program().Reset();
    for (TForm* test : {static_cast<TForm*>(Form7), static_cast<TForm*>(Form8)})
        for (TRadioGroup* question : Questions(test))
            question->SetItemIndex(-1);
}

void Review::gradingACompleteTestMarksEveryAnswer_data()
{
    QTest::addColumn<QString>("test");
    // The lowest bit is question 1: 0b1011001101 answers questions 1, 3, 4, 7, 8 and 10 right, six
    // in all. Rows must set no bit beyond the last question, because the expected score below
    // counts every bit.
    QTest::addColumn<unsigned>("right"); // a bit for each question answered right
    QTest::newRow("algebra, none right") << "algebra" << 0u;
    QTest::newRow("algebra, mixed") << "algebra" << 0b1011001101u;
    QTest::newRow("algebra, all right") << "algebra" << 0b1111111111u;
    QTest::newRow("geometry, none right") << "geometry" << 0u;
    QTest::newRow("geometry, mixed") << "geometry" << 0b01100101u;
    QTest::newRow("geometry, all right") << "geometry" << 0b11111111u;
}

void Review::gradingACompleteTestMarksEveryAnswer()
{
    QFETCH(QString, test);
    QFETCH(unsigned, right);
    const Test sheet = Named(test);
    Answer(sheet, right);
    // Answering alone must not bring up a review; this ties the ones found below to the click on
    // the grade button.
    QCOMPARE(Reviewed(sheet.window), 0);
    sheet.grade->Click();
    const std::vector<TRadioGroup*> questions = Questions(sheet.window);
    for (size_t i = 0; i < questions.size(); ++i) {
        const QByteArray where = "question " + QByteArray::number(int(i) + 1);
        TRadioGroup* question = questions[i];
        QVERIFY2(Reviewed(*question), where);
        ReviewBand* band = BandOf(*question);
        const bool isRight = (right >> i) & 1;
        QVERIFY2(band->Right() == isRight, where);
        // The mark, in colour and in a word for the screen reader.
        QStringList said;
        // The search covers nested widgets too. QStringList::contains compares whole entries, so
        // the mark must be named by exactly this word; a longer name that merely includes it does
        // not count.
        for (QWidget* part : band->findChildren<QWidget*>())
            said << part->accessibleName();
        QVERIFY2(said.contains(isRight ? "вярно" : "грешно"), where);
        QVERIFY2(!said.contains(isRight ? "грешно" : "вярно"), where);
        // The chosen option and the right one, told apart in the group and
        // named in the verdict.
        const auto options = question->Widget()->findChildren<QRadioButton*>();
        // The option buttons are taken in child order, which has to match the item positions that
        // the key and ItemIndex() use.
        const int key = (*sheet.key)[i];
        const int chosen = question->ItemIndex();
        const QString verdict = band->Verdict()->text();
        QVERIFY2(verdict.startsWith(isRight ? "Вярно" : "Грешно"), qPrintable(verdict));
        QVERIFY2(verdict.contains(Words(options[chosen])), qPrintable(verdict));
        // With a right answer the chosen option is the keyed one and the line above has already
        // checked it; only a wrong answer needs a second caption.
        QVERIFY2(isRight || verdict.contains(Words(options[key])), qPrintable(verdict));
        for (int option = 0; option < 4; ++option) {
            const QString description = options[option]->accessibleDescription();
            // The key is tested first, so a right answer never reaches the "wrong" wording. With
            // key 2 and option 3 chosen, option 2 is described as the right answer, option 3 as
            // the pupil's wrong one, and options 0 and 1 have no description.
            const QString expected = option == key ? (isRight ? "вашият отговор, верен" : "верният отговор")
                                     : option == chosen ? "вашият отговор, грешен"
                                                        : QString();
            QVERIFY2(description == expected, where + " option " + QByteArray::number(option));
            // Bold goes with the description: an option has both or neither.
            QVERIFY2(options[option]->font().bold() == !expected.isEmpty(), where);
        }
        // The worked solution: typeset, read in linear form, ending at its answer.
        const QString linear = LinearText(band->Solution()->document()).Text();
        // QTextDocument stores U+FFFC in place of an embedded object, so finding one here would
        // mean that an object was not turned into readable text.
        QVERIFY2(!linear.contains('$') && !linear.contains(QChar::ObjectReplacementCharacter), qPrintable(linear));
        // Two lines at the least: something worked out before the line with the answer.
        QVERIFY2(linear.split('\n').size() >= 2 && linear.split('\n').last().startsWith("Отговор:"),
                 qPrintable(linear));
        QVERIFY2(band->Link()->accessibleName() == "Урок: " + QString::fromStdString(question->Lesson()), where);
    }
    // The grading itself is the scorer's, unchanged.
    const int count = std::popcount(right);
    // The count and the words are joined without a space: six right answers give "6verni
    // otgovora".
    const std::string expected = std::to_string(count) + "verni otgovora";
    QCOMPARE((sheet.window == Form7 ? Form9->Edit1 : Form9->Edit3)->Text(), expected);
}

void Review::anUnfinishedTestIsGradedWithoutAReview()
{
    for (const Test& sheet : {Algebra(), Geometry()}) {
        // All answers are right and then the last one is removed, so the missing answer is the
        // only thing that can hold the review back.
        Answer(sheet, ~0u);
        Questions(sheet.window).back()->SetItemIndex(-1);
        sheet.grade->Click();
        QCOMPARE(Reviewed(sheet.window), 0);
    }
}

void Review::aChangedAnswerTakesTheWholeReviewAway_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stays");
    for (const char* test : {"algebra", "geometry"}) {
        // Row names are formatted with the test's name to keep them distinct. Qt Test stores the C
        // strings as QString, which is what the columns hold.
        QTest::addRow("%s: another option by mouse", test) << test << "mouse" << false;
        QTest::addRow("%s: another option by key", test) << test << "key" << false;
        QTest::addRow("%s: cleared", test) << test << "clear" << false;
        QTest::addRow("%s: the chosen option again", test) << test << "same" << true;
    }
}

void Review::aChangedAnswerTakesTheWholeReviewAway()
{
    QFETCH(QString, test);
    QFETCH(QString, change);
    QFETCH(bool, stays);
    const Test sheet = Named(test);
    Show(sheet.window);
    // Taken once the window is shown but before grading, so it records the layout without bands
    // that must come back.
    const std::map<TControl*, QRect> before = Places(sheet.window);
    // Questions 1 and 3 are right, the others wrong. The third, which is changed below, thus
    // starts from its keyed option.
    Answer(sheet, 0b101);
    sheet.grade->Click();
    QCOMPARE(Reviewed(sheet.window), int(Questions(sheet.window).size()));
    TRadioGroup* third = Questions(sheet.window)[2];
    const auto options = third->Widget()->findChildren<QRadioButton*>();
    const int chosen = third->ItemIndex();
    if (change == "mouse") {
        // The next option, with 3 wrapping to 0. The click lands near the left edge because a
        // radio button reacts only on its indicator and caption, and the middle of a wide one may
        // lie past both.
        QTest::mouseClick(options[(chosen + 1) % 4], Qt::LeftButton, {}, QPoint(6, options[0]->height() / 2));
    } else if (change == "key") {
        options[chosen]->setFocus();
        // Arrow keys move the choice from the focused button, hence setFocus first. The last
        // option goes left, so the test does not depend on the keys wrapping round.
        QTest::keyClick(options[chosen], chosen < 3 ? Qt::Key_Right : Qt::Key_Left);
    } else if (change == "clear") {
        sheet.window == Form7 ? Form7->iz4isti1Click(nullptr) : Form8->iz4isti1Click(nullptr);
    } else {
        // Choosing the option already chosen changes no answer, so the bands remain and the layout
        // check further down does not apply.
        QTest::mouseClick(options[chosen], Qt::LeftButton, {}, QPoint(6, options[0]->height() / 2));
    }
    QCOMPARE(Reviewed(sheet.window), stays ? int(Questions(sheet.window).size()) : 0);
    if (stays)
        return;
    // Back to the test's own layout, with no option marked.
    QCOMPARE(Places(sheet.window), before);
    for (TRadioGroup* question : Questions(sheet.window))
        for (QRadioButton* option : question->Widget()->findChildren<QRadioButton*>())
            QVERIFY(option->accessibleDescription().isEmpty() && !option->font().bold());
}

void Review::theReviewStandsUnderItsQuestionsAtEveryZoomLevel_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("zoom");
    // One row for each test at each step the program offers, so a new step is covered as soon as
    // it is added to kSteps.
    for (const QString test : {"algebra", "geometry"})
        for (const int zoom : Zoom::kSteps)
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2 %").arg(test).arg(zoom))) << test << zoom;
}

void Review::theReviewStandsUnderItsQuestionsAtEveryZoomLevel()
{
    QFETCH(QString, test);
    QFETCH(int, zoom);
    const Test sheet = Named(test);
    // The level is set before the first snapshot, so that both snapshots are taken at the same
    // zoom and differ only by the review.
    QVERIFY(Zoom::Program().SetPercent(zoom));
    Show(sheet.window);
    const std::map<TControl*, QRect> before = Places(sheet.window);
    Answer(sheet, 0b0110101001u);
    sheet.grade->Click();
    QCoreApplication::processEvents();
    std::vector<QRect> bands;
    int lowest = 0;
    for (TRadioGroup* question : Questions(sheet.window)) {
        const QByteArray where = QByteArray::fromStdString(question->Name());
        ReviewBand* band = BandOf(*question);
        const QRect under = band->geometry();
        const QRect asked = question->Widget()->geometry();
        QVERIFY2(band->isVisible(), where);
        // QRect::bottom() is the last row inside the rectangle, so a band touching its question
        // would differ by 1. The gap may grow with the zoom: up to 10 pixels at 100 %, 12 at 125 %
        // and 20 at 200 %.
        QVERIFY2(under.left() == asked.left() && under.top() > asked.bottom() &&
                     under.top() - asked.bottom() <= zoom / 10,
                 where);
        // The solution is set in the window's zoomed font, and shows whole,
        // with nothing to scroll inside it.
        QVERIFY2(band->Solution()->document()->defaultFont().pixelSize() == sheet.window->Window()->font().pixelSize(),
                 where);
        // A scroll bar whose maximum is 0 has no range, so the whole solution fits.
        QVERIFY2(band->Solution()->verticalScrollBar()->maximum() == 0, where);
        QVERIFY2(band->Solution()->geometry().bottom() < band->Link()->geometry().top(), where);
        for (const QRect& other : bands)
            QVERIFY2(!under.intersects(other), where + " overlaps another band");
        // Read again after grading, so this holds the moved questions and pictures. The rectangles
        // compare only because band and controls share a parent. Bands must not be among the
        // window's components, or each would be found covering itself.
        for (const auto& [control, place] : Places(sheet.window))
            QVERIFY2(!under.intersects(place), where + " covers " + QByteArray::fromStdString(control->Name()));
        bands.push_back(under);
        lowest = std::max(lowest, under.bottom());
    }
    // Questions keep their column; a picture stays where it stood beside its
    // own question.
    for (const auto& [control, place] : Places(sheet.window)) {
        const QRect was = before.at(control);
        // A control may only move down: its left edge and size are kept. at() throws for a control
        // missing from the first snapshot, so grading must not add any.
        QVERIFY2(place.left() == was.left() && place.size() == was.size() && place.top() >= was.top(),
                 control->Name().c_str());
        if (auto* picture = dynamic_cast<TImage*>(control)) {
            QVERIFY2(!picture->Question().empty(), control->Name().c_str());
            TControl* own = dynamic_cast<TControl*>(sheet.window->FindComponent(picture->Question()));
            // The picture's distance from its question is kept. If the question moves from 300 to
            // 540, a picture that stood at 310 has to be at 550.
            QCOMPARE(place.top() - own->Widget()->y(), was.top() - before.at(own).top());
        }
    }
    // The window scrolls to the last band.
    QVERIFY(sheet.window->Client()->height() > lowest);
}

// The sheet was last shown at 100 %; it is graded hidden at 125 % and shown
// again once the level is back at 100 %: the bands stand with the questions.
void Review::aTestGradedWhileHiddenAtAnotherLevelShowsItsReviewUnderItsQuestions()
{
    const Test sheet = Geometry();
    Show(sheet.window);
    sheet.window->Hide();
    // The level changes while the window is hidden, so the bands come into being at a zoom the
    // window is never shown at.
    QVERIFY(Zoom::Program().SetPercent(125));
    Answer(sheet, 0b10110101u);
    sheet.grade->Click();
    QVERIFY(Zoom::Program().SetPercent(100));
    Show(sheet.window);
    for (TRadioGroup* question : Questions(sheet.window)) {
        const QRect under = BandOf(*question)->geometry();
        const QRect asked = question->Widget()->geometry();
        // 10 pixels is what the zoom / 10 bound of the test above gives at 100 %.
        QVERIFY2(under.left() == asked.left() && under.top() > asked.bottom() && under.top() - asked.bottom() <= 10,
                 question->Name().c_str());
    }
}

void Review::eachSolutionLinksToItsLesson_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("byKey");
    // Mouse and keyboard alternate, and the other way round for geometry, so both tests have their
    // links opened in both ways.
    for (int q = 1; q <= 10; ++q)
        QTest::addRow("algebra %d", q) << "algebra" << q << (q % 2 == 0);
    for (int q = 1; q <= 8; ++q)
        QTest::addRow("geometry %d", q) << "geometry" << q << (q % 2 == 1);
}

void Review::eachSolutionLinksToItsLesson()
{
    QFETCH(QString, test);
    QFETCH(int, question);
    QFETCH(bool, byKey);
    const Test sheet = Named(test);
    // The even questions are right and the odd ones wrong. Together with byKey this covers all
    // four cases: algebra uses the keyboard under right answers and the mouse under wrong ones,
    // geometry the reverse.
    Answer(sheet, 0b1010101010u);
    sheet.grade->Click();
    Show(sheet.window);
    TRadioGroup* asked = Questions(sheet.window)[size_t(question - 1)];
    const std::vector<std::string> topics = TopicsOf(sheet.lessons)->Items();
    // The lesson is found by its caption, which has to equal a topic in the list letter for
    // letter. The iterator points into the local vector, which is still alive when the index is
    // worked out below.
    const auto topic = std::find(topics.begin(), topics.end(), asked->Lesson());
    QVERIFY2(topic != topics.end(), asked->Lesson().c_str());
    QLabel* link = BandOf(*asked)->Link();
    if (byKey) {
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
    } else {
        // The link may lie below the visible part of the page. A QLabel follows a link only where
        // its text is, so the click goes a quarter of the way in and not to the middle.
        sheet.window->Scroller()->ensureWidgetVisible(link);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 4, link->height() / 2));
    }
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, sheet.lessons}));
    const int index = int(topic - topics.begin());
    QCOMPARE(TopicsOf(sheet.lessons)->ItemIndex(), index);
    // Panes count from 1, with 0 for none visible, while topics count from 0: topic 4 shows pane
    // 5.
    QCOMPARE(VisiblePane(Panes(sheet.lessons)), index + 1);
    // The test keeps its answers and their review while it is hidden.
    QCOMPARE(Reviewed(sheet.window), int(Questions(sheet.window).size()));
}

void Review::theKeyboardReachesEachLinkAfterItsQuestion()
{
    for (const Test& sheet : {Algebra(), Geometry()}) {
        Answer(sheet, 0);
        sheet.grade->Click();
        const std::vector<TRadioGroup*> questions = Questions(sheet.window);
        // The last question is left out because the walk needs a following question as its limit.
        for (size_t i = 0; i + 1 < questions.size(); ++i) {
            QWidget* link = BandOf(*questions[i])->Link();
            QVERIFY(link->focusPolicy() & Qt::TabFocus);
            QWidget* next = questions[i]->Widget()->nextInFocusChain();
            // The focus chain is a ring that also holds widgets Tab would skip, which is why the
            // link's focus policy is checked on its own. The walk ends at the link, at the next
            // question or back where it began; only the first passes, so the link must come before
            // the next question.
            while (next != link && next != questions[i + 1]->Widget() && next != questions[i]->Widget())
                next = next->nextInFocusChain();
            QVERIFY2(next == link, questions[i]->Name().c_str());
        }
    }
}

void Review::whatHasTheFocusStaysInViewAsTheReviewCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("an option chosen by mouse") << "option";
    QTest::newRow("a link that had the focus, cleared away") << "link";
}

// Zoomed so that the test scrolls, and scrolled down to its sixth question:
// the review closing up above it moves nothing the pupil is looking at.
void Review::whatHasTheFocusStaysInViewAsTheReviewCloses()
{
    QFETCH(QString, how);
    const Test sheet = Algebra();
    QVERIFY(Zoom::Program().SetPercent(200));
    Answer(sheet, 0);
    sheet.grade->Click();
    Show(sheet.window);
    TRadioGroup* sixth = Questions(sheet.window)[5];
    QScrollArea* area = sheet.window->Scroller();
    area->ensureWidgetVisible(BandOf(*sixth)->Link());
    // Without some scrolling there would be nothing above the view to close up, and the
    // comparisons below would prove nothing.
    QVERIFY(area->verticalScrollBar()->value() > 0);
    QWidget* viewport = area->viewport();
    if (how == "option") {
        // Picks an option not yet chosen, 0 or else 1, because only a changed answer closes the
        // review.
        QRadioButton* option = sixth->Widget()->findChildren<QRadioButton*>().at(sixth->ItemIndex() == 0 ? 1 : 0);
        // Measured in the viewport, so it takes in both the option's move on the page and the
        // change in scroll position. The two have to cancel out exactly.
        const QPoint before = option->mapTo(viewport, QPoint());
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QCOMPARE(Reviewed(sheet.window), 0);
        QCOMPARE(option->mapTo(viewport, QPoint()), before);
    } else {
        // The focused link goes away with its band, so the focus has to pass to another widget.
        BandOf(*sixth)->Link()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), BandOf(*sixth)->Link());
        Form7->iz4isti1Click(nullptr);
        QCOMPARE(Reviewed(sheet.window), 0);
        QWidget* now = QApplication::focusWidget();
        // The focus must not be lost or leave the page, and its new holder must be at least partly
        // in view.
        QVERIFY(now && sheet.window->Client()->isAncestorOf(now));
        QVERIFY2(viewport->rect().intersects(QRect(now->mapTo(viewport, QPoint()), now->size())),
                 "the focus passed out of view");
    }
}

PROGRAM_TEST_MAIN(Review)

#include "tst_review.moc"
