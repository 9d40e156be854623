// Zoom and full screen, for a teacher showing the program on a projector:
// every window at every zoom level fits the screen or scrolls, keeps its
// layout in proportion with no text clipped and pictures sharp; the keys,
// the wheel and the right-click menus zoom every window and never type; the
// screen reader hears the same at every level. Runs on screens of 1280 x
// 1024, 1024 x 768 and 1920 x 1080.
#include "InView.h"
#include "ProgramFixture.h"
#include "platform/desktop/Zoom.h"
#include "platform/desktop/ZoomBadge.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTextBlock>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <tuple>

namespace {

const QString kWindowNames[] = {"Математика", "Алгебра",      "Геометрия",      "Тригонометрия", "Стереометрия",
                                "Биноми",     "Тест алгебра", "Тест геометрия", "Оценки"};

// Every widget of a window's client area, pop-up menus left out.
std::vector<QWidget*> ClientWidgets(TForm* form)
{
    std::vector<QWidget*> widgets;
    for (QWidget* widget : form->Client()->findChildren<QWidget*>())
        if (!widget->isWindow())
            widgets.push_back(widget);
    return widgets;
}

// A font shown at a level is at most in proportion, and less by under a pixel.
bool FontInProportion(int shown, int stored, int level)
{
    return shown * 100 <= stored * level && (shown + 1) * 100 > stored * level;
}

int PixelSize(const QWidget* widget) { return widget->font().pixelSize(); }

// Shows a window as the pupil opens it, at the current level.
void Open(TForm* form)
{
    if (form != Form1)
        ShowOnly(form);
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
}

void Close(TForm* form)
{
    if (form != Form1)
        form->Hide();
}

// Why a control's text does not fit its rectangle, or nothing.
QString Clipped(QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    QSize needed;
    QString text;
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        // The circle, the gap and the text's ink: trailing blanks show nothing.
        text = option->text();
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].isSpace())
            --end;
        const QStyle* style = option->style();
        needed = QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                           metrics.horizontalAdvance(text.left(end)),
                       metrics.height());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        needed = QSize(metrics.horizontalAdvance(button->text()) + 4, metrics.height());
        text = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        needed = QSize(label.left() + metrics.horizontalAdvance(group->title()), metrics.height());
        text = group->title();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        needed = label->sizeHint();
        text = label->text();
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        needed = QSize(0, metrics.height() + 4);
        text = field->text();
    } else {
        return {};
    }
    if (needed.width() <= widget->width() && needed.height() <= widget->height())
        return {};
    return QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget->width())
        .arg(widget->height());
}

// Mean difference per colour channel of two pictures of the same size.
double Difference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * first.width() * first.height());
}

// The share of the pixels of a picture that differ from a reference by more
// than a quarter of the scale in some colour channel: a halo or a blurred
// edge, which a mean difference can hide.
double StrayPixels(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    long long stray = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            stray += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))}) > 64;
        }
    return double(stray) / (double(first.width()) * first.height());
}

