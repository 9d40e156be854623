// A test's questions on a projector, one to a screen: the test window's own
// radio groups hold the answers, chosen on the page by mouse or keys; the
// page turns by keys; at a projector's and a full-HD screen's sizes the
// question, its picture and its options are large and stay within the page.
#include "ProgramFixture.h"
#include "PupilRules.h"
#include "platform/classroom/LargeOption.h"
#include "platform/classroom/QuestionPages.h"
#include "platform/classroom/Review.h"
#include "platform/classroom/ReviewBand.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

namespace {

TForm* TestNamed(const QString& name)
{
    return name == "algebra" ? static_cast<TForm*>(Form7) : static_cast<TForm*>(Form8);
}

std::vector<TRadioGroup*> Questions(TForm* test)
{
    std::vector<TRadioGroup*> questions;
    for (int n = 1; auto* q = dynamic_cast<TRadioGroup*>(test->FindComponent("RadioGroup" + std::to_string(n))); ++n)
        questions.push_back(q);
    return questions;
}

void ClearAnswers()
{
    Form7->iz4isti1Click(nullptr);
    Form8->iz4isti1Click(nullptr);
}

// The pages of a test on a screen of this size, shown.
std::unique_ptr<QuestionPages> Shown(TForm* test, QSize screen = {1024, 768}, int pixels = 24)
{
    auto pages = std::make_unique<QuestionPages>(*test);
    pages->resize(screen);
    pages->SetTextPixels(pixels);
    pages->show();
    pages->activateWindow();
    if (!QTest::qWaitForWindowActive(pages.get()))
        return nullptr;
    pages->setFocus();
    return pages;
}

std::vector<int> Checked(const QuestionPages& pages)
{
    std::vector<int> checked;
    for (size_t i = 0; i < pages.Options().size(); ++i)
        if (pages.Options()[i]->isChecked())
            checked.push_back(static_cast<int>(i));
    return checked;
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// The rectangle of a widget of the page, in the page's coordinates.
QRect OnPage(const QuestionPages& pages, const QWidget* widget)
{
    return QRect(widget->mapTo(pages.Page(), QPoint()), widget->size());
}

// Saves what the page shows to look at, named after the test's row, where
// MATEMATIKA_PROJECTOR_SHOTS names a folder.
void KeepPicture(QWidget& page)
{
    const QString shots = qEnvironmentVariable("MATEMATIKA_PROJECTOR_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QString name = QStringLiteral("%1 %2").arg(QTest::currentTestFunction(), QTest::currentDataTag());
    name = name.trimmed().replace(QRegularExpression("[^0-9A-Za-z]+"), "-");
    QVERIFY(page.grab().save(shots + "/" + name + ".png"));
}

} // namespace

class ProjectorQuestions : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void thePartsAreTheTestsQuestionsInOrder_data();
    void thePartsAreTheTestsQuestionsInOrder();
    void aChoiceOnThePageIsTheWindowsChoice_data();
    void aChoiceOnThePageIsTheWindowsChoice();
    void thePageShowsTheWindowsChoice_data();
    void thePageShowsTheWindowsChoice();
    void keysMoveTheChoiceAndTurnTheQuestions();
    void aReviewedQuestionShowsItsVerdictUntilTheChoiceMoves();
    void aQuestionFillsThePageWithinItsWidth_data();
    void aQuestionFillsThePageWithinItsWidth();
    void aQuestionTallerThanTheScreenScrollsToTheOptionChosen();
};

void ProjectorQuestions::cleanup() { ClearAnswers(); }

void ProjectorQuestions::thePartsAreTheTestsQuestionsInOrder_data()
{
    QTest::addColumn<QString>("test");
    QTest::newRow("algebra") << "algebra";
    QTest::newRow("geometry") << "geometry";
}

void ProjectorQuestions::thePartsAreTheTestsQuestionsInOrder()
{
    QFETCH(QString, test);
    const std::vector<TRadioGroup*> questions = Questions(TestNamed(test));
    auto pages = Shown(TestNamed(test));
    QVERIFY(pages);
    QCOMPARE(pages->Parts().size(), qsizetype(questions.size()));
    for (size_t i = 0; i < questions.size(); ++i) {
        const int part = static_cast<int>(i);
        pages->ShowPart(part);
        QCOMPARE(pages->Part(), part);
        const QString heading = QStringLiteral("Въпрос %1 от %2").arg(i + 1).arg(questions.size());
        QCOMPARE(pages->Parts()[part], QStringLiteral("Въпрос %1").arg(i + 1));
        QCOMPARE(pages->Heading()->text(), heading);
        QCOMPARE(pages->Words()->text(), QString::fromStdString(questions[i]->Caption()).simplified());
        QCOMPARE(pages->accessibleName(), heading + ": " + pages->Words()->text());
        const std::vector<std::string> items = questions[i]->Items();
        QCOMPARE(pages->Options().size(), items.size());
        for (size_t k = 0; k < items.size(); ++k) {
            const QString words = QString::fromStdString(items[k]).simplified();
            QCOMPARE(pages->Options()[k]->Words(), words);
            QCOMPARE(pages->Options()[k]->accessibleName(), words);
        }
    }
    // Outside the parts nothing changes.
    pages->ShowPart(static_cast<int>(questions.size()));
    QCOMPARE(pages->Part(), static_cast<int>(questions.size()) - 1);
}

void ProjectorQuestions::aChoiceOnThePageIsTheWindowsChoice_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("byKey"); // a digit, else a click
    QTest::newRow("algebra 1, clicked") << "algebra" << 0 << 2 << false;
    QTest::newRow("algebra 9, digit") << "algebra" << 8 << 3 << true;
    QTest::newRow("algebra 10, clicked") << "algebra" << 9 << 0 << false;
    QTest::newRow("geometry 1, digit") << "geometry" << 0 << 0 << true;
    QTest::newRow("geometry 4, clicked") << "geometry" << 3 << 3 << false;
    QTest::newRow("geometry 8, digit") << "geometry" << 7 << 1 << true;
}

