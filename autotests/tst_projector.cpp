// F11 in a lesson window: the lesson alone on the whole screen, large,
// reflowed to it, with keys to turn the topics, and back to the window as it
// was.
#include "ProgramFixture.h"
#include "platform/classroom/LessonPages.h"
#include "platform/classroom/ProjectedPicture.h"
#include "platform/classroom/Projection.h"
#include "platform/classroom/ProjectorWindow.h"
#include "platform/desktop/Zoom.h"
#include "platform/forms/PaneEdit.h"
#include "platform/forms/PlainText.h"
#include "platform/typeset/Formula.h"
#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/FormulaPicture.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

std::vector<TForm*> LessonWindows() { return {Form2, Form3, Form4, Form5, Form6}; }

ProjectorWindow* Projected(TForm* form) { return ProjectorOf(*form); }

// Opens the window and presses F11 in it.
ProjectorWindow* Project(TForm* form)
{
    ShowOnly(form);
    QTest::keyClick(form->Window()->focusWidget() ? form->Window()->focusWidget() : form->Window(), Qt::Key_F11);
    return Projected(form);
}

PaneEdit* PageOf(ProjectorWindow* view) { return static_cast<LessonPages*>(view->Content())->Page(); }

void Leave(TForm* form, Qt::Key key = Qt::Key_Escape)
{
    QTest::keyClick(PageOf(Projected(form)), key);
    QTRY_VERIFY(!ProjectorOf(*form));
}

// What stands on a page's lines beyond its view's right edge, if anything.
QStringList BeyondTheRightEdge(PaneEdit* page)
{
    page->FinishLayout();
    QStringList beyond;
    const qreal right = page->viewport()->width();
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (line.x() + line.naturalTextWidth() > right + 0.5)
                beyond << QStringLiteral("%1 px: %2")
                              .arg(line.x() + line.naturalTextWidth(), 0, 'f', 1)
                              .arg(LinearText(page->document()).Text().split('\n').value(block.blockNumber()));
        }
    }
    return beyond;
}

// The objects on the page's paragraph after the first one starting so.
std::vector<std::shared_ptr<const InlineObject>> ObjectsAfter(PaneEdit* page, const QString& start)
{
    const QStringList lines = LinearText(page->document()).Text().split('\n');
    const qsizetype anchor =
        std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(start); }) -
        lines.begin();
    std::vector<std::shared_ptr<const InlineObject>> objects;
    for (QTextBlock block = page->document()->findBlockByNumber(int(anchor) + 1); block.isValid();
         block = block.next()) {
        const auto object = ObjectOf(block.begin().fragment().charFormat());
        if (block.length() != 2 || !object)
            break;
        objects.push_back(object);
    }
    return objects;
}

} // namespace

class ProjectorTest : public QObject {
    Q_OBJECT

  private slots:
    void everyLessonFillsTheScreenWithNothingBeyondIt();
    void turningChoosesTheTopicInTheWindow();
    void keysScrollThePage();
    void leavingRestoresTheWindowAsItWas_data();
    void leavingRestoresTheWindowAsItWas();
    void picturesStandWhereTheTextSpeaksOfThem();
    void formulaPicturesAddOnlyWhatTheTextLacks();
    void homeGoesBackToTheMainWindow();
    void aRightClickOffersTheBarsChoices();
    void aTestIsProjectedOneQuestionAtATime();
    void windowsWithoutLessonsGoFullScreenAsTheyAre();
    void cleanup();
};

void ProjectorTest::cleanup()
{
    for (TForm* form : LessonWindows())
        if (ProjectorOf(*form))
            Leave(form);
    Zoom::Program().Reset();
}

