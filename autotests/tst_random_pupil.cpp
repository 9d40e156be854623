// A pupil who clicks anything in any order: random actions on the real
// widgets, by mouse and keyboard as a person gives them, with the event loop
// running after each one (painting, timers, windows built in the background),
// checked after every step against a model of what the pupil should see.
// A failure prints its seed, the action number, the difference and the
// shortest action sequence found that still fails.
//
// MATEMATIKA_RANDOM_ACTIONS sets the number of actions (100000 by default),
// MATEMATIKA_RANDOM_SEED (0 to 2^64 - 1) replays one seed, and
// MATEMATIKA_RANDOM_MEMORY_EVERY=N brings the program back to its start state
// after every N actions and prints the memory in use there, where the system
// tells it (bench/pupil-memory.sh).
#include "InView.h"
#include "ProgramFixture.h"
#include "PupilRules.h"
#include "RunSettings.h"
#include "Shrink.h"
#include "platform/classroom/Review.h"
#include "platform/classroom/ReviewBand.h"
#include "platform/desktop/MemoryInUse.h"
#include "platform/desktop/Zoom.h"
#include "platform/forms/PaneEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <chrono>
#include <climits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>

namespace {

// One action: what and how; whether it applies is decided when it runs, from
// the windows on screen, so that any subsequence can be replayed.
struct Action {
    enum Kind {
        MainButton,    // a: 1..8; b: 0 mouse, 1 Space, 2 Enter
        TitleClose,    // the title bar's close of the window on screen
        Minimise,      // the window on screen
        TopicMouse,    // a: topic position
        TopicKey,      // a: 0 up, 1 down
        OptionMouse,   // a: question, b: option
        OptionKey,     // a: question, b: 0 left, 1 right
        MenuBar,       // a: position on the bar of the window on screen
        PopupMenu,     // a: 0 first item, 1 second item, 2 Esc; b: 0 mouse, 1 keys
        GradeButton,   // a: 1..4; b: as for MainButton
        TypeField,     // a: field 1..4; b: 0 replace, 1 append, 2 Backspace
        TypePane,      // b: 0 "ab", 1 Cyrillic, 2 Enter, 3 Backspace, at the end of the pane on screen
        ScrollPane,    // a: 0 up, 1 down; b: 0 keys, 1 wheel
        ScrollWindow,  // a: 0 up, 1 down, 2 left, 3 right, by the wheel
        LookAtPicture, // a: picture of the window on screen
        KeyTab,        // Tab in the window on screen
        KeyEscape,     // Esc in the window on screen
        Zoom,          // a: 0 Ctrl+Plus, 1 Ctrl+Minus, 2 Ctrl+0, 3 Ctrl+wheel on, 4 back; in the window in front
        ReadReview,    // a: question of the test on screen, whose review is read
        LessonLink,    // a: question of the test on screen; b: 0 mouse, 1 keys: its solution's link followed
        KindCount
    } kind;
    int a = 0;
    int b = 0;
};

std::string Describe(const Action& action)
{
    static const char* names[] = {"main-button",  "title-close", "minimise",    "topic-mouse",   "topic-key",
                                  "option-mouse", "option-key",  "menu-bar",    "popup-menu",    "grade-button",
                                  "type-field",   "type-pane",   "scroll-pane", "scroll-window", "look-at-picture",
                                  "key-tab",      "key-escape",  "zoom",        "read-review",   "lesson-link"};
    return std::string(names[action.kind]) + "(" + std::to_string(action.a) + "," + std::to_string(action.b) + ")";
}

TForm* WindowNumber(int number) { return Application->Forms(number - 1); }

TRadioGroup* Question(TForm* test, int number)
{
    return dynamic_cast<TRadioGroup*>(test->FindComponent("RadioGroup" + std::to_string(number)));
}

TEdit* Field(int number) { return dynamic_cast<TEdit*>(Form9->FindComponent("Edit" + std::to_string(number))); }

std::vector<TImage*> Pictures(TForm* window)
{
    std::vector<TImage*> pictures;
    for (TObject* component : window->Components())
        if (auto* picture = dynamic_cast<TImage*>(component))
            pictures.push_back(picture);
    return pictures;
}

// Every text pane of the program, topic panes and reference pages alike.
std::vector<TMemo*> AllPanes()
{
    std::vector<TMemo*> all;
    for (int number = 2; number <= 6; ++number)
        for (TMemo* pane : Panes(WindowNumber(number)))
            all.push_back(pane);
    return all;
}

// Every scroll bar whose position the pupil can move: the panes' and the
// content windows' own.
std::vector<QScrollBar*> AllScrollBars()
{
    std::vector<QScrollBar*> bars;
    for (TMemo* pane : AllPanes())
        bars.push_back(pane->Editor()->verticalScrollBar());
    for (int number = 2; number <= 9; ++number) {
        bars.push_back(WindowNumber(number)->Scroller()->verticalScrollBar());
        bars.push_back(WindowNumber(number)->Scroller()->horizontalScrollBar());
    }
    return bars;
}

// Lets the program do what the action set off: painting, timers, deletions.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, {}, at);
}

void ClickOption(TRadioGroup* group, int option)
{
    QRadioButton* button = group->Widget()->findChildren<QRadioButton*>().at(option);
    Click(button, QPoint(6, button->height() / 2));
}

// Presses a push button with the mouse, the space bar or Enter; Enter clicks
// after a short delay, which is waited for.
void Press(QWidget* button, int how)
{
    if (how == 0) {
        Click(button, button->rect().center());
        return;
    }
    button->setFocus(Qt::TabFocusReason);
    if (how == 1) {
        QTest::keyClick(button, Qt::Key_Space);
        return;
    }
    QSignalSpy clicked(static_cast<QAbstractButton*>(button), &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Return);
    if (clicked.isEmpty())
        clicked.wait(2000);
}

// Types text as key presses, letters outside Latin-1 included.
void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

void Wheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