void ProjectorQuestions::aChoiceOnThePageIsTheWindowsChoice()
{
    QFETCH(QString, test);
    QFETCH(int, question);
    QFETCH(int, option);
    QFETCH(bool, byKey);
    TRadioGroup* group = Questions(TestNamed(test))[static_cast<size_t>(question)];
    auto pages = Shown(TestNamed(test));
    QVERIFY(pages);
    pages->ShowPart(question);
    int clicks = 0;
    const TNotifyEvent handler = group->OnClick;
    group->OnClick = [&clicks](TObject*) { ++clicks; };
    // The other option first, then the one of the row: the choice moves twice.
    const int other = (option + 1) % 4;
    Click(pages->Options()[static_cast<size_t>(other)]);
    QCOMPARE(group->ItemIndex(), other);
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_1 + option));
    else
        Click(pages->Options()[static_cast<size_t>(option)]);
    // Choosing the chosen option again moves nothing, as in the window.
    Click(pages->Options()[static_cast<size_t>(option)]);
    group->OnClick = handler;
    QCOMPARE(group->ItemIndex(), option);
    QCOMPARE(clicks, 2);
    QCOMPARE(Checked(*pages), std::vector<int>{option});
}

void ProjectorQuestions::thePageShowsTheWindowsChoice_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("option");
    QTest::newRow("algebra 2") << "algebra" << 1 << 3;
    QTest::newRow("algebra 7") << "algebra" << 6 << 0;
    QTest::newRow("geometry 3") << "geometry" << 2 << 1;
    QTest::newRow("geometry 6") << "geometry" << 5 << 2;
}

void ProjectorQuestions::thePageShowsTheWindowsChoice()
{
    QFETCH(QString, test);
    QFETCH(int, question);
    QFETCH(int, option);
    TForm* window = TestNamed(test);
    auto pages = Shown(window);
    QVERIFY(pages);
    pages->ShowPart(question);
    QCOMPARE(Checked(*pages), std::vector<int>{});

    // Chosen in the window while another question is shown: turned to, the
    // page shows it.
    pages->ShowPart(question == 0 ? 1 : 0);
    Questions(window)[static_cast<size_t>(question)]->SetItemIndex(option);
    pages->ShowPart(question);
    QCOMPARE(Checked(*pages), std::vector<int>{option});

    // Cleared by the window's menu while the page is away: shown again, it
    // shows no choice.
    pages->hide();
    if (test == "algebra")
        Form7->iz4isti1Click(nullptr);
    else
        Form8->iz4isti1Click(nullptr);
    pages->show();
    QCOMPARE(Checked(*pages), std::vector<int>{});
}

