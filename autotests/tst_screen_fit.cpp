// Windows on a projector's 1024 x 768 screen: each keeps its stored place and
// size where it fits, is moved in where it would reach past an edge, and is
// made as large as the screen, its client area scrolling, where it is larger.
// Zoomed, a window that scrolls shows what the pupil turns to: the lesson of
// the topic chosen, the control the keys or a click give the focus.
#include "FormFixture.h"
#include "InView.h"
#include "ProgramFixture.h"
#include "platform/desktop/ScreenFit.h"
#include "platform/desktop/Zoom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

// Tests window placement and scrolling in two ways: data rows call FitIntoArea and ScrolledToShow
// directly with plain numbers, and the other tests open real windows, send real key and mouse
// events and measure what the view then shows. The zoomed tests go through OpenAt, which sets the
// level and leaves the window active at its top-left corner. They then compare places in the
// scroller's viewport. The zoom level and the program's windows are shared by all tests, so
// cleanup puts them back after each row. The expected rectangles hold for one screen size only,
// which initTestCase checks first.
QRadioButton* Option(TForm* form, const std::string& group, int option)
{
    return Control<TRadioGroup>(*form, group.c_str())->Widget()->findChildren<QRadioButton*>().at(option);
}

// Opens a window at a zoom level, active, scrolled to its top-left corner.
void OpenAt(TForm* form, int level)
{
    // The level belongs to the whole program and not to this window. It stays set until cleanup
    // resets it.
    QVERIFY(Zoom::Program().SetPercent(level));
    ShowOnly(form);
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    // Only the active window has a focus widget. Without this, setFocus would not take effect at
    // once and QApplication::focusWidget() could not be compared.
    QApplication::setActiveWindow(form->Window());
    // The windows live on from row to row and may still be scrolled from the last one, so each row
    // starts from the same corner.
    ScrollTo(form->Scroller(), QPoint());
}

// Chooses a lesson window's topic as its handler does, scrolled back to the
// top-left corner after.
void ChooseTopicAt(TForm2* form, int topic)
{
    // The index is set first so that the handler, called by hand on the next line, finds the new
    // topic already chosen.
    form->RadioGroup1->SetItemIndex(topic);
    form->RadioGroup1Click(form->RadioGroup1);
    // Choosing a topic brings its lesson into view. Left there, a later click or Tab would have
    // nothing to scroll, and the rows that expect a move would fail.
    ScrollTo(form->Scroller(), QPoint());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row. initTestCase runs once
// before them all, and cleanup after every row.
class ScreenFit : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void fitIntoArea_data();
    void fitIntoArea();
    void programWindowsFitTheProjector_data();
    void programWindowsFitTheProjector();
    void aWindowLargerThanTheScreenScrolls();
    void scrolledToShow_data();
    void scrolledToShow();
    void aChosenTopicShowsItsLesson_data();
    void aChosenTopicShowsItsLesson();
    void keysAndClicksShowTheirControl_data();
    void keysAndClicksShowTheirControl();
    void cleanup();
};

void ScreenFit::initTestCase()
{
    // Every expected place below is worked out for this screen without panels. On another screen
    // this fails, and Qt Test then runs none of the tests, instead of reporting many wrong
    // rectangles.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
}

