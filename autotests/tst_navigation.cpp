// Start-up and navigation with the program's real nine windows.
#include "ProgramFixture.h"
#include "tests/Scoring.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <initializer_list>

namespace {

// In the order of the buttons: button 1 opens Form2 and button 8 opens Form9, so the window of a
// button stands at index button - 1.
std::vector<TForm*> ContentWindows() { return {Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9}; }

} // namespace

// The slots share one running program and run in the order of their declaration, so each starts
// from the windows as the last one left them. The test of unread windows must come before anything
// that opens or reads them, and the test of the exit button must come last.
class Navigation : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void hiddenWindowsAreReadWhenFirstNeeded();
    void everyWindowReadsWhole();
    void onlyTheMainWindowIsShownAtFirst();
    void startUpCreatesNineWindowsWithTheirStoredGeometry_data();
    void startUpCreatesNineWindowsWithTheirStoredGeometry();
    void mainWindowButtonsInOrder();
    void lastPressedButtonDecidesTheOneContentWindow();
    void pressingTheButtonOfTheShownWindowChangesNothing();
    void pressingTheButtonOfAMinimisedWindowRestoresIt();
    void closingAContentWindowHidesIt();
    void keyboardWalksTheButtonsAndPressesThem();
    void exitEndsTheProgramWhateverIsOpen();
};

// Qt Test runs this once before the other slots and skips them all if it fails.
void Navigation::initTestCase()
{
    QCOMPARE(Application->FormCount(), 9);
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1->Window()));
}

// Start-up reads only the main window; a hidden window is read when its code,
// or another window's, first reaches it, whichever window that is.
void Navigation::hiddenWindowsAreReadWhenFirstNeeded()
{
    QVERIFY(Form1->DefinitionRead());
    // Starts at 1 because index 0 is Form1, which has been read.
    for (int i = 1; i < Application->FormCount(); ++i)
        QVERIFY2(!Application->Forms(i)->DefinitionRead(), Application->Forms(i)->Name().c_str());
    // Grading reads a test sheet's answers, the sheet never opened.
    Form9->Button1->Click();
    // One click on Form9 read two windows: Form9 itself, and Form7 for its answers. Form8 stays
    // unread until the second button asks for it.
    QVERIFY(Form7->DefinitionRead() && Form9->DefinitionRead());
    QVERIFY(!Form8->DefinitionRead());
    // An index of -1 means that no answer is chosen, which is why the result is the text for an
    // incomplete test.
    QCOMPARE(Form7->RadioGroup1->ItemIndex(), -1);
    QCOMPARE(Form9->Edit1->Text(), kIncompleteTest);
    Form9->Button2->Click();
    QVERIFY(Form8->DefinitionRead());
    QCOMPARE(Form9->Edit3->Text(), kIncompleteTest);
    // The list names its element type because the windows are of different classes, and a plain
    // braced list cannot settle on their common base.
    for (TForm* form : std::initializer_list<TForm*>{Form2, Form3, Form4, Form5, Form6})
        QVERIFY2(!form->DefinitionRead(), form->Name().c_str());
    // Form9 is shared with the tests that follow, so the two results are cleared again.
    Form9->Edit1->SetText("");
    Form9->Edit3->SetText("");
}

// The embedded windows are read after start, where a broken one could only
// stop the program: every one of them is read here, with its texts, formulas
// and pictures, so that a broken one fails the tests instead.
void Navigation::everyWindowReadsWhole()
{
    for (int i = 0; i < Application->FormCount(); ++i) {
        TForm* form = Application->Forms(i);
        try {
            // In a full run some windows have been read by the test before, and for those this is
            // a repeated call.
            form->ReadDefinition();
        } catch (const FormError& error) {
            QFAIL(error.what());
        }
        QVERIFY2(!form->Components().empty(), form->Name().c_str());
    }
}