void ProjectorQuestions::keysMoveTheChoiceAndTurnTheQuestions()
{
    const std::vector<TRadioGroup*> questions = Questions(Form7);
    auto pages = Shown(Form7);
    QVERIFY(pages);
    QSignalSpy turned(pages.get(), &ProjectorContent::PartChanged);
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    QVERIFY(pages->isAncestorOf(QApplication::focusWidget()));

    // Down from no choice takes the first option; the arrows stop at the ends.
    const struct {
        Qt::Key key;
        int chosen;
    } steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1}, {Qt::Key_Left, 0},
                 {Qt::Key_Up, 0},   {Qt::Key_4, 3},    {Qt::Key_Down, 3},  {Qt::Key_9, 3},  {Qt::Key_2, 1}};
    for (const auto& step : steps) {
        press(step.key);
        QCOMPARE(questions[0]->ItemIndex(), step.chosen);
        QCOMPARE(QApplication::focusWidget(), pages->Options()[static_cast<size_t>(step.chosen)]);
    }
    QCOMPARE(Checked(*pages), std::vector<int>{1});
    KeepPicture(*pages);

    press(Qt::Key_PageDown);
    QCOMPARE(pages->Part(), 1);
    QCOMPARE(turned.count(), 1);
    QVERIFY(pages->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_3);
    QCOMPARE(questions[1]->ItemIndex(), 2);
    QCOMPARE(questions[0]->ItemIndex(), 1);
    press(Qt::Key_PageUp);
    press(Qt::Key_PageUp);
    QCOMPARE(pages->Part(), 0);
    QCOMPARE(turned.count(), 2);
    QCOMPARE(Checked(*pages), std::vector<int>{1});
    // The focus is on the option chosen, as the page is turned to.
    QCOMPARE(QApplication::focusWidget(), pages->Options()[1]);

    // Alt with an arrow belongs to the view around the page.
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(questions[0]->ItemIndex(), 1);
    QCOMPARE(pages->Part(), 0);
}

void ProjectorQuestions::aReviewedQuestionShowsItsVerdictUntilTheChoiceMoves()
{
    const std::vector<TRadioGroup*> questions = Questions(Form8);
    for (size_t i = 0; i < questions.size(); ++i)
        questions[i]->SetItemIndex(i == 1 ? (pupil_rules::kGeometrySolutions[i] + 1) % 4
                                          : pupil_rules::kGeometrySolutions[i]);
    ShowOnly(Form8);
    Form9->Button2->Click();
    QVERIFY(Reviewed(*questions[0]));

    auto pages = Shown(Form8);
    QVERIFY(pages);
    for (int question : {0, 1}) {
        pages->ShowPart(question);
        QVERIFY(pages->Verdict()->isVisible());
        QCOMPARE(pages->Verdict()->text(), BandOf(*questions[static_cast<size_t>(question)])->Verdict()->text());
        QCOMPARE(pages->Verdict()->palette().color(QPalette::WindowText),
                 question == 0 ? kRightAnswerColor : kWrongAnswerColor);
        QVERIFY(OnPage(*pages, pages->Verdict()).top() > OnPage(*pages, pages->Options().back()).bottom());
        QVERIFY(pages->Verdict()->width() <= pages->Page()->width());
    }

    KeepPicture(*pages);

    // A choice moved on the page ends the window's review, as a click there does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(!Reviewed(*questions[0]));
    QVERIFY(!pages->Verdict()->isVisible());
}

void ProjectorQuestions::aQuestionFillsThePageWithinItsWidth_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("question");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("pixels");
    for (const auto& [screen, pixels] : {std::pair{QSize(1024, 768), 24}, std::pair{QSize(1024, 768), 32},
                                         std::pair{QSize(1920, 1080), 32}, std::pair{QSize(1920, 1080), 40}}) {
        const QString size = QStringLiteral("%1x%2 at %3 px").arg(screen.width()).arg(screen.height()).arg(pixels);
        // Every picture, the longest question with a picture and the longest
        // of the Algebra test.
        for (int question : {0, 2, 3, 4, 5, 6, 7})
            QTest::addRow("geometry %d, %s", question + 1, qPrintable(size))
                << "geometry" << question << screen << pixels;
        QTest::addRow("algebra 9, %s", qPrintable(size)) << "algebra" << 8 << screen << pixels;
    }
}

