// The program's own start-up, unchanged, with a probe that reports the main
// window's first paint. With "open" as argument it then waits until every
// window has been read ahead (formulas' drawings too) and 0.3 s more, about the soonest a pupil's
// first press comes ("open-at-once": no wait, so that no window has been read
// ahead), presses each of the main window's eight
// buttons twice and reports the time from each press to the content window's
// first paint after it; then it opens the Algebra window and chooses each of
// its topics in turn, reporting the time to the lesson pane's first paint.
// Under callgrind each of these steps is also counted in instructions: its
// counts are dumped under the step's name.
#include "FirstPaint.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "platform/typeset/Formula.h"
#include "reference/Unit2.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define COUNT_FROM_HERE() CALLGRIND_ZERO_STATS
#define COUNT_UP_TO_HERE(step) CALLGRIND_DUMP_STATS_AT(step)
#else
#define COUNT_FROM_HERE()
#define COUNT_UP_TO_HERE(step)
#endif

namespace {

constexpr int kOpenings = 16;
constexpr int kTopics = 10;

// Presses button 1..8, then again, each time until its window has painted;
// then chooses the Algebra topics one by one.
class Opener {
  public:
    void Next()
    {
        if (step_ < kOpenings)
            Open();
        else if (step_ < kOpenings + kTopics)
            ChooseTopic();
        else
            QCoreApplication::quit();
    }

  private:
    void Open()
    {
        const int number = step_ % 8 + 1;
        const bool first = step_ < 8;
        ++step_;
        auto* button = dynamic_cast<TButton*>(Form1->FindComponent("Button" + std::to_string(number)));
        TForm* target = Application->Forms(number);
        target->Hide();
        Measure(target->Window(), "open " + std::to_string(number) + (first ? " first" : " later"),
                [button] { button->Click(); });
    }

    void ChooseTopic()
    {
        const int topic = step_ - kOpenings;
        ++step_;
        if (topic == 0)
            Form1->Button1->Click();
        TMemo* panes[kTopics] = {Form2->Memo1, Form2->Memo2, Form2->Memo3, Form2->Memo4, Form2->Memo5,
                                 Form2->Memo6, Form2->Memo7, Form2->Memo8, Form2->Memo9, Form2->Memo10};
        Measure(panes[topic]->Widget(), "topic " + std::to_string(topic + 1), [topic] {
            Form2->RadioGroup1->SetItemIndex(topic);
            Form2->RadioGroup1->OnClick(Form2->RadioGroup1);
        });
    }

    // Runs the step and reports the time from it to the widget's next paint.
    template <class Step> void Measure(QWidget* painted, std::string name, Step step)
    {
        probe_ = std::make_unique<FirstPaint>(painted, [this, name] {
            COUNT_UP_TO_HERE(name.c_str());
            std::printf("%s %lld\n", name.c_str(), MonotonicNanoseconds() - started_);
            std::fflush(stdout);
            // The next step at a quick reader's pace, not at once, so that
            // what the program does between a person's steps counts too.
            QTimer::singleShot(250, [this] { Next(); });
        });
        started_ = MonotonicNanoseconds();
        COUNT_FROM_HERE();
        step();
    }

    int step_ = 0;
    long long started_ = 0;
    std::unique_ptr<FirstPaint> probe_;
};

// Calls back once every window has been read ahead and every formula's
// drawing parsed (polled, so that the probe does not change the order of what
// the program does).
void AfterReadAhead(std::function<void()> then)
{
    bool done = !Formula::PrepareDrawings(0);
    for (int i = 0; i < Application->FormCount(); ++i)
        done = done && Application->Forms(i)->DefinitionRead();
    if (done)
        QTimer::singleShot(0, then);
    else
        QTimer::singleShot(10, [then] { AfterReadAhead(then); });
}

} // namespace

int main(int argc, char* argv[])
{
    const bool atOnce = argc > 1 && std::strcmp(argv[1], "open-at-once") == 0;
    const bool open = atOnce || (argc > 1 && std::strcmp(argv[1], "open") == 0);
    // What to open is the probe's to read, not the program's command line.
    int programArguments = 1;
    TApplication application(programArguments, argv);
    Application->Initialize();
    CreateProgramForms();
    Opener opener;
    FirstPaint probe(Application->MainForm()->Window(), [&] {
        std::printf("first-paint %lld\n", MonotonicNanoseconds());
        std::fflush(stdout);
        if (!open)
            EndAtFirstPaint();
        if (atOnce)
            QTimer::singleShot(0, [&] { opener.Next(); });
        else
            AfterReadAhead([&] { QTimer::singleShot(300, [&] { opener.Next(); }); });
    });
    return Application->Run();
}