// The rule the rows pin down: each axis is treated alone, a window that fits is only moved, and
// its size is cut only where it exceeds the area.
void ScreenFit::fitIntoArea_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 1024, 768);
    // A panel of 40 pixels on the left and one of 30 at the top.
    const QRect besidePanels(40, 30, 984, 738);
    QTest::newRow("inside") << QRect(191, 106, 190, 526) << screen << QRect(191, 106, 190, 526);
    QTest::newRow("touching every edge") << screen << screen << screen;
    // The right edge would be at 360 + 903 = 1263, so the left one moves to 1024 - 903 = 121. The
    // top and the size stay.
    QTest::newRow("past the right edge") << QRect(360, 105, 903, 649) << screen << QRect(121, 105, 903, 649);
    QTest::newRow("past the bottom edge") << QRect(10, 500, 300, 300) << screen << QRect(10, 468, 300, 300);
    QTest::newRow("past the left and top edges") << QRect(-50, -20, 300, 200) << screen << QRect(0, 0, 300, 200);
    QTest::newRow("wider and taller") << QRect(100, 100, 1100, 800) << screen << screen;
    // The width of 1100 is cut to 1024 and starts at 0, while the height of 300 fits and keeps its
    // top of 100.
    QTest::newRow("wider only") << QRect(100, 100, 1100, 300) << screen << QRect(0, 100, 1024, 300);
    QTest::newRow("under a panel") << QRect(10, 10, 300, 200) << besidePanels << QRect(40, 30, 300, 200);
    // Cut to 984 x 738 and moved to 40, 30: the result is the free area itself, not the whole
    // screen.
    QTest::newRow("larger than beside the panels") << screen << besidePanels << besidePanels;
    // An empty area must leave the window as it is. Taken as a size to fit into, it would shrink
    // the window to nothing.
    QTest::newRow("no screen known") << QRect(360, 105, 903, 649) << QRect() << QRect(360, 105, 903, 649);
    QTest::newRow("second screen, inside")
        << QRect(1100, 50, 400, 300) << QRect(1024, 0, 1280, 1024) << QRect(1100, 50, 400, 300);
    // The area starts at 1024 and ends at 1024 + 1280 = 2304, so the left edge becomes 2304 - 400
    // = 1904. Leaving out the area's own origin would put the window on the first screen.
    QTest::newRow("second screen, past its right edge")
        << QRect(2200, 50, 400, 300) << QRect(1024, 0, 1280, 1024) << QRect(1904, 50, 400, 300);
}

void ScreenFit::fitIntoArea()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, area);
    QTEST(FitIntoArea(outer, area), "fitted");
}

// The index is the window's place in Application's list. In the seven rows not marked as fitting,
// the window ends exactly at the right edge, as 361 + 663 = 1024 and 116 + 908 = 1024. The two
// marked ones end at 381 and 856.
void ScreenFit::programWindowsFitTheProjector_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("outer");
    QTest::newRow("Математика, fits") << 0 << QRect(191, 106, 190, 526);
    QTest::newRow("Алгебра") << 1 << QRect(361, 108, 663, 525);
    QTest::newRow("Геометрия") << 2 << QRect(161, 109, 863, 627);
    QTest::newRow("Тригонометрия") << 3 << QRect(361, 109, 663, 525);
    QTest::newRow("Стереометрия") << 4 << QRect(121, 105, 903, 649);
    QTest::newRow("Биноми") << 5 << QRect(116, 107, 908, 644);
    QTest::newRow("Тест алгебра") << 6 << QRect(284, 133, 740, 522);
    QTest::newRow("Тест геометрия") << 7 << QRect(133, 117, 891, 648);
    QTest::newRow("Form9, fits") << 8 << QRect(401, 107, 455, 316);
}

void ScreenFit::programWindowsFitTheProjector()
{
    QFETCH(int, index);
    QFETCH(QRect, outer);
    TForm* form = Application->Forms(index);
    // Form1 is neither shown nor hidden here. It must already be on the screen, or the wait below
    // would fail.
    if (form != Form1)
        ShowOnly(form);
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    QCOMPARE(QRect(form->Left(), form->Top(), form->Width(), form->Height()), outer);
    // Moved, not shrunk: only the Binomials page scrolls, as on a large screen.
    const bool scrolls =
        form->Scroller()->horizontalScrollBar()->isVisible() || form->Scroller()->verticalScrollBar()->isVisible();
    // The comparison works both ways: Form6 must show at least one scroll bar, and each other
    // window must show none.
    QCOMPARE(scrolls, form == Form6);
    if (form != Form1)
        form->Hide();
}