// Why a window's client area does not show a control as it should (see
// Shown), or nothing.
std::string OutOfView(const QScrollArea* area, const QWidget* control, bool fromStart)
{
    const QRect at = InView(area, control);
    const QSize view = area->viewport()->size();
    if (Shown(at, view, fromStart))
        return {};
    return control->metaObject()->className() + (" at " + Described(at, view).toStdString());
}

// A picture is painted when it shows both dark lines and a light ground.
bool Painted(const QImage& shot)
{
    bool dark = false;
    bool light = false;
    for (int y = 0; y < shot.height() && !(dark && light); ++y)
        for (int x = 0; x < shot.width() && !(dark && light); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            dark = dark || grey < 96;
            light = light || grey > 160;
        }
    return dark && light;
}

const QString kCyrillic = QStringLiteral("мат");

// The menus as the pupil reads them, item by item from the left or the top.
const std::map<int, std::vector<std::string>> kMenuBars = {{2, {"Clear", "close", "test algebra"}},
                                                           {7, {"iz4isti", "zatvori", "test geometriq"}},
                                                           {8, {"iz4isti", "zatvori", "test geometriq"}}};
const std::vector<std::string> kPopupMenu = {"Test algebra", "close"};

// Places on the Algebra window's background, between and above the controls,
// in the stored layout's pixels.
const std::array<QPoint, 3> kAlgebraBackground = {QPoint(100, 12), QPoint(212, 200), QPoint(400, 20)};

// The zoom levels, in per cent, as a teacher steps through them.
const std::array<int, 7> kZoomLevels = {100, 125, 150, 175, 200, 250, 300};

int NextZoomLevel(int level, bool in)
{
    const auto at = std::find(kZoomLevels.begin(), kZoomLevels.end(), level);
    if (in)
        return at + 1 == kZoomLevels.end() ? level : *(at + 1);
    return at == kZoomLevels.begin() ? level : *(at - 1);
}

// A length of the stored layout, from a control's left or top edge at
// `start`, as shown at a zoom level: its edges are rounded.
int ZoomedLength(int start, int length, int level)
{
    return int(std::lround((start + length) * level / 100.0) - std::lround(start * level / 100.0));
}

// The program as it was at start, for replaying from there.
struct StartState {
    std::map<TMemo*, QString> texts;
};

// What the pupil should see.
struct Model {
    int shown = 0;          // the content window on screen, 2..9, or 0
    bool minimised = false; // the shown window is minimised
    std::array<int, 10> algebra{};
    std::array<int, 8> geometry{};
    int algebraTopic = -1, algebraPane = 0;
    int geometryTopic = -1, geometryPane = 0;
    std::array<QString, 4> fields;
    std::map<TMemo*, QString> texts;       // every pane's text
    std::map<QScrollBar*, int> scrolled{}; // positions the pupil moved; 0 elsewhere
    int zoom = 100;                        // per cent
    std::set<QScrollBar*> relaid;          // not on screen since the zoom changed
    std::array<bool, 2> reviewed{};        // the Algebra and the Geometry test show their review

    explicit Model(const StartState& start) : texts(start.texts)
    {
        algebra.fill(-1);
        geometry.fill(-1);
    }

    bool OnScreen(int number) const { return shown == number && !minimised; }
};

class Pupil {
  public:
    explicit Pupil(const StartState& start) : model_(start)
    {
        // The control the focus went to because the one that had it was
        // hidden, within the same window.
        QObject::connect(qApp, &QApplication::focusChanged, &listening_, [this](QWidget* old, QWidget* now) {
            if (old && now && !old->isVisible() && old->window() == now->window())
                passedOn_ = now;
        });
    }

    const Model& Seen() const { return model_; }

    // Performs one action on the real program and on the model.
    void Perform(const Action& action)
    {
        const int on = model_.minimised ? 0 : model_.shown;
        TForm* window = on ? WindowNumber(on) : nullptr;
        const QWidget* focusedBefore = window ? window->Window()->focusWidget() : nullptr;
        passedOn_ = nullptr;
        switch (action.kind) {
        case Action::MainButton:
            Press(::MainButton(action.a)->Widget(), action.b);
            ShowOnly(action.a + 1);
            break;
        case Action::Zoom:
            ZoomWith(window ? window : Form1, action.a % 5);
            break;
        case Action::TitleClose:
            if (window) {
                QCloseEvent close;
                QCoreApplication::sendEvent(window->Window()->windowHandle(), &close);
                model_.shown = 0;
            }
            break;
        case Action::Minimise:
            if (window) {
                window->Window()->setWindowState(window->Window()->windowState() | Qt::WindowMinimized);
                model_.minimised = true;
            }
            break;
        case Action::TopicMouse:
        case Action::TopicKey:
            if (on == 2 || on == 3)
                ChooseTopic(action);
            break;
        case Action::OptionMouse:
        case Action::OptionKey:
            if (on == 7 || on == 8)
                ChooseOption(action);
            break;
        case Action::MenuBar:
            if (kMenuBars.count(on))
                ChooseFromMenuBar(window, action.a);
            break;
        case Action::PopupMenu:
            if (on == 2)
                ChooseFromPopupMenu(action);
            break;
        case Action::GradeButton:
            if (on == 9)
                PressGradeButton(action);
            break;
        case Action::TypeField:
            if (on == 9)
                TypeIntoField(action);
            break;
        case Action::TypePane:
            if (TMemo* pane = PaneOnScreen())
                TypeIntoPane(pane, action.b);
            break;
        case Action::ScrollPane:
            if (TMemo* pane = PaneOnScreen())
                ScrollPane(pane, action);
            break;
        case Action::ScrollWindow:
            if (on >= 4 && on <= 6)
                ScrollWindow(window, action.a);
            break;
        case Action::LookAtPicture:
            if (window)
                LookAtPicture(window, action.a);
            break;
        case Action::KeyTab:
        case Action::KeyEscape:
            if (window)
                PressKeyInWindow(window, action.kind == Action::KeyTab ? Qt::Key_Tab : Qt::Key_Escape);
            break;
        case Action::ReadReview:
            if (on == 7 || on == 8)
                ReadReview(action.a);
            break;
        case Action::LessonLink:
            if (on == 7 || on == 8)
                FollowLessonLink(action);
            break;
        case Action::KindCount:
            break;
        }
        Settle();
        // Laid out at a new zoom level, panes keep the line at their top and
        // windows the part of their layout they showed: where the toolkit's
        // new lines put them, once they are on screen, is kept from then on.
        if (action.kind == Action::Zoom)
            for (QScrollBar* bar : AllScrollBars())
                model_.relaid.insert(bar);
        // A minimised window is sized for the level only once it is restored.
        for (auto bar = model_.relaid.begin(); bar != model_.relaid.end();) {
            if ((*bar)->parentWidget()->parentWidget()->isVisible() && !(*bar)->window()->isMinimized()) {
                model_.scrolled[*bar] = (*bar)->value();
                bar = model_.relaid.erase(bar);
            } else {
                ++bar;
            }
        }
        if (passedOn_ && window && passedOn_ == QApplication::focusWidget())
            FollowFocusPassedOn(window);
        // A grade button pressed has the focus, from the click or from Tab
        // before a key, and is shown whole.
        const bool focusMoved =
            action.kind == Action::KeyTab || action.kind == Action::OptionKey || action.kind == Action::GradeButton;
        if (window && focusMoved)
            FocusInView(window, focusedBefore);
        if (focusMoved || action.kind == Action::TypePane || action.kind == Action::TopicKey) {
            // Typing and moving the focus scroll to the caret or the focused
            // control (in a zoomed window larger than the screen too): where
            // to is the toolkit's choice, kept from then on.
            for (QScrollBar* bar : AllScrollBars())
                if (bar->window() == (window ? window->Window() : nullptr))
                    model_.scrolled[bar] = bar->value();
        }
    }