// On the test's screen (a projector's 1024 x 768 or full HD), every topic of
// every lesson window: the view covers the screen, its text is large enough
// for the back row, and no line reaches past the view's right edge.
void ProjectorTest::everyLessonFillsTheScreenWithNothingBeyondIt()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QStringList faults;
    int parts = 0;
    for (TForm* form : LessonWindows()) {
        ProjectorWindow* view = Project(form);
        QVERIFY2(view, form->Caption().c_str());
        QTRY_COMPARE(view->geometry(), screen);
        PaneEdit* page = PageOf(view);
        const QFontMetricsF text(page->font());
        QVERIFY2(page->font().pixelSize() >= 24 && text.capHeight() >= 16,
                 qPrintable(
                     QStringLiteral("text %1 px, capitals %2 px").arg(page->font().pixelSize()).arg(text.capHeight())));
        QVERIFY(view->rect().contains(page->geometry()));
        QCOMPARE(page->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (int part = 0; part < view->Content()->Parts().size(); ++part, ++parts) {
            view->Content()->ShowPart(part);
            for (const QString& line : BeyondTheRightEdge(page))
                faults << QStringLiteral("%1, %2: %3").arg(Q(form->Caption()), view->Content()->Parts()[part], line);
        }
        Leave(form);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QCOMPARE(parts, 10 + 9 + 1 + 1 + 1);
}

void ProjectorTest::turningChoosesTheTopicInTheWindow()
{
    ShowOnly(Form2);
    Form2->RadioGroup1->SetItemIndex(-1);
    Form2->Iz4isti1Click(nullptr);
    ProjectorWindow* view = Project(Form2);
    QVERIFY(view);
    PaneEdit* page = PageOf(view);
    // Nothing chosen: the first topic is shown, and the window keeps its
    // choice until the teacher turns.
    QCOMPARE(view->Content()->Part(), 0);
    QCOMPARE(Form2->RadioGroup1->ItemIndex(), -1);
    const auto firstLine = [page] { return LinearText(page->document()).Text().section('\n', 0, 0); };
    QCOMPARE(firstLine(), Q(Form2->Memo1->Lines().front()));

    struct Step {
        std::function<void()> press;
        int topic;
    };
    const std::vector<Step> steps = {
        {[page] { QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier); }, 1},
        {[page] { QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier); }, 2},
        {[page] { QTest::mouseClick(page->viewport(), Qt::BackButton); }, 1},
        {[page] { QTest::mouseClick(page->viewport(), Qt::ForwardButton); }, 2},
        {[page] { QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier); }, 1},
        {[page] { QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier); }, 0},
        // Before the first topic there is none.
        {[page] { QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier); }, 0},
        {[view] { view->Content()->ShowPart(9); }, 9},
        {[page] { QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier); }, 9},
    };
    const std::vector<TMemo*> panes = Panes(Form2);
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].press();
        const int topic = steps[i].topic;
        QVERIFY2(view->Content()->Part() == topic, qPrintable(QString::number(i)));
        if (i > 0) {
            QCOMPARE(Form2->RadioGroup1->ItemIndex(), topic);
            QCOMPARE(VisiblePane(panes), topic + 1);
        }
        QCOMPARE(firstLine(), Q(panes[size_t(topic)]->Lines().front()));
        QCOMPARE(page->accessibleName(), view->Content()->Parts()[topic]);
    }
    // The page is for reading: keys never type into it.
    const QString text = LinearText(page->document()).Text();
    QTest::keyClicks(page, "abc ");
    QTest::keyClick(page, Qt::Key_Delete);
    QCOMPARE(LinearText(page->document()).Text(), text);
}

// Page keys, arrows, the space bar, Home and End move through a long lesson.
void ProjectorTest::keysScrollThePage()
{
    ProjectorWindow* view = Project(Form5);
    QVERIFY(view);
    PaneEdit* page = PageOf(view);
    QScrollBar* bar = page->verticalScrollBar();
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int direction; // +1 further down, -1 back up; 2 to the end, -2 to the start
    };
    const std::vector<Press> presses = {
        {Qt::Key_PageDown, Qt::NoModifier, +1}, {Qt::Key_Down, Qt::NoModifier, +1},
        {Qt::Key_Space, Qt::NoModifier, +1},    {Qt::Key_Up, Qt::NoModifier, -1},
        {Qt::Key_PageUp, Qt::NoModifier, -1},   {Qt::Key_End, Qt::NoModifier, 2},
        {Qt::Key_Space, Qt::ShiftModifier, -1}, {Qt::Key_Home, Qt::NoModifier, -2},
    };
    for (const Press& press : presses) {
        const int before = bar->value();
        QTest::keyClick(page, press.key, press.modifiers);
        const QString what = QKeySequence(press.key | press.modifiers).toString();
        if (press.direction == 2)
            QVERIFY2(bar->value() == bar->maximum() && bar->maximum() > 0, qPrintable(what));
        else if (press.direction == -2)
            QVERIFY2(bar->value() == 0, qPrintable(what));
        else
            QVERIFY2((bar->value() - before) * press.direction > 0,
                     qPrintable(QStringLiteral("%1: %2 to %3").arg(what).arg(before).arg(bar->value())));
    }
}