// The rectangle is left, top, width and height of the whole window with its frame. The last column
// is the height of the menu bar, 0 for a window without one.
void Navigation::startUpCreatesNineWindowsWithTheirStoredGeometry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<int>("menuBar");
    QTest::newRow("Form1") << 0 << "Математика" << QRect(191, 106, 190, 526) << 0;
    QTest::newRow("Form2") << 1 << "Алгебра" << QRect(399, 108, 663, 525) << 19;
    QTest::newRow("Form3") << 2 << "Геометрия" << QRect(400, 109, 863, 627) << 0;
    QTest::newRow("Form4") << 3 << "Тригонометрия" << QRect(364, 109, 663, 525) << 0;
    QTest::newRow("Form5") << 4 << "Стереометрия" << QRect(360, 105, 903, 649) << 0;
    QTest::newRow("Form6") << 5 << "Биноми" << QRect(362, 107, 908, 644) << 0;
    QTest::newRow("Form7") << 6 << "Тест алгебра" << QRect(523, 133, 740, 522) << 19;
    QTest::newRow("Form8") << 7 << "Тест геометрия" << QRect(384, 117, 891, 648) << 19;
    QTest::newRow("Form9") << 8 << "Form9" << QRect(401, 107, 455, 316) << 0;
}

void Navigation::startUpCreatesNineWindowsWithTheirStoredGeometry()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, outer);
    QFETCH(int, menuBar);
    const std::vector<TForm*> references = {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9};
    TForm* form = Application->Forms(index);
    QCOMPARE(form, references[size_t(index)]);
    // Adding an empty string turns the tag into a std::string, so that the names are compared as
    // text.
    QCOMPARE(form->Name(), QTest::currentDataTag() + std::string());
    QCOMPARE(QString::fromStdString(form->Caption()), caption);
    QCOMPARE(QRect(form->Left(), form->Top(), form->Width(), form->Height()), outer);
    // Frame of 4-pixel borders and a 19-pixel title bar, and a menu bar.
    QCOMPARE(form->Window()->size(), QSize(outer.width() - 8, outer.height() - 27));
    if (form != Form1)
        ShowOnly(form);
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    const bool scrolls =
        form->Scroller()->horizontalScrollBar()->isVisible() || form->Scroller()->verticalScrollBar()->isVisible();
    // Only the Binomials page reaches past its client area.
    QCOMPARE(scrolls, form == Form6);
    // A visible scroll bar takes room from the client area, so the exact size is compared only
    // without one.
    if (!scrolls) {
        QCOMPARE(form->ClientWidth(), outer.width() - 8);
        QCOMPARE(form->ClientHeight(), outer.height() - 27 - menuBar);
    }
    // Leaves Form1 alone on the screen, which onlyTheMainWindowIsShownAtFirst relies on.
    if (form != Form1)
        form->Hide();
}

void Navigation::onlyTheMainWindowIsShownAtFirst()
{
    QCOMPARE(VisibleWindows(), std::vector<TForm*>{Form1});
    QCOMPARE(Application->MainForm(), Form1);
}

void Navigation::mainWindowButtonsInOrder()
{
    const QStringList captions = {"Алгебра",      "Геометрия",      "Тригонометрия", "Стереометрия", "Биноми",
                                  "Тест Алгебра", "Тест геометрия", "Оценки",        "Изход"};
    // Buttons count from 1 and captions from 0. The buttons stand 40 pixels apart, so the third is
    // at top 120.
    for (int i = 1; i <= 9; ++i) {
        TButton* button = MainButton(i);
        QVERIFY(button);
        QCOMPARE(QString::fromStdString(button->Caption()), captions[i - 1]);
        QCOMPARE(QRect(button->Left(), button->Top(), button->Width(), button->Height()), QRect(16, 40 * i, 161, 33));
    }
}

void Navigation::lastPressedButtonDecidesTheOneContentWindow()
{
    const std::vector<TForm*> targets = ContentWindows();
    // A fixed seed gives the same presses on every run, so a failure can be repeated.
    QRandomGenerator random(20261215);
    for (int step = 0; step < 200; ++step) {
        // The upper bound is excluded: this gives 1 to 8 and never 9, the exit button, which would
        // end the program.
        const int button = random.bounded(1, 9);
        MainButton(button)->Click();
        QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, targets[size_t(button - 1)]}));
    }
    // The same through ShowOnly from every window to every other.
    for (TForm* from : targets)
        for (TForm* to : targets) {
            // The pairs include a window followed by itself, which must stay shown.
            ShowOnly(from);
            ShowOnly(to);
            QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, to}));
        }
}

