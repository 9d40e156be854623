// A pupil who clicks anything in any order: random actions on the real
// windows, checked after every step against a small model of what the pupil
// should see. A failure prints its seed and the shortest action sequence
// found that still fails.
//
// MATEMATIKA_RANDOM_ACTIONS sets the number of actions (100000 by default),
// MATEMATIKA_RANDOM_SEED replays one seed.
#include "ProgramFixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>

#include <array>
#include <optional>
#include <sstream>

namespace {

// One action: what and where; whether it applies is decided when it runs,
// from the windows on screen, so that any subsequence can be replayed.
struct Action {
    enum Kind {
        MainButton,  // a: 1..8
        TitleClose,  // close the content window on screen
        TopicMouse,  // a: topic position
        TopicKey,    // a: 0 up, 1 down
        OptionMouse, // a: question, b: option
        OptionKey,   // a: question, b: 0 left, 1 right
        MenuItem,    // a: item of the window on screen
        GradeButton, // a: 1..4
        TypeField,   // a: field 1..4
        TypePane,    // type at the end of the pane on screen
        KeyTab,      // Tab in the window on screen
        KeyEscape,   // Esc in the window on screen
    } kind;
    int a = 0;
    int b = 0;
};

std::string Describe(const Action& action)
{
    static const char* names[] = {"main-button",  "title-close", "topic-mouse", "topic-key",
                                  "option-mouse", "option-key",  "menu-item",   "grade-button",
                                  "type-field",   "type-pane",   "key-tab",     "key-escape"};
    return std::string(names[action.kind]) + "(" + std::to_string(action.a) + "," + std::to_string(action.b) + ")";
}

// What the pupil should see.
struct Model {
    int shown = 0; // the content window on screen, 2..9, or 0
    std::array<int, 10> algebra{};
    std::array<int, 8> geometry{};
    int algebraTopic = -1, algebraPane = 0;
    int geometryTopic = -1, geometryPane = 0;
    std::array<std::string, 4> fields;
    std::map<TMemo*, std::string> typed; // what was typed at the end of a pane

    Model()
    {
        algebra.fill(-1);
        geometry.fill(-1);
    }
};

const std::vector<int> kAlgebraKey = {1, 3, 1, 0, 2, 1, 0, 2, 1, 1};
const std::vector<int> kGeometryKey = {3, 1, 2, 2, 0, 3, 2, 0};

TForm* WindowNumber(int number) { return Application->Forms(number - 1); }

TRadioGroup* Question(TForm* test, int number)
{
    return dynamic_cast<TRadioGroup*>(test->FindComponent("RadioGroup" + std::to_string(number)));
}

TEdit* Field(int number) { return dynamic_cast<TEdit*>(Form9->FindComponent("Edit" + std::to_string(number))); }

void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

void ClickOption(TRadioGroup* group, int option)
{
    QRadioButton* button = group->Widget()->findChildren<QRadioButton*>().at(option);
    Click(button, QPoint(6, button->height() / 2));
}

std::string Score(const std::vector<int>& answers, const std::vector<int>& key, bool algebra, std::string* grade)
{
    int right = 0;
    for (size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] == -1)
            return "Ne ste popylnili celiqt test";
        right += answers[i] == key[i];
    }
    const int low = algebra ? 4 : 3;
    *grade = right > 7 ? "6" : right < low ? "2" : std::to_string(right - (algebra ? 2 : 1));
    return std::to_string(right) + "verni otgovora";
}

