// The topic browsers and the reference pages as a pupil uses them.
#include "ProgramFixture.h"
#include "platform/desktop/Zoom.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <initializer_list>

namespace {

void ClickTopic(TRadioGroup* list, int position)
{
    QRadioButton* option = list->Widget()->findChildren<QRadioButton*>().at(position);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// The option that holds the keyboard focus once the pupil has chosen it.
QRadioButton* ChosenOption(TRadioGroup* list)
{
    return list->Widget()->findChildren<QRadioButton*>().at(list->ItemIndex());
}

// Types text the way a keyboard delivers it, Cyrillic letters included.
void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class ReferenceWindows : public QObject {
    Q_OBJECT

  private slots:
    void topicChoiceShowsExactlyItsPane_data();
    void topicChoiceShowsExactlyItsPane();
    void clearHidesEveryPaneAndKeepsTheChoice();
    void typedTextSurvivesSwitchingAndHiding();
    void picturesAreDecodedWhenShownAndLargeOnesGivenBackWhenHidden();
    void geometryPicturesStayVisibleWhateverIsChosen();
    void algebraMenusNavigate();
    void referencePagesKeepEditsAndScrollPositionWhileHidden();
    void referencePagesPaintPanesOverPicturesInStoredOrder();
    void tabOnAPageTypesNothing();
};

void ReferenceWindows::topicChoiceShowsExactlyItsPane_data()
{
    // Steps: m<k> mouse on topic k, d/u arrow keys on the focused topic.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("pane");
    QTest::newRow("algebra: nothing chosen") << "Form2" << QStringList{} << 0;
    QTest::newRow("algebra: inequalities") << "Form2" << QStringList{"m3"} << 4;
    QTest::newRow("algebra: then derivatives") << "Form2" << QStringList{"m3", "m9"} << 10;
    QTest::newRow("algebra: the chosen one again") << "Form2" << QStringList{"m9", "m9"} << 10;
    QTest::newRow("algebra: keyboard down") << "Form2" << QStringList{"m0", "d", "d"} << 3;
    QTest::newRow("algebra: keyboard up") << "Form2" << QStringList{"m5", "u"} << 5;
    QTest::newRow("geometry: nothing chosen") << "Form3" << QStringList{} << 0;
    QTest::newRow("geometry: sine law") << "Form3" << QStringList{"m8"} << 9;
    QTest::newRow("geometry: every topic in turn")
        << "Form3" << QStringList{"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"} << 8;
}

void ReferenceWindows::topicChoiceShowsExactlyItsPane()
{
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(int, pane);
    const bool algebra = window == "Form2";
    TForm* form = algebra ? static_cast<TForm*>(Form2) : Form3;
    TRadioGroup* list = algebra ? Form2->RadioGroup1 : Form3->RadioGroup1;
    const std::vector<TMemo*> panes = algebra ? Panes(Form2) : Panes(Form3);
    list->SetItemIndex(-1);
    for (TMemo* memo : panes)
        memo->SetVisible(false);
    ShowOnly(form);
    QApplication::setActiveWindow(form->Window()); // the offscreen platform forgets
    QVERIFY(QTest::qWaitForWindowActive(form->Window()));
    for (const QString& step : steps) {
        if (step.startsWith('m'))
            ClickTopic(list, step.mid(1).toInt());
        else
            QTest::keyClick(ChosenOption(list), step == "d" ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(VisiblePane(panes), list->ItemIndex() + 1);
    }
    QCOMPARE(VisiblePane(panes), pane);
    // A press on the list's own frame or caption chooses nothing.
    QTest::mouseClick(list->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(VisiblePane(panes), pane);
    form->Hide();
}

void ReferenceWindows::clearHidesEveryPaneAndKeepsTheChoice()
{
    ShowOnly(Form2);
    QVERIFY(QTest::qWaitForWindowExposed(Form2->Window()));
    ClickTopic(Form2->RadioGroup1, 3);
    QCOMPARE(VisiblePane(Panes(Form2)), 4);
    Form2->Iz4isti1->Click();
    QCOMPARE(VisiblePane(Panes(Form2)), 0);
    QCOMPARE(Form2->RadioGroup1->ItemIndex(), 3);
    Form2->Iz4isti1->Click(); // nothing visible: nothing changes
    QCOMPARE(VisiblePane(Panes(Form2)), 0);
    ClickTopic(Form2->RadioGroup1, 3); // the same topic: no choice, no pane
    QCOMPARE(VisiblePane(Panes(Form2)), 0);
    ClickTopic(Form2->RadioGroup1, 6);
    QCOMPARE(VisiblePane(Panes(Form2)), 7);
    ClickTopic(Form2->RadioGroup1, 3);
    QCOMPARE(VisiblePane(Panes(Form2)), 4);
    Form2->izhod1->Click();
    QVERIFY(!Form2->Visible());
    MainButton(1)->Click();
    QCOMPARE(VisiblePane(Panes(Form2)), 4); // as it was left
    QCOMPARE(Form2->RadioGroup1->ItemIndex(), 3);
}

void ReferenceWindows::typedTextSurvivesSwitchingAndHiding()
{
    ShowOnly(Form2);
    ClickTopic(Form2->RadioGroup1, 1);
    QPlainTextEdit* edit = Form2->Memo2->Editor();
    edit->setFocus();
    edit->moveCursor(QTextCursor::Start);
    Type(edit, QStringLiteral("Бележка: "));
    const std::string typed = Form2->Memo2->Lines().front();
    QCOMPARE(typed, std::string("Бележка: Рационални изрази"));
    ClickTopic(Form2->RadioGroup1, 5);
    Form2->Window()->close();
    ShowOnly(Form2);
    ClickTopic(Form2->RadioGroup1, 1);
    QCOMPARE(Form2->Memo2->Lines().front(), typed);
    QCOMPARE(Form2->Memo6->Lines().front(), std::string("Системи уравнения от втора степен с две неизвестни"));
}

// A picture is decoded when its window first shows; a hidden window keeps its
// small pictures, so that it opens again without decoding them, and gives
// back the large ones (zoomed to 300 %).
void ReferenceWindows::picturesAreDecodedWhenShownAndLargeOnesGivenBackWhenHidden()
{
    const std::vector<TImage*> pictures = {Form5->Image1, Form5->Image2, Form5->Image3, Form5->Image4, Form5->Image5,
                                           Form5->Image6, Form5->Image7, Form5->Image8, Form5->Image9, Form5->Image10};
    Form5->Hide();
    ShowOnly(Form5);
    QVERIFY(QTest::qWaitForWindowExposed(Form5->Window()));
    for (TImage* picture : pictures)
        QTRY_VERIFY2(picture->HoldsPixels(), picture->Name().c_str());
    Form5->Hide();
    for (TImage* picture : pictures)
        QVERIFY2(picture->HoldsPixels(), picture->Name().c_str());
    // At 300 % the page is larger than the screen: its pictures are drawn
    // here whether scrolled into view or not.
    Zoom::Program().SetPercent(300);
    ShowOnly(Form5);
    QVERIFY(QTest::qWaitForWindowExposed(Form5->Window()));
    for (TImage* picture : pictures)
        picture->PreparePicture();
    Form5->Hide();
    Zoom::Program().SetPercent(100);
    // At 300 % a picture of more than some 170 by 170 pixels takes more than
    // a megabyte; the smaller ones stay.
    for (TImage* picture : std::initializer_list<TImage*>{Form5->Image2, Form5->Image4, Form5->Image5})
        QVERIFY2(!picture->HoldsPixels(), picture->Name().c_str());
    for (TImage* picture : std::initializer_list<TImage*>{Form5->Image1, Form5->Image8, Form5->Image10})
        QVERIFY2(picture->HoldsPixels(), picture->Name().c_str());
}

void ReferenceWindows::geometryPicturesStayVisibleWhateverIsChosen()
{
    const std::vector<TImage*> pictures = {Form3->Image1, Form3->Image2, Form3->Image3,
                                           Form3->Image4, Form3->Image5, Form3->Image6};
    Form3->RadioGroup1->SetItemIndex(-1);
    ShowOnly(Form3);
    QVERIFY(QTest::qWaitForWindowExposed(Form3->Window()));
    for (int topic = -1; topic < 9; ++topic) {
        if (topic >= 0)
            ClickTopic(Form3->RadioGroup1, topic);
        for (TImage* picture : pictures)
            QVERIFY(picture->Visible() && picture->Widget()->isVisible());
    }
    // Unstretched pictures are cut at their frames: the rightmost 9 columns of
    // the crossing lines are not shown; the parallel lines are scaled down.
    const QImage shown = Form3->Scroller()->viewport()->grab().toImage();
    const QImage crossing = Form3->Image3->Picture();
    for (int y = 0; y < 159; y += 7)
        QCOMPARE(shown.pixelColor(688 + 112, 296 + y).red() > 200,
                 crossing.pixelColor(112, y).red() > 200 || crossing.pixelColor(112, y).lightness() > 200);
    QCOMPARE(Form3->Image4->Widget()->size(), QSize(185, 129));
}

void ReferenceWindows::algebraMenusNavigate()
{
    ShowOnly(Form2);
    Form2->testalgebra1->Click();
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form7}));
    ShowOnly(Form2);
    Form2->izhod1->Click();
    QCOMPARE(VisibleWindows(), std::vector<TForm*>{Form1});
    // The pop-up menu sits on the window's background and does the same.
    QCOMPARE(Form2->Client()->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(Form2->PopupMenu1->Menu()->actions().size(), 2);
    QCOMPARE(Form2->N1->Caption(), std::string("Test algebra"));
    ShowOnly(Form2);
    Form2->N1->Click();
    QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Form7}));
    ShowOnly(Form2);
    Form2->close1->Click();
    QCOMPARE(VisibleWindows(), std::vector<TForm*>{Form1});
    // A right click anywhere on the background opens it, also beyond the
    // controls' extent.
    ShowOnly(Form2);
    QVERIFY(QTest::qWaitForWindowExposed(Form2->Window()));
    QWidget* viewport = Form2->Scroller()->viewport();
    const QPoint beyond(viewport->width() - 4, viewport->height() - 4);
    QVERIFY(!Form2->Client()->geometry().contains(beyond));
    for (auto [background, at] :
         {std::pair{Form2->Client(), QPoint(Form2->Client()->width() - 4, 4)}, std::pair{viewport, beyond}}) {
        QCOMPARE(background->childAt(at), nullptr);
        QWidget* window = Form2->Window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, background->mapTo(window, at));
        QTRY_COMPARE(QApplication::activePopupWidget(), Form2->PopupMenu1->Menu());
        Form2->PopupMenu1->Menu()->close();
    }
    // Panes keep their own edit menu.
    QCOMPARE(Form2->Memo1->Editor()->contextMenuPolicy(), Qt::DefaultContextMenu);
    // The menu bar's items in order.
    const std::vector<std::string> captions = {"Clear", "close", "test algebra"};
    for (size_t i = 0; i < captions.size(); ++i)
        QCOMPARE(Form2->MainMenu1->Items()[i]->Caption(), captions[i]);
}