// What a screen reader learns of a window: each element's role, name, value
// and states, in tree order, scroll bars left out; and where an element's
// reported place reaches outside its widget on screen, that too.
QStringList HeardOf(QAccessibleInterface* element, QStringList* misplaced)
{
    QStringList heard;
    // A zoomed window may scroll where it did not: its scroll bars, and the
    // strips that hold them, come and go.
    auto* widget = qobject_cast<QWidget*>(element->object());
    if (element->role() == QAccessible::ScrollBar ||
        (widget && widget->findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)))
        return heard;
    const QAccessible::State state = element->state();
    // Focus follows the keys the test presses, not the zoom.
    const QString states = QStringLiteral("%1%2%3%4%5%6%7")
                               .arg(state.checked ? "checked " : "", state.disabled ? "disabled " : "",
                                    state.invisible ? "invisible " : "", state.offscreen ? "offscreen " : "",
                                    state.focusable ? "focusable " : "", state.editable ? "editable " : "",
                                    state.multiLine ? "multi-line" : "");
    heard << QStringLiteral("%1|%2|%3|%4")
                 .arg(element->role())
                 .arg(element->text(QAccessible::Name), element->text(QAccessible::Value), states);
    if (widget && widget->isVisible()) {
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        // Options report their circle and text, the others all of their widget.
        if (element->rect().isEmpty() || !onScreen.contains(element->rect()))
            *misplaced << element->text(QAccessible::Name);
    }
    for (int i = 0; i < element->childCount(); ++i)
        heard << HeardOf(element->child(i), misplaced);
    return heard;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void levelsStepWithinTheirRange_data();
    void levelsStepWithinTheirRange();
    void commandLineSetsTheLevel_data();
    void commandLineSetsTheLevel();
    void everyWindowFitsAtEveryLevel_data();
    void everyWindowFitsAtEveryLevel();
    void aChosenTopicShowsItsLessonAtEveryLevel_data();
    void aChosenTopicShowsItsLessonAtEveryLevel();
    void zoomingBackRestoresTheStoredLayout();
    void aWindowOpenedLaterShowsAtTheLevel();
    void picturesAreSharpWhenZoomed_data();
    void picturesAreSharpWhenZoomed();
    void formulaPicturesAreSharpWhenZoomed();
    void keysZoomAndNeverType_data();
    void keysZoomAndNeverType();
    void ctrlWheelZooms();
    void theLevelShowsForAMomentWhenItChanges();
    void fullScreenAndBack_data();
    void fullScreenAndBack();
    void aWindowZoomedWhileMinimisedComesBackAtTheLevel();
    void theLineAtTheTopStaysThere();
    void rightClickMenusOfferZoomAndFullScreen_data();
    void rightClickMenusOfferZoomAndFullScreen();
    void theScreenReaderHearsTheSameAtEveryLevel_data();
    void theScreenReaderHearsTheSameAtEveryLevel();

  private:
    // At 100 %: each client widget's geometry and font size.
    std::map<QWidget*, std::pair<QRect, int>> stored_;
};

void ZoomTest::initTestCase()
{
    QCOMPARE(Zoom::Program().Percent(), 100);
    for (int i = 0; i < Application->FormCount(); ++i) {
        TForm* form = Application->Forms(i);
        for (QWidget* widget : ClientWidgets(form))
            stored_[widget] = {widget->geometry(), PixelSize(widget)};
    }
}

void ZoomTest::cleanup()
{
    Zoom::Program().Reset();
    for (int i = 1; i < Application->FormCount(); ++i)
        Application->Forms(i)->Hide();
}

void ZoomTest::levelsStepWithinTheirRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("afterIn");
    QTest::addColumn<int>("afterOut");
    QTest::newRow("100") << 100 << 125 << 100;
    QTest::newRow("125") << 125 << 150 << 100;
    QTest::newRow("175") << 175 << 200 << 150;
    QTest::newRow("200") << 200 << 250 << 175;
    QTest::newRow("250") << 250 << 300 << 200;
    QTest::newRow("300") << 300 << 300 << 250;
}

void ZoomTest::levelsStepWithinTheirRange()
{
    QFETCH(int, start);
    Zoom& zoom = Zoom::Program();
    QVERIFY(zoom.SetPercent(start));
    zoom.StepIn();
    QTEST(zoom.Percent(), "afterIn");
    QVERIFY(zoom.SetPercent(start));
    zoom.StepOut();
    QTEST(zoom.Percent(), "afterOut");
    zoom.Reset();
    QCOMPARE(zoom.Percent(), 100);
    // Levels between the steps are refused and change nothing.
    QVERIFY(!zoom.SetPercent(start + 5));
    QCOMPARE(zoom.Percent(), 100);
}

void ZoomTest::commandLineSetsTheLevel_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("level");
    QTest::newRow("none") << QStringList{"matematika"} << true << 100;
    QTest::newRow("--zoom 150") << QStringList{"matematika", "--zoom", "150"} << true << 150;
    QTest::newRow("--zoom=200") << QStringList{"matematika", "--zoom=200"} << true << 200;
    QTest::newRow("--zoom 250%") << QStringList{"matematika", "--zoom", "250%"} << true << 250;
    QTest::newRow("between steps") << QStringList{"matematika", "--zoom", "120"} << false << 100;
    QTest::newRow("above the steps") << QStringList{"matematika", "--zoom=400"} << false << 100;
    QTest::newRow("not a number") << QStringList{"matematika", "--zoom", "big"} << false << 100;
    QTest::newRow("missing") << QStringList{"matematika", "--zoom"} << false << 100;
}