    // Compares the real windows with the model; an empty result means equal.
    // Every text pane is compared in full every 256 steps, the one on screen
    // at every step, the others by length.
    std::string Differences(size_t step)
    {
        std::ostringstream out;
        out << noted_;
        noted_.clear();
        if (!Form1->Visible() || Form1->Window()->isMinimized())
            out << "the main window is hidden or minimised; ";
        for (int number = 2; number <= 9; ++number)
            if (WindowNumber(number)->Visible() != (model_.shown == number))
                out << "Form" << number << " visible " << WindowNumber(number)->Visible() << "; ";
        if (model_.shown && WindowNumber(model_.shown)->Window()->isMinimized() != model_.minimised)
            out << "Form" << model_.shown << " minimised " << !model_.minimised << "; ";
        for (int q = 1; q <= 10; ++q)
            if (Question(Form7, q)->ItemIndex() != model_.algebra[size_t(q - 1)])
                out << "algebra question " << q << " reads " << Question(Form7, q)->ItemIndex() << "; ";
        for (int q = 1; q <= 8; ++q)
            if (Question(Form8, q)->ItemIndex() != model_.geometry[size_t(q - 1)])
                out << "geometry question " << q << " reads " << Question(Form8, q)->ItemIndex() << "; ";
        if (Form2->RadioGroup1->ItemIndex() != model_.algebraTopic || VisiblePane(Panes(Form2)) != model_.algebraPane)
            out << "algebra topic " << Form2->RadioGroup1->ItemIndex() << " pane " << VisiblePane(Panes(Form2)) << "; ";
        if (Form3->RadioGroup1->ItemIndex() != model_.geometryTopic || VisiblePane(Panes(Form3)) != model_.geometryPane)
            out << "geometry topic " << Form3->RadioGroup1->ItemIndex() << " pane " << VisiblePane(Panes(Form3))
                << "; ";
        for (int test = 7; test <= 8; ++test)
            for (int q = 1; q <= (test == 7 ? 10 : 8); ++q) {
                TRadioGroup* group = Question(WindowNumber(test), q);
                if (Reviewed(*group) != model_.reviewed[size_t(test - 7)])
                    out << "question " << q << " of Form" << test << (Reviewed(*group) ? " shows" : " lacks")
                        << " its review; ";
                const int solution = test == 7 ? pupil_rules::kAlgebraSolutions[size_t(q - 1)]
                                               : pupil_rules::kGeometrySolutions[size_t(q - 1)];
                if (Reviewed(*group) && BandOf(*group)->Right() != (group->ItemIndex() == solution))
                    out << "question " << q << " of Form" << test << " is marked "
                        << (BandOf(*group)->Right() ? "right" : "wrong") << "; ";
            }
        for (int f = 1; f <= 4; ++f)
            if (static_cast<QLineEdit*>(Field(f)->Widget())->text() != model_.fields[size_t(f - 1)])
                out << "field " << f << " reads \"" << Field(f)->Text() << "\"; ";
        const TMemo* onScreen = PaneOnScreen();
        for (const auto& [pane, text] : model_.texts) {
            const QPlainTextEdit* editor = pane->Editor();
            if (editor->document()->characterCount() != text.size() + 1 ||
                ((pane == onScreen || step % 256 == 255) && editor->toPlainText() != text))
                out << pane->Name() << " of " << editor->window()->windowTitle().toStdString()
                    << " does not hold what was typed; ";
        }
        for (QScrollBar* bar : AllScrollBars()) {
            if (model_.relaid.count(bar))
                continue;
            const auto moved = model_.scrolled.find(bar);
            if (bar->value() != (moved == model_.scrolled.end() ? 0 : moved->second))
                out << "a scroll bar of " << bar->window()->windowTitle().toStdString() << " moved to " << bar->value()
                    << "; ";
        }
        if (QApplication::activePopupWidget())
            out << "a pop-up stays open; ";
        if (Zoom::Program().Percent() != model_.zoom)
            out << "zoomed to " << Zoom::Program().Percent() << " %; ";
        if (Form1->Button1->Width() != ZoomedLength(16, 161, model_.zoom) ||
            Form1->Button1->Widget()->font().pixelSize() != 11 * model_.zoom / 100)
            out << "the main window's first button is " << Form1->Button1->Width() << " wide, its text "
                << Form1->Button1->Widget()->font().pixelSize() << " pixels high; ";
        return out.str();
    }