void ScreenFit::aWindowLargerThanTheScreenScrolls()
{
    // A window made up for this test, larger than the screen on both axes. Its button ends at
    // 1100, 800, beyond the screen's 1024 x 768, so it can be wholly seen only if both axes
    // scroll.
    auto form = std::make_unique<TForm>(
        QByteArrayLiteral(R"({"name": "Large", "caption": "Large", "left": 100, "top": 50, "width": 1108,
            "height": 827, "color": "clBtnFace", "font": {"name": "MS Sans Serif", "height": -11}, "controls": [
            {"name": "Corner", "kind": "TButton", "left": 1000, "top": 700, "width": 100, "height": 100,
             "caption": "far corner"}]})"),
        DataDir());
    form->Loaded();
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    // The stored place of 100, 50 is given up along with the size, since a window as large as the
    // screen fits only at 0, 0.
    QCOMPARE(QRect(form->Left(), form->Top(), form->Width(), form->Height()), QRect(0, 0, 1024, 768));
    QVERIFY(form->Scroller()->horizontalScrollBar()->isVisible());
    QVERIFY(form->Scroller()->verticalScrollBar()->isVisible());
    // Scrolled to its end, the client area shows the far corner's control.
    form->Scroller()->horizontalScrollBar()->setValue(form->Scroller()->horizontalScrollBar()->maximum());
    form->Scroller()->verticalScrollBar()->setValue(form->Scroller()->verticalScrollBar()->maximum());
    // The button's place is taken relative to the viewport as it is now scrolled. The rectangle
    // must lie wholly inside, so a button that is cut at the edge fails.
    QWidget* corner = Control<TButton>(*form, "Corner")->Widget();
    const QRect shown(corner->mapTo(form->Scroller()->viewport(), QPoint(0, 0)), corner->size());
    QVERIFY(form->Scroller()->viewport()->rect().contains(shown));
}

void ScreenFit::scrolledToShow_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    // Tells apart the two ways to treat an item longer than the view: true shows it from its
    // start, false scrolls no further than needed to fill the view with it.
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<int>("scrolled");
    // A view 100 long, scrolled to 200: it shows 200 to 300.
    QTest::newRow("inside, stays") << 200 << 220 << 50 << true << 200;
    QTest::newRow("filling it, stays") << 200 << 200 << 100 << true << 200;
    // The item ends at 280 + 50 = 330, so a view of 100 must start at 330 - 100 = 230. That is the
    // shortest scroll that shows all of it.
    QTest::newRow("cut at the end, its end comes in") << 200 << 280 << 50 << true << 230;
    QTest::newRow("past the end, its end comes in") << 200 << 400 << 50 << true << 350;
    QTest::newRow("cut at the start, its start comes in") << 200 << 180 << 50 << true << 180;
    QTest::newRow("longer, shown from its start") << 200 << 250 << 300 << true << 250;
    QTest::newRow("longer, covering the view, from its start") << 200 << 100 << 300 << true << 100;
    // The same numbers as the row above, which goes to 100. The view at 200 to 300 already lies
    // inside the item's 100 to 400, so a click must not move it.
    QTest::newRow("longer, covering the view, clicked: stays") << 200 << 100 << 300 << false << 200;
    QTest::newRow("longer, clicked at its start: fills the view") << 200 << 250 << 300 << false << 250;
    // The item ends at 0 + 250 = 250, before the view's end at 300. Scrolling back to 250 - 100 =
    // 150 fills the view with it.
    QTest::newRow("longer, clicked at its end: fills the view") << 200 << 0 << 250 << false << 150;
}

void ScreenFit::scrolledToShow()
{
    QFETCH(int, at);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, fromStart);
    QTEST(ScrolledToShow(at, 100, start, length, fromStart ? Longer::ShowStart : Longer::FillView), "scrolled");
}

void ScreenFit::aChosenTopicShowsItsLesson_data()
{
    QTest::addColumn<bool>("algebra");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("byKeys");
    // Topics count from 0. A row that uses the keys needs a topic of at least 1, because the test
    // starts from the one before it.
    QTest::addColumn<int>("topic");
    QTest::newRow("Алгебра 200 %, quadratic equations, mouse") << true << 200 << false << 4;
    QTest::newRow("Алгебра 200 %, quadratic equations, Down") << true << 200 << true << 4;
    QTest::newRow("Алгебра 175 %, limits, mouse") << true << 175 << false << 8;
    QTest::newRow("Алгебра 300 %, derivatives, mouse") << true << 300 << false << 9;
    QTest::newRow("Геометрия 200 %, the law of sines, mouse") << false << 200 << false << 8;
    QTest::newRow("Геометрия 250 %, the law of sines, Down") << false << 250 << true << 8;
}