void ZoomTest::commandLineSetsTheLevel()
{
    QFETCH(QStringList, arguments);
    std::string error;
    QTEST(Zoom::Program().TakeOption(arguments, &error), "taken");
    QTEST(Zoom::Program().Percent(), "level");
    QCOMPARE(error.empty(), Zoom::Program().Percent() != 100 || arguments.size() == 1);
}

void ZoomTest::everyWindowFitsAtEveryLevel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("level");
    for (const int level : Zoom::kSteps)
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%s at %d%%", qPrintable(kWindowNames[i]), level) << i << level;
}

void ZoomTest::everyWindowFitsAtEveryLevel()
{
    QFETCH(int, index);
    QFETCH(int, level);
    TForm* form = Application->Forms(index);
    Zoom& zoom = Zoom::Program();
    QVERIFY(zoom.SetPercent(level));
    Open(form);

    const QRect area = form->Window()->screen()->availableGeometry();
    QVERIFY2(
        area.contains(QRect(form->Left(), form->Top(), form->Width(), form->Height())),
        qPrintable(
            QStringLiteral("%1,%2 %3 x %4").arg(form->Left()).arg(form->Top()).arg(form->Width()).arg(form->Height())));
    // Whatever the client area cannot hold, it scrolls to.
    const QWidget* canvas = form->Client();
    const QWidget* viewport = form->Scroller()->viewport();
    QTRY_COMPARE(form->Scroller()->horizontalScrollBar()->maximum(), std::max(0, canvas->width() - viewport->width()));
    QTRY_COMPARE(form->Scroller()->verticalScrollBar()->maximum(), std::max(0, canvas->height() - viewport->height()));

    for (QWidget* widget : ClientWidgets(form)) {
        const auto stored = stored_.find(widget);
        if (stored == stored_.end())
            continue;
        const auto& [geometry, font] = stored->second;
        const QString name = widget->metaObject()->className();
        QVERIFY2(FontInProportion(PixelSize(widget), font, level),
                 qPrintable(QStringLiteral("%1: %2 pixels").arg(name).arg(PixelSize(widget))));
        // Controls stand where the stored layout puts them, zoomed; labels
        // size themselves to their text, and the options and scroll bars
        // inside a control are placed by it.
        const bool placedByDefinition = widget->parentWidget() == canvas;
        if (placedByDefinition && !qobject_cast<QLabel*>(widget))
            QCOMPARE(widget->geometry(), zoom.Scaled(geometry));
        else if (placedByDefinition)
            QCOMPARE(widget->pos(), zoom.Scaled(geometry).topLeft());
        if (widget->isVisibleTo(form->Window())) {
            const QString clipped = Clipped(widget);
            QVERIFY2(clipped.isEmpty(), qPrintable(name + ": " + clipped));
        }
    }
    Close(form);
}

void ZoomTest::aChosenTopicShowsItsLessonAtEveryLevel_data()
{
    QTest::addColumn<bool>("algebra");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("topic");
    for (const int level : Zoom::kSteps) {
        QTest::addRow("Алгебра at %d%%, quadratic equations", level) << true << level << 4;
        QTest::addRow("Геометрия at %d%%, the law of sines", level) << false << level << 8;
    }
}

// Clicked in the list at the window's top-left corner, a topic's lesson
// shows whole where the client area holds it, else from its top-left corner.
void ZoomTest::aChosenTopicShowsItsLessonAtEveryLevel()
{
    QFETCH(bool, algebra);
    QFETCH(int, level);
    QFETCH(int, topic);
    TForm* form = algebra ? static_cast<TForm*>(Form2) : Form3;
    TRadioGroup* list = dynamic_cast<TRadioGroup*>(form->FindComponent("RadioGroup1"));
    list->SetItemIndex(-1);
    QVERIFY(Zoom::Program().SetPercent(level));
    Open(form);
    ScrollTo(form->Scroller(), QPoint());
    QRadioButton* option = list->Widget()->findChildren<QRadioButton*>().at(topic);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    QCOMPARE(VisiblePane(Panes(form)), topic + 1);
    const QRect lesson = InView(form->Scroller(), Panes(form)[size_t(topic)]->Widget());
    const QSize view = form->Scroller()->viewport()->size();
    QVERIFY2(Shown(lesson, view, true), qPrintable(Described(lesson, view)));
}

