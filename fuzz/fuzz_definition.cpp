// Any bytes as a window definition: either a built window or one FormError.
// Definitions may name the program's own embedded texts and pictures, and
// the handlers the window class below binds by name.
#include "platform/forms/Forms.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

namespace {

// A window class as the program's units are: definitions that name its
// handlers are built, those that name any other are refused.
class TFuzzed : public TForm {
  public:
    explicit TFuzzed(const QByteArray& definition) : TForm(definition, QStringLiteral(":/content"))
    {
        HANDLER(TFuzzed, Button1Click);
        HANDLER(TFuzzed, RadioGroup1Click);
        HANDLER(TFuzzed, m1Click);
    }
    void Button1Click(TObject* sender) { Clicked(sender); }
    void RadioGroup1Click(TObject* sender) { Clicked(sender); }
    void m1Click(TObject* sender) { Clicked(sender); }

  private:
    // A handler is always told which of this window's controls it serves.
    void Clicked(TObject* sender) const
    {
        if (!sender || FindComponent(sender->Name()) != sender)
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray definition(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        TFuzzed form(definition);
        form.Loaded();
        form.Realize();
        for (TObject* component : form.Components()) {
            if (auto* picture = dynamic_cast<TImage*>(component))
                picture->PreparePicture();
            else if (auto* button = dynamic_cast<TButton*>(component))
                button->Click();
            else if (auto* item = dynamic_cast<TMenuItem*>(component))
                item->Click();
        }
        form.Window()->grab();
    } catch (const FormError& error) {
        if (!*error.what())
            std::abort(); // every refusal says why
    }
    return 0;
}