void ReferenceWindows::referencePagesKeepEditsAndScrollPositionWhileHidden()
{
    const std::vector<TMemo*> panes = {Form4->Memo1, Form5->Memo1, Form6->Memo1};
    for (int page = 0; page < 3; ++page) {
        MainButton(3 + page)->Click();
        QCOMPARE(VisibleWindows(), (std::vector<TForm*>{Form1, Application->Forms(3 + page)}));
        QPlainTextEdit* edit = panes[size_t(page)]->Editor();
        QVERIFY(QTest::qWaitForWindowExposed(edit->window()));
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, "x");
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
        const int scrolled = edit->verticalScrollBar()->value();
        const int caret = edit->textCursor().position();
        edit->window()->close();
        MainButton(3 + (page + 1) % 3)->Click();
        MainButton(3 + page)->Click();
        QCOMPARE(edit->verticalScrollBar()->value(), scrolled);
        QCOMPARE(edit->textCursor().position(), caret);
        QVERIFY(panes[size_t(page)]->Lines().back().back() == 'x');
    }
    // Enlarged so the client area holds every frame, the Binomials page needs
    // no scroll bar; its last formula starts at the left edge, none of it cut
    // off.
    ShowOnly(Form6);
    QVERIFY(Form6->Scroller()->horizontalScrollBar()->isVisible());
    Form6->Window()->resize(1000, 700);
    QTRY_VERIFY(!Form6->Scroller()->horizontalScrollBar()->isVisible());
    QCOMPARE(Form6->Image5->Widget()->x(), 0);
    QCOMPARE(Form6->Client()->x(), 0);
    Form6->Window()->resize(900, 617);
    Form6->Hide();
}