void ZoomTest::zoomingBackRestoresTheStoredLayout()
{
    Zoom& zoom = Zoom::Program();
    Open(Form5);
    const QRect outer(Form5->Left(), Form5->Top(), Form5->Width(), Form5->Height());
    for (const int level : Zoom::kSteps)
        QVERIFY(zoom.SetPercent(level));
    for (int step = 0; step < 6; ++step)
        zoom.StepOut();
    QCOMPARE(zoom.Percent(), 100);
    QCOMPARE(QRect(Form5->Left(), Form5->Top(), Form5->Width(), Form5->Height()), outer);
    for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form5)})
        for (QWidget* widget : ClientWidgets(form)) {
            if (widget->parentWidget() == form->Client())
                QCOMPARE(widget->geometry(), stored_.at(widget).first);
            QCOMPARE(PixelSize(widget), stored_.at(widget).second);
        }
}

void ZoomTest::aWindowOpenedLaterShowsAtTheLevel()
{
    QVERIFY(Zoom::Program().SetPercent(150));
    Open(Form9);
    QCOMPARE(Form9->Edit1->Widget()->geometry(), Zoom::Program().Scaled(stored_.at(Form9->Edit1->Widget()).first));
    QVERIFY(FontInProportion(Form9->Window()->font().pixelSize(), 11, 150));
}

void ZoomTest::picturesAreSharpWhenZoomed_data()
{
    QTest::addColumn<TForm*>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    const std::vector<std::tuple<TForm*, QString, const char*>> pictures = {
        {Form3, "Image3", "Geometry, at its own size"},
        {Form3, "Image4", "Geometry, stretched"},
        {Form4, "Image1", "Trigonometry, at its own size"},
        {Form5, "Image10", "Stereometry, stretched"},
        {Form8, "Image2", "Geometry test, stretched"}};
    for (const auto& [form, name, what] : pictures)
        for (const int level : {200, 300})
            QTest::addRow("%s, %d %%", what, level) << form << name << level;
}

// Each picture as shown beside the reference rendering of its vector source
// at the size shown (autotests/data/pictures/FORM-IMAGE-LEVEL.png, made by
// rsvg-convert from content/FORM/IMAGE.svg: --zoom 2 or 3 at its own size,
// -w and -h of the zoomed frame when stretched). A picture drawn from a
// rendering at its own size and scaled up is soft, with halos around its
// lines: far from the reference.
void ZoomTest::picturesAreSharpWhenZoomed()
{
    QFETCH(TForm*, form);
    QFETCH(QString, name);
    QFETCH(int, level);
    auto* picture = dynamic_cast<TImage*>(form->FindComponent(name.toStdString()));
    QVERIFY(picture);
    QVERIFY(Zoom::Program().SetPercent(level));
    Open(form);
    QWidget* frame = picture->Widget();
    const QImage shown = frame->grab().toImage();
    const QImage own = picture->Picture();
    const QSize drawn = picture->Stretch() ? frame->size() : own.size() * level / 100;
    const QImage reference(QStringLiteral(MATEMATIKA_TEST_DATA "/pictures/%1-%2-%3.png")
                               .arg(QString::fromStdString(form->Name()), name)
                               .arg(level));
    QCOMPARE(reference.size(), drawn);
    const QRect visible = QRect(QPoint(), drawn).intersected(frame->rect());
    const QImage sharp = reference.copy(visible);
    const QImage soft = own.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(visible);
    const double fromReference = Difference(shown.copy(visible), sharp);
    const double fromScaledUp = Difference(soft, sharp);
    const double stray = StrayPixels(shown.copy(visible), sharp);
    QVERIFY2(fromReference < 0.8 && fromReference < fromScaledUp / 4 && stray < 0.001,
             qPrintable(QStringLiteral("%1 from the reference, %2 scaled up from its own size; %3 of the pixels stray")
                            .arg(fromReference)
                            .arg(fromScaledUp)
                            .arg(stray)));
    // The picture drawn the old way is caught by the same measure.
    QVERIFY2(fromScaledUp >= 0.8 || StrayPixels(soft, sharp) >= 0.001, qPrintable(QString::number(fromScaledUp)));
}