void Navigation::pressingTheButtonOfTheShownWindowChangesNothing()
{
    MainButton(6)->Click();
    QVERIFY(QTest::qWaitForWindowActive(Form7->Window()));
    QApplication::setActiveWindow(Form1->Window());
    QVERIFY(QTest::qWaitForWindowActive(Form1->Window()));
    int events = 0;
    // Counts the events that hiding, showing, raising or activating the window would cause. It
    // returns false, so the window still receives them all.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                event->type() == QEvent::WindowActivate || event->type() == QEvent::ZOrderChange)
                ++*count;
            return false;
        }
    } counter(&events);
    // Installed only after Form7 was opened and Form1 made active again, so that those changes are
    // not counted.
    Form7->Window()->installEventFilter(&counter);
    MainButton(6)->Click();
    // Window events may arrive late; without the wait a count of 0 would prove little.
    QTest::qWait(50);
    Form7->Window()->removeEventFilter(&counter);
    QCOMPARE(events, 0);
    // Form1 keeps the focus: the press does not bring the window already shown to the front.
    QCOMPARE(QApplication::activeWindow(), Form1->Window());
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form7}));
}

void Navigation::pressingTheButtonOfAMinimisedWindowRestoresIt()
{
    MainButton(3)->Click();
    QVERIFY(QTest::qWaitForWindowActive(Form4->Window()));
    const QRect before = Form4->Window()->geometry();
    Form4->Window()->setWindowState(Qt::WindowMinimized);
    QApplication::setActiveWindow(Form1->Window());
    QVERIFY(QTest::qWaitForWindowActive(Form1->Window()));
    MainButton(3)->Click();
    QVERIFY(!Form4->Window()->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(Form4->Window()));
    QCOMPARE(Form4->Window()->geometry(), before);
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form4}));
    // Hidden while minimised by another window's button, it still comes back
    // restored.
    Form4->Window()->setWindowState(Qt::WindowMinimized);
    // Button 4 hides the minimised Form4 and shows Form5, and button 3 then has to bring Form4
    // back in its normal state.
    MainButton(4)->Click();
    MainButton(3)->Click();
    QVERIFY(!Form4->Window()->isMinimized());
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form4}));
}

void Navigation::closingAContentWindowHidesIt()
{
    for (int button = 1; button <= 8; ++button) {
        MainButton(button)->Click();
        TForm* shown = ContentWindows()[size_t(button - 1)];
        // Moved off its stored place first, so that returning to where it was left can be told
        // from returning to where the definition puts it.
        shown->Window()->move(shown->Left() + 5, shown->Top() + 7);
        const QRect before = shown->Window()->geometry();
        QVERIFY(shown->Window()->close()); // the title bar's close
        QCOMPARE(VisibleWindows(), std::vector<TForm*>{Form1});
        QCOMPARE(Application->FormCount(), 9);
        MainButton(button)->Click(); // back where it was left
        QCOMPARE(shown->Window()->geometry(), before);
        shown->Window()->move(shown->Left() - 5, shown->Top() - 7);
    }
}

void Navigation::keyboardWalksTheButtonsAndPressesThem()
{
    QApplication::setActiveWindow(Form1->Window());
    QVERIFY(QTest::qWaitForWindowActive(Form1->Window()));
    MainButton(1)->Widget()->setFocus();
    // Eight presses of Tab lead from button 1 to button 9, and one more leads round to the first.
    for (int i = 2; i <= 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), MainButton(i)->Widget());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // round to the first
    QCOMPARE(QApplication::focusWidget(), MainButton(1)->Widget());
    // The focus is on button 1 here, so Tab moves it to button 2, and Space opens Form3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form3}));
    QApplication::setActiveWindow(Form1->Window());
    QTest::keyClick(MainButton(3)->Widget(), Qt::Key_Return);
    QTRY_COMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form4}));
    // Escape must do nothing. As there is no change to wait for, the test gives it 50 ms and then
    // compares.
    QTest::keyClick(MainButton(3)->Widget(), Qt::Key_Escape);
    QTest::qWait(50);
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form4}));
}

void Navigation::exitEndsTheProgramWhateverIsOpen()
{
    MainButton(7)->Click();
    // Queued to run once exec has started the event loop, since a request to quit made before that
    // would have no effect.
    QTimer::singleShot(0, [] { MainButton(9)->Click(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    // If the exit button does not end the loop within 5 seconds, this does so with code 2, so that
    // the test fails instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(2);
    });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(!Form1->Visible());
}

PROGRAM_TEST_MAIN(Navigation)

#include "tst_navigation.moc"