  private:
    void ShowOnly(int number)
    {
        model_.shown = number;
        model_.minimised = false;
    }

    TMemo* PaneOnScreen() const
    {
        const int on = model_.minimised ? 0 : model_.shown;
        if (on >= 4 && on <= 6)
            return Panes(WindowNumber(on)).front();
        const int pane = on == 2 ? model_.algebraPane : on == 3 ? model_.geometryPane : 0;
        return pane > 0 ? Panes(WindowNumber(on))[size_t(pane - 1)] : nullptr;
    }

    void ChooseTopic(const Action& action)
    {
        const bool algebra = model_.shown == 2;
        TRadioGroup* list = algebra ? Form2->RadioGroup1 : Form3->RadioGroup1;
        int& topic = algebra ? model_.algebraTopic : model_.geometryTopic;
        int& pane = algebra ? model_.algebraPane : model_.geometryPane;
        const int count = algebra ? 10 : 9;
        int chosen = topic;
        if (action.kind == Action::TopicMouse) {
            chosen = action.a % count;
            ClickInView(algebra ? static_cast<TForm*>(Form2) : Form3, list, chosen, chosen != topic);
        } else if (topic >= 0) {
            QApplication::setActiveWindow(list->Widget()->window());
            QRadioButton* focused = list->Widget()->findChildren<QRadioButton*>().at(topic);
            focused->setFocus();
            QTest::keyClick(focused, action.a ? Qt::Key_Down : Qt::Key_Up);
            chosen = std::clamp(topic + (action.a ? 1 : -1), 0, count - 1);
        }
        if (chosen != topic) {
            topic = chosen;
            pane = chosen + 1;
            LessonInView(algebra ? static_cast<TForm*>(Form2) : Form3, pane);
        }
    }

    // A click shows what it clicks, whole, and scrolls no further: not at
    // all when it is in view already. Unless `choosing` something that the
    // window then shows instead.
    void ClickInView(TForm* window, TRadioGroup* group, int option, bool choosing)
    {
        QScrollArea* area = window->Scroller();
        QWidget* button = group->Widget()->findChildren<QRadioButton*>().at(option);
        const bool seen = OutOfView(area, button, false).empty();
        const QPoint before = ScrolledTo(area);
        ClickOption(group, option);
        if (!choosing) {
            if (seen && ScrolledTo(area) != before)
                noted_ += "clicking an option in view scrolled " + window->Caption() + "; ";
            if (const std::string out = OutOfView(area, button, false); !out.empty())
                noted_ += "a clicked option of " + window->Caption() + " is out of view: " + out + "; ";
        }
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            model_.scrolled[bar] = bar->value();
    }

    // A topic chosen shows its lesson: whole where it fits, else from its
    // top-left corner.
    void LessonInView(TForm* window, int pane)
    {
        QWidget* lesson = Panes(window)[size_t(pane - 1)]->Widget();
        if (const std::string out = OutOfView(window->Scroller(), lesson, true); !out.empty())
            noted_ += "the lesson chosen in " + window->Caption() + " is out of view: " + out + "; ";
    }

    // The control the keys moved the focus to is in view.
    void FocusInView(TForm* window, const QWidget* before)
    {
        QWidget* focused = window->Window()->focusWidget();
        if (!focused || focused == before || !window->Client()->isAncestorOf(focused))
            return;
        if (const std::string out = OutOfView(window->Scroller(), focused, true); !out.empty())
            noted_ += "the focus went out of view in " + window->Caption() + ": " + out + "; ";
    }

    void ChooseOption(const Action& action)
    {
        const bool algebra = model_.shown == 7;
        const int question = action.a % (algebra ? 10 : 8) + 1;
        TRadioGroup* group = Question(algebra ? static_cast<TForm*>(Form7) : Form8, question);
        int& answer = algebra ? model_.algebra[size_t(question - 1)] : model_.geometry[size_t(question - 1)];
        const int before = answer;
        if (action.kind == Action::OptionMouse) {
            answer = action.b % 4;
            // A review that ends closes up around the option chosen.
            ClickInView(WindowNumber(model_.shown), group, answer,
                        answer != before && model_.reviewed[size_t(model_.shown - 7)]);
        } else if (answer >= 0) {
            QApplication::setActiveWindow(group->Widget()->window());
            QRadioButton* focused = group->Widget()->findChildren<QRadioButton*>().at(answer);
            focused->setFocus();
            QTest::keyClick(focused, action.b ? Qt::Key_Right : Qt::Key_Left);
            answer = std::clamp(answer + (action.b ? 1 : -1), 0, 3);
        }
        // A changed answer takes the review away until the test is graded again.
        if (answer != before)
            SetReviewed(model_.shown, false);
    }

    // What choosing a menu item by its caption must do.
    void Obey(const std::string& caption)
    {
        const int on = model_.shown;
        if (caption == "Clear") {
            model_.algebraPane = 0;
        } else if (caption == "close" || caption == "zatvori") {
            model_.shown = 0;
        } else if (caption == "test algebra" || caption == "Test algebra") {
            ShowOnly(7);
        } else if (caption == "iz4isti") {
            if (on == 7)
                model_.algebra.fill(-1);
            else
                model_.geometry.fill(-1);
            SetReviewed(on, false);
        } else if (caption == "test geometriq" && on == 7) {
            ShowOnly(8); // the Geometry test's own item leads nowhere
        }
    }

    void ChooseFromMenuBar(TForm* window, int position)
    {
        const std::vector<std::string>& captions = kMenuBars.at(model_.shown);
        const std::string& caption = captions[size_t(position) % captions.size()];
        QMenuBar* bar = window->Window()->findChild<QMenuBar*>();
        QAction* item = nullptr;
        if (bar && bar->isVisible() && bar->actions().size() == int(captions.size()))
            item = bar->actions().at(int(size_t(position) % captions.size()));
        if (!item || item->text().toStdString() != caption) {
            noted_ += "the menu bar has no item \"" + caption + "\" at its place; ";
            return;
        }
        Click(bar, bar->actionGeometry(item).center());
        Obey(caption);
    }