// The share of a picture's ink pixels (darker than white) that are grey,
// not black: a line's soft edge.
double GreyShare(const QImage& picture)
{
    long long ink = 0;
    long long grey = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int lightness = qGray(picture.pixel(x, y));
            ink += lightness < 224;
            grey += lightness >= 64 && lightness < 224;
        }
    return ink ? double(grey) / double(ink) : 1;
}

// The Binomials page's pictures are its formulas drawn as vectors at the
// size shown: at 300 % their strokes have edges as thin as at 100 %, where
// a picture enlarged from its size at 100 % has edges three times as wide.
void ZoomTest::formulaPicturesAreSharpWhenZoomed()
{
    for (TImage* picture :
         std::initializer_list<TImage*>{Form6->Image1, Form6->Image2, Form6->Image3, Form6->Image4, Form6->Image5}) {
        QVERIFY(Zoom::Program().SetPercent(300));
        Open(Form6);
        const QImage shown = picture->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage enlarged =
            picture->Picture().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double sharp = GreyShare(shown);
        const double soft = GreyShare(enlarged.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(sharp < soft / 2, qPrintable(QStringLiteral("%1: %2 of the ink grey at 300 %, %3 enlarged")
                                                  .arg(QString::fromStdString(picture->Name()))
                                                  .arg(sharp)
                                                  .arg(soft)));
    }
}

void ZoomTest::keysZoomAndNeverType_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("level");
    const int control = Qt::ControlModifier;
    const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
    for (const QString focus : {"pane", "field", "button"}) {
        QTest::addRow("%s: Ctrl+Plus", qPrintable(focus)) << focus << int(Qt::Key_Plus) << control << 175;
        QTest::addRow("%s: Ctrl+Shift+=", qPrintable(focus))
            << focus << int(Qt::Key_Plus) << int(control | Qt::ShiftModifier) << 175;
        QTest::addRow("%s: Ctrl+=", qPrintable(focus)) << focus << int(Qt::Key_Equal) << control << 175;
        QTest::addRow("%s: Ctrl+keypad plus", qPrintable(focus)) << focus << int(Qt::Key_Plus) << keypad << 175;
        QTest::addRow("%s: Ctrl+Minus", qPrintable(focus)) << focus << int(Qt::Key_Minus) << control << 125;
        QTest::addRow("%s: Ctrl+keypad minus", qPrintable(focus)) << focus << int(Qt::Key_Minus) << keypad << 125;
        QTest::addRow("%s: Ctrl+0", qPrintable(focus)) << focus << int(Qt::Key_0) << control << 100;
        QTest::addRow("%s: Ctrl+keypad 0", qPrintable(focus)) << focus << int(Qt::Key_0) << keypad << 100;
        QTest::addRow("%s: plus alone types", qPrintable(focus)) << focus << int(Qt::Key_Plus) << 0 << 150;
    }
}

void ZoomTest::keysZoomAndNeverType()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, level);
    QVERIFY(Zoom::Program().SetPercent(150));
    // The grades window has fields and buttons, the Trigonometry page a pane.
    TForm* form = focus == "pane" ? static_cast<TForm*>(Form4) : static_cast<TForm*>(Form9);
    Open(form);
    QWidget* target = focus == "pane"    ? Form4->Memo1->Widget()
                      : focus == "field" ? Form9->Edit1->Widget()
                                         : Form9->Button1->Widget();
    form->Window()->activateWindow();
    target->setFocus();
    const std::vector<std::string> lines = Form4->Memo1->Lines();
    const std::string text = Form9->Edit1->Text();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Zoom::Program().Percent(), level);
    const bool zooms = modifiers != 0;
    if (focus == "pane")
        QCOMPARE(Form4->Memo1->Lines() == lines, zooms);
    if (focus == "field")
        QCOMPARE(Form9->Edit1->Text() == text, zooms);
}

