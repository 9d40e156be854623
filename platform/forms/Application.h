#pragma once

#include "ProgramOptions.h"
#include "TForm.h"

#include <memory>
#include <vector>

class QApplication;
class LaterStarts;
class QTranslator;

// The application object: creates the windows, runs the event loop and
// destroys the windows when the loop has ended.
class TApplication {
  public:
    // If the program already runs for this user on this display, asks it to
    // bring its main window to the front; this copy then creates no window
    // and Run() ends it at once.
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();

    // Makes a window of its embedded definition and stores it in its
    // reference; the definition is read when the window is first needed. The
    // first window created becomes the main window. If a window cannot be
    // made, says so once on stderr and creates no more windows.
    template <class T> void CreateForm(T*& reference)
    {
        if (failed_ || handedOver_ || options_.exitStatus)
            return;
        try {
            auto form = std::make_unique<T>();
            form->Loaded();
            reference = form.get();
            Adopt(std::move(form));
        } catch (const FormError& error) {
            Report(error);
        }
    }

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    int FormCount() const { return static_cast<int>(forms_.size()); }
    // The windows in creation order.
    TForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)).get(); }

    // Shows the main window and handles events until it is closed. Returns
    // the exit status, non-zero when start-up failed, zero at once when the
    // start was handed over to the running copy. Where the command line asks
    // for no windows, does what it asks instead: answers it (--help), or runs
    // commandLineTask.
    int Run();

    // What the command line asked.
    const ProgramOptions& Options() const { return options_; }
    // What a feature does instead of showing the windows when the command
    // line asks for it (an export); returns the exit status.
    inline static std::function<int(const ProgramOptions&)> commandLineTask;

  private:
    void Adopt(std::unique_ptr<TForm> form);
    void Report(const FormError& error);

    ProgramOptions options_;
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QTranslator> qtTranslation_;
    std::unique_ptr<LaterStarts> laterStarts_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool failed_ = false;
    bool handedOver_ = false;
};

extern TApplication* Application;