    void ChooseFromPopupMenu(const Action& action)
    {
        // Zoomed, the window may scroll: only the places in view are clicked.
        std::vector<QPoint> inView;
        for (const QPoint stored : kAlgebraBackground) {
            const QPoint zoomed = stored * model_.zoom / 100;
            if (Form2->Scroller()->viewport()->rect().contains(
                    Form2->Client()->mapTo(Form2->Scroller()->viewport(), zoomed)))
                inView.push_back(zoomed);
        }
        if (inView.empty())
            return;
        const QPoint at = inView[size_t(action.a + action.b) % inView.size()];
        QWidget* window = Form2->Window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, Form2->Client()->mapTo(window, at));
        Settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->actions().size() != int(kPopupMenu.size())) {
            noted_ += "a right click on the Algebra window opens no menu of two items; ";
            return;
        }
        if (action.a >= 2) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        const std::string& caption = kPopupMenu[size_t(action.a)];
        QAction* item = menu->actions().at(action.a);
        if (item->text().toStdString() != caption) {
            noted_ += "the pop-up menu has no item \"" + caption + "\" at its place; ";
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        if (action.b == 0) {
            Click(menu, menu->actionGeometry(item).center());
        } else {
            for (int down = 0; down <= action.a; ++down)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        Obey(caption);
    }

    void PressGradeButton(const Action& action)
    {
        const std::vector<TButton*> buttons = {Form9->Button1, Form9->Button2, Form9->Button3, Form9->Button4};
        Press(buttons[size_t(action.a - 1)]->Widget(), action.b);
        if (action.a >= 3) {
            ShowOnly(action.a == 3 ? 7 : 8);
            return;
        }
        const auto [count, grade] =
            action.a == 1
                ? pupil_rules::Scored(model_.algebra, pupil_rules::kAlgebraSolutions, pupil_rules::AlgebraGrade)
                : pupil_rules::Scored(model_.geometry, pupil_rules::kGeometrySolutions, pupil_rules::GeometryGrade);
        model_.fields[action.a == 1 ? 0 : 2] = QString::fromStdString(count);
        model_.fields[action.a == 1 ? 1 : 3] = QString::fromStdString(grade);
        // Only a complete test is graded, and then shows its review.
        if (count != pupil_rules::kUnfinished)
            SetReviewed(action.a == 1 ? 7 : 8, true);
    }

    // A review comes and goes with the test's layout: the window's scroll
    // bars may move with it, where the toolkit puts them.
    void SetReviewed(int test, bool reviewed)
    {
        bool& shown = model_.reviewed[size_t(test - 7)];
        if (shown == reviewed)
            return;
        shown = reviewed;
        for (QScrollBar* bar : {WindowNumber(test)->Scroller()->horizontalScrollBar(),
                                WindowNumber(test)->Scroller()->verticalScrollBar()})
            model_.relaid.insert(bar);
    }

    // The review of a question reads as the model expects: the right verdict,
    // under its own question, clear of every other control, the whole
    // solution in view.
    void ReadReview(int which)
    {
        const int test = model_.shown;
        if (!model_.reviewed[size_t(test - 7)])
            return;
        TForm* window = WindowNumber(test);
        const int question = which % (test == 7 ? 10 : 8) + 1;
        TRadioGroup* group = Question(window, question);
        ReviewBand* band = BandOf(*group);
        const std::string where = "the review of question " + std::to_string(question) + " of " + window->Caption();
        if (!band || !band->isVisible()) {
            noted_ += where + " is not shown; ";
            return;
        }
        const QRect under = band->geometry();
        const QRect asked = group->Widget()->geometry();
        if (under.left() != asked.left() || under.top() <= asked.bottom() || under.top() > asked.bottom() + 20)
            noted_ += where + " is not right under its question (band at " + std::to_string(under.left()) + ", " +
                      std::to_string(under.top()) + "; question from " + std::to_string(asked.left()) + ", " +
                      std::to_string(asked.top()) + " to " + std::to_string(asked.bottom()) + "); ";
        for (TObject* component : window->Components())
            if (auto* control = dynamic_cast<TControl*>(component); control && control->Widget()->isVisible())
                if (control->Widget()->geometry().intersects(under))
                    noted_ += where + " covers " + control->Name() + "; ";
        const bool right = group->ItemIndex() == (test == 7 ? pupil_rules::kAlgebraSolutions[size_t(question - 1)]
                                                            : pupil_rules::kGeometrySolutions[size_t(question - 1)]);
        if (!band->Verdict()->text().startsWith(right ? QStringLiteral("Вярно") : QStringLiteral("Грешно")))
            noted_ += where + " reads \"" + band->Verdict()->text().toStdString() + "\"; ";
        if (band->Solution()->verticalScrollBar()->maximum() != 0)
            noted_ += where + ": its solution scrolls inside; ";
    }

    // A solution's link opens the lesson it names, at its topic.
    void FollowLessonLink(const Action& action)
    {
        const int test = model_.shown;
        if (!model_.reviewed[size_t(test - 7)])
            return;
        TRadioGroup* group = Question(WindowNumber(test), action.a % (test == 7 ? 10 : 8) + 1);
        QLabel* link = BandOf(*group)->Link();
        const QString shown = link->accessibleName();
        if (!shown.startsWith(QStringLiteral("Урок: "))) {
            noted_ += "a solution's link reads \"" + shown.toStdString() + "\"; ";
            return;
        }
        const std::string lesson = shown.mid(6).toStdString();
        QApplication::setActiveWindow(link->window());
        if (action.b == 0) {
            WindowNumber(test)->Scroller()->ensureWidgetVisible(link);
            Click(link, QPoint(link->fontMetrics().averageCharWidth() * 2, link->height() / 2));
        } else {
            link->setFocus(Qt::TabFocusReason);
            QTest::keyClick(link, Qt::Key_Return);
        }
        const bool algebra = test == 7;
        const std::vector<std::string> captions = (algebra ? Form2->RadioGroup1 : Form3->RadioGroup1)->Items();
        const auto named = std::find(captions.begin(), captions.end(), lesson);
        if (named == captions.end()) {
            noted_ += "the link \"" + lesson + "\" names no topic of the lesson window; ";
            return;
        }
        const int topic = int(named - captions.begin());
        (algebra ? model_.algebraTopic : model_.geometryTopic) = topic;
        (algebra ? model_.algebraPane : model_.geometryPane) = topic + 1;
        ShowOnly(algebra ? 2 : 3);
        LessonInView(WindowNumber(model_.shown), topic + 1);
        // Scrolled into view for the click or the key, and to the lesson.
        for (TForm* window : {WindowNumber(test), WindowNumber(model_.shown)})
            for (QScrollBar* bar : {window->Scroller()->horizontalScrollBar(), window->Scroller()->verticalScrollBar()})
                model_.scrolled[bar] = bar->value();
    }

    void TypeIntoField(const Action& action)
    {
        QWidget* field = Field(action.a)->Widget();
        QString& text = model_.fields[size_t(action.a - 1)];
        field->setFocus(Qt::MouseFocusReason);
        if (action.b == 0 || text.size() > 60) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, "typed");
            text = "typed";
        } else if (action.b == 1) {
            QTest::keyClick(field, Qt::Key_End);
            TypeText(field, kCyrillic);
            text += kCyrillic;
        } else {
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_Backspace);
            text.chop(1);
        }
    }

    void TypeIntoPane(TMemo* pane, int what)
    {
        QPlainTextEdit* editor = pane->Editor();
        QString& text = model_.texts[pane];
        editor->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        switch (what) {
        case 0:
            QTest::keyClicks(editor, "ab");
            text += "ab";
            break;
        case 1:
            TypeText(editor, kCyrillic);
            text += kCyrillic;
            break;
        case 2:
            QTest::keyClick(editor, Qt::Key_Return);
            text += '\n';
            break;
        default:
            QTest::keyClick(editor, Qt::Key_Backspace);
            text.chop(1);
            break;
        }
    }

    // Moving down moves the position unless it is at the end already; up
    // likewise towards the start.
    void CheckScrolled(QScrollBar* bar, int before, bool forward)
    {
        Settle();
        const int after = bar->value();
        const int limit = forward ? bar->maximum() : bar->minimum();
        const bool moved = forward ? after > before : after < before;
        if (before == limit ? after != before : !moved)
            noted_ += "scrolling " + std::string(forward ? "on" : "back") + " went from " + std::to_string(before) +
                      " to " + std::to_string(after) + "; ";
        model_.scrolled[bar] = after;
    }

    void ScrollPane(TMemo* pane, const Action& action)
    {
        QPlainTextEdit* editor = pane->Editor();
        QScrollBar* bar = editor->verticalScrollBar();
        const int before = bar->value();
        const bool down = action.a == 1;
        if (action.b == 0)
            QTest::keyClick(editor, down ? Qt::Key_PageDown : Qt::Key_PageUp);
        else
            Wheel(editor->viewport(), QPoint(0, down ? -120 : 120));
        CheckScrolled(bar, before, down);
    }

    void ScrollWindow(TForm* window, int direction)
    {
        const bool vertical = direction < 2;
        const bool forward = direction % 2 == 1;
        QScrollBar* bar =
            vertical ? window->Scroller()->verticalScrollBar() : window->Scroller()->horizontalScrollBar();
        const int before = bar->value();
        const int step = forward ? -120 : 120;
        Wheel(window->Scroller()->viewport(), vertical ? QPoint(0, step) : QPoint(step, 0));
        CheckScrolled(bar, before, forward);
    }

    void LookAtPicture(TForm* window, int which)
    {
        const std::vector<TImage*> pictures = Pictures(window);
        if (pictures.empty())
            return;
        TImage* picture = pictures[size_t(which) % pictures.size()];
        if (!picture->Widget()->isVisible() || !Painted(picture->Widget()->grab().toImage()))
            noted_ += picture->Name() + " of " + window->Caption() + " is not painted; ";
    }

    void PressKeyInWindow(TForm* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(FocusIn(window), key, modifiers);
    }

    static QWidget* FocusIn(TForm* window)
    {
        QWidget* focused = QApplication::focusWidget();
        return focused && focused->window() == window->Window() ? focused : window->Window();
    }

    // A control hidden while it had the focus (a pane the menu clears away)
    // passes it on to the next one, and a window larger than the screen
    // scrolls that one into view: where to is the toolkit's choice, kept from
    // then on, but the control must then be in view.
    void FollowFocusPassedOn(TForm* window)
    {
        QScrollArea* area = window->Scroller();
        QWidget* now = passedOn_;
        if (!area->viewport()->isAncestorOf(now))
            return;
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            model_.scrolled[bar] = bar->value();
        const QRect control(now->mapTo(area->viewport(), QPoint()), now->size());
        const QRect view = area->viewport()->rect();
        const bool fits = control.width() <= view.width() && control.height() <= view.height();
        if (fits ? !view.contains(control) : !view.intersects(control))
            noted_ += "the focus passed to " + now->objectName().toStdString() + " " + now->metaObject()->className() +
                      " out of view in " + window->Caption() + "; ";
    }

    // Zooms every window from the window in front; the model steps through
    // the levels itself.
    void ZoomWith(TForm* window, int how)
    {
        switch (how) {
        case 0:
            PressKeyInWindow(window, Qt::Key_Plus, Qt::ControlModifier);
            break;
        case 1:
            PressKeyInWindow(window, Qt::Key_Minus, Qt::ControlModifier);
            break;
        case 2:
            PressKeyInWindow(window, Qt::Key_0, Qt::ControlModifier);
            break;
        default:
            Wheel(FocusIn(window), QPoint(0, how == 3 ? 120 : -120), Qt::ControlModifier);
        }
        model_.zoom = how == 2 ? 100 : NextZoomLevel(model_.zoom, how == 0 || how == 3);
    }

    Model model_;
    std::string noted_; // differences seen while acting
    QObject listening_; // ends the connection with the pupil
    QPointer<QWidget> passedOn_;
};