void ZoomTest::theLevelShowsForAMomentWhenItChanges()
{
    Open(Form4);
    QApplication::setActiveWindow(Form4->Window());
    QTest::keyClick(Form4->Memo1->Widget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Zoom::Program().Percent(), 125);
    QWidget* badge = nullptr;
    QTRY_VERIFY((badge = ZoomBadgeOf(Form4->Window())) && badge->isVisible());
    QCOMPARE(static_cast<QLabel*>(badge)->text(), QStringLiteral("125 %"));
    QCOMPARE(badge->accessibleName(), QStringLiteral("Мащаб 125 %"));
    // Over the window, large enough for the back row, inside its frame.
    QVERIFY(Form4->Window()->geometry().contains(badge->geometry()));
    QVERIFY(badge->font().pixelSize() >= 22);
    // Each change shows the new level; then the badge goes away by itself.
    QTest::keyClick(Form4->Memo1->Widget(), Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(static_cast<QLabel*>(badge)->text(), QStringLiteral("100 %"));
    QTRY_VERIFY_WITH_TIMEOUT(!badge->isVisible(), 3000);
    // It lies over the window, not among its controls: the scrolled canvas
    // does not grow for it, and a screen reader's walk of the window meets
    // it nowhere.
    QVERIFY(badge->isWindow() && !Form4->Client()->isAncestorOf(badge));
}

void ZoomTest::ctrlWheelZooms()
{
    Open(Form4);
    QWidget* pane = Form4->Memo1->Editor()->viewport();
    const auto turn = [pane](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(10, 10), pane->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane, &wheel);
    };
    turn(120, Qt::ControlModifier);
    QCOMPARE(Zoom::Program().Percent(), 125);
    // A fine wheel zooms once its turns add up to a notch.
    turn(60, Qt::ControlModifier);
    QCOMPARE(Zoom::Program().Percent(), 125);
    turn(60, Qt::ControlModifier);
    QCOMPARE(Zoom::Program().Percent(), 150);
    turn(-240, Qt::ControlModifier);
    QCOMPARE(Zoom::Program().Percent(), 100);
    // Without Ctrl the wheel scrolls the pane and zooms nothing.
    turn(-120, Qt::NoModifier);
    QCOMPARE(Zoom::Program().Percent(), 100);
}

void ZoomTest::fullScreenAndBack_data()
{
    QTest::addColumn<int>("leave");
    QTest::addColumn<int>("levelInFullScreen");
    QTest::newRow("F11, same level") << int(Qt::Key_F11) << 100;
    QTest::newRow("Esc, same level") << int(Qt::Key_Escape) << 100;
    QTest::newRow("Esc, zoomed meanwhile") << int(Qt::Key_Escape) << 200;
}

