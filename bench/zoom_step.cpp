// The program's own windows, zoomed as a teacher zooms them: each content
// window is opened, then Ctrl+Plus is pressed six times (100 to 300 %) and
// Ctrl+Minus six times back, each press once the window has painted after the
// last. Prints the time from each press to the window's first paint after it:
//   zoom WINDOW LEVEL NANOSECONDS
#include "FirstPaint.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "platform/desktop/Zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

class Zoomer {
  public:
    void Next()
    {
        if (window_ == 9) {
            QCoreApplication::quit();
            return;
        }
        TForm* form = Application->Forms(window_);
        if (press_ == 0) {
            // Opened at 100 %, the window is zoomed once it has painted.
            Watch(form, [this] { QTimer::singleShot(20, [this] { Next(); }); });
            dynamic_cast<TButton*>(Form1->FindComponent("Button" + std::to_string(window_)))->Click();
            ++press_;
            return;
        }
        if (press_ > 12) {
            form->Hide();
            ++window_;
            press_ = 0;
            QTimer::singleShot(20, [this] { Next(); });
            return;
        }
        const bool in = press_ <= 6;
        ++press_;
        Watch(form, [this, form] {
            std::printf("zoom %s %d %lld\n", form->Name().c_str(), Zoom::Program().Percent(),
                        MonotonicNanoseconds() - pressed_);
            std::fflush(stdout);
            QTimer::singleShot(20, [this] { Next(); });
        });
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form->Window();
        QKeyEvent key(QEvent::KeyPress, in ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        pressed_ = MonotonicNanoseconds();
        QCoreApplication::sendEvent(focus, &key);
    }

  private:
    void Watch(TForm* form, std::function<void()> painted)
    {
        probe_ = std::make_unique<FirstPaint>(form->Window(), std::move(painted));
    }

    int window_ = 1;
    int press_ = 0;
    long long pressed_ = 0;
    std::unique_ptr<FirstPaint> probe_;
};

} // namespace

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    Application->Initialize();
    CreateProgramForms();
    Zoomer zoomer;
    FirstPaint probe(Application->MainForm()->Window(), [&] { QTimer::singleShot(300, [&] { zoomer.Next(); }); });
    return Application->Run();
}