// A source of numbers that any seed of 64 bits replays alike on every build.
class Dice {
  public:
    explicit Dice(uint64_t seed) : engine_(seed) {}
    int Roll(int n) { return int(engine_() % uint64_t(n)); }

  private:
    std::mt19937_64 engine_;
};

// Mostly an action that applies to what is on screen; now and then any.
Action RandomAction(Dice& dice, const Model& seen)
{
    std::vector<std::pair<Action::Kind, int>> weights;
    // Room for every kind from the start, which also spares GCC 12 a false
    // out-of-bounds warning about the inserts below at -O3.
    weights.reserve(Action::KindCount);
    weights.push_back({Action::MainButton, 10});
    const int on = seen.minimised ? 0 : seen.shown;
    const bool pane = (on == 2 && seen.algebraPane) || (on == 3 && seen.geometryPane) || (on >= 4 && on <= 6);
    if (on) {
        weights.insert(weights.end(),
                       {{Action::TitleClose, 2}, {Action::Minimise, 1}, {Action::KeyTab, 2}, {Action::KeyEscape, 1}});
    }
    if (on == 2 || on == 3)
        weights.insert(weights.end(), {{Action::TopicMouse, 8}, {Action::TopicKey, 4}});
    if (pane)
        weights.insert(weights.end(), {{Action::TypePane, 5}, {Action::ScrollPane, 4}});
    if (on == 2)
        weights.insert(weights.end(), {{Action::MenuBar, 5}, {Action::PopupMenu, 4}});
    if (on >= 3 && on <= 8 && on != 7)
        weights.push_back({Action::LookAtPicture, 3});
    if (on >= 4 && on <= 6)
        weights.push_back({Action::ScrollWindow, 4});
    weights.push_back({Action::Zoom, 2});
    if (on == 7 || on == 8)
        weights.insert(weights.end(), {{Action::OptionMouse, 24},
                                       {Action::OptionKey, 6},
                                       {Action::MenuBar, 4},
                                       {Action::ReadReview, 3},
                                       {Action::LessonLink, 1}});
    if (on == 9)
        weights.insert(weights.end(), {{Action::GradeButton, 12}, {Action::TypeField, 5}});

    Action::Kind kind = Action::Kind(dice.Roll(Action::KindCount));
    if (dice.Roll(10) != 0) {
        int total = 0;
        for (const auto& weight : weights)
            total += weight.second;
        int roll = dice.Roll(total);
        for (const auto& weight : weights) {
            if (roll < weight.second) {
                kind = weight.first;
                break;
            }
            roll -= weight.second;
        }
    }
    // Enter clicks only after a delay: pressing buttons with it now and then
    // is enough to cover it.
    const auto pressWith = [&] { return dice.Roll(200) == 0 ? 2 : dice.Roll(2); };
    switch (kind) {
    case Action::MainButton:
        return {kind, 1 + dice.Roll(8), pressWith()};
    case Action::GradeButton:
        return {kind, 1 + dice.Roll(4), pressWith()};
    case Action::TypeField:
        return {kind, 1 + dice.Roll(4), dice.Roll(3)};
    case Action::PopupMenu:
        return {kind, dice.Roll(3), dice.Roll(2)};
    case Action::ScrollWindow:
        return {kind, dice.Roll(4), 0};
    default:
        return {kind, dice.Roll(10), dice.Roll(4) % (kind == Action::TopicKey || kind == Action::OptionKey ? 2 : 4)};
    }
}