void ProjectorQuestions::aQuestionFillsThePageWithinItsWidth()
{
    QFETCH(QString, test);
    QFETCH(int, question);
    QFETCH(QSize, screen);
    QFETCH(int, pixels);
    auto pages = Shown(TestNamed(test), screen, pixels);
    QVERIFY(pages);
    pages->ShowPart(question);
    Questions(TestNamed(test))[static_cast<size_t>(question)]->SetItemIndex(1);
    pages->hide();
    pages->show();

    // No sideways scrolling: the page is as wide as the view, and everything
    // on it stays inside.
    const int width = pages->Page()->width();
    QVERIFY(width <= pages->width());
    for (const QWidget* child : pages->Page()->findChildren<QWidget*>()) {
        if (child->isHidden())
            continue;
        const QRect place = OnPage(*pages, child);
        QVERIFY2(place.left() >= 0 && place.right() < width, qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                                                                            .arg(child->metaObject()->className())
                                                                            .arg(place.left())
                                                                            .arg(place.right())
                                                                            .arg(width)));
    }

    // Text at the size set, at least; nothing overlaps.
    QVERIFY(QFontInfo(pages->Words()->font()).pixelSize() >= pixels);
    std::vector<QRect> stacked = {OnPage(*pages, pages->Heading()), OnPage(*pages, pages->Words())};
    for (const LargeOption* option : pages->Options()) {
        QVERIFY(QFontInfo(option->font()).pixelSize() >= pixels);
        QVERIFY(option->height() >= option->heightForWidth(option->width()));
        // The options are short: each on one line.
        QCOMPARE(option->height(), option->heightForWidth(QWIDGETSIZE_MAX));
        stacked.push_back(OnPage(*pages, option));
    }
    for (size_t i = 1; i < stacked.size(); ++i)
        QVERIFY2(stacked[i].top() > stacked[i - 1].bottom(), qPrintable(QStringLiteral("item %1").arg(i)));

    // The picture beside the words, grown with the text as far as the room
    // beside them allows, and decoded at the size shown.
    const TImage* image = nullptr;
    for (TObject* component : TestNamed(test)->Components())
        if (auto* picture = dynamic_cast<TImage*>(component);
            picture && picture->Question() == "RadioGroup" + std::to_string(question + 1))
            image = picture;
    QCOMPARE(pages->Picture()->isVisible(), image != nullptr);
    if (image) {
        const QRect picture = OnPage(*pages, pages->Picture());
        QVERIFY(picture.left() > OnPage(*pages, pages->Words()).right());
        QCOMPARE(picture.top(), OnPage(*pages, pages->Words()).top());
        const QSize stored = image->OwnSize();
        const bool grown = picture.width() + 1 >= stored.width() * pixels / 11;
        const bool widthTaken = picture.width() + 1 >= (width - 2 * pixels) * 2 / 5;
        const bool heightTaken = picture.bottom() + pixels + 1 >= pages->height();
        QVERIFY2(grown || widthTaken || heightTaken, qPrintable(QStringLiteral("%1 x %2 from %3 x %4")
                                                                    .arg(picture.width())
                                                                    .arg(picture.height())
                                                                    .arg(stored.width())
                                                                    .arg(stored.height())));
        QVERIFY(picture.width() > stored.width() * 2);
        QCOMPARE(pages->Picture()->pixmap().deviceIndependentSize().toSize(), picture.size());
        QVERIFY(!pages->Picture()->accessibleName().isEmpty());
        QCOMPARE(pages->Picture()->accessibleName(), image->Widget()->accessibleName());
    }

    KeepPicture(*pages);
}

void ProjectorQuestions::aQuestionTallerThanTheScreenScrollsToTheOptionChosen()
{
    auto pages = Shown(Form8, {1024, 400}, 40);
    QVERIFY(pages);
    pages->ShowPart(3);
    auto* scroller = pages->findChild<QScrollArea*>();
    QVERIFY(pages->Page()->height() > scroller->viewport()->height());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    QCOMPARE(pages->Page()->width(), scroller->viewport()->width());
    QCOMPARE(scroller->verticalScrollBar()->value(), 0);

    // The last option, chosen by its digit, comes into view whole.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    const QWidget* last = pages->Options().back();
    const QRect seen(last->mapTo(scroller->viewport(), QPoint()), last->size());
    QVERIFY(scroller->viewport()->rect().contains(seen));
    KeepPicture(*pages);

    // Turned to, a question shows from its start.
    pages->ShowPart(4);
    QCOMPARE(scroller->verticalScrollBar()->value(), 0);
}

PROGRAM_TEST_MAIN(ProjectorQuestions)
#include "tst_projector_questions.moc"