void ProjectorTest::leavingRestoresTheWindowAsItWas_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("F11") << int(Qt::Key_F11);
}

// The teacher leaves the view as the window was: its place and size, its
// topic, where its pane was scrolled and the program's zoom level, however
// large the view was made meanwhile. The view begins where the pane was.
void ProjectorTest::leavingRestoresTheWindowAsItWas()
{
    QFETCH(int, key);
    QVERIFY(Zoom::Program().SetPercent(150));
    ShowOnly(Form3);
    Form3->RadioGroup1->SetItemIndex(2);
    Form3->RadioGroup1Click(nullptr);
    QPlainTextEdit* pane = Form3->Memo3->Editor();
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum() / 2);
    QVERIFY(pane->verticalScrollBar()->value() > 0);
    const QString paneTop = pane->cursorForPosition(QPoint(0, 0)).block().text();
    QWidget* window = Form3->Window();
    const QRect before = window->geometry();
    const int scrolled = pane->verticalScrollBar()->value();

    ProjectorWindow* view = Project(Form3);
    QVERIFY(view);
    PaneEdit* page = PageOf(view);
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->cursorForPosition(QPoint(0, 0)).block().text(), paneTop);
    const int text = page->font().pixelSize();
    QTest::keyClick(page, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(page, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->Percent(), 150);
    QVERIFY(page->font().pixelSize() > text);
    QCOMPARE(Zoom::Program().Percent(), 150);
    QTest::keyClick(page, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view->Percent(), 125);
    QTest::keyClick(page, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(page->font().pixelSize(), text);

    Leave(Form3, Qt::Key(key));
    QVERIFY(!window->isFullScreen());
    QCOMPARE(window->geometry(), before);
    QCOMPARE(Form3->RadioGroup1->ItemIndex(), 2);
    QCOMPARE(VisiblePane(Panes(Form3)), 3);
    QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
    QCOMPARE(Zoom::Program().Percent(), 150);
}

// Every picture of a lesson window stands on its own line right after the
// paragraph it follows, at the text's size: the angles with the angles
// lesson, the unit circle after the first paragraph, each solid with its
// section.
void ProjectorTest::picturesStandWhereTheTextSpeaksOfThem()
{
    int pictures = 0;
    for (TForm* form : LessonWindows()) {
        ProjectorWindow* view = Project(form);
        QVERIFY(view);
        for (TObject* component : form->Components()) {
            auto* image = dynamic_cast<TImage*>(component);
            if (!image || image->Formulas())
                continue;
            const QString where = Q(form->Caption() + ": " + image->Name());
            QVERIFY2(!image->After().empty(), qPrintable(where + " has no place in the text"));
            if (!image->Pane().empty()) {
                const std::vector<TMemo*> panes = Panes(form);
                const auto pane = std::find_if(panes.begin(), panes.end(),
                                               [&](TMemo* memo) { return memo->Name() == image->Pane(); });
                QVERIFY2(pane != panes.end(), qPrintable(where));
                view->Content()->ShowPart(int(pane - panes.begin()));
            }
            bool found = false;
            for (const auto& object : ObjectsAfter(PageOf(view), Q(image->After())))
                if (auto* picture = dynamic_cast<const ProjectedPicture*>(object.get()))
                    found = found || picture->Linear().endsWith(Q(image->Description()));
            QVERIFY2(found, qPrintable(where + " is not after \"" + Q(image->After()) + "\""));
            // Larger than in the window, as the text is.
            const InlineObject::Size size = ObjectsAfter(PageOf(view), Q(image->After()))
                                                .front()
                                                ->SizeBeside(PageOf(view)->font(), PageOf(view)->viewport()->width());
            QVERIFY2(size.ascent > image->OwnSize().height(), qPrintable(where));
            ++pictures;
        }
        Leave(form);
    }
    QCOMPARE(pictures, 6 + 1 + 10);
}

// The Binomials page's formula pictures repeat formulas its text shows
// already; the view sets each formula once, and those only the pictures hold
// (the identities) after the paragraph that leads to them.
void ProjectorTest::formulaPicturesAddOnlyWhatTheTextLacks()
{
    ProjectorWindow* view = Project(Form6);
    QVERIFY(view);
    std::map<QString, int> times;
    const QTextDocument* document = PageOf(view)->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (auto* formula = dynamic_cast<const Formula*>(ObjectOf(fragment.fragment().charFormat()).get()))
                ++times[formula->Source()];
    int pictured = 0;
    for (TImage* image : std::initializer_list<TImage*>{static_cast<TImage*>(Form6->Image1), Form6->Image2,
                                                        Form6->Image3, Form6->Image4, Form6->Image5}) {
        QVERIFY(image->Formulas());
        for (const auto& line : image->Formulas()->Lines()) {
            QVERIFY2(times[line->Source()] == 1, qPrintable(line->Linear()));
            ++pictured;
        }
    }
    QCOMPARE(pictured, 1 + 1 + 1 + 9 + 1);
    QCOMPARE(int(ObjectsAfter(PageOf(view), Q(Form6->Image4->After())).size()), 9);
}

// At 200 % on a projector the lesson windows cover the main window: the view
// takes the teacher back to its choices.
void ProjectorTest::homeGoesBackToTheMainWindow()
{
    ProjectorWindow* view = Project(Form5);
    QVERIFY(view);
    QTRY_COMPARE(QApplication::activeWindow(), view);
    QTest::keyClick(PageOf(view), Qt::Key_Home, Qt::AltModifier);
    QTRY_VERIFY(!ProjectorOf(*Form5));
    QTRY_COMPARE(QApplication::activeWindow(), Form1->Window());
    QVERIFY(Form5->Visible());
}

// A right click on the page: the bar's choices in a menu, read from the back
// row too, each doing what its key does.
void ProjectorTest::aRightClickOffersTheBarsChoices()
{
    ProjectorWindow* view = Project(Form3);
    QVERIFY(view);
    const auto rightClick = [view] {
        QWidget* on = PageOf(view)->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), on->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(on, &event);
    };
    const auto shownMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    const auto choose = [](QMenu* menu, const QString& start) {
        const QList<QAction*> actions = menu->actions();
        const auto chosen = std::find_if(actions.begin(), actions.end(),
                                         [&](QAction* action) { return action->text().startsWith(start); });
        QVERIFY2(chosen != actions.end(), qPrintable(start));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*chosen).center());
    };

    rightClick();
    QTRY_VERIFY(shownMenu());
    QMenu* menu = shownMenu();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({QStringLiteral("Назад\tAlt+←"), QStringLiteral("Напред\tAlt+→"),
                                 QStringLiteral("Теми"), QString(), QStringLiteral("Към началния прозорец\tAlt+Home"),
                                 QStringLiteral("Изход от цял екран\tEsc"), QString(),
                                 QStringLiteral("Печат или PDF…\tCtrl+P")}));
    QVERIFY(QFontInfo(menu->font()).pixelSize() >= 16);
    const int part = view->Content()->Part();
    choose(menu, QStringLiteral("Напред"));
    QTRY_COMPARE(view->Content()->Part(), part + 1);
    rightClick();
    QTRY_VERIFY(shownMenu());
    choose(shownMenu(), QStringLiteral("Изход"));
    QTRY_VERIFY(!ProjectorOf(*Form3));
    QVERIFY(Form3->Visible());
}