void ScreenFit::aChosenTopicShowsItsLesson()
{
    QFETCH(bool, algebra);
    QFETCH(int, level);
    QFETCH(bool, byKeys);
    QFETCH(int, topic);
    // The two windows are of different classes, so one side is cast to give the conditional
    // expression a single type.
    TForm* form = algebra ? static_cast<TForm*>(Form2) : Form3;
    TRadioGroup* list = Control<TRadioGroup>(*form, "RadioGroup1");
    OpenAt(form, level);
    if (byKeys) {
        // Starts one topic higher, so that a single Down reaches the wanted one.
        list->SetItemIndex(topic - 1);
        QRadioButton* before = Option(form, "RadioGroup1", topic - 1);
        before->setFocus(Qt::TabFocusReason);
        // Giving the option the focus may have scrolled the window. Going back to the corner makes
        // the key press alone answer for what is shown.
        ScrollTo(form->Scroller(), QPoint());
        QTest::keyClick(before, Qt::Key_Down);
    } else {
        QRadioButton* option = Option(form, "RadioGroup1", topic);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    QCOMPARE(list->ItemIndex(), topic);
    // VisiblePane counts from 1, while Panes is indexed from 0: for topic 4 the visible pane is
    // number 5, which is Panes(form)[4].
    QCOMPARE(VisiblePane(Panes(form)), topic + 1);
    // Too large for the screen at this level: the window scrolls.
    QVERIFY(form->Scroller()->horizontalScrollBar()->maximum() > 0);
    const QSize view = form->Scroller()->viewport()->size();
    // Measured in the viewport after scrolling. A lesson larger than the view cannot be wholly in
    // it, so the check asks for it from its start.
    const QRect lesson = InView(form->Scroller(), Panes(form)[size_t(topic)]->Widget());
    QVERIFY2(Shown(lesson, view, true), qPrintable(Described(lesson, view)));
    // The list too, along an axis where both fit.
    const QRect both = lesson.united(InView(form->Scroller(), list->Widget()));
    // The box around lesson and list is checked on each axis alone: one too wide for the view must
    // still be in view from top to bottom if its height fits.
    if (both.width() <= view.width())
        QVERIFY2(Shown(both.x(), both.width(), view.width(), true), qPrintable(Described(both, view)));
    if (both.height() <= view.height())
        QVERIFY2(Shown(both.y(), both.height(), view.height(), true), qPrintable(Described(both, view)));
}

namespace {

// The first three steps are made in the test window and the last three in the lesson window. The
// data table carries them as plain int values, which the test turns back into a Step.
enum class Step {
    TabToTheNextQuestion,
    RightToTheNextOption,
    ClickAnOption,
    ClickInTheLesson,
    TabIntoTheLesson,
    DownPastTheLastTopic,
};

} // namespace

void ScreenFit::keysAndClicksShowTheirControl_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("stepNumber");
    // Its meaning depends on the step: the number of a question counted from 1, as in the name
    // RadioGroup5, for Tab between questions; an option counted from 0 for Right and for a click
    // on an option; a topic counted from 0 for the lesson steps.
    QTest::addColumn<int>("option");
    // Whether the scroll position must change. The rows with false catch a window that jumps
    // although the control was already in view.
    QTest::addColumn<bool>("moves");
    QTest::newRow("Tab to a question below the view") << 200 << int(Step::TabToTheNextQuestion) << 5 << true;
    QTest::newRow("Tab to a question in view") << 200 << int(Step::TabToTheNextQuestion) << 1 << false;
    QTest::newRow("Right to an option past the view") << 300 << int(Step::RightToTheNextOption) << 1 << true;
    QTest::newRow("Right to an option in view") << 200 << int(Step::RightToTheNextOption) << 0 << false;
    QTest::newRow("a click on an option cut at the edge") << 300 << int(Step::ClickAnOption) << 1 << true;
    QTest::newRow("a click on an option in view") << 300 << int(Step::ClickAnOption) << 0 << false;
    QTest::newRow("a click in a lesson cut at the edge") << 200 << int(Step::ClickInTheLesson) << 4 << true;
    QTest::newRow("Tab into a lesson larger than the view") << 300 << int(Step::TabIntoTheLesson) << 4 << true;
    QTest::newRow("Down past the last topic") << 200 << int(Step::DownPastTheLastTopic) << 9 << false;
}

