// The program's own start-up, unchanged, with a probe that reports the main
// window's first paint. With "open" as argument it then waits 0.3 s, about
// the soonest a pupil's first press comes, presses each of the main window's
// eight buttons twice and reports the time from each press to the content
// window's first paint after it.
#include "FirstPaint.h"
#include "app/Program.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Presses button 1..8, then again, each time until its window has painted.
class Opener {
  public:
    void Next()
    {
        if (step_ == 16) {
            QCoreApplication::quit();
            return;
        }
        const int number = step_ % 8 + 1;
        const bool first = step_ < 8;
        ++step_;
        auto* button = dynamic_cast<TButton*>(Form1->FindComponent("Button" + std::to_string(number)));
        TForm* target = Application->Forms(number);
        target->Hide();
        probe_ = std::make_unique<FirstPaint>(target->Window(), [this, number, first] {
            std::printf("open %d %s %lld\n", number, first ? "first" : "later", MonotonicNanoseconds() - pressed_);
            std::fflush(stdout);
            QTimer::singleShot(20, [this] { Next(); });
        });
        pressed_ = MonotonicNanoseconds();
        button->Click();
    }

  private:
    int step_ = 0;
    long long pressed_ = 0;
    std::unique_ptr<FirstPaint> probe_;
};

} // namespace

int main(int argc, char* argv[])
{
    const bool open = argc > 1 && std::strcmp(argv[1], "open") == 0;
    TApplication application(argc, argv);
    Application->Initialize();
    CreateProgramForms();
    Opener opener;
    FirstPaint probe(Application->MainForm()->Window(), [&] {
        std::printf("first-paint %lld\n", MonotonicNanoseconds());
        std::fflush(stdout);
        if (!open)
            EndAtFirstPaint();
        QTimer::singleShot(300, [&] { opener.Next(); });
    });
    return Application->Run();
}
