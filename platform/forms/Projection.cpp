#include "Projection.h"

#include "Application.h"
#include "LessonPages.h"
#include "PlainText.h"
#include "TForm.h"
#include "platform/desktop/ProjectorWindow.h"

ProjectorWindow* Project(TForm& form)
{
    if (!LessonPages::Projects(form))
        return nullptr;
    auto* view = new ProjectorWindow(new LessonPages(form), Q(form.Caption()), QStringLiteral("Теми"), form.Window());
    view->onLeave = [window = form.Window()] {
        window->raise();
        window->activateWindow();
    };
    view->onHome = [] {
        if (Application && Application->MainForm())
            Application->MainForm()->BringToFront();
    };
    return view;
}