StartState CaptureStartState()
{
    StartState start;
    for (TMemo* pane : AllPanes())
        start.texts[pane] = pane->Editor()->toPlainText();
    return start;
}

// Everything the pupil can change back to the state after start-up.
void ResetProgram(const StartState& start)
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    Zoom::Program().Reset();
    // Restored before hidden, so that hiding does not hang on the program's
    // own handling of minimised windows.
    for (int number = 2; number <= 9; ++number) {
        WindowNumber(number)->Window()->setWindowState(Qt::WindowNoState);
        WindowNumber(number)->Window()->hide();
    }
    for (int q = 1; q <= 10; ++q)
        Question(Form7, q)->SetItemIndex(-1);
    for (int q = 1; q <= 8; ++q)
        Question(Form8, q)->SetItemIndex(-1);
    for (TForm* browser : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)}) {
        dynamic_cast<TRadioGroup*>(browser->FindComponent("RadioGroup1"))->SetItemIndex(-1);
        for (TMemo* pane : Panes(browser))
            pane->SetVisible(false);
    }
    for (int f = 1; f <= 4; ++f)
        Field(f)->SetText("");
    for (const auto& [pane, text] : start.texts)
        if (pane->Editor()->toPlainText() != text)
            pane->Editor()->setPlainText(text);
    Settle();
    for (QScrollBar* bar : AllScrollBars())
        bar->setValue(0);
    Settle();
}

using Clock = std::chrono::steady_clock;

// The memory now, resident and handed out by the C library, where the system
// tells. Taken in the start state, with freed pages handed back to the
// system, so that reports differ only by what the program keeps.
void ReportMemory(size_t actions)
{
    GiveBackFreedMemory();
    QFile status(QStringLiteral("/proc/self/status"));
    const std::optional<size_t> heap = HeapInUse();
    if (!status.open(QIODevice::ReadOnly) || !heap)
        return;
    long long resident = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            resident = line.simplified().split(' ').value(1).toLongLong();
    qInfo("memory after %zu actions: resident %lld kB, heap %zu kB", actions, resident, *heap / 1024);
}

// Runs actions from the start state until one fails, the time is up, or the
// start state cannot be restored (then *stopped says why).
ReplayOutcome Replay(const std::vector<Action>& actions, const StartState& start, Clock::time_point deadline,
                     ReplayFailure* failure, std::string* stopped)
{
    ResetProgram(start);
    Pupil pupil(start);
    if (const std::string left = pupil.Differences(0); !left.empty()) {
        *stopped = "the program does not return to its start state: " + left;
        return ReplayOutcome::Stopped;
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        if (Clock::now() > deadline) {
            *stopped = "the time for shrinking ran out";
            return ReplayOutcome::Stopped;
        }
        pupil.Perform(actions[i]);
        std::string difference = pupil.Differences(i);
        if (!difference.empty()) {
            *failure = {i, std::move(difference)};
            return ReplayOutcome::Fails;
        }
    }
    return ReplayOutcome::Passes;
}