void ZoomTest::fullScreenAndBack()
{
    QFETCH(int, leave);
    QFETCH(int, levelInFullScreen);
    // The grades window has no lesson to project: F11 shows it as it is.
    Open(Form9);
    QWidget* window = Form9->Window();
    const QRect before(Form9->Left(), Form9->Top(), Form9->Width(), Form9->Height());
    // Esc does nothing in a window that is not full screen.
    QTest::keyClick(Form9->Edit1->Widget(), Qt::Key_Escape);
    QVERIFY(!window->isFullScreen());
    QTest::keyClick(Form9->Edit1->Widget(), Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    QVERIFY(Zoom::Program().SetPercent(levelInFullScreen));
    QCOMPARE(window->geometry(), window->screen()->geometry());
    QTest::keyClick(Form9->Edit1->Widget(), Qt::Key(leave));
    QTRY_VERIFY(!window->isFullScreen());
    Zoom::Program().Reset();
    QTRY_COMPARE(QRect(Form9->Left(), Form9->Top(), Form9->Width(), Form9->Height()), before);
}

void ZoomTest::aWindowZoomedWhileMinimisedComesBackAtTheLevel()
{
    const auto outer = [] { return QRect(Form6->Left(), Form6->Top(), Form6->Width(), Form6->Height()); };
    QVERIFY(Zoom::Program().SetPercent(100));
    Open(Form6);
    const QRect at100 = outer();
    Close(Form6);
    QVERIFY(Zoom::Program().SetPercent(125));
    Open(Form6);
    QVERIFY(outer() != at100);
    Form6->Window()->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(Form6->Window()->isMinimized());
    QVERIFY(Zoom::Program().SetPercent(100));
    // Restored by its button, then closed and opened again: the size stays
    // the level's, whatever the window system kept from before.
    ShowOnly(Form6);
    QTRY_VERIFY(!Form6->Window()->isMinimized());
    QTRY_COMPARE(outer(), at100);
    Close(Form6);
    QTest::qWait(50);
    Open(Form6);
    QTest::qWait(50);
    QCOMPARE(outer(), at100);
}

void ZoomTest::theLineAtTheTopStaysThere()
{
    Open(Form5);
    QPlainTextEdit* pane = Form5->Memo1->Editor();
    pane->verticalScrollBar()->setValue(12);
    const int top = pane->cursorForPosition(QPoint(0, 0)).position();
    for (const int level : {150, 300, 125, 100}) {
        QVERIFY(Zoom::Program().SetPercent(level));
        QTextCursor cursor(pane->document());
        cursor.setPosition(top);
        const QRect line = pane->cursorRect(cursor);
        QVERIFY2(line.top() >= 0 && line.top() < line.height(),
                 qPrintable(QStringLiteral("at %1%% the line stands at %2").arg(level).arg(line.top())));
    }
}

void ZoomTest::rightClickMenusOfferZoomAndFullScreen_data()
{
    QTest::addColumn<TForm*>("form");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("items");
    const QStringList ours = {"Увеличи\tCtrl++", "Намали\tCtrl+-", "Нормален размер\tCtrl+0", "Цял екран\tF11"};
    // A lesson also goes on paper from its menu.
    QTest::newRow("lesson pane") << static_cast<TForm*>(Form4) << "pane"
                                 << ours + QStringList{"Печат или PDF…\tCtrl+P"};
    QTest::newRow("field") << static_cast<TForm*>(Form9) << "field" << ours;
    QTest::newRow("background") << static_cast<TForm*>(Form9) << "background" << ours;
    QTest::newRow("main window's background") << static_cast<TForm*>(Form1) << "background" << ours;
    // The Algebra window keeps its own pop-up menu, item for item.
    QTest::newRow("Algebra's own pop-up menu")
        << static_cast<TForm*>(Form2) << "background" << QStringList{"Test algebra", "close"};
}

void ZoomTest::rightClickMenusOfferZoomAndFullScreen()
{
    QFETCH(TForm*, form);
    QFETCH(QString, where);
    QFETCH(QStringList, items);
    QVERIFY(Zoom::Program().SetPercent(150));
    Open(form);
    QWidget* target = where == "pane"    ? Form4->Memo1->Editor()->viewport()
                      : where == "field" ? Form9->Edit1->Widget()
                                         : form->Client();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &click);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList shown;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << (action->shortcut().isEmpty() ? action->text()
                                                   : action->text() + '\t' + action->shortcut().toString());
    // Menus read at the zoom level too.
    QCOMPARE(menu->font().pixelSize(), form->Window()->font().pixelSize());
    menu->close();
    if (where == "background" && form == Form2)
        QCOMPARE(shown, items);
    else
        QCOMPARE(shown.mid(shown.size() - items.size()), items);
}

void ZoomTest::theScreenReaderHearsTheSameAtEveryLevel_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 9; ++i)
        QTest::newRow(qPrintable(kWindowNames[i])) << i;
}

void ZoomTest::theScreenReaderHearsTheSameAtEveryLevel()
{
    QFETCH(int, index);
    TForm* form = Application->Forms(index);
    Open(form);
    QStringList misplaced;
    const QStringList normal = HeardOf(QAccessible::queryAccessibleInterface(form->Window()), &misplaced);
    for (const int level : {150, 300}) {
        QVERIFY(Zoom::Program().SetPercent(level));
        QCOMPARE(HeardOf(QAccessible::queryAccessibleInterface(form->Window()), &misplaced), normal);
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(", ")));
    Close(form);
}

PROGRAM_TEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
