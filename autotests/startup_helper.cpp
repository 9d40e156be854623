// Start-up as the program does it, in two situations the tests cannot set up
// inside one process:
//   startup_helper fonts    the program's windows; prints the face the main
//                           window's buttons get and whether it has Cyrillic
//   startup_helper broken   a window whose embedded picture is damaged
//   startup_helper tour     the program, which opens every window in turn
//                           and then presses "Изход" (for the leak check)
#include "app/Program.h"
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class TBroken : public TForm {
  public:
    TBroken() : TForm("Broken") {}
};

TBroken* Broken = nullptr;

} // namespace

int main(int argc, char* argv[])
{
    // The situation named is the helper's, not the program's command line.
    int programArguments = 1;
    TApplication application(programArguments, argv);
    Application->Initialize();
    if (argc > 1 && std::strcmp(argv[1], "broken") == 0) {
        Application->CreateForm(Form1);
        Application->CreateForm(Broken);
        return Application->Run();
    }
    CreateProgramForms();
    if (argc > 1 && std::strcmp(argv[1], "tour") == 0) {
        QTimer::singleShot(0, [] {
            for (int button = 1; button <= 9; ++button) {
                dynamic_cast<TButton*>(Form1->FindComponent("Button" + std::to_string(button)))->Click();
                QCoreApplication::processEvents();
            }
        });
        return Application->Run();
    }
    const QString family = QFontInfo(Form1->Button1->Widget()->font()).family();
    const bool cyrillic = QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
    std::printf("%s|%s\n", qPrintable(family), cyrillic ? "cyrillic" : "no-cyrillic");
    return 0;
}
