#pragma once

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
        if (failed_ || handedOver_)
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
    // start was handed over to the running copy.
    int Run();

  private:
    void Adopt(std::unique_ptr<TForm> form);
    void Report(const FormError& error);

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QTranslator> qtTranslation_;
    std::unique_ptr<LaterStarts> laterStarts_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool failed_ = false;
    bool handedOver_ = false;
};

extern TApplication* Application;