// In the Geometry test (Tab from question `option`, arrows in question 6,
// clicks in question 1) and the Algebra window (a lesson, the list's last
// topic).
void ScreenFit::keysAndClicksShowTheirControl()
{
    QFETCH(int, level);
    QFETCH(int, stepNumber);
    const auto step = Step(stepNumber);
    QFETCH(int, option);
    QFETCH(bool, moves);
    const bool inTest =
        step == Step::TabToTheNextQuestion || step == Step::RightToTheNextOption || step == Step::ClickAnOption;
    TForm* form = inTest ? static_cast<TForm*>(Form8) : Form2;
    OpenAt(form, level);
    QWidget* shown = nullptr;
    // Holds for the steps made with keys. The two click steps set it to false, because a view
    // already filled by the clicked control has to stay where it is.
    bool fromStart = true;
    // The focus first where the step starts from, which comes into view.
    const auto from = [](QWidget* focused) {
        focused->setFocus(Qt::TabFocusReason);
        return focused;
    };
    // Each step reads this after the focus is placed and just before the event. Read any earlier,
    // the scrolling caused by placing the focus would count as the step's own.
    QPoint before;
    switch (step) {
    case Step::TabToTheNextQuestion: {
        // From question `option`, a step above the next one.
        QWidget* focused = from(Option(form, "RadioGroup" + std::to_string(option), 0));
        before = ScrolledTo(form->Scroller());
        QTest::keyClick(focused, Qt::Key_Tab);
        break;
    }
    case Step::RightToTheNextOption: {
        // Makes the starting option the chosen one, so that Right must choose option + 1, which is
        // checked after the key.
        Control<TRadioGroup>(*form, "RadioGroup6")->SetItemIndex(option);
        QWidget* focused = from(Option(form, "RadioGroup6", option));
        before = ScrolledTo(form->Scroller());
        QTest::keyClick(focused, Qt::Key_Right);
        QCOMPARE(Control<TRadioGroup>(*form, "RadioGroup6")->ItemIndex(), option + 1);
        break;
    }
    case Step::ClickAnOption: {
        // No focus is placed first, so the click meets the window at its top-left corner, where
        // OpenAt left it.
        QRadioButton* clicked = Option(form, "RadioGroup1", option);
        fromStart = false;
        before = ScrolledTo(form->Scroller());
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(6, clicked->height() / 2));
        // The option stays under the pointer: the click chooses it.
        QCOMPARE(Control<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), option);
        shown = clicked;
        break;
    }
    case Step::ClickInTheLesson: {
        ChooseTopicAt(Form2, option);
        // A scrolling editor receives the mouse on its viewport, so the click goes there. What
        // must come into view is the pane's whole widget.
        QWidget* pane = Panes(form)[size_t(option)]->Editor()->viewport();
        fromStart = false;
        before = ScrolledTo(form->Scroller());
        QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(10, 10));
        shown = Panes(form)[size_t(option)]->Widget();
        break;
    }
    case Step::TabIntoTheLesson: {
        ChooseTopicAt(Form2, option);
        QWidget* focused = from(Option(form, "RadioGroup1", option));
        before = ScrolledTo(form->Scroller());
        QTest::keyClick(focused, Qt::Key_Tab);
        // Makes sure that Tab really entered the lesson. Otherwise the check at the end would
        // measure whichever other control got the focus.
        QCOMPARE(QApplication::focusWidget(), Panes(form)[size_t(option)]->Widget());
        break;
    }
    case Step::DownPastTheLastTopic: {
        ChooseTopicAt(Form2, option);
        QWidget* focused = Option(form, "RadioGroup1", option);
        focused->setFocus(Qt::TabFocusReason);
        before = ScrolledTo(form->Scroller());
        // There is no topic below this one. The key must neither wrap round to the first topic nor
        // move the focus out of the list.
        QTest::keyClick(focused, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), focused);
        break;
    }
    }
    // The key steps leave this null: what must be in view is the control that has the focus after
    // the key.
    if (!shown)
        shown = QApplication::focusWidget();
    // Moving and showing are checked apart: a row that must not scroll still needs its control in
    // view, and one that scrolls must scroll far enough.
    QCOMPARE(ScrolledTo(form->Scroller()) != before, moves);
    const QSize view = form->Scroller()->viewport()->size();
    const QRect at = InView(form->Scroller(), shown);
    QVERIFY2(Shown(at, view, fromStart), qPrintable(Described(at, view)));
}

// Runs after a failed row too, so a test that stopped halfway leaves no zoom level or open window
// to the next.
void ScreenFit::cleanup()
{
    Zoom::Program().Reset();
    // Starts at 1 because the window at index 0 stays on the screen throughout.
    for (int i = 1; i < Application->FormCount(); ++i)
        Application->Forms(i)->Hide();
}

PROGRAM_TEST_MAIN(ScreenFit)
#include "tst_screen_fit.moc"
