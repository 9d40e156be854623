/*
 * Starts the application, creates its windows and runs the event loop.
 */
#include "app/Program.h"
#include "platform/forms/Application.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    Application->Initialize();
    CreateProgramForms();
    return Application->Run();
}