class Pupil {
  public:
    // Performs one action on the real program and on the model.
    void Perform(const Action& action)
    {
        TForm* shown = model_.shown ? WindowNumber(model_.shown) : nullptr;
        switch (action.kind) {
        case Action::MainButton:
            ::MainButton(action.a)->Click();
            model_.shown = action.a + 1;
            break;
        case Action::TitleClose:
            if (shown) {
                shown->Window()->close();
                model_.shown = 0;
            }
            break;
        case Action::TopicMouse:
        case Action::TopicKey:
            if (model_.shown == 2 || model_.shown == 3)
                ChooseTopic(action);
            break;
        case Action::OptionMouse:
        case Action::OptionKey:
            if (model_.shown == 7 || model_.shown == 8)
                ChooseOption(action);
            break;
        case Action::MenuItem:
            if (shown)
                ChooseMenuItem(action.a);
            break;
        case Action::GradeButton:
            if (model_.shown == 9)
                PressGradeButton(action.a);
            break;
        case Action::TypeField:
            if (model_.shown == 9) {
                QWidget* field = Field(action.a)->Widget();
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, "typed");
                model_.fields[size_t(action.a - 1)] = "typed";
            }
            break;
        case Action::TypePane:
            if (TMemo* pane = ShownPane()) {
                pane->Editor()->moveCursor(QTextCursor::End);
                QTest::keyClicks(pane->Editor(), "ab");
                model_.typed[pane] += "ab";
                touched_ = pane;
            }
            break;
        case Action::KeyTab:
        case Action::KeyEscape:
            if (shown) {
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : shown->Window();
                if (target->window() == shown->Window() && !dynamic_cast<QPlainTextEdit*>(target))
                    QTest::keyClick(target, action.kind == Action::KeyTab ? Qt::Key_Tab : Qt::Key_Escape);
            }
            break;
        }
    }

    // Compares the real windows with the model; an empty result means equal.
    std::string Differences() const
    {
        std::ostringstream out;
        if (!Form1->Visible())
            out << "the main window is hidden; ";
        for (int number = 2; number <= 9; ++number)
            if (WindowNumber(number)->Visible() != (model_.shown == number))
                out << "Form" << number << " visible " << WindowNumber(number)->Visible() << "; ";
        for (int q = 1; q <= 10; ++q)
            if (Question(Form7, q)->ItemIndex() != model_.algebra[size_t(q - 1)])
                out << "algebra question " << q << "; ";
        for (int q = 1; q <= 8; ++q)
            if (Question(Form8, q)->ItemIndex() != model_.geometry[size_t(q - 1)])
                out << "geometry question " << q << "; ";
        if (Form2->RadioGroup1->ItemIndex() != model_.algebraTopic || VisiblePane(Panes(Form2)) != model_.algebraPane)
            out << "algebra topic " << Form2->RadioGroup1->ItemIndex() << " pane " << VisiblePane(Panes(Form2)) << "; ";
        if (Form3->RadioGroup1->ItemIndex() != model_.geometryTopic || VisiblePane(Panes(Form3)) != model_.geometryPane)
            out << "geometry topic " << Form3->RadioGroup1->ItemIndex() << " pane " << VisiblePane(Panes(Form3))
                << "; ";
        for (int f = 1; f <= 4; ++f)
            if (Field(f)->Text() != model_.fields[size_t(f - 1)])
                out << "field " << f << " reads " << Field(f)->Text() << "; ";
        if (touched_) {
            const std::string& tail = model_.typed.at(touched_);
            const std::string last = touched_->Lines().back();
            if (last.size() < tail.size() || last.compare(last.size() - tail.size(), tail.size(), tail) != 0)
                out << touched_->Name() << " lost typed text; ";
        }
        return out.str();
    }

    void ForgetTouchedPane() { touched_ = nullptr; }

  private:
    TMemo* ShownPane() const
    {
        const int pane = model_.shown == 2 ? model_.algebraPane : model_.shown == 3 ? model_.geometryPane : 0;
        return pane > 0 ? Panes(WindowNumber(model_.shown))[size_t(pane - 1)] : nullptr;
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
            ClickOption(list, action.a % count);
            chosen = action.a % count;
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
        }
    }

    void ChooseOption(const Action& action)
    {
        const bool algebra = model_.shown == 7;
        const int question = action.a % (algebra ? 10 : 8) + 1;
        TRadioGroup* group = Question(algebra ? static_cast<TForm*>(Form7) : Form8, question);
        int& answer = algebra ? model_.algebra[size_t(question - 1)] : model_.geometry[size_t(question - 1)];
        if (action.kind == Action::OptionMouse) {
            ClickOption(group, action.b % 4);
            answer = action.b % 4;
        } else if (answer >= 0) {
            QApplication::setActiveWindow(group->Widget()->window());
            QRadioButton* focused = group->Widget()->findChildren<QRadioButton*>().at(answer);
            focused->setFocus();
            QTest::keyClick(focused, action.b ? Qt::Key_Right : Qt::Key_Left);
            answer = std::clamp(answer + (action.b ? 1 : -1), 0, 3);
        }
    }

    void ChooseMenuItem(int item)
    {
        switch (model_.shown) {
        case 2: {
            const int choice = item % 5;
            if (choice == 0) {
                Form2->Iz4isti1->Click();
                model_.algebraPane = 0;
            } else if (choice == 1 || choice == 4) {
                (choice == 1 ? Form2->izhod1 : Form2->close1)->Click();
                model_.shown = 0;
            } else {
                (choice == 2 ? Form2->testalgebra1 : Form2->N1)->Click();
                model_.shown = 7;
            }
            break;
        }
        case 7:
        case 8: {
            const bool algebra = model_.shown == 7;
            TForm* test = algebra ? static_cast<TForm*>(Form7) : Form8;
            const int choice = item % 3;
            if (choice == 0) {
                dynamic_cast<TMenuItem*>(test->FindComponent("iz4isti1"))->Click();
                if (algebra)
                    model_.algebra.fill(-1);
                else
                    model_.geometry.fill(-1);
            } else if (choice == 1) {
                dynamic_cast<TMenuItem*>(test->FindComponent("zatvori1"))->Click();
                model_.shown = 0;
            } else {
                dynamic_cast<TMenuItem*>(test->FindComponent("testgeometriq1"))->Click();
                model_.shown = 8;
            }
            break;
        }
        default:
            break; // the other windows have no menu
        }
    }

    void PressGradeButton(int button)
    {
        const std::vector<TButton*> buttons = {Form9->Button1, Form9->Button2, Form9->Button3, Form9->Button4};
        Click(buttons[size_t(button - 1)]->Widget(), QPoint(10, 10));
        if (button >= 3) {
            model_.shown = button == 3 ? 7 : 8;
            return;
        }
        const bool algebra = button == 1;
        std::string grade;
        const std::vector<int> answers = algebra ? std::vector<int>(model_.algebra.begin(), model_.algebra.end())
                                                 : std::vector<int>(model_.geometry.begin(), model_.geometry.end());
        const std::string count = Score(answers, algebra ? kAlgebraKey : kGeometryKey, algebra, &grade);
        model_.fields[algebra ? 0 : 2] = count;
        if (!grade.empty())
            model_.fields[algebra ? 1 : 3] = grade;
    }

    Model model_;
    TMemo* touched_ = nullptr;
};