// F11 in a test: its questions one to a screen, answered into the test's own
// radio groups, which keep the answers once the view is gone.
void ProjectorTest::aTestIsProjectedOneQuestionAtATime()
{
    Form7->iz4isti1Click(nullptr);
    ProjectorWindow* view = Project(Form7);
    QVERIFY(view);
    QCOMPARE(view->Content()->Parts().size(), 10);
    QCOMPARE(view->Content()->Part(), 0);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == view);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(Form7->RadioGroup1->ItemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(view->Content()->Part(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    QCOMPARE(Form7->RadioGroup2->ItemIndex(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!ProjectorOf(*Form7));
    QCOMPARE(Form7->RadioGroup1->ItemIndex(), 1);
    QCOMPARE(Form7->RadioGroup2->ItemIndex(), 3);
    Form7->iz4isti1Click(nullptr);
}

void ProjectorTest::windowsWithoutLessonsGoFullScreenAsTheyAre()
{
    for (TForm* form : {static_cast<TForm*>(Form9), static_cast<TForm*>(Form1)}) {
        if (form != Form1)
            ShowOnly(form);
        QWidget* window = form->Window();
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(!ProjectorOf(*form));
        QTRY_VERIFY(window->isFullScreen());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isFullScreen());
    }
}

PROGRAM_TEST_MAIN(ProjectorTest)
#include "tst_projector.moc"