void ReferenceWindows::referencePagesPaintPanesOverPicturesInStoredOrder()
{
    const auto order = [](TForm* form, TControl* control) {
        return form->Client()->children().indexOf(control->Widget());
    };
    QVERIFY(order(Form5, Form5->Image9) > order(Form5, Form5->Image5));
    QVERIFY(order(Form5, Form5->Image9) > order(Form5, Form5->Image4));
    QCOMPARE(Form5->Client()->childAt(240, 432), Form5->Memo1->Editor());
    QVERIFY(Form5->Client()->childAt(740, 190) == Form5->Image9->Widget());
    QVERIFY(order(Form6, Form6->Image2) > order(Form6, Form6->Image1));
    QVERIFY(order(Form6, Form6->Image4) > order(Form6, Form6->Image3));
    QVERIFY(order(Form6, Form6->Image5) > order(Form6, Form6->Image3));
    QCOMPARE(Form6->Client()->childAt(392, 20), Form6->Memo1->Editor());
}

PROGRAM_TEST_MAIN(ReferenceWindows)

// A page's pane is its only control that takes the focus: Tab has nowhere to
// go, and still types no tab.
void ReferenceWindows::tabOnAPageTypesNothing()
{
    for (TForm* page : {static_cast<TForm*>(Form4), static_cast<TForm*>(Form5), static_cast<TForm*>(Form6)}) {
        ShowOnly(page);
        QPlainTextEdit* pane = Panes(page).front()->Editor();
        const QString before = pane->toPlainText();
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_Tab);
        QCOMPARE(pane->toPlainText(), before);
    }
}

#include "tst_reference_windows.moc"