Action RandomAction(QRandomGenerator& random)
{
    const auto pick = [&](int n) { return int(random.bounded(n)); };
    static const std::vector<std::pair<Action::Kind, int>> weights = {
        {Action::MainButton, 12},  {Action::TitleClose, 3}, {Action::TopicMouse, 8}, {Action::TopicKey, 4},
        {Action::OptionMouse, 20}, {Action::OptionKey, 6},  {Action::MenuItem, 6},   {Action::GradeButton, 8},
        {Action::TypeField, 3},    {Action::TypePane, 3},   {Action::KeyTab, 3},     {Action::KeyEscape, 1}};
    int total = 0;
    for (const auto& weight : weights)
        total += weight.second;
    int roll = pick(total);
    Action::Kind kind = Action::MainButton;
    for (const auto& weight : weights) {
        if (roll < weight.second) {
            kind = weight.first;
            break;
        }
        roll -= weight.second;
    }
    switch (kind) {
    case Action::MainButton:
        return {kind, 1 + pick(8)};
    case Action::GradeButton:
    case Action::TypeField:
        return {kind, 1 + pick(4)};
    case Action::TopicKey:
        return {kind, pick(2)};
    default:
        return {kind, pick(10), pick(4)};
    }
}

// Everything back to the state after start-up, texts included.
void ResetProgram(const std::map<TMemo*, std::vector<std::string>>& texts)
{
    for (int number = 2; number <= 9; ++number)
        WindowNumber(number)->Hide();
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
    for (const auto& [pane, lines] : texts)
        if (pane->Lines() != lines)
            pane->SetLines(lines);
}

// Runs the actions from a fresh state; gives the step that fails, or -1.
int Replay(const std::vector<Action>& actions, const std::map<TMemo*, std::vector<std::string>>& texts,
           std::string* difference)
{
    ResetProgram(texts);
    Pupil pupil;
    for (size_t i = 0; i < actions.size(); ++i) {
        pupil.Perform(actions[i]);
        *difference = pupil.Differences();
        if (!difference->empty())
            return int(i);
        pupil.ForgetTouchedPane();
    }
    return -1;
}

} // namespace

class RandomPupil : public QObject {
    Q_OBJECT

  private slots:
    void randomActionsKeepEveryInvariant();
};

void RandomPupil::randomActionsKeepEveryInvariant()
{
    const int count = qEnvironmentVariableIsSet("MATEMATIKA_RANDOM_ACTIONS")
                          ? qEnvironmentVariableIntValue("MATEMATIKA_RANDOM_ACTIONS")
                          : 100000;
    const quint32 seed = qEnvironmentVariableIsSet("MATEMATIKA_RANDOM_SEED")
                             ? quint32(qEnvironmentVariableIntValue("MATEMATIKA_RANDOM_SEED"))
                             : QRandomGenerator::securelySeeded().generate();
    qInfo("seed %u, %d actions", seed, count);
    std::map<TMemo*, std::vector<std::string>> texts;
    for (TForm* browser : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)})
        for (TMemo* pane : Panes(browser))
            texts[pane] = pane->Lines();

    QRandomGenerator random(seed);
    std::vector<Action> actions;
    Pupil pupil;
    for (int step = 0; step < count; ++step) {
        actions.push_back(RandomAction(random));
        pupil.Perform(actions.back());
        const std::string difference = pupil.Differences();
        pupil.ForgetTouchedPane();
        if (difference.empty())
            continue;
        // Shorten: drop every action whose removal keeps the failure.
        std::string shortest = difference;
        for (size_t i = actions.size(); i-- > 0;) {
            std::vector<Action> shorter = actions;
            shorter.erase(shorter.begin() + long(i));
            std::string seen;
            const int failing = Replay(shorter, texts, &seen);
            if (failing >= 0) {
                shorter.resize(size_t(failing) + 1);
                actions = shorter;
                shortest = seen;
                i = std::min(i, actions.size());
            }
        }
        std::string steps;
        for (const Action& action : actions)
            steps += Describe(action) + " ";
        QFAIL(qPrintable(QStringLiteral("seed %1: after %2 actions: %3\nshortest: %4")
                             .arg(seed)
                             .arg(step + 1)
                             .arg(QString::fromStdString(shortest), QString::fromStdString(steps))));
    }
    QCOMPARE(int(actions.size()), count);
}

PROGRAM_TEST_MAIN(RandomPupil)

#include "tst_random_pupil.moc"