std::string Listed(const std::vector<Action>& actions)
{
    std::string list;
    for (size_t i = 0; i < actions.size(); ++i)
        list += (i % 8 == 0 ? "\n  " : " ") + Describe(actions[i]);
    return list;
}

constexpr auto kShrinkingTime = std::chrono::seconds(60);

// Keeps the offscreen platform's notes on pop-ups (no keyboard grab, no
// raise) from burying the test's own output, while it lives.
class QuietPlatform {
  public:
    QuietPlatform() { passOn_ = qInstallMessageHandler(Filter); }
    ~QuietPlatform() { qInstallMessageHandler(passOn_); }

  private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            passOn_(type, context, message);
    }
    static inline QtMessageHandler passOn_ = nullptr;
};

} // namespace

class RandomPupil : public QObject {
    Q_OBJECT

  private slots:
    void randomActionsKeepEveryInvariant();
};

void RandomPupil::randomActionsKeepEveryInvariant()
{
    std::string error;
    const std::optional<uint64_t> asked = UnsignedSetting("MATEMATIKA_RANDOM_ACTIONS", INT_MAX, &error);
    const std::optional<uint64_t> replayed = UnsignedSetting("MATEMATIKA_RANDOM_SEED", UINT64_MAX, &error);
    const uint64_t memoryEvery = UnsignedSetting("MATEMATIKA_RANDOM_MEMORY_EVERY", INT_MAX, &error).value_or(0);
    if (!error.empty())
        QFAIL(error.c_str());
    const size_t count = asked.value_or(100000);
    const uint64_t seed = replayed.value_or(QRandomGenerator::securelySeeded().generate64());
    qInfo("seed %llu, %zu actions (MATEMATIKA_RANDOM_SEED=%llu replays it)", static_cast<unsigned long long>(seed),
          count, static_cast<unsigned long long>(seed));

    const QuietPlatform quiet;
    const StartState start = CaptureStartState();
    Dice dice(seed);
    // The actions since the start state; a memory report brings the program
    // back to it, and a failure after that replays from there.
    std::vector<Action> actions;
    actions.reserve(memoryEvery != 0 ? std::min<size_t>(memoryEvery, count) : count);
    auto pupil = std::make_unique<Pupil>(start);
    for (size_t step = 0; step < count; ++step) {
        actions.push_back(RandomAction(dice, pupil->Seen()));
        pupil->Perform(actions.back());
        const std::string difference = pupil->Differences(actions.size() - 1);
        if (difference.empty()) {
            if (memoryEvery != 0 && (step + 1) % memoryEvery == 0) {
                ResetProgram(start);
                pupil = std::make_unique<Pupil>(start);
                if (const std::string left = pupil->Differences(0); !left.empty())
                    QFAIL(qPrintable(QStringLiteral("seed %1: after %2 actions the program does not return to its "
                                                    "start state: %3")
                                         .arg(seed)
                                         .arg(step + 1)
                                         .arg(QString::fromStdString(left))));
                ReportMemory(step + 1);
                actions.clear();
            }
            continue;
        }

        // The same seed gives the same actions only with the same returns
        // to the start state.
        const QString returns =
            memoryEvery != 0 ? QStringLiteral(" (MATEMATIKA_RANDOM_MEMORY_EVERY=%1)").arg(memoryEvery) : QString();
        const std::string found = QStringLiteral("seed %1%2, action %3 of %4: %5")
                                      .arg(seed)
                                      .arg(returns)
                                      .arg(step + 1)
                                      .arg(count)
                                      .arg(QString::fromStdString(difference))
                                      .toStdString();
        qInfo("%s", found.c_str());
        const Clock::time_point deadline = Clock::now() + kShrinkingTime;
        std::string stopped;
        const auto replay = [&](const std::vector<Action>& sequence, ReplayFailure* failure) {
            return Replay(sequence, start, deadline, failure, &stopped);
        };
        const auto progress = [](const ShrinkResult<Action>& shorter) {
            qInfo("shrinking: %zu actions still fail", shorter.actions.size());
        };
        ShrinkResult<Action> shortest{actions, {actions.size() - 1, difference}, false};
        ReplayFailure again;
        if (replay(actions, &again) == ReplayOutcome::Fails)
            shortest = Shrink<Action>(actions, again, replay, progress);
        else if (stopped.empty())
            stopped = "replayed from the start state, the actions do not fail again";
        QFAIL(qPrintable(QStringLiteral("%1\nshortest failing sequence found, %2 actions (%3):%4\nit fails with: %5")
                             .arg(QString::fromStdString(found))
                             .arg(shortest.actions.size())
                             .arg(shortest.finished ? QStringLiteral("no action can be left out")
                                                    : QString::fromStdString("shrinking stopped: " + stopped))
                             .arg(QString::fromStdString(Listed(shortest.actions)),
                                  QString::fromStdString(shortest.failure.difference))));
    }
}

// The pupil runs inside the program's own event loop, started as the program
// starts it, so that the windows are also built in the background as they
// are after the main window's first paint.
int main(int argc, char* argv[])
{
    // The test's own arguments are Qt Test's, not the program's.
    int programArguments = 1;
    TApplication application(programArguments, argv);
    CreateProgramWindows();
    if (Application->FormCount() != 9)
        return 1;
    // The run's length is MATEMATIKA_RANDOM_ACTIONS's to set: Qt Test's own
    // limit of five minutes per test function does not apply to it.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    RandomPupil test;
    int result = 1;
    QTimer::singleShot(0, [&] {
        result = QTest::qExec(&test, argc, argv);
        QCoreApplication::exit(0);
    });
    Application->Run();
    return result;
}

#include "tst_random_pupil.moc"
